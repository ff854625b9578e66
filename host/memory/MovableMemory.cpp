/*
 * Serves movable memory blocks from a map of handles to byte vectors with lock counts, where an
 * unknown or freed handle gives null, zero or no effect.
 */
#include <NvxHost/memory/MovableMemory.h>

#include <NvxHarness/Memory.h>

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/Probes.h"

namespace {

struct Block {
    std::vector<std::byte> bytes;
    int locks = 0;
};

// A handle is a serial number, so that a stale one never names a later block.
std::unordered_map<HMEM, Block> blocks;
std::uintptr_t lastSerial = 0;

Block* Find(HMEM handle) {
    const auto found = blocks.find(handle);
    return found == blocks.end() ? nullptr : &found->second;
}

HMEM Add(std::vector<std::byte> bytes) {
    // Counting starts at 1, so a null handle never names a block.
    const auto handle = reinterpret_cast<HMEM>(++lastSerial);
    blocks.emplace(handle, Block{std::move(bytes)});
    return handle;
}

}  // namespace

HMEM MEMMANAlloc(std::size_t size) {
    return size == 0 || NvxHost::Fails("MEMMANAlloc") ? nullptr : Add(std::vector<std::byte>(size));
}

void* MEMMANLock(HMEM block) {
    Block* found = Find(block);
    if (!found || NvxHost::Fails("MEMMANLock")) return nullptr;
    // The count feeds LockedBlocks and does not guard the bytes. The pointer stays good until
    // MEMMANFree, since nothing here resizes a block and a growing unordered_map does not move its
    // elements.
    ++found->locks;
    return found->bytes.data();
}

void MEMMANUnlock(HMEM block) {
    if (Block* found = Find(block); found && found->locks > 0) --found->locks;
}

void MEMMANFree(HMEM block) { blocks.erase(block); }

HMEM MEMMANDuplicate(HMEM block) {
    const Block* found = Find(block);
    // The copy is a block of its own, with its own handle and no locks.
    return !found || NvxHost::Fails("MEMMANDuplicate") ? nullptr : Add(found->bytes);
}

std::size_t MEMMANSize(HMEM block) {
    const Block* found = Find(block);
    return found ? found->bytes.size() : 0;
}

std::size_t NvxHarness::LiveBlocks() { return blocks.size(); }

std::size_t NvxHarness::LockedBlocks() {
    return std::count_if(blocks.begin(), blocks.end(), [](const auto& each) { return each.second.locks > 0; });
}
