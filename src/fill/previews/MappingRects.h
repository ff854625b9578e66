#pragma once

#include <NvxHost/model/FillRecords.h>

// Which part of a fill's plane a preview shows. All are centred on the origin, with y upwards.

namespace fomui {

RECT CentredRect(std::int32_t width, std::int32_t height);

/// One tile, or the least square that holds one. `tiling` is null for a fill that has no tiles.
RECT TileMapping(const HBX_TILING* tiling);
RECT SquareTileMapping(const HBX_TILING* tiling);

/// The square of that side, cut down to the shape of `target`. An empty target leaves it whole.
RECT MappingShapedLike(std::int32_t side, const RECT& target);

}  // namespace fomui
