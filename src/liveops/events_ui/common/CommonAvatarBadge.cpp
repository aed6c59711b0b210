/*
 * Builds a round avatar badge with a progress ring, a lock and a shine, animates its click and its
 * entrance, and works out the vertical layout of two avatar popups. `Compose` fills the part
 * references that the other methods use, so the template must be built before they are called.
 * `Init` then reads the ring's fill settings, and `Show` sets the progress. `SetAvatar` switches
 * parts by node activity while the entrance uses alpha and scale, so a picture may arrive in the
 * middle of the animation.
 */
#include "liveops/events_ui/common/CommonAvatarBadge.h"

#include <cmath>

#include "engine/tween/Tweens.h"
#include "liveops/events_ui/core/EventsCoreTheme.h"
#include "themes/Themed.h"
#include "ui/framework/tween/AnimationUtils.h"
#include "ui/kit/popups/PopupFrame.h"

namespace veltrix::events_ui {

namespace {

using enum EventsCoreThemeColorKey;

Easing C1() {
    return ui::AnimationUtils::CreateCurve(0.25f, 0.1f, 0.25f, 1);
}
/// Overshoots.
Easing C2() {
    return ui::AnimationUtils::CreateCurve(0.01f, 1.48f, 0.4f, 1.1f);
}

}  // namespace

void BadgeProgressBar::Initialize() {
    if (!_loadingBar) return;
    const ImageFill& fill = _loadingBar->Fill();
    _isClockwise = fill.clockwise;
    _origin = fill.origin;
    // Each origin step is a quarter turn, with half a turn added: origin value 1 gives 270, and 2
    // gives 360, which leaves a dot where it was laid out. Both dots start at this angle, and only
    // the dynamic one moves with progress.
    _startAngle = static_cast<float>(_origin) * 90 + 180;
    if (_dotStatic) _dotStatic->SetLocalRotation(_startAngle);
    if (_dotDynamic) _dotDynamic->SetLocalRotation(_startAngle);
}

void BadgeProgressBar::SetProgress(float value) {
    // Holds an almost finished ring at `kVisualProgressLimit`, so that it does not look complete
    // too early; values within `kVisualProgressDownLimit` of 1 pass unchanged. Were these limits
    // 0.95 and 0.01, 0.97 would be drawn as 0.95 and 0.995 as itself.
    if (std::abs(value - 1) > kVisualProgressDownLimit && value > kVisualProgressLimit) value = kVisualProgressLimit;
    if (_loadingBar) _loadingBar->SetFillAmount(value);
    if (_dotDynamic) _dotDynamic->SetLocalRotation(GetAngle(value));
    // Around zero both dots are hidden, otherwise they would sit on an empty ring and look like
    // progress.
    const bool dots = std::abs(value) > kVisualProgressDownLimit;
    if (_dotStatic) _dotStatic->SetActive(dots);
    if (_dotDynamic) _dotDynamic->SetActive(dots);
}

void BadgeProgressBar::SetColor(Color color, bool front) {
    if (!front) {
        if (_background) _background->SetColor(color);
        return;
    }
    if (_loadingBar) _loadingBar->SetColor(color);
    for (Node* dot : {_dotDynamic.Get(), _dotStatic.Get()}) {
        // The dot's node is only the turning frame; the image is on the circle beneath it.
        if (Image* image = dot ? dot->GetComponentInChildren<Image>(true) : nullptr) image->SetColor(color);
    }
}

ui::Element CommonAvatarBadge::Template(float size) {
    return ui::View<CommonAvatarBadge>(&CommonAvatarBadge::Compose, size);
}

ui::Element CommonAvatarBadge::Compose() {
    const float size = _size;
    // Everything scales from the badge size: at 120 the ring is 10 wide, the avatar 80 across and
    // each dot 16, leaving two ring widths between the avatar and the badge's edge on every side.
    const float ring = size / 12;
    const float avatar = size - 4 * ring;
    const auto dot = [ring](const char* name) {
        // A node as large as the ring that turns about its centre, with the dot on its top edge.
        return ui::Element(name).Inset().Add(
            ui::Circle(ring * 1.6f, ui::Themed(um_ev_core_popup_reward_icon)).At(Align::Top, {0, ring * 0.3f}));
    };
    const ui::Element progress =
        ui::Box(
            ui::Panel(
                {.color = ui::Themed(um_ev_core_badge_avatar_progress_bar_bg), .radius = ui::kRound, .stroke = ring})
                .Into(_ringBack),
            ui::Panel({.color = ui::Themed(um_ev_core_popup_reward_icon), .radius = ui::kRound, .stroke = ring})
                .Set<Image>([](Image& image) {
                    // Starts empty. `BadgeProgressBar::Initialize` later reads the origin and
                    // direction from this fill, so changing them here also moves the dots.
                    image.SetFill({.method = FillMethod::Radial, .amount = 0, .origin = FillOrigin::Top});
                })
                .Into(_ringFront),
            dot("DotStatic").Into(_dotStatic), dot("DotDynamic").Into(_dotDynamic))
            .Name("Progress")
            .IgnoreInput()
            .Finish([this](Node& node) {
                // The component takes the four parts as arguments, so it is added in the finishing
                // step, when their references are filled.
                _progressBar = node.AddComponent<BadgeProgressBar>(_ringBack, _ringFront, _dotStatic, _dotDynamic);
            });
    const ui::Element avatarRoot =
        // The shadow's own alpha is its group's, so that the entrance can fade the picture to 1.
        ui::Box(ui::Box(ui::Circle(avatar, Color::Black()).Into(_avatarShadow)).Size(avatar).Offset(0, -3).Alpha(0.12f),
                ui::Circle(avatar, ui::Themed(um_ev_core_popup_avatar_bg_loaded))
                    .Masks()
                    .Add(ui::Icon("person", avatar * 0.7f, ui::Themed(um_ev_core_popup_avatar_default_avatar))
                             .Into(_noInternetCg),
                         ui::Picture().Size(avatar).Into(_avatarImage).Into(_avatarCg)),
                ui::Element("Shine")
                    .Size(avatar * 0.35f)
                    .Add(ui::Circle(avatar * 0.35f, Color::White().WithAlpha(0.35f)))
                    .Into(_shineRt))
            .Size(avatar)
            .Name("Avatar")
            .Into(_avatarRootRt);
    // Kept outside the avatar's root so that the entrance can scale the two separately.
    const ui::Element locker = ui::Circle(size * 0.34f, ui::Themed(um_ev_core_badge_avatar_locker))
                                   .Add(ui::Icon("lock", size * 0.2f, Color::White()))
                                   .At(Align::BottomRight, {0, 0})
                                   .Name("Lock")
                                   .Into(_lockerRt);
    const ui::Element badgeShadow =
        ui::Box(ui::Circle(size, Color::Black()).Into(_badgeShadow)).Size(size).Offset(0, -3).Alpha(0.12f);
    // Animations move and scale the inner "Animation" node. The outer box, which holds the button,
    // keeps its size and place in the surrounding layout.
    return ui::Box(ui::Box(badgeShadow, ui::Circle(size, ui::Themed(um_ev_core_badge_avatar_bg)), progress, avatarRoot,
                           locker)
                       .Size(size)
                       .Name("Animation")
                       .Into(_animationRootRt))
        .Size(size)
        .Into(_button);
}

bool CommonAvatarBadge::Interactable() const {
    return _button && _button->IsInteractable();
}

void CommonAvatarBadge::SetInteractable(bool interactable) {
    if (_button) _button->SetInteractable(interactable);
}

void CommonAvatarBadge::Init() {
    if (_progressBar) _progressBar->Initialize();
}

void CommonAvatarBadge::Show(uint32_t, float progress) {
    if (_progressBar) _progressBar->SetProgress(progress);
    // The entrance raises the badge's sorting and lowers it only on completion, so an entrance cut
    // short could leave it raised.
    SetSortingOverride(false);
}

// A null sprite hides the picture and brings back the person icon, so exactly one of the two nodes
// is active.
void CommonAvatarBadge::SetAvatar(const SpritePtr& sprite) {
    if (!_avatarImage) return;
    _avatarImage->SetSprite(sprite);
    _avatarImage->GetNode()->SetActive(sprite != nullptr);
    if (_noInternetCg) _noInternetCg->GetNode()->SetActive(sprite == nullptr);
}

void CommonAvatarBadge::Subscribe(Action onClick) {
    _button->Clicked.Subscribe(this, [onClick = std::move(onClick)] {
        if (onClick) onClick();
    });
}

void CommonAvatarBadge::Unsubscribe() {
    // Empties the whole event, including handlers that others added to this button.
    _button->Clicked.Clear();
}

void CommonAvatarBadge::SetSortingOverride(bool on, int order) {
    Node* node = GetNode();
    if (on) {
        node->GetOrAddComponent<Canvas>()->SortAt(order);
    } else if (auto* canvas = node->GetComponent<Canvas>()) {
        // The canvas stays on the node for the next use; `order` matters only when switching on.
        canvas->SetOverrideSorting(false);
    }
}

// `onComplete` runs at the peak of the bounce, not at its end: the badge grows to 1.2 until 0.1,
// the callback fires, and shrinking back to 1 lasts until 0.3.
void CommonAvatarBadge::DoAnimateClick(Action onComplete) {
    _sequence = Sequence::Create(this);
    _sequence.Append(tween::Scale(_animationRootRt, 1.2f, 0.1f).SetEase(C1()))
        .AppendCallback(std::move(onComplete))
        .Append(tween::Scale(_animationRootRt, 1, 0.2f).SetEase(C1()));
    _sequence.SetLink(GetNode());
}

void CommonAvatarBadge::DoPromoAnimation(int sortingIndex) {
    // The present position is taken as the place to land, so the badge must be at rest; starting
    // again during the slide would make a halfway point the new target.
    const Vec2 target = _animationRootRt->AnchoredPosition();
    GetNode()->SetActive(true);
    _noInternetCg->SetAlpha(0);
    _avatarCg->SetAlpha(0);
    _animationRootRt->SetAnchoredPosition({_animationRootRt->Width(), target.y});
    _shineRt->SetAnchoredPosition({-20, 25});
    _avatarRootRt->SetLocalScale(0);
    _lockerRt->SetLocalScale(0);
    _avatarShadow->SetColor(_avatarShadow->GetColor().WithAlpha(0));
    SetSortingOverride(true, sortingIndex);

    _sequence = Sequence::Create(this);
    // The slide takes 0 to 0.5, then lock and avatar pop up until 0.85, with the shadow fading in
    // from 0.65. At 0.85, when the avatar reaches full size, its contents appear at once. The
    // shine crosses from 1.05 to 2.05, and then the sorting override is dropped. The times are
    // absolute, so a longer step means shifting those after it.
    _sequence.Insert(0, tween::AnchorPos(_animationRootRt, target, 0.5f).SetEase(C1()))
        .Insert(0.5f, tween::Scale(_lockerRt, 1, 0.35f).SetEase(C2()))
        .Insert(0.5f, tween::Scale(_avatarRootRt, 1, 0.35f).SetEase(C2()))
        .Insert(0.65f, tween::Fade(_avatarShadow, 1, 0.2f).SetEase(C1()))
        .InsertCallback(0.85f, {this,
                                [this] {
                                    _noInternetCg->SetAlpha(1);
                                    _avatarCg->SetAlpha(1);
                                }})
        .Insert(1.05f, tween::AnchorPos(_shineRt, {20, -27}, 1).SetEase(C1()))
        .OnComplete({this, [this] { SetSortingOverride(false); }});
    _sequence.SetLink(GetNode());
}

// Adds up the heights from the top; `avatar` is the avatar's centre, the other positions are top
// edges. With 20 before the title, title 40, 10 before the avatar, avatar 100, 10 before the
// timer, timer 30, 15 before the text, text 50 and 25 after it: avatar 120, timer 180, text 225,
// popup 300.
CommonAvatarPopupPlacement CommonAvatarPromotionPopupScaler::ConfigureHeight(float title, float text) const {
    const float aboveAvatar = heightBeforeTitle + title + heightBeforeAvatar;
    float y = aboveAvatar + heightBeforeTimer + heightAvatar;
    const float timer = y;
    y += heightBeforeText + heightOfTimer;
    return {.avatar = aboveAvatar + heightAvatar * 0.5f,
            .timer = timer,
            .text = y,
            .popupHeight = y + heightAfterText + text};
}

// There is no timer, so its position is 0, and `avatar` is the top edge here, not the centre. The
// heights of the promotion example give avatar 70, text 185 and popup 260.
CommonAvatarPopupPlacement CommonAvatarRewardPopupScaler::ConfigureHeight(float title, float text) const {
    const float aboveAvatar = heightBeforeTitle + title + heightBeforeAvatar;
    const float y = aboveAvatar + heightBeforeText + heightAvatar;
    return {.avatar = aboveAvatar, .timer = 0, .text = y, .popupHeight = y + heightAfterText + text};
}

}  // namespace veltrix::events_ui
