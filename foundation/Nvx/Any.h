#pragma once

#include <Nvx/Export.h>
#include <Nvx/Geometry.h>
#include <Nvx/String.h>

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <new>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace NvxUtils {

/// The box in which a value of any copyable type travels. Plain values of at most 8 bytes and strings are held
/// inline, everything else on the heap.
class NVX_API Any {
    // Delays the test, so that a type with an Any inside can itself be asked whether it is copyable.
    template <class T>
    static constexpr bool kIsValue = !std::is_same_v<std::decay_t<T>, Any>;

public:
    /// What an empty box reports as its type.
    struct null_holder_type {};

    /// The operations on a held value. Those that take another holder require it to hold the same type.
    class HolderInterface {
    public:
        virtual ~HolderInterface() = default;
        /// The target must be empty. It stays so when there is no memory for the holder.
        virtual void CloneInto(Any& target) const = 0;
        virtual void MoveInto(Any& target) = 0;
        virtual void Assign(const HolderInterface& other) = 0;
        /// False for a type without equality.
        virtual bool Equals(const HolderInterface& other) const = 0;
        virtual const std::type_info& GetType() const = 0;
        /// False for a type without an order.
        virtual bool Less(const HolderInterface& other) const = 0;
        virtual bool IsEnum() const = 0;
        /// An enumeration's value, zero-extended from its own width; 0 for other types.
        virtual std::uint64_t GetEnumValue() const = 0;
    };

    /// Holds a T; E and L say whether it has equality and an order.
    template <class T, bool E, bool L>
    class Holder;

    Any() = default;
    Any(const Any& other) {
        if (const auto* holder = other.GetHolder()) holder->CloneInto(*this);
    }
    Any(Any&& other) noexcept { Take(other); }
    template <class T>
    requires kIsValue<T>
    explicit Any(T&& value) { Emplace<std::decay_t<T>>(std::forward<T>(value)); }  // NOLINT(*-reference-overload)
    ~Any() { Clear(); }

    /// A value of the held type is assigned in place. When copying one of another type throws, the old value stays.
    Any& operator=(const Any& other) {
        if (this == &other) return *this;
        if (!IsEmpty() && GetType() == other.GetType()) {
            Held()->Assign(*other.GetHolder());
            return *this;
        }
        return *this = Any(other);
    }
    Any& operator=(Any&& other) noexcept {
        Any incoming(std::move(other));
        Clear();
        Take(incoming);
        return *this;
    }
    template <class T>
    requires kIsValue<T> Any& operator=(T&& value) {
        if (auto* held = GetIf<std::decay_t<T>>()) {
            *held = std::forward<T>(value);
            return *this;
        }
        return *this = Any(std::forward<T>(value));
    }

    bool IsEmpty() const { return onHeap_ && !heap_; }
    const std::type_info& GetType() const { return IsEmpty() ? typeid(null_holder_type) : GetHolder()->GetType(); }
    /// Null for an empty box.
    const HolderInterface* GetHolder() const { return const_cast<Any*>(this)->Held(); }

    /// The held value when it is exactly a T, else null.
    template <class T>
    T* GetIf() {
        return GetType() == typeid(T) ? &static_cast<Holder<T, false, false>*>(Held())->value : nullptr;
    }
    template <class T>
    const T* GetIf() const {
        return const_cast<Any*>(this)->GetIf<T>();
    }

    bool operator==(const Any& other) const {
        return GetType() == other.GetType() && (IsEmpty() || GetHolder()->Equals(*other.GetHolder()));
    }

private:
    template <class T>
    static constexpr bool kIsInline =
        (sizeof(T) <= 8 && std::is_trivially_copyable_v<T>) || std::is_same_v<T, NvxStringT>;
    template <class T>
    static constexpr bool kIsOrdered = std::is_same_v<T, tagRECT> || requires(const T& value) {
        value < value;  // NOLINT(misc-redundant-expression)
    };

    template <class T, class Value>
    void Emplace(Value&& value) {
        using Full = Holder<T, std::equality_comparable<T>, kIsOrdered<T>>;
        if constexpr (kIsInline<T>) {
            static_assert(sizeof(Full) <= sizeof inline_);
            ::new (static_cast<void*>(inline_)) Full(std::in_place, std::forward<Value>(value));
            onHeap_ = false;
        } else {
            heap_ = new (std::nothrow) Full(std::in_place, std::forward<Value>(value));
        }
    }

    HolderInterface* Held() { return onHeap_ ? heap_ : std::launder(reinterpret_cast<HolderInterface*>(inline_)); }

    void Take(Any& other) noexcept {
        if (other.onHeap_) {
            heap_ = std::exchange(other.heap_, nullptr);
        } else {
            other.Held()->MoveInto(*this);
            other.Clear();
        }
    }

    void Clear() noexcept {
        if (onHeap_) {
            delete heap_;
        } else {
            Held()->~HolderInterface();
        }
        onHeap_ = true;
        heap_ = nullptr;
    }

    union {
        HolderInterface* heap_ = nullptr;
        std::byte inline_[16];
    };
    bool onHeap_ = true;
};

template <class T>
class Any::Holder<T, false, false> : public Any::HolderInterface {
public:
    template <class Value>
    Holder(std::in_place_t, Value&& initial) : value(std::forward<Value>(initial)) {}

    void CloneInto(Any& target) const override { target.Emplace<T>(value); }
    void MoveInto(Any& target) override { target.Emplace<T>(std::move(value)); }
    void Assign(const HolderInterface& other) override { value = ValueOf(other); }
    bool Equals(const HolderInterface&) const override { return false; }
    const std::type_info& GetType() const override { return typeid(T); }
    bool Less(const HolderInterface&) const override { return false; }
    bool IsEnum() const override { return std::is_enum_v<T>; }
    std::uint64_t GetEnumValue() const override {
        if constexpr (std::is_enum_v<T>) return static_cast<std::make_unsigned_t<T>>(value);
        return 0;
    }

    T value;

protected:
    static const T& ValueOf(const HolderInterface& holder) { return static_cast<const Holder&>(holder).value; }
};

template <class T, bool E, bool L>
class Any::Holder final : public Any::Holder<T, false, false> {
public:
    using Holder<T, false, false>::Holder;

    bool Equals([[maybe_unused]] const HolderInterface& other) const override {
        if constexpr (E) return this->value == this->ValueOf(other);
        return false;
    }
    bool Less([[maybe_unused]] const HolderInterface& other) const override {
        if constexpr (std::is_same_v<T, tagRECT>) {
            return std::memcmp(&this->value, &this->ValueOf(other), sizeof(T)) < 0;
        } else if constexpr (L) {
            return std::less<T>()(this->value, this->ValueOf(other));
        }
        return false;
    }
};

/// The held T. Throws std::bad_cast when the box holds anything else, or nothing.
template <class T>
const T& any_cast(const Any& box) {
    if (const T* value = box.GetIf<T>()) return *value;
    throw std::bad_cast();
}
template <class T>
T& any_cast(Any& box) {
    return const_cast<T&>(any_cast<T>(std::as_const(box)));
}
/// From a temporary box the value itself comes back, so that it cannot dangle.
template <class T>
T any_cast(Any&& box) {
    return std::move(any_cast<T>(box));
}

/// The held T, or `fallback` when the box holds anything else.
template <class T>
T any_cast_or(const Any& box, T fallback) {
    const T* value = box.GetIf<T>();
    return value ? *value : std::move(fallback);
}

}  // namespace NvxUtils
