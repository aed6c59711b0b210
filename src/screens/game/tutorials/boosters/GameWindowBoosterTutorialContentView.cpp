/*
 * Shows the dimming, the finger and the caption of a booster lesson, and lifts the taught control
 * above the dimming. OnInit stores the data and activates the node, which is what marks the
 * overlay as opened; Prepare then gives the control its canvas, and AnimateAppear fades the
 * dimming in before the finger and caption come. Hiding goes the other way round, finger and
 * caption first. The control keeps its canvas until RemoveCanvasFromButton is called, which the
 * view leaves to its caller.
 */
#include "screens/game/tutorials/boosters/GameWindowBoosterTutorialContentView.h"

#include "board/GameBoard.h"
#include "core/container/ProjectContext.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/canvas/GraphicRaycaster.h"
#include "game_data/tutorials/BoostersTutorialDataProvider.h"
#include "game_services/AnimationConstants.h"
#include "screens/game/tutorials/boosters/GameWindowBoosterTutorialContentController.h"
#include "screens/game/tutorials/pointers/BoardPointing.h"

namespace veltrix::screens {
namespace {

namespace curves = game_services::curves;

constexpr Color kDimming = Color::Hex(0x051242);
/// Between the caption and the control that it is about.
constexpr float kCaptionGap = 28;

}  // namespace

Tween BoosterTutorialContentHideAnimation::Play(Action onComplete, bool setActive) {
    const auto finish = [this, onComplete, setActive] {
        // The action runs while the node is still active, and only then does `setActive` take
        // effect.
        if (onComplete) onComplete();
        GetNode()->SetActive(setActive);
    };
    return Sequence::Create(GetNode())
        .AppendCallback({_cursorView,
                         [cursor = _cursorView, caption = _caption] {
                             cursor->Hide();
                             if (caption && caption->GetNode()->IsActiveSelf()) caption->Hide();
                         }})
        .Append(tween::Fade(_background, 0, kDuration).SetEase(curves::EaseOut()))
        .OnComplete({this, finish});
}

ui::Element GameWindowBoosterTutorialContentView::Compose() {
    return ui::Box(ui::Fill(kDimming.WithAlpha(0))
                       .Name("Dimming")
                       .Tappable(ControlTransition::None)
                       .Into(_background)
                       .Into(_backgroundButton),
                   TooltipView::Template().Into(_caption), CursorView::Template().Into(_cursorView))
        .Finish([this](Node& root) {
            // The Into calls have filled the three references by now, so the animation can take
            // them.
            _hideAnimation = root.AddComponent<BoosterTutorialContentHideAnimation>(_background.Get(),
                                                                                    _cursorView.Get(), _caption.Get());
        });
}

void GameWindowBoosterTutorialContentView::OnInit(const std::any& data) {
    // Throws std::bad_any_cast when the data holds any other type.
    _data = std::any_cast<BoosterTutorialData>(data);
    _boostersTutorialDataProvider = core::ProjectContext::GetInstance<game_data::BoostersTutorialDataProvider>();
    GetNode()->SetActive(true);
}

// An overlay that no tutorial opened stays out of the window's appear, which would otherwise wait for its fade.
bool GameWindowBoosterTutorialContentView::IsOpened() const {
    return GetNode()->IsActiveSelf();
}

// The control gets a canvas of its own, so that it is drawn and tapped above the dimming.
void GameWindowBoosterTutorialContentView::Prepare() {
    if (!IsOpened()) return;
    _background->SetAlpha(0);
    IBoosterTutorialButton* button = _data.boosterButton;
    if (!button) return;
    Node& control = *button->SceneObject();
    // The engine's canvases have no sorting layers; the order alone lifts the control.
    _canvas = control.GetOrAddComponent<Canvas>();
    _canvas->SetOverrideSorting(true);
    _canvas->SetSortingOrder(kButtonSortingOrder);
    _raycaster = control.GetOrAddComponent<GraphicRaycaster>();
}

Tween GameWindowBoosterTutorialContentView::AnimateAppear() {
    // The empty sequence has nothing to wait for, and no tutorial is recorded as completed.
    if (!IsOpened()) return Sequence::Create(GetNode());
    if (_canvas) _canvas->SetOverrideSorting(true);
    // Runs at 0.4 s, when the dimming is full; the finger's own delay of 0.4 s makes it appear 0.8
    // s after the start.
    const auto placeCursor = [this] {
        if (IBoosterTutorialButton* button = _data.boosterButton) {
            _cursorView->Follow(*button->CursorAnchor());
        }
        _cursorView->ShowFade(kCursorDelay, {_cursorView, &CursorView::AnimateTap});
        ShowCaption();
    };
    // The provider is told as soon as the overlay has appeared, whatever the player does next; the
    // controller keeps a separate flag for the lesson's end.
    const auto complete = [this] {
        if (_boostersTutorialDataProvider) _boostersTutorialDataProvider->SetTutorialCompleted(_data.boosterType);
    };
    return Sequence::Create(GetNode())
        .Append(tween::Fade(_background, kBackgroundAlpha, kAppearDuration).SetEase(curves::DefaultCurve()))
        .AppendCallback({this, placeCursor})
        .OnComplete({this, complete});
}

// The overlay's look is ours to make: the finger alone shows where to tap but not what the booster does, which a
// player meeting it for the first time cannot tell from its icon.
void GameWindowBoosterTutorialContentView::ShowCaption() {
    IBoosterTutorialButton* button = _data.boosterButton;
    if (!button) return;
    const std::string key =
        "booster_tutorial_" + GameWindowBoosterTutorialContentController::BoosterName(_data.boosterType);
    _caption->ShowAbove(*button->SceneObject(), kCaptionGap, key, {.delay = kCursorDelay});
}

void GameWindowBoosterTutorialContentView::Subscribe(Action onBackgroundClick) {
    _backgroundButton->Clicked.Subscribe(std::move(onBackgroundClick));
}

void GameWindowBoosterTutorialContentView::Unsubscribe() {
    // Clears the whole event, so a handler added by other code would go too.
    _backgroundButton->Clicked.Clear();
}

void GameWindowBoosterTutorialContentView::SetButtonInputEnabled(bool isEnabled) {
    // Null without a control, before Prepare and after the canvas was removed; the call then does
    // nothing.
    if (_raycaster) _raycaster->SetEnabled(isEnabled);
}

void GameWindowBoosterTutorialContentView::RemoveCanvasFromButton() {
    if (_raycaster) Destroy(_raycaster.Get());
    if (_canvas) Destroy(_canvas.Get());
    // Cleared so that a second call, or a later SetButtonInputEnabled, does nothing.
    _raycaster = nullptr;
    _canvas = nullptr;
}

void GameWindowBoosterTutorialContentView::RemoveCanvasGroupsForEraser(const std::vector<Ref<CanvasGroup>>& groups) {
    for (const Ref<CanvasGroup>& group : groups) {
        if (group) Destroy(group.Get());
    }
}

void GameWindowBoosterTutorialContentView::ShowCursorAtArrow() {
    // Without a camera or picture there is no point to aim at, and no finger is shown.
    if (!_data.renderCamera || !_data.image) return;
    const Vec2 point = PointOnBoardPicture(*_data.renderCamera, *_data.image->GetNode(), _cursorBoardOffset);
    // The point is computed once, unlike the anchor followed in AnimateAppear, so a later camera
    // move does not update it.
    _cursorView->PlaceAt(point);
    _cursorView->ShowFade(0, {_cursorView, &CursorView::AnimateTap});
}

}  // namespace veltrix::screens
