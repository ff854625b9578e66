#pragma once

#include <filesystem>
#include <functional>
#include <memory>

namespace NvxHost {

/// Has `stop` run when the host stops, before those given earlier.
void CallOnStop(std::function<void()> stop);

/// The running host's one T: made on first use, destroyed when the host stops.
template <class T>
T& Service() {
    static T* instance = nullptr;
    if (!instance) {
        instance = new T();
        CallOnStop([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

/// The place of a file or folder under the settings folder; empty while no folder has been chosen.
std::filesystem::path SettingsPath(const std::filesystem::path& name);

}  // namespace NvxHost
