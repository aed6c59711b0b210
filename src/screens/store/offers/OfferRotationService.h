#pragma once

#include "engine/base/Ref.h"
#include "screens/store/offers/IOfferRotationService.h"

namespace veltrix::screens {

class StoreFrontController;

/// The starter pack on the first day, then two offers by turns: dearer ones once the player has bought.
class OfferRotationService final : public Object, public IOfferRotationService {
public:
    explicit OfferRotationService(StoreFrontController& storeFront);

    std::optional<Item> GetCurrentRotationOffer(const std::vector<Item>& items) override;
    std::optional<Item> GetCurrentRotationOffer() override;
    DateTime CalculateEndTime(const Item& item) override;
    DateTime GetRotationEndTime() override;
    int32_t GetCurrentDayIndex() override;

private:
    std::optional<DateTime> StoredFirstOpenTime() const;
    DateTime EnsureFirstOpenTime();

    Ref<StoreFrontController> _storeFront;
};

}  // namespace veltrix::screens
