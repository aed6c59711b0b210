#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace veltrix::preparation {

/// The problems a validator finds, as short snake_case texts, each closed by a comma.
class StringBuilderHelper {
public:
    /// Creates the text on first use and appends `text`.
    static void CreateAndAppend(std::optional<std::string>& builder, std::string_view text) {
        if (!builder) builder.emplace();
        builder->append(text);
    }

    /// The collected text without its final comma; empty when nothing was found.
    static std::string Finish(const std::optional<std::string>& builder) {
        if (!builder) return {};
        std::string text = *builder;
        if (!text.empty() && text.back() == ',') text.pop_back();
        return text;
    }
};

/// A validator's result: `ok` exactly when there is no error text.
inline bool FinishValidation(const std::optional<std::string>& builder, std::string& error) {
    error = StringBuilderHelper::Finish(builder);
    return error.empty();
}

}  // namespace veltrix::preparation
