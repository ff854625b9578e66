#include <NvxHarness/MarkerControl.h>

#include <Nvx/Any.h>
#include <NvxHost/binding/Binding.h>
#include <NvxHost/painter/WindowPainter.h>

using Framework::Marker;
using NvxUtils::Any;

namespace NvxHarness {
namespace {

constexpr int kReach = 4;

template <class T>
T Unbox(const IDataSource& source, const NvxStringT& property) {
    return NvxUtils::any_cast<T>(Binding::Get<Any>(source, property));
}

void DrawMarker(const Picture& canvas, const Marker& marker) {
    if (marker.hidden || !(marker.x >= 0 && marker.x <= 1 && marker.y >= 0 && marker.y <= 1)) return;
    const CRect bounds = canvas.Bounds();
    const CRect box =
        CRect{-2, -2, 3, 3}.Offset(NvxMath::Round(marker.x * bounds.right), NvxMath::Round(marker.y * bounds.bottom));
    WWindowPainter::GetInstance().FillSolidRect(
        canvas.Dc(), box, WindowPainter::Schemes().GetColor(WindowPainter::SchemeColor::HighlightBorder));
}

}  // namespace

MarkerControl::MarkerControl(IDataSource& source, MarkerBindings bindings, CSize size, std::uint32_t dpi)
    : source_(source), bindings_(std::move(bindings)), size_(size), dpi_(dpi), canvas_(size.cx, size.cy, dpi) {
    Redraw();
}

bool MarkerControl::Press(Position at, Framework::Modifier modifier) {
    held_ = FindMarker(at);
    if (!held_) held_ = AskForMarker(at, modifier);
    if (held_) Binding::Set(source_, bindings_.selection, Any(Framework::MarkerSelection{held_->id}));
    Redraw();
    return held_.has_value();
}

void MarkerControl::Drag(Position to) {
    if (!held_) return;
    Marker proposed = *held_;
    proposed.x = to.x;
    proposed.y = to.y;
    Unbox<Framework::ConstraintEnforcer>(source_, bindings_.constraintEnforcer)(*held_, proposed);
    held_ = proposed;

    Framework::Markers markers = GetMarkers();
    for (Marker& marker : markers) {
        if (marker.id != proposed.id) continue;
        marker.x = proposed.x;
        marker.y = proposed.y;
    }
    Binding::Set(source_, bindings_.markers, Any(std::move(markers)));
    Redraw();
}

void MarkerControl::Release() {
    held_.reset();
    Binding::Invoke(source_, bindings_.commit);
    Redraw();
}

bool MarkerControl::Click(Position at, Framework::Modifier modifier) {
    const bool pickedUp = Press(at, modifier);
    Release();
    return pickedUp;
}

void MarkerControl::Move(Position from, Position to) {
    Press(from);
    Drag(to);
    Release();
}

Framework::Markers MarkerControl::GetMarkers() const { return Unbox<Framework::Markers>(source_, bindings_.markers); }

void MarkerControl::Redraw() {
    if (bindings_.imageList.IsEmpty()) return;
    const NvxStringT key =
        bindings_.imageKey.IsEmpty() ? L"canvas" : Binding::Get<NvxStringT>(source_, bindings_.imageKey);
    const auto images = Binding::Get<Framework::ImageList>(source_, bindings_.imageList);
    // A new picture, because copies of the last one share its pixels.
    canvas_ = Picture(size_.cx, size_.cy, dpi_);
    if (images) canvas_.Draw(Framework::ImageRef<>::Share(images->GetItem(key)).get());
    for (const Marker& marker : GetMarkers()) DrawMarker(canvas_, marker);
}

std::optional<Marker> MarkerControl::FindMarker(Position at) const {
    std::optional<Marker> nearest;
    double shortest = canvas_.Dc()->metrics.ScaleX(kReach);
    for (const Marker& marker : GetMarkers()) {
        const double distance = std::hypot((marker.x - at.x) * size_.cx, (marker.y - at.y) * size_.cy);
        if (marker.movable && distance < shortest) {
            nearest = marker;
            shortest = distance;
        }
    }
    return nearest;
}

std::optional<Marker> MarkerControl::AskForMarker(Position at, Framework::Modifier modifier) const {
    if (bindings_.newMarkerHandler.IsEmpty()) return std::nullopt;
    if (!Unbox<Framework::NewMarkerHandler>(source_, bindings_.newMarkerHandler)(at.x, at.y, modifier)) {
        return std::nullopt;
    }
    const Framework::Markers markers = GetMarkers();
    return markers.empty() ? std::nullopt : std::optional(markers.back());
}

}  // namespace NvxHarness
