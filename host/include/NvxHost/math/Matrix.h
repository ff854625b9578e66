#pragma once

#include <Nvx/Geometry.h>

#include <cstdint>
#include <span>

namespace NvxMath {

struct Vector {
    double x = 0;
    double y = 0;

    bool operator==(const Vector&) const = default;
};

/// Engine angles count millionths of a degree.
inline constexpr std::int32_t kFineDegree = 1'000'000;

struct NVX_API DRAWANGLE {
    /// The turn about `centre` from `reference` to `point`, positive from the x axis towards the y axis, above -180
    /// and up to 180 degrees; 0 for a point on the centre.
    static std::int32_t GetFineAngle(Vector centre, Vector reference, Vector point);
};

}  // namespace NvxMath

/// An affine map: the images of the two unit vectors and of the origin. The identity by default.
struct NVX_API MATRIX {
    NvxMath::Vector xAxis{1, 0};
    NvxMath::Vector yAxis{0, 1};
    NvxMath::Vector origin;

    NvxMath::Vector Apply(NvxMath::Vector point) const;
    /// This map first, then `next`.
    MATRIX operator*(const MATRIX& next) const;
    bool operator==(const MATRIX&) const = default;
};

namespace NvxMath {

constexpr MATRIX IdentityMatrix() { return {}; }
constexpr MATRIX ConstructMatrix(Vector xAxis, Vector yAxis, Vector origin) { return {xAxis, yAxis, origin}; }

}  // namespace NvxMath

constexpr MATRIX UTLGetIdentityMatrix() { return {}; }

/// Each of these appends a step to `matrix`.
NVX_API void UTLStretchMatrix(MATRIX& matrix, double scaleX, double scaleY, double centreX, double centreY);
NVX_API void UTLRotateMatrix(MATRIX& matrix, std::int32_t fineAngle);
NVX_API void UTLTranslateMatrix(MATRIX& matrix, double dx, double dy);

/// Maps the points in place, rounding and saturating.
NVX_API void UTLTransformPoint(std::span<POINT> points, const MATRIX& matrix);
