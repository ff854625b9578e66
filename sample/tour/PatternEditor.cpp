/*
 * Draws bitmap patterns in the pattern dialog with simulated strokes, then shows the fills that
 * result and the painters that make flat samples. DrawPattern registers a handler for the dialog
 * and then opens it; the handler sets the sizes, draws, and confirms, and the new pattern comes
 * back in the fill. One editor data source serves all the dialogs, so it is created before the
 * first. The second of the fills also supplies the bitmap and colours for the samples.
 */
#include <NvxFOMUI/FillPreviews.h>
#include <NvxFOMUI/Functions.h>
#include <NvxHarness/Person.h>
#include <NvxHost/binding/Binding.h>
#include <NvxHost/model/MonoBitmaps.h>
#include <Sample/PatternDialog.h>
#include <Sample/RunningHost.h>

#include <numbers>

#include "Sheet.h"
#include "Stops.h"

namespace Tour {
namespace {

using ColorSystem::ColorContext;
using NvxHarness::Picture;

constexpr int kCanvasSide = 256;
constexpr int kSampleSide = 108;
constexpr RECT kSample{0, 0, kSampleSide, kSampleSide};

// One stroke along a curve of so many petals; a single one is a ring.
void DrawFlower(NvxHarness::MarkerControl& canvas, int petals) {
    // Many short steps make the stroke follow the curve closely, and the last one returns to the
    // start, which closes it.
    constexpr int kSteps = 240;
    // Step 0 is at the top and the stroke runs clockwise: for the ring, step 60 is at (0.86, 0.5).
    // With petals the radius swings between 0.16 and 0.42, so the curve stays inside the canvas.
    const auto at = [&](int step) -> NvxMath::Vector {
        const double turn = 2 * std::numbers::pi * step / kSteps;
        const double radius = petals > 1 ? 0.29 + 0.13 * std::cos(petals * turn) : 0.36;
        return {0.5 + radius * std::sin(turn), 0.5 - radius * std::cos(turn)};
    };
    canvas.Press(at(0));
    for (int step = 1; step <= kSteps; ++step) canvas.Drag(at(step));
    canvas.Release();
}

HBX_FILL DrawPattern(Sheet& sheet, IDataSource& editor, int size, int petals) {
    NvxHarness::OnDialog(Sample::PatternDialog::kId, [&](NvxHarness::Dialog&) {
        const NvxStringT cells = std::to_wstring(size);
        Binding::Set(editor, L"BitmapSize", cells);
        // The outline pen grows with the grid: 1, 2 and 3 cells for sizes 16, 32 and 64. The pen
        // for the centre dot, set after the flower, is 2, 4 and 8.
        Binding::Set(editor, L"PenSize", NvxStringT(std::to_wstring(size / 32 + 1)));
        auto canvas = Sample::PatternDialog::Canvas(editor, kCanvasSide);
        DrawFlower(canvas, petals);
        Binding::Set(editor, L"PenSize", NvxStringT(std::to_wstring(size / 8)));
        // Just short of the middle, since 0.5 falls on the line between two cells. On a grid of
        // 16, 0.49 is 7.84 and thus inside cell 7.
        canvas.Click({0.49, 0.49});
        sheet.Add(cells + L" x " + cells, canvas.Canvas());
        Binding::Invoke(editor, L"DlgOk");
    });

    HBX_FILL fill{.type = HbxFillType::TwoColor,
                  .monoBitmap = {.foreground = CLR_COLORSPEC::MakeRGB(29, 53, 87),
                                 .background = CLR_COLORSPEC::MakeRGB(255, 236, 179)}};
    // The handler above runs during this call; the colours are already in the fill, and the
    // pattern is written into it.
    if (!CreatePatternAndReplaceFill(&fill)) throw std::runtime_error("the pattern editor made no pattern");
    return fill;
}

template <class Painter>
void Show(Sheet& sheet, const NvxStringT& label, Painter paint) {
    const Picture picture(kSampleSide, kSampleSide);
    paint(picture);
    sheet.Add(label, picture);
}

unsigned PictureOf(HbxFillType type) {
    HBX_FILL* fill = nullptr;
    FIR_GetNthFill(type, {}, 1, &fill, ColorContext::GetActiveColorContext());
    // The fill obtained is owned here, so both returns release it, and the id is read before that
    // happens. A null fill is not passed to the deleter.
    const std::unique_ptr<HBX_FILL, decltype(&RCF_DestroyFill)> owner(fill, RCF_DestroyFill);
    if (!fill) return 0;
    // Textures and bitmaps keep their picture id in different members, so the type decides which
    // is read.
    return type == HbxFillType::Texture ? fill->texture.vector.tmpImageId : fill->vector.tmpImageId;
}

void ShowSamples(Sheet& sheet, HBX_MONOBMPFILL pattern) {
    sheet.Heading(L"The flat sample painters");
    // The pattern is a copy, so this tiling does not reach the caller's fill.
    pattern.tiling = {360'000, 360'000};
    for (const bool tiled : {false, true}) {
        Show(sheet, tiled ? L"Its own tiling" : L"Two-colour",
             [&](const Picture& on) { PaintBitmapSampleIntoOQICDC(on.Dc(), kSample, &pattern, tiled, 1); });
    }

    const auto thumbnail = [&](const NvxStringT& label, unsigned id) {
        Show(sheet, label, [&](const Picture& on) { CLRBMP_ThumbnailUsingTempFile(id, on.Dc(), &kSample); });
    };
    thumbnail(L"Indexed bitmap", PictureOf(HbxFillType::Bitmap));
    thumbnail(L"Indexed texture", PictureOf(HbxFillType::Texture));
    // An id of 0, which PictureOf also answers when there is no fill, shows what the painter does
    // without a picture.
    thumbnail(L"No picture", 0);

    // The outer stop is fully transparent, so the two swatches differ: one ignores the opacity,
    // the other shows it over a checkerboard.
    const HBX_FOUNTAINFILL fountain{
        .type = ClrFountainFillType::Radial,
        .colors = {{{pattern.foreground, 0}, {.color = pattern.background, .position = 100, .opacity = 0}}}};
    for (const bool checkerboard : {false, true}) {
        Show(sheet, checkerboard ? L"With its opacity" : L"Fountain", [&](const Picture& on) {
            FFLPaintFountainUsingRIP(on.Hdc(), nullptr, kSample, 0, &fountain, 0, 1, checkerboard,
                                     ColorContext::GetActiveColorContext());
        });
    }
}

}  // namespace

void EditPatterns(const std::filesystem::path& output) {
    IDataSource& editor = *Sample::RunningHost::AppContext().CreateDataSource(Sample::PatternDialog::kDataSourceKey);
    Sheet sheet;
    sheet.Heading(L"The grid, painted with the marker control");
    // A braced list is evaluated from left to right, so the dialogs run, and their pictures
    // appear, in order of size.
    const HBX_FILL fills[] = {DrawPattern(sheet, editor, 16, 1), DrawPattern(sheet, editor, 32, 4),
                              DrawPattern(sheet, editor, 64, 7)};

    sheet.Heading(L"The resulting fills");
    for (const HBX_FILL& fill : fills) {
        const FillPreviews::FillPreviewCommon preview(std::make_shared<WFillHandle>(fill), {});
        sheet.Add(NvxStringT(std::to_wstring(MEMMANSize(fill.monoBitmap.bitmap))) + L" bytes", &preview, {128, 128});
    }
    ShowSamples(sheet, fills[1].monoBitmap);
    sheet.Save(output / "pattern-editor.png", "patterns drawn at three sizes, their fills, and the sample painters");
}

}  // namespace Tour
