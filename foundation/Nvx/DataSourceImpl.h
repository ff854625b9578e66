#pragma once

#include <Nvx/IDataSource.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace NvxUtils {

/// Runs work that has to wait until the most derived constructor has finished.
class NVX_API PostConstructible {
public:
    PostConstructible() = default;
    PostConstructible(const PostConstructible&) = delete;
    PostConstructible& operator=(const PostConstructible&) = delete;
    virtual ~PostConstructible() = default;

    void CallOnPostConstruct(const Delegate<void()>& step) { steps_.push_back(step); }
    /// Runs the scheduled steps in order, each once.
    virtual void PostConstruct() {
        for (const auto& step : std::exchange(steps_, {})) step();
    }

private:
    std::vector<Delegate<void()>> steps_;
};

}  // namespace NvxUtils

/// The reflection map, and the templates that fill it.
template <class Interface>
class NVX_API IReflectableImpl : public Interface {
public:
    template <class R>
    using Getter = NvxUtils::Delegate<R()>;
    template <class R>
    using Setter = NvxUtils::Delegate<void(const R&)>;

    // NOLINTNEXTLINE(bugprone-exception-escape): only an empty handler throws, and none is kept
    ~IReflectableImpl() override {
        for (const auto& handler : std::exchange(destroyHandlers_, {})) handler();
    }

    bool IsProperty(std::wstring_view name) const override { return GetDynamicType(name) != nullptr; }
    bool IsWritableProperty(std::wstring_view name) const override {
        const runtime_type_base* type = GetDynamicType(name);
        return type && !type->IsConst();
    }
    NvxUtils::DelegateMemento GetDynamicDelegate(std::wstring_view name,
                                                 const runtime_type_base& signature) const override {
        const Entry* entry = Find(name);
        return entry && entry->type->IsSameType(signature) ? entry->delegate : NvxUtils::DelegateMemento();
    }
    const runtime_type_base* GetDynamicType(std::wstring_view name) const override {
        const runtime_type_base* type = _GetType(name);
        return type && !type->IsFunction() ? type : nullptr;
    }
    void AddDestroyHandler(const IReflectable::DestroyHandler& handler) override {
        if (handler) destroyHandlers_.push_back(handler);
    }
    void RemoveDestroyHandler(const IReflectable::DestroyHandler& handler) override {
        std::erase(destroyHandlers_, handler);
    }
    void IterateEntries(const IReflectable::EntryVisitor& visit) const override {
        const runtime_type_base& command = runtime_type<void (*)()>::Get();
        for (const Entry& entry : entries_) {
            if (!entry.type->IsFunction() || entry.type->IsSameType(command)) visit(entry.name, *entry.type);
        }
    }

    /// Registers "get_" + name, "put_" + name unless the setter is empty, and the property itself.
    template <class R>
    void AddDelegateProperty(const NvxStringT& name, const Getter<R>& getter, const Setter<R>& setter) {
        _AddDelegate(L"get_" + name, getter.GetMemento(), runtime_type<R (*)()>::Get());
        if (setter) {
            _AddDelegate(L"put_" + name, setter.GetMemento(), runtime_type<void (*)(const R&)>::Get());
            _AddType(name, runtime_type<R>::Get());
        } else {
            _AddType(name, runtime_type<const R>::Get());
        }
    }

    /// The property has the type that `getter` answers. A null `setter` makes it read-only.
    template <class T, class Get, class R = std::invoke_result_t<Get, T*>>
    void AddProperty(T* source, const NvxStringT& name, Get getter,
                     std::type_identity_t<void (T::*)(const R&)> setter) {
        AddDelegateProperty<R>(name, {source, getter}, {source, setter});
    }

    template <class T, class Get>
    void AddReadOnlyProperty(T* source, const NvxStringT& name, Get getter) {
        AddProperty(source, name, getter, nullptr);
    }

    template <class T, class Method>
    void AddCommand(T* source, const NvxStringT& name, Method command) {
        _AddDelegate(name, NvxUtils::Delegate<void()>(source, command).GetMemento(), runtime_type<void (*)()>::Get());
    }

protected:
    void _AddDelegate(NvxStringT name, NvxUtils::DelegateMemento delegate, const runtime_type_base& type) override {
        entries_.push_back({std::move(name), delegate, &type});
    }
    void _AddType(NvxStringT name, const runtime_type_base& type) override {
        entries_.push_back({std::move(name), {}, &type});
    }
    NvxUtils::DelegateMemento _GetDelegate(std::wstring_view name) const override {
        const Entry* entry = Find(name);
        return entry ? entry->delegate : NvxUtils::DelegateMemento();
    }
    const runtime_type_base* _GetType(std::wstring_view name) const override {
        const Entry* entry = Find(name);
        return entry ? entry->type : nullptr;
    }

private:
    struct Entry {
        NvxStringT name;
        NvxUtils::DelegateMemento delegate;
        const runtime_type_base* type;
    };

    static constexpr std::size_t kNoEntry = SIZE_MAX;

    // Names are indexed at the first look-up after their registration, in one table with room for twice as many, so
    // that a data source of a thousand names is ready after one allocation. Of two equal names the later one holds.
    const Entry* Find(std::wstring_view name) const {
        if (indexed_ < entries_.size()) Index();
        for (std::size_t slot = FirstSlot(name);; slot = NextSlot(slot)) {
            const std::size_t at = slots_[slot];
            if (at == kNoEntry) return nullptr;
            if (entries_[at].name == name) return &entries_[at];
        }
    }

    void Index() const {
        if (slots_.size() < 2 * entries_.size()) {
            slots_.assign(std::bit_ceil(2 * entries_.size()), kNoEntry);
            indexed_ = 0;
        }
        for (; indexed_ < entries_.size(); ++indexed_) {
            const std::wstring_view name = entries_[indexed_].name;
            std::size_t slot = FirstSlot(name);
            while (slots_[slot] != kNoEntry && entries_[slots_[slot]].name != name) slot = NextSlot(slot);
            slots_[slot] = indexed_;
        }
    }

    std::size_t FirstSlot(std::wstring_view name) const {
        constexpr std::uint64_t kBasis = 14695981039346656037ULL, kPrime = 1099511628211ULL;
        std::uint64_t hash = kBasis;
        for (const wchar_t c : name) hash = (hash ^ static_cast<std::uint64_t>(c)) * kPrime;
        return static_cast<std::size_t>(hash) & (slots_.size() - 1);
    }
    std::size_t NextSlot(std::size_t slot) const { return (slot + 1) & (slots_.size() - 1); }

    std::vector<Entry> entries_;
    /// Indexes into `entries_`, or kNoEntry; never full.
    mutable std::vector<std::size_t> slots_ = std::vector<std::size_t>(1, kNoEntry);
    mutable std::size_t indexed_ = 0;
    std::vector<IReflectable::DestroyHandler> destroyHandlers_;
};

/// The listener list. Listeners may come and go during a notification; one that has gone is not called.
template <class Base>
class NVX_API IBroadcasterImpl : public Base {
public:
    void Register(const PropertyListener& listener) override { RegisterP(listener, {}); }
    void UnRegister(const PropertyListener& listener) override { UnRegisterP(listener, {}); }
    void RegisterP(const PropertyListener& listener, const NvxStringT& property) override {
        if (!IsSubscribed({listener, property})) subscriptions_.push_back({listener, property});
    }
    void UnRegisterP(const PropertyListener& listener, const NvxStringT& property) override {
        std::erase(subscriptions_, Subscription{listener, property});
    }
    void UpdateListeners(const NvxStringT& names) override {
        std::vector<Subscription> concerned;
        for (const Subscription& each : subscriptions_) {
            if (each.property.IsEmpty() || NotificationCovers(names, each.property)) concerned.push_back(each);
        }
        for (const Subscription& each : concerned) {
            if (IsSubscribed(each)) each.listener(names);
        }
    }
    bool AreListenersAvailable() const override { return !subscriptions_.empty(); }
    bool IsNothingRegistered() const override { return subscriptions_.empty(); }
    std::vector<NvxStringT> GetRegisteredProperties() const override {
        std::vector<NvxStringT> properties;
        for (const Subscription& each : subscriptions_) {
            if (!each.property.IsEmpty()) properties.push_back(each.property);
        }
        return properties;
    }

private:
    struct Subscription {
        PropertyListener listener;
        NvxStringT property;

        bool operator==(const Subscription&) const = default;
    };

    bool IsSubscribed(const Subscription& subscription) const {
        return std::find(subscriptions_.begin(), subscriptions_.end(), subscription) != subscriptions_.end();
    }

    std::vector<Subscription> subscriptions_;
};

class NVX_API IDataSourceImpl : public IBroadcasterImpl<IReflectableImpl<IDataSource>> {
public:
    bool FindInterfaceByIID(const GUID&, void** out) override {
        if (out) *out = nullptr;
        return false;
    }
    void Destroy() override { delete this; }
    IDataSourceBase* GetDataSourceBase() override { return GetDataSourceBaseImpl(); }
    IDataSourceBase* GetDataSourceBaseImpl() override { return dynamic_cast<IDataSourceBase*>(this); }
};

/// The virtual base of every data source. A copy takes the provider only: delegates and listeners belong to the
/// object they were bound to.
class NVX_API DataSourceImpl : public NvxUtils::PostConstructible, public IDataSourceImpl {
public:
    DataSourceImpl() = default;
    DataSourceImpl(const DataSourceImpl& other) : DataSourceImpl() { provider_ = other.provider_; }
    DataSourceImpl& operator=(const DataSourceImpl& other) {
        if (this != &other) provider_ = other.provider_;
        return *this;
    }

    void SetDataSourceProvider(IDataSourceProvider* provider) { provider_ = provider; }
    IDataSourceProvider* GetDataSourceProvider() const { return provider_; }
    IDataContext* GetDataContext() const override { return provider_ ? provider_->GetDataContext() : nullptr; }

private:
    IDataSourceProvider* provider_ = nullptr;
};
