#pragma once

#include <string_view>

namespace NvxHost {

/// Reports a call to the probes of that operation, and answers whether one of them wants it to fail.
bool Fails(std::string_view operation);

}  // namespace NvxHost
