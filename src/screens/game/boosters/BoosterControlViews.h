#pragma once

#include <any>
#include <functional>
#include <optional>

#include "screens/game/appear/GameWindowBoosterAnimator.h"
#include "screens/game/appear/IGameWindowContentShow.h"
#include "screens/game/boosters/BoosterButtons.h"
#include "screens/game/content/AbstractWindowContent.h"

namespace veltrix::board {
struct EraserSettings;
struct MagicWandSettings;
}  // namespace veltrix::board

namespace veltrix::screens {

/// A booster control as the booster tutorial sees it.
class IBoosterTutorialButton {
public:
    virtual ~IBoosterTutorialButton() = default;

    virtual Node* SceneObject() const = 0;
    /// Where the tutorial's finger points.
    virtual Node* CursorAnchor() const = 0;
    virtual const Action& OnTutorialClick() const = 0;
    /// Runs after the booster's own handler, on every tap.
    virtual void SetOnTutorialClick(Action action) = 0;
    virtual Node* RectTransform() const = 0;
    /// Added when there is none.
    virtual CanvasGroup* GetCanvasGroup() = 0;
    virtual void SetCounterVisibleByTutorial(bool isVisible) = 0;
};

/// Shows a booster's amount badge when its controller wants it and the tutorial does not hide it, once the
/// button's amount roll is over, and never more than a second late.
class BoosterBadgeVisibility {
public:
    static constexpr float kMaxWaitForAmountAnimation = 1.0f;

    BoosterBadgeVisibility(Component* owner, std::function<Node*()> badgeObject, std::function<Node*()> animationId)
        : _owner(owner), _badgeObject(std::move(badgeObject)), _animationId(std::move(animationId)) {}

    void SetActiveByController(bool isActive);
    void SetVisibleByTutorial(bool isVisible);
    void Apply();

private:
    void SetBadgeActive(bool isActive) const;

    Ref<Component> _owner;
    std::function<Node*()> _badgeObject;
    std::function<Node*()> _animationId;
    bool _requestedByController = true;
    bool _hiddenByTutorial = false;
    RoutineHandle _revealRoutine;
};

/// Switches a booster control between taking taps, in its normal look, and not, in its disabled look.
class BoosterButtonState {
public:
    explicit BoosterButtonState(kit::QuilBoosterButton* button) : _boosterButton(button) {}
    explicit BoosterButtonState(kit::QuilToggleButton* toggle) : _toggleButton(toggle) {}

    void Apply(bool isInteractable) const;

private:
    Ref<kit::QuilBoosterButton> _boosterButton;
    Ref<kit::QuilToggleButton> _toggleButton;
};

/// What a booster controller hands its view.
class IBoosterControllerData {
public:
    virtual ~IBoosterControllerData() = default;
    virtual bool IsLocked() const = 0;
};

/// One control of the booster bar: its button, icon, badge, appear animation and tutorial hook.
template <class TButton>
class BoosterControlView : public AbstractWindowContent, public IGameWindowContentShow, public IBoosterTutorialButton {
public:
    /// Its root around `button`, a template whose root is a `TButton`.
    ui::Element Compose(ui::Element button);

    TButton* Button() const { return _button; }
    bool IsLocked() const { return _isLocked; }

    void OnInit(const std::any& data) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

    void SetIcon(const std::string& icon);
    void SetBadgeActive(bool isActive) { BadgeVisibility().SetActiveByController(isActive); }

    /// The first among its children, inactive ones too.
    template <class T>
    T* GetAnimation() const {
        return GetNode()->template GetComponentInChildren<T>(true);
    }

    bool AnimateAfterAppear() const override { return false; }
    void Prepare() override { _button->GetNode()->SetActive(false); }
    /// A locked control never appears.
    Tween AnimateAppear() override { return _isLocked ? Tween() : Animator().AnimateAppear(); }
    Sequence AnimateDisappear() { return _isLocked ? Sequence() : Animator().AnimateDisappear(); }
    void PrepareWinAnimation() { _button->UpdateStyle(kit::BadgedButtonState::Disabled); }

    Node* SceneObject() const override { return GetNode(); }
    Node* CursorAnchor() const override { return _cursorAnchor; }
    const Action& OnTutorialClick() const override { return _onTutorialClick; }
    void SetOnTutorialClick(Action action) override { _onTutorialClick = std::move(action); }
    Node* RectTransform() const override { return _rootRectTransform; }
    CanvasGroup* GetCanvasGroup() override { return GetNode()->template GetOrAddComponent<CanvasGroup>(); }
    void SetCounterVisibleByTutorial(bool isVisible) override { BadgeVisibility().SetVisibleByTutorial(isVisible); }

protected:
    GameWindowBoosterAnimator& Animator();
    BoosterBadgeVisibility& BadgeVisibility();
    void OnButtonClick();

    Ref<TButton> _button;
    Ref<Image> _iconImage;
    Ref<Node> _cursorAnchor;
    Ref<Node> _rootRectTransform;
    std::optional<GameWindowBoosterAnimator> _gameWindowBoosterAnimator;
    std::optional<BoosterBadgeVisibility> _badgeVisibility;
    Action _onTutorialClick;
    bool _isLocked = false;
};

/// A push booster: the hint or the magic stick.
class BoosterButtonContentView final : public BoosterControlView<kit::QuilBoosterButton> {
public:
    static ui::Element Template(ui::Element button) {
        return ui::View<BoosterButtonContentView>([button](auto& view) { return view.Compose(button); });
    }

    /// Only an in-app button has a plus sign to give up.
    void SetUseAdBadge(bool useAdBadge);
    void EnsureMagicStickAnimation(const board::MagicWandSettings* settings);
};

/// An on-off booster: the eraser or the grid.
class BoosterToggleContentView final : public BoosterControlView<kit::QuilToggleButton> {
public:
    static ui::Element Template(ui::Element toggle) {
        return ui::View<BoosterToggleContentView>([toggle](auto& view) { return view.Compose(toggle); });
    }

    void SetUseAdBadge(bool useAdBadge);
    void SetHasSelectedState(bool hasSelectedState);
    void EnsureEraserAnimation(const board::EraserSettings* settings);
};

}  // namespace veltrix::screens
