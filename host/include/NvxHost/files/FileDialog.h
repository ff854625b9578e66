#pragma once

#include <Nvx/Handles.h>
#include <Nvx/String.h>

#include <cstdint>
#include <vector>

struct NvxFileDlgParams {
    enum Flag : std::uint32_t { kFileMustExist = 1, kPathMustExist = 2, kAllowSeveral = 4 };

    std::uint32_t flags = 0;
    NvxStringT initialFolder;
    /// Pairs of a description and a list of patterns. Each text ends with "|", and one more ends the whole.
    NvxStringT filter;
    /// The pair that is chosen at first, counted from 1.
    std::uint32_t filterIndex = 0;
    /// Receives the choice.
    std::vector<NvxStringT> paths;
    HWND owner = nullptr;
};

/// Has the person choose files to open. True when there is at least one.
NVX_API bool NvxGetOpenFileName(NvxFileDlgParams& params);
