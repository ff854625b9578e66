#pragma once

#include <Nvx/Export.h>

#include <array>
#include <compare>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>

namespace NvxUtils {

template <class Signature>
class Delegate;

/// A delegate without its signature. Only a Delegate of the signature it came from may call it.
class NVX_API DelegateMemento {
public:
    bool IsEmpty() const { return !thunk_; }

    bool operator==(const DelegateMemento& other) const { return object_ == other.object_ && method_ == other.method_; }
    /// Orders by object, then by function.
    std::strong_ordering operator<=>(const DelegateMemento& other) const {
        const auto order = std::compare_three_way()(object_, other.object_);
        return std::is_neq(order) ? order : method_ <=> other.method_;
    }

private:
    template <class>
    friend class Delegate;

    void* object_ = nullptr;
    std::array<std::uintptr_t, 2> method_{};
    void (*thunk_)() = nullptr;
};

/// A member function bound to an object that the delegate does not own. Unlike std::function it can be compared,
/// and it never allocates.
template <class Result, class... Args>
class NVX_API Delegate<Result(Args...)> {
public:
    Delegate() = default;
    explicit Delegate(const DelegateMemento& memento) : memento_(memento) {}

    /// A null `method` gives an empty delegate. A virtual one is dispatched at each call.
    template <class Object, class Method>
    requires std::is_member_function_pointer_v<Method> Delegate(Object* object, Method method) {
        static_assert(sizeof method == sizeof memento_.method_);
        if (!method) return;
        memento_.object_ = const_cast<std::remove_const_t<Object>*>(object);
        std::memcpy(memento_.method_.data(), &method, sizeof method);
        memento_.thunk_ = reinterpret_cast<void (*)()>(&Call<Object, Method>);
    }

    explicit operator bool() const { return !memento_.IsEmpty(); }
    const DelegateMemento& GetMemento() const { return memento_; }

    /// Throws std::bad_function_call when empty.
    Result operator()(Args... args) const {
        if (memento_.IsEmpty()) throw std::bad_function_call();
        return reinterpret_cast<Thunk>(memento_.thunk_)(memento_, std::forward<Args>(args)...);
    }

    auto operator<=>(const Delegate&) const = default;  // NOLINT(modernize-use-nullptr): the 0 is implicit

private:
    using Thunk = Result (*)(const DelegateMemento&, Args...);

    template <class Object, class Method>
    static Result Call(const DelegateMemento& memento, Args... args) {
        Method method = nullptr;
        std::memcpy(&method, memento.method_.data(), sizeof method);
        return std::invoke(method, static_cast<Object*>(memento.object_), std::forward<Args>(args)...);
    }

    DelegateMemento memento_;
};

}  // namespace NvxUtils
