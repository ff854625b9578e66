/*
 * Offers a fixed set of procedural fills, drawn with Skia, and describes their names and
 * parameters to callers. A procedure's id is its place in the table plus one, and the enumeration,
 * the lookups and the shader all resolve it through Find. To paint, MakePostScriptShader records
 * one cell with the chosen drawing function and repeats it endlessly at the requested density.
 */
#include <NvxHost/model/PostScript.h>

#include <include/core/SkCanvas.h>
#include <include/core/SkPath.h>
#include <include/core/SkPicture.h>
#include <include/core/SkPictureRecorder.h>

#include <numbers>

#include "core/Probes.h"
#include "model/PostScriptPainter.h"

namespace {

// Every procedure draws one cell of this side. Its first parameter is the number of cells per inch.
constexpr float kCell = 100;

struct Parameter {
    // An empty name marks the end of a procedure's parameters.
    std::wstring_view name;
    std::int16_t initial = 0;
};

struct Procedure {
    std::wstring_view name;
    // The position here is also the index into the values that drawCell receives, so reordering
    // the parameters in the table means changing the drawing function too.
    std::array<Parameter, HBX_PSFILL::kMaxParameters> parameters;
    void (*drawCell)(SkCanvas&, const UFNParameterValues&);
};

// A cell is 100 units wide, so a percentage is also a length in cell units, and Pen uses it as a
// stroke width.
float Percent(int value) { return static_cast<float>(std::clamp(value, 0, 100)); }

SkPaint Ink(int grayPercent) {
    // The percentage counts ink: 0 is white, 100 is black, and 80 gives a level of 0.2.
    const float level = 1 - Percent(grayPercent) / 100;
    SkPaint paint(SkColor4f{level, level, level, 1});
    paint.setAntiAlias(true);
    return paint;
}

SkPaint Pen(int width, int grayPercent) {
    SkPaint paint = Ink(grayPercent);
    paint.setStroke(true);
    paint.setStrokeWidth(Percent(width));
    return paint;
}

void DrawDots(SkCanvas& canvas, const UFNParameterValues& values) {
    canvas.drawPaint(Ink(0));
    canvas.drawCircle(kCell / 2, kCell / 2, Percent(values[1]) / 2, Ink(values[2]));
}

void DrawScales(SkCanvas& canvas, const UFNParameterValues& values) {
    canvas.drawPaint(Ink(values[3]));
    // Rows lie half a cell apart and odd ones shift by half a cell sideways. Ovals beyond the cell
    // are drawn too, because parts of them reach into it and the repeated cells must join.
    for (int row = -1; row <= 2; ++row) {
        for (int column = -1; column <= 1; ++column) {
            const SkRect oval =
                SkRect::MakeXYWH((column + row % 2 * 0.5F) * kCell, (row - 1) * kCell / 2, kCell, kCell);
            // With y pointing down, the sweep from 0 to 180 degrees is the lower half of the oval.
            canvas.drawArc(oval, 0, 180, false, Pen(values[1], values[2]));
        }
    }
}

void DrawStars(SkCanvas& canvas, const UFNParameterValues& values) {
    // Each point adds a tip and a waist corner, so 5 points make 10 corners, 36 degrees apart. The
    // limits keep the shape a real star whatever value the fill holds.
    const int corners = 2 * std::clamp<int>(values[1], 3, 24);
    SkPath star;
    star.moveTo(kCell / 2, 0);
    for (int i = 1; i < corners; ++i) {
        // Odd corners form the waist. A waist of 40 gives a radius of 20, against 50 for the tips.
        const float radius = (i % 2 ? Percent(values[2]) : kCell) / 2;
        const float angle = 2 * std::numbers::pi_v<float> * i / corners;
        star.lineTo(kCell / 2 + radius * std::sin(angle), kCell / 2 - radius * std::cos(angle));
    }
    canvas.drawPaint(Ink(values[4]));
    canvas.drawPath(star, Ink(values[3]));
}

void DrawGrid(SkCanvas& canvas, const UFNParameterValues& values) {
    canvas.drawPaint(Ink(0));
    // The stroke is centred on the cell's edge, so only its inner half shows. The neighbouring
    // cell adds the other half: a width of 12 is made of 6 units from each.
    canvas.drawRect(SkRect::MakeWH(kCell, kCell), Pen(values[1], 100));
}

constexpr Procedure kProcedures[] = {
    {L"Dots", {{{L"Cells per inch", 6}, {L"Diameter (%)", 60}, {L"Grey (%)", 100}}}, DrawDots},
    {L"Scales",
     {{{L"Cells per inch", 4}, {L"Line width (%)", 6}, {L"Line grey (%)", 100}, {L"Paper grey (%)", 10}}},
     DrawScales},
    {L"Stars",
     {{{L"Cells per inch", 3}, {L"Points", 5}, {L"Waist (%)", 40}, {L"Star grey (%)", 0}, {L"Sky grey (%)", 80}}},
     DrawStars},
    {L"Grid", {{{L"Cells per inch", 8}, {L"Line width (%)", 12}}}, DrawGrid},
};

const Procedure* Find(std::uint16_t id) {
    // Ids start at 1, which leaves 0 free to mean "no such procedure".
    return id >= 1 && id <= std::size(kProcedures) ? &kProcedures[id - 1] : nullptr;
}

}  // namespace

void UFNEnumUserFunctions(int kind, UFNEnumCallback callback, long long context) {
    if (kind != kUFNFills || NvxHost::Fails("UFNEnumUserFunctions")) return;
    for (std::uint16_t id = 1; Find(id); ++id) {
        // The string is temporary, so the callback must copy the name if it wants to keep it.
        if (!callback(id, NvxStringT(Find(id)->name).GetString(), context)) return;
    }
}

std::uint16_t UFNGetIDFromString(std::wstring_view name) {
    for (std::uint16_t id = 1; Find(id); ++id) {
        if (Find(id)->name == name) return id;
    }
    return 0;
}

int UFNGetStringFromID(std::uint16_t id, UFNName& name) {
    const Procedure* procedure = Find(id);
    if (!procedure || NvxHost::Fails("UFNGetStringFromID")) return 0;
    NvxUtl::StringCopy(name, procedure->name);
    return 1;
}

std::int16_t UFNGetParms(std::uint16_t id, UFNParameterValues& values, UFNParameterNames& names) {
    const Procedure* procedure = Find(id);
    if (!procedure) return 0;
    std::int16_t count = 0;
    for (const Parameter& parameter : procedure->parameters) {
        // The return value is therefore the number of named parameters, and later elements of both
        // arrays are not written.
        if (parameter.name.empty()) break;
        values[count] = parameter.initial;
        NvxUtl::StringCopy(names[count++], parameter.name);
    }
    return count;
}

sk_sp<SkShader> NvxHost::MakePostScriptShader(const HBX_PSFILL& fill) {
    const Procedure* procedure = Find(fill.procedure);
    if (!procedure) return nullptr;

    const SkRect cell = SkRect::MakeWH(kCell, kCell);
    SkPictureRecorder recorder;
    procedure->drawCell(*recorder.beginRecording(cell), fill.parameters);
    // The density is clamped to at least 1, so a stored 0 cannot divide by zero. At 4 cells per
    // inch, the 100 units of a cell shrink to a quarter of an inch.
    const float scale = Unit::kBasePerInch / (kCell * std::clamp<float>(fill.parameters[0], 1, 100));
    // Skia draws with y downwards, and the negative scale turns the cell upright.
    const SkMatrix upright = SkMatrix::Scale(scale, -scale);
    return recorder.finishRecordingAsPicture()->makeShader(SkTileMode::kRepeat, SkTileMode::kRepeat,
                                                           SkFilterMode::kLinear, &upright, &cell);
}
