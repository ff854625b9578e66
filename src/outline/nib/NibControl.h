#pragma once

#include <Nvx/Any.h>
#include <NvxHost/controls/Control.h>
#include <NvxHost/window/Look.h>

#include <span>

#include "NibGeometry.h"

namespace fomui {

/// Shows the pen nib of an outline. Dragging on it sets the angle and the aspect, which reach their bindings when the
/// button is released.
class WFOMUIOutlineNibSampleWindowDataBound final : public CWnd, public WCmnUI_UIItem_Wnd, public WCmnUI_Control {
public:
    using WCmnUI_Control::WCmnUI_Control;

    /// Those of every control, then "aspect", "angle", "color" and "joinType".
    static void IterateBindings(const BindingVisitor& visit);

    LRESULT WindowProc(const MSG& msg) override;

    void UpdateItem() override;
    bool CreateItem(CWnd* parent) override;
    void ShowItem(bool show) override;
    int GetWidthForSpecificHeight(int height) const override { return height; }
    Framework::LayoutProperties GetLayoutProperties() const override;
    void PerformLayoutInRect(const CRect& rect) override;

    WCmnUI_UIItem_Wnd& GetItem() override { return *this; }
    void UpdateFromBindings(bool force) override;

private:
    using Self = WFOMUIOutlineNibSampleWindowDataBound;

    static std::span<const ControlBinding* const> GetBindingTable();

    void OnEnable(bool enable) override { EnableItem(enable); }
    void OnShow(bool show) override { SetItemVisibility(show); }
    void OnToolTip(const NvxStringT& text) override { SetToolTipText(text); }

    LRESULT OnMessage(const MSG& msg) override;
    LRESULT OnCreateControl(const MSG& msg);
    void OnBindingChanged();
    void StartDrag(const MSG& msg);
    /// False when the control is too small to be dragged on.
    bool OnDrag(const MSG& msg);
    void EndDrag();
    void PaintNib() const;

    INuvexBinding<double> aspectBinding_{{this, &Self::OnBindingChanged}, Nib().aspect};
    INuvexBinding<double> angleBinding_{{this, &Self::OnBindingChanged}};
    INuvexBinding<NvxUtils::Any> colorBinding_{{this, &Self::OnBindingChanged}};
    INuvexBinding<NvxStringT> joinBinding_{{this, &Self::OnBindingChanged}};
    Nib nib_;
    NvxStringT cursor_;
    bool dragging_ = false;
    bool updatePending_ = false;
    WindowPainter::CWndMixinHost mixinHost_{*this};
    WindowPainter::WHotTrackedLikeThing hotTracker_{mixinHost_};
    MixinList mixins_{hotTracker_};
};

}  // namespace fomui
