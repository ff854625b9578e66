#pragma once

#include <Nvx/String.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace NvxUtils::String {

/// Characters that are not Unicode, and bytes that are not UTF-8, become U+FFFD.
NVX_API std::string ToUtf8(std::wstring_view text);
NVX_API NvxStringT FromUtf8(std::string_view bytes);

/// The decimal number that the text starts with, after any blanks; 0 when there is none. Saturates at 32 bits.
NVX_API std::int32_t IntFromString(std::wstring_view text);

/// Groups the leading digits of the text in `buffer` by the user's convention, when the result fits `size`.
NVX_API void AddNumericGroupingSymbols(wchar_t* buffer, unsigned size);

}  // namespace NvxUtils::String

inline constexpr std::uint32_t LOCALE_USER_DEFAULT = 0x400;
inline constexpr std::uint32_t LOCALE_SDECIMAL = 14;

/// Writes the user's decimal separator. Answers its length with the terminator, or 0 for any other request.
NVX_API int GetLocaleInfoW(std::uint32_t locale, std::uint32_t item, wchar_t* text, int size);
