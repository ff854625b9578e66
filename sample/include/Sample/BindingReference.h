#pragma once

#include <Nvx/IDataSource.h>

#include <string>

namespace Sample {

/// "[Name]", then a line for each property and command in registration order: its name, "r", "rw" or "command", and
/// its value type, with tabs between.
std::string DescribeBindings(const IDataSource& source);

}  // namespace Sample
