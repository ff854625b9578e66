#pragma once

#include <NvxFOMUI/FillLists.h>

#include <string_view>

namespace fomui {

/// All that the user interface ties to a fill type. Captions and layouts are the GUIDs of the host's resources.
struct FillTypeInfo {
    HbxFillType type;
    FillCategory category;
    std::wstring_view word;
    std::wstring_view caption;
    std::wstring_view transparencyCaption;
    std::wstring_view panel;
    std::wstring_view dialogPanel;
    std::wstring_view dropdown;
    std::wstring_view popup;
};

/// Both two-colour types share an entry. A type that the editor does not know has no layouts.
const FillTypeInfo& InfoOf(HbxFillType type);
bool IsKnownFillType(HbxFillType type);

/// Uniform for an unknown category, no fill for an unknown word.
HbxFillType FillTypeOfCategory(FillCategory category);
HbxFillType FillTypeOfWord(std::wstring_view word);

}  // namespace fomui
