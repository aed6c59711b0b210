#include <nlohmann/json.hpp>

#include "driver/Command.h"
#include "engine/ui/UiInspector.h"

namespace veltrix::driver {
namespace {

void ListUi(Driver&, Arguments&, Json& answer) {
    const auto rounded = [](float points) { return std::round(points * 100.0) / 100; };
    Json& items = answer["items"] = Json::array();
    for (const UiItem& item : InspectUi()) {
        const auto& [x, y, width, height] = item.rect;
        items.push_back({{"path", item.path},
                         {"rect", {rounded(x), rounded(y), rounded(width), rounded(height)}},
                         {"text", item.text},
                         {"key", item.key},
                         {"tappable", item.tappable},
                         {"truncated", item.truncated}});
    }
}

const Command kUi("ui", ListUi);

}  // namespace
}  // namespace veltrix::driver
