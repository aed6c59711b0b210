/*
 * Offers a single widget for the default game mode; its data is built once in the constructor and
 * handed out at each request.
 */
#include "screens/win/widgets/CoreLevelWidgetProvider.h"

#include "ui/widgets/framework/QuilBaseWidgetController.h"

namespace veltrix::screens {

CoreLevelWidgetProvider::CoreLevelWidgetProvider(int32_t priority, widgets::QuilWidgetDataPair dataPair)
    : _widgetData{priority, std::make_shared<widgets::QuilWidgetDataPair>(std::move(dataPair))} {}

widgets::WidgetDataPtr CoreLevelWidgetProvider::NewData() {
    using namespace widgets;
    return std::make_shared<QuilBaseWidgetData>(QuilWidgetId{}, QuilWidgetContentDataPair{}, nullptr, nullptr,
                                                std::make_shared<QuilWidgetAnalyticsData>());
}

std::vector<game_services::WidgetData> CoreLevelWidgetProvider::GetWidgetsData(game_data::GameMode mode) {
    // The mode is tested first, so HasSomethingToShow is not asked in other modes. An empty list
    // means no widget.
    if (mode != game_data::GameMode::Default || !HasSomethingToShow()) return {};
    return {_widgetData};
}

}  // namespace veltrix::screens
