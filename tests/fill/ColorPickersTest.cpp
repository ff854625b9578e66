/*
 * Checks the link between colour pickers and the fill in both directions: a picked colour must
 * reach the document as one edit, and an undo in the document must reach the picker without
 * causing another. ExpectBothWays holds that sequence and needs blue in the document and no edits
 * waiting; its callers prepare each fill accordingly and say where it stores the colour. Seven
 * named pickers, twelve texture slots and the pop-up of a fountain stop make up the twenty.
 */
#include "TextureTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class ColorPickers : public TextureTest {
protected:
    /// Where a fill keeps the colour of a picker.
    using Stored = std::function<CLR_COLORSPEC(const HBX_FILL&)>;

    /// Starting from blue in the document, picks red and takes that back. `afterUndo` runs before the last look.
    void ExpectBothWays(
        std::wstring_view context, const Stored& stored, const std::function<void()>& afterUndo = [] {}) {
        SCOPED_TRACE(NvxUtils::String::ToUtf8(context));
        NvxHarness::ColorPicker picker = Picker(context);
        EXPECT_EQ(picker.Color(), kBlue);
        picker.Choose(kBlue);
        EXPECT_THAT(Editor().TakeEdits(), IsEmpty()) << "the present colour is no edit";

        picker.Choose(kRed);
        EXPECT_EQ(stored(SelectedFill()), kRed);
        EXPECT_EQ(picker.Color(), kRed);
        EXPECT_THAT(Editor().TakeEdits(), SizeIs(1)) << "the answer of the host must not come round again";

        Doc().Undo();
        afterUndo();
        EXPECT_EQ(stored(SelectedFill()), kBlue);
        EXPECT_EQ(picker.Color(), kBlue);
        EXPECT_THAT(Editor().TakeEdits(), IsEmpty());
    }

    void SelectTwelveColors() {
        std::vector<NvxHarness::TextureStyle::Parameter> parameters;
        // Runs from 11 down to 0, so the parameters stand in reverse order of their places: slot 1
        // is place 0 and parameter 11, and in general a slot is parameter 12 - slot. The initial
        // colour is in percent and is the blue that ExpectBothWays starts from.
        for (std::uint16_t place = 12; place-- > 0;) {
            const NvxHarness::TextureStyle::Layout layout{static_cast<std::uint16_t>(place % 6), place >= 6, 3};
            parameters.push_back(
                {.name = L"Colour", .kind = TextureAttribute::kRGB, .initial = {0, 0, 100}, .layout = layout});
        }
        SelectStyle(parameters);
    }
};

TEST_F(ColorPickers, AllTwentyCarryColoursBothWaysWithoutAnEcho) {
    const Stored foreground = [](const HBX_FILL& fill) { return fill.monoBitmap.foreground; };
    const Stored background = [](const HBX_FILL& fill) { return fill.monoBitmap.background; };
    const struct {
        const wchar_t* type;
        const wchar_t* property;
        const wchar_t* context;
        Stored stored;
    } links[] = {
        {L"Uniform", L"UniformFillColorSpec", L"UniformFillColorSelectionContextAsAny",
         [](const HBX_FILL& fill) { return fill.color; }},
        {L"TwoColor", L"FillColor1Spec", L"TwoColorPatternColor1SelectionContextAsAny", foreground},
        {L"TwoColor", L"FillColor2Spec", L"TwoColorPatternColor2SelectionContextAsAny", background},
        {L"TwoColor", L"FillColor1Spec", L"PrimaryFillSelectionContextAsAny", foreground},
        {L"TwoColor", L"FillColor2Spec", L"SecondaryFillSelectionContextAsAny", background},
        {L"Hatch", L"HatchColor1Spec", L"HatchColor1SelectionContextAsAny",
         [](const HBX_FILL& fill) { return fill.hatch.lines.at(0).color; }},
        {L"Hatch", L"HatchColor2Spec", L"HatchColor2SelectionContextAsAny",
         [](const HBX_FILL& fill) { return fill.hatch.background; }},
    };
    for (const auto& [type, property, context, stored] : links) {
        SelectNew(type);
        Set(Editor(), property, Any(kBlue));
        // Discards the edit that set blue, because ExpectBothWays first checks that choosing blue
        // again makes none.
        Editor().TakeEdits();
        ExpectBothWays(context, stored);
    }

    SelectTwelveColors();
    for (int slot = 1; slot <= 12; ++slot) {
        ExpectBothWays(Slot(L"TextureColor", slot) + L"SelectionContextAsAny", [slot](const HBX_FILL& fill) {
            const HBX_TXRPARM& percent = fill.texture.info.parameters[12 - slot];
            // Turns percent into bytes: 0 stays 0 and 100 becomes 255, which is all that pure red
            // and blue need.
            return CLR_COLORSPEC::MakeRGB(percent[0] * 255 / 100, percent[1] * 255 / 100, percent[2] * 255 / 100);
        });
    }

    // The picker of the selected stop is a pop-up, which takes its colour as it opens.
    const auto drop = [&] {
        // Closing first makes the 1 a real opening even when the picker is already dropped.
        for (const int dropped : {0, 1}) Set(Editor(), L"PopupColorPickerDropped", dropped);
    };
    Select({{.type = HbxFillType::Fountain, .fountain = {.colors = {{{kGreen, 0}, {kBlue, 50}, {kGreen, 100}}}}}});
    Set(Editor(), L"FountainFillSelection", Any(std::vector{false, true, false}));
    drop();
    // `drop` is passed on as well, since the pop-up has to open again after the undo before it can
    // show blue.
    ExpectBothWays(
        L"FountainFillColorContextAsAny", [](const HBX_FILL& fill) { return fill.fountain.colors[1].color; }, drop);
}

TEST_F(ColorPickers, ATextureSlotTakesOnlyANewCurrentColourAndShowsItInItsOwnSwatch) {
    SelectTwelveColors();
    for (int slot = 1; slot <= 12; ++slot) {
        SCOPED_TRACE(slot);
        const NvxStringT name = Slot(L"TextureColor", slot);
        NvxHarness::ColorPicker picker = Picker(name + L"SelectionContextAsAny");
        picker.Choose(kBlue);
        // Neither the blue that is already there nor a new second colour may cause a notification.
        picker.Choose(kGreen, colorUI::Property::SecondColor);
        EXPECT_THAT(Sent(), IsEmpty());

        // Slots already visited stay red and later ones are still blue, so a colour written to a
        // later slot by mistake would turn that slot's choice of blue into a change.
        picker.Choose(kRed);
        EXPECT_EQ(Sent().back(), name);
        EXPECT_THAT(Editor().TakeEdits(), ElementsAre("Texture_Info"));
        EXPECT_EQ(Swatch(name, name + L"ImageList").Pixel(4, 4), kRed.ToARGB());
    }
}

}  // namespace
