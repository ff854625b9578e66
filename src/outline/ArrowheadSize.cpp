#include <NvxFOMUI/ArrowheadSize.h>

#include <Nvx/Numeric.h>

namespace fomui {

void ProportionalSize::Assign(double length, double width) {
    length_ = length;
    width_ = width;
    if (length == 0 || width == 0) return;
    lengthToWidth_ = length / width;
    widthToLength_ = width / length;
}

void ProportionalSize::SetLength(double length) {
    length_ = length;
    if (proportional_) width_ = Partner(length, widthToLength_);
}

void ProportionalSize::SetWidth(double width) {
    width_ = width;
    if (proportional_) length_ = Partner(width, lengthToWidth_);
}

void ProportionalSize::SetProportional(const int& on) {
    if (on == proportional_) return;
    proportional_ = on;
    lengthToWidth_ = widthToLength_ = 1;
    if (on) Assign(length_, width_);
}

double ProportionalSize::Partner(double side, double ratio) const {
    return NvxMath::Truncate((basis_ == Basis::Truncated ? NvxMath::Truncate(side) : side) * ratio);
}

void SizeField::AddCompanions(DataSourceImpl& source, const NvxStringT& side) {
    source.AddReadOnlyProperty(this, side + L"MinValue", &SizeField::GetMinValue);
    source.AddReadOnlyProperty(this, side + L"MaxValue", &SizeField::GetMaxValue);
    source.AddReadOnlyProperty(this, side + L"DecimalPlaces", &SizeField::GetDecimalPlaces);
    source.AddReadOnlyProperty(this, side + L"Increment", &SizeField::GetIncrement);
    source.AddReadOnlyProperty(this, side + L"DisplayUnit", &SizeField::GetDisplayUnit);
}

void SizeField::AddUnitTexts(DataSourceImpl& source) {
    source.AddReadOnlyProperty(this, L"LengthUnitText", &SizeField::GetUnitText);
    source.AddReadOnlyProperty(this, L"WidthUnitText", &SizeField::GetUnitText);
}

double SizeField::GetMaxValue() const { return 1800.0 * Unit::kBasePerInch; }

unsigned SizeField::GetDecimalPlaces() const { return 3; }

WUnitValuePair SizeField::GetIncrement() const {
    WUnitValuePair increment;
    increment.AddValue(displayUnit, 0);
    return increment;
}

NvxStringT SizeField::GetUnitText() const { return UNITGetUnitAsString(displayUnit, Unit::kAbbreviation); }

}  // namespace fomui
