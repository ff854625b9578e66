#pragma once

#include <Nvx/Geometry.h>

#include <cstdint>
#include <span>
#include <vector>

/// What a point of a path is. Its two top bits hold the NodeKind.
using NODETYPE = std::uint8_t;

enum class NodeKind {
    /// The first node of a figure.
    Move = 0,
    Line = 1,
    /// The end of a cubic curve whose start and control points are the three points before it.
    Curve = 2,
    Control = 3,
};

constexpr NodeKind KindOfNode(NODETYPE type) { return static_cast<NodeKind>(type >> 6U); }
constexpr NODETYPE MakeNodeType(NodeKind kind) { return static_cast<NODETYPE>(static_cast<unsigned>(kind) << 6U); }

namespace QlmCrv {

/// The corners of each figure, with lines in place of its curves.
NVX_API std::vector<std::vector<POINT>> FlattenFigures(std::span<const POINT> points, std::span<const NODETYPE> types);

/// The bounds of the path itself, without its control points; `top` lies above `bottom`.
NVX_API RECT GetTightBBox(std::span<const POINT> points, std::span<const NODETYPE> types);

}  // namespace QlmCrv
