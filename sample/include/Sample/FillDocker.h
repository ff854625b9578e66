#pragma once

#include <NvxFOMUI/FillLists.h>
#include <NvxHarness/AssetBrowser.h>
#include <Sample/FillEditor.h>

#include <functional>
#include <memory>

namespace Sample {

struct DockerOptions {
    Aspect aspect = Aspect::Fill;
    bool hideFillTypeControls = false;
    bool withCatalogue = true;
    bool withAssets = true;
    /// Makes a subclass of the editor in its place.
    std::function<std::unique_ptr<FillEditor>(Document&)> makeEditor;
};

/// All that editing fills takes: an empty document, and a data context with the catalogue, the asset browser and the
/// editor in it. The host must be running for as long as it lives.
class FillDocker {
public:
    explicit FillDocker(const DockerOptions& options = {});

    Document document;
    DataContext context;
    /// Both are null when they were not asked for.
    FillListsDatasource* const catalogue;
    AssetListDS* const assets;
    FillEditor& editor;
};

}  // namespace Sample
