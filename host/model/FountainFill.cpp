/*
 * Answers questions about the colour stops of a fountain fill and derives changed fills from it.
 * The Create methods each return a new fill, made by applying one change to every stop of a copy.
 * SetColorAtPosition edits the fill in place and relies on the stops being in rising order of
 * position.
 */
#include <NvxHost/model/FountainFill.h>

namespace {

// Takes the fountain by value, so the change works on a copy and the caller's fill is untouched.
template <class Change>
HBX_FOUNTAINFILL WithEachStop(HBX_FOUNTAINFILL fountain, Change change) {
    for (CLR_FOUNTCOLOR& stop : fountain.colors.stops) change(stop);
    return fountain;
}

}  // namespace

std::int16_t HBX_FOUNTAINFILL::GetBlendRateValue() const {
    // Without stops, the answer is the midpoint a new stop would have.
    return colors.stops.empty() ? CLR_FOUNTCOLOR().midpoint : colors[0].midpoint;
}

HbxFountainFillBlendMode HBX_FOUNTAINFILL::GetLegacyBlendMode() const {
    // One blend mode describes the fill only if it has just two stops, at 0 and 100. A third stop
    // at 50 gives Stops.
    if (colors.GetSize() != 2 || colors[0].position != 0 || colors[1].position != 100) {
        return HbxFountainFillBlendMode::Stops;
    }
    return static_cast<HbxFountainFillBlendMode>(colors[0].blendMode);
}

int HBX_FOUNTAINFILL::SetColorAtPosition(std::uint16_t position, const CLR_COLORSPEC& color) {
    auto& stops = colors.stops;
    auto place = std::find_if(stops.begin(), stops.end(), [&](const auto& stop) { return stop.position >= position; });
    // Inserting before the first later stop keeps the order. With stops at 0 and 100, position 50
    // is inserted at index 1; position 100 only recolours the stop already there. The iterator is
    // replaced because insert invalidates the old one.
    if (place == stops.end() || place->position != position) place = stops.insert(place, {.position = position});
    place->color = color;
    return static_cast<int>(place - stops.begin());
}

HBX_FOUNTAINFILL HBX_FOUNTAINFILL::CreateFountainFillFromOpacity() const {
    return WithEachStop(*this, [](CLR_FOUNTCOLOR& stop) {
        stop = {CLR_COLORSPEC::MakeGRAY(stop.opacity), stop.position, ClrBlendMode::Direct, stop.midpoint};
    });
}

HBX_FOUNTAINFILL HBX_FOUNTAINFILL::CreateFountainFillAsTransparency(const ColorSystem::ColorContext& gray,
                                                                    const ColorSystem::ProofSettings& proof) const {
    const ColorSystem::ColorConverter converter(gray, proof);
    return WithEachStop(*this, [&](CLR_FOUNTCOLOR& stop) {
        // The reverse of CreateFountainFillFromOpacity: the gray level of the colour is kept as a
        // number and the colour itself becomes black.
        const auto level = static_cast<std::uint8_t>(converter.Convert(stop.color, ClrModel::Gray).GetGray());
        stop = {CLR_COLORSPEC::MakeRGB(0, 0, 0), stop.position, ClrBlendMode::Direct, stop.midpoint, level};
    });
}

HBX_FOUNTAINFILL HBX_FOUNTAINFILL::CreateFountainFillUsingProofSettings(const ColorSystem::ColorContext& context,
                                                                        const ColorSystem::ProofSettings& proof) const {
    const ColorSystem::ColorConverter converter(context, proof);
    return WithEachStop(*this, [&](CLR_FOUNTCOLOR& stop) { stop.color = converter.ConvertToDisplay(stop.color); });
}
