/*
 * Reports a key as down for as long as a HeldKey for it lives.
 */
#include <NvxHarness/Keys.h>

#include <set>

#include "core/Services.h"

namespace {

struct Keyboard final : Framework::UI::IKeyContext {
    std::uint16_t GetKeyState(int key) const override { return held.contains(key) ? kDown : 0; }

    // A key held twice stays down until both holders are gone, as extract removes one entry.
    std::multiset<int> held;
};

}  // namespace

const Framework::UI::IKeyContext& GetKeyContext() { return NvxHost::Service<Keyboard>(); }

NvxHarness::HeldKey::HeldKey(int key) : key_(key) { NvxHost::Service<Keyboard>().held.insert(key); }

NvxHarness::HeldKey::~HeldKey() { NvxHost::Service<Keyboard>().held.extract(key_); }
