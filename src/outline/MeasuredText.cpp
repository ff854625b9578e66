/*
 * Turns base values into texts such as "12.5 mm" and such texts back into base values. The factor
 * multiplies a value on its way to text and divides the number on its way back, so both directions
 * must be given the same one. Reading first brings the decimal separator to a point, then splits
 * the number from the unit word, and takes the caller's unit when no word follows. The variant
 * that raises the decimals uses both directions, reading back what it has just written.
 */
#include <NvxFOMUI/Functions.h>

#include <Nvx/Numeric.h>
#include <NvxHost/core/Text.h>
#include <NvxHost/units/Units.h>

#include <charconv>
#include <cwchar>
#include <optional>
#include <sstream>

namespace {

// Counts the terminator: a written text has at most 39 characters, so the caller's buffer needs
// room for 40.
constexpr std::size_t kTextSize = 40;
constexpr std::size_t kLongestRead = 38;
constexpr int kTooManyDecimals = 20;

// The unit word is empty when nothing follows the number.
struct Measure {
    float number;
    NvxStringT unitWord;
};

// A text that has a "." already is not in the user's convention, and stays as it is.
std::wstring WithDecimalPoint(std::wstring text) {
    wchar_t buffer[4] = {};
    GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, buffer, std::size(buffer));
    const std::wstring_view separator = buffer;
    // An empty separator would be found at each position, so it must be turned away before the
    // loop.
    if (separator.empty() || text.find(L'.') != std::wstring::npos) return text;
    // The search resumes behind the point just written. With a comma as separator "1,5" becomes
    // "1.5".
    for (auto at = text.find(separator); at != std::wstring::npos; at = text.find(separator, at + 1)) {
        text.replace(at, separator.size(), L".");
    }
    return text;
}

// Not with swscanf, whose decimal point follows the locale of the host's process.
std::optional<Measure> ParseMeasure(std::wstring_view text) {
    const std::string bytes = NvxUtils::String::ToUtf8(text);
    std::size_t start = bytes.find_first_not_of(" \t\n\v\f\r");
    if (start == std::string::npos) return std::nullopt;
    // from_chars accepts no plus sign, so it is skipped. In "+-5" it stays, which makes the
    // reading fail instead of giving -5.
    if (bytes[start] == '+' && bytes[start + 1] != '-') ++start;

    float number = 0;
    const auto [end, error] = std::from_chars(bytes.data() + start, bytes.data() + bytes.size(), number);
    if (error != std::errc()) return std::nullopt;
    std::string word;
    // Reading goes on where the number ended and takes one word: "5 mm wide" gives "mm", and the
    // rest is ignored.
    std::istringstream(end) >> word;
    return Measure{number, NvxUtils::String::FromUtf8(word)};
}

// Compares without regard to case. Should two units share a form, the one with the lower number
// wins.
std::optional<int> UnitNamed(const NvxStringT& word) {
    for (int unit = Unit::kInch; unit <= Unit::kMicrometre; ++unit) {
        for (const int form : {Unit::kAbbreviation, Unit::kPlural, Unit::kSingular}) {
            if (word.Compare(UNITGetUnitAsString(unit, form), NvxPlatform::kIgnoreCase) == 0) return unit;
        }
    }
    return std::nullopt;
}

// The unit that the measure names, or else `unit` when that has a name: a nameless one is no unit at all.
std::optional<int> UnitOf(const Measure& measure, int unit) {
    // An unknown word is a failure and does not fall back to the caller's unit.
    if (!measure.unitWord.IsEmpty()) return UnitNamed(measure.unitWord);
    return UNITGetUnitAsString(unit, Unit::kAbbreviation).IsEmpty() ? std::nullopt : std::optional(unit);
}

}  // namespace

int OUTDPDN_ConvertValueBaseToUnit(double value, int unit, int unitParameter, double factor, int decimals,
                                   wchar_t* text) {
    // "nan" and "inf" are no measures, and would not read back.
    if (!std::isfinite(UNITConvertBaseToUnit(unit, unitParameter, value * factor))) return 0;
    const NvxStringT number =
        UNITPreciseConvToUnitAndString(value * factor, unit, unitParameter, std::max(decimals, 0), /*trimZeros=*/1);
    const NvxStringT name = UNITGetUnitAsString(unit, Unit::kAbbreviation);
    if (!text || name.IsEmpty() || number.GetLength() >= kTextSize) return 0;

    const NvxStringT both = number + L" " + name;
    // The name is dropped when it does not fit. A number of 36 characters with " mm" makes 39 and
    // fits, while one of 38 makes 41 and is written alone.
    const NvxStringT& shown = both.GetLength() < kTextSize ? both : number;
    NvxUtl::StringCopy(text, shown.GetLength() + 1, shown);
    return 1;
}

int OUTDPDN_ConvertValueBaseToUnitEx(double value, int unit, int unitParameter, double factor, int decimals,
                                     wchar_t* text) {
    // Starts at the wanted decimals, with a negative count taken as 0, and adds one at a time
    // while the text reads back as less than the float epsilon. A small value that shows as 0 with
    // 2 decimals is thus tried with 3. From 20 decimals on the loop does not run, the text stays
    // untouched and the answer is 0.
    for (int tried = std::max(decimals, 0); tried < kTooManyDecimals; ++tried) {
        if (!OUTDPDN_ConvertValueBaseToUnit(value, unit, unitParameter, factor, tried, text)) return 0;
        double shown = 0;
        if (!OUTDPDN_ConvertValueToLogicalUnit(text, unit, unitParameter, factor, &shown)) break;
        if (shown >= std::numeric_limits<float>::epsilon()) break;
    }
    return decimals < kTooManyDecimals;
}

// Once the pointer has proved usable, the value is 0 on each failure, so a caller never reads a
// stale number.
int OUTDPDN_ConvertValueToLogicalUnit(const wchar_t* text, int unit, int unitParameter, double factor, double* value) {
    if (!value) return 0;
    *value = 0;
    if (!text || factor == 0) return 0;
    const std::optional<Measure> measure = ParseMeasure(WithDecimalPoint({text, wcsnlen(text, kLongestRead)}));
    if (!measure) return 0;
    const std::optional<int> meant = UnitOf(*measure, unit);
    if (!meant) return 0;

    const double base = UNITConvertUnitToBase(*meant, unitParameter, measure->number / factor);
    if (!std::isfinite(base)) return 0;
    *value = base;
    return 1;
}

double OUTDPDN_ConvertValueUnitToDouble(std::int32_t value, int unit, double unitParameter, double factor) {
    if (factor == 0) return value;
    // Rounds to whole steps and keeps the result only when it lies within 1 base unit of the
    // value. With a factor of 1 and a unit of 283.46 base units, 567 snaps to 566.92, whereas 600
    // would land 33 away and is returned as it was.
    const std::int32_t whole = NvxMath::Round(UNITConvertBaseToUnit(unit, unitParameter, value) / factor);
    const double snapped = UNITConvertUnitToBase(unit, unitParameter, whole * factor);
    return std::abs(value - snapped) <= 1 ? snapped : value;
}
