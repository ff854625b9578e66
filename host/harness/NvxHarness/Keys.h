#pragma once

#include <NvxHost/window/Keys.h>

namespace NvxHarness {

/// Holds a key or a mouse button down for as long as it lives.
class NVX_API HeldKey {
public:
    explicit HeldKey(int key);
    ~HeldKey();

    HeldKey(const HeldKey&) = delete;
    HeldKey& operator=(const HeldKey&) = delete;

private:
    int key_;
};

}  // namespace NvxHarness
