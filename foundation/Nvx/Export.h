#pragma once

/// Marks a class or function that crosses a shared-library boundary. Everything else is hidden.
#define NVX_API __attribute__((visibility("default")))
