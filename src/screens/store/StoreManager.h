#pragma once

#include <vector>

#include "core/container/KInitializeBase.h"
#include "game_data/inventory/UserInventoryManager.h"

namespace veltrix::screens {

/// What one booster costs in coins.
class BoosterPriceSettings final : public Object {
public:
    struct BoosterPrice {
        game_data::StoreFrontCurrencies booster{};
        int32_t price = 0;
    };

    /// The game's own prices.
    BoosterPriceSettings();
    explicit BoosterPriceSettings(std::vector<BoosterPrice> prices) : _prices(std::move(prices)) {}

    /// 0 for one that is not listed.
    int32_t GetPrice(game_data::StoreFrontCurrencies booster) const;

private:
    std::vector<BoosterPrice> _prices;
};

/// Sells single boosters for coins.
class StoreManager final : public core::KInitializeBase {
public:
    using Currency = game_data::StoreFrontCurrencies;

    StoreManager(game_data::UserInventoryManager& inventory, BoosterPriceSettings& prices)
        : _inventory(inventory), _prices(prices) {}

    int32_t GetBalance(Currency currency) const { return _inventory->GetItemCount(currency); }
    void AddItem(Currency currency, int32_t amount) { _inventory->AddItem(currency, amount); }
    void AddBundle(const std::vector<game_data::StoreItemContent>& contents) { _inventory->AddCurrencies(contents); }
    int32_t GetBoosterPrice(Currency booster) const { return _prices->GetPrice(booster); }
    /// False, and nothing changes, when it has no price or the player has too few coins.
    bool BuyBooster(Currency booster);

private:
    void OnInitialize() override { SetInitialized(); }

    Ref<game_data::UserInventoryManager> _inventory;
    Ref<BoosterPriceSettings> _prices;
};

}  // namespace veltrix::screens
