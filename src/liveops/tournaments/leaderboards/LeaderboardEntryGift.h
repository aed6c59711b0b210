#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/ui/builder/Element.h"
#include "engine/ui/input/PointerEvent.h"
#include "liveops/tournaments/TournamentsConstants.h"

namespace veltrix::engine {
class CanvasGroup;
class Image;
class Sprite;
}  // namespace veltrix::engine

namespace veltrix::tournaments {

class LeaderboardPlayerEntryView;
class TournamentsLeaderboardsScreenView;

/// Marks the modal leaderboards' close background, which a tap through a gift's popover leaves alone.
class TournamentsLeaderboardsModalWindowCloseButtonTag final : public Component {};

/// The area around an open popover: a press closes the popover and also presses every control beneath it, so that
/// the tap is not lost.
class LeaderboardPlayerEntryGiftPopoverCloseButton final : public Component,
                                                           public IPressHandler,
                                                           public IClickHandler {
public:
    void Subscribe(Action onClick) { _onClick = std::move(onClick); }
    void Unsubscribe() { _onClick = {}; }
    void OnPointerDown(PointerEvent& event) override;
    /// The release is no click of the gift that holds the area.
    void OnPointerClick(PointerEvent&) override {}

private:
    std::vector<Node*> _raycastResults;
    Action _onClick;
};

/// Above a gift: the avatar it gives and, for a decorated place, that place's medal. It closes by itself after 5 s.
class LeaderboardPlayerEntryGiftPopover final : public Component {
public:
    static constexpr float kShowDuration = constants::kAvatarsLeaderboardPopoverShowDuration;
    static constexpr float kAnimationDuration = constants::kAvatarsLeaderboardPopoverAnimationDuration;
    static constexpr float kAnimationDistance = constants::kAvatarsLeaderboardPopoverAnimationDistance;
    static constexpr float kAvatarSize = 56;
    static constexpr float kMedalSize = 40;

    float paddingAvatar = 12;
    float paddingMedal = 15;
    float arrowPositionXWithMedal = 34.45f;
    float arrowPositionXWithoutMedal = 0;
    float popupPositionXWithMedal = -33.8f;
    float popupPositionXWithoutMedal = 0;
    float popupPositionY = 64.1f;

    static ui::Element Template();

    /// Drawn above the neighbouring rows when the screen has a sorting order.
    void Initialize(bool overrideSorting, int sortingOrder);
    /// The avatar and the medal come when they are loaded; each part shows its loader until then.
    void Show(uint32_t medalId, uint32_t avatarId);
    void Hide(bool animated);
    /// The screen hides: the pictures are let go.
    void OnHide();
    float GetPositionX() const { return _hasMedal ? popupPositionXWithMedal : popupPositionXWithoutMedal; }
    /// The card's width for the medal state.
    float Width() const;
    bool IsShown() const { return GetNode()->IsActiveSelf(); }
    Image* AvatarImage() const { return _avatarImage; }
    Image* MedalImage() const { return _medalImage; }
    bool IsAvatarLoading() const { return _avatarLoader->IsActiveSelf(); }
    bool IsMedalLoading() const { return _medalLoader->IsActiveSelf(); }

protected:
    void OnDestroy() override;

private:
    ui::Element Compose();
    void PlayHide();
    void SetAvatar(std::shared_ptr<Sprite> sprite);
    void SetMedal(std::shared_ptr<Sprite> sprite);
    void ReleaseMedal();

    bool _hasMedal = false;
    Sequence _sequence;
    Ref<LeaderboardPlayerEntryGiftPopoverCloseButton> _closeButton;
    Ref<Node> _card;
    Ref<Node> _arrow;
    Ref<Node> _medal;
    Ref<Image> _avatarImage;
    Ref<Image> _medalImage;
    Ref<Node> _avatarLoader;
    Ref<Node> _medalLoader;
    Ref<CanvasGroup> _canvasGroup;
    /// Answers for an earlier opening are dropped.
    uint32_t _showVersion = 0;
};

/// The avatar that a row's place wins, beside the score; a tap shows the popover.
class LeaderboardPlayerEntryGift final : public Component {
public:
    static constexpr float kSize = 32;
    static constexpr float kRetryDelay = constants::kAvatarsLeaderboardGiftLoaderRetryDelay;
    static constexpr float kStateDuration = constants::kRankChangeScaleUpDurationGiftBox;
    static constexpr float kScaleFade = constants::kRankChangeGiftBoxScaleFade;
    static constexpr float kScaleUnFade = constants::kRankChangeGiftBoxScaleUnFade;
    static constexpr float kScaleStart = constants::kFlyGiftAnimationScaleStart;
    static constexpr float kScaleDuration = constants::kFlyGiftAnimationScaleDuration;

    static ui::Element Template();

    void SetState(bool on);
    bool IsActive() const { return GetNode()->IsActiveSelf(); }
    void SetAvatarId(uint32_t id);
    void SetMedalId(uint32_t id) { _medalId = id; }
    /// The popover draws at `sortingOrder` when `overrideSorting`.
    void Initialize(bool overrideSorting, int sortingOrder, TournamentsLeaderboardsScreenView* view);
    void SetAlpha(float alpha);
    bool HasAvatarSprite() const { return _hasAvatarSprite; }
    std::shared_ptr<Sprite> GetAvatarSprite() const;
    void HidePopover() { _popover->Hide(true); }
    /// The screen hides: the loader stands in for a picture that never came, and the popover lets its picture go.
    void OnHide();
    LeaderboardPlayerEntryGiftPopover& Popover() const { return *_popover; }
    /// Fades the gift in or out within `sequence`; `afterActivation` runs once it is on.
    void AppendGiftStateAnimation(bool newState, bool fromZeroFade, Sequence& sequence, Action afterActivation = {});
    /// The pop-in when a flying gift lands.
    void AppendGiftScaleAnimation(Sequence& sequence);
    /// Loads again every 5 s until the picture comes; only while the gift is in the scene.
    void StartRetryAvatarLoad();
    void StopRetryAvatarLoad() { _retryIn = -1; }

protected:
    void Update() override;
    /// A switched-off gift gives up its retries; the next avatar id starts loading afresh.
    void OnDisable() override { StopRetryAvatarLoad(); }

private:
    ui::Element Compose();
    bool TrySetAvatarSprite(std::shared_ptr<Sprite> sprite);
    void Load();
    void OnAvatarLoaded(std::shared_ptr<Sprite> sprite) { TrySetAvatarSprite(std::move(sprite)); }
    void OnAvatarFailed() { StartRetryAvatarLoad(); }
    void ShowPopover();

    Ref<engine::Button> _button;
    Ref<Image> _avatarImage;
    Ref<Node> _loader;
    Ref<CanvasGroup> _canvasGroup;
    Ref<LeaderboardPlayerEntryGiftPopover> _popover;
    /// The screen that holds the gift's row, so it outlives the gift.
    TournamentsLeaderboardsScreenView* _screenView = nullptr;
    uint32_t _avatarId = 0;
    uint32_t _medalId = 0;
    bool _hasAvatarSprite = false;
    /// Seconds to the next load after a failure; negative while none is due.
    float _retryIn = -1;
};

/// One flying copy of a gift: its picture, the shadow under the lowest one, and an alpha for the whole.
class TournamentsFlyGiftAnimationItem final : public Component {
public:
    static ui::Element Template();

    /// Drawn above the screen at `order` when it is 0 or more, else within the screen's own canvas.
    void SetSortingOrder(int order);
    void SetShadowState(bool on);
    void SetSprite(std::shared_ptr<Sprite> sprite);
    Node* Rt() const { return GetNode(); }
    CanvasGroup* Group() const { return _canvasGroup; }
    Image* GiftImage() const { return _giftImage; }
    Node* Shadow() const { return _shadow; }

private:
    ui::Element Compose();

    Ref<Image> _giftImage;
    Ref<Node> _shadow;
    Ref<CanvasGroup> _canvasGroup;
};

/// Copies of the gifts fly from the screen's start point to the prize rows, which then pop their gifts in.
class TournamentsFlyGiftAnimation final : public Component {
public:
    static constexpr float kPreDelay = constants::kFlyGiftAnimationPreDelay;
    static constexpr float kMinDuration = constants::kFlyGiftAnimationMinDuration;
    static constexpr float kDurationDiff = constants::kFlyGiftAnimationDurationDiff;
    static constexpr float kSizeDuration = constants::kFlyGiftAnimationSizeDuration;
    static constexpr float kTargetSize = constants::kFlyGiftAnimationTargetSize;
    static constexpr float kTargetScale = constants::kFlyGiftAnimationTargetScaleMultiplier;
    static constexpr float kFadeDuration = constants::kFlyGiftAnimationFadeDuration;

    static ui::Element Template();

    /// The rows from the top; an empty sequence without any.
    Sequence CreateFlyAnimation(const std::vector<LeaderboardPlayerEntryView*>& rows, int sortingOrder);
    int FlyingItems() const { return static_cast<int>(_items.size()); }
    /// The items of the running sequence, the last row's first.
    std::vector<TournamentsFlyGiftAnimationItem*> Items() const;

private:
    ui::Element Compose();
    void ClearItems();

    std::vector<Ref<TournamentsFlyGiftAnimationItem>> _items;
};

}  // namespace veltrix::tournaments
