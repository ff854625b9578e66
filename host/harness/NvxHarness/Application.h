#pragma once

#include <Nvx/Export.h>

#include <filesystem>

namespace NvxHarness {

/// One run of the host; only one exists at a time. All that the host stores goes under `settingsFolder`, and all
/// else that it holds ends with this object, so that the next run starts from those files alone.
class NVX_API Application {
public:
    explicit Application(const std::filesystem::path& settingsFolder);
    /// Posts "AppShuttingDown", ends the services and writes the preferences back.
    ~Application();  // NOLINT(bugprone-exception-escape): listeners must not throw at shut-down

    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
};

/// Sets how the user writes numbers. A run starts with '.' and ','.
NVX_API void SetNumberFormat(wchar_t decimal, wchar_t grouping);

}  // namespace NvxHarness
