#pragma once

#include <NvxHost/model/FillRecords.h>

#include <array>
#include <cstdint>

// The engine's PostScript fill procedures. Identifiers start at 1.

using UFNName = std::array<wchar_t, 150>;
using UFNParameterNames = std::array<std::array<wchar_t, 21>, HBX_PSFILL::kMaxParameters>;
using UFNParameterValues = std::array<std::int16_t, HBX_PSFILL::kMaxParameters>;
/// Answers 0 to end the enumeration.
using UFNEnumCallback = int (*)(unsigned short id, const wchar_t* name, long long context);

/// The kind of procedure that fills.
inline constexpr int kUFNFills = 1;

NVX_API void UFNEnumUserFunctions(int kind, UFNEnumCallback callback, long long context);
/// 0 for an unknown name.
NVX_API std::uint16_t UFNGetIDFromString(std::wstring_view name);
/// Answers 0, and writes nothing, for an unknown identifier.
NVX_API int UFNGetStringFromID(std::uint16_t id, UFNName& name);
/// Writes the initial values and the names of as many parameters as the procedure has and fit, and answers how many
/// it has.
NVX_API std::int16_t UFNGetParms(std::uint16_t id, UFNParameterValues& values, UFNParameterNames& names);
