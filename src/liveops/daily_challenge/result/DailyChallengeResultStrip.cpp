/*
 * Builds a vertical strip of widgets from the settings, with a spacer between neighbours, and
 * keeps the surrounding layout in step with whether anything in it is showing. Build makes the
 * adapters hidden and sorted by priority; ShowAnimated then reveals them on one tween sequence and
 * hands those with isolated animations to a queue that plays them one at a time. Show and hide
 * events from the widgets lead to OnWidgetStateChanged, which matches the spacers to the widgets
 * and lays the content out again. Widgets and spacers are paired by index in two parallel lists,
 * so the order of both must stay fixed after Build.
 */
#include "liveops/daily_challenge/result/DailyChallengeResultStrip.h"

#include <algorithm>

#include "core/extensions/ComponentExt.h"
#include "core/screen/ScreenUtils.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Ui.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/Fitters.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "liveops/daily_challenge/model/AnimationConstants.h"
#include "liveops/daily_challenge/result/DailyChallengeResultLayout.h"
#include "ui/kit/layout/ScrollRectExtensions.h"

namespace veltrix::daily_challenge {

namespace {

constexpr float kWidgetsShowDelay = animation::kWinScreenWidgetsShowDelay;
constexpr float kWidgetsFadeDuration = animation::kWinScreenWidgetsFade.Duration;
constexpr float kWidgetsShowOffset = animation::kWinScreenWidgetsShowOffset;
constexpr float kWidgetsShowSpeed = animation::kWinScreenWidgetsShowSpeed;
constexpr float kWidgetsShowPause = animation::kWinScreenWidgetsShowPause;
constexpr float kScrollToWidgetDuration = animation::kWinScreenScrollToWidget.Duration;
constexpr float kIsolatedAnimationsSubscribeDelay = animation::kWinScreenIsolatedAnimationsSubscribeDelay;
constexpr int kWalletWidgetSortingOffset = 5;
// This is the full width including the column's side padding, which Build takes off: with a
// padding of 16 on each side a widget gets 375 - 32 = 343.
constexpr float kTabletWidgetWidth = 375;

}  // namespace

// Gives an empty list until Build has received settings, and skips adapters whose instance is
// gone, because their Transform would be null.
std::vector<std::string> DailyChallengeResultStrip::LiveWidgetNames() const {
    std::vector<std::string> names;
    if (!_settings) return names;
    for (const auto& widget : _widgets) {
        if (widget->IsLive()) names.push_back(widget->Transform()->Name());
    }
    return names;
}

// An entry can be an empty Ref when a live widget has no group, so check each one before using it.
std::vector<Ref<CanvasGroup>> DailyChallengeResultStrip::LiveWidgetGroups() const {
    std::vector<Ref<CanvasGroup>> groups;
    for (const auto& widget : _widgets) {
        if (widget->IsLive()) groups.emplace_back(widget->Group());
    }
    return groups;
}

void DailyChallengeResultStrip::Build(const DailyChallengeGameResultScreenSettings* settings,
                                      widgets::ButtonsFade showButtons, widgets::ButtonsFade hideButtons) {
    // The pointer is kept, not the settings themselves: HideUnlisted calls their Widgets function
    // again later, so they must outlive the strip's use of them.
    _settings = settings;
    if (!_settings || !_parts.content) return SetHasWidgets(false);
    Node* content = _parts.content.Get();
    // Children already in the content, such as a header, keep their places; the widgets are
    // ordered after them.
    const int before = static_cast<int>(content->ChildCount());
    bool hasWidgets = false;
    const auto addSpacer = [this, content] {
        Node* spacer = ui::Element("Spacer").Height(kSpaceBetweenWidgets).Build(content);
        // Spacers are all alike, so the list only needs one per gap. Which widget a spacer follows
        // is settled by index after the sort.
        _emptySpaces.emplace_back(spacer);
    };
    const LayoutGroup* column = content->GetComponent<LayoutGroup>();
    const float tabletWidth = kTabletWidgetWidth - (column ? column->Padding().left + column->Padding().right : 0.0f);
    const auto place = [this, content, tabletWidth,
                        &hasWidgets](const std::shared_ptr<DailyChallengeWidgetAdapterBase>& adapter) {
        adapter->CreateInstance(content);
        adapter->Initialize();
        // The adapter is asked first, on the left of the ||, so that the call is made for each
        // widget even when an earlier one has already answered true.
        hasWidgets = adapter->GetWidgetStateOnShow() || hasWidgets;
        // Hiding comes before the two subscriptions below, so a hide event raised here cannot
        // start OnWidgetStateChanged while the lists are still being filled.
        adapter->Hide();
        // ShowAnimated fades this alpha back up to 1. ShowLive does not touch it.
        if (CanvasGroup* group = adapter->Group()) group->SetAlpha(0);
        adapter->OnShow.Subscribe(this, &DailyChallengeResultStrip::OnWidgetStateChanged);
        adapter->OnHide.Subscribe(this, &DailyChallengeResultStrip::OnWidgetStateChanged);
        if (core::ScreenUtils::IsTablet() && adapter->Transform()) {
            if (auto* element = adapter->Transform()->GetComponent<LayoutElement>()) {
                element->SetPreferredWidth(tabletWidth);
                // A negative value leaves the flexible width unset on this element, so the
                // preferred width above is not stretched by it.
                element->SetFlexibleWidth(-1);
            }
        }
    };

    const std::vector<DailyChallengeWidgetPair> pairs =
        _settings->Widgets ? _settings->Widgets() : std::vector<DailyChallengeWidgetPair>();
    int position = 0;
    for (const DailyChallengeWidgetPair& pair : pairs) {
        if (!pair.widget) continue;
        const widgets::WidgetDataPtr& data = pair.widget->data;
        // Positions start at 1 and follow the settings' order, not the priority order applied
        // later. A widget without analytics data uses up no number: if the second of three has
        // none, the others get 1 and 2.
        if (data && data->analyticsData) data->analyticsData->widgetPosition = ++position;
        auto adapter = std::make_shared<DailyChallengeWidgetAdapter>(pair.widget->widgetTemplate, data, pair.priority);
        place(adapter);
        // The cast picks out the wallet by the type of its data and is null for other widgets,
        // including those with no data.
        if (auto* wallet = dynamic_cast<widgets::QuilWalletsWidgetData*>(data.get())) {
            if (_settings->Ui.OverrideWidgetSorting) {
                const Canvas* canvas = GetNode()->GetComponent<Canvas>();
                // With a canvas at order 10 the wallet gets 15. Without a canvas it gets 5, and
                // the override below stays off.
                wallet->sortingIndex = (canvas ? canvas->SortingOrder() : 0) + kWalletWidgetSortingOffset;
                wallet->isOverrideSorting = canvas && canvas->OverridesSorting();
            }
            wallet->showWinScreenButtons = showButtons;
            wallet->hideWinScreenButtons = hideButtons;
        }
        addSpacer();
        _widgets.push_back(std::move(adapter));
    }
    const std::vector<DailyChallengeWidgetPairLegacy> legacy =
        _settings->WidgetsLegacy ? _settings->WidgetsLegacy() : std::vector<DailyChallengeWidgetPairLegacy>();
    for (size_t i = 0; i < legacy.size(); ++i) {
        auto adapter = std::make_shared<DailyChallengeWidgetLegacyAdapter>(legacy[i].widgetTemplate, legacy[i].data,
                                                                           legacy[i].priority);
        place(adapter);
        // The last legacy widget gets no spacer, while each widget of the first loop does. Two new
        // and two legacy widgets therefore make three spacers, and the last widget after the sort
        // has none behind it.
        if (i + 1 < legacy.size()) addSpacer();
        _widgets.push_back(std::move(adapter));
    }

    // Lower priorities come first. The sort is stable, so equal priorities keep the order of
    // creation, with the new family ahead of the legacy one.
    std::ranges::stable_sort(_widgets, {}, &DailyChallengeWidgetAdapterBase::Priority);
    int k = 0;
    for (size_t n = 0; n < _widgets.size(); ++n) {
        if (!_widgets[n]->IsLive()) continue;
        // Widgets and spacers are interleaved from `before` on. With one earlier child, three live
        // widgets and two spacers, the widgets land at 1, 3 and 5 and the spacers at 2 and 4.
        _widgets[n]->Transform()->SetSiblingIndex(before + k);
        if (n < _emptySpaces.size() && _emptySpaces[n]) {
            _emptySpaces[n]->SetSiblingIndex(before + k + 1);
            k += 2;
        } else {
            k += 1;
        }
    }
    SetHasWidgets(hasWidgets);
    // Rebuilt last, when the order, the spacers and the fitter's enabled state are all settled.
    Layout::RebuildNow(content);
}

// Build and OnWidgetStateChanged both end up here, so it must work in either direction and any
// number of times. Each part from the template is optional and checked before use.
void DailyChallengeResultStrip::SetHasWidgets(bool hasWidgets) {
    for (const auto& element : _parts.widgetsDependentElements) {
        if (element) element->SetHasWidgets(hasWidgets);
    }
    // The scroll and the content's fitter work only for widgets; without them the content lies back on its anchors.
    // The header it holds keeps its own height and place either way.
    if (_parts.scroll) _parts.scroll->SetEnabled(hasWidgets);
    if (Node* content = _parts.content.Get()) {
        if (auto* fitter = content->GetComponent<ContentSizeFitter>()) fitter->SetEnabled(hasWidgets);
        if (!hasWidgets) content->SetOffsets({0, 0}, {0, 0});
    }
    for (const auto& space : _parts.dynamicEmptySpaces) {
        if (space) space->Init(hasWidgets);
    }
}

// Shows the widgets at once, without the entry sequence, and tells each that the screen is shown.
// OnScreenShow does nothing for the legacy family.
void DailyChallengeResultStrip::ShowLive() {
    for (const auto& widget : _widgets) {
        if (!widget->IsLive()) continue;
        widget->Show();
        widget->OnScreenShow();
    }
}

// Asks the settings for their list afresh and compares it by data id with the widgets made in
// Build. Widgets are only hidden, never removed, so the index pairing with the spacers survives.
void DailyChallengeResultStrip::HideUnlisted() {
    if (!_settings || !_settings->Widgets) return;
    const std::vector<DailyChallengeWidgetPair> pairs = _settings->Widgets();
    // An empty list is not read as "hide everything": it leaves the strip as it is.
    if (pairs.empty()) return;
    std::vector<DailyChallengeWidgetAdapter*> gone;
    for (const auto& widget : _widgets) {
        auto* current = dynamic_cast<DailyChallengeWidgetAdapter*>(widget.get());
        // Legacy adapters fail the cast and widgets without data have no id to compare, so both
        // are left alone.
        if (!current || !current->Data()) continue;
        const bool listed = std::ranges::any_of(pairs, [current](const DailyChallengeWidgetPair& pair) {
            return pair.widget && pair.widget->data && pair.widget->data->id == current->Data()->id;
        });
        if (!listed) gone.push_back(current);
    }
    if (gone.empty()) return;
    for (auto* widget : gone) widget->Hide();
    // Brings the spacers and the layout up to date once after the whole batch.
    OnWidgetStateChanged();
}

void DailyChallengeResultStrip::Hide() {
    for (const auto& widget : _widgets) {
        if (!widget->IsLive()) continue;
        // Unsubscribed before the hide, so that the widgets leaving with the screen do not each
        // set off a new layout through OnWidgetStateChanged.
        widget->OnHide.UnsubscribeAll(this);
        widget->Hide();
        widget->OnScreenHide();
    }
}

void DailyChallengeResultStrip::UpdateDynamicEmptySpace() {
    core::DelayFrames(this, {this, &DailyChallengeResultStrip::UpdateDynamicEmptySpaceNow}, 2);
}

void DailyChallengeResultStrip::UpdateDynamicEmptySpaceNow() {
    for (const auto& space : _parts.dynamicEmptySpaces) {
        // The Ref is tested here because the call comes two frames after the request, and a space
        // may have gone by then.
        if (space) space->UpdateHeight();
    }
}

void DailyChallengeResultStrip::OnWidgetStateChanged() {
    bool anyActive = false;
    for (size_t n = 0; n < _widgets.size(); ++n) {
        const auto& widget = *_widgets[n];
        if (!widget.IsLive()) continue;
        const bool active = widget.Transform()->IsActiveSelf();
        anyActive = anyActive || active;
        // A spacer follows the widget of the same index, so a hidden widget leaves no double gap.
        // The comparison avoids setting a state that is already in place.
        if (n < _emptySpaces.size() && _emptySpaces[n] && _emptySpaces[n]->IsActiveSelf() != active) {
            _emptySpaces[n]->SetActive(active);
        }
    }
    // When the last active widget goes, this switches the screen to its layout without widgets;
    // when one comes back, it switches it again.
    SetHasWidgets(anyActive);
    UpdateDynamicEmptySpace();
    if (_parts.content) Layout::RebuildNow(_parts.content.Get());
}

void DailyChallengeResultStrip::TerminationRequest(const widgets::QuilWidgetId& id) {
    for (const auto& widget : _widgets) {
        if (widget->IsLive()) widget->OnWidgetTerminationRequest(id);
    }
    // The layout is refreshed whether or not a widget claimed the id, and the scroll then returns
    // to the top, since the content may have become shorter.
    OnWidgetStateChanged();
    ScrollToStart();
}

void DailyChallengeResultStrip::Subscribe() {
    // The flag makes repeated calls harmless: without it, a second call would pass a second
    // Subscribe on to each widget.
    if (_isSubscribed) return;
    for (const auto& widget : _widgets) widget->Subscribe();
    _isSubscribed = true;
}

void DailyChallengeResultStrip::Unsubscribe() {
    if (!_isSubscribed) return;
    for (const auto& widget : _widgets) widget->Unsubscribe();
    _isSubscribed = false;
}

void DailyChallengeResultStrip::ShowAnimated(Action onSubscribe, Action onPhaseEnd, Action onFinallyDone) {
    // An entry still running is stopped first, so that two sequences never drive the same alphas
    // and positions.
    _entry.Kill();
    _entry = Sequence::Create(this);
    // The start time moves on only after a widget with an isolated animation, so the others share
    // the time reached so far. For a plain, an isolated and another plain widget, the starts are
    // delay, delay, and delay plus pause.
    float at = kWidgetsShowDelay;
    for (const auto& widget : _widgets) {
        if (!widget->IsLive()) continue;
        widget->Show();
        if (CanvasGroup* group = widget->Group()) {
            // The widget is shown right away but its fade starts only at `at`, so without this it
            // could be seen at full alpha until then.
            group->SetAlpha(0);
            _entry.Insert(at, animation::WithEase(tween::Fade(group, 1, kWidgetsFadeDuration).From(0),
                                                  animation::kWinScreenWidgetsFade));
        }
        if (Node* content = widget->ContentParent()) {
            const float y = content->AnchoredPosition().y;
            // The content slides up to its resting y from one offset below it. The duration is
            // distance over speed: an offset of 60 at a speed of 300 would take 0.2 seconds.
            _entry.Insert(at, tween::AnchorPosY(content, y, kWidgetsShowOffset / kWidgetsShowSpeed)
                                  .From(y - kWidgetsShowOffset)
                                  .SetEase(animation::kWinScreenWidgetsShowEase));
        }
        if (widget->HasAnimation() && widget->AnimationType() == kit::WidgetAnimationType::Isolated) {
            _animatedWidgets.push_back(widget);
            at += kWidgetsShowPause;
        } else if (widget->HasAnimation()) {
            // A shared animation plays alongside the others as its widget comes in; nothing waits for its end.
            const std::weak_ptr<DailyChallengeWidgetAdapterBase> shared = widget;
            _entry.InsertCallback(at, {this, [shared] {
                                           const auto live = shared.lock();
                                           if (live && live->IsLive()) live->LaunchAnimation({});
                                       }});
        }
    }
    // The sequence must last until the last entry has begun, even when nothing is tweened.
    _entry.InsertCallback(at, Action([] {}));
    // The isolated animations start when all entry tweens are over, and onSubscribe follows after
    // the delay without waiting for them to end. PlayIsolatedAnimations takes over the other two
    // callbacks.
    if (!_animatedWidgets.empty()) {
        _entry.AppendCallback(
            {this, [this, onPhaseEnd, onFinallyDone] { PlayIsolatedAnimations(onPhaseEnd, onFinallyDone); }});
        _entry.AppendInterval(kIsolatedAnimationsSubscribeDelay);
        _entry.AppendCallback(onSubscribe);
        return;
    }
    // With nothing queued, all three callbacks run back to back when the sequence completes.
    _entry.OnComplete({this, [onSubscribe, onPhaseEnd, onFinallyDone] {
                           onSubscribe();
                           onFinallyDone();
                           onPhaseEnd();
                       }});
}

void DailyChallengeResultStrip::CompleteEntry() {
    // The member is emptied before the sequence is completed, because completing runs callbacks;
    // one that came back into CompleteEntry would find nothing to complete a second time.
    const Sequence running = std::exchange(_entry, nullptr);
    if (running.IsActive()) running.Kill(true);
}

// Plays the queue by calling itself: each widget receives `next` as its completion callback. For a
// queue of A and B, A's end starts B, and B's end finds the queue empty and runs the two final
// callbacks.
void DailyChallengeResultStrip::PlayIsolatedAnimations(Action onPhaseEnd, Action onFinallyDone) {
    if (_animatedWidgets.empty()) {
        onPhaseEnd();
        onFinallyDone();
        return;
    }
    const std::shared_ptr<DailyChallengeWidgetAdapterBase> widget = _animatedWidgets.front();
    const Action next{this, [this, onPhaseEnd, onFinallyDone] { PlayIsolatedAnimations(onPhaseEnd, onFinallyDone); }};
    // A widget that is gone would never report its animation's end, and the screen would wait for ever.
    if (!widget->IsLive()) {
        _animatedWidgets.pop_front();
        next();
        return;
    }
    const auto launch = [this, widget, next] {
        // The widget stays in the queue while the scroll moves to it. It is removed only if it is
        // still in front, so a queue that changed meanwhile does not lose another widget.
        if (!_animatedWidgets.empty() && _animatedWidgets.front() == widget) _animatedWidgets.pop_front();
        // Checked again because the widget may have gone during the scroll, and LaunchAnimation
        // without an instance never runs its callback.
        if (!widget->IsLive()) return next();
        widget->LaunchAnimation(next);
    };
    if (widget->IsNeedFocusForAnimation()) {
        ScrollToWidget(*widget, {this, launch});
    } else {
        launch();
    }
}

void DailyChallengeResultStrip::ScrollToWidget(DailyChallengeWidgetAdapterBase& widget, Action onComplete) {
    // Completion is still reported when there is nothing to scroll, since the animation queue
    // waits for it.
    if (!_parts.scroll || !widget.Transform()) return onComplete();
    ScrollView* scroll = _parts.scroll.Get();
    const float target = kit::GetVerticalNormalizedPositionOnElement(*scroll, *widget.Transform());
    tween::ToFloat(
        this, [scroll] { return scroll->VerticalNormalizedPosition(); },
        [scroll](float value) { scroll->SetVerticalNormalizedPosition(value); }, target, kScrollToWidgetDuration)
        .SetEase(animation::kWinScreenScrollToWidget.EaseType)
        .OnComplete(std::move(onComplete));
}

void DailyChallengeResultStrip::ScrollToStart() {
    core::DelayFrames(this, {this, &DailyChallengeResultStrip::ScrollToStartNow}, 1);
}

void DailyChallengeResultStrip::ScrollToStartNow() {
    // A position of 1 is the top of the content, and 0 the bottom.
    if (_parts.scroll) _parts.scroll->SetVerticalNormalizedPosition(1);
}

// Runs each frame from Update. Alphas are therefore written only when they change.
void DailyChallengeResultStrip::UpdateEdges() {
    if (!_parts.scroll || !_parts.content) return;
    // A scroll without a viewport of its own is measured by its own node.
    const Node* viewport = _parts.scroll->Viewport() ? _parts.scroll->Viewport() : _parts.scroll->GetNode();
    const float height = _parts.content->Height();
    const auto setAlpha = [](const Ref<CanvasGroup>& group, float alpha) {
        if (group && group->Alpha() != alpha) group->SetAlpha(alpha);
    };
    if (height < viewport->Height()) {
        _parts.scroll->SetVertical(false);
        setAlpha(_parts.topGradient, 0);
        setAlpha(_parts.bottomGradient, 0);
        return;
    }
    _parts.scroll->SetVertical(true);
    const float v = _parts.scroll->VerticalNormalizedPosition();
    // The alpha grows with the distance from the edge and is full at kAlphaStep. For a height of
    // 800 at position 0.95, the top gets 0.05 * 800 / 100 = 0.4, and the bottom's 7.6 is clamped
    // to 1.
    setAlpha(_parts.topGradient, std::clamp((1 - v) * height / kAlphaStep, 0.0f, 1.0f));
    setAlpha(_parts.bottomGradient, std::clamp(v * height / kAlphaStep, 0.0f, 1.0f));
}

}  // namespace veltrix::daily_challenge
