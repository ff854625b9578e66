#pragma once

#include <NvxHost/model/FountainFill.h>

#include <vector>

// Where colour stops and midpoints are, and how they move. Positions count 0 to 100 along the strip.

namespace fomui {

using Stops = CLR_FOUNTCOLOR_ARRAY;

inline constexpr int kStripEnd = 100;

inline int Count(const Stops& stops) { return static_cast<int>(stops.GetSize()); }

/// A selection may be shorter or longer than the stops.
inline bool IsSelected(const std::vector<bool>& bits, int index) {
    return index >= 0 && index < std::ssize(bits) && bits[index];
}

/// The position under a fraction of the strip's width.
int StripPosition(double fraction);

/// -1 when no segment starts at that stop.
int MidpointPosition(const Stops& stops, int index);

/// The nearest within `tolerance`, the first of two as near; the number of stops when there is none.
int FindStop(const Stops& stops, int position, int tolerance);
int FindMidpoint(const Stops& stops, int position, int tolerance);

/// False, and nothing moves, when the place is taken. The midpoint of a segment without width stays.
bool OffsetStop(Stops& stops, int index, int delta);
bool OffsetMidpoint(Stops& stops, int index, int delta);

/// Moves the selected inner stops and midpoints and puts the stops back in order, each keeping its bit. False, and
/// nothing moves, when one would leave its range or a stop land on another.
bool DragStops(Stops& stops, std::vector<bool>& selectedStops, const std::vector<bool>& selectedMidpoints, int delta);

/// Adds a stop with the colour and opacity that the fountain has there, and answers its index.
int InsertStop(HBX_FOUNTAINFILL& fountain, int position);

}  // namespace fomui
