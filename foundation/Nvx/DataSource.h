#pragma once

#include <Nvx/DataSourceImpl.h>

#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <typeinfo>

/// The base of a data source that a host completes by deriving from it. It schedules T::FillDataSourceMap, which
/// runs when the finished object is given its provider and PostConstruct is called.
template <class T>
class NVX_API PartialDataSource : public virtual DataSourceImpl {
public:
    PartialDataSource() { CallOnPostConstruct({this, &PartialDataSource::FillMap}); }
    /// The copy registers its own properties at its own PostConstruct.
    PartialDataSource(const PartialDataSource& other) : DataSourceImpl(other) {
        CallOnPostConstruct({this, &PartialDataSource::FillMap});
    }
    PartialDataSource& operator=(const PartialDataSource&) = default;

private:
    void FillMap() { static_cast<T*>(this)->FillDataSourceMap(); }
};

/// The base of a data source T that is registered under its class name.
template <class T>
class NVX_API DataSource : public PartialDataSource<T>, public IDataSourceBase {
public:
    /// The class name of T; the same pointer at every call.
    static const wchar_t* GetRegisteredDataSourceName() {
        static const NvxStringT strName = ClassName();
        return strName.GetString();
    }

    /// A T with its properties registered, or null when there is no memory for one. The caller owns it until it is
    /// added to a data context.
    static T* CreateDataSourceInstance(IDataSourceProvider* provider) {
        std::unique_ptr<T> source(new (std::nothrow) T);
        if (source) {
            source->SetDataSourceProvider(provider);
            static_cast<DataSourceImpl&>(*source).PostConstruct();
        }
        return source.release();
    }

    static void AutoCreateInstance(IDataSourceProvider*) {}

    const wchar_t* GetDataSourceName() const override { return GetRegisteredDataSourceName(); }
    IDataSourceBase* GetDataSourceBaseImpl() override { return this; }

protected:
    /// The provider's T, or null when it has none.
    static T* GetDataSource(IDataSourceProvider* provider) {
        IDataSource* source = provider ? provider->GetDataSource(GetRegisteredDataSourceName()) : nullptr;
        return source ? dynamic_cast<T*>(source->GetDataSourceBase()) : nullptr;
    }

private:
    static NvxStringT ClassName() {
        const std::unique_ptr<char, decltype(&std::free)> readable(
            abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, nullptr), &std::free);
        const std::string_view name = readable ? readable.get() : typeid(T).name();
        return std::wstring(name.begin(), name.end());
    }
};
