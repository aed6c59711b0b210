/*
 * Fills the game's own settings from one bundled JSON asset, which serves as both the fallback
 * catalogue and the debug one.
 */
#include "screens/store/StoreFrontSettings.h"

#include "engine/assets/BuiltInAssets.h"
#include "engine/base/Namespace.h"
#include "net/transport/BackendAddress.h"

namespace veltrix::screens {

StoreFrontSettings StoreFrontSettings::BuiltIn() {
    // An asset without readable text leaves both catalogues as empty strings instead of failing
    // here.
    const std::string catalogue = BuiltInAssets::ReadText("config/store_front.json").value_or("");
    return {.defaultConfig = catalogue,
            .secondChanceOfferId = "skeinway_storefront_safetynet",
            .requestConfigUrl = net::BackendUrl("/store_front/config"),
            .debugConfig = catalogue};
}

}  // namespace veltrix::screens
