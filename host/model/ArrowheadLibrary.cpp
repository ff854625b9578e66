/*
 * Keeps the list of arrowheads that outlines choose from. The first use fills it with the built-in
 * shapes, and later calls add or replace entries with copies of the caller's blocks, so the caller
 * keeps its own. An index is a position in the list, and a handle belongs to the entry at that
 * position. FreeArrowList drops everything, after which the next use builds the list anew.
 */
#include <NvxHost/model/Arrowheads.h>

#include "core/Probes.h"
#include "core/Services.h"

using NvxUtl::OwnedBlock;

namespace {

struct BuiltIn {
    std::wstring_view name;
    /// A letter for each point, in the order of NodeKind: move, line, end of a curve, control point.
    std::string_view kinds;
    /// In tenths of the line's width.
    std::vector<POINT> points;
};

// Takes the shape by value because its points are scaled in place, from tenths of the line's width
// to units: an x of 30 becomes three line widths.
OwnedBlock MakeBlock(BuiltIn shape) {
    constexpr double kTenth = HBX_ARROWHEAD::kLineWidth / 10.0;
    UTLTransformPoint(shape.points, {{kTenth, 0}, {0, kTenth}});
    std::vector<NODETYPE> types;
    for (const char letter : shape.kinds) {
        // The position of the letter is the NodeKind value, so E gives 2. The string has to follow
        // the order of that enumeration.
        types.push_back(MakeNodeType(static_cast<NodeKind>(std::string_view("MLEc").find(letter))));
    }
    OwnedBlock block(ARRCreateArrowHead(shape.points, types));
    ARRSetArrowheadName(block.get(), shape.name);
    return block;
}

struct ArrowList {
    bool loaded = false;
    std::vector<OwnedBlock> entries;
    // Outlines may still hold the handles of entries that have been changed.
    std::vector<OwnedBlock> replaced;
    int idsGiven = 0;
};

ArrowList& Library() {
    auto& list = NvxHost::Service<ArrowList>();
    // The flag is set on the first call, so the shapes are added once for each life of the list.
    if (std::exchange(list.loaded, true)) return list;

    const BuiltIn shapes[] = {
        {L"Triangle", "MLLL", {{0, 15}, {32, 0}, {0, -15}, {0, 15}}},
        {L"Barb", "MLLLL", {{-10, 15}, {30, 0}, {-10, -15}, {-2, 0}, {-10, 15}}},
        {L"Diamond", "MLLLL", {{-6, 0}, {12, 13}, {30, 0}, {12, -13}, {-6, 0}}},
        {L"Bar", "MLLLL", {{0, 15}, {8, 15}, {8, -15}, {0, -15}, {0, 15}}},
        {L"Leaf", "MccEccE", {{-3, 0}, {-3, 24}, {18, 8}, {32, 4}, {20, -6}, {-3, -22}, {-3, 0}}},
    };
    for (const BuiltIn& shape : shapes) {
        // A shape whose block could not be made is left out, and the ones after it move down an
        // index.
        if (OwnedBlock block = MakeBlock(shape)) list.entries.push_back(std::move(block));
    }
    return list;
}

// Compares contents, not handles. An arrowhead that fails the check in LockedArrowhead is like
// nothing, not even itself.
bool AreAlike(const LockedArrowhead& a, const LockedArrowhead& b) {
    return a && b && a->name == b->name && a->lineOffset == b->lineOffset && std::ranges::equal(a.points, b.points) &&
           std::ranges::equal(a.nodeTypes, b.nodeTypes);
}

template <class Predicate>
int FindLast(Predicate matches) {
    // Searching from the end lets the latest of several equal entries win. The result is -1 for an
    // empty list as well as for no match.
    int index = ARRGetNumArrowheads() - 1;
    while (index >= 0 && !matches(ARRGetArrowheadHandle(index))) --index;
    return index;
}

OwnedBlock CopyOf(HMEM arrowhead) {
    // The lock serves as a check here: null or a block too short for its points is not copied.
    return OwnedBlock(LockedArrowhead(arrowhead) ? MEMMANDuplicate(arrowhead) : nullptr);
}

}  // namespace

int ARRGetNumArrowheads() { return static_cast<int>(Library().entries.size()); }

HMEM ARRGetArrowheadHandle(int index) {
    return index >= 0 && index < ARRGetNumArrowheads() ? Library().entries[index].get() : nullptr;
}

int ARRGetArrowheadIndex(HMEM arrowhead) {
    return FindLast([&](HMEM entry) { return entry == arrowhead; });
}

// Finds an equal arrowhead in another block too, where ARRGetArrowheadIndex needs the very handle
// of the entry.
int ARRGetArrowheadIndexEx(HMEM arrowhead) {
    const LockedArrowhead wanted(arrowhead);
    return FindLast([&](HMEM entry) { return AreAlike(wanted, LockedArrowhead(entry)); });
}

bool ARRAddArrowhead(HMEM arrowhead) {
    OwnedBlock copy = CopyOf(arrowhead);
    if (!copy || NvxHost::Fails("ARRAddArrowhead")) return false;
    Library().entries.push_back(std::move(copy));
    return true;
}

bool ARRChangeArrowhead(int index, HMEM arrowhead) {
    OwnedBlock copy = CopyOf(arrowhead);
    if (!copy || !ARRGetArrowheadHandle(index) || NvxHost::Fails("ARRChangeArrowhead")) return false;
    ArrowList& list = Library();
    // The old block moves to the replaced list instead of being freed, so its handle can still be
    // locked, though a search by handle no longer finds it.
    list.replaced.push_back(std::exchange(list.entries[index], std::move(copy)));
    return true;
}

int ARRGetNextArrowheadID() { return ++Library().idsGiven; }

void FreeArrowList() { NvxHost::Service<ArrowList>() = {}; }
