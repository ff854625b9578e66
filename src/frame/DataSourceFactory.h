#pragma once

#include <Nvx/DataSource.h>
#include <NvxHost/binding/DataContext.h>

namespace fomui {

/// Lets the host create a T by key, for as long as the factory lives.
template <class T>
class DataSourceFactory final : public IDataSourceFactory {
public:
    explicit DataSourceFactory(NvxStringT key) : key_(std::move(key)) {
        // Made now, so that at unload the name outlives the factory.
        T::GetRegisteredDataSourceName();
        IDataSourceRegistrar::GetInstance().Register(*this);
    }
    ~DataSourceFactory() override { IDataSourceRegistrar::GetInstance().Unregister(*this); }

    DataSourceFactory(const DataSourceFactory&) = delete;
    DataSourceFactory& operator=(const DataSourceFactory&) = delete;

    void OnRegistered() override {}
    void OnUnregistered() override {}
    const wchar_t* GetDataSourceName() const override { return T::GetRegisteredDataSourceName(); }
    IDataSource* CreateDataSource(IDataSourceProvider* provider) override {
        return T::CreateDataSourceInstance(provider);
    }
    void OnDataSourceCreated() override {}
    const wchar_t* GetKey() const override { return key_.GetString(); }

private:
    NvxStringT key_;
};

}  // namespace fomui
