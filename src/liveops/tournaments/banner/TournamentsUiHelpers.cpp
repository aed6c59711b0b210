/*
 * Finds the tournaments' texts and fills numbers and pieces into them, through free functions that
 * keep no state. The lookups fetch the controllers anew at every call and have a plain fallback
 * for when there is none.
 */
#include "liveops/tournaments/banner/TournamentsUiHelpers.h"

#include <fmt/format.h>

#include "liveops/tournaments/TournamentsController.h"
#include "liveops/tournaments/resources/TournamentsPresentation.h"
#include "localization/Localize.h"
#include "localization/controller/LocalizationControllerBase.h"
#include "localization/culture/CultureNumberFormatter.h"

namespace veltrix::tournaments::ui_helpers {

std::string Translate(const std::string& key) {
    const TournamentsController* controller = TournamentsController::Instance();
    const TournamentsLocalizationController* strings = controller ? controller->LocalizationController() : nullptr;
    return strings ? strings->GetTranslation(key) : localization::Localize(key);
}

bool IsArabic() {
    const auto* strings = localization::LocalizationControllerBase::Instance();
    // A prefix test, so a regional code such as "ar-EG" counts too; with no controller the answer
    // is false.
    return strings && strings->GetActual().starts_with("ar");
}

std::string FormatScore(int32_t score) {
    const auto* strings = localization::LocalizationControllerBase::Instance();
    if (!strings) return std::to_string(score);
    return localization::CultureNumberFormatter(strings->Provider()).FormatNumber(score, "N0");
}

std::string FormatText(const std::string& text, const std::string& first, const std::string& second) {
    try {
        return fmt::format(fmt::runtime(text), first, second);
    } catch (const fmt::format_error&) {
        // A pattern that fmt rejects, such as "{0" or one asking for "{2}", comes back unfilled.
        return text;
    }
}

}  // namespace veltrix::tournaments::ui_helpers
