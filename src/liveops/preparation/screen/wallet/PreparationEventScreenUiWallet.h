#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"
#include "engine/ui/canvas/Canvas.h"

namespace veltrix::preparation {

struct EventPreparationWalletAnimationSettings;

/// Where a flying unit gathers, how large it is there, and when it is made and leaves.
struct CurrencyFlyPoint {
    Ref<Node> TargetPosition;
    uint32_t CreateOrder = 0;
    uint32_t FlyOrder = 0;
};

/// The event-currency counter of the event screen. When bought progress replays, units pop out of it, gather around
/// it and fly along curves into the steps they paid for while the number counts down.
class PreparationEventScreenUiWallet final : public Component {
public:
    static ui::Element Template();

    /// `flyIcon` is the picture of the flying units; without it they show `currencyIcon`.
    void Configure(SpritePtr currencyIcon, SpritePtr flyIcon = nullptr);
    void SetActive(bool active);
    void SetValue(int value);
    int CurrentValue() const { return _currentValue; }
    Node* Root() const { return _root; }

    /// Absent actions are skipped.
    void DoSpendAnimation(int sortingOrder, int spendCurrencyValue, Node* target, Action tileLockerAnimationAction,
                          Action sliderAction, Action onCompleteAction,
                          const EventPreparationWalletAnimationSettings& settings, int finalCurrencyValue);
    void DoSpendAnimation(int sortingOrder, int spendCurrencyValue, const std::vector<Node*>& targets,
                          Action tileLockerAnimationAction, Action sliderAction, Action onCompleteAction,
                          const EventPreparationWalletAnimationSettings& settings, int finalCurrencyValue);

    /// The six points of a flight from the gathering point past the corner to the target.
    static std::vector<Vec2> CreatePoints(Vec2 point1, Vec2 point2, Vec2 point3);
    Vec2 GetCorner(const Node& startRt, const Node& centerRt, const Node& targetRt, bool inverseCorner) const;
    static int GetTargetInd(size_t targets, size_t i);

    const std::vector<CurrencyFlyPoint>& OneKeyPoints() const { return _oneKeyRtList; }
    int FlyingCount() const;
    /// The parent of the flying units.
    Node* FlyLayer() const { return _animationRoot; }

protected:
    void OnDestroy() override;

private:
    ui::Element Compose();
    std::pair<Node*, Image*> CreateFlyObject();
    void InsertFlyTween(Sequence& sequence, Image* image, Node* rect, float delay, std::vector<Vec2> path,
                        const EventPreparationWalletAnimationSettings& settings, bool isArabic, bool additional);
    /// Each point's unit pops out of the wallet to its point and flies on to its target.
    void LaunchUnits(Sequence& sequence, const std::vector<CurrencyFlyPoint>& points,
                     const std::function<Node*(size_t)>& targetOf, float flyStart,
                     const EventPreparationWalletAnimationSettings& settings, bool rtl);
    Sequence BeginSpend(int sortingOrder, const EventPreparationWalletAnimationSettings& settings);
    void FinishSpend(Sequence& sequence, float flyStart, int spendCurrencyValue, Action tileLockerAnimationAction,
                     Action sliderAction, Action onCompleteAction,
                     const EventPreparationWalletAnimationSettings& settings, int finalCurrencyValue);

    Ref<Node> _root;
    Ref<Label> _value;
    Ref<Image> _currencyIcon;
    SpritePtr _flyIcon;
    int _currentValue = 0;
    std::vector<CurrencyFlyPoint> _oneKeyRtList;
    std::vector<CurrencyFlyPoint> _twoKeyRtList;
    std::vector<CurrencyFlyPoint> _threeKeyRtList;
    std::vector<CurrencyFlyPoint> _multipleKeyRtList;
    std::vector<CurrencyFlyPoint> _multipleKeyRtListTable;
    Ref<Node> _animationRoot;
    Ref<Canvas> _animationCanvas;
    Sequence _sequence;
};

}  // namespace veltrix::preparation
