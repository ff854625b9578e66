/*
 * Stores colours and hatches as attributes and child elements of a node the caller supplies, and
 * reads them back. The hatch functions use the colour functions for the background and for each
 * family of lines. Nothing here reports an error: what cannot be read comes back as a default.
 */
#include "model/HatchXml.h"

#include <NvxHost/core/Text.h>

#include <fmt/format.h>

#include <sstream>

namespace NvxHost {

using NvxUtils::String::FromUtf8;
using NvxUtils::String::ToUtf8;

void WriteColor(pugi::xml_node element, const CLR_COLORSPEC& color) {
    // One attribute holds the model number followed by every component, separated by spaces,
    // whatever the model uses.
    element.append_attribute("color") =
        fmt::format("{} {}", static_cast<int>(color.model), fmt::join(color.components, " ")).c_str();
    // Empty names are left out; a missing attribute reads back as an empty string, so the result
    // is the same.
    if (!color.spotName.IsEmpty()) element.append_attribute("spot") = ToUtf8(color.spotName).c_str();
    if (!color.styleName.IsEmpty()) element.append_attribute("colorStyle") = ToUtf8(color.styleName).c_str();
}

CLR_COLORSPEC ReadColor(pugi::xml_node element) {
    std::istringstream numbers(element.attribute("color").value());
    std::uint16_t model = 0;
    CLR_COLORSPEC color;
    numbers >> model;
    for (std::uint16_t& component : color.components) numbers >> component;
    // One test is enough, since a stream that has failed stays failed. Too few numbers give a
    // default colour without names.
    if (!numbers) return {};
    color.model = static_cast<ClrModel>(model);
    color.spotName = FromUtf8(element.attribute("spot").value());
    color.styleName = FromUtf8(element.attribute("colorStyle").value());
    return color;
}

void WriteHatch(pugi::xml_node element, const HBX_HATCHFILL& hatch) {
    element.append_attribute("name") = ToUtf8(hatch.name).c_str();
    element.append_attribute("scaleLines") = hatch.scaleLines;
    element.append_attribute("world") = hatch.worldCoordinates;
    // The background shares the hatch's own element, so no hatch attribute may be called color,
    // spot or colorStyle.
    WriteColor(element, hatch.background);
    for (const HBX_HATCHLINE& line : hatch.lines) {
        pugi::xml_node family = element.append_child("lines");
        family.append_attribute("angle") = line.angle;
        family.append_attribute("spacing") = line.spacing;
        family.append_attribute("width") = line.width;
        WriteColor(family, line.color);
    }
}

HBX_HATCHFILL ReadHatch(pugi::xml_node element) {
    HBX_HATCHFILL hatch{.background = ReadColor(element),
                        .name = FromUtf8(element.attribute("name").value()),
                        .scaleLines = element.attribute("scaleLines").as_bool(),
                        .worldCoordinates = element.attribute("world").as_bool()};
    for (const pugi::xml_node family : element.children("lines")) {
        // The values fill HBX_HATCHLINE by position: angle, spacing, width, colour. A missing
        // number becomes 0.
        hatch.lines.push_back({family.attribute("angle").as_double(), family.attribute("spacing").as_int(),
                               family.attribute("width").as_int(), ReadColor(family)});
    }
    return hatch;
}

}  // namespace NvxHost
