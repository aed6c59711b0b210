#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "liveops/postcard/PostcardRecords.h"
#include "liveops/postcard/ui/screen/PostcardEventScreenSettings.h"
#include "liveops/postcard/ui/screen/PostcardLevelView.h"

namespace veltrix::postcard {

class PostcardController;
class PostcardEvent;
class SubControllerLocalization;

enum class StageState : int32_t { Locked, Playing, Complete };

/// The solved count of a card: "um_postcard_progress" with the two numbers.
class PostcardStageCounter final : public Component {
public:
    void Initialize(uint32_t eventId, std::string key);
    void SetActiveState(bool active);
    void Activate(uint32_t solved, uint32_t total);
    void SetupCountProgress(uint32_t count, uint32_t from);
    void SetupAlphaToCounter(bool isShow, bool withAnimation);

    const std::string& Text() const;
    float Alpha() const;

private:
    void Awake() override;
    void OnDestroy() override { _tween.Kill(); }

    Ref<Label> _levelsCount;
    Ref<CanvasGroup> _canvasGroup;
    Tween _tween;
    std::string _key = "um_postcard_progress";
    uint32_t _eventId = 0;
};

/// One postcard: the stage's picture and, while it is played, its grid of tiles; a locked look before.
class PostcardStageView final : public Component {
public:
    /// `background` frames the card; its shape also masks the win sheen.
    static ui::Element Template(const PostcardStageViewSettings& settings, SpritePtr background = nullptr,
                                SpritePtr lockedPicture = nullptr);
    /// "PostcardStageView" of a package: its parameters are a `PostcardStageViewSettings`.
    static void RegisterBuilder();

    explicit PostcardStageView(PostcardStageViewSettings settings) : _settings(std::move(settings)) {}

    PostcardLevelView* Initialize(PostcardController& controller, PostcardEvent& event,
                                  const std::vector<PostcardLevelProgressData>& stageLevels, uint32_t stageNumber,
                                  Callback<PostcardLevelView*> onLevelClick, Action onMissClick, bool alreadySelected,
                                  float cardSize, const PostcardEventScreenCreateSettings& screenSettings);
    void ConfigureStagePlayable(PostcardLevelView*& selected, const std::vector<PostcardLevelProgressData>& stageLevels,
                                Callback<PostcardLevelView*> onLevelClick, uint32_t solvedCount, uint32_t totalCount,
                                float cardSize, bool throughProgress);
    void UpdateStageView(PostcardLevelView*& selected, const std::vector<PostcardLevelProgressData>& stageLevels,
                         Callback<PostcardLevelView*> onLevelClick, uint32_t totalCount, float cardSize);
    void ConfigureLevelsLayout(float cardSize);
    void Resize(float cardSize);
    void StartWinAnimation(Action onAnimationFinished, const PostcardWalletAnimationSettings& animationSettings,
                           SpritePtr blickSprite);
    void SetUpAlpha(bool isShow);
    void SetupAlphaToCounter(bool isShow, bool withAnimation);
    PostcardLevelView* GetNextLevelView() const;
    /// (all remaining affordable, the tiles that the currency pays for in order).
    std::pair<bool, std::vector<PostcardLevelView*>> GetLevelsToComplete(uint32_t currency) const;
    static uint32_t GetSolvedCount(const std::vector<PostcardLevelProgressData>& levels, size_t count);

    StageState State() const { return _state; }
    PostcardStageCounter* Counter() const { return _counter; }
    Image* Picture() const { return _levelImage; }
    Node* LockedLook() const { return _cardLockedGO; }
    const std::vector<Ref<PostcardLevelView>>& LevelViews() const { return _levelViews; }
    uint32_t StageNumber() const { return _stageNumber; }
    float Alpha() const;
    bool IsWinAnimating() const { return _winSequence.IsActive(); }
    Vec2 CellSize() const { return _cellSize; }
    /// The card's pictures that cover it whole, the costliest to paint: its background, the stage's picture and the
    /// win sheen's mask.
    std::vector<Image*> Pictures() const;

private:
    void Awake() override;
    void OnDestroy() override;
    /// The locked look, or the open one with the stage's picture.
    void ShowLocked(bool locked);

    PostcardStageViewSettings _settings;
    PostcardEvent* _event = nullptr;
    PostcardController* _controller = nullptr;
    const PostcardEventScreenCreateSettings* _screenSettings = nullptr;
    std::vector<Ref<PostcardLevelView>> _levelViews;
    StageState _state = StageState::Locked;
    uint32_t _stageNumber = 0;
    Vec2 _cellSize{0, 0};

    Ref<Node> _winAnimationRoot;
    Ref<Node> _cardLockedGO;
    Ref<Node> _cardUnlockedGO;
    Ref<Label> _lockedText;
    /// The picture's inset from the card's edge.
    Ref<Node> _cardFrame;
    Ref<Image> _background;
    /// The background's own picture, for the mask: the image may show a stand-in while it is painted ahead.
    SpritePtr _backgroundPicture;
    Ref<Image> _levelImage;
    Ref<Node> _gridLayout;
    Ref<PostcardStageCounter> _counter;
    Ref<CanvasGroup> _canvasGroup;
    Ref<Button> _missClickButton;
    Ref<Image> _glowImage;
    Ref<Image> _shadowImage;
    Tween _tween;
    Sequence _winSequence;
};

/// Places the screen's bands (countdown or wallet, cards, paginator, play button) and decides the card's side.
class PostcardScreenDynamicConfigurator final : public Component {
public:
    static constexpr float kIphoneSeWidthBorder = 330;
    /// The tablet's bands need a root this large each way.
    static constexpr float kTabletLeastSide = 600;
    /// The least free height for each share of it, where the card had to shrink to leave it.
    static constexpr float kLeastShareUnit = 12;

    struct Roots {
        Ref<Node> root, timerRoot, timerRootThroughProgress, walletRoot, cardsRoot, paginatorRoot, buttonRoot;
    };
    explicit PostcardScreenDynamicConfigurator(Roots roots) : _roots(std::move(roots)) {}

    void Init(const PostcardEventScreenDynamicConfiguratorSettings& settings) { _settings = settings; }
    void Configure(bool isThroughProgress);
    void SetAvatarBadgeRoot(Node* root) { _avatarBadgeRoot = root; }
    float CardSize() const { return _cardSize; }

private:
    /// `room` is the height that the fixed bands leave, `shares` the free height's shares. The card fits it as well as
    /// the width: a window squarer or smaller than the device's would otherwise push it out at the bottom or the sides.
    void PhoneCard(float w, float room, float shares);
    void TabletCard(float w, float h, bool landscape, float room, float shares);
    void FitCard(float side, float room, float shares);
    void AvatarBadgePhone(float w);

    Roots _roots;
    PostcardEventScreenDynamicConfiguratorSettings _settings;
    Ref<Node> _avatarBadgeRoot;
    float _cardSize = 0;
};

}  // namespace veltrix::postcard
