/*
 * Lists what the UI inspector finds on the screen, with each item's place, text and input details,
 * and separately the controls that lie off the screen, for which path, rectangle and text are
 * enough.
 */
#include <nlohmann/json.hpp>

#include "driver/Command.h"
#include "engine/ui/UiInspector.h"

namespace veltrix::driver {
namespace {

Json Rounded(const Rect& rect) {
    // Rounds to two decimals by scaling up and back: 12.346 becomes 1234.6, then 1235, then 12.35.
    // This keeps float noise out of the answer.
    const auto rounded = [](float points) { return std::round(points * 100.0) / 100; };
    return {rounded(rect.x), rounded(rect.y), rounded(rect.width), rounded(rect.height)};
}

void ListUi(Driver&, Arguments&, Json& answer) {
    Json& items = answer["items"] = Json::array();
    for (const UiItem& item : InspectUi()) {
        items.push_back({{"path", item.path},
                         {"rect", Rounded(item.rect)},
                         {"text", item.text},
                         {"key", item.key},
                         {"tappable", item.tappable},
                         {"truncated", item.truncated},
                         {"control", item.control},
                         {"coveredBy", item.coveredBy},
                         {"scrolls", item.scrolls},
                         {"clip", Rounded(item.clip)}});
    }
    Json& offScreen = answer["offScreen"] = Json::array();
    for (const UiItem& item : InspectControlsOffScreen()) {
        offScreen.push_back({{"path", item.path}, {"rect", Rounded(item.rect)}, {"text", item.text}});
    }
}

const Command kUi("ui", ListUi);

}  // namespace
}  // namespace veltrix::driver
