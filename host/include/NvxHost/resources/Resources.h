#pragma once

#include <Nvx/String.h>

namespace Framework::Resources {

/// The text with that GUID in the language of the user interface; empty for an unknown one.
NVX_API NvxStringT GetString(std::wstring_view guid);
/// The caption of the command or panel with that GUID; empty for an unknown one.
NVX_API NvxStringT GetCaption(std::wstring_view guid);

}  // namespace Framework::Resources

/// The language of the user interface.
class NVX_API IGLB_UILanguage {
public:
    static IGLB_UILanguage& GetInst();

    /// The window system's number of the language.
    std::uint16_t GetWinLangID() const { return kEnglish; }
    /// Writes the text shown for a built-in name and answers the translation's identifier. Any other name gives an
    /// empty text and 0.
    unsigned TranslateName(std::wstring_view name, NvxStringT* text) const;

private:
    static constexpr std::uint16_t kEnglish = 0x409;
};

using CGlbLang = IGLB_UILanguage;
