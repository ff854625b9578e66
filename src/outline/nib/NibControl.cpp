/*
 * Shows a sample of a pen nib and lets the user drag it to a new aspect and angle. Bound values
 * flow into `nib_`, from which the control is painted. During a drag only `nib_` changes, and the
 * bindings receive the result once, when the button is released. Colour and join type are read
 * from their bindings at each painting.
 */
#include "NibControl.h"

#include <NvxHost/colour/Color.h>
#include <NvxHost/controls/ControlFactory.h>
#include <NvxHost/drawing/Polygons.h>
#include <NvxHost/drawing/SkiaUtility.h>
#include <NvxHost/memory/MovableMemory.h>

#include "AttachedDC.h"

namespace fomui {
namespace {

using NvxUtils::Any;

constexpr const wchar_t* kNibCursor = L"1588d9ce-9de5-c5b3-433f-fe5793e9ce90";
constexpr Framework::Theme::ARGB kPaper{255, 255, 255, 255};

// The converter is made anew at each call, so a change of the active colour or proof settings
// shows at the next painting.
SkColor DisplayColor(const CLR_COLORSPEC& color) {
    using namespace ColorSystem;
    const ColorConverter converter = DisplayColorConverter::Create(
        ColorContext::GetActiveColorContext(),
        ViewProofSettings::GetSafeActiveProofSettings(ViewProofSettings::GetActiveViewSettings(nullptr)));
    return SkiaUtility::ColorRefToSkColor(converter.ConvertToDisplayRGB(color, 0));
}

/// The outline that keeps a very light or a very thin nib visible.
std::optional<SkColor> OutlineColor(SkColor fill, double aspect) {
    constexpr unsigned kLight = 0xE0;
    constexpr double kThin = 4;
    // Tested first, so a nib both light and thin gets the black outline. The darkest channel
    // decides: 255, 255, 230 is light because 230 exceeds 224, but pure yellow with a blue of 0 is
    // not.
    if (std::min({SkColorGetR(fill), SkColorGetG(fill), SkColorGetB(fill)}) > kLight) return SK_ColorBLACK;
    // A thin nib is outlined in its own colour, which only makes it broader.
    return aspect < kThin ? std::optional(fill) : std::nullopt;
}

}  // namespace

std::span<const ControlBinding* const> WFOMUIOutlineNibSampleWindowDataBound::GetBindingTable() {
    // The bindings are static and shared by the controls of this class. They hold member pointers,
    // not values, so Update must be told which control it serves.
    static const ControlPropT<Self, double> aspect(L"aspect", Nib().aspect, &Self::aspectBinding_);
    static const ControlPropT<Self, double> angle(L"angle", Nib().angle, &Self::angleBinding_);
    static const ControlPropT<Self, Any> color(L"color", Any(CLR_COLORSPEC()), &Self::colorBinding_);
    static const ControlPropT<Self, NvxStringT> join(L"joinType", {}, &Self::joinBinding_);
    static const ControlBinding* const table[] = {&aspect, &angle, &color, &join};
    return table;
}

void WFOMUIOutlineNibSampleWindowDataBound::IterateBindings(const BindingVisitor& visit) {
    WCmnUI_Control::IterateBindings(visit);
    for (const ControlBinding* binding : GetBindingTable()) visit(*binding);
}

void WFOMUIOutlineNibSampleWindowDataBound::UpdateFromBindings(bool force) {
    WCmnUI_Control::UpdateFromBindings(force);
    for (const ControlBinding* binding : GetBindingTable()) binding->Update(*this, force);
    updatePending_ = false;
}

void WFOMUIOutlineNibSampleWindowDataBound::OnBindingChanged() {
    // Takes both values at once, so a change of one binding also overwrites a dragged but
    // unwritten value of the other.
    nib_ = {aspectBinding_.GetValue(), angleBinding_.GetValue()};
    InvalidateRect(GetSafeHwnd());
}

void WFOMUIOutlineNibSampleWindowDataBound::UpdateItem() {
    // The first update after creation is forced. UpdateFromBindings clears the mark, so later ones
    // are not.
    UpdateFromBindings(updatePending_);
    WCmnUI_UIItem_Wnd::UpdateItem();
}

bool WFOMUIOutlineNibSampleWindowDataBound::CreateItem(CWnd* parent) {
    updatePending_ = true;
    HWND parentWindow = parent ? parent->GetSafeHwnd() : nullptr;
    // Creating the window sends WM_CREATE, so OnCreateControl has run by the time this returns.
    if (!Create({{}, L"nibpicker", WS_VISIBLE, GetLayoutRect(), parentWindow, GetCommandID()})) return false;
    SetItemWindow(GetSafeHwnd());
    return WCmnUI_UIItem_Wnd::CreateItem(parent);
}

void WFOMUIOutlineNibSampleWindowDataBound::ShowItem(bool show) {
    // Hiding goes through in any case, but showing does so only while the bound visibility allows
    // it.
    if (!show || IsBoundVisible()) WCmnUI_UIItem_Wnd::ShowItem(show);
}

Framework::LayoutProperties WFOMUIOutlineNibSampleWindowDataBound::GetLayoutProperties() const {
    return {
        .minimum = {50, 50}, .preferred = {50, 50}, .maximum = {65535, 65535}, .stretches = true, .alignment = 0x303};
}

void WFOMUIOutlineNibSampleWindowDataBound::PerformLayoutInRect(const CRect& rect) {
    WCmnUI_UIItem_Wnd::PerformLayoutInRect(rect);
    // PaintNib fits the paper, the frame and the nib into this rectangle, so it is read after the
    // base class has laid out the window.
    hotTracker_.ThingSetRect(GetClientRect(GetSafeHwnd()));
}

LRESULT WFOMUIOutlineNibSampleWindowDataBound::WindowProc(const MSG& msg) {
    return mixins_.Dispatch(msg.message, msg.wParam, msg.lParam, [&] { return CWnd::WindowProc(msg); });
}

LRESULT WFOMUIOutlineNibSampleWindowDataBound::OnMessage(const MSG& msg) {
    switch (msg.message) {
        case WM_CREATE: return OnCreateControl(msg);
        // Emptied here so that OnCreateControl loads the cursor again if the window is made anew.
        case WM_DESTROY: cursor_.Empty(); return Default(msg);
        case WM_PAINT: PaintNib(); return 0;
        // Answering 1 keeps the default handling from putting another cursor in its place.
        case WM_SETCURSOR: Framework::SetCursor(cursor_, GetSafeHwnd()); return 1;
        case WM_LBUTTONDOWN: StartDrag(msg); return 0;
        case WM_LBUTTONUP:
        // A double click can arrive here with no drag under way, which EndDrag ignores.
        case WM_LBUTTONDBLCLK: EndDrag(); return 0;
        case WM_MOUSEMOVE:
            if (dragging_) {
                OnDrag(msg);
            } else if (!cursor_.IsEmpty()) {
                Framework::SetCursor(cursor_, GetSafeHwnd());
            }
            return 0;
        default: return CWnd::OnMessage(msg);
    }
}

LRESULT WFOMUIOutlineNibSampleWindowDataBound::OnCreateControl(const MSG& msg) {
    const LRESULT result = Default(msg);
    // Once bound, this would turn the user's outline black.
    if (!colorBinding_.IsBound()) colorBinding_.SetValue(Any(CLR_COLORSPEC::MakeRGB(0, 0, 0)));
    if (cursor_.IsEmpty()) cursor_ = kNibCursor;
    return result;
}

void WFOMUIOutlineNibSampleWindowDataBound::StartDrag(const MSG& msg) {
    // The nib follows the first click at once. A place that gives no nib starts no drag and takes
    // no capture.
    if (!OnDrag(msg)) return;
    dragging_ = true;
    // Capture keeps the moves and the release coming when the pointer leaves the window.
    SetCapture(GetSafeHwnd());
    hotTracker_.ThingSetHot(true);
}

bool WFOMUIOutlineNibSampleWindowDataBound::OnDrag(const MSG& msg) {
    HWND window = GetSafeHwnd();
    const std::optional<Nib> dragged =
        DraggedNib(GetWindowRect(window), ClientToScreen(window, UnpackPoint(msg.lParam)), msg.wParam & MK_CONTROL);
    if (!dragged) return false;
    nib_ = *dragged;
    InvalidateRect(window);
    return true;
}

void WFOMUIOutlineNibSampleWindowDataBound::EndDrag() {
    // Clears the mark before releasing the capture, so a second call, even one made during the
    // release, returns at once.
    if (!std::exchange(dragging_, false)) return;
    ReleaseCapture();
    hotTracker_.ThingSetHot(false);

    // Writing the aspect puts the bound angle back into nib_, and may even destroy the control.
    const Nib dragged = nib_;
    // The token must be taken before the first write, since the control may be gone after it. If a
    // nib is dragged to an angle of 30 while 0 is bound, writing the aspect resets the angle in
    // `nib_` to 0, and the local copy still supplies 30.
    const std::weak_ptr<void> alive = MixinList::GetWeakToken(&mixins_);
    aspectBinding_.SetValue(dragged.aspect);
    if (!alive.expired()) angleBinding_.SetValue(dragged.angle);
}

void WFOMUIOutlineNibSampleWindowDataBound::PaintNib() const {
    // Room for kMostNibPoints points, which is what the fixed-size span passed to NibOutline
    // requires.
    const NvxUtl::OwnedBlock block(MEMMANAlloc(kMostNibPoints * sizeof(POINT)));
    const NvxUtl::LockedBlock<POINT> scratch(block.get());
    if (!scratch) return;
    CPaintDC paint(GetSafeHwnd());
    HDC dc = paint.GetSafeHdc();
    const CRect& rect = hotTracker_.ThingGetRect();
    {
        // The inner block ends the attachment before the mapping mode changes, so paper and frame
        // are drawn in device pixels.
        const OQICDC record = AttachDC(dc);
        WWindowPainter::GetInstance().FillSolidRect(record, rect, kPaper);
        hotTracker_.PaintControlFrame(record);
    }

    const auto* color = colorBinding_.GetValue().GetIf<CLR_COLORSPEC>();
    // Without a colour in the binding only the paper and the frame are shown.
    if (!color || !dc) return;
    // Gives both axes the same scale, so a round nib is not squashed. The rectangle can be
    // converted to logical units only after this.
    Nvx2D::SetIsotropicMapMode(dc);
    const CRect area = Nvx2D::DPtoLP(dc, rect);
    const std::span<POINT> outline = NibOutline(nib_, joinBinding_.GetValue() == L"Round",
                                                {area.Width(), area.Height()}, scratch.Items().first<kMostNibPoints>());
    const SkColor fill = DisplayColor(*color);
    Nvx2D::FillPolygon(dc, outline, fill);
    if (const std::optional<SkColor> pen = OutlineColor(fill, nib_.aspect)) Nvx2D::DrawPolygon(dc, outline, *pen);
}

}  // namespace fomui
