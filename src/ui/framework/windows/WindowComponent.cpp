/*
 * Prepares a window's root and runs its shows and hides, with an animation if one is asked for and
 * present. `InitRoot` leaves canvas and raycaster disabled; the first `RunShow` enables the
 * canvas, while input waits for `SetInputEnabled`. `RunShow` and `RunHide` set `_isMeantToShow`
 * before anything else, so a late animation step can tell that it was overtaken.
 */
#include "ui/framework/windows/WindowComponent.h"

#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/GraphicRaycaster.h"
#include "ui/framework/windows/layout/SafeAreaBase.h"

namespace veltrix::ui {

void WindowComponent::Unveil() {
    // The exchange empties `_veil`, so later shows leave the canvas as it is.
    if (const Ref veil = std::exchange(_veil, nullptr)) veil->SetEnabled(true);
}

void WindowComponent::InitShowHideAnimations() {
    _showAnimation = GetNode()->GetComponent<IShowAnimation>();
    _hideAnimation = GetNode()->GetComponent<IHideAnimation>();
}

void WindowComponent::InitRoot() {
    InitShowHideAnimations();
    if (!_safeArea) _safeArea = GetNode()->GetComponentInChildren<SafeAreaBase>(true);
    _raycaster = GetNode()->GetOrAddComponent<GraphicRaycaster>();
    _raycaster->SetEnabled(false);
    _veil = GetNode()->GetOrAddComponent<Canvas>();
    _veil->SetEnabled(false);
}

void WindowComponent::SetInputEnabled(bool enabled) {
    if (_raycaster) _raycaster->SetEnabled(enabled);
}

void WindowComponent::ApplySafeArea() {
    SafeAreaBase* safeArea = SafeArea();
    if (safeArea && !safeArea->IsApplied()) safeArea->Apply();
}

void WindowComponent::RunShow(bool playAnimation, Action afterLogic, Action onComplete) {
    _isMeantToShow = true;
    Unveil();
    if (playAnimation && _showAnimation) {
        // A hide that came during the animation wins: without the check the window would end up visible while it
        // counts as hidden.
        _showAnimation->PlayShow({this,
                                  [this, afterLogic] {
                                      // `afterLogic` travels with `ShowLogic`, so an overtaken
                                      // show skips both.
                                      if (_isMeantToShow) ShowLogic(afterLogic);
                                  }},
                                 std::move(onComplete));
        return;
    }
    ShowLogic({this, [afterLogic, onComplete] {
                   afterLogic();
                   onComplete();
               }});
}

void WindowComponent::RunHide(bool playAnimation, Action onComplete) {
    _isMeantToShow = false;
    if (!playAnimation || !_hideAnimation) {
        HideLogic(std::move(onComplete));
        return;
    }
    // An animation that was overtaken by a new show must not hide the window at its end.
    const auto hideLogic = [this] {
        // The action is empty because `onComplete` goes to `PlayHide`; passing it here too could
        // report one hide twice.
        if (!_isMeantToShow) HideLogic({});
    };
    _hideAnimation->PlayHide({this, hideLogic}, std::move(onComplete));
}

}  // namespace veltrix::ui
