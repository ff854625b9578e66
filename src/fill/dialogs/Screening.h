#pragma once

#include <NvxHost/colour/Color.h>

namespace fomui {

/// Runs the host's screening dialog. False, with `screen` as it was, when it is cancelled or cannot be made.
bool RunScreeningDialog(CLR_SCREENSPEC& screen);

}  // namespace fomui
