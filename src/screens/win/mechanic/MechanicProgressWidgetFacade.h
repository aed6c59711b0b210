#pragma once

#include "core/container/KInitializeBase.h"
#include "engine/base/Ref.h"
#include "screens/win/mechanic/MechanicProgressWinScreenWidgetConfig.h"

namespace veltrix::screens {

/// Puts the mechanic progress widget on the win screen, for as long as there is a mechanic to come.
class MechanicProgressWidgetFacade final : public core::KInitializeBase {
public:
    explicit MechanicProgressWidgetFacade(const MechanicProgressWinScreenWidgetConfig& widgetConfig)
        : _widgetConfig(widgetConfig) {}

private:
    void OnInitialize() override;

    Ref<const MechanicProgressWinScreenWidgetConfig> _widgetConfig;
};

}  // namespace veltrix::screens
