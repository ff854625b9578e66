/*
 * Supplies the basic operations on fill records: finding the tiling that goes with a type,
 * creating and destroying records, and turning a skew and an angle into a matrix.
 */
#include <NvxHost/model/FillHandle.h>

#include <numbers>

#include "core/Probes.h"

const HBX_TILING* HBX_FILL::GetTiling() const {
    if (IsTwoColor(type)) return &monoBitmap.tiling;
    if (IsPicturePattern(type)) return &vector.tiling;
    return type == HbxFillType::Texture ? &texture.vector.tiling : nullptr;
}

HBX_FILL* RCF_CreateFill(HbxFillType type) {
    return NvxHost::Fails("RCF_CreateFill") ? nullptr : new HBX_FILL{.type = type};
}

void RCF_DestroyFill(HBX_FILL* fill) { delete fill; }

void RCF_SetDefaultHBXVector(HBX_VECTORFILL* vector) { *vector = {}; }

const HBX_FILL& WFillHandle::GetHBXFill() const {
    static const HBX_FILL none;
    // An empty handle reads as a default record that is static, so the reference outlives the
    // handle.
    return fill_ ? fill_->GetHBXFill() : none;
}

MATRIX WFillHandle::GetFillTransform() const {
    const HBX_FILL& record = GetHBXFill();
    // The limit keeps the tangent from growing without bound near 90 degrees. NaN is caught first,
    // as clamp would let it through. A skew of 45 gives a y axis of about (1, 1).
    const double skew = std::isnan(record.skew) ? 0 : std::clamp(record.skew, -kSteepestSkew, kSteepestSkew);
    MATRIX transform{.yAxis = {std::tan(skew * std::numbers::pi / 180), 1}};
    // Whole turns are removed before scaling, so 370 degrees becomes 10.
    UTLRotateMatrix(transform, NvxMath::Round(std::fmod(record.angle, 360) * NvxMath::kFineDegree));
    return transform;
}
