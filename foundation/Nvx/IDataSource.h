#pragma once

#include <Nvx/Delegate.h>
#include <Nvx/RuntimeType.h>
#include <Nvx/String.h>

#include <functional>
#include <string_view>
#include <vector>

namespace NvxUtils {
class Guid;
}
using GUID = NvxUtils::Guid;

class IDataContext;
class IDataSource;

/// The form in which a data source is handed back; it converts to the concrete class.
class NVX_API IDataSourceBase {
public:
    virtual ~IDataSourceBase() = default;
};

class NVX_API INuvexGeneric {
public:
    /// Stores the interface of that identifier in `out`; false when the object has none.
    virtual bool FindInterfaceByIID(const GUID& iid, void** out) = 0;
    virtual void Destroy() = 0;
    /// The name under which a data context holds the object.
    virtual const wchar_t* GetDataSourceName() const = 0;
    /// Null until a provider has been set.
    virtual IDataContext* GetDataContext() const = 0;
    virtual IDataSourceBase* GetDataSourceBase() = 0;
    virtual IDataSourceBase* GetDataSourceBaseImpl() = 0;

protected:
    ~INuvexGeneric() = default;
};

/// Receives a notification: property names joined by commas, "*" for all, "-Name" to except one.
using PropertyListener = NvxUtils::Delegate<void(const NvxStringT& names)>;

class NVX_API IBroadcaster {
public:
    /// The listener hears every notification.
    virtual void Register(const PropertyListener& listener) = 0;
    virtual void UnRegister(const PropertyListener& listener) = 0;
    /// The listener hears the notifications that cover `property`.
    virtual void RegisterP(const PropertyListener& listener, const NvxStringT& property) = 0;
    virtual void UnRegisterP(const PropertyListener& listener, const NvxStringT& property) = 0;
    virtual void UpdateListeners(const NvxStringT& names) = 0;
    virtual bool AreListenersAvailable() const = 0;
    virtual bool IsNothingRegistered() const = 0;
    /// The properties given to RegisterP.
    virtual std::vector<NvxStringT> GetRegisteredProperties() const = 0;
    virtual ~IBroadcaster() = default;
};

class NVX_API IReflectable {
public:
    /// A property with its value type, or a command with its function type.
    using EntryVisitor = std::function<void(const NvxStringT& name, const runtime_type_base& type)>;
    using DestroyHandler = NvxUtils::Delegate<void()>;

    virtual bool IsProperty(std::wstring_view name) const = 0;
    virtual bool IsWritableProperty(std::wstring_view name) const = 0;
    /// The delegate of "get_Name", "put_Name" or a command; empty unless it has exactly that signature.
    virtual NvxUtils::DelegateMemento GetDynamicDelegate(std::wstring_view name,
                                                         const runtime_type_base& signature) const = 0;
    /// The value type of a property, const when it is read-only; null for any other name.
    virtual const runtime_type_base* GetDynamicType(std::wstring_view name) const = 0;
    /// The handler runs when the object is being destroyed, and must not call it.
    virtual void AddDestroyHandler(const DestroyHandler& handler) = 0;
    virtual void RemoveDestroyHandler(const DestroyHandler& handler) = 0;
    /// Visits the properties and commands in registration order.
    virtual void IterateEntries(const EntryVisitor& visit) const = 0;
    virtual ~IReflectable() = default;

protected:
    virtual void _AddDelegate(NvxStringT name, NvxUtils::DelegateMemento delegate, const runtime_type_base& type) = 0;
    virtual void _AddType(NvxStringT name, const runtime_type_base& type) = 0;
    virtual NvxUtils::DelegateMemento _GetDelegate(std::wstring_view name) const = 0;
    /// The type of any registered name; null when there is none.
    virtual const runtime_type_base* _GetType(std::wstring_view name) const = 0;
};

/// An object with named, typed properties and commands, to which controls bind.
class NVX_API IDataSource : public INuvexGeneric, public IBroadcaster, public IReflectable {};

/// What a data source knows of its surroundings.
class NVX_API IDataSourceProvider {
public:
    virtual IDataContext* GetDataContext() = 0;
    /// Null when there is no data source of that name.
    virtual IDataSource* GetDataSource(std::wstring_view name) = 0;
    /// What the host has put under that identifier, or null.
    virtual void* Lookup(const GUID& id) = 0;

protected:
    ~IDataSourceProvider() = default;
};

class NVX_API IDataSourceFactory {
public:
    virtual ~IDataSourceFactory() = default;
    virtual void OnRegistered() = 0;
    virtual void OnUnregistered() = 0;
    virtual const wchar_t* GetDataSourceName() const = 0;
    /// The caller owns the result, which is null when there is no memory for it.
    virtual IDataSource* CreateDataSource(IDataSourceProvider* provider) = 0;
    virtual void OnDataSourceCreated() = 0;
    virtual const wchar_t* GetKey() const = 0;
};

/// Whether the notification `names` asks for `property` to be read again.
inline bool NotificationCovers(std::wstring_view names, std::wstring_view property) {
    bool covered = false;
    while (!names.empty()) {
        const std::wstring_view name = names.substr(0, names.find(L','));
        if (name.starts_with(L'-') && name.substr(1) == property) return false;
        covered = covered || name == L"*" || name == property;
        names.remove_prefix(std::min(name.size() + 1, names.size()));
    }
    return covered;
}
