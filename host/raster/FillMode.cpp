/*
 * Creates and fills in the fill modes that a raster state can point to, which RenderFountainFill
 * later reads.
 */
#include <NvxHost/raster/FillMode.h>

#include <NvxHost/raster/Rip.h>

#include "core/Probes.h"

void RIPDestroyFillMode(_RFILLMODE* mode) { delete mode; }

QlmRip::FillMode RIPCreateFillMode() {
    return QlmRip::FillMode(NvxHost::Fails("RIPCreateFillMode") ? nullptr : new _RFILLMODE);
}

void RIPChangeFillMode(_RFILLMODE& mode, _RFILLMODE::Type type, std::uint32_t steps, std::uint32_t colorCount,
                       std::int32_t angle, POINT center, std::int32_t padding) {
    mode.type = type;
    mode.steps = steps;
    mode.colorCount = colorCount;
    mode.angle = angle;
    mode.center = center;
    mode.padding = padding;
}

void RIPSetFillMidpoint(_RFILLMODE& mode, std::int32_t percent) { mode.midpoint = percent; }

// Returns the previous mode so that the caller can put it back. The state just points to the mode,
// which must outlive its use there.
const _RFILLMODE* RIPSetFillMode(_RS& state, const _RFILLMODE* mode) { return std::exchange(state.fillMode, mode); }
