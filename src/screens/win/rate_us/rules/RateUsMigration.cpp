/*
 * Carries the rate-us state over from preferences into the record file. The file's existence marks
 * the move as done, so the order is fixed: test for the file, fill the record, write it, and then
 * delete the listed keys.
 */
#include "screens/win/rate_us/rules/RateUsMigration.h"

#include <nlohmann/json.hpp>

#include "core/data/IDataProvider.h"
#include "engine/base/JsonParse.h"
#include "screens/win/rate_us/RateUsConstants.h"
#include "screens/win/rate_us/rules/RateUsData.h"

namespace veltrix::screens {

using namespace rate_us;

namespace {

/// Anything but {"Array": [integers]} counts as no failures.
std::vector<int32_t> ParseFailures(const std::string& text) {
    // A new player has no such text: parsed without throwing, since a throw pages in the program's unwind tables.
    const Json parsed = engine::TryParseJson(text);
    if (!parsed.is_object() || !parsed.contains("Array")) return {};
    try {
        // A value that is no array, or an element such as a string, throws here and ends as an
        // empty list.
        return parsed.at("Array").get<std::vector<int32_t>>();
    } catch (const Json::exception&) {
        return {};
    }
}

}  // namespace

// A stored count of 8 becomes 7 wins, and a missing one falls back to 1 and so to 0 wins.
void MigrateRateUsToLocalStorage(core::IDataProvider& preferences, RateUsDataWrapper& record) {
    if (record.IsExistsOnDisk()) return;

    // The old counter started at 1.
    record.Data() = {.successCounter = preferences.GetValue<int32_t>(kRateShowingCount, 1) - 1,
                     .isAlreadyRated = preferences.GetValue<int32_t>(kRateAlreadyRated) == 1,
                     .actualImpressionIndex = preferences.GetValue<int32_t>(kRateActualImpressionIndex),
                     .lastShowSuccess = preferences.GetValue<int32_t>(kRateLastShowIndex),
                     .rateLevelFail = ParseFailures(preferences.GetValue(kRateLevelFail, "")),
                     .timeAfterShowingRate = preferences.GetValue<int64_t>(kRateTimeAfterShowingRate),
                     .preferredLanguageCode = preferences.GetValue(kRatePreferredLanguageCode, "")};
    // After a failed write the keys stay for another try at a later start, while the record in
    // memory already holds the values.
    if (!record.Write().IsSuccess()) return;

    for (const char* key : {kRateShowingCount, kRateActualImpressionIndex, kRateLastShowIndex, kRateLevelFail,
                            kRateTimeAfterShowingRate, kRatePreferredLanguageCode}) {
        preferences.Delete(key);
    }
}

}  // namespace veltrix::screens
