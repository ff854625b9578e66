#pragma once

#include <Nvx/Any.h>
#include <Nvx/DataSource.h>
#include <NvxHost/controls/Marker.h>

#include "PatternFillImage.h"

/// The two-colour pattern editor. It stands outside the namespace because the host finds it by its class name.
class CreatePatternDialogDS : public DataSource<CreatePatternDialogDS> {
public:
    CreatePatternDialogDS();

    void FillDataSourceMap();

    /// Starts a run on the bitmap of the fill, or on a white grid when that cannot be edited.
    void InitializeData(const HBX_FILL& fill);
    bool IsConfirmed() const { return result_ == Result::Ok; }
    const fomui::PatternGrid& GetGrid() const { return image_->grid; }

private:
    enum class Result { Ok = 1, Cancel = 2, Undecided = 3 };

    NvxUtils::Any GetNewMarkerHandler();
    NvxUtils::Any GetConstraintEnforcer();
    Framework::ImageList GetImageList() const { return images_; }
    NvxStringT GetPreviewImage() const;
    NvxUtils::Any GetMarkers() const { return NvxUtils::Any(markers_); }
    void SetMarkers(const NvxUtils::Any& markers);
    NvxUtils::Any GetSelectedMarkers() const { return NvxUtils::Any(selection_); }
    void SetSelectedMarkers(const NvxUtils::Any& selection);
    NvxStringT GetBitmapSize() const { return bitmapSize_; }
    void SetBitmapSize(const NvxStringT& text);
    NvxStringT GetPenSize() const { return penSize_; }
    void SetPenSize(const NvxStringT& text);

    bool OnNewMarker(double x, double y, Framework::Modifier modifier);
    void ConstrainMarker(const Framework::Marker& previous, Framework::Marker& proposed);
    void OnCommitMarker();
    void PaintAt(double x, double y);

    void DlgOk() { result_ = Result::Ok; }
    void DlgCancel() { result_ = Result::Cancel; }
    void DlgHelp();

    Framework::ImageList images_ = Framework::MakeImageList();
    Framework::ImageRef<fomui::PatternFillImage> image_;
    Framework::Markers markers_;
    /// The marker of the press that has not been released yet.
    std::optional<NvxUtils::Guid> pendingMarker_;
    Framework::MarkerSelection selection_;
    NvxStringT bitmapSize_;
    NvxStringT penSize_;
    Result result_ = Result::Undecided;
};
