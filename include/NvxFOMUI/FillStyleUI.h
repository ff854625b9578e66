#pragma once

#include <Nvx/DataSource.h>
#include <NvxHost/binding/DataContext.h>
#include <NvxHost/colour/ColorPicker.h>
#include <NvxHost/controls/Marker.h>
#include <NvxHost/events/AppEvents.h>
#include <NvxHost/images/Image.h>
#include <NvxHost/lists/List.h>
#include <NvxHost/model/FillStyle.h>
#include <NvxHost/units/Units.h>
#include <NvxHost/xml/Xml.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <set>
#include <type_traits>
#include <vector>

class FillListsDatasource;

/// Expands `X(n)` for the number of each of the twelve texture slots.
#define FOMUI_FOR_EACH_TEXTURE_SLOT(X) X(1) X(2) X(3) X(4) X(5) X(6) X(7) X(8) X(9) X(10) X(11) X(12)

/// What an editor's fill belongs to. It chooses the texts for no fill.
enum class FillStyleOperatesOn : std::int32_t {
    Nothing = 0,
    Fill = 1,
    TextBackground = 2,
    TableCell = 3,
    Transparency = 4,
    Frame = 5,
};

/// The property of the selected colour stops that an edit writes.
enum class eMarkerTypes { Color = 1, Position = 2, Opacity = 3, BlendMode = 4, GrayLevel = 5, Midpoint = 6 };

/// The fill editor: the data source that the fill docker, the fill dialog, the property bars and the heads-up display
/// bind to. A host derives from it, sets the provider, calls PostConstruct and adds the object to a data context as
/// "FillStyleDS", beside a FillListsDatasource.
///
/// Getters read a working copy of the selection's fill style. Setters hand their change to ApplyProperty or
/// ApplyStyleProperties, and the host answers with OnSetTargetStyle, which it may call before they return. The
/// property "Name" is backed by GetName and SetName unless a comment says otherwise; flags are int, 0 or 1. A style
/// value of the wrong type throws std::bad_cast. All calls come on the user-interface thread.
class NVX_API FOMUIFillStyleUI : public PartialDataSource<FOMUIFillStyleUI>, public AppEventListener {
public:
    /// What the provider answers for these, when it is not null, sets "IsTransparency" and "HideFillTypeControls".
    static constexpr GUID kEditsTransparency{L"8455a8f6-2c80-17b9-47b9-931510a29be5"};
    static constexpr GUID kHidesFillTypeControls{L"8d2fc85b-b0a7-8da5-457c-a3b93ba9b8a6"};

    static constexpr WCmnUI_Guid kFillDialog{L"0f4727d6-0c3b-d18a-4d88-75b159f56199"};
    static constexpr WCmnUI_Guid kTextureFillDialog{L"e1aa1a7f-433f-44ef-b33f-e64183e0fb6c"};
    static constexpr WCmnUI_Guid kSaveTextureAsDialog{L"ffce3e77-45ad-40ab-89ee-ce0b353d584a"};
    static constexpr WCmnUI_Guid kColorResourcesDialog{L"9afd2ac8-c7a9-4b89-8386-1517dfea2a58"};

    FOMUIFillStyleUI();
    ~FOMUIFillStyleUI() override;

    FOMUIFillStyleUI(const FOMUIFillStyleUI&) = delete;
    FOMUIFillStyleUI& operator=(const FOMUIFillStyleUI&) = delete;

    // What the host supplies or may override, in slot order

    void InitEventMap() override;

    /// Applies one property to the edited objects. The last two arguments are always null.
    virtual void ApplyProperty(const Styles::PropertyKey& key, const NvxUtils::Any& value, void*, void*) = 0;
    /// Applies the `changed` properties with the values that `style` has for them; `context` names those of its
    /// properties that only say what kind of fill is meant. The style stays the caller's.
    virtual void ApplyStyleProperties(const Styles::Paths& changed, Styles::Style* style,
                                      const Styles::Paths& context) = 0;
    /// Whether the edited objects differ in that property.
    virtual bool IsPropertyAmbiguous(const Styles::PropertyKey& key) const = 0;
    /// May be null.
    virtual NvxFOM::FOMStyleSheet* GetFOMStyleSheet() const = 0;
    virtual const ColorSystem::ColorContext& GetColorContext() const = 0;
    /// The library calls none of the reserved slots.
    virtual void ReservedHostSlot8() = 0;
    /// The colour is invalid when there was no fill to take one from.
    virtual void AddColorToDocPalette(const CLR_COLORSPEC& color) = 0;
    /// Forwards to AddColorToDocPalette.
    virtual void SetUniformFillColor_AddToDocPalette(const CLR_COLORSPEC& color);
    virtual void ReservedHostSlot11() = 0;
    /// Opens an undo group, and closes it keeping or dropping its changes.
    virtual void StartGroupTransaction() = 0;
    virtual void EndGroupTransaction(bool commit) = 0;
    /// Lets the host adjust the item of "FillDropdown" that has just been made.
    virtual void CustomizeFillDropdownItem(XmlItemRef& item) = 0;
    /// While it is false OnApply does nothing.
    virtual bool CanApplyStyle() const = 0;
    /// The steps of a fountain whose style says 0.
    virtual int GetDefaultFountainSteps() const = 0;
    /// The creator to name in a saved fill file.
    virtual NvxStringT GetFillFileCreator() const = 0;
    /// The code of the unit that the user works in.
    virtual int GetUnitBase() const = 0;
    /// Without styles the subclass's property helpers are not notified.
    virtual bool SupportsStyles() const { return true; }
    virtual void UpdatePropertyBars() const {}
    virtual void ReservedHostSlot21() = 0;
    /// Transparency or Fill.
    virtual FillStyleOperatesOn GetOperatingOn() const;
    virtual NvxStringT GetFillDialogTitle();
    virtual int GetNoFillVisible() { return 1; }
    /// Backs "TransparencyTargetEnable".
    virtual int GetTransparencyTargetSupported() { return 1; }
    virtual int GetObjectTransparencyEnabled() { return 1; }
    /// Gives the edited objects the default fill of that type, even when they have the type already.
    virtual void SetHBXFillType(HbxFillType type);
    /// Loads a fill file into `target`, or as the current fill when that is null. The library passes true.
    virtual void LoadFillFile(const NvxStringT& path, bool withTiling, Styles::Style* target) = 0;
    /// "Linear", "Radial", "Conical" or "Square"; any other word is linear.
    virtual void SetFountainFillTypeStr(const NvxStringT& word);
    /// Whether a stop is selected.
    virtual int GetFountainFillMarkerTransparencyEnabled() { return GetHasFountainFillSelection(); }
    virtual void SetFFRepeatMethodEnum(HbxFountainFillSpreadMethod method);
    virtual void OpenFillDialog();
    /// Switches to a texture as the dialog opens.
    virtual void OpenTextureFillDialog();
    /// An invalid colour takes the fill away, and a valid one makes no fill uniform.
    virtual void SetUniformFillColor(CLR_COLORSPEC& color);
    /// Applies the background of a two-colour pattern, changed or not.
    virtual void SetTwoColorPatternFillColor2(CLR_COLORSPEC& color);

protected:
    /// Applies what is written to "FillTilingFlagsScale".
    virtual void ToggleTransformWithObject(bool on);

public:
    // The editor itself

    /// Both run once, from PostConstruct.
    void FillDataSourceMap();
    void InitializeCustomData();

    /// The working style.
    Styles::Style& GetStyle() { return style_; }
    const Styles::Style& GetFillStyle() const { return style_; }
    /// Replaces it, without applying or notifying anything.
    void SetStyle(const Styles::Style& style) { style_ = style; }
    /// Null when the host's style sheet is not one.
    NvxClr::ColorStyleSheet* GetColorStyleSheet() const;

    int GetIsTransparency() const { return isTransparency_; }
    int GetHideFillTypeControls() const { return hideFillTypeControls_; }
    NvxStringT GetNoFillString() const;
    NvxStringT GetNoFillStringLong() const;

    void OnColorDisplayChange();
    void OnColorStyleChange(NvxStringT styleName);
    /// Empties the lists of the heads-up display, whose images point at the document's style sheet.
    void OnAppShuttingDown();

    // Whether the edited objects differ in the value that the name begins with. Names that ask after one key, such as
    // "FFLockStepsAmbiguous" and "FountainFillNumStepsAmbiguous", share one getter.

    int GetFillTypeAmbiguous() const;
    int GetUniformFillColorSpecAmbiguous() const;
    int GetFountainFillTypeAmbiguous() const;
    int GetFountainFillXCenterOffsetAmbiguous() const;
    int GetFountainFillYCenterOffsetAmbiguous() const;
    int GetFountainFillXScaleAmbiguous() const;
    int GetFountainFillYScaleAmbiguous() const;
    int GetFountainFillNumStepsAmbiguous() const;
    int GetFountainFillModeAmbiguous() const;
    int GetFountainFillRateMethodAmbiguous() const;
    int GetFountainFillAccelerationAmbiguous() const;
    int GetCurrentPostScriptFillItemAmbiguous() const;
    int GetCurrentHatchLibAmbiguous() const;
    int GetHatchFillItemAmbiguous() const;
    int GetHatchColor1ItemAmbiguous() const;
    int GetHatchColor2ItemAmbiguous() const;
    int GetFullColorPatternFillItemAmbiguous() const;
    int GetUseRadialBlendAmbiguous() const;
    int GetUseLinearBlendAmbiguous() const;
    int GetUseEdgeMatchAmbiguous() const;
    int GetUseBrightnessAmbiguous() const;
    int GetUseLightContrastAmbiguous() const;
    int GetUseColorContrastAmbiguous() const;
    int GetTwoColorPatternFillItemAmbiguous() const;
    int GetCurrentTextureFillItemAmbiguous() const;
    int GetFillTilingWidthAmbiguous() const;
    int GetFillTilingHeightAmbiguous() const;
    int GetFillTilingXOffsetAmbiguous() const;
    int GetFillTilingYOffsetAmbiguous() const;
    int GetFillTilingInterTileOffsetAmbiguous() const;
    int GetFillTilingFlagsColumnOffsetAmbiguous() const;
    int GetFillTilingFlagsNoSeamsAmbiguous() const;
    int GetFillTilingFlagsScaleAmbiguous() const;
    int GetFillTilingFlagsScaleToObjectAmbiguous() const;
    int GetFillTilingFlagsMirrorHorizontalAmbiguous() const;
    int GetFillTilingFlagsMirrorVerticalAmbiguous() const;
    int GetFillAngleAmbiguous() const;
    int GetFillSkewAmbiguous() const;
    int GetOverprintFillAmbiguous() const;
    int GetWindingAmbiguous() const;
    int GetReverseGradientAmbiguous() const;

    // Fill type

    HbxFillType GetHBXFillType() const { return style_.Get(FillStyleProperty::Fill_Type); }
    int GetIsNoFillOrUniform() const { return GetHBXFillType() < HbxFillType::Fountain; }
    int GetIsParametricFill() const { return GetHBXFillType() == HbxFillType::Bitmap; }

    /// An item of the catalogue's "FillCategoryItems"; empty without a catalogue. An unknown category is uniform.
    WCmnUI_ListItem GetFillTypeCurSel() const;
    void SetFillTypeCurSel(const WCmnUI_ListItem& item);

    /// "NoFill", "Uniform", "Fountain", "PostScript", "TwoColor", "Bitmap", "FullColor", "Texture" or "Hatch".
    NvxStringT GetFillTypeStr() const;
    /// The same with "Pattern" for the three patterns.
    NvxStringT GetFillTypeRadio() const;
    /// The setter of both.
    void SetFillTypeStr(const NvxStringT& word);
    /// An unknown word is no fill. "Pattern" is full colour, unless all edited objects have one kind of pattern
    /// already: then it is not `valid`, and `type` is left alone.
    void GetFillTypeFromStr(const NvxStringT& word, HbxFillType& type, bool& valid) const;

    /// The caption of the type as a fill, as a transparency, and as whichever this editor edits.
    NvxStringT GetFillTypeUIString() const;
    NvxStringT GetTransparencyTypeUIString() const;
    NvxStringT GetTypeUIString() const;

    /// The caption GUID of the two-colour, the texture or the PostScript fill; any other value is ignored.
    NvxStringT GetActiveFillTypeGuid() const { return activeFillTypeGuid_; }
    void SetActiveFillTypeGuid(const NvxStringT& guid);

    /// Gives `style` the fill name that a new fill of that type starts with.
    void RegisterFillName(HbxFillType type, int patternId, Styles::Style& style);
    /// Gives `style` the pattern of that type in a picture file, or failing that the one of `handle`, which may be
    /// null. `withTiling` gives it the picture's size as its tile size. Does nothing for other types or an empty path.
    void RegisterFillName(HbxFillType type, const NvxStringT& path, Styles::Style& style, const WFillHandle* handle,
                          bool withTiling);

    // The layouts that follow the fill type. The panels are copies, the caller's to change.

    WXmlNode GetFillDropdown() const;
    WXmlNode GetFillSpecificPanel() const;
    WXmlNode GetFillSpecificDialogPanel() const;
    WXmlNode GetTransparencySpecificDialogPanel() const;
    WCmnUI_Guid GetFillSpecificPopup() const;

    /// Does nothing for the arguments of the last call.
    void SetFillSpecificItemsByFillType(HbxFillType type, bool mixed);
    void SetFillSpecificDropDown(const WCmnUI_Guid& dropdown);
    void SetFillSpecificPanel(const WCmnUI_Guid& panel);
    void SetFillSpecificDialogPanel(const WCmnUI_Guid& panel);
    /// Makes `panel`, which may be empty, the one panel of the document.
    void SetPanel(WXmlDoc& document, const NvxStringT& notifyName, const WCmnUI_Guid& panel,
                  const WCmnUI_Guid& container);

    // Applying edits and taking the target style

    /// Applies what `style` overrides, adding the working fill type to it when it has none; `withColors` counts the
    /// colours as changed in any case. The style stays the caller's, and may be null.
    void OnApply(Styles::Style* style, bool withColors);
    /// The host calls this when the edited objects or their fill have changed. Only `style` is read; it is null when
    /// nothing is edited.
    void OnSetTargetStyle(const std::vector<Styles::Style*>& targets, Styles::Style* style, bool,
                          const Styles::Path& path, const std::set<Styles::Path>& changedPaths);
    /// Notifies the properties with which a subclass shows where a value comes from.
    void SyncPropertyHelpersFromTarget();

    // Dialogs

    /// Runs a dialog inside an undo group, after switching to the type of `typeWord` if asked to. However the dialog
    /// is closed, its layout must end the group through "FillDialogOk" or "FillDialogCancel".
    void OpenDialog(const WCmnUI_Guid& dialog, const NvxStringT& typeWord, bool switchType);
    void OpenFillDialogOfType(const NvxStringT& typeWord, bool switchType);
    void OpenTransparencyDialogOfType(const NvxStringT& typeWord, bool switchType);
    /// Also the command "InvokeAdvanced".
    void OpenTransparencyDialog() { OpenFillDialog(); }
    /// A uniform colour that was chosen in the dialog reaches the document's palette only here.
    void FillDialogOk();
    void FillDialogCancel();
    /// The data context of the modal property editors, made at the first call; null while the editor has none itself.
    IDataContext* GetModalWidgetContext();

    // Fountain fill

    int GetFountainFillVisible() const { return Shows(HbxFillType::Fountain); }
    int GetIsFountainFill() const { return GetHBXFillType() == HbxFillType::Fountain; }
    /// Whether it is a fountain with spot colours only.
    int GetIsSpotFountainFill() const;

    /// 1 linear, 2 radial, 3 conical, 4 square. The word of any other value is empty.
    ClrFountainFillType GetHBXFountainFillType() const { return style_.Get(FillStyleProperty::Fountain_Type); }
    int GetFountainFillType() const { return static_cast<int>(GetHBXFountainFillType()); }
    void SetFountainFillType(const int& type);
    NvxStringT GetFountainFillTypeStr() const;

    /// Percent of the object's size, from its middle.
    double GetFountainFillXCenterOffset() const { return style_.Get(FillStyleProperty::Fountain_XCenter_Offset); }
    double GetFountainFillYCenterOffset() const { return style_.Get(FillStyleProperty::Fountain_YCenter_Offset); }
    void SetFountainFillXCenterOffset(const double& percent);
    void SetFountainFillYCenterOffset(const double& percent);

    /// Percent. While "LockScale" is on, the other scale follows. A scale that is not finite is ignored, and so is 0
    /// unless the scale is mixed.
    double GetFountainFillXScale() const { return style_.Get(FillStyleProperty::Fountain_XScale) * 100; }
    double GetFountainFillYScale() const { return style_.Get(FillStyleProperty::Fountain_YScale) * 100; }
    void SetFountainFillXScale(const double& percent);
    void SetFountainFillYScale(const double& percent);
    /// Both at once, as fractions.
    void SetFountainFillScale(double x, double y);
    /// A preference of the application, which also locks the shape of tiles.
    int GetLockScale() const;
    void SetLockScale(const int& on);

    /// Reads the host's default where the style says 0.
    int GetFountainFillNumSteps() const;
    void SetFountainFillNumSteps(const int& steps);
    /// Turning it off puts the default number of steps back. The getter also backs "EnableFFLockSteps".
    int GetFFLockSteps() const;
    void SetFFLockSteps(const int& on);

    /// That of the selected segments. Its text is the GUID of a resource; an unknown one is ignored.
    ClrBlendMode GetFountainFillBlendMode() const;
    void SetFountainFillBlendMode(ClrBlendMode mode);
    int GetFountainFillMode() const { return static_cast<int>(GetFountainFillBlendMode()); }
    void SetFountainFillMode(const int& mode) { SetFountainFillBlendMode(static_cast<ClrBlendMode>(mode)); }
    NvxStringT GetFountainFillModeStr() const;
    void SetFountainFillModeStr(const NvxStringT& guid);
    /// Whether a segment is selected, by its midpoint or by the stop that starts it.
    int GetFountainFillModeEnabled() const;

    ClrBlendRateMethod GetHbxFountainFillRateMethod() const {
        return style_.Get(FillStyleProperty::Fountain_Rate_Method);
    }
    void SetHbxFountainFillRateMethod(ClrBlendRateMethod method);
    int GetFountainFillRateMethod() const { return static_cast<int>(GetHbxFountainFillRateMethod()); }
    void SetFountainFillRateMethod(const int& method) {
        SetHbxFountainFillRateMethod(static_cast<ClrBlendRateMethod>(method));
    }
    int GetFFSmoothBlending() const { return GetHbxFountainFillRateMethod() == ClrBlendRateMethod::Smooth; }
    void SetFFSmoothBlending(const int& on);
    /// Percent.
    double GetFountainFillAcceleration() const {
        return style_.Get(FillStyleProperty::Fountain_Rate_Acceleration) * 100;
    }
    void SetFountainFillAcceleration(const double& percent);

    /// The text is the GUID of a resource; an unknown one means no repeat.
    HbxFountainFillSpreadMethod GetSpreadMethodEnum() const {
        return style_.Get(FillStyleProperty::Fountain_SpreadMethod);
    }
    NvxStringT GetFFRepeatMethod() const;
    void SetFFRepeatMethod(const NvxStringT& guid);
    int GetFFRepeatMethodAmbiguous() const { return IsPropertyAmbiguous(FillStyleProperty::Fountain_SpreadMethod); }

    /// Always 1 for other fills than fountains.
    int GetFFFreeScaleAndSkew() const;
    void SetFFFreeScaleAndSkew(const int& on);
    int GetFFFreeScaleAndSkewAmbiguous() const { return IsPropertyAmbiguous(FillStyleProperty::Fountain_Anisotropic); }

    /// A CLR_FOUNTCOLOR_ARRAY, in the order shown. Writing it makes the fill a fountain; an empty one is ignored.
    NvxUtils::Any GetFountainFillColors() const { return NvxUtils::Any(ReadStops()); }
    void SetFountainFillColors(const NvxUtils::Any& stops);
    /// The colours of the two ends.
    CLR_COLORSPEC GetFountainFillFromColorspec() const { return GetTwoColorPatternFillColor1(); }
    CLR_COLORSPEC GetFountainFillToColorspec() const { return GetTwoColorPatternFillColor2(); }
    void SetFountainFillFromColorspec(CLR_COLORSPEC& color);
    void SetFountainFillToColorspec(CLR_COLORSPEC& color);
    /// The last one in a box; invalid unless all edited objects have fountains.
    NvxUtils::Any GetFountainFillToColor() const;
    void SetFountainFillToColor(const NvxUtils::Any& color);

    /// An HBX_FOUNTAINFILL. Reading it notifies the preview.
    NvxUtils::Any GetFountainFill();
    /// Renders the 160 x 160 preview into "FountainFillImageList" and answers its key, which never changes.
    NvxStringT GetFountainFillPreviewImage();
    Framework::ImageList GetFountainFillImageList() const;
    /// Kept for the host until the next target style.
    WXmlNode GetFountainFillPresetsCurrentItem() const;
    void SetFountainFillPresetsCurrentItem(const WXmlNode& item);

    /// Runs the screening dialog.
    void OnPostscriptOptions();
    /// Backs "AnySpotColors". The screening options are offered for every fountain.
    int GetAnySpotColorsInFountainFill() const { return 1; }

    /// Backs "FillStyle": a copy of the working style.
    NvxUtils::Any GetFillStyleProperty() const { return NvxUtils::Any(style_); }
    /// Whether the edited objects differ in their fill type, or in what chiefly makes a fill of that type.
    int GetFillStyleAmbiguous() const;

    // The gradient strip. Its marker control gives positions as fractions of the strip. A drag changes the working
    // style only, and reaches the host at the commit.

    /// The key of the strip in "FountainFillImageList".
    NvxStringT GetGradientEditorPreviewImage() const;
    NvxUtils::Any GetGradientEditorMarkers() const;
    void SetGradientEditorMarkers(const NvxUtils::Any& markers);
    NvxUtils::Any GetGradientEditorSelectedMarkers() const;
    void SetGradientEditorSelectedMarkers(const NvxUtils::Any& selection);
    NvxUtils::Any GetGradientEditorNewMarkerHandler();
    NvxUtils::Any GetGradientEditorConstraintEnforcer();

    /// A press selects, minding Shift and Control. A double click adds a stop, or on one deletes the selected stop.
    bool OnNewGradientEditorMarker(double x, double y, Framework::Modifier modifier);
    /// Moves all that is selected, or when any of it cannot move, puts the marker back.
    void ConstrainGradientEditorMarker(const Framework::Marker& previous, Framework::Marker& proposed);
    /// A single inner stop that was let go well above or below the strip is deleted.
    void OnCommitGradientEditorMarker();
    /// True while the commit hands the stops to the host.
    bool GetGradientMarkerIsCommiting() const;

    /// The nearest within `tolerance`, the first of two as near; the number of stops when there is none.
    static int FindStopMarkerAtPosition(const CLR_FOUNTCOLOR_ARRAY& stops, unsigned short position,
                                        unsigned short tolerance);
    static int FindMiddlepointMarkerAtPosition(const CLR_FOUNTCOLOR_ARRAY& stops, unsigned short position,
                                               unsigned short tolerance);
    /// On the strip, 0 to 100; -1 when no segment starts at that stop.
    static int GetMiddlepointMarkerPosition(const CLR_FOUNTCOLOR_ARRAY& stops, int index);
    /// Both change the record only, and answer false when the place is taken or there is no such marker.
    static bool OffsetStopMarker(HBX_FOUNTAINFILL& fountain, int index, int delta);
    static bool OffsetMiddlepointMarker(HBX_FOUNTAINFILL& fountain, int index, int delta);
    /// Takes an inner stop out of the record and applies the rest.
    void DeleteStopMarker(HBX_FOUNTAINFILL& fountain, int index);

    // The selected stops and midpoints, and their values

    /// Each is a std::vector<bool> with a bit for every stop; a midpoint has that of the stop before it.
    NvxUtils::Any GetFountainFillSelection() const;
    void SetFountainFillSelection(const NvxUtils::Any& bits);
    NvxUtils::Any GetFountainFillMidpointSelection() const;
    void SetFountainFillMidpointSelection(const NvxUtils::Any& bits);
    int GetHasFountainFillSelection() const;
    int GetHasFountainFillMidpointSelection() const;

    /// A CLR_COLORSPEC, invalid when the colours differ or nothing is selected.
    NvxUtils::Any GetFountainFillMarkerColor() const { return NvxUtils::Any(GetFountainFillMarkerColorSpec()); }
    void SetFountainFillMarkerColor(const NvxUtils::Any& color);
    int GetFountainFillMarkerColorAmbiguous() const;
    void SetFountainFillMarkerColorAmbiguous(bool mixed);
    NvxUtils::Any GetFountainFillColorContextAsAny() const;
    Framework::ImageList GetMarkerColorImageList() const;
    WXmlNode GetActiveMarkerItem() const;
    /// Every change shows the marker colour in its picker.
    int GetPopupColorPickerDropped() const;
    void SetPopupColorPickerDropped(const int& dropped);

    /// 0 to 100: of a stop along the strip, of a midpoint within its segment. -1 when there is no one value.
    int GetFountainFillMarkerPosition() const;
    void SetFountainFillMarkerPosition(const int& position);

    /// Percent; -1 without a selected stop. In a transparency editor it is "FountainTransparencyMarker".
    int GetFountainFillMarkerTransparency() const;
    void SetFountainFillMarkerTransparency(const int& percent);
    int GetFountainFillMarkerTransparencyAmbiguous() const;
    void SetFountainFillMarkerTransparencyAmbiguous(bool mixed);

    /// The darkness of the stop's grey, in percent.
    int GetFountainTransparencyMarker() const;
    void SetFountainTransparencyMarker(const int& percent);
    int GetFountainTransparencyMarkerAmbiguous() const;
    void SetFountainTransparencyMarkerAmbiguous(bool mixed);
    int GetFountainTransparencyMarkerEnabled() const { return GetHasFountainFillSelection(); }

    /// Derives these values from the selection. Whatever the argument, the stops stay as they are.
    void UpdateMarkerProperties(bool refresh);
    void RefreshMarkerProperties() { UpdateMarkerProperties(false); }
    /// Writes one of these values into the selected stops.
    void UpdateFFStyleFromMarker(eMarkerTypes type);

    // The marker on the preview: the angle of a linear fountain, the centre of any other. Only the preview shows a
    // drag before its commit.

    NvxUtils::Any GetFountainFillMarkers() const;
    void SetFountainFillMarkers(const NvxUtils::Any& markers);
    NvxUtils::Any GetFountainFillSelectedMarkers() const;
    void SetFountainFillSelectedMarkers(const NvxUtils::Any& selection);
    NvxUtils::Any GetFountainFillNewMarkerHandler();
    NvxUtils::Any GetFountainFillConstraintEnforcer();

    bool OnNewFountainFillMarker(double x, double y, Framework::Modifier modifier);
    void ConstrainFountainFillMarker(const Framework::Marker& previous, Framework::Marker& proposed);
    void UpdateFountainFillWithMarkerPos(double x, double y);
    void OnCommitFountainFillMarker();

    // Uniform fill and colour pickers

    int GetUniformFillVisible() const { return Shows(HbxFillType::Uniform); }
    int GetIsSpotUniformFill() const;
    /// The primary colour; invalid for no fill.
    CLR_COLORSPEC GetUniformFillColor() const;
    /// The same in a box. A value that is not a colour is ignored.
    NvxUtils::Any GetUniformFillColorSpec() const;
    void SetUniformFillColorSpec(const NvxUtils::Any& value);

    /// The data context that a picker control binds to. It also backs "UniformFillColorSelectionContext".
    IDataContext* GetUniformFillColorContext() const;
    NvxUtils::Any GetUniformFillColorSelectionContextAsAny() const;

    // Colours from the document's colour styles

    /// Hands the colour of the `index`th style to `apply`. In a sheet too long for a menu, the index after the last
    /// opens the list dialog instead, whose choice goes to `apply`.
    void SetColorFromColorStyle(const unsigned& index, NvxUtils::Delegate<void(CLR_COLORSPEC&)> apply);
    /// The getter of these five.
    unsigned GetDummy() const { return 0; }
    void SetApplyUniformFillFromResource(const unsigned& index);
    void SetApplyFFFromColorFromResource(const unsigned& index);
    void SetApplyFFToColorFromResource(const unsigned& index);
    void SetApplyTwoColorFirstFromResource(const unsigned& index);
    void SetApplyTwoColorSecondFromResource(const unsigned& index);

    /// The dialog's choice, which names a style in "@styleName".
    WXmlNode GetColorResourcesListItem() const;
    void SetColorResourcesListItem(const WXmlNode& item);
    int GetMoreColorResourcesListOkEnabled() const { return GetColorResourcesListItem().IsValid(); }
    void OnMoreColorResourcesListOk();

    // PostScript fill

    int GetPostScriptFillVisible() const { return Shows(HbxFillType::PostScript); }

    /// The catalogue's item for the procedure; empty without one, or unless all edited objects have a PostScript fill.
    /// Choosing a procedure, even the same, gives it its initial parameters. An unknown one is ignored.
    WCmnUI_ListItem GetCurrentPostScriptFillItem() const;
    void SetCurrentPostScriptFillItem(const WCmnUI_ListItem& item);
    WXmlNode GetCurrentPostScriptFillXmlItem() const;
    void SetCurrentPostScriptFillXmlItem(const WXmlNode& item);

    /// An item whose image shows `factor` inches of the fill; empty unless all edited objects have a PostScript fill.
    WCmnUI_ListItem RenderPostScriptFillPreview(double factor) const;
    WCmnUI_ListItem GetPostScriptFillPreview() const { return RenderPostScriptFillPreview(1.1); }
    WCmnUI_ListItem GetPostScriptFillDialogPreview() const { return GetPostScriptFillPreview(); }
    WCmnUI_ListItem GetPostScriptFillPropertyPreview() const { return RenderPostScriptFillPreview(0.5); }
    void RefreshPostScriptPreview();

    /// Backs "PostScriptNumParameters": 0 to 5.
    int GetNumPostScriptParameters() const;
    /// Takes the names and the initial values of the procedure's parameters, and notifies nothing.
    void UpdatePostScriptParameters();
    /// Applies the values of as many parameters as there are.
    void ApplyPostScriptParams();

    /// Empty for a parameter that the procedure lacks.
    NvxStringT GetPostScriptParameterName1() const { return GetPostScriptParameterName(0); }
    NvxStringT GetPostScriptParameterName2() const { return GetPostScriptParameterName(1); }
    NvxStringT GetPostScriptParameterName3() const { return GetPostScriptParameterName(2); }
    NvxStringT GetPostScriptParameterName4() const { return GetPostScriptParameterName(3); }
    NvxStringT GetPostScriptParameterName5() const { return GetPostScriptParameterName(4); }
    /// A parameter keeps the low 16 bits of what is written, as a signed number.
    int GetPostScriptParameter1() const { return GetPostScriptParameter(0); }
    int GetPostScriptParameter2() const { return GetPostScriptParameter(1); }
    int GetPostScriptParameter3() const { return GetPostScriptParameter(2); }
    int GetPostScriptParameter4() const { return GetPostScriptParameter(3); }
    int GetPostScriptParameter5() const { return GetPostScriptParameter(4); }
    void SetPostScriptParameter1(const int& value) { SetPostScriptParameter(0, value); }
    void SetPostScriptParameter2(const int& value) { SetPostScriptParameter(1, value); }
    void SetPostScriptParameter3(const int& value) { SetPostScriptParameter(2, value); }
    void SetPostScriptParameter4(const int& value) { SetPostScriptParameter(3, value); }
    void SetPostScriptParameter5(const int& value) { SetPostScriptParameter(4, value); }

    // Hatch fill

    /// The primary colour; failing that the first valid colour of a line, and failing that the background.
    CLR_COLORSPEC GetHatchFillColor1() const;
    /// The background; invalid for none.
    CLR_COLORSPEC GetHatchFillColor2() const { return GetTwoColorPatternFillColor2(); }
    /// Colour 1 is given to all lines. Both leave the hatch modified and in no library.
    void SetHatchFillColor1(CLR_COLORSPEC& color);
    void SetHatchFillColor2(CLR_COLORSPEC& color);
    /// The same in a box. The present colour, and a value that is not a colour, are ignored.
    NvxUtils::Any GetHatchColor1Spec() const { return NvxUtils::Any(GetHatchFillColor1()); }
    void SetHatchColor1Spec(const NvxUtils::Any& value);
    NvxUtils::Any GetHatchColor2Spec() const { return GetFillColor2Spec(); }
    void SetHatchColor2Spec(const NvxUtils::Any& value);
    NvxUtils::Any GetHatchColor1SelectionContextAsAny() const;
    NvxUtils::Any GetHatchColor2SelectionContextAsAny() const;

    /// The catalogue's item for the application's current library, or an empty one. Choosing leaves the fill alone.
    WCmnUI_ListItem GetCurrentHatchLib() const;
    void SetCurrentHatchLib(const WCmnUI_ListItem& item);

    /// An item with a preview of the hatch.
    WCmnUI_ListItem RenderHatchFillPreview() const;
    WCmnUI_ListItem GetHatchFillItem() const { return RenderHatchFillPreview(); }
    WCmnUI_ListItem GetHatchFillDialogItem() const { return RenderHatchFillPreview(); }
    /// The setter of both. It takes an item of the catalogue's "HatchFillList".
    void SetHatchFillItem(const WCmnUI_ListItem& item);

    int GetScaleLineWithObject() const { return style_.Get(FillStyleProperty::Hatch_ScaleLines); }
    /// Only 1 turns it on.
    void SetScaleLineWithObject(const int& on);
    /// "World" or "Local"; any other word is local.
    NvxStringT GetHatchCoordinates() const;
    void SetHatchCoordinates(const NvxStringT& word);

    /// Both change nothing when the library does not. A deleted hatch gives way to the library's first.
    void OnAddToLibrary();
    void OnDeleteHatch();
    /// Whether a colour has been edited since the hatch was chosen or added.
    int IsHatchPatternModified() const;
    /// Whether the hatch is not in the current library.
    int IsHatchPatternLibraryChanged() const;

    // Pattern fills

    CLR_COLORSPEC GetTwoColorPatternFillColor1() const { return style_.Get(FillStyleProperty::PrimaryColor); }
    CLR_COLORSPEC GetTwoColorPatternFillColor2() const { return style_.Get(FillStyleProperty::SecondaryColor); }
    /// Applies the foreground, changed or not.
    void SetTwoColorPatternFillColor1(CLR_COLORSPEC& color);

    /// The primary and the secondary colour in a box. A value that is not a colour is ignored, and so is the present
    /// colour, unless the selection differs in it.
    NvxUtils::Any GetFillColor1Spec() const { return NvxUtils::Any(GetTwoColorPatternFillColor1()); }
    void SetFillColor1Spec(const NvxUtils::Any& value);
    NvxUtils::Any GetFillColor2Spec() const { return NvxUtils::Any(GetTwoColorPatternFillColor2()); }
    void SetFillColor2Spec(const NvxUtils::Any& value);
    /// The same, but the present colour is ignored in any case.
    NvxUtils::Any GetTwoColorPatternColor1Spec() const { return GetFillColor1Spec(); }
    void SetTwoColorPatternColor1Spec(const NvxUtils::Any& value);
    NvxUtils::Any GetTwoColorPatternColor2Spec() const { return GetFillColor2Spec(); }
    void SetTwoColorPatternColor2Spec(const NvxUtils::Any& value);
    NvxUtils::Any GetTwoColorPatternColor1SelectionContextAsAny() const;
    NvxUtils::Any GetTwoColorPatternColor2SelectionContextAsAny() const;
    NvxUtils::Any GetPrimaryFillSelectionContextAsAny() const;
    NvxUtils::Any GetSecondaryFillSelectionContextAsAny() const;

    /// Textures count as patterns here.
    int GetIsPatternFill() const { return !GetFillTypeAmbiguous() && GetIsTilable(); }
    /// Takes an item of the catalogue's "TwoColorPatternFillList".
    void SetTwoColorPatternFillItem(const WCmnUI_ListItem& item);

    /// An item with a preview of the fill. It backs "CurrentStyleFillDialogItem" and both two-colour items.
    WCmnUI_ListItem GetCurrentStyleFillPreview() const;
    /// One tile of the pattern, without adjustments; empty for any other type. The first backs
    /// "FullColorPatternFillItem".
    WCmnUI_ListItem GetFullColorPatternFillSourceItem() const;
    WCmnUI_ListItem GetBitmapPatternFillSourceItem() const { return RenderBitmapPatternFillSourceItem(); }
    WCmnUI_ListItem RenderBitmapPatternFillSourceItem() const;
    /// Notifies the preview items of a pattern.
    void RefreshPreview();

    // The adjustments of a bitmap pattern. What is written is applied, changed or not.

    int GetUseRadialBlend() const { return style_.Get(FillStyleProperty::Parametric_UseRadialBlending); }
    void SetUseRadialBlend(const int& on);
    int GetUseLinearBlend() const { return style_.Get(FillStyleProperty::Parametric_UseLinearBlending); }
    void SetUseLinearBlend(const int& on);
    int GetUseEdgeMatch() const { return style_.Get(FillStyleProperty::Parametric_UseEdgeMatch); }
    void SetUseEdgeMatch(const int& on);
    int GetUseBrightness() const { return style_.Get(FillStyleProperty::Parametric_UseBrightness); }
    void SetUseBrightness(const int& on);
    int GetUseLightContrast() const { return style_.Get(FillStyleProperty::Parametric_UseContrastLighting); }
    void SetUseLightContrast(const int& on);
    int GetUseColorContrast() const { return style_.Get(FillStyleProperty::Parametric_UseContrastColor); }
    void SetUseColorContrast(const int& on);
    double GetPatternLinearBlendAmount() const { return style_.Get(FillStyleProperty::Parametric_LinearBlending); }
    void SetPatternLinearBlendAmount(const double& amount);
    double GetPatternEdgeMatchAmount() const { return style_.Get(FillStyleProperty::Parametric_EdgeMatch); }
    void SetPatternEdgeMatchAmount(const double& amount);
    double GetPatternBrightnessAmount() const { return style_.Get(FillStyleProperty::Parametric_Brightness); }
    void SetPatternBrightnessAmount(const double& amount);
    double GetPatternLightAmount() const { return style_.Get(FillStyleProperty::Parametric_ContrastLighting); }
    void SetPatternLightAmount(const double& amount);
    double GetPatternColorVariationAmount() const { return style_.Get(FillStyleProperty::Parametric_ContrastColor); }
    void SetPatternColorVariationAmount(const double& amount);

    // Fill files and user patterns, which the properties call creatures

    /// "FillFilePath" always reads empty. Writing it calls LoadFillFile.
    NvxStringT GetFillFilePath() const { return {}; }
    void SetFillFilePath(const NvxStringT& path) { LoadFillFile(path, true, nullptr); }
    /// What LoadFillFile is there to call. It loads a fill file, or a picture file as a pattern of the present type,
    /// into `target` or, when that is null, as the current fill. A file that cannot be used changes nothing; the
    /// person is told when its name ends in ".fill". `withTiling` counts for picture files only.
    void SetFillFilePathEx(const NvxStringT& path, bool withTiling, Styles::Style* target, bool withColors);
    /// Saves `style`; for null it saves the working style and loads the file as the current fill. False when the file
    /// could not be written, and then nothing is loaded.
    bool SaveFillFile(const NvxStringT& path, Styles::Style* style);
    /// Saves the same as a new asset, under a name that the person gives. `path` may be null; it names the folder,
    /// unless it is empty, and receives the file. False leaves no file behind.
    bool ShowAssetSaveDialog(NvxStringT* path, Styles::Style* style);
    void AddTransparencyFillToRecentSource(const NvxStringT& path) const;

    /// Commands, named without their "On".
    void OnSaveAsNewCreature() { ShowAssetSaveDialog(nullptr, nullptr); }
    void OnDefineNewSrcFromFile();
    /// Has the person choose files, copies the fill files among them into the fills folder, and loads the first.
    void OnBrowse();

    /// For the host's tool that picks a part of the drawing. `picked` holds a WFillHandle*, and is ignored unless that
    /// is a pattern of the present type. The first also takes its tiling, and undoes mirroring, angle and skew.
    void DefineNewPatternFromWorkspaceCallback(NvxUtils::Any picked);
    void CreatePatternFromWorkspaceCallback(NvxUtils::Any picked);

    bool IsCreatureEnabledType(HbxFillType type) const {
        return type == HbxFillType::Fountain || IsPicturePattern(type);
    }
    /// Whether the fill differs from the named fill that it was made from.
    bool IsCreatureModified() const;
    /// A text that says so, or an empty one.
    NvxStringT GetCreaturePatternState() const;
    /// The name of the named fill until another is written; never empty.
    NvxStringT GetCreaturePatternName();
    void SetCreaturePatternName(const NvxStringT& name);
    /// The same text for every fill. Writing it only notifies.
    NvxStringT GetTileDimension() const;
    void SetTileDimension(const NvxStringT& text);

    /// The asset browser's word for the fill type; empty for a type without assets.
    NvxStringT GetFilterBy() const;
    /// Preferences: one each for fountains, bitmap and full-colour patterns, and one for all other types.
    NvxStringT GetLastSelectedCategory() const;
    void SetLastSelectedCategory(const NvxStringT& category);
    /// A text that the editor keeps for its layouts.
    NvxStringT GetInvokeCommand() const;
    void SetInvokeCommand(const NvxStringT& command);

    // Tiling and transform

    int GetIsTilable() const { return IsTiled(GetHBXFillType()); }

    /// Base units. Under the preference "lockScale" the other side follows, unless the written one was 0.
    int GetFillTilingWidth() const { return style_.Get(FillStyleProperty::Fill_Tiling_Width); }
    void SetFillTilingWidth(const int& width);
    int GetFillTilingHeight() const { return style_.Get(FillStyleProperty::Fill_Tiling_Height); }
    void SetFillTilingHeight(const int& height);
    /// Applies both sides, rounded, as one edit.
    void SetFillTileSize(double width, double height);
    /// Gives the longer side that size, keeping the shape of the tile.
    void SetTilingSize(const WSmartUnitValue& size);
    /// Commands, named without their "On", for the catalogue's sizes.
    void OnFillTilingSmallTile();
    void OnFillTilingMediumTile();
    void OnFillTilingLargeTile();

    /// Percent of a tile.
    int GetFillTilingXOffset() const { return style_.Get(FillStyleProperty::Fill_Tiling_XOffset); }
    void SetFillTilingXOffset(const int& offset);
    int GetFillTilingYOffset() const { return style_.Get(FillStyleProperty::Fill_Tiling_YOffset); }
    void SetFillTilingYOffset(const int& offset);
    int GetFillTilingInterTileOffset() const { return style_.Get(FillStyleProperty::Fill_Tiling_InterTileOffset); }
    void SetFillTilingInterTileOffset(const int& offset);
    /// "FillTilingFlagsColumnOffset" as "Column" or "Row"; any other word is a row.
    NvxStringT GetFillTilingRowOrColumnOffsetType() const;
    void SetFillTilingRowOrColumnOffsetType(const NvxStringT& word);

    int GetFillTilingFlagsColumnOffset() const { return style_.Get(FillStyleProperty::Fill_Tiling_Flags_ColumnOffset); }
    void SetFillTilingFlagsColumnOffset(const int& on);
    int GetFillTilingFlagsNoSeams() const { return style_.Get(FillStyleProperty::Fill_Tiling_Flags_NoSeams); }
    void SetFillTilingFlagsNoSeams(const int& on);
    int GetFillTilingFlagsScale() const { return style_.Get(FillStyleProperty::Fill_Tiling_Flags_Scale); }
    void SetFillTilingFlagsScale(const int& on);
    int GetFillTilingFlagsScaleToObject() const {
        return style_.Get(FillStyleProperty::Fill_Tiling_Flags_ScaleToObject);
    }
    void SetFillTilingFlagsScaleToObject(const int& on);
    int GetFillTilingFlagsMirrorHorizontal() const {
        return style_.Get(FillStyleProperty::Fill_Tiling_Flags_MirrorHorizontal);
    }
    void SetFillTilingFlagsMirrorHorizontal(const int& on);
    int GetFillTilingFlagsMirrorVertical() const {
        return style_.Get(FillStyleProperty::Fill_Tiling_Flags_MirrorVertical);
    }
    void SetFillTilingFlagsMirrorVertical(const int& on);
    int GetOverprintFill() const { return style_.Get(FillStyleProperty::Fill_Overprint); }
    void SetOverprintFill(const int& on);
    int GetWinding() const { return style_.Get(FillStyleProperty::Winding); }
    void SetWinding(const int& on);

    /// Degrees, kept as they are written.
    double GetFillAngle() const { return style_.Get(FillStyleProperty::Fill_Angle); }
    void SetFillAngle(const double& angle);
    double GetFillSkew() const { return style_.Get(FillStyleProperty::Fill_Skew); }
    void SetFillSkew(const double& skew);
    /// A radial fountain has no angle while it is a circle.
    int GetFillAngleEnabled() const;
    /// The selected stops and segments stay selected.
    int GetReverseGradient() const { return style_.Get(FillStyleProperty::Fountain_FlipColor); }
    void SetReverseGradient(const int& on);

    /// Gives `style` those sizes and offsets of a pattern's tile that the edited objects do not all have already.
    void SetFillTilingToStyle(const HBX_FILL& fill, Styles::Style& style) const;
    /// Gives `style` the bounds of a bitmap or full-colour pattern.
    void SetFillVectorBBoxToStyle(const HBX_FILL& fill, Styles::Style& style) const;

    /// Commands that layouts bind and that do nothing, named without their "On".
    void OnNotchTileBigger() {}
    void OnNotchTileSmaller() {}
    void OnFitToBoundingBox() {}
    void OnActualSize() {}

    // Swatches and the heads-up display. Their lists make an image of the moment for every new key, so a control
    // gets a fresh picture by reading a key or an item again. A list may be held past the editor's end.

    /// A new key. It also backs "SecondaryFillIcon" and "ActiveMarkerID".
    NvxStringT GetPrimaryFillIcon() const;
    NvxStringT GetHUDIcon() const { return GetPrimaryFillIcon(); }
    /// An item with a new key as its "@icon". It backs the items of all the swatches.
    WXmlNode GetGeneratedUniqueItem() const;
    WXmlNode GetPrimaryFillItem() const { return GetGeneratedUniqueItem(); }
    WXmlNode GetSecondaryFillItem() const { return GetGeneratedUniqueItem(); }

    /// The colours that the swatches show: invalid when they differ across the selection.
    CLR_COLORSPEC GetUniformFillColorAmbiguous() const;
    CLR_COLORSPEC GetHatchColor1Ambigious() const;
    CLR_COLORSPEC GetHatchColor2Ambigious() const;
    CLR_COLORSPEC GetTwoColorPatternColor1Ambigious() const;
    CLR_COLORSPEC GetTwoColorPatternColor2Ambigious() const { return GetHatchColor2Ambigious(); }

    Framework::ImageList GetUniformFillColorImageList() const;
    Framework::ImageList GetHatchColor1ImageList() const;
    Framework::ImageList GetHatchColor2ImageList() const;
    Framework::ImageList GetTwoColorPatternColor1ImageList() const;
    Framework::ImageList GetTwoColorPatternColor2ImageList() const;
    Framework::ImageList GetPrimaryFillImageList() const;
    Framework::ImageList GetSecondaryFillImageList() const;
    /// Previews of the fill, three tiles and one tile across.
    Framework::ImageList GetHUDImageList() const;
    Framework::ImageList GetHUDImageListSmall() const;
    /// 0 for no fill, and for a fill type that cannot be read.
    int GetHUDEnabled() const;
    WXmlNode GetHUDItem() const { return GetGeneratedUniqueItem(); }
    void UpdateHUDItem() { UpdateListeners(L"HUDItem"); }

    /// Passes the mode of the asset thumbnails on to the data context's FillDS, if it has one.
    void SetTransparencyPreview(bool on, double a, double b);
    /// Turns that mode on, and answers a preview of the fill as a transparency from `a` to `b`, whose one reference is
    /// the caller's. With `tilesAcross`, which may be null, a pattern is shown transformed.
    Framework::FlexibleImage* GetCurrentStyleTransparencyPreview(double a, double b, std::uint64_t* tilesAcross);

    // Texture fill

    int GetTextureFillVisible() const { return Shows(HbxFillType::Texture); }
    /// The textures of the library that the fill names; empty without a catalogue.
    WCmnUI_List GetTextureFillList() const;

    /// The item that was last chosen from that list, with a preview of the fill as its image; the dialog's item has
    /// the preview only. Both are empty unless all edited objects have a texture.
    WCmnUI_ListItem GetCurrentTextureFillItem();
    WCmnUI_ListItem GetCurrentTextureFillDialogItem() const;
    /// The setter of both. An item that the library does not have leaves the texture as it is.
    void SetCurrentTextureFillItem(const WCmnUI_ListItem& item);
    /// An item of the catalogue's "TextureFillLibraryList". Choosing a library applies its first texture.
    WCmnUI_ListItem GetCurrentTextureFillLibraryItem() const;
    void SetCurrentTextureFillLibraryItem(const WCmnUI_ListItem& item);
    /// Gives `item` a new preview of that texture.
    void RenderTextureFill(WCmnUI_ListItem& item, const HBX_TXRINFO& info) const;

    /// Both are empty for a texture that its library does not have. The setter changes only the name that a save
    /// starts with.
    NvxStringT GetTextureName() const;
    void SetTextureName(const NvxStringT& name);
    NvxStringT GetTextureStyle() const;

    // The parameters of the texture lie in twelve slots, two columns of six. Slot 3 has GetTextureParameterName3,
    // SetTextureColor3Spec and so on. The type is 1, 2 or 3 for an RGB, HSB or CMYK colour, which is kept in whole
    // percent, and anything else for a number. A value is cut to 16 bits and not held within its range. A lock keeps
    // OnRandomize away; it lasts while the texture is edited, and reaches the library only with a save.
#define FOMUI_DECLARE_TEXTURE_SLOT(n)                           \
    NvxStringT GetTextureParameterName##n() const;              \
    int GetTextureParameterUsed##n() const;                     \
    int GetTextureParameterType##n() const;                     \
    double GetTextureParameterMinRange##n() const;              \
    double GetTextureParameterMaxRange##n() const;              \
    int GetTextureParameterValue##n() const;                    \
    void SetTextureParameterValue##n(const int& value);         \
    int GetTextureParameterLock##n() const;                     \
    void SetTextureParameterLock##n(const int& lock);           \
    NvxUtils::Any GetTextureColor##n##Spec() const;             \
    void SetTextureColor##n##Spec(const NvxUtils::Any& value);  \
    Framework::ImageList GetTextureColor##n##ImageList() const; \
    NvxUtils::Any GetTextureColor##n##SelectionContextAsAny() const;
    FOMUI_FOR_EACH_TEXTURE_SLOT(FOMUI_DECLARE_TEXTURE_SLOT)
#undef FOMUI_DECLARE_TEXTURE_SLOT

    /// These count slots from 0, and do nothing for one without a parameter.
    void ApplyTextureParameterValue(int slot);
    void ApplyLockState(std::size_t slot);
    void SetTextureColor(std::size_t slot, const CLR_COLORSPEC& color);
    /// Makes `color` that of a parameter's value; a kind that is no colour leaves it.
    static void UpdateTextureColor(CLR_COLORSPEC& color, short kind, const HBX_TXRPARM& value);
    /// Reads the working style's texture into the slots; `resetLocks` takes the locks from its library.
    void UpdateTextureParameters(bool notify, bool resetLocks);
    /// The same with new previews, for a new target style.
    void UpdateAllTextureParameters();
    void OnRandomize();

    /// The bitmap's resolution in dots per inch and its widest tile in pixels, as the texts of items. A setter applies
    /// both as soon as both are acceptable; a getter drops a text that has not been applied.
    void InitTextureOptions();
    WCmnUI_List GetTextureBitmapResolutionList() const;
    WCmnUI_ListItem GetTextureBitmapResolution();
    void SetTextureBitmapResolution(const WCmnUI_ListItem& item);
    WCmnUI_List GetTextureTileWidthList() const;
    WCmnUI_ListItem GetTextureMaxTileWidth();
    void SetTextureMaxTileWidth(const WCmnUI_ListItem& item);
    int GetApplyTextureEnabled() const;
    void OnTextureApply();
    /// The size of the largest bitmap as a text. Both notify "TextureMaximumBitmapSize".
    NvxStringT GetTextureMaximumBitmapSize();
    NvxStringT UpdateMaxEdgeSize(std::int32_t width);

    /// Runs the save-as dialog, starting from the name and the library of the texture.
    void OnTextureAdd();
    NvxStringT GetSaveTextureAsDialogTitle() const;
    /// Despite its name, the name to save the texture under.
    NvxStringT GetSaveTextureCurrentLibraryItem() const;
    void SetSaveTextureCurrentLibraryItem(const NvxStringT& name);
    /// The item's text names the library, which need not exist yet.
    WCmnUI_ListItem GetSaveTextureCurrentLibrary() const;
    void SetSaveTextureCurrentLibrary(const WCmnUI_ListItem& item);
    /// Stores the texture with its locks, in place of one of that name. Names are cut to 31 characters, and an empty
    /// one stands for the fill's own. Does nothing when that is empty too, or without a catalogue.
    void OnSaveTextureAsOk();

    int GetCanDeleteTexture() const { return GetTextureInfo().library[0] != 0; }
    /// Asks the user first.
    void OnTextureDelete();
    /// Deletes the stored texture and applies its neighbour. Every library but the default one goes with its last
    /// texture; the first texture of the last used library is applied then. Does nothing without a catalogue.
    void DeleteTexture(const HBX_TXRINFO& info);

    /// Commands that layouts bind and that do nothing.
    void OnTextureTransformations() {}
    void OnTextureTransformationsOk() {}
    void OnTextureTransformationsCancel() {}
    void OnSaveTextureAsCancel() {}

private:
    /// The state of one group, made with the editor. Only the library knows what is in it.
    template <class State>
    struct Owned : std::unique_ptr<State> {
        Owned() : std::unique_ptr<State>(std::make_unique<State>()) {}
    };

    // The editor itself

    /// Null when the data context has none.
    FillListsDatasource* FindCatalogue() const;
    std::wstring_view GetNoFillStringId() const;

    Styles::Style style_;
    bool isTransparency_ = false;
    bool hideFillTypeControls_ = false;
    /// Owns nothing. What may outlive the editor holds it weakly.
    std::shared_ptr<const FOMUIFillStyleUI> self_;

    // Fill type

    /// Whether all edited objects have that type.
    bool Shows(HbxFillType type) const { return GetHBXFillType() == type && !GetFillTypeAmbiguous(); }
    void WriteDefaultFill(HbxFillType type, Styles::Style& style);
    void WriteRecord(const HBX_FILL& record, std::uint32_t flags, Styles::Style& style) const;
    void AnnounceFillType(HbxFillType type, const NvxStringT& feature);

    NvxStringT activeFillTypeGuid_;
    struct PanelState;
    Owned<PanelState> panels_;

    // Setters of one property. They leave the working style to OnSetTargetStyle.

    /// A value that does not differ from the working style's is still applied when the selection is mixed.
    bool NeedsApplying(const Styles::PropertyKey& key, bool differs) const {
        return differs || IsPropertyAmbiguous(key);
    }
    template <class T>
    void ApplyValue(const Styles::Key<T>& key, std::type_identity_t<T> value) {
        ApplyProperty(key, NvxUtils::Any(std::move(value)), nullptr, nullptr);
    }
    /// Applies the value and notifies `names` when it needs applying, and answers whether it did.
    template <class T>
    bool ApplyIf(bool differs, const Styles::Key<T>& key, std::type_identity_t<T> value, const wchar_t* names) {
        if (!NeedsApplying(key, differs)) return false;
        ApplyValue(key, std::move(value));
        UpdateListeners(names);
        return true;
    }
    template <class T>
    bool ApplyIfChanged(const Styles::Key<T>& key, const std::type_identity_t<T>& value, const wchar_t* names) {
        return ApplyIf(value != style_.Get(key), key, value, names);
    }
    /// The flag, as 0 or 1, is compared with the number as it was written.
    bool ApplyFlagIfChanged(const Styles::Key<bool>& key, int written, const wchar_t* names) {
        return ApplyIf(written != int{style_.Get(key)}, key, written != 0, names);
    }

    // Setters of several properties. They change the working style too, and neither ask CanApplyStyle nor notify.

    /// Applies `keys` in that order, or without any all that `changes` overrides. The context is the fill type of
    /// `changes`, which is given the working one if it has none.
    void ApplyTogether(Styles::Style& changes, std::initializer_list<Styles::PropertyKey> keys = {});
    void SendToHost(const Styles::Paths& changed, Styles::Style& style, const Styles::Paths& context);

    // Dialogs

    void StartInternalGroupTransaction();
    void EndInternalGroupTransaction(bool commit);
    /// Adds the colour to the palette, or keeps it for the end of the open transaction.
    void OfferToPalette(const CLR_COLORSPEC& color);

    bool inTransaction_ = false;
    CLR_COLORSPEC transactionColor_;
    std::unique_ptr<IDataContext> modalContext_;

    // Fountain fill

    static void RegisterFountainFill(Styles::Style& style);

    void InitFountainImages();
    CLR_FOUNTCOLOR_ARRAY ReadStops() const;
    HBX_FOUNTAINFILL ReadFountain() const;
    void ApplyStops(CLR_FOUNTCOLOR_ARRAY stops);
    void SetFountainScale(const Styles::Key<double>& key, double percent, const wchar_t* names);

    struct FountainState;
    Owned<FountainState> fountain_;

    // The gradient strip and the selected stops

    class ActiveMarkerImageList;

    void InitMarkerColor();
    CLR_COLORSPEC GetFountainFillMarkerColorSpec() const;
    void StartStopSelection();
    /// Answers the index of the new stop.
    int AddStop(HBX_FOUNTAINFILL& fountain, int position);
    void AddStripMarker(double x, double y);
    void ShowSelectedStops();
    /// Has the selected stops take an edited value, but not one that is being derived from them.
    void WriteToStops(eMarkerTypes type);
    void SetMixedFlag(bool& flag, bool mixed, const wchar_t* name);

    struct GradientState;
    Owned<GradientState> gradient_;

    // Uniform fill and colour pickers

    class ColorPickerLink;
    using ColorSource = std::function<CLR_COLORSPEC()>;
    using ColorSetter = std::function<void(const NvxUtils::Any&)>;

    /// A picker that shows the colour of `source`, again for every target style, and hands the person's choice to
    /// `setter`. It lives as long as the editor.
    ColorPickerLink& AddColorPicker(ColorSource source, ColorSetter setter);
    void UpdateColorPickers();
    void InitUniformColorPicker();
    colorUI::CommandMap GetUniformColorPickerCommandMap();
    void OnUniformColorPicked(const colorUI::IColorSelector& selector, colorUI::Property property);
    void OnNoUniformColor();
    void RestoreUniformColor();
    void ApplyColorStyle(const NvxStringT& name, const NvxUtils::Delegate<void(CLR_COLORSPEC&)>& apply) const;

    struct PickerState;
    Owned<PickerState> pickers_;

    // PostScript fill

    void WriteDefaultPostScript(Styles::Style& style);
    /// Nothing unless all edited objects have a PostScript fill and it names a procedure.
    std::optional<std::uint16_t> GetShownProcedure() const;
    void ChooseProcedure(std::uint16_t id);
    void FollowPostScriptFill();
    NvxStringT GetPostScriptParameterName(std::size_t slot) const;
    int GetPostScriptParameter(std::size_t slot) const;
    void SetPostScriptParameter(std::size_t slot, int value);

    struct PostScriptState;
    Owned<PostScriptState> postScript_;

    // Hatch fill

    void WriteDefaultHatch(Styles::Style& style);
    void FollowHatchLibrary() const;
    void InitHatchColorPickers();
    void ApplyHatchColor(Styles::Style& changes, std::initializer_list<Styles::PropertyKey> keys, const wchar_t* names);
    /// An empty name is no library.
    void ApplyHatchLibrary(const NvxStringT& library, unsigned savedFlags);
    void RefreshHatchList() const;

    struct HatchState;
    Owned<HatchState> hatch_;

    // Pattern fills

    void WriteDefaultPattern(HbxFillType type, Styles::Style& style);
    void InitPatternColorPickers();
    template <class T>
    void ApplyAdjustment(const Styles::Key<T>& key, T value, const wchar_t* names);

    struct PatternState;
    Owned<PatternState> patterns_;

    // Fill files and user patterns

    /// The keys in which a user pattern of each type can differ from its stored form.
    static const std::vector<Styles::PropertyKey>& GetVectorPatternProperties();
    static const std::vector<Styles::PropertyKey>& GetBitmapPatternProperties();
    static const std::vector<Styles::PropertyKey>& GetFountainFillProperties();
    /// Answers the record of the picked pattern; null when it cannot be used.
    const HBX_FILL* NamePickedPattern(const NvxUtils::Any& picked, Styles::Style& style) const;

    void WritePatternRect(HbxFillType type, const NvxStringT& path, Styles::Style& style, bool withTiling) const;
    /// Gives the record the size of the picture in that file. False, and the record left alone, when there is no such
    /// picture, it has no resolution or its size does not fit.
    static bool GetColorBitmapPatternRect(const wchar_t* imageName, HBX_VECTORFILL* record);
    NvxStringT GetFillImportOFNFilter();
    void CreateFillImportOFNFilter();
    std::vector<NvxStringT> DoBrowseForFill(HWND owner);

    struct FileState;
    Owned<FileState> files_;

    // Tiling and transform

    /// Whether writing `side` changes the other side too.
    bool KeepsTileShape(const Styles::Key<int>& side, int written) const;

    // Swatches and the heads-up display

    class EditorImageList;
    class PrimaryFillImageList;
    class SecondaryFillImageList;
    class HUDImageList;
    class HUDImageListSmall;

    /// `source` is not called once the editor has gone.
    Framework::ImageList MakeSwatchList(ColorSource source) const;
    void InitImageLists();

    struct ImageState;
    Owned<ImageState> images_;

    // Texture fill

    const HBX_TXRINFO& GetTextureInfo() const { return style_.Get(FillStyleProperty::Texture_Info); }
    void WriteDefaultTexture(Styles::Style& style);
    /// Replaces `info` by that texture of its library, if there is one.
    void LoadTexture(HBX_TXRINFO& info, unsigned index);
    void TakeCatalogueItem(unsigned index, const HBX_TXRINFO& info);
    void RenderTextureItems(const HBX_TXRINFO& info);
    void NotifyTextureItems();
    /// Applies a variation of the current texture, which keeps the locks.
    void ApplyTextureEdit(const HBX_TXRINFO& info);
    void ApplyTextureOptionsIfEnabled();
    void AnnounceLibraryChange();

    void InitTextureColors();
    void ShowTextureParameters(const HBX_TXRINFO& info, bool resetLocks);
    void SetTextureParameterValue(std::size_t slot, int value);
    void SetTextureParameterLock(std::size_t slot, int lock);
    void SetTextureColorSpec(std::size_t slot, const NvxUtils::Any& value);

    struct TextureState;
    Owned<TextureState> texture_;
};
