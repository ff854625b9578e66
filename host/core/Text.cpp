/*
 * Converts text between UTF-8 and wide strings that hold one code point per wchar_t, reads
 * integers, and puts separators into numbers. Whatever is not a valid character becomes U+FFFD, in
 * both directions. The separators come from one NumberFormat service, so a change made through
 * SetNumberFormat shows in the next call and ends with the run.
 */
#include <NvxHost/core/Text.h>

#include <Nvx/Numeric.h>
#include <NvxHarness/Application.h>

#include <cwchar>

#include "core/Locale.h"
#include "core/Services.h"

namespace NvxUtils::String {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsScalar(char32_t code) { return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF); }

unsigned TrailingBytes(char32_t code) { return (code >= 0x80) + (code >= 0x800) + (code >= 0x10000); }

// Takes one character off the front of `bytes`, which must not be empty. A byte that breaks a
// sequence off stays in the view, so decoding resumes with it. E2 82 AC gives 2, then 0x82, then
// 0x20AC.
char32_t TakeCharacter(std::string_view& bytes) {
    const auto lead = static_cast<unsigned char>(bytes.front());
    bytes.remove_prefix(1);
    if (lead < 0x80) return lead;
    if (lead < 0xC0 || lead >= 0xF8) return kReplacement;
    const unsigned trailing = 1 + (lead >= 0xE0) + (lead >= 0xF0);
    char32_t code = lead & (0x3FU >> trailing);
    for (unsigned i = 0; i < trailing; ++i) {
        if (bytes.empty() || (bytes.front() & 0xC0) != 0x80) return kReplacement;
        code = code << 6U | (bytes.front() & 0x3FU);
        bytes.remove_prefix(1);
    }
    // Refuses surrogates and overlong forms: C0 80 decodes to 0, which needs no trailing byte but
    // came with one.
    return IsScalar(code) && TrailingBytes(code) == trailing ? code : kReplacement;
}

}  // namespace

std::string ToUtf8(std::wstring_view text) {
    constexpr unsigned char kLead[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string bytes;
    bytes.reserve(text.size());
    for (const wchar_t c : text) {
        const char32_t code = IsScalar(c) ? c : kReplacement;
        unsigned trailing = TrailingBytes(code);
        bytes += static_cast<char>(kLead[trailing] | code >> (6 * trailing));
        while (trailing--) bytes += static_cast<char>(0x80U | (code >> (6 * trailing) & 0x3FU));
    }
    return bytes;
}

NvxStringT FromUtf8(std::string_view bytes) {
    std::wstring text;
    text.reserve(bytes.size());
    while (!bytes.empty()) text += static_cast<wchar_t>(TakeCharacter(bytes));
    return text;
}

std::int32_t IntFromString(std::wstring_view text) {
    // The copy supplies the terminating null that a view may lack. Reading stops at the first
    // character that is not a digit, and text without a number gives 0.
    return NvxMath::Saturate(std::wcstoll(std::wstring(text).c_str(), nullptr, 10));
}

void AddNumericGroupingSymbols(wchar_t* buffer, unsigned size) {
    std::wstring text(buffer);
    const std::size_t first = text.starts_with(L'-') ? 1 : 0;
    // Only the leading digits are grouped; a fraction stays as it is.
    std::size_t end = std::min(text.find_first_not_of(L"0123456789", first), text.size());
    // Works from right to left so that earlier positions stay valid: -1234567 becomes -1234,567
    // and then -1,234,567.
    for (; end > first + 3; end -= 3) text.insert(end - 3, 1, NvxHost::Service<NvxHost::NumberFormat>().grouping);
    // The strict comparison leaves room for the terminator; a text that does not fit leaves the
    // buffer unchanged.
    if (text.size() < size) NvxUtl::StringCopy(buffer, size, text);
}

}  // namespace NvxUtils::String

int GetLocaleInfoW(std::uint32_t locale, std::uint32_t item, wchar_t* text, int size) {
    if (locale != LOCALE_USER_DEFAULT || item != LOCALE_SDECIMAL || size < 2) return 0;
    text[0] = NvxHost::Service<NvxHost::NumberFormat>().decimal;
    text[1] = L'\0';
    return 2;
}

void NvxHarness::SetNumberFormat(wchar_t decimal, wchar_t grouping) {
    NvxHost::Service<NvxHost::NumberFormat>() = {decimal, grouping};
}
