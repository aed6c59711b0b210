#pragma once

#include "core/container/KInitializeBase.h"

namespace veltrix::screens {

/// Puts the mechanic progress widget on the win screen, for as long as there is a mechanic to come.
class MechanicProgressWidgetFacade final : public core::KInitializeBase {
private:
    void OnInitialize() override;
};

}  // namespace veltrix::screens
