// The purchase service, and in in-app mode the store front with its offers.

#include "app/context/VeltrixContext.h"
#include "game_data/config/ConfigGroups.h"
#include "game_data/profiles/SystemProfileManager.h"
#include "game_services/purchases/StoreController.h"
#include "screens/store/StoreFrontController.h"
#include "screens/store/offers/FullScreenOfferService.h"
#include "screens/store/offers/OfferRotationService.h"
#include "screens/store/purchases/PurchasesUiController.h"

namespace veltrix::app {

using namespace game_data;
using namespace game_services;
using namespace screens;
using std::make_shared;

void VeltrixContext::BindStore(ConfigGroups& configGroups) {
    const auto store = make_shared<StoreController>();
    BindWithImplementation<QuilStoreProjectController>(store);
    Bind<IStoreFacade>(store);
    BindNew<PurchasesUiController>();

    if (!configGroups.InApps().IsInApp()) {
        BindWithImplementation<IOfferRotationService>(make_shared<DummyOfferRotationService>());
        BindWithImplementation<IFullScreenOfferService>(make_shared<DummyFullScreenOfferService>());
        return;
    }

    const auto storeFront = make_shared<StoreFrontController>(StoreFrontSettings::BuiltIn());
    BindWithImplementation<IOfferRotationService>(make_shared<OfferRotationService>(*storeFront));
    Bind(storeFront);
    // The system profile is bound with the storage, which may come after the configuration groups: reading its first
    // launch date before then would find no profile.
    const auto activateFeatures = [&inApps = configGroups.InApps()](SystemProfileManager& profile) {
        inApps.SetFeaturesActive(!inApps.IsInDisabledPeriod(profile.FirstLaunchDate()));
    };
    AddCallback<SystemProfileManager>({this, activateFeatures});
    BindWithImplementation<IFullScreenOfferService>(make_shared<FullScreenOfferService>());
}

}  // namespace veltrix::app
