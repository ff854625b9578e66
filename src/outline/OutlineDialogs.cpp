/*
 * Runs the dialogs that edit arrowheads, dash patterns and the outline colour, and hands the
 * results back to the caller. Each edits a copy, and the caller's handle or outline changes only
 * after the dialog was confirmed and, for arrowheads and patterns, the result was stored in the
 * library or the presets. A cancelled or failed edit answers 0.
 */
#include <NvxFOMUI/ArrowheadDialogs.h>
#include <NvxFOMUI/Functions.h>
#include <NvxFOMUI/LineStyleEditor.h>

#include <NvxHost/messages/Messages.h>
#include <NvxHost/model/LinePatterns.h>

#include "ArrowheadLibrary.h"
#include "ChooseColor.h"
#include "DataSources.h"

using namespace fomui;

namespace {

constexpr std::wstring_view kCannotAddLineStyle = L"e7a6908c-2f13-4117-9781-ed3fe6f25960";

// Answers the library entry that holds the result, or null. The dialog works on a copy, so Cancel changes nothing.
HMEM EditArrowheadCopy(int displayUnit, HMEM source, HBX_ARROWATTRIB* attributes, int outlineWidth, bool arrowEnd,
                       ArrowAttribBehavior behavior) {
    const NvxUtl::OwnedBlock copy(source ? MEMMANDuplicate(source) : nullptr);
    if (!copy) return nullptr;
    // A dialog that cannot be made is treated like a cancelled one.
    if (const LocalDataSource<ArrowheadAttributesDS> dialog(L"ArrowheadAttributes");
        !dialog ||
        !dialog->ShowArrowheadAttributes(displayUnit, copy.get(), attributes, outlineWidth, arrowEnd, behavior)) {
        return nullptr;
    }
    // The source is looked up, not the copy, since the copy has been edited by now. A source that
    // is not in the library gets -1, and the copy is added as a new entry.
    const int index = behavior == ArrowAttribBehavior::EditPreset ? FindInLibrary(source) : -1;
    const bool stored = index >= 0 ? ARRChangeArrowhead(index, copy.get()) : ARRAddArrowhead(copy.get());
    // The caller gets the library's own handle, because the copy belongs to this function and ends
    // with it.
    return stored ? LibraryEntryOf(copy.get()) : nullptr;
}

// Leaves the variable alone without an entry, so the caller keeps its former arrowhead.
int HandBack(HMEM entry, HMEM& variable) {
    if (entry) variable = entry;
    return entry != nullptr;
}

// Puts the pattern in the place of `replaced`, or without one adds it unless it is there.
bool FilePattern(const HBX_DOTDASHSPEC& pattern, const HBX_DOTDASHSPEC* replaced) {
    bool adding = false;
    try {
        CLinePatternPresetArray& presets = OUTGetPresetArray();
        // Built before the array is changed, so a failure here leaves the presets as they were.
        auto preset = std::make_unique<CStdLinePatternPreset>(pattern);
        if (replaced) {
            // A pattern that is already among the presets is not added again but still counts as
            // filed, so the outline receives it.
            presets.Replace(presets.Find(CStdLinePatternPreset(*replaced)), std::move(preset));
        } else if (presets.Find(*preset) == -1) {
            // Set just before Add, so that the warning appears only when adding itself throws.
            // Other failures answer false without a message.
            adding = true;
            presets.Add(std::move(preset));
        }
        return true;
    } catch (...) {
        if (adding) NvxComponent::MessageMgr::ShowWarning(Framework::Resources::GetString(kCannotAddLineStyle));
        return false;
    }
}

}  // namespace

int EditArrowDialog(int displayUnit, HMEM* arrowhead, HBX_ARROWATTRIB* attributes, int outlineWidth, bool arrowEnd) {
    if (!arrowhead) return 0;
    return HandBack(
        EditArrowheadCopy(displayUnit, *arrowhead, attributes, outlineWidth, arrowEnd, ArrowAttribBehavior::EditPreset),
        *arrowhead);
}

int EditArrowDialogNew(int displayUnit, HMEM* arrowhead, HBX_ARROWATTRIB* attributes, int outlineWidth, bool arrowEnd) {
    // Without an arrowhead the library's first entry serves as the model, which takes at least one
    // entry. NewPreset skips the lookup, so the result is added and the model keeps its place.
    if (!arrowhead || (!*arrowhead && ARRGetNumArrowheads() == 0)) return 0;
    const HMEM source = *arrowhead ? *arrowhead : ARRGetArrowheadHandle(0);
    return HandBack(
        EditArrowheadCopy(displayUnit, source, attributes, outlineWidth, arrowEnd, ArrowAttribBehavior::NewPreset),
        *arrowhead);
}

int OUTDPDN_ApplyNewOutline(HBX_OUTLINE* outline) {
    if (!outline) return 0;
    // Kept apart from the edited one because it is needed afterwards to find the preset to
    // replace.
    const HBX_DOTDASHSPEC old = outline->dotDash;
    HBX_DOTDASHSPEC edited = old;
    const LocalDataSource<EditLineStyleDS> editor(L"EditLineStyle");
    const int outcome = editor ? editor->ShowEditLineStyle(&edited) : EditLineStyleDS::kCancelled;
    if (outcome == EditLineStyleDS::kCancelled) return 0;

    // An outline that is not dotted or dashed does not use its stored pattern, so there is nothing
    // to replace and the edited pattern is added.
    const bool replace = outcome == EditLineStyleDS::kReplaced && outline->GetKindCode() == HBX_OUTLINE::kDotDash;
    if (!FilePattern(edited, replace ? &old : nullptr)) return 0;
    // Comes after filing, so the outline never takes a pattern that could not be filed.
    CStdLinePatternPreset(edited).ApplyTo(*outline);
    return 1;
}

int FOMUIGetColor(IDataContext*, WOutlineHandle* handle, _RDISPLAY*, HWND) {
    if (!handle) return 0;
    const WRefCountOutline* present = handle->GetRefCountOutline();
    // A handle without an outline starts from a default one. The handle receives the working copy
    // only at the end, so leaving the colour dialog changes nothing.
    auto working = present ? std::make_unique<WRefCountOutline>(*present) : std::make_unique<WRefCountOutline>();
    HBX_OUTLINE& outline = working->GetHBXOutline();

    const std::optional<CLR_COLORSPEC> chosen = ChooseColor(outline.color);
    if (!chosen) return 0;
    outline.color = *chosen;
    // A colour on an absent outline would not show, so choosing one makes the outline solid. This
    // replaces the whole kind, including its other bits.
    if (outline.GetKindCode() == HBX_OUTLINE::kNone) outline.kind = HBX_OUTLINE::kSolid;
    handle->SetRefCountOutline(std::move(working));
    return 1;
}
