/*
 * Plays a grant as two sequences in turn, and the screen's closing as a third. The first pops up
 * the items with their counters and the ad-free line, holds still, then lifts the items; its
 * completion builds the second, where an item flies to its target and the number there counts up
 * on landing. `Prepare` has to come before `Play`, which reads the data, the rows and the rise
 * from the fields. The hide animation is separate and uses up its own prepared views in one play.
 */
#include "screens/store/currency/CurrencyAddScreenAnimation.h"

#include "core/screen/ScreenUtils.h"
#include "engine/tween/Tweens.h"
#include "game_services/AnimationConstants.h"
#include "screens/store/currency/CurrencyCounterAnimation.h"
#include "ui/kit/utils/TweenExtensions.h"

namespace veltrix::screens {

namespace {

constexpr float kTabletRise = 89;
/// How far down the screen the items gather on a phone.
constexpr float kGatheringShare = 0.27f;
constexpr float kShowDelay = 0.2f;
constexpr float kNoAdsShowDelay = 0.5f;
constexpr float kItemInterval = 0.1f;
constexpr float kPauseBeforeRise = 0.3f;
constexpr float kFlyDelay = 0.1f;
constexpr float kCountDuration = 0.65f;

}  // namespace

void CurrencyAddScreenAnimation::Prepare(CurrencyAddScreenAnimationData data, std::vector<Ref<CurrencyRow>> rows,
                                         float screenHeight, float rowsHeight) {
    _data = std::move(data);
    _rows = std::move(rows);
    // A first grant of nothing but ad-free minutes has no row.
    const float rowHeight = _rows.empty() ? 0 : _rows.front()->Height();
    // On a screen 800 high with a single row of 128 this gives 0.23 * 800 - 64 - 64 = 56.
    const float phoneRise = (0.5f - kGatheringShare) * screenHeight - rowsHeight / 2 - rowHeight / 2;
    _posYOffset = core::ScreenUtils::IsTablet() ? kTabletRise : phoneRise;
}

void CurrencyAddScreenAnimation::Play(Action onComplete) {
    _sequence = kit::SequenceOf(*this);
    float delay = kShowDelay;
    for (const CurrencyAddScreenAnimationItem& item : _data.items) {
        // Inserted at 0 because the delay is part of the pop-up itself: the third item starts at
        // 0.2 + 2 * 0.1 = 0.4 s, together with its counter.
        _sequence.Insert(0, item.currencyItem->PlayShow(delay));
        if (item.counter) _sequence.Insert(0, item.counter->PlayShow(delay));
        delay += kItemInterval;
    }
    if (_data.noAdsCurrencyItem) _sequence.Insert(0, _data.noAdsCurrencyItem->PlayShow(kNoAdsShowDelay));

    // A layout group left on would keep placing its items and work against the tween that lifts
    // them.
    const auto freeItems = [this] {
        for (const auto& row : _rows) row->SetLayoutGroupEnabled(false);
    };
    // The items stand still in the pause, at the size from which they swell.
    const auto paintAhead = [this] {
        for (const CurrencyAddScreenAnimationItem& item : _data.items) item.currencyItem->PaintAheadOfTheRise();
    };
    // The length measured here ends with the pause, so the rises inserted at it start just as the
    // rows let go of their items.
    const float riseAt = _sequence.AppendCallback({this, paintAhead})
                             .AppendInterval(kPauseBeforeRise)
                             .AppendCallback({this, freeItems})
                             .Duration();
    for (const auto& item : _data.items) _sequence.Insert(riseAt, item.currencyItem->PlayPreFly(_posYOffset));
    _sequence.OnComplete({this, [this, onComplete] { PlayFlights(onComplete); }});
}

void CurrencyAddScreenAnimation::PlayFlights(Action onComplete) {
    _sequence = kit::SequenceOf(*this);
    float delay = kFlyDelay;
    for (const CurrencyAddScreenAnimationItem& item : _data.items) {
        const CurrencyCounterAnimation count(item.currencyCounter);
        // The count is appended to the flight, so it waits for the landing. The first item lands
        // at 0.1 + 0.55 = 0.65 s and its count ends at 1.3 s; the next runs 0.1 s behind,
        // overlapping it.
        _sequence.Insert(0, Sequence::Create(this)
                                .Append(item.currencyItem->PlayFlyToCounter(*item.flyTarget->Target(), delay))
                                .Append(count.Play(item.totalBefore, item.totalAfter, kCountDuration)));
        delay += kItemInterval;
    }
    _sequence.OnComplete(std::move(onComplete));
}

void CurrencyAddScreenHideAnimation::Prepare(std::vector<Ref<CurrencyAnimatedCounter>> counters,
                                             NoAdsCurrencyItem* noAdsItem) {
    _counters = std::move(counters);
    _noAdsItem = noAdsItem;
}

void CurrencyAddScreenHideAnimation::PlayHide(Action hideLogic, Action onComplete) {
    const Sequence sequence = kit::SequenceOf(*this);
    for (const auto& counter : _counters) sequence.Insert(0, counter->PlayHide());
    if (_noAdsItem) sequence.Insert(0, _noAdsItem->PlayHide());
    const float fadeAt = !_counters.empty() || _noAdsItem ? 0.1f : 0;
    // Cleared once the tweens exist and `fadeAt` is known, so that a later hide without a fresh
    // `Prepare` does not shrink old views.
    Prepare({}, nullptr);

    // The alpha comes back last: any sooner and the screen would be opaque again before the hide
    // logic ran. Left out, the group would stay at 0 for the next opening.
    const auto finish = [this, hideLogic, onComplete] {
        hideLogic();
        onComplete();
        canvasGroup->SetAlpha(1);
    };
    sequence.Insert(fadeAt, tween::Fade(canvasGroup, 0, 0.3f).SetEase(game_services::curves::DefaultCurve()))
        .OnComplete({this, finish});
}

}  // namespace veltrix::screens
