#pragma once

#include <Nvx/Export.h>

#include <type_traits>
#include <typeinfo>

/// Describes the type of a property, an accessor, a command or a listener.
class NVX_API runtime_type_base {
public:
    virtual ~runtime_type_base() = default;
    virtual bool IsNotSameType(const runtime_type_base& other) const { return !IsSameType(other); }
    /// True for any two descriptors of one type, whichever module made them. `T` and `T const` differ.
    virtual bool IsSameType(const runtime_type_base& other) const = 0;
    /// True for the type of a read-only property.
    virtual bool IsConst() const = 0;
    /// True for getters, setters, commands and listeners, which are described as function pointers.
    virtual bool IsFunction() const = 0;
    virtual const runtime_type_base& GetNonConstType() const = 0;
};

template <class T>
class NVX_API runtime_type final : public runtime_type_base {
public:
    /// The module's own descriptor of T.
    static const runtime_type& Get() { return instance_; }

    bool IsSameType(const runtime_type_base& other) const override { return typeid(other) == typeid(runtime_type); }
    bool IsConst() const override { return std::is_const_v<T>; }
    bool IsFunction() const override { return std::is_function_v<std::remove_pointer_t<T>>; }
    const runtime_type_base& GetNonConstType() const override { return runtime_type<std::remove_const_t<T>>::Get(); }

private:
    static const runtime_type instance_;
};

template <class T>
constinit const runtime_type<T> runtime_type<T>::instance_{};
