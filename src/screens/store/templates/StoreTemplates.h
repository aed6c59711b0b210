#pragma once

#include "engine/assets/BundleTemplate.h"
#include "engine/ui/Ui.h"

namespace veltrix::screens {

/// Makes the builders that the store's art bundle may name known to the engine.
void RegisterStoreTemplates();

namespace store_templates {

/// Parameters: "accent", the price's colour, and "compact" for the height of a second-chance offer.
ui::Element OfferCard(const BundleTemplate& source);
ui::Element CoinPack(const BundleTemplate& source);
ui::Element FreeGift(const BundleTemplate& source);
ui::Element AdGift(const BundleTemplate& source);
ui::Element RemoveAdsRow(const BundleTemplate& source);
ui::Element FullScreenOffer(const BundleTemplate& source);
ui::Element FullScreenRemoveAds(const BundleTemplate& source);

}  // namespace store_templates

}  // namespace veltrix::screens
