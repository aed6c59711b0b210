#pragma once

#include "screens/store/currency/CurrencyRows.h"
#include "screens/store/currency/NoAdsCurrencyItem.h"
#include "ui/framework/windows/WindowContracts.h"

namespace veltrix::screens {

/// One granted currency on its way to its total. The totals are read from the inventory by the screen as it builds
/// the data, just before the play, in place of an inventory and a windows manager of the animation's own; they never
/// start below 0, where the balance was spent since the grant.
struct CurrencyAddScreenAnimationItem {
    Ref<CurrencyItem> currencyItem;
    /// Only for a booster.
    Ref<CurrencyAnimatedCounter> counter;
    /// The booster's counter, or the coin wallet.
    Ref<ICurrencyCounter> currencyCounter;
    Ref<ICurrencyFlyTarget> flyTarget;
    int totalBefore = 0;
    int totalAfter = 0;
};

struct CurrencyAddScreenAnimationData {
    std::vector<CurrencyAddScreenAnimationItem> items;
    /// Null unless the line is shown.
    Ref<NoAdsCurrencyItem> noAdsCurrencyItem;
};

/// The items appear, rise and fly into their counters, which count up.
class CurrencyAddScreenAnimation : public Component {
public:
    /// `rowsHeight` is that of all rows together.
    void Prepare(CurrencyAddScreenAnimationData data, std::vector<Ref<CurrencyRow>> rows, float screenHeight,
                 float rowsHeight);
    void Play(Action onComplete);
    /// Without calling back.
    void Stop() { _sequence.Kill(); }

private:
    void PlayFlights(Action onComplete);

    CurrencyAddScreenAnimationData _data;
    std::vector<Ref<CurrencyRow>> _rows;
    float _posYOffset = 0;
    Sequence _sequence;
};

/// The counters and the ad-free line shrink away, and the screen fades after them.
class CurrencyAddScreenHideAnimation : public Component, public ui::IHideAnimation {
public:
    /// The item may be null.
    void Prepare(std::vector<Ref<CurrencyAnimatedCounter>> counters, NoAdsCurrencyItem* noAdsItem);
    void PlayHide(Action hideLogic, Action onComplete) override;

    Ref<CanvasGroup> canvasGroup;

private:
    std::vector<Ref<CurrencyAnimatedCounter>> _counters;
    Ref<NoAdsCurrencyItem> _noAdsItem;
};

}  // namespace veltrix::screens
