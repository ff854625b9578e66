#pragma once

#include <NvxHost/model/StyleSheet.h>

#include <optional>
#include <string>

// The two XML documents of a fill file. Reading answers nothing for a text that is not complete and sound.

namespace NvxHost {

/// All of a fill but its picture.
std::string FillToXml(const HBX_FILL& fill);
std::optional<HBX_FILL> FillFromXml(std::string_view xml);

/// What can be learnt of a fill file without reading its fill.
struct FillLabel {
    HbxFillType type = HbxFillType::None;
    NvxFOM::FillDescription description;
};

std::string LabelToXml(const FillLabel& label);
std::optional<FillLabel> LabelFromXml(std::string_view xml);

}  // namespace NvxHost
