/*
 * Runs a result window from opening to collect, driving a widget strip and a star scenery from one
 * set of settings. Open stores the settings, ShowLogic builds the strip and scenery on the first
 * show, and PlayShow then starts the widgets' entry. While that entry runs, a shared flag decides
 * which input is accepted. Collect or back leads through NextLevel to PlayHide, which either fades
 * everything out or finishes at once. Each way out ends in KillAllSequences, which brings running
 * tweens to their end state.
 */
#include "liveops/daily_challenge/result/DailyChallengeGameResultScreen.h"

#include <cmath>

#include "core/extensions/ComponentExt.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/canvas/Canvas.h"
#include "liveops/daily_challenge/DailyChallengeContext.h"
#include "liveops/daily_challenge/model/AnimationConstants.h"
#include "liveops/daily_challenge/model/DailyChallengeController.h"
#include "liveops/daily_challenge/result/DailyChallengeResultArt.h"
#include "liveops/daily_challenge/result/DailyChallengeResultLayout.h"

namespace veltrix::daily_challenge {

namespace {

// The module's presets of the opening, the hide and the widgets' entry.
constexpr float kShowFadeDuration = animation::kWinScreenShowFade.Duration;
constexpr float kHidePauseDuration = animation::kWinScreenHidePause.Duration;
constexpr float kHideDuration = animation::kWinScreenHide.Duration;
// Distance per second: PlayHide divides the strip's offset by it, so it must not be zero.
constexpr float kWidgetsHideSpeed = animation::kWinScreenWidgetsHideSpeed;
constexpr int kFadeSortingIndexOffset = 3;
// Has to stay above the fade offset, or the buttons would no longer sort over the fade and the
// gradients.
constexpr int kButtonsSortingIndexOffset = 4;

}  // namespace

void DailyChallengeGameResultScreen::OnInit() {
    _sound = DailyChallengeContext::GetInstance<DailyChallengeSoundController>();
    _controller = DailyChallengeContext::GetInstance<DailyChallengeController>();
    _scenery->Init();
    // The spaces get the screen's rect once, here; later calls to UpdateDynamicEmptySpace follow
    // the show and each change of orientation.
    for (const auto& space : _strip->GetParts().dynamicEmptySpaces) {
        if (space) space->SetSafeArea(_parts.rect.Get());
    }
}

void DailyChallengeGameResultScreen::Open(DailyChallengeGameResultScreenSettings settings) {
    // Stored before ApplySorting, which reads the settings without checking that they are there.
    _settings = std::move(settings);
    ApplySorting();
}

void DailyChallengeGameResultScreen::ApplySorting() {
    const bool overrideSorting = _settings->Ui.OverrideSorting;
    const int order = _settings->Ui.SortingIndex;
    const auto sort = [overrideSorting](Canvas* canvas, int sortingOrder) {
        if (!canvas) return;
        canvas->SetOverrideSorting(overrideSorting);
        canvas->SetSortingOrder(sortingOrder);
    };
    // The screen's own canvas is created when missing, while the optional ones below are skipped
    // when null. With a SortingIndex of 10 the screen sorts at 10, the fade and gradients at 13
    // and the buttons at 14.
    sort(GetNode()->GetOrAddComponent<Canvas>(), order);
    for (Canvas* canvas :
         {_parts.canvasFade.Get(), _parts.canvasGradientTop.Get(), _parts.canvasGradientBottom.Get()}) {
        sort(canvas, order + kFadeSortingIndexOffset);
    }
    sort(_parts.canvasButtons.Get(), order + kButtonsSortingIndexOffset);
}

void DailyChallengeGameResultScreen::ShowLogic(Action onComplete) {
    AbstractWindowViewController::ShowLogic(std::move(onComplete));
    // The button stays dead until SubscribeCollect enables it, so a click during the opening does
    // nothing.
    if (_parts.buttonCollect) _parts.buttonCollect->SetInteractable(false);
    InternalSubscribe();
    // Only the first show builds the content. A later one brings the existing strip back, moves
    // the window to the front of its siblings and returns before any opening tween or sound.
    if (!_needPlayShowAnimation) {
        GetNode()->SetActive(true);
        _strip->ShowLive();
        GetNode()->SetAsLastSibling();
        _strip->HideUnlisted();
        return;
    }

    _needPlayShowAnimation = false;
    // These are the same two lists that PlayHide fades to 0, so the show starts them opaque.
    for (const auto& graphic : _parts.hiddenElements) {
        if (graphic) graphic->SetColor(graphic->GetColor().WithAlpha(1));
    }
    for (const auto& group : _parts.hiddenGroups) {
        if (group) group->SetAlpha(1);
    }
    _showSequence.Kill();
    _showSequence = Sequence::Create(this);
    _strip->UpdateDynamicEmptySpace();

    const auto ui = _settings ? _settings->Ui : DailyChallengeGameResultScreenSettings::UiData{};
    if (_parts.foregroundFade) {
        // The cover starts opaque and fades away to reveal the screen; without the start fade it
        // is made clear straight away, so that it hides nothing.
        _parts.foregroundFade->SetColor(_parts.foregroundFade->GetColor().WithAlpha(ui.NeedFadeOnStart ? 1 : 0));
        if (ui.NeedFadeOnStart) {
            _showSequence.Join(animation::WithEase(tween::Fade(_parts.foregroundFade, 0, kShowFadeDuration),
                                                   animation::kWinScreenShowFade));
        }
    }
    // One burst, placed from the screen's top in its own points, serves both orientations for the window's life.
    if (_parts.burst) _parts.burst->SetActive(ui.NeedParticles && !_burstDisabled);
    if (ui.NeedParticles) {
        // The sound follows the setting alone, so it plays even when the template has no burst.
        if (_sound) _sound->PlaySound(DailyChallengeSoundType::CupScreenAnimation);
        if (auto* burst = _parts.burst ? _parts.burst->GetComponent<DailyChallengeBurst>() : nullptr) burst->Play();
    }

    _scenery->ShowRays(ui.NeedShowRays, _showSequence);
    if (_settings) _scenery->LoadPreview(_settings->Month);
    _strip->Build(_settings ? &*_settings : nullptr, {this, &DailyChallengeGameResultScreen::ShowWinScreenButtons},
                  {this, &DailyChallengeGameResultScreen::HideWinScreenButtons});
    _scenery->PlaceRays();
}

void DailyChallengeGameResultScreen::PlayShow(Action showLogic, Action onComplete) {
    // The started flag is not lowered again, so the widgets enter once in the screen's life; a
    // repeated show completes at once.
    if (_isWidgetAnimationStarted) {
        showLogic();
        onComplete();
        return;
    }
    _isWidgetAnimationStarted = true;
    showLogic();
    // Raised before the entry starts, because OnSubscribe, OnBack and IsCollectHeld read it to
    // tell whether widgets are still moving.
    _isWidgetAnimationInProgress = true;
    if (_settings) _scenery->ShowProgress(_settings->Ui.Progress);
    _strip->UpdateEdges();
    ShowWidgets(std::move(onComplete));
}

void DailyChallengeGameResultScreen::ShowWidgets(Action onComplete) {
    if (_controller) _controller->DisableAutorotation();
    // Read once, so that all the callbacks agree on who completes the show. When false, the first
    // callback does it, and only while this window is on top; when true, the last one does.
    const bool waitForWidgets = _settings && _settings->SubscribeOnWidgetAnimationComplete;
    _strip->ShowAnimated({this,
                          [this, waitForWidgets, onComplete] {
                              if (!waitForWidgets && _manager && _manager->GetTop() == this) onComplete();
                          }},
                         {this, &DailyChallengeGameResultScreen::EndWidgetPhase},
                         {this, [this, waitForWidgets, onComplete] {
                              // Lowered before onComplete, so that a subscription made from there
                              // takes the full path in OnSubscribe instead of being undone.
                              _isWidgetAnimationInProgress = false;
                              if (waitForWidgets) {
                                  onComplete();
                              } else if (IsSubscribed() && _manager) {
                                  // Replaces the empty escape action that OnSubscribe set for the
                                  // time of the entry.
                                  _manager->SetOnEscape({this, &DailyChallengeGameResultScreen::OnBack});
                              }
                              _strip->Subscribe();
                          }});
}

void DailyChallengeGameResultScreen::EndWidgetPhase() {
    // NextLevel has already turned autorotation off for the hide, so an entry that ends after the
    // click must not turn it on again or report its completion.
    if (_isOkButtonClicked) return;
    if (_controller) _controller->EnableAutorotation();
    if (_settings && _settings->WidgetAnimationComplete) _settings->WidgetAnimationComplete();
}

void DailyChallengeGameResultScreen::OnSubscribe() {
    if (_isWidgetAnimationInProgress) {
        // An empty action swallows the escape key while the widgets move. The settings then either
        // refuse all input until the entry ends, or allow collect early while the strip still
        // waits.
        if (_manager) _manager->SetOnEscape(Action([] {}));
        if (_settings && _settings->SubscribeOnWidgetAnimationComplete) {
            Unsubscribe();
            return;
        }
        SubscribeCollect();
        return;
    }
    if (_manager) _manager->SetOnEscape({this, &DailyChallengeGameResultScreen::OnBack});
    SubscribeCollect();
    _strip->Subscribe();
}

void DailyChallengeGameResultScreen::OnUnsubscribe() {
    UnsubscribeCollect();
    _strip->Unsubscribe();
}

void DailyChallengeGameResultScreen::SubscribeCollect() {
    if (!_parts.buttonCollect) return;
    _parts.buttonCollect->SetInteractable(true);
    // Clearing first keeps a single handler when the screen subscribes repeatedly; otherwise one
    // click would call NextLevel twice.
    _parts.buttonCollect->Clicked.UnsubscribeAll(this);
    _parts.buttonCollect->Clicked.Subscribe(this, &DailyChallengeGameResultScreen::NextLevel);
}

void DailyChallengeGameResultScreen::UnsubscribeCollect() {
    if (!_parts.buttonCollect) return;
    _parts.buttonCollect->SetInteractable(false);
    _parts.buttonCollect->Clicked.UnsubscribeAll(this);
}

void DailyChallengeGameResultScreen::NextLevel() {
    if (IsCollectHeld()) return;
    if (_controller) _controller->DisableAutorotation();
    // Set before Hide, since PlayHide animates only after a collect.
    _isOkButtonClicked = true;
    PlayClick();
    Unsubscribe();
    Hide(false, true);
}

void DailyChallengeGameResultScreen::OnBack() {
    // Stricter than the collect button: back is refused during the whole entry, even when the
    // settings let collect through.
    if (IsSubscribed() && IsShown() && !_isWidgetAnimationInProgress) NextLevel();
}

void DailyChallengeGameResultScreen::PlayHide(Action hideLogic, Action onComplete) {
    _hideSequence.Kill();
    _hideSequence = Sequence::Create(this);
    // True only with settings present, which is why they are read unchecked further down.
    const bool animate = _isOkButtonClicked && _settings && _settings->Ui.NeedHideAnimation;
    if (!animate) {
        hideLogic();
        OnHidden();
        onComplete();
        return;
    }
    if (Node* content = _strip->GetParts().content.Get()) {
        const Vec2 position = content->AnchoredPosition();
        // Dividing the distance by a speed keeps the pace equal for any scroll offset: from (300,
        // 400) the content travels 500 units, taking 500 / kWidgetsHideSpeed seconds.
        const float length = std::hypot(position.x, position.y);
        _hideSequence.Append(tween::AnchorPos(content, {0, 0}, length / kWidgetsHideSpeed)
                                 .SetEase(animation::kWinScreenWidgetsHideEase));
    }
    _hideSequence.AppendInterval(kHideDuration);
    const auto fade = [this](const auto& target) {
        if (target)
            _hideSequence.Join(animation::WithEase(tween::Fade(target, 0, kHideDuration), animation::kWinScreenHide));
    };
    for (const auto& graphic : _parts.hiddenElements) fade(graphic);
    for (const auto& group : _parts.hiddenGroups) fade(group);
    if (_settings->Ui.NeedShowRays) fade(Ref<CanvasGroup>(_scenery->RaysGroup()));
    for (const Ref<CanvasGroup>& group : _strip->LiveWidgetGroups()) fade(group);
    // Placed at a fixed time from the sequence's start, so the length of the slide does not delay
    // the end of the hide.
    _hideSequence.InsertCallback(kHidePauseDuration + kHideDuration, {this, [this, hideLogic, onComplete] {
                                                                          hideLogic();
                                                                          OnHidden();
                                                                          onComplete();
                                                                      }});
}

void DailyChallengeGameResultScreen::HideLogic(Action onComplete) {
    KillAllSequences();
    InternalUnsubscribe();
    _strip->Hide();
    AbstractWindowViewController::HideLogic(std::move(onComplete));
    if (_parts.burst) _parts.burst->SetActive(false);
}

void DailyChallengeGameResultScreen::OnHidden() {
    KillAllSequences();
}

void DailyChallengeGameResultScreen::KillAllSequences() {
    _strip->CompleteEntry();
    // Each member is emptied before its sequence is killed. Completing the hide runs its callback,
    // which calls OnHidden and so comes back here; the nested call finds nothing left to kill.
    for (Sequence* sequence : {&_showSequence, &_hideSequence}) {
        // Completing first applies the end state and runs the remaining callbacks.
        const Sequence running = std::exchange(*sequence, nullptr);
        if (running.IsActive()) running.Kill(true);
    }
}

void DailyChallengeGameResultScreen::OnUnload() {
    InternalUnsubscribe();
    KillAllSequences();
}

void DailyChallengeGameResultScreen::OnDestroy() {
    InternalUnsubscribe();
    KillAllSequences();
    AbstractWindowViewController::OnDestroy();
}

void DailyChallengeGameResultScreen::AfterShow() {
    AbstractWindowViewController::AfterShow();
    _strip->UpdateEdges();
}

void DailyChallengeGameResultScreen::OnOrientationChanged(ui::QuilScreenOrientation orientation) {
    AbstractWindowViewController::OnOrientationChanged(orientation);
    _strip->ScrollToStart();
    _strip->UpdateDynamicEmptySpace();
    // The burst was laid out for the other way up; it stays off for good.
    _burstDisabled = true;
    if (_parts.burst) _parts.burst->SetActive(false);
}

void DailyChallengeGameResultScreen::InternalSubscribe() {
    if (_isInternalSubscribed) return;
    if (_settings && _settings->InternalSubscribe) {
        _settings->InternalSubscribe({this, &DailyChallengeGameResultScreen::WidgetTerminationRequest});
    }
    // Set even when the settings supply no callback, so that subscribing and unsubscribing stay
    // paired and repeated calls from hide, unload and destroy do nothing.
    _isInternalSubscribed = true;
}

void DailyChallengeGameResultScreen::InternalUnsubscribe() {
    if (!_isInternalSubscribed) return;
    if (_settings && _settings->InternalUnsubscribe) {
        _settings->InternalUnsubscribe({this, &DailyChallengeGameResultScreen::WidgetTerminationRequest});
    }
    _isInternalSubscribed = false;
}

void DailyChallengeGameResultScreen::ShowWinScreenButtons(float duration, const Curve& curve) {
    FadeButtons(1, duration, curve);
}

void DailyChallengeGameResultScreen::HideWinScreenButtons(float duration, const Curve& curve) {
    FadeButtons(0, duration, curve);
}

void DailyChallengeGameResultScreen::FadeButtons(float alpha, float duration, const Curve& curve) {
    _buttonsSequence.Kill();
    _buttonsSequence = Sequence::Create(this);
    if (!_parts.buttonsGroup) return;
    CanvasGroup* group = _parts.buttonsGroup.Get();
    // Starting from the current alpha avoids a jump when a fade interrupts another: from 0.4
    // towards 1, a curve value of 0.5 gives 0.7. The linear ease leaves the shape to the curve.
    const float from = group->Alpha();
    _buttonsSequence.Append(tween::Float(group, 0, 1, duration, [group, from, alpha, curve](float t) {
                                group->SetAlpha(from + (alpha - from) * curve.Evaluate(t));
                            }).SetEase(Ease::Linear));
}

void DailyChallengeGameResultScreen::PlayClick() const {
    if (_sound) _sound->PlayClick();
}

DateTime DailyChallengeGameResultScreen::LevelDate() const {
    return _controller ? _controller->LastRequestedLevelDate : DateTime::MinValue();
}

std::string DailyChallengeGameResultScreen::LevelId() const {
    // A missing controller or sender yields an empty id rather than a failure.
    IDailyChallengeAppStateSender* sender = _controller ? _controller->AppStateSender() : nullptr;
    return sender ? sender->LevelId() : std::string();
}

}  // namespace veltrix::daily_challenge
