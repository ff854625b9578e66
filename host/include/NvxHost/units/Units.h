#pragma once

#include <Nvx/String.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>

/// Unit codes. Lengths are kept in base units, of which an inch has 254000.
namespace Unit {

inline constexpr std::int32_t kBasePerInch = 254000;

inline constexpr int kNone = 0;
inline constexpr int kInch = 1;
inline constexpr int kMillimetre = 2;
inline constexpr int kPica = 3;
inline constexpr int kPoint = 4;
inline constexpr int kCentimetre = 5;
/// The only unit that reads the unit parameter: the resolution in dots per kilometre, 96 dpi when it is 0.
inline constexpr int kPixel = 6;
inline constexpr int kCicero = 7;
inline constexpr int kDidot = 8;
inline constexpr int kFoot = 9;
inline constexpr int kYard = 10;
inline constexpr int kMile = 11;
inline constexpr int kMetre = 12;
inline constexpr int kKilometre = 13;
inline constexpr int kQ = 14;
inline constexpr int kMicrometre = 15;
/// Not lengths: their values are their own base values, as are those of any code without a name.
inline constexpr int kPercent = 22;
inline constexpr int kDegree = 23;
inline constexpr int kLastStandard = 39;
/// The custom unit: the spacing of the drawing's grid, half an inch.
inline constexpr int kGridStep = 100;

/// The forms of a unit's name.
inline constexpr int kPlural = 1;
inline constexpr int kSingular = 2;
inline constexpr int kAbbreviation = 4;

/// As a number of decimals: as many as the value needs, up to six.
inline constexpr unsigned kAutomaticDecimals = 10000;

}  // namespace Unit

NVX_API double UNITConvertUnitToBase(int unit, double unitParameter, double value);
NVX_API double UNITConvertBaseToUnit(int unit, double unitParameter, double value);
NVX_API double UNITConvertUnitToUnit(int toUnit, int fromUnit, double unitParameter, double value);

/// Empty for a code without a name.
NVX_API NvxStringT UNITGetUnitAsString(int unit, int form);
NVX_API int UNITIsValidCustomUnit(int unit);

/// A base value as a number in `unit`, with the user's decimal separator and at most that many decimals. Trailing
/// zeros are dropped, unless `trimZeros` is 0.
NVX_API NvxStringT UNITPreciseConvToUnitAndString(double value, int unit, double unitParameter, unsigned decimals,
                                                  int trimZeros);
NVX_API NvxStringT UNITConvToUnitAndString(double value, int unit, double unitParameter, unsigned decimals);
/// With `withUnit` the abbreviation follows the number: "12.5 mm".
NVX_API NvxStringT UNITConvToUnitAndStringEx(double value, int unit, double unitParameter, unsigned decimals,
                                             int withUnit);

/// A handy step in `unit`: the usual one for mode 0, a tenth of it for mode 1, ten times it for mode 2. It is never
/// below `minimumSteps` millionths of `referenceUnit`.
NVX_API double UNITGetAutoIncrement(int referenceUnit, double unitParameter, int unit, int mode, int minimumSteps);

/// Reads measured values.
class NVX_API WUnit {
public:
    static const WUnit& GetDefaultWUnit();

    /// Reads a finite number, with "." or the user's separator, and perhaps a unit's name: "12,5 mm", "0.5in".
    /// `result` receives it in `unit`. Bit n - 1 of `allowedUnits` admits the name of unit n, for 1 to 12; the
    /// other names are always admitted.
    bool Parse(int unit, std::wstring_view text, double* result, unsigned allowedUnits, double unitParameter) const;
};

/// One value for each of several units, each counted in its own unit.
class NVX_API WUnitValuePair {
public:
    void AddValue(int unit, double value) { values_[unit] = value; }
    std::optional<double> GetValue(int unit) const;

    bool operator==(const WUnitValuePair&) const = default;

private:
    std::map<int, double> values_;
};

/// A size that is a round number in whichever unit the user works in.
class NVX_API WSmartUnitValue {
public:
    void SetValues(WUnitValuePair values) { values_ = std::move(values); }
    /// In base units: the value given for `unit`, else that for `fallbackUnit`, else 0.
    std::int32_t GetValueForUnitBase(int unit, int fallbackUnit) const;

private:
    WUnitValuePair values_;
};
