/*
 * Binds the promo_popup key to its byte, checks it and prints the resulting mode.
 */
#include "game_data/config/EventsConfigGroup.h"

#include "engine/base/Enum.h"

namespace veltrix::game_data {

std::vector<ConfigParameter> EventsConfigGroup::Parameters() {
    return {{"promo_popup", &_promoPopup}};
}

void EventsConfigGroup::Validate() {
    // A byte of 3 or more names no mode and becomes 0, Disabled.
    if (PromoPopupShowMode() > PostcardPromoPopupShowMode::EveryEvent) _promoPopup = 0;
}

std::string EventsConfigGroup::ToString() const {
    return "PromoPopupShowMode: " + EnumName(PromoPopupShowMode());
}

}  // namespace veltrix::game_data
