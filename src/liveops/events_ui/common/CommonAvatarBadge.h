#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"
#include "engine/ui/graphics/Image.h"

namespace veltrix::events_ui {

/// A ring that fills round from its fill origin, with a dot where it starts and one where it ends.
class BadgeProgressBar final : public Component {
public:
    static constexpr float kVisualProgressLimit = 0.975f;
    static constexpr float kVisualProgressDownLimit = 0.0001f;

    BadgeProgressBar(Image* background, Image* loadingBar, Node* dotStatic, Node* dotDynamic)
        : _background(background), _loadingBar(loadingBar), _dotStatic(dotStatic), _dotDynamic(dotDynamic) {}

    void SetActive(bool active) { GetNode()->SetActive(active); }
    /// Reads the bar's direction and origin, and turns both dots to the start.
    void Initialize();
    /// A ring that is not exactly full never looks fuller than 97.5 %; an empty one has no dots.
    void SetProgress(float value);
    float GetAngle(float amount) const {
        return _isClockwise ? _startAngle - amount * 360 : _startAngle + amount * 360;
    }
    /// The front is the bar and its dots; the back the ring under them.
    void SetColor(Color color, bool front);

    FillOrigin Origin() const { return _origin; }
    float StartAngle() const { return _startAngle; }
    float Shown() const { return _loadingBar ? _loadingBar->FillAmount() : 0; }
    Node* DotDynamic() const { return _dotDynamic; }
    Node* DotStatic() const { return _dotStatic; }

private:
    Ref<Image> _background;
    Ref<Image> _loadingBar;
    Ref<Node> _dotStatic;
    Ref<Node> _dotDynamic;
    bool _isClockwise = true;
    FillOrigin _origin = FillOrigin::Bottom;
    float _startAngle = 180;
};

/// A round badge with the avatar that an event awards, the progress towards it, a lock and a shine; it bounces when
/// tapped and slides in when promoted. The screen that shows it supplies the avatar's picture.
class CommonAvatarBadge final : public Component {
public:
    static ui::Element Template(float size = 96);
    explicit CommonAvatarBadge(float size) : _size(size) {}

    bool Interactable() const;
    void SetInteractable(bool interactable);
    Node* AvatarRootRt() const { return _avatarRootRt; }
    BadgeProgressBar* ProgressBar() const { return _progressBar; }

    void Init();
    /// The avatar's id is the screen's business.
    void Show(uint32_t avatarId, float progress);
    /// Does nothing: the screen that shows the badge loads the picture and gives it with `SetAvatar`.
    void TryLoadAvatar(uint32_t) {}
    void SetAvatar(const SpritePtr& sprite);
    void Subscribe(Action onClick);
    void Unsubscribe();
    void DoAnimateClick(Action onComplete);
    /// Slides in from its right, then the avatar and the lock pop up and the shine runs across.
    void DoPromoAnimation(int sortingIndex);
    void DoFinalize() { _sequence.Kill(); }

private:
    ui::Element Compose();
    void SetSortingOverride(bool on, int order = 0);

    float _size;
    Ref<Image> _ringBack;
    Ref<Image> _ringFront;
    Ref<Node> _dotStatic;
    Ref<Node> _dotDynamic;
    Ref<BadgeProgressBar> _progressBar;
    Ref<Image> _avatarImage;
    Ref<Node> _animationRootRt;
    Ref<Node> _avatarRootRt;
    Ref<Node> _lockerRt;
    Ref<Node> _shineRt;
    Ref<CanvasGroup> _avatarCg;
    Ref<CanvasGroup> _noInternetCg;
    Ref<Image> _badgeShadow;
    Ref<Image> _avatarShadow;
    Ref<Button> _button;
    Sequence _sequence;
};

/// Where the avatar popups' parts go, from their measured title and text.
struct CommonAvatarPopupPlacement {
    float avatar, timer, text, popupHeight;
};

struct CommonAvatarPromotionPopupScaler {
    float heightBeforeTitle = 32;
    float heightBeforeAvatar = 24;
    float heightAvatar = 160;
    float heightBeforeTimer = 24;
    float heightOfTimer = 30;
    float heightBeforeText = 24;
    float heightAfterText = 106;

    /// The avatar's place is its centre.
    CommonAvatarPopupPlacement ConfigureHeight(float title, float text) const;
};

struct CommonAvatarRewardPopupScaler {
    float heightBeforeTitle = 32;
    float heightBeforeAvatar = 42;
    float heightAvatar = 160;
    float heightBeforeText = 24;
    float heightAfterText = 150;

    /// The avatar's place is its top edge; there is no timer.
    CommonAvatarPopupPlacement ConfigureHeight(float title, float text) const;
};

}  // namespace veltrix::events_ui
