#pragma once

#include <Nvx/String.h>
#include <NvxHost/drawing/DeviceContext.h>
#include <NvxHost/math/Matrix.h>
#include <NvxHost/math/Paths.h>
#include <NvxHost/memory/MovableMemory.h>

#include <array>

// An arrowhead is drawn for a line of a fixed width that comes from the left and ends at the origin; y grows upwards.

/// The head of an arrowhead's block. The points follow it, then a node type for each.
struct HBX_ARROWHEAD {
    static constexpr std::int32_t kLineWidth = 127000;
    /// How far from the origin a shape may reach.
    static constexpr std::int32_t kReach = 1016000;
    static constexpr int kNameSize = 128;

    /// How far the line ends behind the origin, from 0 to kReach.
    std::int32_t lineOffset = 0;
    std::uint16_t pointCount = 0;
    std::array<wchar_t, kNameSize> name{};
};

/// How an outline changes the arrowhead at one of its ends.
struct NVX_API HBX_ARROWATTRIB {
    /// The size on a line of HBX_ARROWHEAD::kLineWidth; 0 leaves the shape's own. The sign does not count.
    std::int32_t length = 0;
    std::int32_t width = 0;
    /// Percent of the length and of the width.
    double xOffset = 0;
    double yOffset = 0;
    std::uint8_t mirrorHorizontally = 0;
    std::uint8_t mirrorVertically = 0;
    /// Millionths of a degree, anticlockwise.
    std::int32_t rotation = 0;

    /// Turns a stored size into the size on an outline of that width, or back. An outline without width changes none.
    static std::int32_t AdjustSizeForOutline(std::int32_t size, std::int32_t outlineWidth, bool toDisplay);

    void SetDisplayLength(std::int32_t size, std::int32_t outlineWidth) {
        length = AdjustSizeForOutline(size, outlineWidth, false);
    }
    void SetDisplayWidth(std::int32_t size, std::int32_t outlineWidth) {
        width = AdjustSizeForOutline(size, outlineWidth, false);
    }
    void Clear() { *this = {}; }

    bool operator==(const HBX_ARROWATTRIB&) const = default;
};

/// The end of a line, as the engine names it and as the painter does.
enum class ArrowMatrixKind { Left = 0x4803, Right = 0x4804 };
enum class ArrowSide { Left = 1402, Right = 1403 };

struct ArrowShape {
    std::span<POINT> points;
    std::span<NODETYPE> nodeTypes;
};

/// The arrays that follow `record` in its block.
NVX_API ArrowShape ARRGetArrowDisplayPointers(HBX_ARROWHEAD& record);

/// Keeps an arrowhead locked. It is false, and has no points, when the lock failed or the block is no arrowhead.
class NVX_API LockedArrowhead : public ArrowShape {
public:
    explicit LockedArrowhead(HMEM arrowhead);

    explicit operator bool() const { return sound_; }
    HBX_ARROWHEAD* operator->() const { return record_.get(); }

private:
    NvxUtl::LockedBlock<HBX_ARROWHEAD> record_;
    bool sound_ = false;
};

/// A new block without a name, which the caller frees; null on failure.
NVX_API HMEM ARRCreateArrowHead(std::span<const POINT> points, std::span<const NODETYPE> nodeTypes);
/// A name that is too long is cut.
NVX_API bool ARRSetArrowheadName(HMEM arrowhead, std::wstring_view name);

/// Appends to `matrix` what the attributes do to the shape. False when the arrowhead cannot be read.
NVX_API bool HBXGetArrowMatrix(HMEM arrowhead, ArrowMatrixKind kind, const HBX_ARROWATTRIB& attributes, MATRIX& matrix);

// The library. It keeps copies of what it is given, and their handles last until FreeArrowList.

NVX_API int ARRGetNumArrowheads();
/// Null when there is no such entry.
NVX_API HMEM ARRGetArrowheadHandle(int index);
/// The entry with that very handle, or -1.
NVX_API int ARRGetArrowheadIndex(HMEM arrowhead);
/// The last entry with that shape and name, or -1.
NVX_API int ARRGetArrowheadIndexEx(HMEM arrowhead);
NVX_API bool ARRAddArrowhead(HMEM arrowhead);
/// The entry gets a new handle; its old one keeps the old shape.
NVX_API bool ARRChangeArrowhead(int index, HMEM arrowhead);
/// A number for a default name, a new one at each call.
NVX_API int ARRGetNextArrowheadID();
/// Frees the entries. The next use starts from the built-in shapes again.
NVX_API void FreeArrowList();

/// Paints the arrowhead at the end of its line, made smaller where it would not fit.
NVX_API void ARRPaintArrowIntoDC(const OQICDC& dc, const RECT& rect, HMEM arrowhead, const HBX_ARROWATTRIB& attributes,
                                 ArrowSide side);
/// Maps the origin to the centre of `frame`; at zoom 1 it shows twice an arrowhead's reach.
NVX_API void ARRSetArrowMapMode(const OQICDC& dc, double zoom, const RECT& frame, ArrowSide side);
/// Adjusts `to`, so that a shape of those bounds, dragged there from `from`, stays within reach and comes to rest on
/// the line's axis when its middle is within two pixels of it.
NVX_API void ARRSnapDraggingArrow(const OQICDC& dc, POINT from, POINT& to, const RECT& bounds);
