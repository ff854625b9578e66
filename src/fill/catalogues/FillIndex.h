#pragma once

#include <Nvx/String.h>
#include <NvxHost/memory/MovableMemory.h>

#include <map>
#include <vector>

namespace fomui {

/// The blocks that the fill index holds for the fills of each catalogue. An entry may be empty.
struct FillCaches {
    using Cache = std::vector<NvxUtl::OwnedBlock>;

    /// Made when the library loads.
    static FillCaches& Get();

    Cache twoColor;
    Cache bitmap;
    Cache fullColor;
    std::map<NvxStringT, Cache> textureLibraries;
};

}  // namespace fomui
