#pragma once

#include <NvxHarness/MarkerControl.h>
#include <NvxHost/core/Guid.h>

/// The layout of the two-colour pattern editor.
namespace Sample::PatternDialog {

inline constexpr WCmnUI_Guid kId(L"3dae01a0-6c1f-42bf-a1bc-639536369e06");
inline constexpr const wchar_t* kDataSourceKey = L"frame,CreatePatternDialogDS";

/// The grid, `side` pixels square.
inline NvxHarness::MarkerControl Canvas(IDataSource& editor, int side) {
    return {editor,
            {L"Markers", L"SelectedMarkers", L"NewMarkerHandler", L"ConstraintEnforcer", L"OnCommitMarker",
             L"ImageList", L"PreviewImage"},
            {side, side}};
}

}  // namespace Sample::PatternDialog
