/*
 * Supplies the built-in patterns, which are drawn by code instead of being loaded from files. A
 * catalogue lists each one with a file name and a function that makes its picture. The picture is
 * made and interned on first use, and its id is then kept in the catalogue. Lookups by index go
 * through Find, and the fill setters use Load to put the id and the name into a fill record.
 */
#include <NvxHost/model/Patterns.h>

#include <numbers>
#include <span>

#include "core/Probes.h"
#include "core/Services.h"
#include "model/Pictures.h"
#include "raster/Image.h"

namespace {

using NvxHost::VectorArt;

constexpr int kSide = VectorArt::kSide;
constexpr int kHalf = kSide / 2;
constexpr int kBitmapSide = 128;
constexpr double kTurn = 2 * std::numbers::pi;

// The corners run anticlockwise from the lower left, as y points upwards.
VectorArt::Shape Box(SkColor color, int left, int bottom, int width, int height) {
    return {color, {{left, bottom}, {left + width, bottom}, {left + width, bottom + height}, {left, bottom + height}}};
}

// With equal radii it is a regular polygon.
VectorArt::Shape Star(SkColor color, POINT centre, int points, int outerRadius, int innerRadius) {
    VectorArt::Shape star{color};
    for (int i = 0; i < 2 * points; ++i) {
        // Sine goes with x and cosine with y, so the first corner points straight up and the rest
        // follow clockwise. Four points make eight corners, 45 degrees apart, with outer and inner
        // radius in turn.
        const double angle = kTurn * i / (2 * points);
        const int radius = i % 2 ? innerRadius : outerRadius;
        star.corners.push_back(
            {centre.x + NvxMath::Round(radius * std::sin(angle)), centre.y + NvxMath::Round(radius * std::cos(angle))});
    }
    return star;
}

VectorArt Compass() {
    // Later shapes cover earlier ones, so the background box has to come first.
    VectorArt art{{Box(0xFF1D3557, 0, 0, kSide, kSide), Star(0xFF457B9D, {kHalf, kHalf}, 8, 340, 200),
                   Star(0xFFF1FAEE, {kHalf, kHalf}, 4, 460, 120), Star(0xFFE63946, {kHalf, kHalf}, 12, 70, 70)}};
    // The box only serves to list the tile's corners. Two points with equal radii make a diamond,
    // centred on a corner of the tile, so the quarters inside neighbouring tiles meet as a whole
    // one.
    for (const POINT corner : Box(0, 0, 0, kSide, kSide).corners) {
        art.shapes.push_back(Star(0xFFF4A261, corner, 2, 160, 160));
    }
    return art;
}

VectorArt Tartan() {
    struct Band {
        SkColor color;
        int start;
        int width;
    };
    VectorArt art{{Box(0xFFB3262E, 0, 0, kSide, kSide)}};
    // The bands are translucent, so their colours mix where they cross. Each is drawn once upright
    // and once across at the same offset, which keeps the cloth symmetric.
    for (const Band band : {Band{0x9014402F, 100, 360}, Band{0x80101C40, 600, 120}, Band{0xC0F5D76E, 840, 30}}) {
        art.shapes.push_back(Box(band.color, band.start, 0, band.width, kSide));
        art.shapes.push_back(Box(band.color, 0, band.start, kSide, band.width));
    }
    return art;
}

VectorArt Sails() {
    return {{Box(0xFFCDEBF5, 0, 0, kSide, kSide),
             Box(0xFF2A7FB8, 0, 0, kSide, 220),
             Star(0xFFFFC93C, {820, 820}, 12, 130, 90),
             {0xFF6B4226, {{140, 300}, {760, 300}, {660, 170}, {240, 170}}},
             {0xFFFFFFFF, {{430, 340}, {430, 900}, {150, 340}}},
             {0xFFE4572E, {{470, 340}, {470, 780}, {740, 340}}}}};
}

// Swings between 0 and 1, once per whole turn. With whole multiples of x and y it has the same
// value at opposite edges of the unit square, so the tiles of Ripples join without a seam.
double Wave(double turns) { return 0.5 + 0.5 * std::sin(kTurn * turns); }

SkColor Shade(SkColor dark, SkColor light, double share) {
    // A share of 0 gives the dark colour and 1 the light one. The alpha of both is dropped, and
    // the result is opaque.
    const auto mix = [&](double from, double to) { return NvxMath::Round(std::lerp(from, to, share)); };
    return SkColorSetRGB(mix(SkColorGetR(dark), SkColorGetR(light)), mix(SkColorGetG(dark), SkColorGetG(light)),
                         mix(SkColorGetB(dark), SkColorGetB(light)));
}

// The bitmaps answer their colour at a point of the unit square.

SkColor Wicker(double x, double y) {
    // Splits the square into 4 by 4 fields whose strands run in turn across and upright. At (0.3,
    // 0.1) the sum is 1 + 0, which is odd, so the strands there are upright.
    const bool across = (NvxMath::Truncate(4 * x) + NvxMath::Truncate(4 * y)) % 2 == 0;
    const auto bulge = [](double turns) { return std::sqrt(std::abs(std::sin(kTurn * turns))); };
    // The factor with 2 falls to zero at each multiple of 1/4, the edge of a field. The one with 6
    // does so at each multiple of 1/12, which makes three strands to a field.
    return Shade(0xFF4A2C12, 0xFFE8C07D, across ? bulge(6 * y) * bulge(2 * x) : bulge(6 * x) * bulge(2 * y));
}

SkColor Ripples(double x, double y) {
    return Shade(0xFF0B4F8A, 0xFFA8E6F0, std::pow(Wave(4 * y + 0.5 * Wave(2 * x) + 0.3 * Wave(x + y)), 2));
}

SkColor Sunset(double x, double y) {
    // Here y grows downwards, as in the rows of the image. The dark ground begins between 0.7 and
    // 0.82, depending on the wave, and hides whatever part of the sun lies below that line.
    if (y > 0.7 + 0.12 * Wave(1.3 * x)) return Shade(0xFF2B1B3D, 0xFF120A1C, y);
    return std::hypot(x - 0.65, y - 0.55) < 0.15 ? 0xFFFFF1B8 : Shade(0xFF5B3A8C, 0xFFFF9E4A, std::min(y / 0.7, 1.0));
}

template <VectorArt (*make)()>
unsigned Art() {
    return NvxHost::InternArt(make());
}

template <SkColor (*colorAt)(double, double)>
unsigned Bitmap() {
    const QlmRip::Image image = NvxHost::NewImage(QlmRip::ImageType::RGB, kBitmapSide, kBitmapSide);
    if (!image) return 0;
    const SkPixmap pixels = image->Pixels();
    for (int y = 0; y < kBitmapSide; ++y) {
        for (int x = 0; x < kBitmapSide; ++x) {
            *pixels.writable_addr32(x, y) =
                SkPreMultiplyColor(colorAt((x + 0.5) / kBitmapSide, (y + 0.5) / kBitmapSide));
        }
    }
    return NvxHost::InternBitmap(*image);
}

struct Pattern {
    std::wstring_view fileName;
    unsigned (*makePicture)();
    unsigned id = 0;

    // An id of 0 means "not made yet", so a picture that could not be made is tried again at the
    // next request.
    unsigned Picture() { return id ? id : id = makePicture(); }
};

struct Catalogues {
    // The position in these arrays is the public index, and index 0 is the default pattern of its
    // kind. Reordering them changes both.
    Pattern vectors[3] = {{L"Compass.art", Art<Compass>}, {L"Tartan.art", Art<Tartan>}, {L"Sails.art", Art<Sails>}};
    Pattern bitmaps[3] = {
        {L"Wicker.png", Bitmap<Wicker>}, {L"Ripples.png", Bitmap<Ripples>}, {L"Sunset.png", Bitmap<Sunset>}};
};

std::span<Pattern> Catalogue(PatternFillType type) {
    auto& catalogues = NvxHost::Service<Catalogues>();
    // The span refers to the shared catalogue itself, so an id stored through it is kept for later
    // calls. Other types get an empty span, in which Find accepts no index.
    if (type == PatternFillType::Vector) return catalogues.vectors;
    if (type == PatternFillType::Bitmap) return catalogues.bitmaps;
    return {};
}

Pattern* Find(PatternFillType type, int index) {
    const std::span<Pattern> patterns = Catalogue(type);
    return index >= 0 && index < std::ssize(patterns) ? &patterns[index] : nullptr;
}

bool Load(PatternFillType type, int index, HBX_VECTORFILL& vector) {
    Pattern* pattern = Find(type, index);
    // With an unknown index the record is left untouched.
    if (!pattern) return false;
    vector.tmpImageId = pattern->Picture();
    vector.fileName = NvxStringT(pattern->fileName);
    return true;
}

}  // namespace

PatternInformation& PatternInformation::GetInstance() { return NvxHost::Service<PatternInformation>(); }

int PatternInformation::GetNumberOfItems(PatternFillType type) const {
    return static_cast<int>(Catalogue(type).size());
}

NvxStringT GetFilenameFromIndex(PatternFillType type, int index) {
    const Pattern* pattern = Find(type, index);
    return pattern ? NvxStringT(pattern->fileName) : NvxStringT();
}

UDIIMG* GetImageUsingIndex(int index) {
    Pattern* pattern = Find(PatternFillType::Bitmap, index);
    return !pattern || NvxHost::Fails("GetImageUsingIndex") ? nullptr : NvxHost::FindBitmap(pattern->Picture());
}

void FILLSetDefaultHBXColorBitmap(HBX_VECTORFILL* vector) {
    // The defaults go in first, so that the id and the name written by Load are not overwritten.
    FILLSetPatternToVectorFill(vector);
    Load(PatternFillType::Bitmap, 0, *vector);
}

void FILLSetDefaultHBXVector(HBX_VECTORFILL* vector) {
    FILLSetPatternToVectorFill(vector);
    Load(PatternFillType::Vector, 0, *vector);
}

void FILLSetPatternToVectorFill(HBX_VECTORFILL* vector) {
    RCF_SetDefaultHBXVector(vector);
    // The bounds are taken from the tile size in the record, so the defaults must already be set.
    vector->bounds = vector->originalBounds = {0, vector->tiling.height, vector->tiling.width, 0};
}

// Fills in only the vector part; setting the type of the fill is left to the caller.
bool FILL_GetNthVectorFill(int index, HBX_FILL* fill) { return Load(PatternFillType::Vector, index, fill->vector); }

void FILLSetVectorFillFileName(HBX_VECTORFILL* vector, const NvxStringT& name) { vector->fileName = name; }
