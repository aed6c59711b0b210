#pragma once

#include <map>

#include "core/container/KInitializeBase.h"
#include "engine/base/Ref.h"
#include "game_data/inventory/BoosterType.h"
#include "game_data/inventory/ICurrenciesController.h"

namespace veltrix::game_data {

class ConfigGroups;
class GameProfileManager;
class SystemProfileManager;
class UserProfileManager;

/// The player's coins and boosters, kept in the user profile. It grants the start pack when it initialises.
class UserInventoryManager final : public core::KInitializeBase, public ICurrenciesController {
public:
    static constexpr int32_t kDefaultHintsCountNoShop = 2;
    static constexpr int32_t kStartHintsCount = 2;
    static constexpr int32_t kStartEraserCount = 2;
    static constexpr int32_t kStartMagicStickCount = 2;
    static constexpr int32_t kStartGridCount = 5;
    static constexpr int32_t kDefaultBoosterCount = 2;

    UserInventoryManager(UserProfileManager& userProfileManager, GameProfileManager& gameProfileManager,
                         SystemProfileManager& systemProfileManager, ConfigGroups& configGroups);

    static bool IsInStartPack(BoosterType booster, Booster2Type composition);

    int32_t GetItemCount(StoreFrontCurrencies currency) const;

    /// `NoAdsMinutes` are not counted here: they extend the profile's ad-free time.
    void AddItem(StoreFrontCurrencies currency, int32_t amount, bool withNotify = true);

    /// False, and nothing changes, when the player has too few.
    bool SpendItem(StoreFrontCurrencies currency, int32_t amount);

    /// Writes the counts now, rather than in the background; whether they are kept.
    bool SaveNow();

    using Grant = std::map<StoreFrontCurrencies, int32_t>;
    /// Names one hold; `kNoHold` names none.
    using HoldId = uint32_t;
    static constexpr HoldId kNoHold = 0;
    /// One claim's grant, kept at once but told to the player later, by its own popup: until its `RevealHeldBack` the
    /// counters show the count without it. Hold it back before adding it, so that the add's notice already shows it
    /// held. Ad-free time and empty amounts are not held; with nothing left to hold it gives `kNoHold`.
    HoldId HoldBack(const Grant& grant);
    /// What a counter shows: the count less what every hold keeps back, never below 0.
    int32_t GetShownCount(StoreFrontCurrencies currency) const;
    /// The popup of that hold's claim has told of its grant: ends that hold only, with a notice for each of its
    /// currencies, and gives what it held, in the currencies' order. Popups show in any order, so other holds stay
    /// until their own popups have been closed; an unknown or ended hold ends nothing.
    Grant RevealHeldBack(HoldId hold);

    std::vector<StoreItemContent> Currencies() const override;
    void AddCurrencies(const std::vector<StoreItemContent>& contents) override;
    void SyncCurrencies(const std::vector<StoreItemContent>& contents) override;

    /// The currency and the count that its counters show now (`GetShownCount`), so that no view re-derives it.
    Event<StoreFrontCurrencies, int32_t> ItemChanged;

private:
    void OnInitialize() override;
    void GrantFirstStartPack(Booster2Type composition);
    void GrantNewBoosters(Booster2Type composition);
    void MigrateHints();
    void ChangeCount(StoreFrontCurrencies currency, int64_t change, bool withNotify);
    int32_t& Count(StoreFrontCurrencies currency);
    void Notify(StoreFrontCurrencies currency);

    Ref<UserProfileManager> _userProfileManager;
    Ref<GameProfileManager> _gameProfileManager;
    Ref<SystemProfileManager> _systemProfileManager;
    Ref<ConfigGroups> _configGroups;
    std::map<HoldId, Grant> _holds;
    HoldId _lastHold = kNoHold;
};

}  // namespace veltrix::game_data
