/*
 * Counts the fills of a type and builds the nth of them, from the catalogues of two-colour
 * bitmaps, patterns and textures. FIR_GetNthFill creates a record and passes it to the loader for
 * its type, which sets defaults first and then fills in the catalogue's entry. Apart from that,
 * FillCaches holds caches shared by the whole process: FIR_ForceTextureUpdate empties that of one
 * texture library, and FIR_FreeGlobals empties them all.
 */
#include "FillIndex.h"

#include <NvxFOMUI/Functions.h>
#include <NvxHost/model/MonoBitmaps.h>
#include <NvxHost/model/Patterns.h>
#include <NvxHost/model/TempFiles.h>
#include <NvxHost/raster/DeviceImage.h>
#include <NvxHost/textures/TextureService.h>

#include "dialogs/TexturePreview.h"

using fomui::FillCaches;

namespace {

constexpr std::size_t kSpareCacheEntries = 25;
constexpr std::size_t kLongestLibraryName = 30;
constexpr RECT kTextureBounds{0, 500000, 500000, 0};

// Frees the blocks but keeps the slots, so the size of the cache does not change.
void FreeEntries(FillCaches::Cache& cache) {
    for (NvxUtl::OwnedBlock& entry : cache) entry.reset();
}

int CountPatterns(PatternFillType type) { return PatternInformation::GetInstance().GetNumberOfItems(type); }

int CountFills(HbxFillType type, const NvxStringT& library) {
    // Asked before the switch, because more than one type is served by the two-colour bitmaps.
    if (IsTwoColor(type)) return FOMMonoBmpMgr::GetInst().GetCount();
    switch (type) {
        case HbxFillType::Bitmap: return CountPatterns(PatternFillType::Bitmap);
        case HbxFillType::FullColor: return CountPatterns(PatternFillType::Vector);
        // Too large a count is capped at the limit of the result's type instead of wrapping round.
        case HbxFillType::Texture: return NvxMath::Saturate(TXRSVR_GetNumberOfTextures(library));
        default: return 0;
    }
}

void LoadTwoColorPattern(HBX_MONOBMPFILL& pattern, int index) {
    FILLSetDefaultHBXMonoBitmap(&pattern);
    pattern.bitmap = FOMMonoBmpMgr::GetInst().GetBitmap(index);
}

void LoadBitmapPattern(HBX_VECTORFILL& vector, int index) {
    RCF_SetDefaultHBXVector(&vector);
    // The default pattern must not pass for one that the catalogue does not have.
    if (index < 0 || index >= CountPatterns(PatternFillType::Bitmap)) return;
    FILLSetDefaultHBXColorBitmap(&vector);
    // Gives up the image id that came with the defaults, before a new one is written over it
    // below.
    FILLD_ZapTmpFileUdiImage(vector.tmpImageId);

    UDIIMG* image = GetImageUsingIndex(index);
    // Without an image the record keeps its defaults and gets no file name.
    if (!image) return;
    vector.tmpImageId = TMPRegisterPrivateData(NvxUtils::Any(image));
    FILLSetVectorFillFileName(&vector, GetFilenameFromIndex(PatternFillType::Bitmap, index));
}

void LoadFullColorPattern(HBX_FILL& fill, int index) {
    FILLSetPatternToVectorFill(&fill.vector);
    FILL_GetNthVectorFill(index, &fill);
}

void LoadTexture(HBX_TEXTUREFILL& texture, std::wstring_view library, int index) {
    HBX_VECTORFILL& vector = texture.vector;
    RCF_SetDefaultHBXVector(&vector);
    vector.tiling = HBX_TILING::OverObject();
    vector.bounds = kTextureBounds;
    // Longer names are cut to 30 characters. The library has to be in the record before the lookup
    // below, which is given nothing else to tell it by.
    NvxUtl::StringCopy(texture.info.library, library.substr(0, kLongestLibraryName));
    // A negative index or a failed lookup leaves a texture with the default vector and no preview.
    if (index >= 0 && TXRSVR_IndexedTxrGet(&texture.info, &vector.tiling, index)) {
        vector.tmpImageId = fomui::RegisterTexturePreview(texture.info);
    }
}

}  // namespace

FillCaches& FillCaches::Get() {
    // Built on the first call. The language makes that safe between threads, but nothing here
    // locks the caches afterwards.
    static FillCaches caches;
    return caches;
}

void FIR_GetFillIndex(const HBX_FILL*, int* index) {
    // No search is made: the answer is -1 for any fill.
    if (index) *index = -1;
}

void FIR_GetFillCount(HbxFillType type, const FIR_FillSubType& sub, int* count) {
    if (count) *count = CountFills(type, sub.library);
}

void FIR_GetNthFill(HbxFillType type, const FIR_FillSubType& sub, int n, HBX_FILL** fill,
                    const ColorSystem::ColorContext&) {
    // Without a place for the result no record is created. If creation fails, the caller's pointer
    // stays as it was.
    HBX_FILL* record = fill ? RCF_CreateFill(type) : nullptr;
    if (!record) return;
    *fill = record;

    // An index outside the catalogue does not take the record back; for bitmaps and textures the
    // caller gets one with defaults.
    switch (record->type) {
        case HbxFillType::MonoBitmap:
        case HbxFillType::TwoColor: return LoadTwoColorPattern(record->monoBitmap, n);
        case HbxFillType::Bitmap: return LoadBitmapPattern(record->vector, n);
        case HbxFillType::FullColor: return LoadFullColorPattern(*record, n);
        case HbxFillType::Texture: return LoadTexture(record->texture, sub.library, n);
        default: return;
    }
}

void FIR_ForceTextureUpdate(const wchar_t* library) {
    const NvxStringT name = library;
    // A library not seen before gets an empty cache here.
    FillCaches::Cache& cache = FillCaches::Get().textureLibraries[name];
    if (const std::size_t count = TXRSVR_GetNumberOfTextures(name); cache.size() < count) {
        // The cache only ever grows: 40 textures against 30 slots give 65, so a few more textures
        // need no new resize.
        cache.resize(count + kSpareCacheEntries);
    }
    FreeEntries(cache);
}

void FIR_FreeGlobals() {
    FillCaches& caches = FillCaches::Get();
    FreeEntries(caches.twoColor);
    FreeEntries(caches.fullColor);
    FreeEntries(caches.bitmap);
    // The texture caches go altogether, while the three above keep their empty slots.
    caches.textureLibraries.clear();
}

// There is nothing to set up, as FillCaches::Get builds the caches on first use.
void FIR_SetGlobals() {}
