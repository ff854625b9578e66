/*
 * Starts the UI modules once the application member exists, and shuts them down before that member
 * is destroyed.
 */
#include <Sample/RunningHost.h>

#include <NvxFOMUI/Functions.h>

namespace Sample {

RunningHost::RunningHost(const std::filesystem::path& settingsFolder) : application_(settingsFolder) {
    NVXFOMUIInitModule();
    FOMUIInitialize(AfxGetInstanceHandle(), nullptr, nullptr);
}

RunningHost::~RunningHost() { FOMUIShutdown(); }

}  // namespace Sample
