/*
 * Gets the coins progress widget onto the win screen by handing a provider, built from the widget
 * config, to the win screen registry. Initialization makes the first attempt, and TryActivate can
 * be called again from outside through ICoinsWidgetActivator if the in-app config refused it then.
 * The facade reports itself initialized whether or not that first attempt succeeded.
 */
#include "screens/win/coins/VeltrixWidgetFacade.h"

#include "core/container/ProjectContext.h"
#include "game_data/config/ConfigGroups.h"
#include "game_services/widgets/WinScreenWidgetsProvidersRegistry.h"
#include "screens/win/coins/CoinsProgressWidgetController.h"
#include "screens/win/widgets/CoreLevelWidgetProvider.h"

namespace veltrix::screens {

using core::ProjectContext;

namespace {

constexpr int32_t kPriority = 1;

/// Offers the coins progress widget after every core level; it never asks to take it back.
class VeltrixWidgetProvider final : public CoreLevelWidgetProvider {
public:
    explicit VeltrixWidgetProvider(widgets::QuilWidgetDataPair dataPair)
        : CoreLevelWidgetProvider(kPriority, std::move(dataPair)) {}
};

}  // namespace

VeltrixWinScreenWidgetConfig VeltrixWinScreenWidgetConfig::BuiltIn() {
    return VeltrixWinScreenWidgetConfig(ui::UiTemplate::Of<CoinsProgressWidgetController>());
}

widgets::WidgetDataPtr VeltrixWinScreenWidgetConfig::Data() const {
    return CoreLevelWidgetProvider::NewData();
}

VeltrixWidgetFacade::VeltrixWidgetFacade(VeltrixWinScreenWidgetConfig widgetConfig)
    : _widgetConfig(std::move(widgetConfig)) {
    // TryActivate reads ConfigGroups during initialization, so it is declared here as a
    // dependency.
    DependsOn<game_data::ConfigGroups>();
}

void VeltrixWidgetFacade::OnInitialize() {
    TryActivate();
    SetInitialized();
}

void VeltrixWidgetFacade::TryActivate() {
    const auto& inApps = ProjectContext::Require<game_data::ConfigGroups>().InApps();
    // A refusal just skips the registration: a provider registered by an earlier call is not
    // withdrawn.
    if (!inApps.IsInAppFeaturesActive() || inApps.IsAbSoftEnable()) return;
    if (!_widgetProvider) {
        _widgetProvider = std::make_shared<VeltrixWidgetProvider>(
            widgets::QuilWidgetDataPair{_widgetConfig.Template(), _widgetConfig.Data()});
    }
    ProjectContext::Require<game_services::WinScreenWidgetsProvidersRegistry>().Register(_widgetProvider);
}

}  // namespace veltrix::screens
