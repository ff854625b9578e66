/*
 * Builds one-bit bitmaps in movable memory blocks and keeps a shared list of them, without
 * duplicates, for two-colour fills. The list owns its blocks: AddBitmap stores a copy and answers
 * an index, and GetBitmap lends the handle at that index. Fills hold such lent handles, so equal
 * cells added twice lead to the same handle.
 */
#include <NvxHost/model/MonoBitmaps.h>

#include <cstring>

#include "core/Probes.h"
#include "core/Services.h"
#include "model/MonoBlocks.h"

namespace {

// The shapes below are written for this side. For example, 2 * x - 15 runs from -15 to 15, which
// centres the dot and the diamond between cells 7 and 8.
constexpr int kSide = 16;

// Each answers whether a cell is foreground: checks, dots, bricks, stripes and diamonds.
constexpr bool (*kBuiltIn[])(int x, int y) = {
    [](int x, int y) { return (x < 8) == (y < 8); },
    [](int x, int y) { return (2 * x - 15) * (2 * x - 15) + (2 * y - 15) * (2 * y - 15) < 110; },
    [](int x, int y) { return y % 8 == 0 || x == (y < 8 ? 3 : 11); },
    [](int x, int y) { return (x + y) % 8 < 3; },
    [](int x, int y) { return std::abs(2 * x - 15) + std::abs(2 * y - 15) < 14; },
};

bool HaveSameBytes(HMEM a, HMEM b) {
    const NvxUtl::LockedBlock<> first(a);
    const NvxUtl::LockedBlock<> second(b);
    // Equal sizes are required before the comparison, so it stays within both blocks. A block that
    // cannot be locked equals nothing.
    return first && second && MEMMANSize(a) == MEMMANSize(b) &&
           std::memcmp(first.get(), second.get(), MEMMANSize(a)) == 0;
}

}  // namespace

bool NvxHost::IsSoundMonoBlock(HMEM block) {
    const NvxUtl::LockedBlock<MonoBitmapHeader> header(block);
    // A block longer than its rows need still passes.
    return header && header->bitsPerPixel == 1 && header->width > 0 && header->height > 0 &&
           MEMMANSize(block) >= sizeof *header + MonoBitmapHeader::Stride(header->width) * header->height;
}

NvxUtl::OwnedBlock NvxHost::MakeMonoBlock(CSize cells, const std::function<bool(int, int)>& isForeground) {
    const std::size_t stride = MonoBitmapHeader::Stride(cells.cx);
    const MonoBitmapHeader header{
        .width = cells.cx, .height = cells.cy, .imageSize = static_cast<std::uint32_t>(stride * cells.cy)};
    NvxUtl::OwnedBlock block(MEMMANAlloc(sizeof header + header.imageSize));
    // If the allocation failed there is nothing to lock, and the empty block is returned.
    if (const NvxUtl::LockedBlock<std::uint8_t> bytes(block.get()); bytes) {
        std::memcpy(bytes.get(), &header, sizeof header);
        const auto rows = bytes.Items().subspan(sizeof header);
        for (int y = 0; y < cells.cy; ++y) {
            // Foreground is a 0 bit and background a 1 bit, with the leftmost cell in the highest
            // bit. Cell x = 10 is in byte 1 under the mask 0x80 >> 2 = 0x20. Bits are only set
            // here, so foreground cells rely on the block starting as zeros.
            for (int x = 0; x < cells.cx; ++x) rows[y * stride + x / 8] |= isForeground(x, y) ? 0 : 0x80 >> x % 8;
        }
    }
    return block;
}

FOMMonoBmpMgr::FOMMonoBmpMgr() {
    for (const auto pattern : kBuiltIn) bitmaps_.push_back(NvxHost::MakeMonoBlock({kSide, kSide}, pattern));
}

FOMMonoBmpMgr& FOMMonoBmpMgr::GetInst() { return NvxHost::Service<FOMMonoBmpMgr>(); }

HMEM FOMMonoBmpMgr::GetBitmap(int index) const {
    // Null for -1 too, so the result of a failed AddBitmap can be passed in unchecked.
    return index >= 0 && index < GetCount() ? bitmaps_[index].get() : nullptr;
}

int FOMMonoBmpMgr::AddBitmap(HMEM block) {
    if (NvxHost::Fails("AddBitmap") || !NvxHost::IsSoundMonoBlock(block)) return -1;
    for (int index = 0; index < GetCount(); ++index) {
        if (HaveSameBytes(GetBitmap(index), block)) return index;
    }
    NvxUtl::OwnedBlock copy(MEMMANDuplicate(block));
    if (!copy) return -1;
    bitmaps_.push_back(std::move(copy));
    return GetCount() - 1;
}

// Compares handles, not cells: a caller's own block is not found even if AddBitmap has stored a
// copy of it.
int FOMMonoBmpMgr::FindBitmap(HMEM block) const {
    const auto found =
        std::find_if(bitmaps_.begin(), bitmaps_.end(), [&](const auto& own) { return own.get() == block; });
    return found == bitmaps_.end() ? -1 : static_cast<int>(found - bitmaps_.begin());
}

void FILLSetDefaultHBXMonoBitmap(HBX_MONOBMPFILL* pattern) { FILLSetDefaultHBXMonoBitmapEx(pattern, 0); }

void FILLSetDefaultHBXMonoBitmapEx(HBX_MONOBMPFILL* pattern, int index) {
    *pattern = {.bitmap = FOMMonoBmpMgr::GetInst().GetBitmap(index)};
}
