#pragma once

#include <NvxHost/model/FillRecords.h>

#include <include/core/SkShader.h>

namespace NvxHost {

/// The endless picture of a procedure, in base units with y upwards; null for an unknown procedure.
sk_sp<SkShader> MakePostScriptShader(const HBX_PSFILL& fill);

}  // namespace NvxHost
