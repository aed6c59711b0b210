/*
 * Shows the hint that accompanies eraser mode as a card that slides and fades in and out.
 * Initialize hides it and sets its width, then ShowAnimated and HideAnimated take turns with one
 * shared _sequence, each ending the other's run before starting its own. The close button has a
 * handler just between a finished show and the next hide. EraserToastController connects that
 * button to the board, so closing the toast switches the eraser off.
 */
#include "screens/game/boosters/EraserToast.h"

#include "board/GameBoard.h"
#include "core/screen/ScreenUtils.h"
#include "engine/tween/Tweens.h"
#include "game_services/AnimationConstants.h"
#include "themes/Palette.h"
#include "ui/kit/Kit.h"
#include "ui/kit/builders/Art.h"

namespace veltrix::screens {
namespace {

constexpr float kDuration = 0.3f;
constexpr float kPhoneMargin = 16;
constexpr float kTabletWidth = 420;

}  // namespace

// The flexible text takes the spare width and pushes the close button to the right edge. The slide
// and the fade both use this root node, so they move the card as a whole.
ui::Element EraserToast::Compose() {
    const ui::Element text = kit::Body("game_screen_eraser_toast", {.align = TextAlignment::Left}).Flex();
    const ui::Element close = kit::CloseButton().Name("Close").Into(_closeButton);
    return ui::Row({.spacing = 12, .padding = {16, 0, 6, 0}}, kit::IconTile(kit::art::kEraser.icon, palette::kBlue),
                   text, close)
        .Name("Toast")
        .At(Align::Center)
        .Size(kTabletWidth, kHeight)
        .Background({.color = Color::White(), .radius = 16, .shadow = ui::kSoftShadow})
        .Into(_rootRectTransform)
        .Into(_canvasGroup);
}

void EraserToast::Initialize(Node* parent) {
    _canvasGroup->SetAlpha(0);
    // Phones replace the fixed tablet width with the parent's width less both margins: a parent of
    // 390 gives 358. The parent must already have its width by now.
    if (!core::ScreenUtils::IsTablet()) _rootRectTransform->SetWidth(parent->Width() - 2 * kPhoneMargin);
    SetActive(false);
}

void EraserToast::CompleteRunning() {
    // The member is emptied before the kill, so a callback that starts another animation finds
    // nothing playing and cannot kill the same sequence twice.
    if (_sequence.IsPlaying()) std::exchange(_sequence, {}).Kill(true);
}

Sequence EraserToast::ShowAnimated(Action onCloseButtonClick) {
    CompleteRunning();
    Node* root = _rootRectTransform;
    // Read after the previous run has been ended. Taken in mid-slide, the position would become
    // the new rest, and the toast would drift with each interrupted run.
    const Vec2 rest = root->AnchoredPosition();
    root->SetAnchoredPosition(rest - Vec2(0, kSlide));

    _sequence = Sequence::Create(this);
    _sequence.OnStart({this, [this] { SetActive(true); }});
    _sequence.Join(tween::Fade(_canvasGroup, 1, kDuration).SetEase(game_services::curves::DefaultCurve()))
        .Join(tween::AnchorPosY(root, rest.y, kDuration).SetEase(game_services::curves::Custom6()))
        .OnComplete({this, [this, onCloseButtonClick] { Subscribe(onCloseButtonClick); }});
    _sequence.SetLink(GetNode());
    return _sequence;
}

Sequence EraserToast::HideAnimated(Action onComplete) {
    CompleteRunning();
    Node* root = _rootRectTransform;
    const Vec2 rest = root->AnchoredPosition();

    _sequence = Sequence::Create(this);
    // Handlers go at the start of the hide, so a tap on the fading toast cannot close it a second
    // time.
    _sequence.OnStart({this, &EraserToast::Unsubscribe});
    _sequence.Join(tween::Fade(_canvasGroup, 0, kDuration).SetEase(game_services::curves::DefaultCurve()))
        .Join(tween::AnchorPosY(root, rest.y + kSlide, kDuration).SetEase(game_services::curves::DefaultCurve()))
        .OnComplete({this, [this, rest, onComplete] {
                         // The hide ends kSlide above the rest position; putting the toast back
                         // lets the next show start from the same place.
                         _rootRectTransform->SetAnchoredPosition(rest);
                         SetActive(false);
                         if (onComplete) onComplete();
                     }});
    _sequence.SetLink(GetNode());
    return _sequence;
}

void EraserToast::Subscribe(Action onClose) {
    _closeButton->Clicked.Subscribe(std::move(onClose));
}

void EraserToast::Unsubscribe() {
    // Drops whatever is subscribed, so repeated shows do not pile up close actions.
    _closeButton->Clicked.Clear();
}

void EraserToastController::ShowAnimated() {
    if (!_eraserToast) return;
    // The close action outlives this call, so it holds its own Ref to the board and tests it when
    // the button is clicked.
    const Ref<board::GameBoard> board = _gameBoard;
    _eraserToast->ShowAnimated({_eraserToast.Get(), [board] {
                                    if (board) board->SetEraserEnabled(false, false);
                                }});
}

void EraserToastController::HideAnimated() {
    if (_eraserToast) _eraserToast->HideAnimated({});
}

}  // namespace veltrix::screens
