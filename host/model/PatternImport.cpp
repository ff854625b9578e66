/*
 * Lets the user choose a picture file and loads it into a pattern fill. The dialog only yields a
 * path; FILTAPI_ImportToFill then reads the file and takes one of two ways. Two-colour fills get a
 * bitmap handle from the shared bitmap list, while bitmap and full-colour fills get the id of an
 * interned picture. A fill changes only when its import succeeds.
 */
#include <NvxHost/model/PatternImport.h>

#include <NvxHost/files/FileDialog.h>
#include <NvxHost/files/SystemIO.h>
#include <NvxHost/model/MonoBitmaps.h>
#include <NvxHost/model/Patterns.h>

#include "core/Files.h"
#include "core/Probes.h"
#include "model/MonoBlocks.h"
#include "model/Pictures.h"
#include "raster/Image.h"

namespace {

constexpr FILTERINFO kFilters[] = {
    {FILTERINFO::kImports | FILTERINFO::kBitmaps, L"PNG pictures", L"*.png"},
    {FILTERINFO::kImports | FILTERINFO::kBitmaps, L"JPEG pictures", L"*.jpg;*.jpeg"},
    {FILTERINFO::kImports | FILTERINFO::kVectors, L"Pattern art", L"*.art"},
    {FILTERINFO::kImports, L"Preferences", L"*.ini"},
    {FILTERINFO::kExports | FILTERINFO::kBitmaps, L"PNG snapshots", L"*.png"},
};

// A file that cannot be read counts as empty, and the decoders then refuse it like any other bad
// file.
std::string Contents(const NvxStringT& path) { return NvxHost::ReadWholeFile(SystemIO::ToNative(path)).value_or(""); }

// The darker half of the picture, as it looks on white, becomes the foreground.
HMEM ImportCells(std::string_view bytes) {
    const QlmRip::Image image = NvxHost::DecodeImage(bytes);
    if (!image) return nullptr;
    const SkPixmap pixels = image->Pixels();
    const NvxUtl::OwnedBlock block = NvxHost::MakeMonoBlock({pixels.width(), pixels.height()}, [&](int x, int y) {
        const SkColor4f color = pixels.getColor4f(x, y);
        // Alpha scales the darkness, because transparent parts show the white behind them. An
        // opaque grey of 0.4 gives 0.6 and is foreground; black at half alpha gives exactly 0.5
        // and stays background.
        return color.fA * (1 - (color.fR + color.fG + color.fB) / 3) > 0.5F;
    });
    FOMMonoBmpMgr& manager = FOMMonoBmpMgr::GetInst();
    // The local block is freed on return, so the answer has to be the manager's own handle. If the
    // manager refuses the block, index -1 turns into null here.
    return manager.GetBitmap(manager.AddBitmap(block.get()));
}

}  // namespace

void WFilterManager::EnumFilterInfos(const std::function<bool(const FILTERINFO&)>& visit) const {
    for (const FILTERINFO& filter : kFilters) {
        // The visitor ends the walk by answering false.
        if (!visit(filter)) return;
    }
}

const WFilterManager& GetPatternFM() {
    static constexpr WFilterManager kManager;
    return kManager;
}

bool FILTAPI_FilterManagerAvailable() { return !NvxHost::Fails("FILTAPI_FilterManagerAvailable"); }

bool FILTAPI_ShowPatternImportDialog(HbxFillType type, NvxStringT& path, HWND owner) {
    const std::uint32_t wanted =
        FILTERINFO::kImports | (type == HbxFillType::FullColor ? FILTERINFO::kVectors : FILTERINFO::kBitmaps);
    NvxFileDlgParams params{.flags = NvxFileDlgParams::kFileMustExist,
                            .initialFolder = PatternInformation::GetInstance().GetFolder(),
                            .filterIndex = 1,
                            .owner = owner};
    for (const FILTERINFO& filter : kFilters) {
        // The flags must match exactly, which leaves out the export filter and the one for
        // preferences. A bitmap fill gets "PNG pictures|*.png|JPEG pictures|*.jpg;*.jpeg|", and
        // the extra bar added after the loop closes the list.
        if (filter.flags == wanted) params.filter = params.filter + filter.description + L"|" + filter.patterns + L"|";
    }
    params.filter += L"|";
    // When the dialog gives no file, the caller's path keeps its old value.
    if (!NvxGetOpenFileName(params)) return false;
    path = params.paths.front();
    return true;
}

bool FILTAPI_ImportToFill(HBX_FILL& fill, const NvxStringT& path) {
    if (!IsPattern(fill.type)) return false;
    const std::string bytes = Contents(path);
    if (IsTwoColor(fill.type)) {
        // The handle belongs to the bitmap manager, so the fill must not free it.
        HMEM cells = ImportCells(bytes);
        if (cells) fill.monoBitmap.bitmap = cells;
        return cells != nullptr;
    }
    const unsigned picture = NvxHost::PictureFromBytes(fill.type, bytes);
    // An id of 0 means that the bytes held no picture of the kind this fill type needs.
    if (!picture) return false;
    fill.vector.tmpImageId = picture;
    // The name travels in fill files, so it does not tell where the person keeps things.
    fill.vector.fileName = SystemIO::FromNative(SystemIO::ToNative(path).filename());
    return true;
}

// Art has no size of its own: it fills a square tile of the usual size.
void WIOReadPatternRect(const HBX_VECTORFILL& imported, HBX_VECTORFILL& record) {
    // Only the id of the imported fill is used. When it does not name art, the record stays as it
    // is.
    if (NvxHost::FindArt(imported.tmpImageId)) FILLSetPatternToVectorFill(&record);
}

UDIIMG* GetImageUsingName(const NvxStringT& path) {
    // Reading the same bytes again gives the same shared image, not a second one.
    return NvxHost::FindBitmap(NvxHost::BitmapFromBytes(Contents(path)));
}
