#include <NvxHarness/Application.h>

#include <NvxHost/events/AppEvents.h>
#include <NvxHost/preferences/AppPrefManager.h>

#include <vector>

#include "core/Services.h"

namespace NvxHost {
namespace {

struct Run {
    std::filesystem::path settingsFolder;
    std::vector<std::function<void()>> stops;
};

// Never destroyed: modules use services while they unload, which may be at the very end of the process.
Run& CurrentRun() {
    static Run& run = *new Run;
    return run;
}

void Restart(const std::filesystem::path& settingsFolder) {
    Run& run = CurrentRun();
    while (!run.stops.empty()) {
        const auto stop = std::move(run.stops.back());
        run.stops.pop_back();
        stop();
    }
    run.settingsFolder = settingsFolder;
    CAppPrefManager::GetInstance().OpenStores(SettingsPath("preferences.ini"), SettingsPath("defaults.ini"));
}

}  // namespace

void CallOnStop(std::function<void()> stop) { CurrentRun().stops.push_back(std::move(stop)); }

std::filesystem::path SettingsPath(const std::filesystem::path& name) {
    const std::filesystem::path& folder = CurrentRun().settingsFolder;
    return folder.empty() ? folder : folder / name;
}

}  // namespace NvxHost

namespace NvxHarness {

Application::Application(const std::filesystem::path& settingsFolder) {
    std::filesystem::create_directories(settingsFolder);
    NvxHost::Restart(std::filesystem::absolute(settingsFolder));
}

Application::~Application() {  // NOLINT(bugprone-exception-escape): listeners must not throw at shut-down
    IAppEventBroadcaster::GetInstance().NotifyListeners(L"AppShuttingDown");
    NvxHost::Restart({});
}

}  // namespace NvxHarness
