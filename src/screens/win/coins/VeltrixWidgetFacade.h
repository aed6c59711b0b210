#pragma once

#include "core/container/KInitializeBase.h"
#include "game_services/widgets/ICoinsWidgetActivator.h"
#include "game_services/widgets/IWidgetsProvider.h"

namespace veltrix::screens {

/// Puts the coins progress widget on the win screen, once there are coins and they are paid in cycles.
class VeltrixWidgetFacade final : public core::KInitializeBase, public game_services::ICoinsWidgetActivator {
public:
    VeltrixWidgetFacade();

    void TryActivate() override;

private:
    void OnInitialize() override;

    std::shared_ptr<game_services::IWidgetsProvider> _widgetProvider;
};

}  // namespace veltrix::screens
