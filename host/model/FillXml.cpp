/*
 * Turns a fill, or the label that describes it, into XML text and back. Link functions walk the
 * fields of a structure and hand each one, with its name, to a link object: a Writer stores the
 * field in the tree, a Reader parses it back. One walk serves both directions, so the names cannot
 * drift apart. Readers made from one another share a single flag that a failure clears; reading
 * goes on, and the result is dropped at the end. A fill that was read completely must also pass
 * the range checks of IsSound.
 */
#include "model/FillXml.h"

#include <NvxHost/core/Text.h>

#include <fmt/format.h>

#include <charconv>
#include <sstream>

#include "model/HatchXml.h"

namespace NvxHost {
namespace {

template <class T>
concept Number = std::is_arithmetic_v<T> || std::is_enum_v<T>;

// The type in which a value is written.
template <Number T>
auto Plain(T value) {
    if constexpr (std::is_enum_v<T>) {
        // An enum travels as its number, so renumbering its values changes the meaning of stored
        // files.
        return static_cast<std::underlying_type_t<T>>(value);
    } else {
        // A bool becomes a small integer because fmt would print true or false, and
        // std::from_chars has no overload for bool. True is written as 1.
        return static_cast<std::conditional_t<std::is_same_v<T, bool>, std::uint8_t, T>>(value);
    }
}

// The Link functions pair names with fields once; a Reader or a Writer gives the direction.

struct Writer {
    // For floating-point fields fmt writes the shortest decimals that read back as the same value,
    // so nothing is lost on the way through the file.
    void operator()(const char* name, Number auto value) const { Put(name, fmt::to_string(Plain(value))); }
    void operator()(const char* name, const NvxStringT& text) const { Put(name, NvxUtils::String::ToUtf8(text)); }
    void operator()(const char* name, const HBX_TXRINFO::Name& text) const { (*this)(name, NvxUtl::FieldText(text)); }
    // A colour gets an element of its own because WriteColor uses fixed attribute names; two
    // colours on one element would clash.
    void operator()(const char* name, const CLR_COLORSPEC& color) const { WriteColor(Child(name).node, color); }
    void operator()(const char* name, const HBX_HATCHFILL& hatch) const { WriteHatch(Child(name).node, hatch); }

    // The copy is needed because append_child is not const. A pugi node is only a handle, so the
    // copy still changes the same tree.
    Writer Child(const char* name) const { return {pugi::xml_node(node).append_child(name)}; }
    // Writes one child of the same name per item, in order; Reader::Each relies on that order to
    // put the items back.
    void Each(const char* name, const auto& items, auto linkItem) const {
        for (const auto& item : items) linkItem(Child(name), item);
    }
    void Put(const char* name, const std::string& text) const {
        pugi::xml_node(node).append_attribute(name) = text.c_str();
    }

    pugi::xml_node node;
};

// Parses what Writer stored. Methods are const and report failure only through the shared flag, so
// a Link function needs no error handling of its own.
struct Reader {
    template <Number T>
    void operator()(const char* name, T& field) const {
        const std::string_view text = node.attribute(name).value();
        auto value = Plain(field);
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The number must use up the whole text and be finite: an absent attribute, "12a" and
        // "inf" all fail. So does 300 for a bool, which is parsed as an 8-bit value. The field may
        // still be assigned after a failure, so its content counts only while the flag holds.
        Require(error == std::errc() && end == text.data() + text.size() && std::isfinite(static_cast<double>(value)));
        field = static_cast<T>(value);
    }
    void operator()(const char* name, NvxStringT& text) const {
        // A missing text attribute reads as an empty string and does not clear the flag, unlike a
        // missing number.
        text = NvxUtils::String::FromUtf8(node.attribute(name).value());
    }
    void operator()(const char* name, HBX_TXRINFO::Name& field) const {
        NvxUtl::StringCopy(field, NvxUtils::String::FromUtf8(node.attribute(name).value()));
    }
    // Only the absence of the element counts as a failure here. ReadColor answers a default colour
    // for numbers it cannot parse, and the document stays sound.
    void operator()(const char* name, CLR_COLORSPEC& color) const { color = ReadColor(Child(name).node); }
    void operator()(const char* name, HBX_HATCHFILL& hatch) const { hatch = ReadHatch(Child(name).node); }

    Reader Child(const char* name) const {
        // The Reader returned for a missing element wraps a null node. pugixml lets such a node be
        // queried and answers with empty values, so the walk can go on.
        Require(!node.child(name).empty());
        return {node.child(name), sound};
    }
    template <class Items>
    void Each(const char* name, Items& items, auto linkItem) const {
        const auto elements = node.children(name);
        const auto count = static_cast<std::size_t>(std::distance(elements.begin(), elements.end()));
        // A vector takes its size from the file. A fixed array has no resize, so the file must
        // hold exactly as many elements as the array does.
        if constexpr (requires { items.resize(count); }) items.resize(count);
        Require(count == items.size());
        // Must come before the loop: with four elements for an array of three, the iterator would
        // run past the end.
        if (!sound) return;
        auto item = items.begin();
        for (const pugi::xml_node element : elements) linkItem(Reader{element, sound}, *item++);
    }
    void Require(bool condition) const { sound = sound && condition; }

    pugi::xml_node node;
    // A reference, so that child Readers and copies clear the same flag, and so that const methods
    // can do it.
    bool& sound;
};

// A lambda rather than a function template, because a generic lambda can be passed on as an
// argument without naming its types.
constexpr auto kLinkValue = [](auto link, auto& value) { link("value", value); };

// The auto& parameter becomes const when writing and mutable when reading, which lets one body
// serve both. The same holds for the other Link functions.
void LinkRect(auto link, auto& rect) {
    link("left", rect.left);
    link("top", rect.top);
    link("right", rect.right);
    link("bottom", rect.bottom);
}

void LinkTiling(auto link, auto& tiling) {
    link("width", tiling.width);
    link("height", tiling.height);
    link("xOffset", tiling.xOffset);
    link("yOffset", tiling.yOffset);
    link("interTileOffset", tiling.interTileOffset);
    link("flags", tiling.flags);
}

// These names are the file format. Renaming one of the numeric fields makes files written earlier
// fail to read.
void LinkFountain(auto link, auto& fountain) {
    link("type", fountain.type);
    link("flipped", fountain.flipped);
    link("angle", fountain.angle);
    link("skew", fountain.skew);
    link("xOffset", fountain.centerOffset.x);
    link("yOffset", fountain.centerOffset.y);
    link("xScale", fountain.scale.x);
    link("yScale", fountain.scale.y);
    link("anisotropic", fountain.anisotropic);
    link("spread", fountain.spreadMethod);
    link("steps", fountain.steps);
    link("padding", fountain.padding);
    link("mergeMode", fountain.mergeMode);
    link("rate", fountain.colors.rateMethod);
    link("acceleration", fountain.colors.acceleration);
    link.Each("stop", fountain.colors.stops, [](auto each, auto& stop) {
        each("position", stop.position);
        each("blend", stop.blendMode);
        each("midpoint", stop.midpoint);
        each("opacity", stop.opacity);
        each("ink", stop.color);
    });
}

void LinkPicture(auto link, auto& picture) {
    link("name", picture.fileName);
    LinkRect(link.Child("bounds"), picture.bounds);
    LinkRect(link.Child("originalBounds"), picture.originalBounds);
    // The amount is stored even when the adjustment is off, so it survives until the adjustment is
    // turned on again.
    const auto adjust = [&](const char* name, auto& adjustment) {
        const auto each = link.Child(name);
        each("on", adjustment.on);
        each("amount", adjustment.amount);
    };
    adjust("linearBlending", picture.parametric.linearBlending);
    adjust("radialBlending", picture.parametric.radialBlending);
    adjust("edgeMatch", picture.parametric.edgeMatch);
    adjust("brightness", picture.parametric.brightness);
    adjust("lightContrast", picture.parametric.contrastLighting);
    adjust("colorContrast", picture.parametric.contrastColor);
}

void LinkTexture(auto link, auto& info) {
    link("library", info.library);
    link("name", info.texture);
    link("style", info.style);
    link("resolution", info.resolution);
    link("maxTileWidth", info.maxTileWidth);
    link("count", info.parameterCount);
    // Writes the whole of the parameters, not just the first parameterCount of them, so the number
    // of elements does not depend on the count.
    link.Each("parameter", info.parameters, [](auto each, auto& parts) { each.Each("part", parts, kLinkValue); });
}

void LinkPostScript(auto link, auto& postScript) {
    link("procedure", postScript.procedure);
    link("count", postScript.parameterCount);
    link.Each("parameter", postScript.parameters, kLinkValue);
}

constexpr auto kLinkFill = [](auto link, auto& fill) {
    // Must stay first: when reading, the tests below depend on the type just parsed to know which
    // elements to expect.
    link("type", fill.type);
    link("angle", fill.angle);
    link("skew", fill.skew);
    link("overprint", fill.overprint);
    link("winding", fill.winding);
    const auto screen = link.Child("screen");
    screen("spotFunction", fill.screen.spotFunction);
    screen("frequency", fill.screen.frequency);
    screen("angle", fill.screen.angle);
    screen("flags", fill.screen.flags);

    if (auto* tiling = fill.GetTiling()) LinkTiling(link.Child("tiling"), *tiling);
    // Only the parts that belong to the type are stored; on reading, the others keep the defaults
    // of a new HBX_FILL. A part added here needs the same condition in both directions, which
    // sharing this code ensures.
    if (fill.type == HbxFillType::Uniform) link("ink", fill.color);
    if (fill.type == HbxFillType::Fountain) LinkFountain(link.Child("fountain"), fill.fountain);
    if (fill.type == HbxFillType::PostScript) LinkPostScript(link.Child("postScript"), fill.postScript);
    if (IsTwoColor(fill.type)) {
        link("foreground", fill.monoBitmap.foreground);
        link("background", fill.monoBitmap.background);
    }
    if (IsPicturePattern(fill.type)) LinkPicture(link.Child("picture"), fill.vector);
    if (fill.type == HbxFillType::Texture) LinkTexture(link.Child("texture"), fill.texture.info);
    if (fill.type == HbxFillType::Hatch) link("hatch", fill.hatch);
};

// The names of a description as a list, which is how they are stored.
struct StoredLabel {
    FillLabel label;
    std::vector<std::pair<NvxStringT, NvxStringT>> names;
};

constexpr auto kLinkLabel = [](auto link, auto& stored) {
    auto& description = stored.label.description;
    link("type", stored.label.type);
    link("identifier", description.identifier);
    link("instance", description.instanceIdentifier);
    link("creator", description.creator);
    link("revision", description.revision);
    link.Each("derivedFrom", description.derivedFrom, kLinkValue);
    // Each name becomes an element with its language and its text, so one label can carry several
    // languages.
    link.Each("name", stored.names, [](auto each, auto& name) {
        each("language", name.first);
        each("text", name.second);
    });
};

std::string Write(const char* root, const auto& value, auto link) {
    pugi::xml_document document;
    // Writer keeps only a handle into the document, so the document has to outlive the walk and be
    // saved after it.
    link(Writer{document}.Child(root), value);
    std::ostringstream text;
    document.save(text);
    return text.str();
}

bool Read(std::string_view xml, const char* root, auto& value, auto link) {
    pugi::xml_document document;
    bool sound = document.load_buffer(xml.data(), xml.size());
    // Runs even if loading failed. The flag is then already false and nothing sets it back to
    // true, so the walk is harmless and the answer stays false.
    link(Reader{document, sound}.Child(root), value);
    return sound;
}

// Enum fields arrive as bare numbers that no parser compared with the named values, so they are
// range-checked here.
bool IsSound(const HBX_FOUNTAINFILL& fountain) {
    const auto within = [](auto value, auto first, auto last) { return value >= first && value <= last; };
    const auto isSoundStop = [&](const CLR_FOUNTCOLOR& stop) {
        return stop.position <= 100 && within(stop.midpoint, 0, 100) && stop.blendMode <= ClrBlendMode::HueUpwards;
    };
    const auto& stops = fountain.colors.stops;
    // Stops must be in rising order because SetColorAtPosition searches for the first stop at or
    // after a position. Equal neighbours pass: 0, 50, 50, 100 is accepted, 0, 60, 40 is not.
    return within(fountain.type, ClrFountainFillType::Linear, ClrFountainFillType::Square) &&
           within(fountain.spreadMethod, HbxFountainFillSpreadMethod::Pad, HbxFountainFillSpreadMethod::Repeat) &&
           stops.size() >= 2 && std::ranges::all_of(stops, isSoundStop) &&
           std::ranges::is_sorted(stops, {}, &CLR_FOUNTCOLOR::position);
}

bool IsSound(const HBX_FILL& fill) {
    // Two ranges, because the values between Fountain and PostScript are not accepted.
    const bool known =
        fill.type <= HbxFillType::Fountain || (fill.type >= HbxFillType::PostScript && fill.type <= HbxFillType::Hatch);
    // The fountain is checked for every type. For a fill of another type it is the default one, so
    // the defaults must pass or no such fill could be read. Hatch angles are tested here because
    // ReadHatch parses them without Reader's check for finite numbers.
    return known && IsSound(fill.fountain) && fill.texture.info.parameterCount <= HBX_TXRINFO::kMaxParameters &&
           std::ranges::all_of(fill.hatch.lines, [](const HBX_HATCHLINE& line) { return std::isfinite(line.angle); });
}

}  // namespace

std::string FillToXml(const HBX_FILL& fill) { return Write("fill", fill, kLinkFill); }

std::optional<HBX_FILL> FillFromXml(std::string_view xml) {
    HBX_FILL fill;
    // IsSound looks at the fill only if the reading succeeded; either failure gives an empty
    // optional.
    return Read(xml, "fill", fill, kLinkFill) && IsSound(fill) ? std::optional(std::move(fill)) : std::nullopt;
}

std::string LabelToXml(const FillLabel& label) {
    const auto& names = label.description.name.GetAll();
    // The names are copied into a vector of pairs, which Reader can resize and fill in place;
    // LabelFromXml puts them back one language at a time.
    return Write("description", StoredLabel{label, {names.begin(), names.end()}}, kLinkLabel);
}

std::optional<FillLabel> LabelFromXml(std::string_view xml) {
    StoredLabel stored;
    if (!Read(xml, "description", stored, kLinkLabel)) return std::nullopt;
    for (const auto& [language, text] : stored.names) stored.label.description.name.SetLangString(language, text);
    return stored.label;
}

}  // namespace NvxHost
