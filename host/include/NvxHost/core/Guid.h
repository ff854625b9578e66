#pragma once

#include <Nvx/String.h>

#include <array>
#include <compare>
#include <cstdint>
#include <string_view>

namespace NvxUtils {

/// A 16-byte identifier; nil by default.
class NVX_API Guid {
public:
    constexpr Guid() = default;
    /// From 32 hexadecimal digits, with or without hyphens and braces. Any other text gives nil.
    constexpr explicit Guid(std::wstring_view text) {
        constexpr std::wstring_view kDigits = L"0123456789abcdef0123456789ABCDEF";
        std::array<std::uint64_t, 2> halves{};
        std::size_t count = 0;
        for (const wchar_t c : text) {
            if (c == L'-' || c == L'{' || c == L'}') continue;
            const std::size_t digit = kDigits.find(c);
            if (digit == std::wstring_view::npos || count == 32) return;
            halves[count / 16] = halves[count / 16] << 4U | digit % 16;
            ++count;
        }
        if (count == 32) halves_ = halves;
    }

    static Guid Generate();
    /// Lower case, with hyphens and without braces.
    NvxStringT ToString() const;

    auto operator<=>(const Guid&) const = default;  // NOLINT(modernize-use-nullptr): the 0 is implicit

private:
    friend struct std::hash<Guid>;

    std::array<std::uint64_t, 2> halves_{};
};

}  // namespace NvxUtils

using GUID = NvxUtils::Guid;

template <>
struct std::hash<NvxUtils::Guid> {
    std::size_t operator()(const NvxUtils::Guid& guid) const noexcept { return guid.halves_[0] ^ guid.halves_[1]; }
};

/// Names a dialog, a panel or an item of the host's layouts. It is a short text, usually but not always a GUID's.
class NVX_API WCmnUI_Guid {
public:
    constexpr WCmnUI_Guid() = default;
    /// A text longer than a GUID's gives the empty identifier.
    constexpr explicit WCmnUI_Guid(std::wstring_view text) {
        if (text.size() < text_.size()) std::copy(text.begin(), text.end(), text_.begin());
    }

    constexpr bool IsEmpty() const { return text_[0] == L'\0'; }
    NvxStringT ToString() const { return text_.data(); }

    auto operator<=>(const WCmnUI_Guid&) const = default;  // NOLINT(modernize-use-nullptr): the 0 is implicit

private:
    std::array<wchar_t, 37> text_{};
};
