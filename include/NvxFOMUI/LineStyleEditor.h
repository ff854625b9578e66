#pragma once

#include <Nvx/Any.h>
#include <Nvx/DataSource.h>
#include <Nvx/ImageList.h>
#include <Nvx/Metrics.h>
#include <NvxHost/controls/Marker.h>
#include <NvxHost/model/Outline.h>
#include <NvxHost/xml/Xml.h>

#include <vector>

/// A cell of a dash pattern. One of any other value is drawn black and never flipped.
enum class Colors : std::int32_t { Gap = 0, Dash = 1 };

/// The dialog in which a dash pattern is drawn as a row of 2 to 60 cells, with a dragger behind the last.
///
/// Its markers are one for each of the 60 cells, then three on the dragger. They exist once the canvas has been drawn,
/// and a drag takes effect when it is drawn next. Its images must not outlive the data source.
class NVX_API EditLineStyleDS : public DataSource<EditLineStyleDS> {
public:
    /// The answers of ShowEditLineStyle.
    static constexpr int kCancelled = 0;
    static constexpr int kAdded = 1;
    static constexpr int kReplaced = 2;

    EditLineStyleDS();

    void FillDataSourceMap();

    /// Runs the dialog on `record`, which Add and Replace rewrite. An empty record becomes one dash and one gap at
    /// once, whatever the user then does.
    int ShowEditLineStyle(HBX_DOTDASHSPEC* record);

    /// The number of cells in use; 0 until a pattern is loaded. The setter keeps it from 2 to 60.
    int GetDraggerPosition() const { return cellCount_; }
    void SetDraggerPosition(int cells);
    /// Always 60 cells: the setter cuts the row or fills it up with gaps.
    std::vector<Colors> GetCellColors() const { return cells_; }
    void SetCellColors(std::vector<Colors> cells);
    /// The cell that the present press flipped last.
    int GetCellIndex() const { return currentCell_; }
    void SetCellIndex(int cell) { currentCell_ = cell; }

    bool IsDraggerSelected() const { return draggerSelected_; }
    bool IsCellMarkerSelected() const { return cellSelected_; }
    /// Where the drag is, in pixels; (-1, -1) from a press until its first step.
    Framework::Marker GetLastPosition() const { return dragPosition_; }

    /// Lays the markers out anew when the canvas rectangle has changed.
    void SetFrameRect(const CRect& rect);
    void SetScaledValues(const WindowPainter::IMetrics& metrics);

    /// Flips the cell at that place, unless it is the first or the last. Always false: it adds no marker.
    bool OnNewMarker(double x, double y, Framework::Modifier modifier);
    /// Follows the drag; the marker goes where it is proposed.
    void ConstrainMarker(const Framework::Marker& previous, Framework::Marker& proposed);

    // The accessors of the properties. The setters throw std::bad_cast for a value of another type.

    Framework::ImageList GetLineImageList() const { return lineImages_; }
    NvxUtils::Any GetLineMarkers() const;
    void SetLineMarkers(const NvxUtils::Any& markers);
    NvxUtils::Any GetSelectedLineMarker() const;
    void SetSelectedLineMarker(const NvxUtils::Any& selection);
    NvxUtils::Any GetConstraintEnforcer();
    NvxUtils::Any GetNewMarkerHandler();
    WXmlNode GetLinePreviewXmlItem() const;
    Framework::ImageList GetLinePreviewImage();
    /// 0 when the record came in empty, so that there is nothing to replace.
    int GetEnableReplace() const { return enableReplace_; }

private:
    void OnCommitMarker();
    void OnAdd();
    void OnReplace();
    void OnCancel();
    void OnHelp();

    void InitializeMarkers();
    void InitializeCellsColor();
    bool SaveEditLineStyle();
    void SaveAndClose(int result);
    template <class Predicate>
    void PressFirstCell(Predicate isHit);
    void ForgetDrag();

    int result_ = kCancelled;
    int cellCount_ = 0;
    bool draggerSelected_ = false;
    bool cellSelected_ = false;
    bool frameSet_ = false;
    int enableReplace_ = 1;
    HBX_DOTDASHSPEC* record_ = nullptr;
    std::size_t selectedCell_ = 0;
    int currentCell_ = 0;
    CRect frame_;
    int pitch_;
    int draggerMargin_;
    Framework::Marker selectedCellPosition_ = Framework::Marker::Create(0, 0, false, false);
    Framework::Marker dragPosition_ = Framework::Marker::Create(0, 0, false, false);
    std::vector<Colors> cells_;
    Framework::Markers markers_;
    Framework::MarkerSelection selection_;
    Framework::ImageList lineImages_;
    Framework::ImageList previewImages_;
};
