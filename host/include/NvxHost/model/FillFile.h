#pragma once

#include <NvxHost/model/FillStyle.h>

// A fill file is a zip container with the entries "description.xml", "fill.xml", "thumbnail.png" and, for a pattern,
// "picture". No other entry is looked at.

namespace NvxFOM {

/// The style of the fill, whose Fill_Name holds the description and the fill as it was stored. Null for a file that
/// is not a complete and sound fill file.
NVX_API std::unique_ptr<Styles::Style> LoadFill(const NvxStringT& path, FillDescription& description);

/// Replaces the file whole, or leaves it alone and answers false. The file gets a new instance identifier, and a new
/// identifier when the description has none. `sheet` may be null.
NVX_API bool SaveFill(const NvxStringT& path, const Styles::Style& style, FillDescription description,
                      FOMStyleSheet* sheet, const ColorSystem::ColorContext& context);

}  // namespace NvxFOM
