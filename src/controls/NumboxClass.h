#pragma once

namespace fomui {

/// Registers the window class of the numeric-entry control unless there is one of that name. It stays until the
/// library unloads, which also destroys the windows that are left.
void RegisterNumboxClass();

}  // namespace fomui
