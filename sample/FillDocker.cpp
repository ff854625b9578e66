/*
 * Assembles a working fill editor: the context is filled with the asset sources, then with an
 * editor over the document, and two fill dialogs are framed so that dismissing them cancels.
 * Members are initialised in the order of their declaration, so the document and the context exist
 * before the editor that needs both.
 */
#include <Sample/FillDocker.h>

#include <NvxHarness/Person.h>
#include <NvxHost/binding/Binding.h>
#include <Sample/RunningHost.h>

namespace Sample {
namespace {

AssetListDS* AddAssetBrowser(DataContext& context) {
    AddNew<AssetEngineDS>(context);
    AddNew<AssetMgrDS>(context);
    auto& list = AddNew<AssetListDS>(context);
    context.CreateDataSource(L"frame,FillDS");
    return &list;
}

FillEditor& AddEditor(DataContext& context, Document& document, const DockerOptions& options) {
    // These entries go in before PostConstruct, which makes the editor take the selection and so
    // ask for its aspect.
    if (options.aspect == Aspect::Transparency) context.Provide(FillEditor::kEditsTransparency, &document);
    if (options.hideFillTypeControls) context.Provide(FillEditor::kHidesFillTypeControls, &document);

    auto editor = options.makeEditor ? options.makeEditor(document) : std::make_unique<FillEditor>(document);
    editor->SetDataSourceProvider(context.GetDataSourceProvider());
    editor->PostConstruct();
    return dynamic_cast<FillEditor&>(*context.AddDataSource(editor.release()));
}

// The close box of a fill dialog does what its Cancel button does.
void CancelWhenDismissed(NvxHarness::Dialog& dialog, const std::function<void()>& show) {
    auto* editor = dynamic_cast<FillEditor*>(dialog.context.GetDataSource(FillEditor::kName));
    const std::size_t groups = editor ? editor->GetDocument().OpenGroups() : 0;
    show();
    // An unchanged count means that no button has ended the group that was open before the dialog
    // was shown. With one group open, OK leaves 0 and nothing is invoked; the close box leaves 1
    // and the cancel command runs. Without an editor the count is 0, which also keeps the null
    // pointer from being used.
    if (groups > 0 && editor->GetDocument().OpenGroups() == groups) Binding::Invoke(*editor, L"FillDialogCancel");
}

}  // namespace

FillDocker::FillDocker(const DockerOptions& options)
    : context(RunningHost::AppContext(), L"FillDocker", options.withCatalogue ? L"frame,fillStyle" : nullptr),
      catalogue(dynamic_cast<FillListsDatasource*>(context.GetDataSource(L"FillListsDatasource"))),
      assets(options.withAssets ? AddAssetBrowser(context) : nullptr),
      editor(AddEditor(context, document, options)) {
    NvxHarness::FrameDialog(FillEditor::kFillDialog, CancelWhenDismissed);
    NvxHarness::FrameDialog(FillEditor::kTextureFillDialog, CancelWhenDismissed);
}

}  // namespace Sample
