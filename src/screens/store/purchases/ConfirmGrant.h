#pragma once

#include "core/container/ProjectContext.h"
#include "screens/store/currency/CurrencyAddScreenHelper.h"

namespace veltrix::screens {

/// The usual answer to a purchase in a store window: the currency add screen, which closes only itself.
inline void ConfirmGrant(const StoreFrontItemSettings& item, const std::string& /*placement*/) {
    if (auto* helper = core::ProjectContext::GetInstance<CurrencyAddScreenHelper>())
        helper->TryOpenCurrencyAddScreen(item, 1);
}

}  // namespace veltrix::screens
