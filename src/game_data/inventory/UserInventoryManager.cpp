/*
 * Keeps the player's coin and booster counts in the profile's UserInventoryData. OnInitialize
 * gives the first start pack or the boosters a changed composition adds. After that, changes run
 * through ChangeCount, which limits, saves and then notifies; added ad-free minutes are the
 * exception and go to the profile. Holds lie over the counts: they lower only what GetShownCount
 * and ItemChanged report, never what can be spent.
 */
#include "game_data/inventory/UserInventoryManager.h"

#include <algorithm>
#include <array>
#include <ranges>

#include "engine/base/Strings.h"
#include "game_data/config/ConfigGroups.h"
#include "game_data/inventory/BoostersComposition.h"
#include "game_data/inventory/ICurrencyIncomeAnalytics.h"
#include "game_data/profiles/GameProfileManager.h"
#include "game_data/profiles/SystemProfileManager.h"
#include "game_data/profiles/UserProfileManager.h"

namespace veltrix::game_data {

namespace {

struct StartCount {
    BoosterType booster;
    int32_t count;
};

constexpr StartCount kStartPack[] = {
    {BoosterType::Hint, UserInventoryManager::kStartHintsCount},
    {BoosterType::Eraser, UserInventoryManager::kStartEraserCount},
    {BoosterType::MagicStick, UserInventoryManager::kStartMagicStickCount},
    {BoosterType::Grid, UserInventoryManager::kStartGridCount},
};

using Version = std::array<int32_t, 4>;
// Arrays compare from the first number on, so 1.4.9, read as 1, 4, 9, 0, is older and 1.5 is
// equal.
constexpr Version kFirstVersionWithInventory = {1, 5, 0, 0};

// Takes two to four non-negative numbers and leaves absent ones at 0. Anything else gives nullopt,
// on which MigrateHints does nothing.
std::optional<Version> ParseVersion(const std::string& text) {
    const std::vector<std::string> pieces = Split(text, '.');
    Version version{};
    if (pieces.size() < 2 || pieces.size() > version.size()) return std::nullopt;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const std::optional<int32_t> number = ParseInt(pieces[i]);
        if (!number || *number < 0) return std::nullopt;
        version[i] = *number;
    }
    return version;
}

/// The record keys by a byte; a wider id from the server must not land on another currency.
bool IsStorable(StoreFrontCurrencies currency) {
    return std::in_range<uint8_t>(static_cast<int32_t>(currency));
}

}  // namespace

UserInventoryManager::UserInventoryManager(UserProfileManager& userProfileManager,
                                           GameProfileManager& gameProfileManager,
                                           SystemProfileManager& systemProfileManager, ConfigGroups& configGroups)
    : _userProfileManager(userProfileManager),
      _gameProfileManager(gameProfileManager),
      _systemProfileManager(systemProfileManager),
      _configGroups(configGroups) {
    // OnInitialize may read all four, the system and game profiles through MigrateHints.
    DependsOn<UserProfileManager, GameProfileManager, SystemProfileManager, ConfigGroups>();
}

// For Default this is narrower than IsAllowed, which permits every booster: only Hint is granted.
bool UserInventoryManager::IsInStartPack(BoosterType booster, Booster2Type composition) {
    if (composition == Booster2Type::Default) return booster == BoosterType::Hint;
    return BoostersComposition::IsAllowed(booster, composition);
}

void UserInventoryManager::OnInitialize() {
    const Booster2Type composition = _configGroups->BoosterButtons().Booster2Type();
    if (_userProfileManager->InventoryData().wasInitialized) {
        GrantNewBoosters(composition);
    } else {
        GrantFirstStartPack(composition);
    }
    SetInitialized();
}

// Sets the counts outright and marks the pack as granted before SaveData, so that one save carries
// both. A later start then takes the GrantNewBoosters path.
void UserInventoryManager::GrantFirstStartPack(Booster2Type composition) {
    if (composition == Booster2Type::Default) {
        Count(StoreFrontCurrencies::BoosterHint) = kDefaultHintsCountNoShop;
    } else {
        for (const auto& [booster, count] : kStartPack) {
            if (IsInStartPack(booster, composition)) Count(ToStoreFrontCurrency(booster)) = count;
        }
    }
    if (const int32_t coins = GetItemCount(StoreFrontCurrencies::Coins); coins != 0)
        ReportCoinsIncome("start_pack", coins);
    // Must follow the grants above, which would otherwise overwrite the migrated hints.
    MigrateHints();

    UserInventoryData& inventory = _userProfileManager->InventoryData();
    inventory.grantedStartPackComposition = composition;
    inventory.wasInitialized = true;
    _userProfileManager->SaveData();
}

// For installs older than 1.5, the hints kept in the game profile replace those just granted and
// are cleared there, so they are not held twice.
void UserInventoryManager::MigrateHints() {
    const std::optional<Version> installVersion = ParseVersion(_systemProfileManager->InstallVersion());
    if (!installVersion || *installVersion >= kFirstVersionWithInventory) return;
    Count(StoreFrontCurrencies::BoosterHint) = _gameProfileManager->HintsCount();
    _gameProfileManager->SetHintsCount(0);
    Notify(StoreFrontCurrencies::BoosterHint);
}

void UserInventoryManager::GrantNewBoosters(Booster2Type composition) {
    // Noted first, so that the save of each grant carries it and a kill cannot make the grant repeat.
    const Booster2Type granted =
        std::exchange(_userProfileManager->InventoryData().grantedStartPackComposition, composition);
    if (granted == composition) return;
    for (const auto& [booster, count] : kStartPack) {
        // From Magic to Eraser only the Eraser booster is new, so Hint, Grid and MagicStick are
        // not added again.
        if (IsInStartPack(booster, composition) && !IsInStartPack(booster, granted))
            AddItem(ToStoreFrontCurrency(booster), count);
    }
    _userProfileManager->SaveData();
}

// A currency with no entry, or an id wider than a byte, reads as 0; without the width check 260
// would read key 4.
int32_t UserInventoryManager::GetItemCount(StoreFrontCurrencies currency) const {
    const auto& items = _userProfileManager->InventoryData().items;
    const auto key = static_cast<uint8_t>(currency);
    return IsStorable(currency) && items.contains(key) ? items.at(key) : 0;
}

// Writes by a narrowed key without a check, so callers must make sure the currency is storable.
int32_t& UserInventoryManager::Count(StoreFrontCurrencies currency) {
    return _userProfileManager->InventoryData().items[static_cast<uint8_t>(currency)];
}

void UserInventoryManager::AddItem(StoreFrontCurrencies currency, int32_t amount, bool withNotify) {
    if (currency == StoreFrontCurrencies::NoAdsMinutes) {
        // No count of the inventory: the minutes lengthen the timed ad-free status, which nothing else grants, so a
        // bought ad-free item would otherwise give nothing.
        _userProfileManager->ExtendAdFreeTime(TimeSpan::FromMinutes(amount));
    } else {
        ChangeCount(currency, amount, withNotify);
    }
}

bool UserInventoryManager::SpendItem(StoreFrontCurrencies currency, int32_t amount) {
    if (amount == 0) return true;
    const bool isHeld =
        IsStorable(currency) && _userProfileManager->InventoryData().items.contains(static_cast<uint8_t>(currency));
    // All or nothing: asking for 3 with 2 held returns false and changes nothing.
    if (!isHeld || GetItemCount(currency) < amount) return false;
    ChangeCount(currency, -int64_t{amount}, /*withNotify=*/true);
    return true;
}

bool UserInventoryManager::SaveNow() {
    return _userProfileManager->SaveDataNow();
}

// Hides amounts from the shown counts without changing the stored ones; the returned id is needed
// to reveal them again.
UserInventoryManager::HoldId UserInventoryManager::HoldBack(const Grant& grant) {
    Grant held;
    for (const auto& [currency, amount] : grant) {
        // Ad-free time is no count that a counter shows.
        if (amount > 0 && IsStorable(currency) && currency != StoreFrontCurrencies::NoAdsMinutes)
            held[currency] = amount;
    }
    if (held.empty()) return kNoHold;
    // Never `kNoHold` again after a wrap, so that no popup without a hold ends one.
    if (++_lastHold == kNoHold) ++_lastHold;
    _holds[_lastHold] = std::move(held);
    return _lastHold;
}

// With 10 stored and holds of 3 and 2, 5 is shown. Spending ignores holds, so the stored count can
// fall below the held sum; the result then stops at 0.
int32_t UserInventoryManager::GetShownCount(StoreFrontCurrencies currency) const {
    int64_t shown = GetItemCount(currency);
    for (const Grant& hold : _holds | std::views::values) {
        if (const auto held = hold.find(currency); held != hold.end()) shown -= held->second;
    }
    return static_cast<int32_t>(std::max<int64_t>(shown, 0));
}

UserInventoryManager::Grant UserInventoryManager::RevealHeldBack(HoldId hold) {
    const auto found = _holds.find(hold);
    if (found == _holds.end()) return {};
    Grant held = std::move(found->second);
    // Erased before notifying, so that GetShownCount no longer subtracts this hold: 7 shown
    // becomes 10. A second call with the same id finds nothing and returns an empty grant.
    _holds.erase(found);
    for (const auto& [currency, amount] : held) Notify(currency);
    return held;
}

void UserInventoryManager::Notify(StoreFrontCurrencies currency) {
    ItemChanged.Raise(currency, GetShownCount(currency));
}

void UserInventoryManager::ChangeCount(StoreFrontCurrencies currency, int64_t change, bool withNotify) {
    // This check keeps Count below from using a narrowed key, and a zero change neither saves nor
    // notifies.
    if (change == 0 || !IsStorable(currency)) return;
    // Held at the 32-bit bounds: a sum past them would wrap a large balance round to a debt.
    Count(currency) = static_cast<int32_t>(std::clamp<int64_t>(GetItemCount(currency) + change, INT32_MIN, INT32_MAX));
    // Comes before the notification, so listeners hear of a change already handed to the profile.
    _userProfileManager->SaveData();
    if (withNotify) Notify(currency);
}

// Gives the stored counts, held-back amounts included.
std::vector<StoreItemContent> UserInventoryManager::Currencies() const {
    std::vector<StoreItemContent> contents;
    for (const auto& [currency, count] : _userProfileManager->InventoryData().items) {
        contents.push_back({StoreFrontCurrencies{currency}, count});
    }
    return contents;
}

void UserInventoryManager::AddCurrencies(const std::vector<StoreItemContent>& contents) {
    for (const StoreItemContent& content : contents) AddItem(content.id, content.value);
}

void UserInventoryManager::SyncCurrencies(const std::vector<StoreItemContent>& contents) {
    for (const StoreItemContent& content : contents) {
        // Ad-free minutes have no count to compare with, so every sync would grant them again.
        if (content.id == StoreFrontCurrencies::NoAdsMinutes) continue;
        // With 5 held, a value of 8 adds 3 and a value of 4 adds nothing, so a repeated sync does
        // not add twice.
        const int64_t missing = int64_t{content.value} - GetItemCount(content.id);
        if (missing > 0) ChangeCount(content.id, missing, /*withNotify=*/true);
    }
}

}  // namespace veltrix::game_data
