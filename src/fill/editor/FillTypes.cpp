/*
 * Holds one table that ties each fill type to its category, its word and the resource GUIDs of its
 * captions and layouts, with lookups in both directions. InfoOf goes from a type to its row, and
 * the other two functions go from a category or a word back to a type. All of them search through
 * Find, which returns a reference to a static entry and falls back to a given one when nothing
 * matches, so callers never have to handle a missing row.
 */
#include "FillTypes.h"

#include <algorithm>

namespace fomui {
namespace {

// Shared by the row for no fill and by the entry for unknown types, so both show the same caption.
constexpr std::wstring_view kNoFillCaption = L"9818dc53-74df-16af-4fd1-8088223e26cf";
// Also stands in for PostScript and hatch fills, which have no transparency caption of their own.
constexpr std::wstring_view kNoTransparencyCaption = L"3827d44e-95a4-799e-4368-b120e549300b";
constexpr std::wstring_view kColorDropdown = L"815f5d95-e998-0988-4c50-49b9f1c730d7";
constexpr std::wstring_view kColorPopup = L"8be1e221-629b-1ab9-4c8f-686ec5b5326a";
constexpr std::wstring_view kAssetDropdown = L"62577dd4-51e1-2984-4b14-c77305b59a19";
// Bitmap and full-colour fills share this panel; the dialog panel and the popup below serve the
// two-colour fill as well.
constexpr std::wstring_view kPicturePatternPanel = L"4236de71-77ee-461c-a96a-f35e75a56b5f";
constexpr std::wstring_view kPatternDialogPanel = L"aa086a08-0cd5-41f4-990d-ea2713501950";
constexpr std::wstring_view kPatternPopup = L"b25a4c86-367d-cb99-4774-f4bd26bbecc5";

// Find stops at the first match, so a type, category or word used in two rows would make the later
// row unreachable by that field. A new type needs a row here, or IsKnownFillType rejects it and
// OpenDialog will not open for it.
constexpr FillTypeInfo kFillTypes[] = {
    {.type = HbxFillType::None,
     .category = FillCategory::None,
     .word = L"NoFill",
     .caption = kNoFillCaption,
     .transparencyCaption = kNoTransparencyCaption,
     .panel = L"72f59619-a9ae-2ca6-42e5-fe5f9bfbf74c",
     .dialogPanel = L"2356a9ab-85b1-4782-4c6b-353c455a8d92",
     .dropdown = kColorDropdown,
     .popup = kColorPopup},
    {.type = HbxFillType::Uniform,
     .category = FillCategory::Uniform,
     .word = L"Uniform",
     .caption = L"6eba3892-5334-3983-450c-3b487aefa3d8",
     .transparencyCaption = L"311d886a-7b2c-668a-4f15-f31083aa0298",
     .panel = L"9c6d7103-6df8-e788-4814-2498b003c9fb",
     .dialogPanel = L"7c487537-d7cf-485b-b102-dc537bc4c066",
     .dropdown = kColorDropdown,
     .popup = kColorPopup},
    {.type = HbxFillType::Fountain,
     .category = FillCategory::Fountain,
     .word = L"Fountain",
     .caption = L"57d25bb7-50d8-b1a3-4c5c-f36520603ff1",
     .transparencyCaption = L"40815553-8129-d491-4d0b-cd7570bdb7bd",
     .panel = L"d822b3a1-589e-cb96-4ccc-541ba7720735",
     .dialogPanel = L"9155912b-c868-4f3b-a72f-63127d3d23f2",
     .dropdown = kAssetDropdown,
     .popup = L"408cb6a4-eb9a-42aa-4063-8942a33ff026"},
    {.type = HbxFillType::PostScript,
     .category = FillCategory::PostScript,
     .word = L"PostScript",
     .caption = L"c4be6b56-2319-7693-49c2-cd0d09cc9fd2",
     .transparencyCaption = kNoTransparencyCaption,
     .panel = L"055617e0-49db-2e81-4a1f-1d0b46297e6a",
     .dialogPanel = L"bb89ae6c-c13f-4f5f-8e42-b4ff97e897a4",
     .dropdown = L"7c3781ee-ca2d-a9a8-4b31-a95961b743e3",
     .popup = L"7d8e74b2-d97a-02a1-4fd2-e76a8366b12c"},
    {.type = HbxFillType::TwoColor,
     .category = FillCategory::TwoColor,
     .word = L"TwoColor",
     .caption = L"d64625f1-2241-6b82-43ae-0b0e570a2218",
     .transparencyCaption = L"79a009ac-52b5-7e91-4a33-a50ea1fb2a63",
     .panel = L"ec6fb788-400c-38a4-4cf6-ba2c303fc3d7",
     .dialogPanel = kPatternDialogPanel,
     .dropdown = L"a8667660-130b-e598-4dbd-4e64545ff303",
     .popup = kPatternPopup},
    {.type = HbxFillType::Bitmap,
     .category = FillCategory::Bitmap,
     .word = L"Bitmap",
     .caption = L"067ed1ff-007b-d6ba-4703-a30c0013538e",
     .transparencyCaption = L"ede98884-e12a-198a-4d89-29a809d102e4",
     .panel = kPicturePatternPanel,
     .dialogPanel = kPatternDialogPanel,
     .dropdown = kAssetDropdown,
     .popup = kPatternPopup},
    {.type = HbxFillType::FullColor,
     .category = FillCategory::FullColor,
     .word = L"FullColor",
     .caption = L"d7f3e609-3a56-58bb-4944-7fbdca1ef27d",
     .transparencyCaption = L"b70d6f3d-4336-82b4-4f96-e33e8b20e475",
     .panel = kPicturePatternPanel,
     .dialogPanel = kPatternDialogPanel,
     .dropdown = kAssetDropdown,
     .popup = kPatternPopup},
    {.type = HbxFillType::Texture,
     .category = FillCategory::Texture,
     .word = L"Texture",
     .caption = L"8fbbe9a2-3ac4-adad-4700-ab8a54315322",
     .transparencyCaption = L"ab90096d-03f7-dc97-4bb4-73ca4e0b3baf",
     .panel = L"f02a4388-4292-7dad-4208-8f80c18be7ae",
     .dialogPanel = L"562a2836-9de6-4f80-92b3-07c3ad083c4c",
     .dropdown = L"42fdeed1-1f44-f991-4d38-45d223c2a7d6",
     .popup = L"1f8bac46-1045-35b1-4e76-403de8dd5847"},
    {.type = HbxFillType::Hatch,
     .category = FillCategory::Hatch,
     .word = L"Hatch",
     // The host's resources have this one a digit short.
     .caption = L"4b50ea12-1f5c-4a55-9f1b-e309f4dd1f4",
     .transparencyCaption = kNoTransparencyCaption,
     .panel = L"d908fc55-5214-4cc1-9703-de8cabdc68c2",
     .dialogPanel = L"129dbdce-6333-4498-a6a1-3fcc5748bf3b",
     .dropdown = L"96945af9-d727-4642-8403-0d98bffd531d",
     .popup = L"b86c12fd-d437-c89b-4d78-3dd72b2a86ec"},
};

// Answers for types without a row. Its layout fields stay empty, and its category is Uniform, so
// going from an unknown type to its category and back gives Uniform.
constexpr FillTypeInfo kUnknownType{.category = FillCategory::Uniform,
                                    .word = L"NoFill",
                                    .caption = kNoFillCaption,
                                    .transparencyCaption = kNoTransparencyCaption};

// Searches by whichever field the member pointer names. The result is a reference, so `fallback`
// must outlive the call; a temporary would leave it dangling.
template <class Value>
const FillTypeInfo& Find(Value FillTypeInfo::*field, Value value, const FillTypeInfo& fallback) {
    const auto* found = std::ranges::find(kFillTypes, value, field);
    return found == std::end(kFillTypes) ? fallback : *found;
}

}  // namespace

const FillTypeInfo& InfoOf(HbxFillType type) {
    // Both two-colour types are folded into one before the search, so the row's `type` may differ
    // from the type asked for.
    return Find(&FillTypeInfo::type, IsTwoColor(type) ? HbxFillType::TwoColor : type, kUnknownType);
}

// Compares addresses, because the fields cannot tell the entries apart: the unknown entry has the
// same word as the row for no fill and the same category as the uniform row.
bool IsKnownFillType(HbxFillType type) { return &InfoOf(type) != &kUnknownType; }

HbxFillType FillTypeOfCategory(FillCategory category) {
    return Find(&FillTypeInfo::category, category, InfoOf(HbxFillType::Uniform)).type;
}

// The match is exact and case-sensitive: L"Texture" gives Texture, while L"texture" or an empty
// word gives None.
HbxFillType FillTypeOfWord(std::wstring_view word) {
    return Find(&FillTypeInfo::word, word, InfoOf(HbxFillType::None)).type;
}

}  // namespace fomui
