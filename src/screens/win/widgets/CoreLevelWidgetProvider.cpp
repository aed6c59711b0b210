#include "screens/win/widgets/CoreLevelWidgetProvider.h"

namespace veltrix::screens {

CoreLevelWidgetProvider::CoreLevelWidgetProvider(int32_t priority, ui::UiTemplate widgetTemplate) {
    using namespace widgets;
    const auto data =
        std::make_shared<QuilAbstractWidgetControllerData>(QuilWidgetId{}, std::make_shared<QuilWidgetAnalyticsData>());
    _widgetData = {priority, std::make_shared<QuilWidgetDataPair>(std::move(widgetTemplate), data)};
}

std::vector<game_services::WidgetData> CoreLevelWidgetProvider::GetWidgetsData(game_data::GameMode mode) {
    if (mode != game_data::GameMode::Default || !HasSomethingToShow()) return {};
    return {_widgetData};
}

}  // namespace veltrix::screens
