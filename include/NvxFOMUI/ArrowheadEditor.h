#pragma once

#include <Nvx/Any.h>
#include <Nvx/DataSource.h>
#include <Nvx/ImageList.h>
#include <NvxHost/controls/Marker.h>
#include <NvxHost/model/Arrowheads.h>

#include <vector>

/// The dialog in which an arrowhead is moved, scaled and mirrored at the end of its line.
///
/// Its markers are the nodes of the shape, then the end of the line, then eight scale handles, numbered row by row
/// from 0 at the top left to 7 at the bottom right. They exist once the canvas has been drawn. Bounds are in the
/// arrowhead's own units, with `top` above `bottom`. The images of "ImageList" must not outlive the data source.
class NVX_API EditArrowheadDS : public DataSource<EditArrowheadDS> {
public:
    EditArrowheadDS();

    void FillDataSourceMap();

    /// Runs the dialog and answers whether it was confirmed. Every change goes straight into the arrowhead, so a
    /// caller that honours Cancel hands in a copy.
    bool ShowEditArrowhead(HMEM arrowhead);
    HMEM GetArrowHead() const { return arrowhead_; }

    /// The canvas, of which the data source keeps a share; null before the first draw.
    __OQIDC* GetDC() const { return dc_.get(); }
    void SetDC(__OQIDC* dc);
    CRect GetFrameRect() const { return frame_; }
    /// Derives the frame from the canvas rectangle. Only the first call counts.
    void SetFrameRect(CRect rect);
    int Get4XZoom() const { return zoom_; }

    bool IsDragArrow() const { return drag_ == Drag::Arrow; }
    bool IsScalingArrow() const { return drag_ == Drag::Scale; }
    bool IsDragLine() const { return drag_ == Drag::Line; }
    /// Where the drag began and where it is now, in pixels; (-1, -1) before the first.
    POINT GetOldPosition() const { return oldPosition_; }
    POINT GetNewPosition() const { return newPosition_; }

    /// The number of the selected scale handle, or -1. The old position becomes that handle's point on `bounds`.
    int GetArrowHeadOutlineNode(RECT bounds);
    /// The point that stays in place when `handle` is dragged.
    POINT GetScaleReference(int handle, RECT bounds) const;
    /// The factors that take the old position to `position`, both in the arrowhead's units: from 0.01 to 100, and no
    /// greater than keeps the shape within its reach. A corner scales both ways alike.
    void CalculateScalingFactors(CPoint position, double& sx, double& sy, int handle, RECT bounds) const;
    /// Follows the drag; the marker goes where it is proposed.
    void ConstrainMarker(const Framework::Marker& previous, Framework::Marker& proposed);

private:
    enum class Drag { None, Arrow, Scale, Line };

    void Set4XZoom(const int& on);
    Framework::ImageList GetImageList() const { return images_; }
    NvxUtils::Any GetArrowheadMarkers() const;
    void SetArrowheadMarkers(const NvxUtils::Any& markers);
    NvxUtils::Any GetSelectedMarkers() const;
    void SetSelectedMarkers(const NvxUtils::Any& selection);
    NvxUtils::Any GetConstraintEnforcer();

    void OnCommitMarker();
    void OnXReflect();
    void OnYReflect();
    void OnXCenter();
    void OnYCenter();
    void OnOk();
    void OnHelp();

    template <class Change>
    void ChangeShape(Change change);
    void Reflect(std::int32_t POINT::*axis);
    void Center(std::int32_t POINT::*axis);
    void RefreshMarkers();
    void SetArrowMarkers();
    void SetOutlineArrowMarkers(const RECT& bounds);
    const Framework::Marker& AddMarker(POINT pixel);
    POINT PixelOf(const Framework::Marker& marker) const;
    void BeginDrag(const Framework::Marker& marker);
    void EndDrag(const LockedArrowhead& arrow);
    bool IsSelectedArrowNode(CRect probe) const;
    bool IsSelectedOutlineNodes() const;
    void UpdateNodeMarkers(bool hidden);
    void UpdateArrowMarkers(bool hidden);

    bool okSucceeded_ = false;
    HMEM arrowhead_ = nullptr;
    OQICDC dc_;
    int zoom_ = 0;
    Drag drag_ = Drag::None;
    bool frameSet_ = false;
    CRect frame_;
    POINT oldPosition_{-1, -1};
    POINT newPosition_{-1, -1};
    NvxUtils::Guid selectedId_;
    std::vector<NvxUtils::Guid> handleIds_;
    Framework::Markers markers_;
    Framework::MarkerSelection selection_;
    Framework::ImageList images_;
};
