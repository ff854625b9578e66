#pragma once

#include <Sample/BindingReference.h>
#include <Sample/OutlineLayouts.h>

#include "HostTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

using Points = std::vector<POINT>;

/// The scheme's colours for dashes and arrowheads, and for what lies between them.
inline const std::uint32_t kInk = WindowPainter::Schemes().GetColor(WindowPainter::SchemeColor::Text).Opaque();
inline const std::uint32_t kPaper = WindowPainter::Schemes().GetColor(WindowPainter::SchemeColor::Window).Opaque();

/// One figure of straight lines, unless `kinds` says otherwise.
inline NvxUtl::OwnedBlock MakeArrowhead(const Points& points, const std::vector<NodeKind>& kinds = {NodeKind::Move}) {
    std::vector<NODETYPE> types(points.size(), MakeNodeType(NodeKind::Line));
    std::ranges::transform(kinds, types.begin(), MakeNodeType);
    return NvxUtl::OwnedBlock(ARRCreateArrowHead(points, types));
}

inline Points PointsOf(HMEM arrowhead) {
    const LockedArrowhead arrow(arrowhead);
    return {arrow.points.begin(), arrow.points.end()};
}

inline NvxStringT NameOf(HMEM arrowhead) { return NvxUtl::FieldText(LockedArrowhead(arrowhead)->name); }

/// The table of a data source on one line, with blanks between the columns and ", " between the rows.
inline std::string TableOf(const IDataSource& source) {
    std::string table;
    for (const char c : Sample::DescribeBindings(source))
        table += c == '\n' ? ", " : std::string(1, c == '\t' ? ' ' : c);
    return table.substr(0, table.size() - 2);
}
