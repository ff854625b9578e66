#pragma once

#include <NvxHost/model/FillRecords.h>

#include <string_view>
#include <vector>

/// The hatch libraries. Additions and deletions are written to the settings folder at once. Library names are
/// compared without regard to case.
class NVX_API WFOM_HatchLibMgr {
public:
    WFOM_HatchLibMgr();

    int GetLibraryCount() const { return static_cast<int>(libraries_.size()); }
    /// Both are empty for an index outside the list.
    NvxStringT GetLibraryName(int index) const;
    NvxStringT GetLibraryDisplayName(int index) const;
    /// 0xFFFFFFFF for an unknown name.
    unsigned GetLibraryId(std::wstring_view name) const;

    unsigned GetCurrentLibraryId() const { return current_; }
    void GetCurrentLibraryName(NvxStringT& name) const { name = libraries_[current_].name; }
    /// An unknown name changes nothing.
    void SetCurrentLibrary(std::wstring_view name);

    /// Of the current library.
    int GetHatchCount() const { return static_cast<int>(libraries_[current_].hatches.size()); }
    /// Loads a hatch of `library`, or of the current one for null. False leaves the record as it was.
    bool GetHatch(unsigned index, const wchar_t* library, HBX_FILL* fill) const;
    /// Loads the hatch that a new hatch fill starts with: the current library's first, if it has one.
    void GetDefaultHatch(HBX_FILL* fill) const;

    /// Gives the hatch a name that no hatch of its library has.
    void PrepareHatch(HBX_HATCHFILL* hatch) const;
    /// Works on the library that the record names; `replace` admits a name that is taken. False changes nothing.
    bool AddHatch(const HBX_FILL* fill, bool replace);
    /// The same, but it goes by lines and background first: the fill of an added hatch keeps the name that it had.
    bool DeleteHatch(const HBX_FILL* fill, bool unused);

private:
    struct Library {
        NvxStringT name;
        NvxStringT displayName;
        std::vector<HBX_HATCHFILL> hatches;
    };

    const Library* Find(std::wstring_view name) const;
    bool Store(const Library& library, std::vector<HBX_HATCHFILL> hatches);

    std::vector<Library> libraries_;
    unsigned current_ = 0;
};

/// Null when the application has no hatch libraries.
NVX_API WFOM_HatchLibMgr* FOMGetHatchLibMgr(bool create);

/// Black lines at 45 degrees, in no library.
NVX_API void FILLSetDefaultHBXHatch(HBX_HATCHFILL* hatch);
/// Takes away what ties a hatch to an object: scaled lines and world coordinates.
NVX_API void FillClearHatchModifiers(HBX_HATCHFILL* hatch);

namespace HatchPaintingHeuristics {

/// The side, in thousandths of an inch, of a sample that shows the hatch well.
NVX_API int FILLGetHatchUnitsPerInch(const HBX_FILL& fill);

}  // namespace HatchPaintingHeuristics
