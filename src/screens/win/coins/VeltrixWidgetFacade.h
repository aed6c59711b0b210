#pragma once

#include "core/container/KInitializeBase.h"
#include "game_services/widgets/ICoinsWidgetActivator.h"
#include "game_services/widgets/IWidgetsProvider.h"
#include "ui/widgets/framework/WidgetData.h"

namespace veltrix::screens {

/// What the coins progress widget is made from.
class VeltrixWinScreenWidgetConfig {
public:
    /// With the coins progress widget's own template.
    static VeltrixWinScreenWidgetConfig BuiltIn();

    explicit VeltrixWinScreenWidgetConfig(ui::UiTemplate widgetTemplate) : _template(std::move(widgetTemplate)) {}

    const ui::UiTemplate& Template() const { return _template; }
    /// A new one on every read.
    widgets::WidgetDataPtr Data() const;

private:
    ui::UiTemplate _template;
};

/// Puts the coins progress widget on the win screen, once there are coins and they are paid in cycles.
class VeltrixWidgetFacade final : public core::KInitializeBase, public game_services::ICoinsWidgetActivator {
public:
    explicit VeltrixWidgetFacade(VeltrixWinScreenWidgetConfig widgetConfig);

    void TryActivate() override;

private:
    void OnInitialize() override;

    VeltrixWinScreenWidgetConfig _widgetConfig;
    /// Made on the first activation and kept, so that the registry holds it once.
    std::shared_ptr<game_services::IWidgetsProvider> _widgetProvider;
};

}  // namespace veltrix::screens
