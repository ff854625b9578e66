#pragma once

#include <Nvx/DataSource.h>
#include <NvxFOMUI/ArrowheadSize.h>
#include <NvxHost/images/Image.h>
#include <NvxHost/model/Arrowheads.h>
#include <NvxHost/xml/Xml.h>

/// What the attributes dialog does with the arrowhead. Every value but UseArrowhead changes it in place.
enum class ArrowAttribBehavior : std::int32_t {
    /// The arrowhead stays as it is; the user may save the result as a new preset.
    UseArrowhead = 0,
    EditPreset = 1,
    NewPreset = 2,
};

/// The dialog that sizes, moves, turns and mirrors the arrowhead at one end of an outline. Lengths are in base units.
class NVX_API ArrowheadAttributesDS : public DataSource<ArrowheadAttributesDS> {
public:
    void FillDataSourceMap();

    /// Runs the dialog; `arrowEnd` is set for the left end of the line. Only OK writes anything: either the values go
    /// into `attributes`, or they go into the points of a preset and `attributes` is cleared.
    /// Answers false when the dialog was cancelled, and when the preset could not be saved; `attributes` then holds
    /// the edited values.
    bool ShowArrowheadAttributes(int displayUnit, HMEM arrowhead, HBX_ARROWATTRIB* attributes, int outlineWidth,
                                 bool arrowEnd, ArrowAttribBehavior behavior);

    /// The arrowhead that was given, or the new preset, which the arrowhead library owns.
    HMEM GetArrowhead() const { return arrowhead_; }

private:
    /// The range of the two offsets and of the rotation.
    template <int kValue>
    double GetLimit() const {
        return kValue;
    }
    unsigned GetOffsetDecimalPlaces() const;

    double GetLength() const { return size_.GetLength(); }
    void SetLength(const double& length);
    double GetWidth() const { return size_.GetWidth(); }
    void SetWidth(const double& width);
    double GetXOffset() const { return xOffset_; }
    void SetXOffset(const double& offset);
    double GetYOffset() const { return yOffset_; }
    void SetYOffset(const double& offset);
    double GetRotation() const;
    void SetRotation(const double& degrees);
    int GetHorizontally() const { return horizontally_; }
    void SetHorizontally(const int& on);
    int GetVertically() const { return vertically_; }
    void SetVertically(const int& on);
    int GetArrowheadPreset() const { return saveAsPreset_; }
    void SetArrowheadPreset(const int& on);
    int GetEnableArrowheadPreset() const { return behavior_ == ArrowAttribBehavior::UseArrowhead; }
    NvxStringT GetPresetName() const { return presetName_; }
    void SetPresetName(const NvxStringT& name);
    int GetPresetNameMaxLength() const { return HBX_ARROWHEAD::kNameSize; }
    WXmlNode GetArrowheadPreviewXmlItem() const;
    Framework::ImageList GetArrowheadPreviewImage();

    void OnReset();
    void OnOk();
    void OnHelp();

    void InitializeData();
    HBX_ARROWATTRIB GetEditedAttributes() const;
    void SetCurrentAttribute();
    bool SaveArrowhead();

    bool okSucceeded_ = false;
    HMEM arrowhead_ = nullptr;
    HBX_ARROWATTRIB* attributes_ = nullptr;
    bool arrowEnd_ = false;
    ArrowAttribBehavior behavior_ = ArrowAttribBehavior::UseArrowhead;
    std::int32_t outlineWidth_ = 0;
    fomui::SizeField sizeField_;
    fomui::ProportionalSize size_{0, fomui::ProportionalSize::Basis::Exact};
    double xOffset_ = 0;
    double yOffset_ = 0;
    std::int32_t rotation_ = 0;
    int horizontally_ = 0;
    int vertically_ = 0;
    int saveAsPreset_ = 0;
    NvxStringT presetName_;
    Framework::ImageList images_ = Framework::MakeImageList();
};

/// The dialog that gives a shape the size and the name of a new arrowhead.
class NVX_API CreateArrowheadDS : public DataSource<CreateArrowheadDS> {
public:
    void FillDataSourceMap();

    /// Runs the dialog on the shape, which OK scales and names in place; adding it to the library is left to the
    /// caller. A shape lower than the line is scaled up to it at once, whatever the user then does.
    /// Answers false when the dialog was cancelled or the shape could not be locked.
    bool ShowCreateArrowhead(HMEM& arrowhead, unsigned displayUnit);

private:
    double GetLength() const { return size_.GetLength(); }
    void SetLength(const double& length);
    double GetWidth() const { return size_.GetWidth(); }
    void SetWidth(const double& width);
    NvxStringT GetArrowheadName() const { return name_; }
    void SetArrowheadName(const NvxStringT& name);
    int GetArrowheadNameMaxLength() const { return HBX_ARROWHEAD::kNameSize; }
    int GetEnableArrowheadName() const { return 1; }
    WXmlNode GetArrowheadPreviewXmlItem() const;
    Framework::ImageList GetArrowheadPreviewImage();

    void OnOk();

    void InitializeData();
    HBX_ARROWATTRIB GetChosenSize() const;
    bool SaveNewArrowhead();

    bool okSucceeded_ = false;
    HMEM arrowhead_ = nullptr;
    fomui::SizeField sizeField_{.minimum = HBX_ARROWHEAD::kLineWidth};
    fomui::ProportionalSize size_{HBX_ARROWHEAD::kLineWidth, fomui::ProportionalSize::Basis::Truncated};
    NvxStringT name_;
    Framework::ImageList images_ = Framework::MakeImageList();
};
