/*
 * Declares a wallet component that holds an optional balance and keeps two tween sequences, one
 * for rewards coming in and one for spending. The constructor takes the layout, while Init takes
 * the sorting order, event id, animation settings and sprites. Balances then arrive as unsigned
 * values through the state, update and animation calls. ShowFlies stands apart from the wallet:
 * its whole input is one Flies record, and the caller gets the resulting sequence back.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "liveops/postcard/ui/screen/PostcardEventScreenSettings.h"
#include "localization/components/LocalizedRichFont.h"

namespace veltrix::postcard {

// A forward declaration is enough because this header uses only pointers to the view; code that
// touches its members needs the full definition.
class PostcardLevelView;

/// The flight of income keys from a stack to the wallet.
class PostcardMovesIncomeAnimation {
public:
    // The nodes, canvas group and settings are raw pointers that keep nothing alive. ShowFlies
    // returns a Sequence, so whatever its tweens still reach through them has to outlive that
    // sequence.
    struct Flies {
        Node* start = nullptr;
        Node* end = nullptr;
        CanvasGroup* counterGroup = nullptr;
        std::vector<uint32_t> fragments;
        SpritePtr flySprite;
        Node* parent = nullptr;
        const PostcardWalletAnimationSettings* settings = nullptr;
        /// (fragment, index), as a fly starts and as it lands.
        Callback<uint32_t, int> onStartSpent;
        Callback<uint32_t, int> onFinishSpent;
        Action onComplete;
        bool isArabic = false;
    };
    static Sequence ShowFlies(const Flies& flies);
};

/// The key wallet of the screen: the balance, the income animation and the keys that fly onto bought tiles.
class PostcardEventScreenWallet final : public Component {
public:
    static ui::Element Template(const PostcardEventScreenWalletSettings& settings);

    // Takes the settings by value and moves them, so a temporary costs no copy. Only the layout is
    // filled here; the balance stays empty and the animation settings and sprites stay null.
    explicit PostcardEventScreenWallet(PostcardEventScreenWalletSettings settings) : _layout(std::move(settings)) {}

    void Init(int sortingOrder, const PostcardWalletAnimationSettings* settings,
              const PostcardWalletAnimationSprites* sprites, uint32_t eventId);
    void SetState(bool active, uint32_t value);
    void UpdateCurrencyValue(uint32_t value);
    void PrepareAnimation(uint32_t value);
    void LaunchAnimationLogic(uint32_t startValue, uint32_t value, uint32_t endValue);
    // The callbacks share the type Action, so two passed in the wrong order still compile; match
    // them to the parameter names. Only this overload, for a single node, accepts an onKill.
    void DoSpendAnimation(uint32_t finalCurrencyValue, uint32_t spendCurrencyValue, Node* target,
                          Action tileLockerAnimationAction, Action buttonUnlockAction, Action onCompleteAction,
                          Action onKill);
    // This overload serves several level views and takes three callbacks, with sliderAction in the
    // place where the single-node form has buttonUnlockAction.
    void DoSpendAnimation(uint32_t finalCurrencyValue, uint32_t spendCurrencyValue,
                          const std::vector<PostcardLevelView*>& targets, Action tileLockerAnimationAction,
                          Action sliderAction, Action onCompleteAction);
    void TryStopAnimation();
    // Expands three points into the fixed array of six that both fly tween inserters accept.
    virtual std::array<Vec2, 6> CreatePoints(Vec2 point1, Vec2 point2, Vec2 point3) const;

    static std::vector<uint32_t> GetFragments(uint32_t totalAmount, uint32_t fragmentsLimit);
    static int GetTargetInd(int targetsCount, int i);

    // An empty result means no balance is stored, which differs from a stored 0, so check it
    // before dereferencing.
    std::optional<uint32_t> CurrentValue() const { return _currentValue; }
    const std::string& ValueText() const;
    // True while either sequence is active, so a finished spend still reports true if the income
    // sequence is running.
    bool IsAnimating() const { return _spendSequence.IsActive() || _getRewardAnimationSequence.IsActive(); }
    Node* Icon() const { return _walletCurrencyIcon; }
    Node* AnimationRoot() const { return _animationRoot; }
    /// The income's content, its stack of keys and its "+N" pill.
    Node* IncomeContent() const { return _currencyAnimatedContentParent; }
    Node* IncomeStack() const { return _currencyRectTransform; }
    Node* IncomeTarget() const { return _currencyAnimatedContentParentPositionTarget; }
    const std::string& IncomeCounterText() const;

private:
    void Awake() override;
    std::pair<Node*, Image*> CreateFlyObject();
    /// A fly of the spend onto `target`; gives the time its flight starts.
    float InsertMainFly(const CurrencyFlyPoint& point, float stageDelay, Vec2 target, bool isArabic);
    /// Where a fly leaves its mark: the marks are rectangles around the key icon, not nodes of their own.
    static Vec2 GetCorner(const Rect& startRt, bool isArabic);
    // Adds to the sequence passed by reference, so the caller's own sequence changes; being const,
    // it leaves the wallet's direct members alone.
    void InsertFlyTween(Sequence& sequence, Node* fly, Image* image, float delay, const std::array<Vec2, 6>& points,
                        bool isArabic) const;
    void InsertAdditionalFlyTween(Sequence& sequence, Node* fly, Image* image, float delay,
                                  const std::array<Vec2, 6>& points, bool isArabic) const;
    /// A fly point's rectangle, in world units, around the key icon.
    Rect PointRect(const CurrencyFlyPoint& point) const;
    void AddCountdown(Sequence& sequence, uint32_t finalValue, uint32_t spend);
    bool IsArabic() const;

    PostcardEventScreenWalletSettings _layout;
    // Borrowed and null by default, so the settings object must outlive each use through this
    // pointer. _defaults, in contrast, is a value that lives as long as the wallet.
    const PostcardWalletAnimationSettings* _settings = nullptr;
    PostcardWalletAnimationSettings _defaults;
    const PostcardWalletAnimationSprites* _sprites = nullptr;
    std::optional<uint32_t> _currentValue;
    uint32_t _eventId = 0;
    int _sortingOrder = 0;
    Sequence _getRewardAnimationSequence;
    Sequence _spendSequence;

    Ref<Node> _rootRectTransform;
    Ref<Node> _walletCurrencyIcon;
    Ref<Label> _valueText;
    Ref<localization::LocalizedRichFont> _valueFont;
    Ref<Node> _animationRoot;
    Ref<Node> _currencyRectTransform;
    Ref<Node> _currencyTargetRectTransform;
    Ref<Node> _currencyAnimatedParent;
    Ref<Node> _currencyAnimatedContentParent;
    Ref<Node> _currencyAnimatedContentParentPositionTarget;
    Ref<CanvasGroup> _currencyContentCanvasGroup;
    Ref<Image> _currencyAnimationImage;
    Ref<Image> _currencyAnimationImageShadow;
    Ref<CanvasGroup> _currencyCounterCanvasGroup;
    Ref<Label> _currencyCounterText;
    Ref<localization::LocalizedRichFont> _currencyCounterFont;
    Ref<Node> _currencyCounterRect;
};

}  // namespace veltrix::postcard
