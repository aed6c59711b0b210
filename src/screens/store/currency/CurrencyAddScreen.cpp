#include "screens/store/currency/CurrencyAddScreen.h"

#include "core/container/ProjectContext.h"
#include "engine/tween/Tweens.h"
#include "game_data/inventory/UserInventoryManager.h"
#include "screens/win/wallet/CoinsWalletController.h"
#include "ui/kit/builders/Surfaces.h"

namespace veltrix::screens {

namespace {

/// One for each booster, should none fit beside another.
constexpr int kCounterRowCount = 4;
constexpr float kRowsMargin = 8;

int Total(game_data::StoreFrontCurrencies currency) {
    return core::ProjectContext::Require<game_data::UserInventoryManager>().GetItemCount(currency);
}

}  // namespace

ui::Element CurrencyAddScreen::Template() {
    return ui::View<CurrencyAddScreen>(&CurrencyAddScreen::Compose);
}

ui::Element CurrencyAddScreen::Compose() {
    _statusBarStyle = core::StatusBarStyle::Light;
    _animation = GetNode()->AddComponent<CurrencyAddScreenAnimation>();
    _screenHideAnimation = GetNode()->AddComponent<CurrencyAddScreenHideAnimation>();

    ui::Element wallet = CoinsWalletController::Template({.updateValueOnStart = false, .opensStore = false});
    const auto counterRow = [this](int) { return CounterRow::Template().Into(_counterRows); };
    ui::Element counters = ui::Column({.spacing = 8}, ui::Repeated(kCounterRowCount, counterRow)).Name("Counters");
    ui::Element screen = ui::Box(
        ui::Panel({.gradient = kit::kBlueGradient}).Name("Backdrop"),
        ui::InSafeArea(wallet.Right(20).Top(12).Into(_coinsWalletController), counters.Left(16).Right(16).Top(60),
                       ui::Element("NoAds").Left().Right().Bottom().Height(0).Into(_noAdsRoot))
            .Into(_content),
        ui::Column({.spacing = 12}).Name("Rows").HugHeight().Into(_rowsParent),
        ui::Element("CurrenciesPool").Into(_currenciesPoolParent),
        ui::Element("CountersPool").Into(_countersPoolParent));
    return ui::Box(screen.Name("Screen").Into(_screenHideAnimation->canvasGroup));
}

void CurrencyAddScreen::Open(CurrencyAddScreenSettings settings) {
    // The last opening may still be fading out.
    ReturnToPools();
    _settings = std::move(settings);

    const auto& granted = _settings.storeFrontItemSettings.currencies;
    for (const auto& entry : granted) {
        if (entry.first != Currency::NoAdsMinutes) TakeViews(entry.first);
    }
    std::ranges::sort(_activeItems, {},
                      [](const auto& item) { return std::ranges::find(kCurrenciesOrder, item->Currency()); });
    std::ranges::sort(_activeCounters, {},
                      [](const auto& counter) { return std::ranges::find(kCountersOrder, counter->Currency()); });
    _targets.assign(_activeCounters.begin(), _activeCounters.end());
    if (granted.contains(Currency::Coins)) _targets.emplace_back(_coinsWalletController);

    while (_currencyRows.size() * CurrencyRow::kMaxItemsInRow < _activeItems.size()) {
        CurrencyRow::Template().Into(_currencyRows).Build(_rowsParent);
    }
    // A purchase that was started and given up leaves the request behind for a grant without such minutes.
    _settings.showNoAds = _settings.showNoAds && granted.contains(Currency::NoAdsMinutes);
    if (_settings.showNoAds && !_noAdsCurrencyItem) {
        NoAdsCurrencyItem::Template().Hidden().Into(_noAdsCurrencyItem).Build(_noAdsRoot);
    }
}

void CurrencyAddScreen::TakeViews(Currency currency) {
    Ref<CurrencyItem>& item = _items[currency];
    if (!item) _config.GetItemForCurrency(currency).Hidden().Into(item).Build(_currenciesPoolParent);
    item->Init(currency, Granted(currency));
    _activeItems.push_back(item);
    if (!HasAnimatedCounter(currency)) return;

    Ref<CurrencyAnimatedCounter>& counter = _counters[currency];
    if (!counter) _config.GetCounterForCurrency(currency).Hidden().Into(counter).Build(_countersPoolParent);
    counter->SetCurrency(currency);
    // The new total first, so that the counter takes the room that it will need.
    counter->SetCount(Total(currency));
    _activeCounters.push_back(counter);
}

int CurrencyAddScreen::Granted(Currency currency) const {
    const auto& granted = _settings.storeFrontItemSettings.currencies;
    return granted.contains(currency) ? granted.at(currency).value : 0;
}

int CurrencyAddScreen::TotalBefore(Currency currency) const {
    return std::max(Total(currency) - Granted(currency), 0);
}

NoAdsCurrencyItem* CurrencyAddScreen::ShownNoAdsItem() const {
    return _settings.showNoAds ? _noAdsCurrencyItem.Get() : nullptr;
}

void CurrencyAddScreen::ShowLogic(Action onComplete) {
    _coinsWalletController->Show(TotalBefore(Currency::Coins));
    if (NoAdsCurrencyItem* noAds = ShownNoAdsItem())
        noAds->Init(NoAdsCurrencyItem::TextFor(Granted(Currency::NoAdsMinutes)));
    if (_noAdsCurrencyItem) _noAdsCurrencyItem->GetNode()->SetActive(false);

    auto row = _currencyRows.begin();
    for (const auto& item : _activeItems) {
        while (!(*row)->TryAddCurrencyItem(*item)) ++row;
        (*row)->GetNode()->SetActive(true);
    }
    for (const auto& counter : _activeCounters) {
        counter->SetAlpha(0);
        counter->GetNode()->SetActive(true);
    }
    // The whole screen fades in, not the backdrop alone: a wallet drawn at once stood over the header of the screen
    // below (an event's title and help button) until the backdrop had covered it.
    tween::Fade(_screenHideAnimation->canvasGroup, 1, 0.2f).From(0.0);
    AbstractWindowViewController::ShowLogic(std::move(onComplete));
}

void CurrencyAddScreen::AfterShow() {
    if (_stage != Stage::Idle) return;
    _stage = Stage::Playing;
    StartRoutine(CalculateLayoutAndPlayAnimation());
}

float CurrencyAddScreen::FitRowsToWidth() {
    float widest = 0;
    for (const auto& row : _currencyRows) widest = std::max(widest, row->SwollenWidth());
    const float room = GetNode()->Width() - 2 * kRowsMargin;
    const float scale = widest > room ? room / widest : 1;
    _rowsParent->SetLocalScale(scale);
    return scale;
}

Routine CurrencyAddScreen::CalculateLayoutAndPlayAnimation() {
    // Each step measures what the one before it has changed.
    co_await EndOfFrame();
    const float screenHeight = GetNode()->Height();
    const float rowsScale = FitRowsToWidth();
    if (_settings.storeFrontItemSettings.currencies.contains(Currency::NoAdsMinutes)) {
        _noAdsRoot->SetHeight((screenHeight - _rowsParent->Height() * rowsScale) / 2 - _content->BottomSafeAreaSize());
    }
    PlaceCounters();

    co_await EndOfFrame();
    const auto& inventory = core::ProjectContext::Require<game_data::UserInventoryManager>();
    for (const auto& counter : _activeCounters) {
        counter->SetUpdateEnabled(false);
        counter->SetCount(inventory, Granted(counter->Currency()));
    }

    co_await EndOfFrame();
    // The rise is measured in the rows' own units.
    _animation->Prepare(CollectAnimationData(), _currencyRows, screenHeight / rowsScale, _rowsParent->Height());
    _animation->Play({this, &CurrencyAddScreen::OnAnimationComplete});
    // The items have just joined their rows, and may have been left elsewhere by their last flight.
    Layout::RebuildNow(_rowsParent);
}

void CurrencyAddScreen::PlaceCounters() {
    size_t row = 0;
    for (const auto& counter : _activeCounters) {
        if (_counterRows[row]->TryAddCounter(*counter)) continue;
        row = std::min(row + 1, _counterRows.size() - 1);
        _counterRows[row]->AddCounter(*counter);
    }
}

CurrencyAddScreenAnimationData CurrencyAddScreen::CollectAnimationData() const {
    CurrencyAddScreenAnimationData data{.noAdsCurrencyItem = ShownNoAdsItem()};
    // Counts start where the wallet stood, not below 0: a balance spent since the grant would count up from a
    // negative total.
    // Coins come last in both orders and only boosters have counters, so item i's target is entry i.
    for (size_t i = 0; i < _activeItems.size(); ++i) {
        const Currency currency = _activeItems[i]->Currency();
        CurrencyAddScreenAnimationItem entry{.currencyItem = _activeItems[i],
                                             .currencyCounter = _coinsWalletController,
                                             .flyTarget = _targets.at(i),
                                             .totalBefore = TotalBefore(currency),
                                             .totalAfter = Total(currency)};
        if (HasAnimatedCounter(currency)) {
            entry.counter = _counters.at(currency);
            entry.currencyCounter = entry.counter;
        }
        data.items.push_back(std::move(entry));
    }
    return data;
}

void CurrencyAddScreen::OnAnimationComplete() {
    _stage = Stage::Played;
    _screenHideAnimation->Prepare(_activeCounters, ShownNoAdsItem());
    // Under another popup it waits its turn, or it would close that one instead.
    if (IsSubscribed()) Close();
}

void CurrencyAddScreen::OnSubscribe() {
    _manager->SetOnEscape({this, [] {}});
    if (_stage == Stage::Played) CallNextFrame({this, &CurrencyAddScreen::Close});
}

void CurrencyAddScreen::Close() {
    if (!IsSubscribed()) return;
    _manager->Back(_settings.backCount);
    // A count that the stack refuses must not leave the player on a screen without a way out.
    if (IsSubscribed()) _manager->Back();
}

void CurrencyAddScreen::AfterHide() {
    if (!IsShown()) ReturnToPools();
}

void CurrencyAddScreen::ReturnToPools() {
    _stage = Stage::Idle;
    StopAllRoutines();
    _animation->Stop();

    for (const auto& item : std::exchange(_activeItems, {})) {
        item->GetNode()->SetActive(false);
        item->GetNode()->SetParent(_currenciesPoolParent);
        item->Clear();
        item->RestoreStartValues();
    }
    for (const auto& counter : std::exchange(_activeCounters, {})) {
        counter->GetNode()->SetActive(false);
        counter->GetNode()->SetParent(_countersPoolParent);
        counter->Clear();
    }
    for (const auto& row : _currencyRows) {
        row->SetLayoutGroupEnabled(true);
        row->GetNode()->SetActive(false);
        row->Clear();
    }
    for (const auto& row : _counterRows) row->Clear();
    if (_noAdsCurrencyItem) _noAdsCurrencyItem->RestoreStartValues();
    _targets.clear();
}

}  // namespace veltrix::screens
