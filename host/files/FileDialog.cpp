/*
 * Answers requests for files to open by asking a handler kept as a service for one run; without
 * one, the request counts as cancelled.
 */
#include <NvxHarness/FileChooser.h>

#include <NvxHost/files/SystemIO.h>

#include "core/Services.h"

namespace {

struct Chooser {
    std::function<std::vector<std::filesystem::path>(const NvxFileDlgParams&)> handler;
};

}  // namespace

bool NvxGetOpenFileName(NvxFileDlgParams& params) {
    params.paths.clear();
    // A copy, so the handler can replace itself while it runs.
    const auto handler = NvxHost::Service<Chooser>().handler;
    if (!handler) return false;

    for (const std::filesystem::path& chosen : handler(params)) {
        const NvxStringT path = SystemIO::FromNative(chosen);
        // Missing files are skipped before the single-choice stop, so the first existing one is
        // taken.
        if ((params.flags & NvxFileDlgParams::kFileMustExist) && !SystemIO::File::Exists(path)) continue;
        params.paths.push_back(path);
        if (!(params.flags & NvxFileDlgParams::kAllowSeveral)) break;
    }
    return !params.paths.empty();
}

void NvxHarness::OnFileChooser(std::function<std::vector<std::filesystem::path>(const NvxFileDlgParams&)> handler) {
    NvxHost::Service<Chooser>().handler = std::move(handler);
}
