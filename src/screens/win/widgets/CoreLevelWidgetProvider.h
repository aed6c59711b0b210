#pragma once

#include "game_services/widgets/IWidgetsProvider.h"
#include "ui/widgets/framework/WidgetData.h"

namespace veltrix::screens {

/// Offers one widget, after core levels only.
class CoreLevelWidgetProvider : public game_services::IWidgetsProvider {
public:
    CoreLevelWidgetProvider(int32_t priority, widgets::QuilWidgetDataPair dataPair);

    /// What the game's own widgets are made from: id (0, 0, 0), no content, timer or button, and analytics of its own.
    static widgets::WidgetDataPtr NewData();

    std::vector<game_services::WidgetData> GetWidgetsData(game_data::GameMode mode) override;
    void Dispose() override {}

protected:
    /// Asked for each won core level.
    virtual bool HasSomethingToShow() { return true; }

private:
    game_services::WidgetData _widgetData;
};

}  // namespace veltrix::screens
