#pragma once

#include <Nvx/IDataSource.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <type_traits>

/// Access to a data source by name, as the host's controls have it.
namespace Binding {

/// An unknown name, a write to a read-only property or a wrong type. The text names the property, and nothing has
/// been changed.
class NVX_API Error : public std::runtime_error {
public:
    Error(const IDataSource& source, std::wstring_view name, std::string_view problem);
};

enum class Access { Read, Write };

/// The accessor of a property that has the value type `value`. Throws Error.
NVX_API NvxUtils::DelegateMemento FindAccessor(const IDataSource& source, std::wstring_view name, Access access,
                                               const runtime_type_base& value, const runtime_type_base& signature);

template <class T>
T Get(const IDataSource& source, std::wstring_view name) {
    return NvxUtils::Delegate<T()>(
        FindAccessor(source, name, Access::Read, runtime_type<T>::Get(), runtime_type<T (*)()>::Get()))();
}

template <class T>
void Set(IDataSource& source, std::wstring_view name, const T& value) {
    NvxUtils::Delegate<void(const T&)>(FindAccessor(source, name, Access::Write, runtime_type<T>::Get(),
                                                    runtime_type<void (*)(const T&)>::Get()))(value);
}

inline void Set(IDataSource& source, std::wstring_view name, const wchar_t* text) {
    Set(source, name, NvxStringT(text));
}

NVX_API void Invoke(IDataSource& source, std::wstring_view command);

/// The value that a control shows: read at once, and again whenever a notification covers it. It keeps its last
/// value when the data source goes first.
template <class T>
class BoundProperty {
public:
    BoundProperty(IDataSource& source, NvxStringT name, std::function<void()> onChanged = {})
        : source_(&source), name_(std::move(name)), value_(Get<T>(source, name_)), onChanged_(std::move(onChanged)) {
        source.RegisterP({this, &BoundProperty::OnNotified}, name_);
        source.AddDestroyHandler({this, &BoundProperty::OnSourceDestroyed});
    }
    ~BoundProperty() {
        if (!source_) return;
        source_->UnRegisterP({this, &BoundProperty::OnNotified}, name_);
        source_->RemoveDestroyHandler({this, &BoundProperty::OnSourceDestroyed});
    }

    BoundProperty(const BoundProperty&) = delete;
    BoundProperty& operator=(const BoundProperty&) = delete;

    const T& GetValue() const { return value_; }
    void SetValue(const T& value) {
        if (source_) Set(*source_, name_, value);
    }

    /// Reads the property again, unless it is being read: some getters notify their own property.
    void Refresh() {
        if (!source_ || reading_) return;
        {
            const Reading reading(reading_);
            value_ = Get<T>(*source_, name_);
        }
        if (onChanged_) onChanged_();
    }

private:
    struct Reading {
        explicit Reading(bool& target) : flag(target) { flag = true; }
        ~Reading() { flag = false; }

        bool& flag;
    };

    void OnNotified(const NvxStringT&) { Refresh(); }
    void OnSourceDestroyed() { source_ = nullptr; }

    IDataSource* source_;
    NvxStringT name_;
    T value_;
    std::function<void()> onChanged_;
    bool reading_ = false;
};

}  // namespace Binding
