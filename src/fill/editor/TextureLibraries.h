#pragma once

#include <NvxHost/textures/TextureService.h>

#include <optional>

// Changes of the host's texture libraries that keep their lists and last used names in step.

namespace fomui {

/// Adds the library that `info` names to the folder, with that texture as its last used one. False when it exists.
bool CreateTextureLibrary(const HBX_TXRINFO& info);
/// Writes the texture into its library, at the end or in place of the one of that name.
void StoreTexture(const HBX_TXRINFO& info, TEXTURE_ATTRIBUTES attributes);

/// What has become of a library that has lost a texture.
struct Removal {
    /// The index that the texture's neighbour has now; nothing when the library is empty.
    std::optional<unsigned> neighbour;
};

/// Nothing when the library does not list the texture.
std::optional<Removal> RemoveTexture(const NvxStringT& library, const NvxStringT& name);
/// Answers the library that is the last used one afterwards, an empty name when none is left, and nothing when the
/// folder lists others but not this one.
std::optional<NvxStringT> RemoveTextureLibrary(const NvxStringT& library);

/// The name that `library` keeps as its last used texture.
NvxStringT LastUsedTexture(const NvxStringT& library);
/// Where the library of `info` lists its texture: `place` when the name there is the texture's, else where the name
/// is, matched exactly before ignoring case, or else `place`. `info` takes the name as listed there, if any.
unsigned ListedPlace(HBX_TXRINFO& info, unsigned place);

}  // namespace fomui
