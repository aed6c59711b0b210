/*
 * Shortens a count to thousands or millions and sets it into a localized mask with an optional
 * plus sign. `GetAmountLocalized` fetches the mask and symbols, `GetCounterValuesFormatted` splits
 * the amount, and `FormatDecimal` joins whole part and digit. Each of these steps is virtual, so a
 * derived formatter can replace one and keep the rest.
 */
#include "ui/kit/text/AmountFormatter.h"

#include "engine/base/Problems.h"
#include "localization/Localize.h"
#include "localization/controller/LocalizationControllerBase.h"
#include "localization/rtl/ArabicFixer.h"
#include "ui/kit/settings/Constants.h"

namespace veltrix::kit {
namespace {

constexpr int kThousand = 1'000;
constexpr int kMillion = 1'000'000;

std::string Symbol(const char* key) {
    const std::string symbol = localization::Localize(key);
    // Arabic letters change shape with their neighbours, so an Arabic symbol goes through the
    // fixer before it is put into the text.
    return localization::IsArabic() ? localization::ArabicFixer::Fix(symbol) : symbol;
}

}  // namespace

std::string AmountFormatter::GetAmountLocalized(int amount, bool withPlus) const {
    using Keys = Constants::Localization;
    return GetCounterFormatted(amount, localization::Localize(Keys::kCounterMask), Symbol(Keys::kCounterK),
                               Symbol(Keys::kCounterM), withPlus);
}

std::string AmountFormatter::GetCounterFormatted(int amount, const std::string& mask, const std::string& symbolK,
                                                 const std::string& symbolM, bool withPlus) const {
    const auto [whole, digit, hasSymbol, symbol] = GetCounterValuesFormatted(amount, symbolK, symbolM);
    // A zero digit is dropped, so 2000 reads 2K and not 2.0K.
    const std::string number = hasSymbol && digit != 0 ? FormatDecimal(whole, digit) : std::to_string(whole);
    const std::string sign = withPlus ? "+" : "";
    try {
        return Format(mask, sign, number, symbol);
    } catch (const std::invalid_argument& error) {
        // A translation is data: one that is broken shows the count plainly rather than ending the screen's update.
        Problems::Report("The counter mask \"" + mask + "\" does not fit its arguments: " + error.what());
        // The fallback keeps the order sign, number, symbol, such as +1.9K.
        return sign + number + symbol;
    }
}

AmountFormatter::CounterValues AmountFormatter::GetCounterValuesFormatted(int value, const std::string& symbolK,
                                                                          const std::string& symbolM) const {
    // Smaller amounts, negative ones included, stay whole, with no digit and an empty symbol.
    if (value < kThousand) return {.whole = value};
    const int unit = value < kMillion ? kThousand : kMillion;
    // Integer division cuts off instead of rounding. For 1999 the unit is 1000, the whole part 1,
    // and the rest 999 / 100 gives 9, hence 1.9K. Likewise 999999 becomes 999.9K, and M starts at
    // exactly 1000000.
    return {value / unit, value % unit / (unit / 10), true, unit == kThousand ? symbolK : symbolM};
}

std::string AmountFormatter::FormatDecimal(int whole, int digit) const {
    const auto* strings = localization::LocalizationControllerBase::Instance();
    // With no localization controller the separator is empty, which the line below turns into a
    // point.
    const std::string separator =
        strings ? strings->Provider().GetSeparator(localization::SeparatorType::NumberDecimalSeparator) : "";
    // Without any separator, 1.5K would read as 15K.
    return std::to_string(whole) + (separator.empty() ? "." : separator) + std::to_string(digit);
}

}  // namespace veltrix::kit
