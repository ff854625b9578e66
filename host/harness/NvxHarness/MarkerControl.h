#pragma once

#include <Nvx/IDataSource.h>
#include <NvxHarness/Picture.h>
#include <NvxHost/controls/Marker.h>
#include <NvxHost/math/Matrix.h>

#include <optional>

namespace NvxHarness {

/// The names under which a marker control finds what it needs in its data source.
struct MarkerBindings {
    NvxStringT markers;
    NvxStringT selection;
    /// Empty for a canvas on which a press beside the markers does nothing.
    NvxStringT newMarkerHandler;
    NvxStringT constraintEnforcer;
    NvxStringT commit;
    /// The image list that holds the canvas image; empty for a control that draws nothing.
    NvxStringT imageList;
    /// The text property with the key of that image; empty for a list that answers any key.
    NvxStringT imageKey;
};

/// A canvas with markers, and the pointer on it. It draws itself when it is made and after every step. Positions are
/// fractions of the canvas. The data source must outlive the control.
class NVX_API MarkerControl {
public:
    using Position = NvxMath::Vector;

    MarkerControl(IDataSource& source, MarkerBindings bindings, CSize size, std::uint32_t dpi = 96);

    /// Selects and picks up the nearest marker within four pixels, or else the one that the new-marker handler
    /// appends. Answers whether a marker was picked up.
    bool Press(Position at, Framework::Modifier modifier = Framework::Modifier::LeftButton);
    /// Moves the marker that was picked up, if any, as far as the constraint enforcer lets it.
    void Drag(Position to);
    /// Calls the commit command, also when no marker was picked up.
    void Release();

    bool Click(Position at, Framework::Modifier modifier = Framework::Modifier::LeftButton);
    /// A press, one drag step and the release.
    void Move(Position from, Position to);

    Position AtPixel(double x, double y) const { return {x / size_.cx, y / size_.cy}; }
    Framework::Markers GetMarkers() const;

    void Redraw();
    /// The canvas image with the visible markers over it, as last drawn.
    const Picture& Canvas() const { return canvas_; }

private:
    std::optional<Framework::Marker> FindMarker(Position at) const;
    std::optional<Framework::Marker> AskForMarker(Position at, Framework::Modifier modifier) const;

    IDataSource& source_;
    MarkerBindings bindings_;
    CSize size_;
    std::uint32_t dpi_;
    Picture canvas_;
    std::optional<Framework::Marker> held_;
};

}  // namespace NvxHarness
