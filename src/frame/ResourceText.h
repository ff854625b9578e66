#pragma once

#include <NvxHost/resources/Resources.h>

#include <fmt/printf.h>
#include <fmt/xchar.h>

namespace fomui {

inline const wchar_t* FormatArgument(const NvxStringT& text) { return text.GetString(); }
inline int FormatArgument(int number) { return number; }

/// Fills the printf placeholders of a resource text. One whose placeholders do not fit is shown as it stands.
template <class... Args>
NvxStringT FormatText(const NvxStringT& format, const Args&... arguments) {
    try {
        return fmt::sprintf(format.GetView(), FormatArgument(arguments)...);
    } catch (const fmt::format_error&) {
        return format;
    }
}

template <class... Args>
NvxStringT FormatResource(std::wstring_view guid, const Args&... arguments) {
    return FormatText(Framework::Resources::GetString(guid), arguments...);
}

/// The text for the name of a library, a texture or a parameter: its translation, or the name itself when it has none.
inline NvxStringT ShownName(const NvxStringT& name) {
    NvxStringT text;
    IGLB_UILanguage::GetInst().TranslateName(name, &text);
    return text.IsEmpty() ? name : text;
}

}  // namespace fomui
