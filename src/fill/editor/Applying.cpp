/*
 * Carries style changes between the editor and its host. Outgoing edits pass through SendToHost,
 * which merges them into style_ and then gives the host the changed paths together with context
 * paths. OnSetTargetStyle works the other way: it replaces style_ with a flattened copy of the
 * target, or clears it, and then refreshes the panels, pickers and listeners that depend on it.
 */
#include "State.h"

using namespace FillStyleProperty;

void FOMUIFillStyleUI::SendToHost(const Styles::Paths& changed, Styles::Style& style, const Styles::Paths& context) {
    // Merged before the host is called, so a getter that runs during that call already reads the
    // new values.
    style_.MergeProperties(style, true);
    ApplyStyleProperties(changed, &style, context);
}

void FOMUIFillStyleUI::ApplyTogether(Styles::Style& changes, std::initializer_list<Styles::PropertyKey> keys) {
    Styles::Paths changed;
    for (const Styles::PropertyKey& key : keys) changed.push_back(Styles::MakePath(key));
    // No keys means everything set in `changes`. The list is taken before the fill type is added
    // below, so a type added there goes out as context and not as a change.
    if (changed.empty()) changed = Styles::MakePaths(Styles::GetOverriddenProperties(changes));
    if (!changes.DoesOverrideProperty(Fill_Type)) changes.Set(Fill_Type, GetHBXFillType());
    SendToHost(changed, changes, {Styles::MakePath(Fill_Type)});
}

void FOMUIFillStyleUI::OnApply(Styles::Style* style, bool withColors) {
    if (!CanApplyStyle() || !style) return;

    Styles::Paths context;
    if (!style->DoesOverrideProperty(Fill_Type)) {
        context.push_back(Styles::MakePath(Fill_Type));
        style->Set(Fill_Type, GetHBXFillType());
    }
    std::set<Styles::PropertyKey> keys = Styles::GetOverriddenProperties(*style);
    // The three colours are reported as changed even if `style` does not override them; the set
    // keeps a key from appearing twice.
    if (withColors) keys.insert({PrimaryColor, SecondaryColor, IntermediateColors});
    SendToHost(Styles::MakePaths(keys), *style, context);
    SyncPropertyHelpersFromTarget();
}

void FOMUIFillStyleUI::OnSetTargetStyle(const std::vector<Styles::Style*>&, Styles::Style* style, bool,
                                        const Styles::Path&, const std::set<Styles::Path>&) {
    fountain_->preset = {};
    // Read before style_ is replaced, since the end of the method compares both types: Fountain to
    // Uniform broadcasts, Uniform to Uniform does not.
    const HbxFillType oldType = GetHBXFillType();
    if (style) {
        style_ = std::move(*style->CreateFlattenedStyle());
        SetFillSpecificItemsByFillType(GetHBXFillType(), IsPropertyAmbiguous(Fill_Type));
        SyncPropertyHelpersFromTarget();
    } else {
        style_.Clear();
        SetFillSpecificItemsByFillType(HbxFillType::None, false);
    }

    if (GetHBXFillType() == HbxFillType::Texture) UpdateAllTextureParameters();
    FollowPostScriptFill();
    FollowHatchLibrary();
    UpdateColorPickers();
    UpdateMarkerProperties(true);
    gradient_->picker->UpdateColor();

    if (GetHBXFillType() == HbxFillType::Uniform && oldType != HbxFillType::Uniform) {
        IAppEventBroadcaster::GetInstance().NotifyListeners(L"UpdateReferenceColor");
    }
    UpdateListeners(L"*,-FillSpecificPanel");
}

void FOMUIFillStyleUI::SyncPropertyHelpersFromTarget() {
    if (SupportsStyles()) UpdateListeners(L"PropertyIcon,PropertyTooltip,RevertToParentEnable");
}
