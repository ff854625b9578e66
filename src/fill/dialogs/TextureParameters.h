#pragma once

#include <NvxHost/textures/TextureService.h>

#include <optional>

namespace fomui {

/// The counts of the records, held within what the records have room for.
std::size_t ParameterCount(const HBX_TXRINFO& info);
std::size_t ComponentCount(const TextureAttribute& attribute);

/// The place of a parameter in the editor's two columns of six, from 0. Nothing for an unused record, and for one
/// that lies outside them.
std::optional<std::size_t> SlotOf(const TextureAttribute& attribute);

/// Gives every parameter that has a slot and is not locked a random value within its range.
void RandomizeParameters(HBX_TXRINFO& info, const TEXTURE_ATTRIBUTES& attributes);

}  // namespace fomui
