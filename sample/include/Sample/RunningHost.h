#pragma once

#include <NvxHarness/Application.h>
#include <NvxHost/binding/DataContext.h>

#include <filesystem>

namespace Sample {

/// The host, started on a settings folder, with the library initialised in it.
class RunningHost {
public:
    explicit RunningHost(const std::filesystem::path& settingsFolder);
    ~RunningHost();

    static DataContext& AppContext() { return NvxComponent::GetAppInterface()->GetDataContext(); }

private:
    NvxHarness::Application application_;
};

/// Creates a T in `context`, which owns it.
template <class T>
T& AddNew(IDataContext& context) {
    return dynamic_cast<T&>(*context.AddDataSource(T::CreateDataSourceInstance(context.GetDataSourceProvider())));
}

}  // namespace Sample
