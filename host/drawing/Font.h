#pragma once

#include <include/core/SkFont.h>

namespace NvxHost {

/// The user-interface font, that many pixels high.
SkFont InterfaceFont(float size);

}  // namespace NvxHost
