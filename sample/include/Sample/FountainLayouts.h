/*
 * Names the properties and commands of the editor that each marker control is bound to. The names
 * are given by position, so their order matters as much as their spelling.
 */
#pragma once

#include <NvxHarness/MarkerControl.h>

// The two marker controls of the host's fountain panel.

namespace Sample {

inline NvxHarness::MarkerControl GradientStripOf(IDataSource& editor, CSize size, std::uint32_t dpi = 96) {
    return {editor,
            {L"GradientEditorMarkers", L"GradientEditorSelectedMarkers", L"GradientEditorNewMarkerHandler",
             L"GradientEditorConstraintEnforcer", L"OnCommitGradientEditorMarker", L"FountainFillImageList",
             L"GradientEditorPreviewImage"},
            size,
            dpi};
}

// The same side serves as width and height, and the resolution is left at the default of
// MarkerControl. The image list is the one that the gradient strip uses too.
inline NvxHarness::MarkerControl FountainPreviewOf(IDataSource& editor, int side) {
    return {editor,
            {L"FountainFillMarkers", L"FountainFillSelectedMarkers", L"FountainFillNewMarkerHandler",
             L"FountainFillConstraintEnforcer", L"OnCommitFountainFillMarker", L"FountainFillImageList",
             L"FountainFillPreviewImage"},
            {side, side}};
}

}  // namespace Sample
