/*
 * Carries a collect screen from its fade-in through Collect to the badges' flight into the chips,
 * leaving the mode's own steps to virtual methods. Initialize must come first: until then PlayShow
 * and PlayHide just run their callbacks, and no button is subscribed. Show, rise and flight take
 * turns in `_sequence`, so stopping that one member cuts short whichever is running. The hide has
 * two stages, the rise and then the flight, and both lead to one shared ending.
 * `_isRewardedRequested`, set by the boost code, holds Collect back meanwhile.
 */
#include "ui/widgets/collect/strategies/QuilWalletsCollectScreenRewardedStrategyBase.h"

#include "engine/tween/Tweens.h"
#include "localization/Localize.h"
#include "localization/rtl/ArabicFixer.h"
#include "ui/kit/utils/TweenExtensions.h"
#include "ui/widgets/framework/Constants.h"
#include "ui/widgets/framework/TweenEnd.h"

namespace veltrix::widgets {

// Static, because the choice of a strategy asks it before there is one. BoostStrategy asks again
// when a request ends, as the wallets just boosted may leave nothing more to offer. Null pairs are
// passed over, and an empty wallet list gives false.
bool QuilWalletsCollectScreenRewardedStrategyBase::GetAsdAvailability(const QuilWalletsCollectScreenData& data) {
    const QuilWalletWidgetRewardedData& rewarded = data.data->rewardedData;
    const auto isBoostable = [](const auto& pair) { return pair && pair->HasReward() && pair->data->IsBoostable(); };
    return rewarded.rewardedManager && !rewarded.noAds && std::ranges::any_of(data.data->walletsData, isBoostable);
}

// Keeps pointers to the caller's lists, not copies, so both must outlive their use here. Later
// changes to the lists are seen, but `_hasBadgesToGetReward` is settled now and does not follow
// them.
void QuilWalletsCollectScreenRewardedStrategyBase::Initialize(const BadgesList& badges, const WalletRows& rows) {
    _badges = &badges;
    _rows = &rows;
    _hasBadgesToGetReward =
        _isAdsEnable && std::ranges::any_of(badges, [](const auto& badge) { return badge->Data()->rewardedEnable; });
}

// Before Initialize this is a shared empty list, so that loops over the badges need no check of
// their own.
const BadgesList& QuilWalletsCollectScreenRewardedStrategyBase::Badges() const {
    static const BadgesList none;
    return _badges ? *_badges : none;
}

void QuilWalletsCollectScreenRewardedStrategyBase::SetButtonsContent(bool needAdsButton) {
    QuilWalletsCollectScreenButtonsContentBase* target = _view->buttonsContentOneButton;
    if (needAdsButton) target = _view->buttonsContentTwoButtons;
    // Asking for the content already shown changes nothing, so its subscriptions and alpha stay as
    // they are.
    if (target == _buttonsContent.Get()) return;

    // The old content loses its handlers here, but the new one gets none: a caller that switches
    // while the screen is open must call OnSubscribe afterwards.
    if (_buttonsContent) {
        _buttonsContent->Unsubscribe();
        _buttonsContent->GetNode()->SetActive(false);
    }
    _buttonsContent = target;
    target->GetNode()->SetActive(true);
    // This reaches the virtual ItemsOffset. During construction the call resolves to the class
    // whose constructor is running, so that class must already define ItemsOffset; here it is
    // still pure.
    SetButtonLayout();
}

void QuilWalletsCollectScreenRewardedStrategyBase::SetButtonLayout() {
    _view->itemsRectTransform->SetOffsetMin(ItemsOffset(_view->GetLayoutSettings()));
    // The padding is taken off both sides. With a width of 400, a padding of 20 and a maximum of
    // 500 the buttons get 360; with a width of 600 they get 500.
    const float room = _buttonsContent->GetNode()->Width() - 2 * _view->buttonPadding;
    _buttonsContent->SetButtonsWidth(std::min(_view->buttonMaxSize, room));
}

void QuilWalletsCollectScreenRewardedStrategyBase::SetAdsButtonText(float multiplier, const std::string& key,
                                                                    bool needUpdateSize) {
    std::string text = localization::Localize(key, multiplier);
    // The label joins the letters, but its digits stay Western; the language may write Eastern ones.
    if (_localization && _localization->IsArabic()) {
        text = localization::ArabicFixer::Fix(text, false, _localization->UseHindu(), false);
    }
    // Written to the two-button content whichever content is shown, so the text can be set ahead
    // of a switch.
    _view->buttonsContentTwoButtons->ButtonAds()->UpdateText(std::move(text), needUpdateSize);
}

void QuilWalletsCollectScreenRewardedStrategyBase::OnSubscribe() {
    if (!CheckIsInitialized()) return;
    _buttonsContent->Subscribe({this, [this] { OnCollectClick(); }}, {this, [this] { OnRewardedClick(); }});
}

void QuilWalletsCollectScreenRewardedStrategyBase::OnUnsubscribe() {
    if (CheckIsInitialized()) _buttonsContent->Unsubscribe();
}

void QuilWalletsCollectScreenRewardedStrategyBase::StopAnimations() {
    // The member is emptied before the kill, so a handler run by the kill finds no old sequence
    // here.
    std::exchange(_sequence, {}).Kill();
}

Sequence QuilWalletsCollectScreenRewardedStrategyBase::RestartSequence() {
    std::exchange(_sequence, {}).Kill();
    return _sequence = kit::SequenceOf(*_view);
}

void QuilWalletsCollectScreenRewardedStrategyBase::PlayShow(Action onShow, Action onComplete) {
    if (!CheckIsInitialized()) {
        onShow();
        onComplete();
        return;
    }

    // Set before `onShow`, so that whatever it calls already sees the show as running.
    _playShowAnimation = true;
    onShow();
    SetShowAlpha(0);
    const Sequence sequence = RestartSequence();
    const Tween dim = tween::Fade(_view->background, 1, _view->animation.backgroundFadeInDuration);
    sequence.AppendCallback(_context.hideWinScreenButtons).Append(dim.SetEase(Animations::DefaultCurve()));
    AddBadgesShow(sequence);
    AddButtonsShow(sequence);

    const auto finish = [this, onComplete] {
        _playShowAnimation = false;
        onComplete();
    };
    const Action completed(this, finish);
    // A show that runs to its end needs just `completed`. One cut short may leave the fades
    // midway, so it goes through OnShowStopped, which also sets the alpha.
    OnCompleteOrStop(sequence, completed, {this, [this, completed] { OnShowStopped(completed); }});
}

void QuilWalletsCollectScreenRewardedStrategyBase::OnShowStopped(const Action& finish) {
    finish();
    SetShowAlpha(1);
}

void QuilWalletsCollectScreenRewardedStrategyBase::SetShowAlpha(float alpha) {
    _view->background->SetAlpha(alpha);
    _buttonsContent->SetAlpha(alpha);
}

void QuilWalletsCollectScreenRewardedStrategyBase::AddBadgesShow(const Sequence& sequence) {
    sequence.Join(ShowBadgesSequence(false));
    TryAddModifierAnimations(sequence, GetModifierAnimationsData());
}

Sequence QuilWalletsCollectScreenRewardedStrategyBase::ShowBadgesSequence(bool needShowAdsBadge) {
    const Sequence sequence = kit::SequenceOf(*_view);
    float at = _view->animation.scaleDelay;
    for (const auto& badge : Badges()) {
        // The starts are staggered: with a delay of 0.3 and a step of 0.1, the third badge starts
        // at 0.5.
        sequence.Insert(at, badge->ShowItemSequence(needShowAdsBadge));
        at += _view->animation.scaleStepDelay;
    }
    return sequence;
}

QuilWalletsCollectScreenRewardedStrategyBase::ModifierAnimations
QuilWalletsCollectScreenRewardedStrategyBase::GetModifierAnimationsData() const {
    // The result follows the order of the configured animations. An entry that no badge has a
    // non-zero modifier for is dropped, so an empty result means that no amount will change during
    // the show; DoubleOne relies on this to show its ad marks at once.
    ModifierAnimations animations;
    for (const QuilWalletsWidgetModifierAnimationDataPair& entry : _data.data->modifierAnimationsData) {
        QuilWalletsCollectScreenModifierAnimationData item{.animationData = entry};
        for (const auto& badge : Badges()) {
            for (const QuilWalletModifierData& modifier : badge->Data()->modifiersData) {
                if (modifier.id == entry.data.id && modifier.amount != 0) item.badgesData.push_back({badge, modifier});
            }
        }
        if (!item.badgesData.empty()) animations.push_back(std::move(item));
    }
    return animations;
}

void QuilWalletsCollectScreenRewardedStrategyBase::TryAddModifierAnimations(const Sequence& sequence,
                                                                            const ModifierAnimations& modifiers) {
    for (const auto& [entry, badges] : modifiers) {
        auto* modifier =
            entry.animationTemplate.Instantiate<QuilWalletsWidgetModifierAnimation>(_view->itemsRectTransform);
        if (!modifier) continue;
        Node* node = modifier->GetNode();
        node->GetOrAddComponent<LayoutElement>()->SetIgnoreLayout(true);
        modifier->Init(entry.data);

        const Action deactivate(node, [node] { node->SetActive(false); });
        const Sequence animation = modifier->GetAnimation();
        if (!animation) {
            deactivate();
            continue;
        }
        // Wrapped, so that the animation keeps its own handlers.
        sequence.Append(Sequence::Create(node).Append(animation).OnComplete(deactivate).OnKill(deactivate));

        // Read after the append, so that all badges with this modifier start counting where its
        // animation ends.
        const float at = sequence.Duration();
        for (const auto& [badge, added] : badges) {
            sequence.Insert(at, badge->ChangeAmountSequence(badge->Amount() + static_cast<int>(added.amount)));
        }
        // Called while the sequence is being built, not when it plays.
        _context.updateAdditionalAmountForChips();
    }
}

void QuilWalletsCollectScreenRewardedStrategyBase::OnCollectClick() {
    // A press is ignored while a video is awaited or its boost is still being played.
    if (_isRewardedRequested) return;
    _context.updateAdditionalAmountForChips();
    _context.manager->Back();
    _data.clickSound();
    for (const auto& badge : Badges()) {
        QuilWalletData& wallet = *badge->Data();
        if (wallet.analyticsData) wallet.analyticsData->clickOnCollect(wallet);
    }
    // A claim without an earned boost is reported as `none` with a factor of 0; after a doubling
    // it carries the mode's booster type and 2.
    QuilWidgetAnalytics::WidgetAction(
        QuilWidgetAnalytics::ActionType::claim,
        _isRewardedReceived ? AnalyticsBoosterType() : QuilWidgetAnalytics::BoosterType::none,
        _isRewardedReceived ? _rewardedMultiplier : 0);
}

void QuilWalletsCollectScreenRewardedStrategyBase::PlayHide(Action onHide, Action onComplete) {
    if (!CheckIsInitialized()) {
        onHide();
        onComplete();
        return;
    }

    _playHideAnimation = true;
    // Without Collect, nothing has told the chips yet what they are to count up to. It is done here and not once the
    // flights end, when the badges may have gone with a screen closed under them.
    _context.updateAdditionalAmountForChips();
    const auto end = [this, onHide, onComplete](bool isCutShort) {
        // A screen closed under the flight has taken its badges with it.
        for (const auto& badge : Badges()) {
            if (badge) badge->Group()->SetAlpha(0);
        }
        // The stop may come before the rise has brought the win screen's buttons back, so they are
        // brought back here. In this case `onHide` sees the hide as already over; after a landing
        // it still sees it running.
        if (isCutShort) {
            _context.showWinScreenButtons();
            _playHideAnimation = false;
        }
        onHide();
        _playHideAnimation = false;
        onComplete();
    };
    const Action landed(this, [end] { end(false); });
    const Sequence sequence = RestartSequence();
    sequence.Append(MoveBadgesSequence());
    // Completing the rise starts the flight. A stop during the flight also ends through `landed`,
    // since the buttons are back by then.
    OnCompleteOrStop(sequence, {this, [this, landed] { MoveToTargetSequence(landed); }}, {this, [end] { end(true); }});
}

float QuilWalletsCollectScreenRewardedStrategyBase::RiseDistance() const {
    if (!_data.widgetRect) return 0;
    const Node& widget = *_data.widgetRect;
    Node& place = *_view->widgetEmptyRect;
    // The empty rect takes the widget's size and centre, so that its anchored position gives the
    // widget's place in the view's own coordinates.
    place.SetSize(widget.Size());
    place.SetPosition(widget.WorldRect().Center());

    const LayoutSettings& layout = _view->GetLayoutSettings();
    const float offset = _rows->Count() < 2 ? layout.oneRowOffset : layout.fewRowOffset;
    const float height = _view->itemsParent->Height();
    const float aboveWidget = place.AnchoredPosition().y + place.Height() / 2 + offset;
    // The lower edge goes above the widget, but no higher than lets the items fit. With the
    // widget's centre at 100, its height 80 and an offset of 20 it is 160; if the area is 1000
    // high and the items 300, the cap is 200, so 160 stands and the result is 310.
    const float bottom = std::min(aboveWidget, _view->itemsRectTransform->Height() / 2 - height);
    return std::max(bottom + height / 2, _view->itemsParent->AnchoredPosition().y);
}

Sequence QuilWalletsCollectScreenRewardedStrategyBase::MoveBadgesSequence() {
    const float duration = _view->animation.moveUpDuration;
    const Sequence sequence = kit::SequenceOf(*_view);
    sequence.AppendInterval(_view->animation.moveUpDelay)
        .AppendCallback(_context.showWinScreenButtons)
        .Append(tween::AnchorPosY(_view->itemsParent, RiseDistance(), duration).SetRelative())
        .Join(tween::Fade(_view->background, 0, duration).SetEase(Animations::DefaultCurve()))
        .Join(_buttonsContent->HideSequence(duration));
    JoinRise(sequence, duration);
    for (const auto& badge : Badges()) sequence.Join(badge->MoveUpSequence());
    // The rows are laid out anew as the badges move, here and during the flight.
    sequence.OnUpdate(_data.updateRowsLayout);
    return sequence;
}

void QuilWalletsCollectScreenRewardedStrategyBase::MoveToTargetSequence(const Action& finish) {
    const int perRow = _view->GetLayoutSettings().rows.elementsPerRow;
    const int rows = _rows->Count();
    const float interval = _view->animation.moveToChipsInterval;

    // Stored in `_sequence`, so that StopAnimations reaches the flight too.
    const Sequence sequence = _sequence = kit::SequenceOf(*_view);
    for (int i = 0; i < std::ssize(Badges()); ++i) {
        // A badge destroyed under the hide, or one whose chip is gone, has nothing to fly into: reading it would crash.
        if (!Badges()[i]) continue;
        QuilRewardBadgeBehaviour& badge = *Badges()[i];
        QuilWalletChipsBehaviour* chip = _data.ChipOf(badge);
        if (!chip) continue;

        const Sequence flight = badge.MoveToTargetSequence(*chip);
        flight.AppendCallback({&badge, [&badge] { badge.Group()->SetAlpha(0); }});
        const float duration = flight.Duration();
        // The bottom row goes first, so that no badge flies through another.
        const float start = interval * (perRow * (rows - i / perRow) + i % perRow);
        // With 3 per row, 2 rows and an interval of 0.1, badge 3 starts at 0.3 and badge 0 at 0.6.
        // A skipped badge leaves its slot empty, so the others keep their times.
        sequence.Insert(start, flight);

        if (const auto resize = chip->UpdateSizeSequence(duration); resize.grows) {
            sequence.Insert(start, resize.sequence);
        } else {
            // A resize that does not grow the chip is not inserted, so nothing else here would end
            // it.
            resize.sequence.Kill();
        }
        // Later than any flight's start: in the example above, 0.9 plus the flight's duration,
        // while the last start is 0.8. A chip therefore counts up after its own badge has landed.
        sequence.Insert(interval * perRow * (rows + 1) + duration, chip->AddAmountSequence());
    }
    sequence.OnUpdate(_data.updateRowsLayout);
    OnCompleteOrStop(sequence, finish, finish);
}

}  // namespace veltrix::widgets
