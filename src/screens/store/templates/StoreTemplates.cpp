/*
 * Connects template names with the functions that compose them, so that the engine can build a
 * store template by name under a given parent node. RegisterStoreTemplates has to run before the
 * first of these templates is built.
 */
#include "screens/store/templates/StoreTemplates.h"

#include "screens/store/menu/FloatingOffers.h"

namespace veltrix::screens {

namespace {

// Compose is a template argument, so the lambda captures nothing and each function gets a builder
// of its own.
template <ui::Element (*Compose)(const BundleTemplate&)>
void Register(const char* name) {
    BundleTemplate::RegisterBuilder(
        name, [](const BundleTemplate& source, Node* parent) { return Compose(source).Build(parent); });
}

}  // namespace

void RegisterStoreTemplates() {
    using namespace store_templates;
    // These strings are what a bundle refers to. Renaming one breaks the bundles that use it,
    // while the functions can be renamed freely.
    Register<OfferCard>("StoreOfferCard");
    Register<CoinPack>("StoreCoinPack");
    Register<FreeGift>("StoreFreeGift");
    Register<AdGift>("StoreAdGift");
    Register<RemoveAdsRow>("StoreRemoveAdsRow");
    Register<FullScreenOffer>("StoreFullScreenOffer");
    Register<FullScreenRemoveAds>("StoreFullScreenRemoveAds");
    Register<FloatingOfferController::Template>("StoreFloatingOffer");
    Register<FloatingRemoveAdsController::Template>("StoreFloatingRemoveAds");
}

}  // namespace veltrix::screens
