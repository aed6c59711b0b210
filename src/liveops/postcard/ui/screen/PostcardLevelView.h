#pragma once

#include <memory>

#include "engine/assets/BundleTemplate.h"
#include "engine/base/Callback.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "liveops/postcard/PostcardRecords.h"
#include "liveops/postcard/ui/effects/PostcardScreenEffects.h"
#include "liveops/postcard/ui/settings/PostcardUiSettings.h"

namespace veltrix::postcard {

class PostcardStageView;

/// One tile of a stage card: a level in its state, its selection pulse and the short animations of buying it.
class PostcardLevelView final : public Component {
public:
    /// A tile is laid out for a cell of this side.
    static constexpr float kCellSide = 80;
    static constexpr float kRelativeSize = 1 / kCellSide;
    /// The shackle jumps alone this long before the tile starts to shrink.
    static constexpr float kSpringHideDelay = 0.6f;
    /// A won tile opens this many times slower than a bought one hides.
    static constexpr float kOpenDurationFactor = 2;

    static ui::Element Template(const PostcardLevelViewTemplateSettings& look,
                                std::shared_ptr<const PostcardLevelViewSettings> viewSettings,
                                std::vector<std::pair<int32_t, engine::BundleTemplatePtr>> decorations = {},
                                SpritePtr icon = nullptr);
    /// "PostcardLevelView" of a package: its parameters are a `PostcardLevelViewTemplateSettings`.
    static void RegisterBuilder();

    /// Decorations by background id, from the tile's package.
    using Decorations = std::vector<std::pair<int32_t, engine::BundleTemplatePtr>>;

    explicit PostcardLevelView(std::shared_ptr<const PostcardLevelViewSettings> viewSettings,
                               Decorations decorations = {})
        : _viewSettings(viewSettings ? std::move(viewSettings) : std::make_shared<PostcardLevelViewSettings>()),
          _decorations(std::move(decorations)) {}

    void Initialize(const PostcardLevelProgressData& level, PostcardStageView* parent,
                    Callback<PostcardLevelView*> onLevelClick, bool throughProgress,
                    const PostcardWalletAnimationSettings& animationSettings, SpritePtr blickSprite);
    void Resize(float cellWidth, float cellHeight);
    void Select(bool select);
    void AnimateHide(int sortingOrder, float durationMultiplier);
    void HideWithLockerSpring(int sortingOrder);
    Tween GetLockerSpringUnlockAnimation();
    void SelectAnimate();
    void SelectAnimateBatch();
    void DoBlickAnimation(float durationMultiplier);
    /// A level just won: the tile stands again as it was before the win...
    void ShowClosed();
    /// ...and after the delay it opens.
    void PlayOpen(int sortingOrder, float delay);
    void TryStopAnimation();
    void StopSelectAnimation() { _stopSelectionFlag = true; }

    const PostcardLevelProgressData& Level() const { return _level; }
    /// The tile's level was bought: its record here follows the progress's, so the next tile to buy is another.
    void MarkComplete() {
        _level.state = PostcardLevelState::Complete;
        _level.levelProgress = 1;
    }
    PostcardStageView* Parent() const { return _parent; }
    bool IsNewLevel() const { return _isNewLevel; }
    Node* LockerRt() const { return _icon ? _icon->GetNode() : nullptr; }
    Node* Decoration() const { return _instantiatedBackground; }
    /// Shows the decoration of that background id in place of the current one; none when the settings lack it.
    void SetBackground(int32_t backgroundId);
    Node* ProgressBarTransform() const { return _progressBar ? _progressBar->GetNode() : nullptr; }
    float CellScale() const;
    bool IsInteractable() const { return _button && _button->IsInteractable(); }
    bool IsSelectionPulsing() const { return _selection.IsActive(); }
    bool IsHiding() const { return _hideSequence.IsActive(); }
    bool StopSelectionFlag() const { return _stopSelectionFlag; }
    bool HasBlick() const { return _blickSequence.IsActive(); }
    Node* LockerRoot() const { return _lockerRootRt; }
    Node* HideRoot() const { return _rootRt; }
    Image* Icon() const { return _icon; }
    PostcardLevelProgressBar* ProgressBar() const { return _progressBar; }

private:
    void Awake() override;
    void OnDestroy() override;
    void OnClick();
    const PostcardLevelViewDifficultySetting& ColorSet(bool selected) const;
    void ApplyColors(const PostcardLevelViewDifficultySetting& colors);
    void KillSelection();
    void StartPulse();
    /// Shared steps of both select animations; false while the tile hides.
    bool PrepareSelect();
    Sequence BuildHideSequence(int sortingOrder, float durationMultiplier);
    void FinishHide();

    std::shared_ptr<const PostcardLevelViewSettings> _viewSettings;
    Decorations _decorations;
    PostcardLevelProgressData _level;
    PostcardStageView* _parent = nullptr;
    Callback<PostcardLevelView*> _onLevelClick;
    PostcardWalletAnimationSettings _animationSettings;
    SpritePtr _blickSprite;
    bool _isThroughProgress = false;
    bool _isNewLevel = true;
    bool _stopSelectionFlag = false;
    Vec2 _targetScale{1, 1};
    float _shadowAlpha = 1;

    Ref<Node> _levelAllGO;
    Ref<Node> _border;
    Ref<Image> _backgroundImage;
    Ref<Image> _icon;
    Ref<Button> _button;
    Ref<Node> _progressBarParent;
    Ref<PostcardLevelProgressBar> _progressBar;
    Ref<Node> _instantiatedBackground;
    Ref<Node> _throughProgressGO;
    Ref<Image> _backgroundImageThroughProgress;
    Ref<Node> _lockerRootRt;
    Ref<Node> _lockerTopRt;
    Ref<Image> _lockerTop;
    Ref<Image> _lockerBase;
    Ref<Node> _rootRt;
    Ref<Image> _shadowImage;

    Tween _selection;
    Sequence _selectionSequence;
    Sequence _hideSequence;
    Sequence _blickSequence;
    Tween _openDelay;
};

}  // namespace veltrix::postcard
