#include <NvxHost/model/MonoBitmaps.h>
#include <NvxHost/model/Patterns.h>

#include "State.h"

namespace {

constexpr std::uint32_t kTwoColorFields = 0xFFFFFFF3;

}  // namespace

void FOMUIFillStyleUI::WriteDefaultPattern(HbxFillType type, Styles::Style& style) {
    HBX_FILL record{.type = type};
    if (IsTwoColor(type)) {
        FILLSetDefaultHBXMonoBitmap(&record.monoBitmap);
        WriteRecord(record, kTwoColorFields, style);
        AnnounceFillType(type, L"TwoColorFill");
    } else {
        type == HbxFillType::Bitmap ? FILLSetDefaultHBXColorBitmap(&record.vector)
                                    : FILLSetDefaultHBXVector(&record.vector);
        WriteRecord(record, NvxFOM::kUnlessPatternIsNamed, style);
    }
}
