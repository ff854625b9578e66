#pragma once

#include <NvxHost/preferences/AppPrefManager.h>

namespace fomui {

/// What the fill editor remembers from one run of the host to the next.
struct FillToolPreferences {
    static constexpr const wchar_t* kSection = L"FillTool";

    /// Made when the library loads; written back when it unloads.
    static FillToolPreferences& Get();

    CAppPrefObject<bool> lockScale{kSection, L"lockScale", true};
    CAppPrefObject<NvxStringT> lastFountainCategory{kSection, L"LastFountainFillCategorySelected", {}};
    CAppPrefObject<NvxStringT> lastVectorCategory{kSection, L"LastVectorFillCategorySelected", {}};
    CAppPrefObject<NvxStringT> lastBitmapCategory{kSection, L"LastBitmapFillCategorySelected", {}};
    CAppPrefObject<NvxStringT> lastCategory{kSection, L"LastFillCategorySelected", {}};
};

}  // namespace fomui
