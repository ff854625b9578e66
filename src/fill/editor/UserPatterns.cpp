/*
 * Ties the working fill to the named fill it came from: tells whether it has been edited since,
 * shows and changes its name, saves it to a file and takes in patterns picked from the workspace.
 * The edit check compares style_ with the named fill's stored properties over a key list chosen by
 * fill type. The shown name is cached in files_ together with the named fill it was read from, and
 * SaveFillFile writes that cached name. ShowAssetSaveDialog builds on SaveFillFile by writing a
 * draft first and then letting the user place it.
 */
#include <NvxHost/assets/Assets.h>
#include <NvxHost/assets/Containers.h>
#include <NvxHost/files/SystemIO.h>
#include <NvxHost/model/FillFile.h>

#include "DataSources.h"
#include "Preferences.h"
#include "ResourceText.h"
#include "State.h"

using namespace FillStyleProperty;
using Framework::Resources::GetString;
using NvxUtils::Any;
using Keys = std::vector<Styles::PropertyKey>;

namespace {

constexpr int kShownTileSide = 80;

NvxStringT InterfaceLanguage() {
    return MultiLanguageString::GetLanguageFromLANGID(IGLB_UILanguage::GetInst().GetWinLangID());
}

// Gives null both for a style without a named fill and for whatever GetFillDescription itself
// reports as null, so callers need a single test.
const NvxFOM::FillDescription* DescriptionOf(const Styles::Style& style) {
    const auto& named = style.Get(Fill_Name);
    return named ? named->GetFillDescription() : nullptr;
}

// Builds the keys shared by both tiled pattern types and appends those of one type. Neither tiled
// list holds the primary or secondary colour, so a change to those does not count as an edit of a
// pattern.
Keys TileKeysAnd(std::initializer_list<Styles::PropertyKey> more) {
    Keys keys{Fill_Type,
              Fill_Name,
              Fill_Angle,
              Fill_Skew,
              Fill_Tiling_XOffset,
              Fill_Tiling_YOffset,
              Fill_Tiling_Width,
              Fill_Tiling_Height,
              Fill_Tiling_InterTileOffset,
              Fill_Tiling_Flags_ColumnOffset,
              Fill_Tiling_Flags_MirrorHorizontal,
              Fill_Tiling_Flags_MirrorVertical};
    keys.insert(keys.end(), more);
    return keys;
}

// A colour is the same whichever colour style it was taken from.
bool Differ(const Styles::PropertyKey& key, const Any& stored, const Any& edited) {
    if (key == IntermediateColors) return NvxFOM::CompareColorArrays(stored, edited, true) != 0;
    if (key != PrimaryColor && key != SecondaryColor) return stored != edited;
    // The colours are copied before the reference is broken, so neither the stored fill nor the
    // working style loses its link to a colour style.
    const auto detached = [](const Any& value) {
        CLR_COLORSPEC color = NvxUtils::any_cast<CLR_COLORSPEC>(value);
        color.BreakReference();
        return color;
    };
    return detached(stored) != detached(edited);
}

// Returns the preference itself, not its value, so that the getter and the setter below share one
// mapping from type to preference. Types without a preference of their own share lastCategory.
CAppPrefObject<NvxStringT>& LastCategoryOf(HbxFillType type) {
    auto& preferences = fomui::FillToolPreferences::Get();
    switch (type) {
        case HbxFillType::Fountain: return preferences.lastFountainCategory;
        case HbxFillType::FullColor: return preferences.lastVectorCategory;
        case HbxFillType::Bitmap: return preferences.lastBitmapCategory;
        default: return preferences.lastCategory;
    }
}

}  // namespace

const Keys& FOMUIFillStyleUI::GetVectorPatternProperties() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // good.
    static const Keys kKeys = TileKeysAnd({Vector_BBox, Vector_Orig_BBox});
    return kKeys;
}

const Keys& FOMUIFillStyleUI::GetBitmapPatternProperties() {
    static const Keys kKeys = TileKeysAnd(
        {Parametric_UseLinearBlending, Parametric_LinearBlending, Parametric_UseRadialBlending,
         Parametric_RadialBlending, Parametric_UseBrightness, Parametric_Brightness, Parametric_UseContrastColor,
         Parametric_ContrastColor, Parametric_UseContrastLighting, Parametric_ContrastLighting, Parametric_UseEdgeMatch,
         Parametric_EdgeMatch, Parametric_Transform, Parametric_Crop});
    return kKeys;
}

const Keys& FOMUIFillStyleUI::GetFountainFillProperties() {
    static const Keys kKeys{Fill_Type,
                            Fill_Name,
                            Fountain_Type,
                            Screen_Spec,
                            Fountain_Num_Steps,
                            Fountain_Anisotropic,
                            Fountain_SpreadMethod,
                            Fountain_MergeMode,
                            Fill_Angle,
                            Fill_Skew,
                            Fountain_XScale,
                            Fountain_YScale,
                            Fountain_XCenter_Offset,
                            Fountain_YCenter_Offset,
                            IntermediateColors,
                            Fountain_Rate_Method,
                            Fountain_Mode,
                            Fountain_Rate_Value,
                            Fountain_Rate_Acceleration,
                            Fountain_FlipColor,
                            PrimaryColor,
                            SecondaryColor};
    return kKeys;
}

// Answers false whenever there is nothing to compare with: a type that is not enabled, no style
// sheet, no named fill or no stored properties. Otherwise the first key that differs settles the
// answer.
bool FOMUIFillStyleUI::IsCreatureModified() const {
    const HbxFillType type = GetHBXFillType();
    if (!IsCreatureEnabledType(type) || !GetFOMStyleSheet() || !style_.Get(Fill_Name)) return false;
    const auto stored = style_.Get(Fill_Name)->GetFillProperties();
    if (!stored) return false;

    // An enabled type that is neither Bitmap nor FullColor is compared with the fountain keys, so
    // a newly enabled type needs its own branch here.
    const Keys& keys = type == HbxFillType::Bitmap      ? GetBitmapPatternProperties()
                       : type == HbxFillType::FullColor ? GetVectorPatternProperties()
                                                        : GetFountainFillProperties();
    return std::ranges::any_of(keys, [&](const Styles::PropertyKey& key) {
        return Differ(key, stored->GetProperty(key), style_.GetProperty(key));
    });
}

NvxStringT FOMUIFillStyleUI::GetCreaturePatternState() const {
    return IsCreatureModified() ? GetString(L"f338f8d1-b773-4004-b5f9-9dc26bdb5717") : NvxStringT();
}

// Rereads the name only when the style holds a different named fill from the one last read, which
// is what lets a name set by the user survive later reads. If the style has no named fill, the
// last name stays.
NvxStringT FOMUIFillStyleUI::GetCreaturePatternName() {
    if (const auto& named = style_.Get(Fill_Name); GetFOMStyleSheet() && named && named != files_->namedFill) {
        files_->namedFill = named;
        const NvxFOM::FillDescription* description = named->GetFillDescription();
        files_->patternName = description ? description->name.GetLangString(InterfaceLanguage()) : NvxStringT();
    }
    // The substitute text is returned but not cached, so it cannot reach a file through
    // SaveFillFile, which reads patternName directly.
    return files_->patternName.IsEmpty() ? GetString(L"a78f1c1d-0218-415b-93ae-0513f0426996") : files_->patternName;
}

// Changes only the cached name; the style and the named fill keep the old one. The new name
// reaches a file when SaveFillFile next writes a description.
void FOMUIFillStyleUI::SetCreaturePatternName(const NvxStringT& name) {
    files_->patternName = name;
    // Counted as read, or the next read would put the stored name in place of this one.
    files_->namedFill = style_.Get(Fill_Name);
    UpdateListeners(L"CreaturePatternName");
}

NvxStringT FOMUIFillStyleUI::GetTileDimension() const {
    return fomui::FormatResource(L"dd46d2db-8ef2-4b5f-9607-8d5cbd532c58", kShownTileSide, kShownTileSide);
}

// The text passed in is dropped, since the size is fixed. The notification lets a bound control go
// back to the text from GetTileDimension.
void FOMUIFillStyleUI::SetTileDimension(const NvxStringT&) { UpdateListeners(L"TileDimension"); }

NvxStringT FOMUIFillStyleUI::GetLastSelectedCategory() const { return LastCategoryOf(GetHBXFillType()).GetValue(); }

void FOMUIFillStyleUI::SetLastSelectedCategory(const NvxStringT& category) {
    LastCategoryOf(GetHBXFillType()).SetValue(category);
}

NvxStringT FOMUIFillStyleUI::GetFilterBy() const {
    switch (GetHBXFillType()) {
        case HbxFillType::Fountain: return L"fountainFill";
        case HbxFillType::Bitmap: return L"bitmapPatterns";
        case HbxFillType::FullColor: return L"vectorPatterns";
        default: return {};
    }
}

// Saves the given style, or the working one when style is null. Only a save of the working style
// also changes the recorded fill file path.
bool FOMUIFillStyleUI::SaveFillFile(const NvxStringT& path, Styles::Style* style) {
    const Styles::Style& saved = style ? *style : style_;
    NvxFOM::FillDescription description{.creator = GetFillFileCreator()};
    if (const NvxFOM::FillDescription* stored = DescriptionOf(saved)) {
        description.identifier = stored->identifier;
        // The file being saved descends from the stored fill, so that fill's instance identifier
        // joins the list of ancestors while the identifier itself is carried over.
        description.derivedFrom = ZipContainer::AddToDerivedFromList(stored->derivedFrom, stored->instanceIdentifier);
        description.name = stored->name;
        // The name follows the working fill only when it is read, and the host need not have a control for it.
        GetCreaturePatternName();
        // Only the interface language's entry is replaced; names in other languages are kept from
        // the stored description.
        description.name.SetLangString(InterfaceLanguage(), files_->patternName);
    }
    if (!NvxFOM::SaveFill(path, saved, description, GetFOMStyleSheet(), GetColorContext())) return false;
    if (!style) SetFillFilePathEx(path, true, nullptr, true);
    return true;
}

// On entry path may name the folder to save in; on success it receives the chosen file, and on
// failure it is left alone.
bool FOMUIFillStyleUI::ShowAssetSaveDialog(NvxStringT* path, Styles::Style* style) {
    auto* manager = fomui::FindInterface<IAssetManager>(*this);
    if (!manager) return false;
    const NvxStringT folder = path && !path->IsEmpty() ? *path : manager->GetNewAssetFolder();
    const NvxStringT draft = SystemIO::Path::GetTempFileNameW(folder, FillContainerSchema::fileExtension);
    const HbxFillType type = GetHBXFillType();
    // Read before SaveFillFile runs, because saving the working style can make the draft the
    // recorded path, and this is the value to go back to.
    const NvxStringT lastLoaded = GetFillFilePathForType(type);

    NvxStringT file = draft;
    const NvxStringT caption =
        fomui::FormatText(Framework::Resources::GetCaption(L"c802da6f-7682-449d-a373-55d789fb4be1"), GetTypeUIString());
    // The order matters: the dialog opens only once the draft has been written and is found on
    // disk.
    const bool saved =
        SaveFillFile(draft, style) && SystemIO::Path::Exists(draft) && manager->ShowSaveDialog(file, caption);
    // The draft is gone either way, so the next fill of this type cannot start from it.
    if (GetFillFilePathForType(type) == draft) SetFillFilePathForType(type, saved ? file : lastLoaded);
    if (!saved) {
        SystemIO::File::Delete(draft);
        return false;
    }

    SetCreaturePatternName(SystemIO::Path::GetFileNameWithoutExtension(file));
    if (path) *path = file;
    return true;
}

void FOMUIFillStyleUI::AddTransparencyFillToRecentSource(const NvxStringT& path) const {
    if (auto* manager = fomui::FindInterface<IAssetManager>(*this)) manager->AddToRecent(path);
}

// Puts the picked pattern into the style under a name from the style sheet. Each check comes
// before the first change, so a null result leaves the style untouched; a pick whose type is not
// the current fill type is refused. The returned record is reached through the picked handle and
// must not be used after that handle is gone.
const HBX_FILL* FOMUIFillStyleUI::NamePickedPattern(const Any& picked, Styles::Style& style) const {
    const WFillHandle* handle = NvxUtils::any_cast_or<WFillHandle*>(picked, nullptr);
    NvxFOM::FOMStyleSheet* sheet = GetFOMStyleSheet();
    if (!handle || !sheet || handle->GetHBXFill().type != GetHBXFillType()) return nullptr;
    auto named = sheet->AddPatternFill(*handle);
    if (!named) return nullptr;

    style.Set(Fill_Name, std::move(named));
    // An index would go on choosing the earlier two-colour pattern.
    if (IsTwoColor(GetHBXFillType())) style.Set(Pattern_Id, kNamedPattern);
    SetFillVectorBBoxToStyle(handle->GetHBXFill(), style);
    return &handle->GetHBXFill();
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the callback signature is fixed.
void FOMUIFillStyleUI::DefineNewPatternFromWorkspaceCallback(Any picked) {
    Styles::Style style(FillStyleCategoryName);
    const HBX_FILL* record = NamePickedPattern(picked, style);
    if (!record) return;
    SetFillTilingToStyle(*record, style);
    style.Set(Fill_Tiling_Flags_MirrorHorizontal, false);
    style.Set(Fill_Tiling_Flags_MirrorVertical, false);
    style.Set(Fill_Skew, 0.0);
    style.Set(Fill_Angle, 0.0);
    OnApply(&style, false);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the callback signature is fixed.
void FOMUIFillStyleUI::CreatePatternFromWorkspaceCallback(Any picked) {
    Styles::Style style(FillStyleCategoryName);
    if (NamePickedPattern(picked, style)) OnApply(&style, false);
}
