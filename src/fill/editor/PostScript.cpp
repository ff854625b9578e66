/*
 * Edits fills that are drawn by a named PostScript procedure. The style holds the name, the
 * parameter count and the values as text, while postScript_ keeps the names and numbers that the
 * controls show. Choosing a procedure writes its name and then loads its parameters from the
 * engine; changing a value writes all of them back. After a change of selection,
 * FollowPostScriptFill has to refill the shown values before one is edited.
 */
#include <NvxFOMUI/FillLists.h>
#include <NvxHost/model/PostScript.h>

#include "PreviewItem.h"
#include "State.h"

using namespace FillStyleProperty;

namespace {

// Counts come from styles, records and the engine; clamping keeps them usable as bounds for the
// arrays.
int WithinSlots(int count) { return std::clamp<int>(count, 0, HBX_PSFILL::kMaxParameters); }

// False, and the style left alone, for a procedure that the engine does not know.
bool NameProcedure(std::uint16_t id, Styles::Style& style) {
    UFNName name{};
    if (!UFNGetStringFromID(id, name)) return false;
    style.Set(PostScript_User_Fn, NvxUtl::FieldText(name));
    // A count of 0 makes GetNumPostScriptParameters ask the engine, so that the count of the
    // previous procedure does not stay in force.
    style.Set(PostScript_Num_Parms, 0);
    return true;
}

}  // namespace

// Takes the first procedure of the catalogue. Without a catalogue, with an empty list or with an
// unknown procedure, the style is left alone and nothing is announced.
void FOMUIFillStyleUI::WriteDefaultPostScript(Styles::Style& style) {
    FillListsDatasource* catalogue = FindCatalogue();
    const WCmnUI_List procedures = catalogue ? catalogue->GetPostScriptFillList() : WCmnUI_List();
    // The count is tested first, as there is no item at index 0 in an empty list.
    if (procedures.GetCount() == 0 || !NameProcedure(procedures.GetAtIndex(0).GetData().As<std::uint16_t>(), style)) {
        return;
    }
    // The host knows the feature by this spelling.
    AnnounceFillType(HbxFillType::PostScript, L"PostScripFill");
}

// Empty when another type is shown or no procedure is named, which the two getters below turn into
// an empty item or node.
std::optional<std::uint16_t> FOMUIFillStyleUI::GetShownProcedure() const {
    if (!Shows(HbxFillType::PostScript) || style_.Get(PostScript_User_Fn).IsEmpty()) return std::nullopt;
    return UFNGetIDFromString(style_.Get(PostScript_User_Fn));
}

WCmnUI_ListItem FOMUIFillStyleUI::GetCurrentPostScriptFillItem() const {
    FillListsDatasource* catalogue = FindCatalogue();
    const auto id = GetShownProcedure();
    return catalogue && id ? catalogue->FindPostScriptFill(*id) : WCmnUI_ListItem();
}

WXmlNode FOMUIFillStyleUI::GetCurrentPostScriptFillXmlItem() const {
    FillListsDatasource* catalogue = FindCatalogue();
    const auto id = GetShownProcedure();
    return catalogue && id ? catalogue->FindPostScriptFillItem(*id) : WXmlNode();
}

void FOMUIFillStyleUI::SetCurrentPostScriptFillItem(const WCmnUI_ListItem& item) {
    ChooseProcedure(item.GetData().As<std::uint16_t>());
}

void FOMUIFillStyleUI::SetCurrentPostScriptFillXmlItem(const WXmlNode& item) {
    // An id of 0 is taken as no choice.
    if (const auto id = static_cast<std::uint16_t>(item.GetInt(L"@colId"))) ChooseProcedure(id);
}

// Common end of both item setters, hence it notifies both forms of the current item. The order
// matters: the new name must be in style_ before the parameters are read from it, and those must
// be loaded before the listeners ask for them.
void FOMUIFillStyleUI::ChooseProcedure(std::uint16_t id) {
    Styles::Style style(FillStyleCategoryName);
    if (!NameProcedure(id, style)) return;
    OnApply(&style, false);
    UpdatePostScriptParameters();

    UpdateListeners(L"CurrentPostScriptFillItem,CurrentPostScriptFillXmlItem,CurrentPostScriptFillItemAmbiguous");
    UpdateListeners(
        L"PostScriptNumParameters,PostScriptParameterName1,PostScriptParameterName2,PostScriptParameterName3,"
        L"PostScriptParameterName4,PostScriptParameterName5");
    UpdateListeners(
        L"PostScriptParameter1,PostScriptParameter2,PostScriptParameter3,PostScriptParameter4,PostScriptParameter5");
    RefreshPostScriptPreview();
}

WCmnUI_ListItem FOMUIFillStyleUI::RenderPostScriptFillPreview(double factor) const {
    if (!Shows(HbxFillType::PostScript)) return {};
    return fomui::MakePreviewItem<FillPreviews::PostScriptFillPreviewImage>(
        NvxFOM::BuildFillFromStyle(style_, GetFOMStyleSheet()), factor,
        ColorSystem::ColorContext::GetActiveColorContext());
}

void FOMUIFillStyleUI::RefreshPostScriptPreview() {
    UpdateListeners(L"PostScriptFillPreview,PostScriptFillDialogPreview");
}

int FOMUIFillStyleUI::GetNumPostScriptParameters() const {
    // A stored count wins; 0 means not known yet and leads to the engine.
    if (const int known = style_.Get(PostScript_Num_Parms)) return WithinSlots(known);
    const NvxStringT& procedure = style_.Get(PostScript_User_Fn);
    UFNParameterValues values{};
    UFNParameterNames names{};
    return procedure.IsEmpty() ? 0 : WithinSlots(UFNGetParms(UFNGetIDFromString(procedure), values, names));
}

void FOMUIFillStyleUI::UpdatePostScriptParameters() {
    // Slots beyond the new procedure's count keep an empty name.
    postScript_->names = {};
    postScript_->values[0] = 0;
    const NvxStringT& procedure = style_.Get(PostScript_User_Fn);
    if (procedure.IsEmpty()) return;

    UFNParameterNames names{};
    // Fills the values with those that the engine gives for the procedure; the count limits how
    // many names are copied.
    const int count = WithinSlots(UFNGetParms(UFNGetIDFromString(procedure), postScript_->values, names));
    for (int slot = 0; slot < count; ++slot) postScript_->names[slot] = NvxUtl::FieldText(names[slot]);
}

// All values are written back together, so those of an earlier selection would overwrite the new one's.
void FOMUIFillStyleUI::FollowPostScriptFill() {
    if (GetHBXFillType() != HbxFillType::PostScript) return;
    // Loads names and engine values first, which the record then overwrites as far as its own
    // count goes. If no fill can be built, the engine's values stay.
    UpdatePostScriptParameters();
    if (const auto fill = NvxFOM::BuildFillFromStyle(style_, GetFOMStyleSheet())) {
        const HBX_PSFILL& record = fill->GetHBXFill().postScript;
        std::copy_n(record.parameters.begin(), WithinSlots(record.parameterCount), postScript_->values.begin());
    }
}

void FOMUIFillStyleUI::ApplyPostScriptParams() {
    const int count = GetNumPostScriptParameters();
    // Without parameters nothing is applied; this also justifies the unconditional use of the
    // first value below.
    if (count < 1) return;
    // Values are joined by commas without one at the end: 12, 5 and 0 become "12,5,0".
    std::wstring text = std::to_wstring(postScript_->values[0]);
    for (int slot = 1; slot < count; ++slot) text.append(L",").append(std::to_wstring(postScript_->values[slot]));

    Styles::Style style(FillStyleCategoryName);
    style.Set(PostScript_Params, text);
    // Stored with the text, so that both agree and later calls need not ask the engine for the
    // count.
    style.Set(PostScript_Num_Parms, count);
    OnApply(&style, false);
    RefreshPostScriptPreview();
}

NvxStringT FOMUIFillStyleUI::GetPostScriptParameterName(std::size_t slot) const { return postScript_->names[slot]; }

int FOMUIFillStyleUI::GetPostScriptParameter(std::size_t slot) const { return postScript_->values[slot]; }

// Slots count from 0 and are not checked here. A single change rewrites the whole list of values.
void FOMUIFillStyleUI::SetPostScriptParameter(std::size_t slot, int value) {
    // Values are kept in 16 bits, from -32768 to 32767.
    postScript_->values[slot] = static_cast<std::int16_t>(value);
    ApplyPostScriptParams();
}
