#pragma once

#include <map>

#include "screens/store/StoreFrontItemSettings.h"
#include "screens/store/currency/CurrencyAddConfig.h"
#include "screens/store/currency/CurrencyAddScreenAnimation.h"
#include "ui/framework/Windows.h"

namespace veltrix::screens {

class CoinsWalletController;

struct CurrencyAddScreenSettings {
    /// What was granted; the inventory holds it already.
    StoreFrontItemSettings storeFrontItemSettings;
    /// How many windows close at the end, this one included.
    int backCount = 1;
    bool showNoAds = false;
};

/// Confirms a grant: its currencies appear and fly into their totals, and the screen closes itself.
/// `CurrencyAddScreenHelper` opens it. Its views are made once for each currency and serve later openings.
class CurrencyAddScreen : public ui::AbstractWindowViewController, public ui::IOpen<CurrencyAddScreenSettings> {
public:
    using Currency = game_data::StoreFrontCurrencies;

    static constexpr const char* kScreenId = "currency_add_screen";
    static constexpr std::array kCurrenciesOrder{Currency::BoosterHint, Currency::BoosterErase, Currency::BoosterWand,
                                                 Currency::BoosterGrid, Currency::Coins};
    static constexpr std::array kCountersOrder{Currency::BoosterHint, Currency::BoosterErase, Currency::BoosterWand,
                                               Currency::BoosterGrid};

    static ui::Element Template();

    std::string ScreenId() const override { return kScreenId; }
    void Open(CurrencyAddScreenSettings settings) override;

private:
    ui::Element Compose();
    void ShowLogic(Action onComplete) override;
    void AfterShow() override;
    void OnSubscribe() override;
    void AfterHide() override;

    void TakeViews(Currency currency);
    /// Narrow screens shrink the rows, so that swollen items stay inside. Gives the scale.
    float FitRowsToWidth();
    Routine CalculateLayoutAndPlayAnimation();
    void PlaceCounters();
    CurrencyAddScreenAnimationData CollectAnimationData() const;
    void OnAnimationComplete();
    void Close();
    void ReturnToPools();

    int Granted(Currency currency) const;
    int TotalBefore(Currency currency) const;
    /// Null unless this opening shows the line.
    NoAdsCurrencyItem* ShownNoAdsItem() const;

    CurrencyAddConfig _config = CurrencyAddConfig::BuiltIn();
    Ref<ui::SafeAreaContent> _content;
    Ref<Node> _rowsParent;
    Ref<Node> _currenciesPoolParent;
    Ref<Node> _countersPoolParent;
    Ref<Node> _noAdsRoot;
    Ref<CoinsWalletController> _coinsWalletController;
    Ref<CurrencyAddScreenAnimation> _animation;
    Ref<CurrencyAddScreenHideAnimation> _screenHideAnimation;
    std::vector<Ref<CounterRow>> _counterRows;

    std::map<Currency, Ref<CurrencyItem>> _items;
    std::map<Currency, Ref<CurrencyAnimatedCounter>> _counters;
    std::vector<Ref<CurrencyRow>> _currencyRows;
    Ref<NoAdsCurrencyItem> _noAdsCurrencyItem;

    CurrencyAddScreenSettings _settings;
    std::vector<Ref<CurrencyItem>> _activeItems;
    std::vector<Ref<CurrencyAnimatedCounter>> _activeCounters;
    /// The active counters, then the wallet when coins are granted: item i flies to entry i.
    std::vector<Ref<ICurrencyFlyTarget>> _targets;
    enum class Stage { Idle, Playing, Played };
    Stage _stage = Stage::Idle;
};

}  // namespace veltrix::screens
