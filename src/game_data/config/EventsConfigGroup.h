#pragma once

#include "game_data/config/ConfigGroupBase.h"

namespace veltrix::game_data {

enum class PostcardPromoPopupShowMode : uint8_t { Disabled, FirstEventOnly, EveryEvent };

/// The "events" group: when a live event announces itself with a popup.
class EventsConfigGroup final : public ConfigGroupBase {
public:
    PostcardPromoPopupShowMode PromoPopupShowMode() const { return PostcardPromoPopupShowMode{_promoPopup}; }
    PostcardPromoPopupShowMode PreparationPromoPopupShowMode() const { return PostcardPromoPopupShowMode::EveryEvent; }

    std::vector<ConfigParameter> Parameters() override;
    void Validate() override;
    std::string ToString() const override;

private:
    uint8_t _promoPopup = 0;
};

}  // namespace veltrix::game_data
