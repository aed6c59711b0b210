/*
 * Fades a single overlay in and out over the screens and calls the waiting callbacks when a fade
 * ends. PlayShow and PlayHide share Play, which runs the tween, while Show and Hide jump to the
 * end state. Finished fades and jumps both pass through Settle, so alpha, the node's active flag
 * and the state change together.
 */
#include "ui/kit/fade/GlobalFade.h"

#include "engine/scene/Engine.h"
#include "engine/tween/Tweens.h"
#include "themes/ThemeManager.h"
#include "ui/kit/settings/Constants.h"
#include "ui/kit/settings/ThemeKeys.h"

namespace veltrix::kit {

GlobalFade* GlobalFade::Instance() {
    return Engine::State<Ref<GlobalFade>>();
}

void GlobalFade::Initialize() {
    if (std::exchange(_isInitialized, true)) return;
    themes::ThemeManager::OnThemeChanged().Subscribe(this, &GlobalFade::OnThemeChanged);
    OnThemeChanged();
}

void GlobalFade::PlayShow(Action onComplete) {
    Play(FadeState::Showing, FadeState::Shown, kDurationShow, std::move(onComplete));
}

void GlobalFade::PlayHide(Action onComplete) {
    Play(FadeState::Hiding, FadeState::Hidden, kDurationHide, std::move(onComplete));
}

void GlobalFade::Show() {
    CompleteRunningFade();
    Settle(FadeState::Shown);
}

void GlobalFade::Hide() {
    CompleteRunningFade();
    Settle(FadeState::Hidden);
}

void GlobalFade::OnThemeChanged() {
    _image->SetColor(themes::ColorOf(QuilKitColorsKey::quilkit_common_screen_fade));
}

ui::Element GlobalFade::Compose() {
    return ui::Layer(kSortingOrder, ui::Panel({}).Name("Overlay").Alpha(0).Hidden().Into(_image).Into(_canvasGroup));
}

void GlobalFade::Awake() {
    // A second overlay destroys its own node and leaves the registered one in place.
    if (Instance()) return Destroy(GetNode());
    Engine::State<Ref<GlobalFade>>() = this;
    GetNode()->KeepAcrossScenes();
}

void GlobalFade::OnDestroy() {
    _fadeTween.Kill();
    OnComplete.Clear();
}

void GlobalFade::Play(FadeState moving, FadeState end, float duration, Action onComplete) {
    // A running show is brought to its end before a hide starts, and its callbacks run here. They
    // may change the state, so the end state is compared only afterwards.
    if (_state != moving) CompleteRunningFade();
    if (_state == end) return onComplete();
    OnComplete.Subscribe(std::move(onComplete));
    // A repeated call in the same direction only adds its callback to the queue; the tween goes on
    // without a restart.
    if (_state == moving) return;

    _state = moving;
    // Settling as hidden deactivated the node, so it has to be active again before the alpha
    // moves.
    _canvasGroup->GetNode()->SetActive(true);
    const auto finish = [this, end] {
        // The handle is emptied before the callbacks run, so a fade they start does not find this
        // finished tween and try to complete it.
        _fadeTween = {};
        Settle(end);
        // Emptied first, because a callback may start the next fade and queue its own.
        std::exchange(OnComplete, {}).Raise();
    };
    _fadeTween = tween::Fade(_canvasGroup, end == FadeState::Shown ? 1 : 0, duration)
                     .SetEase(Constants::DefaultCurve())
                     .OnComplete({this, finish});
}

void GlobalFade::CompleteRunningFade() {
    // The callbacks of one fade may start another.
    while (_fadeTween) std::exchange(_fadeTween, {}).Kill(true);
}

void GlobalFade::Settle(FadeState state) {
    const bool isShown = state == FadeState::Shown;
    _canvasGroup->SetAlpha(isShown ? 1 : 0);
    _canvasGroup->GetNode()->SetActive(isShown);
    _state = state;
}

}  // namespace veltrix::kit
