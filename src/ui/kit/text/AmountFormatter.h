#pragma once

#include <string>

#include "engine/base/Namespace.h"

namespace veltrix::kit {

/// Turns a count into the short text on a control.
class IAmountFormatter {
public:
    virtual ~IAmountFormatter() = default;

    virtual std::string GetAmountLocalized(int amount, bool withPlus = false) const = 0;
};

/// "999", "1.9K", "2.5M": at most one decimal, cut off rather than rounded, in the current language's symbols.
class AmountFormatter : public IAmountFormatter {
public:
    struct CounterValues {
        int whole = 0;
        int digit = 0;
        bool hasSymbol = false;
        std::string symbol;
    };

    std::string GetAmountLocalized(int amount, bool withPlus = false) const override;

    /// The mask takes the sign, the number and the symbol.
    virtual std::string GetCounterFormatted(int amount, const std::string& mask, const std::string& symbolK,
                                            const std::string& symbolM, bool withPlus) const;
    virtual CounterValues GetCounterValuesFormatted(int value, const std::string& symbolK,
                                                    const std::string& symbolM) const;
    virtual std::string FormatDecimal(int whole, int digit) const;
};

}  // namespace veltrix::kit
