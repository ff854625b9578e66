/*
 * Turns files on disk into the fill being edited. A path comes from a dialog or a caller, is read
 * as a stored fill or else registered with the style sheet as a pattern, and the resulting style
 * goes either to a target or onto the current fill. For picture patterns the size is worked out on
 * the way, from the image's pixels or by a trial import. The dialog filter, once built, stays in
 * files_ and is shared by later calls.
 */
#include <NvxHost/assets/Containers.h>
#include <NvxHost/files/FileDialog.h>
#include <NvxHost/files/SystemIO.h>
#include <NvxHost/messages/Messages.h>
#include <NvxHost/model/FillFile.h>
#include <NvxHost/model/PatternImport.h>
#include <NvxHost/model/Patterns.h>
#include <NvxHost/model/TempFiles.h>
#include <NvxHost/raster/DeviceImage.h>
#include <NvxHost/resources/Resources.h>
#include <NvxHost/window/Window.h>

#include "DataSources.h"
#include "State.h"

using namespace FillStyleProperty;
using Framework::Resources::GetString;
namespace Path = SystemIO::Path;

namespace {

constexpr WCmnUI_Guid kFillPickerPopup(L"dc6e1810-21a2-fea4-4084-522216a2c787");
constexpr WCmnUI_Guid kTransparencyPickerPopup(L"345a0cf5-2282-31a5-4602-0d70a210184b");

// Turns dots per kilometre into dots per inch: 11811000 / 39370 is 300.
constexpr double kInchesPerKilometre = 39370;

// Goes by the extension alone; the file is not opened.
bool IsFillFile(const NvxStringT& path) { return Path::HasExtension(path, FillContainerSchema::fileExtension); }

// Null when the source has no data context yet, so callers must accept a dialog without an owner.
HWND HostWindowOf(const IDataSource& source) {
    return source.GetDataContext() ? source.GetDataContext()->GetHostWindow() : nullptr;
}

// An application that has a resolution of its own shows every picture at that.
int DotsPerInchOf(const _RIMAGE& image) {
    // The image's own resolution counts only when the application gives none.
    const auto application = NvxComponent::GetAppInterface()->GetResolution();
    // Both branches end in dots per inch, and the added 0.5 makes the truncation round to the
    // nearest: 299.97 becomes 300. An image without a resolution gives 0, which LengthOf turns
    // down.
    return NvxMath::Truncate((application ? *application / kInchesPerKilometre : RIPGetHRes(image) * 2.54 / 100000) +
                             0.5);
}

// Nothing when the length does not fit a record.
std::optional<std::int32_t> LengthOf(int pixels, int dotsPerInch) {
    // Guards the division below.
    if (dotsPerInch <= 0) return std::nullopt;
    // Widened before the multiplication, so that a large picture does not overflow 32 bits on the
    // way. 600 pixels at 300 dots per inch give twice kBasePerInch.
    const std::int64_t length = std::int64_t{pixels} * Unit::kBasePerInch / dotsPerInch;
    return std::in_range<std::int32_t>(length) ? std::optional<std::int32_t>(length) : std::nullopt;
}

// Answers where the file is to be loaded from.
NvxStringT CopyToFillsFolder(const NvxStringT& path) {
    const NvxStringT folder = CFileLocations::GetFileLocationsFillsDir();
    // A file that is already in the folder is used where it is.
    if (Path::Compare(Path::GetFolderName(path), folder) == 0) return path;
    const NvxStringT copy = Path::ReplaceFolderName(path, folder);
    // A file of the same name in the folder is not replaced. In that case, and when copying fails,
    // the original path is the answer.
    return !SystemIO::File::Exists(copy) && SystemIO::File::Copy(path, copy, true) ? copy : path;
}

}  // namespace

// With a target, the loaded style is moved into it and the current fill stays as it was. Without
// one, the style is applied to the current fill.
void FOMUIFillStyleUI::SetFillFilePathEx(const NvxStringT& path, bool withTiling, Styles::Style* target,
                                         bool withColors) {
    NvxFOM::FillDescription description;
    std::unique_ptr<Styles::Style> style = NvxFOM::LoadFill(path, description);
    // A fill file that does not load ends here with a message; the pattern route below is for
    // files with other extensions.
    if (!style && IsFillFile(path)) {
        return NvxComponent::MessageMgr::ShowMessage(GetString(L"65d41678-8903-4572-87cc-fff65ee86e85"));
    }
    if (!style) {
        // While the type is being switched, only the target knows the new one.
        const bool targetHasType = target && target->DoesOverrideProperty(Fill_Type);
        style = std::make_unique<Styles::Style>(FillStyleCategoryName);
        RegisterFillName(targetHasType ? target->Get(Fill_Type) : GetHBXFillType(), path, *style, nullptr, withTiling);
        // Without a name the registration did not succeed, for instance because the type is no
        // pattern or there is no style sheet. The target is then still unchanged.
        if (!style->Get(Fill_Name)) return;
    }
    if (target) {
        *target = std::move(*style);
        return;
    }

    const HbxFillType type = style->Get(Fill_Type);
    // A copy: the path may be that of a control which the edit makes read again.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const NvxStringT loaded = path;
    // The type goes first, so that the values from the file are written after whatever the switch
    // of type writes.
    if (type != GetHBXFillType()) SetHBXFillType(type);
    OnApply(style.get(), withColors);
    SetFillFilePathForType(type, loaded);
    UpdateListeners(L"*");
}

// Writes the pattern's size, type and name into the style. The name comes last and can stay
// missing while size and type are already set, so callers test Fill_Name to learn whether it
// worked.
void FOMUIFillStyleUI::RegisterFillName(HbxFillType type, const NvxStringT& path, Styles::Style& style,
                                        const WFillHandle* handle, bool withTiling) {
    // The style is left untouched for these.
    if (!IsPattern(type) || path.IsEmpty()) return;
    if (IsPicturePattern(type)) WritePatternRect(type, path, style, withTiling);
    style.Set(Fill_Type, type);

    NvxFOM::FOMStyleSheet* sheet = GetFOMStyleSheet();
    if (!sheet) return;
    auto named = sheet->CreateFillData(sheet->GetFillName(path, type));
    // The handle is a fallback for a path under which the sheet has no fill data.
    if (!named && handle) named = sheet->AddPatternFill(WFillHandle(handle->GetHBXFill()));
    if (!named) return;
    style.Set(Fill_Name, std::move(named));
    // Marks that the name decides the pattern. SetTwoColorPatternFillItem does the opposite: it
    // clears the name and sets an id.
    if (IsTwoColor(type)) style.Set(Pattern_Id, kNamedPattern);
}

void FOMUIFillStyleUI::WritePatternRect(HbxFillType type, const NvxStringT& path, Styles::Style& style,
                                        bool withTiling) const {
    HBX_FILL record{.type = type};
    // Gives the record usable defaults, which stand if no size can be read below.
    FILLSetPatternToVectorFill(&record.vector);
    bool sized = false;
    if (type == HbxFillType::Bitmap) {
        sized = GetColorBitmapPatternRect(path.GetString(), &record.vector);
    } else if (HBX_FILL imported = record; FILTAPI_ImportToFill(imported, path)) {
        // The import worked on a copy, and just the rectangle is taken over from it.
        WIOReadPatternRect(imported.vector, record.vector);
        // The import's temporary image is of no use once the rectangle has been read.
        TMPDeleteTmpFile(imported.vector.tmpImageId);
        sized = true;
    }
    // Tiling needs a size that was really found, whereas the bounding box is written in either
    // case, from the defaults if need be.
    if (sized && withTiling) SetFillTilingToStyle(record, style);
    SetFillVectorBBoxToStyle(record, style);
}

// Leaves the record untouched when it answers false, because both lengths are known to fit before
// the first field is written.
bool FOMUIFillStyleUI::GetColorBitmapPatternRect(const wchar_t* imageName, HBX_VECTORFILL* record) {
    const _RIMAGE* image = record ? UDIIMGGetBaseImage(GetImageUsingName(imageName)) : nullptr;
    if (!image) return false;
    const auto width = LengthOf(RIPGetWidth(*image), DotsPerInchOf(*image));
    const auto height = LengthOf(RIPGetHeight(*image), DotsPerInchOf(*image));
    if (!width || !height) return false;

    record->tiling.width = *width;
    record->tiling.height = *height;
    // Height stands second and width third: a picture of 600 by 400 units gives {0, 400, 600, 0}.
    record->bounds = record->originalBounds = {0, *height, *width, 0};
    return true;
}

void FOMUIFillStyleUI::OnDefineNewSrcFromFile() {
    NvxStringT path;
    // Owned by the last active popup, so that the dialog opens above a popup of the host window.
    if (FILTAPI_ShowPatternImportDialog(GetHBXFillType(), path, GetLastActivePopup(HostWindowOf(*this)))) {
        SetFillFilePathEx(path, false, nullptr, false);
    }
}

NvxStringT FOMUIFillStyleUI::GetFillImportOFNFilter() {
    // The text stays empty while the filter manager is unavailable, so the next call tries again.
    if (files_->importFilter.IsEmpty()) CreateFillImportOFNFilter();
    return files_->importFilter;
}

void FOMUIFillStyleUI::CreateFillImportOFNFilter() {
    if (!FILTAPI_FilterManagerAvailable()) return;
    // The text is a row of parts that end in a bar. A format "PNG" with "*.png" adds "PNG|*.png|",
    // and one more bar closes the whole list.
    NvxStringT filter = GetString(L"8f9296cb-9f44-4a04-99e1-5ad712e9b535") + L"|";
    GetPatternFM().EnumFilterInfos([&](const FILTERINFO& format) {
        // Formats must be importable and hold bitmaps or vectors.
        if ((format.flags & FILTERINFO::kImports) && (format.flags & (FILTERINFO::kBitmaps | FILTERINFO::kVectors))) {
            filter = filter + format.description + L"|" + format.patterns + L"|";
        }
        // Answered for skipped formats too, so that one of them does not end the enumeration.
        return true;
    });
    files_->importFilter = filter + L"|";
}

// An empty result means that the dialog was cancelled or failed. The folder of the first chosen
// file is remembered for the next time.
std::vector<NvxStringT> FOMUIFillStyleUI::DoBrowseForFill(HWND owner) {
    using Params = NvxFileDlgParams;
    const NvxStringT remembered = PatternInformation::GetInstance().GetFolder();
    Params params{.flags = Params::kFileMustExist | Params::kPathMustExist | Params::kAllowSeveral,
                  .initialFolder = remembered.IsEmpty() ? Path::AddBackslash(Path::GetDocumentsFolder()) : remembered,
                  .filter = GetFillImportOFNFilter(),
                  .filterIndex = 1,
                  .owner = owner};
    if (!NvxGetOpenFileName(params)) return {};
    // Relies on a successful dialog giving at least one path.
    PatternInformation::GetInstance().SetFolder(Path::GetFolderName(params.paths.front()));
    return params.paths;
}

void FOMUIFillStyleUI::OnBrowse() {
    // The picker popup is closed before the file dialog opens.
    if (IUserInterfaceMgr* manager = fomui::DialogManagerOf(*this)) {
        manager->ClosePopup(isTransparency_ ? kTransparencyPickerPopup : kFillPickerPopup, 0);
    }
    std::vector<NvxStringT> paths = DoBrowseForFill(HostWindowOf(*this));
    for (NvxStringT& path : paths) {
        // Each chosen fill file is copied to the fills folder, though just the first path is
        // loaded afterwards.
        if (IsFillFile(path)) path = CopyToFillsFolder(path);
    }
    if (!paths.empty()) LoadFillFile(paths.front(), true, nullptr);
}

NvxStringT FOMUIFillStyleUI::GetInvokeCommand() const { return files_->invokeCommand; }

void FOMUIFillStyleUI::SetInvokeCommand(const NvxStringT& command) {
    // Stored and announced; nothing is run here.
    files_->invokeCommand = command;
    UpdateListeners(L"InvokeCommand");
}
