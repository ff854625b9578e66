#pragma once

#include <NvxHost/model/FillRecords.h>

#include <pugixml.hpp>

namespace NvxHost {

/// A colour as an attribute, its spot and style names as two more.
void WriteColor(pugi::xml_node element, const CLR_COLORSPEC& color);
CLR_COLORSPEC ReadColor(pugi::xml_node element);

/// All of a hatch but its library and its flags.
void WriteHatch(pugi::xml_node element, const HBX_HATCHFILL& hatch);
HBX_HATCHFILL ReadHatch(pugi::xml_node element);

}  // namespace NvxHost
