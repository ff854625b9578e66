/*
 * Reads and writes the fountain fill of the editor's style: type, centre, scale, steps, blending,
 * repetition and colour stops. Getters work from style_, and several setters first compare the new
 * value with the current one, then apply it and name the properties whose listeners must refresh.
 * Changes that belong together, such as both scales or a whole set of stops, are gathered in one
 * temporary style and sent by ApplyTogether. The preview image is rendered anew each time its key
 * is read.
 */
#include <NvxHost/raster/DisplayImages.h>

#include "GradientImages.h"
#include "Preferences.h"
#include "State.h"
#include "dialogs/Screening.h"

using namespace FillStyleProperty;
using NvxUtils::Any;
using NvxUtils::any_cast;

namespace {

constexpr int kPreviewSide = 160;

// The texts of an enumeration, by value.
using Texts = std::span<const std::wstring_view>;
// A word's position is the enumerator's value, so the order must follow ClrFountainFillType. The
// empty word at 0 keeps Linear and its successors in step.
constexpr std::wstring_view kTypeWords[] = {L"", L"Linear", L"Radial", L"Conical", L"Square"};
constexpr std::wstring_view kBlendModes[] = {L"f661cabf-db7d-298b-4ae5-860bc9469de8",
                                             L"d430896a-9883-1095-4df5-32e9548bf026",
                                             L"45a560ac-0639-119d-415d-45faf44a414c"};
constexpr std::wstring_view kRepeatMethods[] = {L"3ede8282-6c95-d1a9-4f2a-4ea8b236d7f6",
                                                L"89d73b83-5fd1-4596-4bc6-19448f647dcc",
                                                L"b06b83b2-f8f0-92ab-4671-54efa838e996"};

// A value without a text has that of 0.
NvxStringT TextOf(Texts texts, auto value) {
    // A negative value turns into a huge index here and so also takes the first text.
    const auto index = static_cast<std::size_t>(value);
    return NvxStringT(texts[index < texts.size() ? index : 0]);
}

// Gives the position of the text, so L"Radial" yields 2. Callers decide what an unknown text
// means.
std::optional<int> ValueOf(Texts texts, std::wstring_view text) {
    const auto found = std::find(texts.begin(), texts.end(), text);
    return found == texts.end() ? std::nullopt : std::optional<int>(found - texts.begin());
}

// Written as a negated comparison so that NaN counts as different. The tolerance is absolute and
// tiny, which for percentages near 100 amounts to exact equality.
bool Differ(double a, double b) { return !(std::abs(a - b) <= std::numeric_limits<double>::epsilon()); }

}  // namespace

void FOMUIFillStyleUI::RegisterFountainFill(Styles::Style& style) {
    const NvxFOM::FillDescription description;
    // A new GUID on each call gives every registered fill its own name. The data goes into the
    // style passed in; neither style_ nor the host is touched here.
    auto data = NvxFOM::FillData::make_shared(NvxUtils::Guid::Generate().ToString(), nullptr, description.revision);
    data->SetFillDescription(description);
    style.Set(Fill_Name, std::move(data));
}

CLR_FOUNTCOLOR_ARRAY FOMUIFillStyleUI::ReadStops() const {
    CLR_FOUNTCOLOR_ARRAY stops;
    NvxFOM::BuildFountainColorsFromStyle(style_, stops, GetColorContext());
    return stops;
}

HBX_FOUNTAINFILL FOMUIFillStyleUI::ReadFountain() const {
    HBX_FOUNTAINFILL fountain;
    NvxFOM::ApplyFillStyleToFountainFill(style_, fountain, GetColorContext());
    return fountain;
}

int FOMUIFillStyleUI::GetIsSpotFountainFill() const {
    if (!GetIsFountainFill()) return 0;
    const std::vector<CLR_FOUNTCOLOR> stops = ReadStops().stops;
    // all_of is true for an empty range, so without the first test a fill with no stops would
    // count as spot.
    return !stops.empty() &&
           std::all_of(stops.begin(), stops.end(), [](const auto& stop) { return stop.color.IsSpot(); });
}

void FOMUIFillStyleUI::SetFountainFillType(const int& type) {
    ApplyValue(Fountain_Type, static_cast<ClrFountainFillType>(type));
    UpdateListeners(
        L"FountainFillPreviewImage,FountainFillType,FountainFillTypeStr,FillAngleEnabled,FountainFillTypeAmbiguous,"
        L"CreaturePatternState,HUDItem");
}

NvxStringT FOMUIFillStyleUI::GetFountainFillTypeStr() const { return TextOf(kTypeWords, GetHBXFountainFillType()); }

void FOMUIFillStyleUI::SetFountainFillTypeStr(const NvxStringT& word) {
    // An unknown or empty word gives 0, which is raised to Linear; L"Conical" gives 3 and stays.
    SetFountainFillType(std::max(ValueOf(kTypeWords, word).value_or(0), static_cast<int>(ClrFountainFillType::Linear)));
}

// The offset is stored in percent, just as it is given, unlike the scales and the acceleration,
// which are stored as fractions.
void FOMUIFillStyleUI::SetFountainFillXCenterOffset(const double& percent) {
    ApplyIf(
        Differ(percent, GetFountainFillXCenterOffset()), Fountain_XCenter_Offset, percent,
        L"FountainFillXCenterOffset,FountainFillXCenterOffsetAmbiguous,FountainFillPreviewImage,CreaturePatternState");
}

void FOMUIFillStyleUI::SetFountainFillYCenterOffset(const double& percent) {
    ApplyIf(
        Differ(percent, GetFountainFillYCenterOffset()), Fountain_YCenter_Offset, percent,
        L"FountainFillYCenterOffset,FountainFillYCenterOffsetAmbiguous,FountainFillPreviewImage,CreaturePatternState");
}

void FOMUIFillStyleUI::SetFountainFillXScale(const double& percent) {
    SetFountainScale(Fountain_XScale, percent,
                     L"FountainFillXScale,FountainFillXScaleAmbiguous,FountainFillPreviewImage,CreaturePatternState");
}

void FOMUIFillStyleUI::SetFountainFillYScale(const double& percent) {
    SetFountainScale(Fountain_YScale, percent,
                     L"FountainFillYScale,FountainFillYScaleAmbiguous,FountainFillPreviewImage,CreaturePatternState");
}

// Takes a percentage for one axis and stores a fraction. Values that are not finite are refused,
// and zero does not count as a change. With the scale locked, the other axis is changed in the
// same ratio.
void FOMUIFillStyleUI::SetFountainScale(const Styles::Key<double>& key, double percent, const wchar_t* names) {
    const double current = style_.Get(key) * 100;
    if (!std::isfinite(percent) || !NeedsApplying(key, Differ(percent, 0) && Differ(percent, current))) return;

    const bool isX = key == Fountain_XScale;
    const double written = percent / 100;
    if (GetLockScale() && current != 0) {
        // With X at 50, Y at 80 and a new X of 100, the ratio is 2, so Y becomes 160 percent and
        // the call below writes 1.0 and 1.6. A current scale of 0 has no ratio, and a result that
        // overflows is dropped; in both cases just the edited axis is written.
        const double other = percent / current * (isX ? GetFountainFillYScale() : GetFountainFillXScale()) / 100;
        if (std::isfinite(other)) return SetFountainFillScale(isX ? written : other, isX ? other : written);
    }
    ApplyValue(key, written);
    UpdateListeners(names);
}

// Takes fractions, not percentages. Both axes go to the host in one change, and if either is not
// finite neither is written.
void FOMUIFillStyleUI::SetFountainFillScale(double x, double y) {
    if (!CanApplyStyle() || !std::isfinite(x) || !std::isfinite(y)) return;
    Styles::Style changes(FillStyleCategoryName);
    changes.Set(Fountain_XScale, x);
    changes.Set(Fountain_YScale, y);
    ApplyTogether(changes, {Fountain_XScale, Fountain_YScale});
    UpdateListeners(
        L"FountainFillXScale,FountainFillXScaleAmbiguous,FountainFillYScale,FountainFillYScaleAmbiguous,"
        L"FountainFillPreviewImage,CreaturePatternState");
}

// The lock is a tool preference and not part of the fill, so switching it sends nothing to the
// host.
int FOMUIFillStyleUI::GetLockScale() const { return fomui::FillToolPreferences::Get().lockScale.GetValue(); }

void FOMUIFillStyleUI::SetLockScale(const int& on) {
    fomui::FillToolPreferences::Get().lockScale.SetValue(on != 0);
    UpdateListeners(L"LockScale");
}

int FOMUIFillStyleUI::GetFountainFillNumSteps() const {
    const int steps = style_.Get(Fountain_Num_Steps);
    // A stored 0 stands for the default count. The setter compares with this result, so entering
    // the default while 0 is stored is not seen as a difference.
    return steps != 0 ? steps : GetDefaultFountainSteps();
}

void FOMUIFillStyleUI::SetFountainFillNumSteps(const int& steps) {
    ApplyIf(steps != GetFountainFillNumSteps(), Fountain_Num_Steps, steps,
            L"FountainFillNumSteps,FountainFillNumStepsAmbiguous,FountainFillPreviewImage,CreaturePatternState");
}

int FOMUIFillStyleUI::GetFFLockSteps() const { return fountain_->lockSteps; }

void FOMUIFillStyleUI::SetFFLockSteps(const int& on) {
    if (!NeedsApplying(Fountain_Num_Steps, on != GetFFLockSteps())) return;
    fountain_->lockSteps = on != 0;
    // Unlocking returns the count to the default, while locking leaves it as it is.
    if (!on) SetFountainFillNumSteps(GetDefaultFountainSteps());
    UpdateListeners(L"FFLockSteps,EnableFFLockSteps,FountainFillColors,IsSpotFountainFill");
}

NvxStringT FOMUIFillStyleUI::GetFountainFillModeStr() const { return TextOf(kBlendModes, GetFountainFillBlendMode()); }

void FOMUIFillStyleUI::SetFountainFillModeStr(const NvxStringT& guid) {
    if (guid == GetFountainFillModeStr()) return;
    // An unknown GUID is ignored here, whereas SetFFRepeatMethod treats one as value 0.
    if (const auto mode = ValueOf(kBlendModes, guid)) SetFountainFillMode(*mode);
}

void FOMUIFillStyleUI::SetHbxFountainFillRateMethod(ClrBlendRateMethod method) {
    ApplyValue(Fountain_Rate_Method, method);
    UpdateListeners(L"FountainFillRateMethod,FountainFillRateMethodAmbiguous,FountainFillPreviewImage");
}

void FOMUIFillStyleUI::SetFFSmoothBlending(const int& on) {
    ApplyIf(
        on != GetFFSmoothBlending(), Fountain_Rate_Method,
        on > 0 ? ClrBlendRateMethod::Smooth : ClrBlendRateMethod::Linear,
        L"FFSmoothBlending,FFSmoothBlendingAmbiguous,FountainFillColors,IsSpotFountainFill,FountainFillPreviewImage");
}

void FOMUIFillStyleUI::SetFountainFillAcceleration(const double& percent) {
    // Compared in percent but stored as a fraction, so 50 is written as 0.5.
    ApplyIf(Differ(percent, GetFountainFillAcceleration()), Fountain_Rate_Acceleration, percent / 100,
            L"FountainFillAcceleration,FountainFillAccelerationAmbiguous,FountainFillPreviewImage,FountainFillColors");
}

NvxStringT FOMUIFillStyleUI::GetFFRepeatMethod() const { return TextOf(kRepeatMethods, GetSpreadMethodEnum()); }

void FOMUIFillStyleUI::SetFFRepeatMethod(const NvxStringT& guid) {
    SetFFRepeatMethodEnum(static_cast<HbxFountainFillSpreadMethod>(ValueOf(kRepeatMethods, guid).value_or(0)));
}

void FOMUIFillStyleUI::SetFFRepeatMethodEnum(HbxFountainFillSpreadMethod method) {
    ApplyValue(Fountain_SpreadMethod, method);
    UpdateListeners(L"FFRepeatMethod,FountainFillPreviewImage,CreaturePatternState");
}

// Other fill types report 1, so switching this on for them is not seen as a difference.
int FOMUIFillStyleUI::GetFFFreeScaleAndSkew() const { return !GetIsFountainFill() || style_.Get(Fountain_Anisotropic); }

void FOMUIFillStyleUI::SetFFFreeScaleAndSkew(const int& on) {
    ApplyIf(on != GetFFFreeScaleAndSkew(), Fountain_Anisotropic, on != 0,
            L"FFFreeScaleAndSkew,FFFreeScaleAndSkewAmbiguous,FountainFillColors,IsSpotFountainFill,"
            L"FountainFillPreviewImage,CreaturePatternState");
}

void FOMUIFillStyleUI::SetFountainFillColors(const Any& stops) { ApplyStops(any_cast<CLR_FOUNTCOLOR_ARRAY>(stops)); }

// Replaces all stops at once. An empty list is ignored, so the fill keeps the stops it has.
void FOMUIFillStyleUI::ApplyStops(CLR_FOUNTCOLOR_ARRAY stops) {
    if (stops.GetSize() == 0) return;
    // For a flipped fill, stops given as A, B, C are written as C, B, A.
    if (style_.Get(Fountain_FlipColor)) stops.Reverse();

    Styles::Style changes(FillStyleCategoryName);
    NvxFOM::ApplyFountainColorsToStyle(stops, changes);
    // Removes keys whose value equals the current one. ApplyTogether is called without keys and
    // sends whatever is left, so this keeps unchanged properties from being reported as changed.
    const auto leaveOutUnchanged = [&](std::initializer_list<Styles::PropertyKey> keys) {
        for (const Styles::PropertyKey& key : keys) {
            if (changes.GetProperty(key) == style_.GetProperty(key)) changes.ClearProperty(key);
        }
    };
    leaveOutUnchanged({Fountain_Rate_Method, Fountain_Rate_Acceleration});
    // The flag works once: it is cleared as it is read. When it was set, the end colours and
    // alphas are sent even if they equal the current ones.
    if (!std::exchange(gradient_->endsReplaced, false))
        leaveOutUnchanged({PrimaryColor, PrimaryAlpha, SecondaryColor, SecondaryAlpha});
    // Set by hand so that the type is among the changed properties and not just context.
    changes.Set(Fill_Type, HbxFillType::Fountain);
    ApplyTogether(changes);

    UpdateMarkerProperties(true);
    UpdateListeners(
        L"FountainFillColors,FountainFillPreviewImage,IsSpotFountainFill,GradientEditorPreviewImage,"
        L"GradientEditorMarkers");
}

// The mutable reference matches the delegate type through which colour styles are applied; the
// colour itself is not modified here.
void FOMUIFillStyleUI::SetFountainFillFromColorspec(CLR_COLORSPEC& color) {
    ApplyValue(PrimaryColor, color);
    UpdateListeners(L"FountainFillColors,IsSpotFountainFill,FountainFillPreviewImage");
}

void FOMUIFillStyleUI::SetFountainFillToColorspec(CLR_COLORSPEC& color) {
    ApplyValue(SecondaryColor, color);
    UpdateListeners(L"FountainFillColors,IsSpotFountainFill,FountainFillPreviewImage");
}

Any FOMUIFillStyleUI::GetFountainFillToColor() const {
    // Gives a default-constructed colour while the fountain fill is not visible.
    return Any(GetFountainFillVisible() ? GetFountainFillToColorspec() : CLR_COLORSPEC());
}

void FOMUIFillStyleUI::SetFountainFillToColor(const Any& color) {
    CLR_COLORSPEC written = any_cast<CLR_COLORSPEC>(color);
    SetFountainFillToColorspec(written);
}

// Reading the fill also makes listeners refresh the preview. The preview's getter uses
// ReadFountain, so that refresh does not lead back here.
Any FOMUIFillStyleUI::GetFountainFill() {
    Any fountain(ReadFountain());
    UpdateListeners(L"FountainFillPreviewImage");
    return fountain;
}

void FOMUIFillStyleUI::InitFountainImages() {
    using Framework::MakeImage;
    // Puts an empty image under the key, so the list has an entry before the preview is first
    // rendered.
    fountain_->images->SetItem(fountain_->preview.imageKey, MakeImage<NvxGfxView::SimpleFlexibleRipImage>().get());
    fountain_->images->SetItem(
        gradient_->strip.imageKey,
        MakeImage<fomui::GradientEditorPreview>(self_, style_, gradient_->selection, isTransparency_).get());
}

NvxStringT FOMUIFillStyleUI::GetFountainFillPreviewImage() {
    // During a drag the dragged fill is drawn, so the preview follows the pointer although style_
    // still holds the old values.
    const HBX_FOUNTAINFILL shown = fomui::ForDisplay(fountain_->dragging ? fountain_->dragged : ReadFountain(),
                                                     isTransparency_, GetColorContext());
    const auto image = Framework::MakeImage<NvxGfxView::SimpleFlexibleRipImage>(
        fomui::RenderFountain(nullptr, shown, {kPreviewSide, kPreviewSide}, true));
    // The key stays the same from one rendering to the next, so the new image has to replace the
    // old one in the list before the key is returned.
    fountain_->images->SetItem(fountain_->preview.imageKey, image.get());
    return fountain_->preview.imageKey;
}

Framework::ImageList FOMUIFillStyleUI::GetFountainFillImageList() const { return fountain_->images; }

WXmlNode FOMUIFillStyleUI::GetFountainFillPresetsCurrentItem() const { return fountain_->preset; }

void FOMUIFillStyleUI::SetFountainFillPresetsCurrentItem(const WXmlNode& item) { fountain_->preset = item; }

void FOMUIFillStyleUI::OnPostscriptOptions() {
    CLR_SCREENSPEC screen = style_.Get(Screen_Spec);
    // The dialog edits a copy, which is written back only when it returns true; otherwise the
    // style keeps its screen.
    if (fomui::RunScreeningDialog(screen)) ApplyValue(Screen_Spec, screen);
    UpdateListeners(L"CreaturePatternState");
}
