/*
 * Shows the gift on a leaderboard row, the popover a tap on it opens, and the pictures that fly
 * out to the rows' gifts. The row sets a gift up with SetState, Initialize and SetAvatarId; avatar
 * loads answer through callbacks, and Update starts a failed one again after a delay. A tap leads
 * through ShowPopover to the popover's Show, whose sequence fades in, waits and ends in PlayHide,
 * unless the close area hides it sooner. The flight builds one short-lived item per row, blends
 * each into its row's own gift animation and destroys the items at the end.
 */
#include "liveops/tournaments/leaderboards/LeaderboardEntryGift.h"

#include <algorithm>

#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Ui.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/input/EventSystem.h"
#include "liveops/tournaments/leaderboards/LeaderboardPlayerEntry.h"
#include "liveops/tournaments/leaderboards/LeaderboardView.h"
#include "liveops/tournaments/leaderboards/TournamentsLeaderboardsScreen.h"
#include "liveops/tournaments/leaderboards/TournamentsScreensHost.h"
#include "liveops/tournaments/leaderboards/TournamentsThemedHelpers.h"
#include "themes/Themed.h"
#include "ui/framework/tween/AnimationUtils.h"

namespace veltrix::tournaments {

namespace {

/// An ease-out that overshoots a little.
Curve PopoverCurve() {
    return ui::AnimationUtils::CreateCurve(0.23f, 1.56f, 0.57f, 1.24f);
}

}  // namespace

namespace {

// A node counts as its own ancestor, so a hit on the popover's own node is matched as well as one
// on its children. A null node gives false.
bool IsAncestorOf(const Node* ancestor, const Node* node) {
    for (; node; node = node->Parent()) {
        if (node == ancestor) return true;
    }
    return false;
}

}  // namespace

// Closes on the press and then plays the click on to whatever lies under the finger, since the
// area covers the board and would otherwise swallow the tap. An animated hide leaves the popover
// active while it fades, so the raycast still finds the area and the card; that is why hits inside
// the popover are skipped.
void LeaderboardPlayerEntryGiftPopoverCloseButton::OnPointerDown(PointerEvent& event) {
    if (_onClick) _onClick();
    _raycastResults = EventSystem::Current().RaycastAll(event.position);
    std::vector<Node*> pressed;
    // The area lies within its popover, and the popover within the gift's button: what is hit on the popover
    // itself presses nothing, so the gift is pressed only where the tap lands on the gift.
    const auto* owner = GetNode()->GetComponentInParent<LeaderboardPlayerEntryGiftPopover>();
    // An area used outside a popover leaves out only its own node and children.
    const Node* popover = owner ? owner->GetNode() : GetNode();
    for (Node* hit : _raycastResults) {
        if (!hit || IsAncestorOf(popover, hit)) continue;
        // A button's label and background are separate hits but lead to the same Selectable. The
        // pressed list keeps that to one click, so two hits on one button send a single
        // OnPointerClick.
        Node* control = EventSystem::FindHandler<Selectable>(hit);
        if (!control) continue;
        // A control with this tag gets no click, so a tap that lands on it here closes just the
        // popover.
        if (control->GetComponent<TournamentsLeaderboardsModalWindowCloseButtonTag>()) continue;
        if (std::ranges::find(pressed, control) != pressed.end()) continue;
        pressed.push_back(control);
        EventSystem::Send(Ref<Node>(control), &IClickHandler::OnPointerClick, event);
    }
    _raycastResults.clear();
}

ui::Element LeaderboardPlayerEntryGiftPopover::Template() {
    return ui::View<LeaderboardPlayerEntryGiftPopover>(&LeaderboardPlayerEntryGiftPopover::Compose);
}

// The Into calls fill the references that Show, SetAvatar and SetMedal work on. The medal's
// reference is to the box with both picture and loader, so one SetActive hides the pair. Alpha
// starts at 0 for the first fade-in, and the sizes here are those without a medal until Show sets
// the width.
ui::Element LeaderboardPlayerEntryGiftPopover::Compose() {
    const auto loader = [](Ref<Node>& into, const char* name) {
        return ui::Icon("hourglass_empty", 18, ui::Themed("tn_player_entry_loader")).Name(name).Into(into);
    };
    const ui::Element avatar = ui::Box(ui::Picture().Size(kAvatarSize).Name("Avatar").Into(_avatarImage),
                                       loader(_avatarLoader, "AvatarLoader"))
                                   .Size(kAvatarSize);
    const ui::Element medal =
        ui::Box(ui::Picture().Size(kMedalSize).Name("Medal").Into(_medalImage), loader(_medalLoader, "MedalLoader"))
            .Size(kMedalSize);
    // Over the card and far beyond it, so that any tap closes it.
    const ui::Element closeArea = ui::Fill(Color::Clear())
                                      .Size(4000, 4000)
                                      .Name("CloseArea")
                                      .With<LeaderboardPlayerEntryGiftPopoverCloseButton>()
                                      .Into(_closeButton);
    return ui::Box(ui::Panel({.color = ui::Themed("tn_player_entry_gift_avatar_popover_background"),
                              .radius = 16,
                              .shadow = ui::kSoftShadow},
                             ui::Row({.spacing = 0, .padding = {12, 8}}, avatar, ui::Element(medal).Into(_medal)))
                       .Size(kAvatarSize + 24, kAvatarSize + 16)
                       .Into(_card),
                   ui::Icon("arrow_drop_down", 28, ui::Themed("tn_player_entry_gift_avatar_popover_background"))
                       .At(Align::Bottom, {0, -18})
                       .Into(_arrow),
                   closeArea)
        .Size(kAvatarSize + 24, kAvatarSize + 16)
        .Alpha(0)
        .Into(_canvasGroup);
}

float LeaderboardPlayerEntryGiftPopover::Width() const {
    return _hasMedal ? kAvatarSize + paddingAvatar + kMedalSize + 2 * paddingMedal : kAvatarSize + 2 * paddingAvatar;
}

void LeaderboardPlayerEntryGiftPopover::Initialize(bool overrideSorting, int sortingOrder) {
    if (!overrideSorting) {
        // Without an order of the screen's own, just above the canvas that draws the screen: the popover of the top
        // row must not be cut off by the list, and its close area must reach beyond the list.
        const Canvas* drawing = GetNode()->Parent() ? GetNode()->Parent()->GetComponentInParent<Canvas>() : nullptr;
        // The search starts at the parent, so the canvas this node gets below is not taken for the
        // drawing one when Initialize runs again. With no canvas above, the popover stays as it
        // is; with a root order of 10 it sorts at 11.
        if (!drawing) return;
        sortingOrder = drawing->RootCanvas()->SortingOrder() + 1;
    }
    GetNode()->GetOrAddComponent<Canvas>()->SortAt(sortingOrder);
}

// Can be called again while the popover is open or fading out: it takes the new ids, drops the old
// sequence and starts the showing time afresh. A medalId of 0 means there is no medal.
void LeaderboardPlayerEntryGiftPopover::Show(uint32_t medalId, uint32_t avatarId) {
    ITournamentsScreensHost& host = ITournamentsScreensHost::Get();
    _hasMedal = medalId != 0;
    GetNode()->SetActive(true);
    _closeButton->Subscribe({this, [this] { Hide(true); }});
    // Each Show has its own number, and the callbacks keep the one they started with. If a medal
    // asked for under 1 arrives when the number is 2, it is unloaded instead of shown, because
    // each loaded medal must be given back to the host; a late avatar is simply dropped. Hiding
    // does not raise the number, so a load that ends after a hide is still accepted.
    const uint32_t version = ++_showVersion;
    ReleaseMedal();
    _medal->SetActive(_hasMedal);
    _medalLoader->SetActive(true);
    if (_hasMedal) {
        host.LoadMedalSprite(medalId, {this, [this, version](std::shared_ptr<Sprite> sprite) {
                                           if (version == _showVersion) return SetMedal(std::move(sprite));
                                           ITournamentsScreensHost::Get().UnloadMedalSprite(sprite);
                                       }});
    }
    // Emptied first, so that the former avatar is not seen while the next one loads.
    _avatarImage->SetSprite(nullptr);
    _avatarLoader->SetActive(true);
    host.LoadAvatar(avatarId,
                    {this,
                     [this, version](std::shared_ptr<Sprite> sprite) {
                         if (version == _showVersion) SetAvatar(std::move(sprite));
                     }},
                    {});
    _card->SetWidth(Width());
    GetNode()->SetWidth(Width());
    _arrow->SetAnchoredPosition(
        {_hasMedal ? arrowPositionXWithMedal : arrowPositionXWithoutMedal, _arrow->AnchoredPosition().y});
    // The place across is set at once, which leaves the tween only the height to change. It starts
    // from the current height, so a popover caught halfway through hiding turns back without a
    // jump.
    GetNode()->SetAnchoredPosition({GetPositionX(), GetNode()->AnchoredPosition().y});
    // A hide still running would switch the node off at its end, in the middle of this showing.
    _sequence.Kill();
    _sequence = Sequence::Create(this);
    _sequence.Append(tween::Fade(_canvasGroup.Get(), 1, kAnimationDuration).SetEase(Ease::OutBack));
    _sequence.Join(tween::AnchorPos(GetNode(), {GetPositionX(), popupPositionY}, kAnimationDuration)
                       .SetEase(Easing(PopoverCurve())));
    _sequence.AppendInterval(kShowDuration);
    _sequence.OnComplete({this, &LeaderboardPlayerEntryGiftPopover::PlayHide});
}

void LeaderboardPlayerEntryGiftPopover::SetAvatar(std::shared_ptr<Sprite> sprite) {
    _avatarImage->SetSprite(std::move(sprite));
    _avatarLoader->SetActive(!_avatarImage->GetSprite());
}

// The medal already held goes back to the host before the new one takes its place, so the popover
// holds one at most. A null sprite leaves the loader on.
void LeaderboardPlayerEntryGiftPopover::SetMedal(std::shared_ptr<Sprite> sprite) {
    ReleaseMedal();
    _medalImage->SetSprite(std::move(sprite));
    _medalLoader->SetActive(!_medalImage->GetSprite());
}

// The sprite in the image is the mark that something is still to be unloaded. Clearing it makes a
// second call do nothing, so Show, SetMedal, OnHide and OnDestroy can each call this without
// unloading twice.
void LeaderboardPlayerEntryGiftPopover::ReleaseMedal() {
    Image* image = _medalImage.Get();
    if (!image || !image->GetSprite()) return;
    ITournamentsScreensHost::Get().UnloadMedalSprite(image->GetSprite());
    image->SetSprite(nullptr);
}

void LeaderboardPlayerEntryGiftPopover::OnDestroy() {
    _sequence.Kill();
    ReleaseMedal();
}

// The close area is unsubscribed before the check for an active node, so a popover that is already
// hidden loses its subscription too. Without animation the node goes off at once, and the sequence
// is killed so that it does not run on unseen.
void LeaderboardPlayerEntryGiftPopover::Hide(bool animated) {
    _closeButton->Unsubscribe();
    if (!GetNode()->IsActiveSelf()) return;
    if (animated) return PlayHide();
    _sequence.Kill();
    GetNode()->SetActive(false);
}

void LeaderboardPlayerEntryGiftPopover::OnHide() {
    _avatarImage->SetSprite(nullptr);
    ReleaseMedal();
}

// Serves both the timed end of Show and an animated Hide. The popover sinks by kAnimationDistance,
// which is also where the next Show rises from. The node is switched off only when the fade is
// over.
void LeaderboardPlayerEntryGiftPopover::PlayHide() {
    _sequence.Kill();
    _sequence = Sequence::Create(this);
    _sequence.Append(tween::Fade(_canvasGroup.Get(), 0, kAnimationDuration).SetEase(Ease::OutCubic));
    _sequence.Join(
        tween::AnchorPos(GetNode(), {GetPositionX(), popupPositionY - kAnimationDistance}, kAnimationDuration)
            .SetEase(Easing(PopoverCurve())));
    _sequence.OnComplete({this, [this] { GetNode()->SetActive(false); }});
}

ui::Element LeaderboardPlayerEntryGift::Template() {
    return ui::View<LeaderboardPlayerEntryGift>(&LeaderboardPlayerEntryGift::Compose).Size(kSize);
}

// The picture is 4 smaller than the circle behind it, so the circle shows around its edge. The
// popover is the last child and starts hidden.
ui::Element LeaderboardPlayerEntryGift::Compose() {
    return ui::Box(ui::Circle(kSize, ui::Themed("tn_player_entry_gift_avatar_shadow")),
                   ui::Picture().Size(kSize - 4).Name("GiftAvatar").Into(_avatarImage),
                   ui::Icon("hourglass_empty", 18, ui::Themed("tn_player_entry_loader")).Name("Loader").Into(_loader),
                   LeaderboardPlayerEntryGiftPopover::Template().At(Align::Top).Hidden().Into(_popover))
        .Tappable()
        .Into(_button)
        .Into(_canvasGroup);
}

// Clearing before subscribing lets a row call this any number of times: after two calls with true
// a tap still opens the popover once. It also removes anyone else's subscription to this button.
// An open popover is closed in either state, so it does not carry over when the row is set anew.
void LeaderboardPlayerEntryGift::SetState(bool on) {
    GetNode()->SetActive(on);
    _popover->Hide(false);
    _button->Clicked.Clear();
    if (on) _button->Clicked.Subscribe(this, &LeaderboardPlayerEntryGift::ShowPopover);
}

// The view may be null; ShowPopover then leaves out closing the other popovers. The loader is
// turned on here, so this belongs before SetAvatarId, whose load turns it off.
void LeaderboardPlayerEntryGift::Initialize(bool overrideSorting, int sortingOrder,
                                            TournamentsLeaderboardsScreenView* view) {
    _screenView = view;
    _popover->Initialize(overrideSorting, sortingOrder);
    _loader->SetActive(true);
}

void LeaderboardPlayerEntryGift::SetAlpha(float alpha) {
    _canvasGroup->SetAlpha(alpha);
}

// The flags are reset before Load, so that an answer arriving at once is not overwritten. The
// former picture stays under the loader until the new one comes.
void LeaderboardPlayerEntryGift::SetAvatarId(uint32_t id) {
    _avatarId = id;
    _hasAvatarSprite = false;
    _retryIn = -1;
    _loader->SetActive(true);
    Load();
}

void LeaderboardPlayerEntryGift::Load() {
    ITournamentsScreensHost::Get().LoadAvatar(_avatarId, {this, &LeaderboardPlayerEntryGift::OnAvatarLoaded},
                                              {this, &LeaderboardPlayerEntryGift::OnAvatarFailed});
}

// Only a real sprite changes the picture and ends the retries. In _retryIn a negative value means
// that no retry is waiting.
bool LeaderboardPlayerEntryGift::TrySetAvatarSprite(std::shared_ptr<Sprite> sprite) {
    // A load that gives no sprite counts as not loaded, and is tried again: else the loader would spin for good.
    if (!sprite) {
        OnAvatarFailed();
        return false;
    }
    _avatarImage->SetSprite(std::move(sprite));
    _hasAvatarSprite = true;
    _retryIn = -1;
    _loader->SetActive(false);
    return true;
}

// The gift keeps its own avatar, while the popover lets go of both of its sprites.
void LeaderboardPlayerEntryGift::OnHide() {
    if (!_avatarImage->GetSprite()) _loader->SetActive(true);
    _popover->OnHide();
}

std::shared_ptr<Sprite> LeaderboardPlayerEntryGift::GetAvatarSprite() const {
    return _avatarImage->GetSprite();
}

// A gift that is inactive or disabled gets no countdown.
void LeaderboardPlayerEntryGift::StartRetryAvatarLoad() {
    StopRetryAvatarLoad();
    if (IsActiveAndEnabled()) _retryIn = kRetryDelay;
}

void LeaderboardPlayerEntryGift::Update() {
    // Retries last only while the gift is in the scene.
    if (_retryIn < 0 || _hasAvatarSprite) return;
    _retryIn -= Time::Delta();
    if (_retryIn > 0) return;
    // Set before Load, so that a failure reported at once can start a new countdown without having
    // it wiped here. Each countdown leads to one load.
    _retryIn = -1;
    Load();
}

// The other popovers are hidden before this one is shown, so the call cannot close the new one.
// Moving the row to the end changes its place among its siblings, so a row's child index cannot
// stand for its rank afterwards.
void LeaderboardPlayerEntryGift::ShowPopover() {
    // One popover at a time on a board.
    if (_screenView) {
        if (LeaderboardView* page = _screenView->TryGetLeaderboardView()) page->HidePopovers();
    }
    // Over the neighbouring rows, for the eye and for taps, also where the popover has no sorting of its own.
    if (auto* row = GetNode()->GetComponentInParent<LeaderboardPlayerEntryView>()) row->GetNode()->SetAsLastSibling();
    _popover->Show(_medalId, _avatarId);
}

// Adds its steps to the end of the caller's sequence. The start values for fromZeroFade are set at
// the call itself, while activation waits for its turn in the sequence. The afterActivation action
// runs only when the gift is being shown; for a hide it is ignored.
void LeaderboardPlayerEntryGift::AppendGiftStateAnimation(bool newState, bool fromZeroFade, Sequence& sequence,
                                                          Action afterActivation) {
    Node* node = GetNode();
    if (fromZeroFade) {
        _canvasGroup->SetAlpha(0);
        node->SetLocalScale(kScaleFade);
    }
    if (newState) {
        sequence.AppendCallback({this, [this] { GetNode()->SetActive(true); }});
        if (afterActivation) sequence.AppendCallback(afterActivation);
    }
    const Easing ease(animations::DefaultAnimationCurve());
    sequence.Append(tween::Fade(_canvasGroup.Get(), newState ? 1.0f : 0.0f, kStateDuration).SetEase(ease));
    sequence.Join(tween::Scale(node, newState ? kScaleUnFade : kScaleFade, kStateDuration).SetEase(ease));
    if (!newState) {
        sequence.AppendCallback({this, [this] {
                                     GetNode()->SetActive(false);
                                     // Back to full size once out of sight, so that a later
                                     // showing without the zero fade does not start from
                                     // kScaleFade.
                                     GetNode()->SetLocalScale(1);
                                 }});
    }
}

// The start scale is set at the call, not when the tween's turn comes, so in a sequence with a
// wait the gift stands at kScaleStart until then.
void LeaderboardPlayerEntryGift::AppendGiftScaleAnimation(Sequence& sequence) {
    GetNode()->SetLocalScale(kScaleStart);
    sequence.Append(
        tween::Scale(GetNode(), 1.0f, kScaleDuration).SetEase(Easing(animations::FlyGiftScaleChangeCurve())));
}

ui::Element TournamentsFlyGiftAnimationItem::Template() {
    return ui::View<TournamentsFlyGiftAnimationItem>(&TournamentsFlyGiftAnimationItem::Compose);
}

ui::Element TournamentsFlyGiftAnimationItem::Compose() {
    return ui::Box(
               ui::Circle(40, ui::Themed("tn_player_entry_gift_avatar_shadow")).Inset().Name("Shadow").Into(_shadow),
               ui::Picture().Inset().Name("Gift").Into(_giftImage))
        .Size(40)
        .IgnoreInput()
        .Into(_canvasGroup);
}

// A negative order gives the item no canvas of its own, and it draws with its parent.
void TournamentsFlyGiftAnimationItem::SetSortingOrder(int order) {
    if (order >= 0) GetNode()->GetOrAddComponent<Canvas>()->SortAt(order);
}

void TournamentsFlyGiftAnimationItem::SetShadowState(bool on) {
    _shadow->SetActive(on);
}

void TournamentsFlyGiftAnimationItem::SetSprite(std::shared_ptr<Sprite> sprite) {
    _giftImage->SetSprite(std::move(sprite));
}

ui::Element TournamentsFlyGiftAnimation::Template() {
    return ui::View<TournamentsFlyGiftAnimation>(&TournamentsFlyGiftAnimation::Compose);
}

ui::Element TournamentsFlyGiftAnimation::Compose() {
    return ui::Element("FlyGifts").Size(40, 40).IgnoreInput();
}

// Items whose node has been destroyed in the meantime are left out.
std::vector<TournamentsFlyGiftAnimationItem*> TournamentsFlyGiftAnimation::Items() const {
    std::vector<TournamentsFlyGiftAnimationItem*> items;
    for (const Ref<TournamentsFlyGiftAnimationItem>& item : _items) {
        if (item) items.push_back(item.Get());
    }
    return items;
}

// The items are built and the rows' places read during the call, not when the sequence plays, so
// the rows must be non-null and already laid out. No rows give an empty sequence, without even the
// first delay.
Sequence TournamentsFlyGiftAnimation::CreateFlyAnimation(const std::vector<LeaderboardPlayerEntryView*>& rows,
                                                         int sortingOrder) {
    Sequence sequence = Sequence::Create(this);
    if (rows.empty()) return sequence;
    sequence.AppendInterval(kPreDelay);
    const int count = static_cast<int>(rows.size());
    const Easing ease(animations::DefaultAnimationCurve());
    // From the last row to the first, so that the lower rows' items draw on top.
    for (int i = count - 1; i >= 0; --i) {
        LeaderboardPlayerEntryView& row = *rows[static_cast<size_t>(i)];
        auto* item = ui::Build<TournamentsFlyGiftAnimationItem>(GetNode(), TournamentsFlyGiftAnimationItem::Template());
        item->SetSortingOrder(sortingOrder + i);
        // The items all start from the same spot, where one shadow is enough.
        item->SetShadowState(i == count - 1);
        item->SetSprite(row.GetGiftAvatarSprite());
        _items.emplace_back(item);
        Node* rt = item->Rt();
        const Tween size = tween::SizeDelta(rt, {kTargetSize, kTargetSize}, kSizeDuration).SetEase(ease);
        if (i == count - 1) {
            // Only the first item built is appended; the later sizes and every flight join it.
            // They all begin right after kPreDelay, and the items are spread out only by the delay
            // inside each flight.
            sequence.Append(size);
        } else {
            sequence.Join(size);
        }
        const int k = count - 1 - i;
        const float delay = kDurationDiff * static_cast<float>(k);
        // What an item waits is taken off its flying time, so all land together. With three rows
        // the last waits 0 and flies kMinDuration + 2 * kDurationDiff, the middle waits one
        // kDurationDiff and flies one less, and the first waits two and flies kMinDuration.
        const float duration = kMinDuration + kDurationDiff * static_cast<float>(count - 1) - delay;
        Sequence flight = Sequence::Create(this);
        flight.AppendInterval(delay);
        const Vec2 target = row.GetGiftPosition();
        flight.Append(tween::MoveX(rt, target.x, duration).SetEase(ease));
        flight.Join(tween::MoveY(rt, target.y, duration).SetEase(ease));
        flight.Join(tween::Scale(rt, kTargetScale, duration).SetEase(ease));
        // The same moment for each item, kFadeDuration before touchdown. The item's fade and the
        // row's two gift animations start here, so the flying picture gives way to the real one.
        const float landing = delay + duration - kFadeDuration;
        // The whole item, its shadow too.
        flight.Insert(landing, tween::Fade(item->Group(), 0, kFadeDuration).SetEase(ease));
        // Sequences of their own, because the row appends its steps: added straight to the flight,
        // they would start only after the landing.
        Sequence appear = Sequence::Create(this);
        row.AppendGiftAppearAnimation(appear);
        flight.Insert(landing, appear);
        Sequence pop = Sequence::Create(this);
        row.AppendGiftScaleAnimation(pop);
        flight.Insert(landing, pop);
        sequence.Join(flight);
    }
    // Comes after the longest flight, so no item is destroyed while it is still moving or fading.
    sequence.AppendCallback({this, &TournamentsFlyGiftAnimation::ClearItems});
    return sequence;
}

// Each item lets go of its sprite before it is destroyed. Items already gone are passed over, and
// the emptied list makes a second call harmless.
void TournamentsFlyGiftAnimation::ClearItems() {
    for (const Ref<TournamentsFlyGiftAnimationItem>& item : _items) {
        if (!item) continue;
        item->SetSprite(nullptr);
        Destroy(item->GetNode());
    }
    _items.clear();
}

}  // namespace veltrix::tournaments
