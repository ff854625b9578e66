#include <NvxHost/math/Matrix.h>

#include <numbers>

using NvxMath::Vector;

namespace {

constexpr double kRadiansPerFineDegree = std::numbers::pi / 180 / NvxMath::kFineDegree;

}  // namespace

std::int32_t NvxMath::DRAWANGLE::GetFineAngle(Vector centre, Vector reference, Vector point) {
    if (point == centre) return 0;
    const Vector from{reference.x - centre.x, reference.y - centre.y};
    const Vector to{point.x - centre.x, point.y - centre.y};
    const double radians = std::atan2(from.x * to.y - from.y * to.x, from.x * to.x + from.y * to.y);
    const std::int32_t angle = Round(radians / kRadiansPerFineDegree);
    return angle == -180 * kFineDegree ? -angle : angle;
}

Vector MATRIX::Apply(Vector point) const {
    return {point.x * xAxis.x + point.y * yAxis.x + origin.x, point.x * xAxis.y + point.y * yAxis.y + origin.y};
}

MATRIX MATRIX::operator*(const MATRIX& next) const {
    const MATRIX linear{next.xAxis, next.yAxis, {}};
    return {linear.Apply(xAxis), linear.Apply(yAxis), next.Apply(origin)};
}

void UTLStretchMatrix(MATRIX& matrix, double scaleX, double scaleY, double centreX, double centreY) {
    matrix = matrix * MATRIX{{scaleX, 0}, {0, scaleY}, {centreX * (1 - scaleX), centreY * (1 - scaleY)}};
}

void UTLRotateMatrix(MATRIX& matrix, std::int32_t fineAngle) {
    const double sine = std::sin(fineAngle * kRadiansPerFineDegree);
    const double cosine = std::cos(fineAngle * kRadiansPerFineDegree);
    matrix = matrix * MATRIX{{cosine, sine}, {-sine, cosine}, {}};
}

void UTLTranslateMatrix(MATRIX& matrix, double dx, double dy) { matrix = matrix * MATRIX{.origin = {dx, dy}}; }

void UTLTransformPoint(std::span<POINT> points, const MATRIX& matrix) {
    for (POINT& point : points) {
        const Vector mapped = matrix.Apply({static_cast<double>(point.x), static_cast<double>(point.y)});
        point = {NvxMath::Round(mapped.x), NvxMath::Round(mapped.y)};
    }
}
