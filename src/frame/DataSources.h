#pragma once

#include <Nvx/DataSource.h>
#include <NvxHost/binding/DataContext.h>

namespace fomui {

/// The T of that name in the data context of `from`; null when there is none.
template <class T>
T* FindDataSource(const IDataSource& from, std::wstring_view name = T::GetRegisteredDataSourceName()) {
    IDataContext* context = from.GetDataContext();
    return context ? dynamic_cast<T*>(context->GetDataSource(name)) : nullptr;
}

/// That interface of the host's data source that offers it, in the data context of `from`; null when there is none.
template <class Interface>
Interface* FindInterface(const IDataSource& from) {
    IDataContext* context = from.GetDataContext();
    INuvexGeneric* source = context ? context->GetDataSourceInterface(Interface::kSourceName) : nullptr;
    void* found = nullptr;
    return source && source->FindInterfaceByIID(Interface::kIID, &found) ? static_cast<Interface*>(found) : nullptr;
}

/// What runs the dialogs of `source`; null when it has no data context, or its host no such manager.
IUserInterfaceMgr* DialogManagerOf(const IDataSource& source);
/// Runs a modal dialog on the data context of `source`. False when it was cancelled, or could not run.
bool RunDialog(const IDataSource& source, const WCmnUI_Guid& dialog);
void CloseDialog(const IDataSource& source, const WCmnUI_Guid& dialog, int resultCode);

/// A T in a data context of its own under the application's, as the flat dialog entry points need it. It is false
/// when the data source could not be made.
template <class T>
class LocalDataSource {
public:
    explicit LocalDataSource(const NvxStringT& contextName)
        : context_(NvxComponent::GetAppInterface()->GetDataContext(), contextName) {
        IDataSource* added = context_.AddDataSource(T::CreateDataSourceInstance(context_.GetDataSourceProvider()));
        if (added) source_ = dynamic_cast<T*>(added->GetDataSourceBase());
    }

    explicit operator bool() const { return source_ != nullptr; }
    T* operator->() const { return source_; }

private:
    DataContext context_;
    T* source_ = nullptr;
};

}  // namespace fomui
