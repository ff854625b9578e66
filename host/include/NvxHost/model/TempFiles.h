#pragma once

#include <Nvx/Any.h>

#include <cstdint>

// The temporary-file registry: values by identifier, for as long as the host runs. 0 is no identifier.

NVX_API unsigned TMPRegisterPrivateData(const NvxUtils::Any& data);
/// Empty for an unknown identifier.
NVX_API NvxUtils::Any TMPGetPrivateData(unsigned id);
/// Forgets the entry. What a pointer in it points to is not freed.
NVX_API void TMPDeleteTmpFile(unsigned id);
NVX_API void TMPSetTmpFileTag(unsigned id, std::uint32_t tag);
NVX_API std::uint32_t TMPGetTmpFileTag(unsigned id);

/// The tag of a texture's preview image.
inline constexpr std::uint32_t kTmpTagTexturePreview = 128;
/// The tag of a picture that many records name. TMPDeleteTmpFile leaves such an entry alone.
inline constexpr std::uint32_t kTmpTagShared = 256;
