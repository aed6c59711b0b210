#pragma once

#include "screens/store/items/StoreFrontItem.h"
#include "screens/store/menu/MainMenuFreeGiftController.h"

namespace veltrix::screens {

/// An item that costs nothing, and can be had again after a while. Its timer takes its button's place meanwhile.
class GiftStoreFrontItem : public StoreFrontItem {
public:
    void Init(const StoreFrontItemSettings& settings) override;
    bool IsReady() const;
    /// The number that the item's id ends in, if it does.
    int IntervalMinutes() const;

protected:
    GiftStoreFrontItem(const char* timerKey, int defaultIntervalMinutes);

    void Refresh() override;
    /// Starts the wait until the item can be had again. The controller reports the restart at once, and
    /// `OnStatusChanged` then takes the new end and shows it.
    void StartWait();

    Ref<MainMenuFreeGiftController> _freeGiftController;

private:
    void OnStatusChanged(const std::string& key, bool isReady);
    void UpdateState();

    std::string _timerKey;
    int _defaultIntervalMinutes;
};

/// Coins for a tap.
class FreeCoinsStoreFrontItem final : public GiftStoreFrontItem {
public:
    FreeCoinsStoreFrontItem();

private:
    void OnClick() override;
};

}  // namespace veltrix::screens
