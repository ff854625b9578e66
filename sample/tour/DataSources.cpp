/*
 * Writes a text file of the properties and commands that the data sources offer. Sources made by
 * the registered factories come first, then those created here by type or borrowed from a fill
 * docker. The texture options come last, described from inside their dialog.
 */
#include <NvxFOMUI/ArrowheadDialogs.h>
#include <NvxFOMUI/ArrowheadEditor.h>
#include <NvxFOMUI/Functions.h>
#include <NvxFOMUI/LineStyleEditor.h>
#include <NvxHarness/Person.h>
#include <Sample/BindingReference.h>
#include <Sample/FillDocker.h>
#include <Sample/RunningHost.h>

#include <fstream>
#include <iostream>
#include <vector>

#include "Stops.h"

namespace {

// This data source exists only while its dialog is open.
std::string DescribeTextureOptions() {
    const WCmnUI_Guid id(L"c8842d0c-21ba-4b37-b932-d928cab88a7d");
    std::string text;
    // The handler runs during the TxrItems_TextureOptions call below and fills the text from
    // there.
    NvxHarness::OnDialog(id, [&](NvxHarness::Dialog& dialog) {
        text = Sample::DescribeBindings(*dialog.context.GetDataSource(L"TextureOptionsDialogDS"));
    });
    HBX_FILL fill{.type = HbxFillType::Texture};
    TxrItems_TextureOptions(nullptr, &fill, nullptr);
    // The handler refers to locals of this function, so it is taken off before they go.
    NvxHarness::OnDialog(id, nullptr);
    return text;
}

}  // namespace

void Tour::ListDataSources(const std::filesystem::path& output) {
    DataContext context(Sample::RunningHost::AppContext(), L"Reference");
    std::vector<const IDataSource*> sources;
    for (const IDataSourceFactory* factory : IDataSourceRegistrar::GetInstance().GetFactories()) {
        sources.push_back(context.CreateDataSource(factory->GetKey()));
    }
    // The list keeps a pointer to its editor, so the docker must outlive the writing loop.
    const Sample::FillDocker docker;
    sources.push_back(&docker.editor);
    sources.push_back(&Sample::AddNew<ArrowheadAttributesDS>(context));
    sources.push_back(&Sample::AddNew<CreateArrowheadDS>(context));
    sources.push_back(&Sample::AddNew<EditArrowheadDS>(context));
    sources.push_back(&Sample::AddNew<EditLineStyleDS>(context));

    std::ofstream file;
    // Set before opening, so a file that cannot be opened throws too.
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file.open(output / "data-sources.txt");
    for (const IDataSource* source : sources) file << Sample::DescribeBindings(*source);
    file << DescribeTextureOptions();
    file.close();
    // The one added is the texture options source, which is never in the list.
    std::cout << "data-sources.txt: the properties and commands of " << sources.size() + 1 << " data sources\n";
}
