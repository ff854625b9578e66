#include <NvxFOMUI/ArrowheadDialogs.h>
#include <NvxFOMUI/ArrowheadEditor.h>
#include <NvxFOMUI/LineStyleEditor.h>
#include <Sample/BindingReference.h>
#include <Sample/FillDocker.h>
#include <Sample/RunningHost.h>

#include <fstream>
#include <iostream>
#include <vector>

#include "Stops.h"

void Tour::ListDataSources(const std::filesystem::path& output) {
    DataContext context(Sample::RunningHost::AppContext(), L"Reference");
    std::vector<const IDataSource*> sources;
    for (const IDataSourceFactory* factory : IDataSourceRegistrar::GetInstance().GetFactories()) {
        sources.push_back(context.CreateDataSource(factory->GetKey()));
    }
    const Sample::FillDocker docker;
    sources.push_back(&docker.editor);
    sources.push_back(&Sample::AddNew<ArrowheadAttributesDS>(context));
    sources.push_back(&Sample::AddNew<CreateArrowheadDS>(context));
    sources.push_back(&Sample::AddNew<EditArrowheadDS>(context));
    sources.push_back(&Sample::AddNew<EditLineStyleDS>(context));

    std::ofstream file;
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file.open(output / "data-sources.txt");
    for (const IDataSource* source : sources) file << Sample::DescribeBindings(*source);
    file.close();
    std::cout << "data-sources.txt: the properties and commands of " << sources.size() << " data sources\n";
}
