#pragma once

#include <Nvx/Export.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <atomic>
#include <compare>
#include <concepts>
#include <cstdint>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace NvxPlatform {

template <class Char>
using NvxStringViewT = std::basic_string_view<Char>;

enum CaseMode { kMatchCase = 0, kIgnoreCase = 1 };

/// The simple case folding of a character, by ICU's tables of the Unicode character database, so that it is the same
/// on every machine and whatever the process's locale. A value that is no character comes back unchanged.
inline char32_t FoldCase(char32_t c) {
    if (c < 0x80) return c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c;
    return c > 0x10FFFF ? c : static_cast<char32_t>(u_foldCase(static_cast<UChar32>(c), U_FOLD_CASE_DEFAULT));
}

/// The simple lower-case mapping of a character, by the same tables.
inline char32_t LowerCase(char32_t c) {
    if (c < 0x80) return c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c;
    return c > 0x10FFFF ? c : static_cast<char32_t>(u_tolower(static_cast<UChar32>(c)));
}

/// The string of every interface. It is one pointer wide, and copies share their text.
template <class Char>
class NVX_API NvxStringT {
public:
    using View = NvxStringViewT<Char>;

    NvxStringT() = default;
    /// A null pointer gives the empty string.
    NvxStringT(const Char* text) : NvxStringT(text ? View(text) : View(), View()) {}
    NvxStringT(const std::basic_string<Char>& text) : NvxStringT(View(text), View()) {}
    explicit NvxStringT(View text) : NvxStringT(text, View()) {}

    NvxStringT(const NvxStringT& other) noexcept : buffer_(other.buffer_) {
        if (buffer_) buffer_->shares.fetch_add(1, std::memory_order_relaxed);
    }
    NvxStringT(NvxStringT&& other) noexcept : buffer_(std::exchange(other.buffer_, nullptr)) {}
    NvxStringT& operator=(NvxStringT other) noexcept {
        std::swap(buffer_, other.buffer_);
        return *this;
    }
    ~NvxStringT() {
        if (buffer_ && buffer_->shares.fetch_sub(1, std::memory_order_acq_rel) == 1) ::operator delete(buffer_);
    }

    /// The terminated text; never null.
    const Char* GetString() const { return buffer_ ? buffer_->Text() : kEmpty; }
    std::size_t GetLength() const { return buffer_ ? buffer_->length : 0; }
    bool IsEmpty() const { return !buffer_; }
    void Empty() { *this = {}; }

    View GetView() const { return {GetString(), GetLength()}; }
    operator View() const { return GetView(); }

    /// Negative, zero or positive as this string sorts before, with or after `other`. Ignoring case, the two are
    /// compared character by character as `FoldCase` gives them.
    int Compare(View other, CaseMode mode = kMatchCase) const {
        if (mode == kMatchCase) return GetView().compare(other);
        const View self = GetView();
        const auto order = std::lexicographical_compare_three_way(
            self.begin(), self.end(), other.begin(), other.end(),
            [](Char a, Char b) { return FoldCase(static_cast<char32_t>(a)) <=> FoldCase(static_cast<char32_t>(b)); });
        return std::is_lt(order) ? -1 : std::is_gt(order) ? 1 : 0;
    }

    /// Lowers every letter by `LowerCase`.
    NvxStringT& MakeLower() {
        std::basic_string<Char> text(GetView());
        for (Char& c : text) c = static_cast<Char>(LowerCase(static_cast<char32_t>(c)));
        return *this = text;
    }

    NvxStringT& operator+=(View tail) { return *this = NvxStringT(GetView(), tail); }
    friend NvxStringT operator+(const NvxStringT& head, View tail) { return {head.GetView(), tail}; }
    friend NvxStringT operator+(const Char* head, const NvxStringT& tail) { return {View(head), tail.GetView()}; }

    template <std::convertible_to<View> Text>
    bool operator==(const Text& other) const {
        return GetView() == View(other);
    }
    template <std::convertible_to<View> Text>
    std::strong_ordering operator<=>(const Text& other) const {
        return GetView().compare(View(other)) <=> 0;
    }

private:
    struct Buffer {
        std::atomic<std::size_t> shares;
        std::size_t length;
        Char* Text() { return reinterpret_cast<Char*>(this + 1); }
    };

    NvxStringT(View head, View tail) {
        const std::size_t length = head.size() + tail.size();
        if (length == 0) return;
        buffer_ = ::new (::operator new(sizeof(Buffer) + (length + 1) * sizeof(Char))) Buffer{1, length};
        *std::copy(tail.begin(), tail.end(), std::copy(head.begin(), head.end(), buffer_->Text())) = Char();
    }

    static constexpr Char kEmpty[1] = {};
    Buffer* buffer_ = nullptr;
};

}  // namespace NvxPlatform

using NvxStringT = NvxPlatform::NvxStringT<wchar_t>;

namespace NvxUtl {

/// Copies at most `size` - 1 characters and fills the rest of the buffer with zeros.
inline void StringCopy(wchar_t* to, std::size_t size, std::wstring_view from) {
    if (size == 0) return;
    const std::size_t length = std::min(from.size(), size - 1);
    if (length) std::char_traits<wchar_t>::move(to, from.data(), length);
    std::fill(to + length, to + size, L'\0');
}

/// The same for a fixed text field of a record.
inline void StringCopy(std::span<wchar_t> field, std::wstring_view from) {
    StringCopy(field.data(), field.size(), from);
}

/// The text of a fixed field, which need not be terminated.
inline NvxStringT FieldText(std::span<const wchar_t> field) {
    return NvxStringT(std::wstring_view(field.begin(), std::find(field.begin(), field.end(), L'\0')));
}

}  // namespace NvxUtl

/// Samples about ten characters, each as 16 bits, so the value is the same on every platform.
template <>
struct std::hash<NvxStringT> {
    std::size_t operator()(const NvxStringT& text) const noexcept {
        constexpr std::uint64_t kSeed = 0x42c52834b230ef45;
        constexpr std::uint64_t kMix = 0x0fd258f8f3210c68;
        constexpr std::uint64_t kFnvBasis = 0xcbf29ce484222325;
        constexpr std::uint64_t kFnvPrime = 0x100000001b3;

        const std::wstring_view view = text;
        std::uint64_t hash = kSeed;
        for (std::size_t i = 0; i < view.size(); i += view.size() / 10 + 1) {
            const auto unit = static_cast<std::uint16_t>(view[i] & 0xFFFF);
            const std::uint64_t fnv = (((kFnvBasis ^ (unit & 0xFFU)) * kFnvPrime) ^ (unit >> 8U)) * kFnvPrime;
            hash ^= fnv + (hash << 6U) + (hash >> 2U) + kMix;
        }
        return hash;
    }
};
