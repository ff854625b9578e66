#pragma once

#include <NvxHost/model/FillRecords.h>

#include <functional>
#include <string_view>

// Patterns from picture files: PNG and JPEG for bitmap and two-colour patterns, stored art for full-colour ones.

struct FILTERINFO {
    enum Flag : std::uint32_t { kImports = 0x1000, kExports = 0x2000, kBitmaps = 0x4000, kVectors = 0x8000 };

    std::uint32_t flags = 0;
    std::wstring_view description;
    /// Such as "*.jpg;*.jpeg".
    std::wstring_view patterns;
};

/// The file formats that the host knows.
class NVX_API WFilterManager {
public:
    /// Stops when `visit` answers false.
    void EnumFilterInfos(const std::function<bool(const FILTERINFO&)>& visit) const;
};

NVX_API const WFilterManager& GetPatternFM();
NVX_API bool FILTAPI_FilterManagerAvailable();

/// Has the person choose a picture file that suits the fill type. False when none was chosen.
NVX_API bool FILTAPI_ShowPatternImportDialog(HbxFillType type, NvxStringT& path, HWND owner);

/// Gives a pattern's record the picture in that file. False leaves the record as it was.
NVX_API bool FILTAPI_ImportToFill(HBX_FILL& fill, const NvxStringT& path);
/// Gives `record` the tile size and the bounds of imported art.
NVX_API void WIOReadPatternRect(const HBX_VECTORFILL& imported, HBX_VECTORFILL& record);

/// The picture in a PNG or JPEG file, which the host keeps; null when it holds none.
NVX_API UDIIMG* GetImageUsingName(const NvxStringT& path);
