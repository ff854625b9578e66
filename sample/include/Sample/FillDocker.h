#pragma once

#include <NvxFOMUI/FillLists.h>
#include <Sample/FillEditor.h>

#include <functional>
#include <memory>

namespace Sample {

struct DockerOptions {
    Aspect aspect = Aspect::Fill;
    bool hideFillTypeControls = false;
    bool withCatalogue = true;
    /// Makes a subclass of the editor in its place.
    std::function<std::unique_ptr<FillEditor>(Document&)> makeEditor;
};

/// All that editing fills takes: an empty document, and a data context with the catalogue and the editor in it. The
/// host must be running for as long as it lives.
class FillDocker {
public:
    explicit FillDocker(const DockerOptions& options = {});

    Document document;
    DataContext context;
    /// Null when it was not asked for.
    FillListsDatasource* const catalogue;
    FillEditor& editor;
};

}  // namespace Sample
