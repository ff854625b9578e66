/*
 * Holds the texts of the interface and the display names of the built-in textures, both compiled
 * in. `GetString` looks a text up by its identifier and hands out a copy, and `GetCaption` is the
 * same lookup under another name. `TranslateName` searches a separate table by stored name and
 * also reports a number derived from the place of the entry. An unknown key is no error in either
 * table: the caller gets an empty text, and from `TranslateName` also 0.
 */
#include <NvxHost/resources/Resources.h>

#include <unordered_map>

#include "core/Probes.h"

namespace {

// Keys are compared character by character, so an identifier must be passed in lower case, with
// its hyphens and without braces. They are views of literals, which live as long as the program. A
// key listed twice would keep just one of its texts. Where a text has placeholders, their number,
// kind and order are a contract with the code that formats it: the pixel size takes two integers,
// and the message about a value out of range takes five strings. The map is filled during static
// initialisation, so initialisers in other source files must not rely on it.
const std::unordered_map<std::wstring_view, NvxStringT> kTexts = {
    // Kinds of uniform colour
    {L"c9b87f21-198e-43ee-a60c-837968b7014a", L"Palette"},
    {L"bb7cbe0c-a38f-4233-bb41-3d1c4e3ccaef", L"CMY"},
    {L"061af7c1-d515-4ace-9f8f-5baef30bc7af", L"CMYK"},
    {L"0da4fe42-9a0d-4433-a2e7-843d23487d17", L"RGB"},
    {L"5a55cca0-3b51-4ed6-a980-bc7f21a591e0", L"HSB"},
    {L"6369c0db-0cd9-4f1f-8752-c790c64ba1ad", L"HLS"},
    {L"0205060f-5f25-476c-b651-bf56b525a6a3", L"Lab"},
    {L"6a687f53-2a0e-488f-a07d-141048b3366f", L"YIQ"},
    {L"100d0ce9-ef1e-49b7-a5fd-a68742b32782", L"Grey"},
    {L"2a048bfc-469e-4034-ae3f-878673d8a770", L"Registration"},

    // Fill types and categories
    {L"3fa512f4-1672-4291-9941-66a01e9779b9", L"None"},
    {L"de3afd30-7075-41cb-b9c9-cc8d6193b3ee", L"Uniform"},
    {L"c44f304d-d5bc-4569-8512-f4cd22203e41", L"Fountain"},
    {L"fc378690-c8c0-4edd-90cb-ee38487ef03c", L"Linear"},
    {L"a172ae7b-ae5e-4956-90d7-c56c65204e90", L"Radial"},
    {L"963c4aa8-34d4-4062-9af0-986f5cb8a612", L"Conical"},
    {L"7c6c08cf-398d-424e-baad-9cba282920e0", L"Square"},
    {L"8a6e1aa5-dcbf-4b62-94db-c7df9ff7a5b7", L"Two-colour pattern"},
    {L"975721e8-04ec-4d03-aeae-9beb33d8d26e", L"Full-colour pattern"},
    {L"18c5e108-6ebb-4d30-a563-88575dc174bb", L"Bitmap pattern"},
    {L"1d21a47f-0f2a-42a3-ac1b-2490e9d1caab", L"Texture"},
    {L"9567bdc4-33aa-4357-839e-7b6da2110af4", L"PostScript"},
    {L"174c4136-3f44-4d5e-b670-fe754e36befc", L"Hatch"},
    {L"58946ba4-5635-4b63-9bc1-40560ce5bdc9", L"Pattern"},
    {L"0fc00480-1fa1-42f9-8a83-e1fa091ce259", L"Mixed"},

    // Captions of the fill types
    {L"9818dc53-74df-16af-4fd1-8088223e26cf", L"No fill"},
    {L"6eba3892-5334-3983-450c-3b487aefa3d8", L"Uniform fill"},
    {L"57d25bb7-50d8-b1a3-4c5c-f36520603ff1", L"Fountain fill"},
    {L"c4be6b56-2319-7693-49c2-cd0d09cc9fd2", L"PostScript fill"},
    {L"d64625f1-2241-6b82-43ae-0b0e570a2218", L"Two-colour fill"},
    {L"067ed1ff-007b-d6ba-4703-a30c0013538e", L"Bitmap fill"},
    {L"d7f3e609-3a56-58bb-4944-7fbdca1ef27d", L"Full-colour fill"},
    {L"8fbbe9a2-3ac4-adad-4700-ab8a54315322", L"Texture fill"},
    {L"4b50ea12-1f5c-4a55-9f1b-e309f4dd1f4", L"Hatch fill"},

    // Captions of the transparency types
    {L"3827d44e-95a4-799e-4368-b120e549300b", L"No transparency"},
    {L"311d886a-7b2c-668a-4f15-f31083aa0298", L"Uniform transparency"},
    {L"40815553-8129-d491-4d0b-cd7570bdb7bd", L"Fountain transparency"},
    {L"79a009ac-52b5-7e91-4a33-a50ea1fb2a63", L"Two-colour transparency"},
    {L"ede98884-e12a-198a-4d89-29a809d102e4", L"Bitmap transparency"},
    {L"b70d6f3d-4336-82b4-4f96-e33e8b20e475", L"Full-colour transparency"},
    {L"ab90096d-03f7-dc97-4bb4-73ca4e0b3baf", L"Texture transparency"},

    // The fill editor
    {L"a29fdb51-387a-4f06-8e2a-79f695db66f3", L"Fill settings"},
    {L"e7523a58-0ee2-472c-a947-a68f67c716d2", L"Transparency settings"},
    {L"fb83256b-e840-4cea-8bdd-1f3f90152cfd", L"Nothing to fill"},
    {L"e025a1cc-e2de-4269-8842-299fdcd8a00b", L"Not filled"},
    {L"1c9a93b8-67f6-4e78-af40-31c037b777bd", L"No background"},
    {L"55a9490c-66be-4152-896d-80445c93e3f7", L"No cell fill"},
    {L"fc3c9acd-fb37-4f28-ada4-ffea06e9428c", L"Opaque"},
    {L"75c13d7e-3da0-40e0-8713-837952d9c290", L"No frame fill"},
    {L"544477b4-f9fb-473b-9453-6b537510938b", L"The text has no background"},
    {L"a9b4f4db-5397-4cf4-a4e4-fa19c458ca71", L"The frame is not filled"},
    {L"1ca0e2f8-14bc-4d32-92bb-0fdc13bb8a87", L"Position:"},

    // Blend modes and repeat methods
    {L"f661cabf-db7d-298b-4ae5-860bc9469de8", L"Direct"},
    {L"d430896a-9883-1095-4df5-32e9548bf026", L"Hue downwards"},
    {L"45a560ac-0639-119d-415d-45faf44a414c", L"Hue upwards"},
    {L"3ede8282-6c95-d1a9-4f2a-4ea8b236d7f6", L"Extend the ends"},
    {L"89d73b83-5fd1-4596-4bc6-19448f647dcc", L"Mirror"},
    {L"b06b83b2-f8f0-92ab-4671-54efa838e996", L"Repeat"},

    // Patterns, fill files and assets
    {L"a78f1c1d-0218-415b-93ae-0513f0426996", L"Untitled"},
    {L"f338f8d1-b773-4004-b5f9-9dc26bdb5717", L"(changed)"},
    {L"dd46d2db-8ef2-4b5f-9607-8d5cbd532c58", L"%d x %d pixels"},
    {L"65d41678-8903-4572-87cc-fff65ee86e85", L"The fill file could not be read."},
    {L"c802da6f-7682-449d-a373-55d789fb4be1", L"Save as a new %s"},
    {L"8f9296cb-9f44-4a04-99e1-5ad712e9b535", L"Fill files (*.fill)|*.fill"},
    {L"eb131a38-e456-4dbd-9c12-a9604e465559", L"Search the fills"},
    {L"d1ed7794-375e-4f37-97a7-341f2900ee7f", L"All fills"},
    {L"e845596a-23c2-41ea-a866-561476a48a6c", L"Your fills"},
    {L"c7fec084-6b90-4065-9c53-3024471f15e4", L"Choose a fill"},

    // Textures
    {L"56bb8297-2216-4198-b69f-e785493f4009", L"Largest bitmap: %s bytes"},
    {L"d6670f67-974f-45ad-bb2a-f2b3d721e079", L"Save the texture as"},
    {L"8841850d-9a5d-42dc-8335-ba4cba796d42", L"Delete the texture \"%s\"?"},

    // Outlines
    {L"7bd101e4-4144-4212-8737-c7f7c27131d4", L"Arrowhead %d"},
    {L"b06ab9c7-a2d9-46cb-b037-ea6f1c0e2c6e", L"A line style can hold five dashes at most."},
    {L"e7a6908c-2f13-4117-9781-ed3fe6f25960", L"The line style could not be added to the list."},

    // The numeric-entry control
    {L"798cee89-ce1a-4e4c-867e-5fcb607600b1", L"The value must lie between %s and %s %s. It has been set to %s %s."},
    {L"f0e298b3-c3a8-4423-8995-2b39ae45e8e4", L"Default unit"},
    {L"95589295-73e6-40a8-a410-f6643bad0701", L"Settings"},
};

// The names under which the built-in textures are stored. A translation's identifier follows from its place.
constexpr unsigned kFirstTranslationId = 10000;
// The order is part of the data: "Styles" is 10000, "Samples" 10001 and "Picnic", the last, 10012.
// Append new names at the end, because inserting or removing one shifts the numbers of those after
// it. The first column must match the stored name exactly; the second is what the user reads.
constexpr std::pair<std::wstring_view, std::wstring_view> kNames[] = {
    {L"NuvexDefaultID_10000", L"Styles"}, {L"library.samples", L"Samples"},  {L"style.clouds", L"Two-colour clouds"},
    {L"style.marble", L"Veined stone"},   {L"style.rings", L"Growth rings"}, {L"style.weave", L"Plain weave"},
    {L"texture.clouds", L"Clouds"},       {L"texture.marble", L"Marble"},    {L"texture.rings", L"Wood"},
    {L"texture.weave", L"Cloth"},         {L"texture.embers", L"Embers"},    {L"texture.jade", L"Jade"},
    {L"texture.picnic", L"Picnic"},
};

}  // namespace

namespace Framework::Resources {

// An empty result can mean an unknown identifier or a failure reported by `Fails`; the caller
// cannot tell which.
NvxStringT GetString(std::wstring_view guid) {
    const auto found = kTexts.find(guid);
    // The test for the end comes before `found` is dereferenced. The text is returned by value, so
    // a caller may change its copy without touching the table.
    return NvxHost::Fails("GetString") || found == kTexts.end() ? NvxStringT() : found->second;
}

// Captions share the table with the other texts, so an identifier works equally through either
// function.
NvxStringT GetCaption(std::wstring_view guid) { return GetString(guid); }

}  // namespace Framework::Resources

IGLB_UILanguage& IGLB_UILanguage::GetInst() {
    // Built on the first call and shared from then on. Callers receive a reference and must not
    // delete it.
    static IGLB_UILanguage language;
    return language;
}

// `text` must not be null, and `name` must not be a view into it, since the text is emptied before
// the names are compared.
unsigned IGLB_UILanguage::TranslateName(std::wstring_view name, NvxStringT* text) const {
    // Emptying first means that an unknown name does not leave the caller's earlier text standing.
    text->Empty();
    // A linear search is enough for so short a table, and its index is needed for the number
    // below.
    for (unsigned i = 0; i < std::size(kNames); ++i) {
        if (kNames[i].first != name) continue;
        *text = NvxStringT(kNames[i].second);
        // For "texture.weave", at index 9, this gives 10009.
        return kFirstTranslationId + i;
    }
    // Zero cannot be mistaken for a translation, as their numbers start at 10000.
    return 0;
}
