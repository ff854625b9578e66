#pragma once

#include <NvxHost/colour/ColorSelector.h>

#include <functional>
#include <optional>

namespace NvxHarness {

/// What the modal colour selector shows when it opens.
struct ColorRequest {
    WCmnUI_Guid dialog;
    CLR_COLORSPEC color;
    CLR_COLORSPEC reference;
    int options = 0;
};

/// The handler answers the colour that the person confirms, or nothing to cancel. The probe "CreateColorSelector"
/// keeps the selector from being made.
NVX_API void OnColorSelector(std::function<std::optional<CLR_COLORSPEC>(const ColorRequest&)> handler);

}  // namespace NvxHarness
