/*
 * Offers the mechanic card to the win screen through the widget registry. At initialization the
 * facade pairs the configured template with its data and registers them once, inside a provider.
 * Whether there is anything to show is decided later, whenever the provider is asked, from the
 * progress data it shares with the card.
 */
#include "screens/win/mechanic/MechanicProgressWidgetFacade.h"

#include "core/container/ProjectContext.h"
#include "game_data/tutorials/MechanicProgressDataProvider.h"
#include "game_services/widgets/WinScreenWidgetsProvidersRegistry.h"
#include "screens/win/widgets/CoreLevelWidgetProvider.h"

namespace veltrix::screens {

using core::ProjectContext;
using game_data::MechanicProgressDataProvider;

namespace {

constexpr int32_t kPriority = 0;

class MechanicProgressWidgetProvider final : public CoreLevelWidgetProvider {
public:
    MechanicProgressWidgetProvider(widgets::QuilWidgetDataPair dataPair, MechanicProgressDataProvider& dataProvider)
        : CoreLevelWidgetProvider(kPriority, std::move(dataPair)), _dataProvider(dataProvider) {}

private:
    bool HasSomethingToShow() override {
        // Has to come before the question below, so that the answer rests on refreshed progress
        // and not on that of an earlier query.
        _dataProvider->Refresh();
        return _dataProvider->IsAvailable();
    }

    Ref<MechanicProgressDataProvider> _dataProvider;
};

}  // namespace

void MechanicProgressWidgetFacade::OnInitialize() {
    auto& dataProvider = ProjectContext::Require<MechanicProgressDataProvider>();
    widgets::QuilWidgetDataPair dataPair{_widgetConfig->Template(), _widgetConfig->Data()};
    ProjectContext::Require<game_services::WinScreenWidgetsProvidersRegistry>().Register(
        std::make_shared<MechanicProgressWidgetProvider>(std::move(dataPair), dataProvider));
    // Comes last, so that the facade does not count as initialized before its provider is
    // registered.
    SetInitialized();
}

}  // namespace veltrix::screens
