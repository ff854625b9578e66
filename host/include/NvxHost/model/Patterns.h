#pragma once

#include <NvxHost/model/FillRecords.h>
#include <NvxHost/preferences/AppPrefManager.h>

// The catalogues of bitmap and full-colour patterns. Their pictures are shared entries of the temporary-file
// registry, so the records that name them need no cleaning up.

enum class PatternFillType { Vector = 1, Bitmap = 2 };

class NVX_API PatternInformation {
public:
    static PatternInformation& GetInstance();

    int GetNumberOfItems(PatternFillType type) const;

    /// Where the person last chose a pattern file, in this run or an earlier one; empty at first.
    NvxStringT GetFolder() const { return folder_.GetValue(); }
    void SetFolder(const NvxStringT& folder) { folder_.SetValue(folder); }

private:
    CAppPrefObject<NvxStringT> folder_{L"Patterns", L"Folder", {}};
};

/// Empty for an index outside the catalogue.
NVX_API NvxStringT GetFilenameFromIndex(PatternFillType type, int index);
/// The picture of a bitmap pattern, which the catalogue keeps; null for an index outside it.
NVX_API UDIIMG* GetImageUsingIndex(int index);

/// The first pattern of each catalogue, with the usual tile size.
NVX_API void FILLSetDefaultHBXColorBitmap(HBX_VECTORFILL* vector);
NVX_API void FILLSetDefaultHBXVector(HBX_VECTORFILL* vector);

/// Readies a record for a full-colour pattern: it gets the usual tile size and bounds, and no picture.
NVX_API void FILLSetPatternToVectorFill(HBX_VECTORFILL* vector);
/// Gives the record the picture and the name of a full-colour pattern. False leaves it as it was.
NVX_API bool FILL_GetNthVectorFill(int index, HBX_FILL* fill);
NVX_API void FILLSetVectorFillFileName(HBX_VECTORFILL* vector, const NvxStringT& name);
