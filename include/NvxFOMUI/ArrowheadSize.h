#pragma once

#include <Nvx/DataSourceImpl.h>
#include <NvxHost/units/Units.h>

// What the arrowhead dialogs have in common. A host reaches it through their properties only.

namespace fomui {

/// A length and a width that can be locked to their ratio.
class ProportionalSize {
public:
    /// What the other side is computed from: the value as typed, or its whole part.
    enum class Basis { Exact, Truncated };

    ProportionalSize(double side, Basis basis) : length_(side), width_(side), basis_(basis) {}

    /// Takes both sides and, unless one of them is 0, their ratio.
    void Assign(double length, double width);

    double GetLength() const { return length_; }
    double GetWidth() const { return width_; }
    int GetProportional() const { return proportional_; }
    /// While the size is proportional, the other side follows as a whole number.
    void SetLength(double length);
    void SetWidth(double width);
    /// Turning it on takes the ratio anew.
    void SetProportional(const int& on);

private:
    double Partner(double side, double ratio) const;

    double length_;
    double width_;
    Basis basis_;
    int proportional_ = 1;
    double lengthToWidth_ = 1;
    double widthToLength_ = 1;
};

/// The range and unit of the fields that show a length or a width.
struct SizeField {
    /// Registers the companions of the property `side`: its MinValue, MaxValue and so on.
    void AddCompanions(DataSourceImpl& source, const NvxStringT& side);
    void AddUnitTexts(DataSourceImpl& source);

    double GetMinValue() const { return minimum; }
    double GetMaxValue() const;
    unsigned GetDecimalPlaces() const;
    WUnitValuePair GetIncrement() const;
    int GetDisplayUnit() const { return displayUnit; }
    NvxStringT GetUnitText() const;

    double minimum = 0;
    int displayUnit = Unit::kNone;
};

}  // namespace fomui
