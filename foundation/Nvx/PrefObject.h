/*
 * Gives typed access to one preference whose value lives in a shared key map rather than in the
 * object. Register joins the map's entry for the key, reads and writes go through that entry, and
 * Unregister gives the registration back. Outside that span reads yield a default and writes do
 * nothing. The map must stay alive until Unregister, because the object keeps a plain pointer to
 * it.
 */
#pragma once

#include <Nvx/Delegate.h>
#include <Nvx/PrefKeyMap.h>
#include <Nvx/RuntimeType.h>

#include <functional>
#include <memory>
#include <utility>

/// A preference as its manager sees it.
class NVX_API IAppPrefObject {
public:
    virtual ~IAppPrefObject() = default;
    /// Does nothing when the object is registered already.
    virtual void Register(NvxPref::KeyMap& map, bool unused) = 0;
    virtual void Unregister() = 0;
    virtual NvxStringT GetKey() const = 0;
    virtual const runtime_type_base& GetValueType() const = 0;
    virtual const runtime_type_base& GetGetterType() const = 0;
    virtual const runtime_type_base& GetSetterType() const = 0;
    virtual NvxUtils::DelegateMemento GetGetter() = 0;
    virtual NvxUtils::DelegateMemento GetGetterWithFallback() = 0;
    virtual NvxUtils::DelegateMemento GetSetter() = 0;
};

/// A preference of type T. Its accessors throw NvxPref::PrefNotFound when the map has lost its key.
template <class T, class Manager>
class CPrefObject : public IAppPrefObject {
public:
    /// `makeDefault`, when given, takes the place of `defaultValue` at each read.
    CPrefObject(NvxStringT key, T defaultValue, std::function<T()> makeDefault = {})
        : key_(std::move(key)), makeDefault_(std::move(makeDefault)), default_(std::move(defaultValue)) {}
    // A copy would carry `map_` along and later give back a registration it never added.
    CPrefObject(const CPrefObject&) = delete;
    CPrefObject& operator=(const CPrefObject&) = delete;

    T GetValue() const { return GetValueOr(default_); }

    T GetValueOr(const T& fallback) const {
        if (map_) {
            const auto& entry = map_->GetEntry(key_);
            if (!entry.unset) return NvxUtils::any_cast<T>(entry.value);
        }
        // Reached when unregistered or while the entry is unset. `makeDefault_` wins even over a
        // fallback passed in by the caller.
        return makeDefault_ ? makeDefault_() : fallback;
    }

    /// Does nothing for the value that the preference has already, or while it is not registered.
    void SetValue(const T& value) {
        // With default false and an unset entry, setting false returns here and the entry stays
        // unset, so nothing is stored at removal. Setting true and then false does mark it set,
        // and "0" is written.
        if (!map_ || value == GetValue()) return;
        auto& entry = map_->GetEntry(key_);
        entry.value = value;
        // Validation may replace `entry.value` in place. A refusal leaves `unset` as it was, and
        // the change is reported either way.
        if (entry.validator->Validate(entry.value, map_->ReadPrefValue(key_, entry))) entry.unset = false;
        Manager::GetInstance().ReportChange(*this);
    }

    void Register(NvxPref::KeyMap& map, bool) override {
        if (map_) return;
        if (!validator_) validator_ = std::make_shared<NvxPref::NullValidator<T>>();
        // If another object has registered the key, the map drops this new entry, so the first
        // object's default and validator stay in force.
        map.AddPrefObject(key_, {.value = NvxUtils::Any(default_),
                                 .defaultValue = NvxUtils::Any(default_),
                                 .conversion = std::make_unique<NvxPref::Detail::ConversionPolicy<T>>(),
                                 .validator = validator_});
        // Set last, so an exception from AddPrefObject leaves the object unregistered.
        map_ = &map;
    }
    void Unregister() override {
        // Clearing `map_` first makes a repeated call harmless; the map writes a set value when
        // the key's last registration goes.
        if (map_) std::exchange(map_, nullptr)->RemovePrefObject(key_);
    }
    NvxStringT GetKey() const override { return key_; }
    const runtime_type_base& GetValueType() const override { return runtime_type<T>::Get(); }
    const runtime_type_base& GetGetterType() const override { return runtime_type<T (*)()>::Get(); }
    const runtime_type_base& GetSetterType() const override { return runtime_type<void (*)(const T&)>::Get(); }
    NvxUtils::DelegateMemento GetGetter() override {
        return NvxUtils::Delegate<T()>(this, &CPrefObject::GetValue).GetMemento();
    }
    NvxUtils::DelegateMemento GetGetterWithFallback() override {
        return NvxUtils::Delegate<T(const T&)>(this, &CPrefObject::GetValueOr).GetMemento();
    }
    NvxUtils::DelegateMemento GetSetter() override {
        return NvxUtils::Delegate<void(const T&)>(this, &CPrefObject::SetValue).GetMemento();
    }

private:
    NvxStringT key_;
    NvxPref::KeyMap* map_ = nullptr;
    std::shared_ptr<NvxPref::Validator> validator_;
    std::function<T()> makeDefault_;
    T default_;
};
