/*
 * Converts measurements between units and to and from text. Conversions go through a common base
 * unit, of which a millimetre has 10000, using the factors in one table. Formatting converts from
 * base units and then writes the locale's decimal separator, while parsing reverses that and
 * accepts a unit name after the number. An unknown unit code is treated as a nameless unit with
 * factor 1.
 */
#include <NvxHost/units/Units.h>

#include <Nvx/Numeric.h>
#include <NvxHost/core/Text.h>

#include <fmt/core.h>

#include <charconv>

#include "core/Locale.h"
#include "core/Services.h"

namespace {

struct UnitInfo {
    int code;
    // How many base units make one of this unit. Exactly 1 marks a unit that is no length, such as
    // a degree, so a length must not have that factor.
    double baseUnits;
    double step;
    std::wstring_view plural;
    std::wstring_view singular;
    std::wstring_view abbreviation;
};

constexpr double kInch = Unit::kBasePerInch;
constexpr double kKilometre = 1e10;
constexpr double kDidot = 3760;

constexpr UnitInfo kUnits[] = {
    {Unit::kInch, kInch, 0.1, L"inches", L"inch", L"in"},
    {Unit::kMillimetre, 1e4, 1, L"millimetres", L"millimetre", L"mm"},
    {Unit::kPica, kInch / 6, 1, L"picas", L"pica", L"pc"},
    {Unit::kPoint, kInch / 72, 1, L"points", L"point", L"pt"},
    {Unit::kCentimetre, 1e5, 0.1, L"centimetres", L"centimetre", L"cm"},
    {Unit::kPixel, kInch / 96, 1, L"pixels", L"pixel", L"px"},
    {Unit::kCicero, 12 * kDidot, 1, L"ciceros", L"cicero", L"cc"},
    {Unit::kDidot, kDidot, 1, L"didots", L"didot", L"dd"},
    {Unit::kFoot, 12 * kInch, 0.01, L"feet", L"foot", L"ft"},
    {Unit::kYard, 36 * kInch, 0.01, L"yards", L"yard", L"yd"},
    {Unit::kMile, 63360 * kInch, 0.001, L"miles", L"mile", L"mi"},
    {Unit::kMetre, 1e7, 0.01, L"metres", L"metre", L"m"},
    {Unit::kKilometre, kKilometre, 0.001, L"kilometres", L"kilometre", L"km"},
    {Unit::kQ, 2500, 1, L"quarters", L"quarter", L"q"},
    {Unit::kMicrometre, 10, 100, L"micrometres", L"micrometre", L"um"},
    {Unit::kPercent, 1, 1, L"percent", L"percent", L"%"},
    {Unit::kDegree, 1, 1, L"degrees", L"degree", L"\u00B0"},
    {Unit::kGridStep, kInch / 2, 1, L"grid steps", L"grid step", L"gs"},
};

const UnitInfo& Info(int unit) {
    // Stands in for unknown codes, so that lookups need no null check: values pass through
    // conversion unchanged and the names are empty.
    static constexpr UnitInfo kUnnamed{Unit::kNone, 1, 1};
    const auto* found =
        std::find_if(std::begin(kUnits), std::end(kUnits), [&](auto& each) { return each.code == unit; });
    return found == std::end(kUnits) ? kUnnamed : *found;
}

bool IsLength(const UnitInfo& unit) { return unit.baseUnits != 1; }

// For pixels a positive `unitParameter` is the number of pixels in a kilometre: 1e7 of them make a
// pixel 1000 base units, or 0.1 mm. Otherwise a pixel is 1/96 inch.
double BaseUnitsPer(int unit, double unitParameter) {
    return unit == Unit::kPixel && unitParameter > 0 ? kKilometre / unitParameter : Info(unit).baseUnits;
}

// Case is ignored, so "MM" and "Inches" are found too. Two units must therefore not have names
// that differ just in case, or the earlier one in the table would win.
const UnitInfo* FindByName(const NvxStringT& name) {
    for (const UnitInfo& unit : kUnits) {
        for (const std::wstring_view form : {unit.abbreviation, unit.plural, unit.singular}) {
            if (name.Compare(form, NvxPlatform::kIgnoreCase) == 0) return &unit;
        }
    }
    return nullptr;
}

std::string_view Trim(std::string_view text) {
    // For blank text the search finds nothing, and the minimum keeps the cut within the text.
    // Below, a search without a result gives npos, and adding 1 wraps it to 0, which yields an
    // empty view.
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
    return text.substr(0, text.find_last_not_of(" \t") + 1);
}

wchar_t DecimalSeparator() { return NvxHost::Service<NvxHost::NumberFormat>().decimal; }

}  // namespace

double UNITConvertUnitToBase(int unit, double unitParameter, double value) {
    return value * BaseUnitsPer(unit, unitParameter);
}

double UNITConvertBaseToUnit(int unit, double unitParameter, double value) {
    return value / BaseUnitsPer(unit, unitParameter);
}

double UNITConvertUnitToUnit(int toUnit, int fromUnit, double unitParameter, double value) {
    // Skips the multiplication and division, which could change the last digits of the value.
    if (toUnit == fromUnit) return value;
    return UNITConvertBaseToUnit(toUnit, unitParameter, UNITConvertUnitToBase(fromUnit, unitParameter, value));
}

NvxStringT UNITGetUnitAsString(int unit, int form) {
    const UnitInfo& info = Info(unit);
    return NvxStringT(form == Unit::kAbbreviation ? info.abbreviation
                      : form == Unit::kSingular   ? info.singular
                                                  : info.plural);
}

// The second test rejects unknown codes, for which Info returns the code kNone.
int UNITIsValidCustomUnit(int unit) { return unit > Unit::kLastStandard && Info(unit).code == unit; }

NvxStringT UNITPreciseConvToUnitAndString(double value, int unit, double unitParameter, unsigned decimals,
                                          int trimZeros) {
    decimals = decimals == Unit::kAutomaticDecimals ? 6 : std::min(decimals, 60U);
    std::string number = fmt::format("{:.{}f}", UNITConvertBaseToUnit(unit, unitParameter, value), decimals);
    // Without a decimal point the zeros belong to the number: 100 would be cut to 1. With one,
    // "2.500000" becomes "2.5", and "3.000000" becomes "3." and then loses the point as well.
    if (trimZeros && number.find('.') != std::string::npos) {
        number.erase(number.find_last_not_of('0') + 1);
        if (number.back() == '.') number.pop_back();
    }
    // A tiny negative value rounds to "-0.000000", which would otherwise be shown as a negative
    // zero.
    if (number.front() == '-' && number.find_first_not_of("-0.") == std::string::npos) number.erase(0, 1);

    std::wstring text(number.begin(), number.end());
    std::replace(text.begin(), text.end(), L'.', DecimalSeparator());
    return text;
}

NvxStringT UNITConvToUnitAndString(double value, int unit, double unitParameter, unsigned decimals) {
    return UNITPreciseConvToUnitAndString(value, unit, unitParameter, decimals, 1);
}

NvxStringT UNITConvToUnitAndStringEx(double value, int unit, double unitParameter, unsigned decimals, int withUnit) {
    const NvxStringT number = UNITConvToUnitAndString(value, unit, unitParameter, decimals);
    const std::wstring_view name = Info(unit).abbreviation;
    return withUnit && !name.empty() ? number + L" " + name : number;
}

// Mode 1 gives a tenth of the unit's step and mode 2 ten times it: 0.01 and 1 for inches. For
// lengths the result is at least `minimumSteps` millionths of the reference unit. Other units
// return early, since they cannot be converted to a length.
double UNITGetAutoIncrement(int referenceUnit, double unitParameter, int unit, int mode, int minimumSteps) {
    const double step = Info(unit).step * (mode == 1 ? 0.1 : mode == 2 ? 10 : 1);
    if (!IsLength(Info(unit))) return step;
    return std::max(step, UNITConvertUnitToUnit(unit, referenceUnit, unitParameter, minimumSteps * 1e-6));
}

const WUnit& WUnit::GetDefaultWUnit() {
    static const WUnit parser;
    return parser;
}

// Reads a number with an optional unit and gives it in `unit`: "5 cm" read as millimetres is 5 *
// 1e5 / 1e4 = 50. A bare number is taken to be in `unit` already. `*result` is written only on
// success.
bool WUnit::Parse(int unit, std::wstring_view text, double* result, unsigned allowedUnits, double unitParameter) const {
    std::wstring dotted(text);
    // from_chars reads a point as the decimal separator whatever the locale, and does not accept
    // the leading plus removed below.
    std::replace(dotted.begin(), dotted.end(), DecimalSeparator(), L'.');
    const std::string bytes = NvxUtils::String::ToUtf8(dotted);
    std::string_view rest = Trim(bytes);
    if (rest.starts_with('+')) rest.remove_prefix(1);

    double number = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    // from_chars also reads "inf" and "nan", which are no measurements.
    if (error != std::errc() || !std::isfinite(number)) return false;

    rest = Trim(rest.substr(end - rest.data()));
    if (!rest.empty()) {
        const UnitInfo* named = FindByName(NvxUtils::String::FromUtf8(rest));
        // The named unit must be the wanted one, or both must be lengths: "5 %" is refused where
        // inches are wanted.
        if (!named || (named->code != unit && !(IsLength(*named) && IsLength(Info(unit))))) return false;
        // Bit `code - 1` of `allowedUnits` permits a unit. Units with codes above kMetre have no
        // bit and are let through.
        if (named->code <= Unit::kMetre && !(allowedUnits >> (named->code - 1) & 1U)) return false;
        number = UNITConvertUnitToUnit(unit, named->code, unitParameter, number);
    }
    *result = number;
    return true;
}

std::optional<double> WUnitValuePair::GetValue(int unit) const {
    const auto found = values_.find(unit);
    return found == values_.end() ? std::nullopt : std::optional(found->second);
}

std::int32_t WSmartUnitValue::GetValueForUnitBase(int unit, int fallbackUnit) const {
    // If neither unit has a value, the result is 0. The conversion below passes 0 as the unit
    // parameter, so pixels count as 1/96 inch.
    if (!values_.GetValue(unit)) unit = fallbackUnit;
    return NvxMath::Round(UNITConvertUnitToBase(unit, 0, values_.GetValue(unit).value_or(0)));
}
