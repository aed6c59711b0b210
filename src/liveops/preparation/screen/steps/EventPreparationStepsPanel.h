/*
 * Declares a horizontally scrolling panel that maps step indexes to live items and keeps spare
 * ones in a pool. Callers configure it with an event and its steps first; scrolling, animations
 * and data updates then work on that stored list. Item pointers handed out are good for one index
 * only while it stays live, because scrolling can pass the item on to another step.
 */
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/ScrollView.h"
#include "liveops/preparation/screen/EventPreparationScreenHelper.h"

namespace veltrix::preparation {

class EventPreparationStepItem;

/// The strip of reward steps under the field: a sideways list that keeps only the visible items alive and brings the
/// current step to its middle.
class EventPreparationStepsPanel final : public Component {
public:
    static ui::Element Template();

    // The data is taken by value and may be moved in. Progress is updated separately from the
    // view, and only when asked for.
    void Configure(uint32_t eventId, std::vector<EventPreparationStepData> stepsData, bool needUpdateProgress,
                   Callback<EventPreparationStepItem*> onItemClick, bool resetScroll);
    void ForceScrollToIndex(int index);
    void ItemsInteractable(bool interactable);
    void RunStartAnimation(int index, Action onComplete = {});
    void RunScrollToAnimation(int index, float duration);
    void RunHideAnimation();
    void UpdateStepsDataWithAnimation(std::vector<EventPreparationStepData> stepsData);
    void ForceUpdateStepsData(std::vector<EventPreparationStepData> stepsData);
    void CreateItemsInTheList(std::vector<EventPreparationStepData> stepsData, int index);
    void SetGiftScale(float scale);
    // Null for a step that has no live item, which includes valid steps outside the view.
    EventPreparationStepItem* GetItem(int index) const;
    void StopAnimations();
    // Only stores the list; the icons follow at the next refresh of the items' contents.
    void SetAwardedIndexesList(std::optional<std::vector<int>> indexes) { _awardedIndexes = std::move(indexes); }
    int GetItemsShiftToCenter() const;
    void OnOrientationChanged();
    void SetScrollEnabled(bool enabled);

    ScrollView* Scroll() const { return _scroll; }
    // Both ends of the range are inclusive, and both are -1 while the panel shows nothing.
    int CurrentLeftIndex() const { return _currentLeftIndex; }
    int CurrentRightIndex() const { return _currentRightIndex; }
    size_t PooledCount() const { return _pooledItems.size(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    ui::Element Compose();
    void Measure();
    void SizeContent();
    Vec2 GetNormalizedPosForIndex(int index) const;
    bool CanAnimateScrollToIndex(int index) const;
    float ScrollRange() const;
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);
    void UpdateItemsInTheList();
    void OnScrolled(Vec2);
    void CreateItem(int index);
    void PlaceItem(EventPreparationStepItem& item, int index) const;
    void DestroyItemsBetweenIndices(int from, int to);
    void CreateItemsBetweenIndices(int from, int to);
    void UpdateItemContentsBetweenIndices(int from, int to);
    Tween ScrollTween(int index, float duration);

    Ref<CanvasGroup> _canvasGroup;
    Ref<ScrollView> _scroll;
    Ref<Node> _viewport;
    Ref<Node> _content;
    Ref<Node> _strip;
    // Keyed by step index. It can hold more than the current range, as items are also made ahead
    // of a scroll.
    std::map<int, EventPreparationStepItem*> _items;
    // Inactive items without a step; an item is either here or in the map.
    std::vector<EventPreparationStepItem*> _pooledItems;
    uint32_t _eventId = 0;
    std::vector<EventPreparationStepData> _stepsData;
    float _itemWidth = 0;
    float _viewportWidth = 0;
    float _contentOffset = 0;
    int _currentLeftIndex = -1;
    int _currentRightIndex = -1;
    bool _itemsInteractable = true;
    // The one animation of the panel itself; the items run and stop their own.
    Tween _tween;
    Callback<EventPreparationStepItem*> _onItemClick;
    std::optional<std::vector<int>> _awardedIndexes;
};

}  // namespace veltrix::preparation
