/*
 * Fills the slots of a store item from its settings and keeps the countdown and the price current.
 * Init stores the settings, which the other steps read, shows each part once and starts a routine
 * that calls Refresh every second. Init can run again on the same item, as gift items do when
 * their timer changes, so it first drops its old subscription and later its old routine. Derived
 * items change the click, the layouts and the refresh by overriding them.
 */
#include "screens/store/items/StoreFrontItem.h"

#include <algorithm>

#include "core/app/ApplicationUtils.h"
#include "engine/base/Enum.h"
#include "engine/base/Strings.h"
#include "game_data/profiles/UserProfileManager.h"
#include "localization/Localized.h"
#include "screens/store/StoreFrontController.h"
#include "screens/store/items/Countdown.h"
#include "ui/kit/input/Click.h"

namespace veltrix::screens {

using game_data::StoreFrontCurrencies;

namespace {

constexpr int kMinutesPerDay = 24 * 60;

}  // namespace

// A null node means that the view has no such slot, so callers need not check.
void StoreFrontItem::SetActive(Node* node, bool isActive) {
    if (node) node->SetActive(isActive);
}

// Nothing to undo at destruction: the handlers that the view gives its button and the profile are skipped once it is
// gone, and its refresh routine ends with it.
void StoreFrontItem::Awake() {
    // OnClick is virtual, so the tap reaches the derived item's override.
    if (slots.button) slots.button->Clicked.Subscribe(kit::WithClick({this, &StoreFrontItem::OnClick}));
}

void StoreFrontItem::Init(const StoreFrontItemSettings& settings) {
    _settings = settings;
    // The controller must be set: it is dereferenced here unchecked, and derived items take its
    // presence as the sign that Init has run.
    Event<bool>& adsStateChanged = _settings.storeFrontController->UserProfileManager().IsAdsEnabledChanged;
    // Without this, a repeated Init would leave two handlers for one change.
    adsStateChanged.UnsubscribeAll(this);
    adsStateChanged.Subscribe(this, &StoreFrontItem::OnAdsStateChanged);

    ShowImages();
    ShowTexts();
    ShowBadges();
    ShowCurrencies();
    // Comes after the texts, because an override reads the shown title to decide whether it may
    // wrap.
    UpdateLayouts();
    ShowAdFreeDuration();
    ShowCountdown();
    UpdatePrice();

    // A routine left from an earlier Init would go on refreshing beside the new one.
    _refresh.Stop();
    // Not the component's own kind of routine, which would end for good when its window hides.
    _refresh = engine::StartRoutine(this, RefreshEverySecond());
}

void StoreFrontItem::ShowImages() {
    for (const auto& [type, image] : slots.images) {
        const auto sprite = _settings.images.find(type);
        image->GetNode()->SetActive(sprite != _settings.images.end());
        if (sprite != _settings.images.end()) image->SetSprite(sprite->second);
    }
}

void StoreFrontItem::ShowTexts() {
    for (const StoreFrontTextSlot& slot : slots.texts) {
        const auto text = _settings.textElements.find(slot.type);
        // A missing or empty text leaves the slot as the view made it, unlike an image without a
        // sprite, which is hidden.
        if (text == _settings.textElements.end() || text->second.empty()) continue;
        slot.element->GetNode()->SetActive(true);
        slot.Write(text->second);
    }
}

void StoreFrontItem::ShowBadges() {
    const std::vector<game_data::StoreItemBadge>& badges = _settings.itemData.style.badges;
    for (const auto& [type, view] : slots.badges) {
        // The settings name the type as a string, matched to the enum's name in any letter case.
        // Of several badges of one type, the first is shown.
        const auto isOfType = [&](const auto& badge) { return EqualsIgnoreCase(badge.type, EnumName(type)); };
        const auto badge = std::ranges::find_if(badges, isOfType);
        view->GetNode()->SetActive(badge != badges.end());
        if (badge != badges.end()) view->SetData(badge->localizationKey, badge->value);
    }
}

void StoreFrontItem::ShowCurrencies() {
    for (const Ref<StoreFrontItemCurrency>& block : slots.currencies) {
        const auto entry = _settings.currencies.find(block->Type());
        block->GetNode()->SetActive(entry != _settings.currencies.end());
        if (entry != _settings.currencies.end()) block->Init(entry->second);
    }
}

void StoreFrontItem::UpdateLayouts() {
    // The no-ads layout needs all three: a slot for it, granted ad-free minutes and a controller
    // that wants them offered. Otherwise the regular layout shows, so the two are never active
    // together.
    const bool showsNoAds = slots.noAdsLayout && _settings.currencies.contains(StoreFrontCurrencies::NoAdsMinutes) &&
                            _settings.storeFrontController->IsAdFreeTimeWanted();
    SetActive(slots.noAdsLayout, showsNoAds);
    SetActive(slots.regularLayout, !showsNoAds);
}

void StoreFrontItem::ShowAdFreeDuration() {
    const auto entry = _settings.currencies.find(StoreFrontCurrencies::NoAdsMinutes);
    const int minutes = entry == _settings.currencies.end() ? 0 : entry->second.value;
    for (const Ref<Label>& label : slots.removeAdsDurations) {
        label->GetNode()->SetActive(minutes >= 1);
        // Integer division drops a part of a day: 4320 minutes give 3 days, and so do 5000.
        if (minutes >= 1) localization::ShowLocalized(label, "store_days", minutes / kMinutesPerDay);
    }
}

void StoreFrontItem::ShowCountdown() {
    // A default DateTime stands for no end.
    const bool hasEnd = _settings.endTime != DateTime();
    // An item without an end would show a clock with no time beside it.
    SetActive(slots.timerContainer, hasEnd);
    if (slots.timer && hasEnd) slots.timer->SetText(FormatTimeUntil(_settings.endTime));
}

void StoreFrontItem::UpdatePrice() {
    // Remembered so that Refresh can tell when the connection comes or goes.
    _hasInternet = core::ApplicationUtils::IsInternetConnection();
    if (!slots.price) return;
    // Being offline counts as having no price: the label hides and the loader takes its place.
    const std::string price = _hasInternet ? _settings.GetPrice() : "";
    slots.price->GetNode()->SetActive(!price.empty());
    SetActive(slots.priceLoader, price.empty());
    if (!price.empty()) localization::ShowText(slots.price, price);
}

void StoreFrontItem::Refresh() {
    ShowCountdown();
    // The label's own active flag doubles as the record that a price was shown. While online
    // without one, the price is asked for again each second; code that hid the label elsewhere
    // would set off the same retries.
    const bool awaitsPrice = _hasInternet && slots.price && !slots.price->GetNode()->IsActiveSelf();
    if (awaitsPrice || _hasInternet != core::ApplicationUtils::IsInternetConnection()) UpdatePrice();
}

Routine StoreFrontItem::RefreshEverySecond() {
    while (true) {
        // With the clock's second, as the countdown it shows and the menu's other countdowns tick: a still game then
        // wakes once a second for all of them.
        co_await WaitRealSeconds(SecondsToNextSecond());
        // A hidden item skips the work but keeps its routine, so it catches up at the first tick
        // after it is shown again.
        if (GetNode()->IsActiveInHierarchy()) Refresh();
    }
}

void StoreFrontItem::OnAdsStateChanged(bool) {
    // UpdateLayouts asks the controller anew whether ad-free time is wanted, which may swap the
    // two layouts.
    ShowImages();
    UpdateLayouts();
}

}  // namespace veltrix::screens
