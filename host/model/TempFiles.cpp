/*
 * Keeps private data under numeric ids in a registry shared through NvxHost::Service, with a tag
 * beside each entry. Registering hands out the id that the other calls take, and an unknown id
 * reads as empty data and tag 0.
 */
#include <NvxHost/model/TempFiles.h>

#include <unordered_map>

#include "core/Services.h"

namespace {

struct Registry {
    struct Entry {
        NvxUtils::Any data;
        std::uint32_t tag = 0;
    };

    std::unordered_map<unsigned, Entry> entries;
    unsigned lastId = 0;
};

Registry::Entry* Find(unsigned id) {
    auto& entries = NvxHost::Service<Registry>().entries;
    const auto found = entries.find(id);
    return found == entries.end() ? nullptr : &found->second;
}

}  // namespace

unsigned TMPRegisterPrivateData(const NvxUtils::Any& data) {
    auto& registry = NvxHost::Service<Registry>();
    // The counter goes up before it is used, so the first id is 1.
    registry.entries[++registry.lastId].data = data;
    return registry.lastId;
}

NvxUtils::Any TMPGetPrivateData(unsigned id) {
    const auto* entry = Find(id);
    return entry ? entry->data : NvxUtils::Any();
}

void TMPDeleteTmpFile(unsigned id) {
    // An entry tagged kTmpTagShared stays until its tag is changed.
    if (TMPGetTmpFileTag(id) != kTmpTagShared) NvxHost::Service<Registry>().entries.erase(id);
}

void TMPSetTmpFileTag(unsigned id, std::uint32_t tag) {
    if (auto* entry = Find(id)) entry->tag = tag;
}

std::uint32_t TMPGetTmpFileTag(unsigned id) {
    const auto* entry = Find(id);
    return entry ? entry->tag : 0;
}
