#pragma once

#include <NvxHost/colour/Color.h>

#include <optional>

namespace fomui {

/// Runs the host's modal colour selector on `current`. Nothing when it is cancelled or cannot be made.
std::optional<CLR_COLORSPEC> ChooseColor(const CLR_COLORSPEC& current);

}  // namespace fomui
