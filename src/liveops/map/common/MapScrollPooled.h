#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/controls/ScrollView.h"
#include "liveops/map/common/MapBackdropViews.h"
#include "liveops/map/common/MapLayout.h"
#include "liveops/map/common/MapLevelPooledVc.h"
#include "liveops/map/common/MapStageBridgePooledVc.h"

namespace veltrix::map {

/// The views made from the look hold it, so that a screen handed a new look leaves none pointing at the old one.
struct MapScrollContentPooledSettings {
    std::shared_ptr<const MapBuilderPooledSettings> builderSettings;
    float bridgeVerticalOffset = 30;
};

/// Idle views of each kind, reused first in, first out; none is destroyed while the screen lives.
class MapPool {
public:
    void Initialize(Node* poolRt, std::shared_ptr<const MapBuilderPooledSettings> settings, bool isTablet,
                    bool isLandscape);
    void SetLandscape(bool isLandscape) { _isLandscape = isLandscape; }

    MapLevelPooledVc* GetLevel(Node* parent, MapLevelPooledData& data);
    void ReleaseLevel(MapLevelPooledVc* view);
    MapNodePooledVc* GetNode(Node* parent, const MapNodePooledData& data);
    void ReleaseNode(MapNodePooledVc* view, const MapNodePooledData& data);
    MapBackgroundObjectPooledVc* GetBackground(Node* parent, const MapBackgroundObjectPooledData& data);
    void ReleaseBackground(MapBackgroundObjectPooledVc* view);
    MapStageBridgePooledVc* GetStageBridge(Node* parent, const MapStageBridgePooledData& data);
    void ReleaseStageBridge(MapStageBridgePooledVc* view);
    MapObjectBeforeStartPooledVc* GetObjectBeforeStart(Node* parent, const MapObjectBeforeStartPooledData& data);
    void ReleaseObjectBeforeStart(MapObjectBeforeStartPooledVc* view);
    MapObjectAfterFinishPooledVc* GetObjectAfterFinish(Node* parent, const MapObjectAfterFinishPooledData& data);
    void ReleaseObjectAfterFinish(MapObjectAfterFinishPooledVc* view);

    /// Views made so far, of every kind.
    int CreatedCount() const { return _created; }

private:
    /// The map's road colour, stored at 8 bits a channel.
    Color RoadColor() const;
    template <class View>
    View* Take(std::deque<Ref<View>>& queue, Node* parent, const ViewTemplate<View>& make, bool& isNew);
    template <class View>
    void Park(std::deque<Ref<View>>& queue, View* view);

    Ref<Node> _poolRt;
    std::shared_ptr<const MapBuilderPooledSettings> _settings;
    std::deque<Ref<MapLevelPooledVc>> _poolLevels;
    std::deque<Ref<MapNodePooledVc>> _poolNodesStart;
    std::deque<Ref<MapNodePooledVc>> _poolNodesMiddle;
    std::map<int, std::deque<Ref<MapNodePooledVc>>> _poolNodesFinish;
    std::deque<Ref<MapBackgroundObjectPooledVc>> _poolBackgrounds;
    std::deque<Ref<MapStageBridgePooledVc>> _poolStageBridges;
    std::deque<Ref<MapObjectBeforeStartPooledVc>> _poolBeforeStart;
    std::deque<Ref<MapObjectAfterFinishPooledVc>> _poolAfterFinish;
    bool _isTablet = false;
    bool _isLandscape = false;
    int _created = 0;
};

/// Follows the scroll and keeps views for exactly the records within the window and its margin.
class MapScrollControllerPooled : public engine::Component {
public:
    struct Holders {
        Node* root = nullptr;
        Node* nodes = nullptr;
        Node* levels = nullptr;
        Node* backgrounds = nullptr;
        Node* stageBridges = nullptr;
        Node* objectsBeforeStart = nullptr;
        Node* objectsAfterFinish = nullptr;
        /// The path section, as wide as the path.
        Node* dynamic = nullptr;
        /// Idle views wait here, outside the content.
        Node* pool = nullptr;
    };

    void Bind(engine::ScrollView* scroll, const Holders& holders);
    void Show(MapBuilderPooledDataOutput* data, const MapScrollContentPooledSettings& settings);
    /// Parks every view shown, while the records they were shown for still live: a map shown again replaces them.
    void ReleaseAll();
    void OnOrientationChanged();
    void GoToNormalizedPosY(float posY, bool isAnimated, Action onDone);
    MapLevelPooledVc* TryGetLevelVc(const MapLevelPooledData& data) const;
    MapStageBridgePooledVc* TryGetBridgeVc(const MapStageBridgePooledData& data) const;
    void ManualSetNormalizedPosition(float posY) { OnScrolled(posY); }
    void SetRotationState(bool isRotation) { _isRotation = isRotation; }

    void ConfigureDynamicSection();
    void CalculateThreshold();
    void RecalculateObjects(bool isForce);
    /// Bottom and top of the window, in content units.
    std::pair<float, float> GetBounds() const;
    void OnScrolled(float position);

    const MapPool& Pool() const { return *_pool; }
    float ThresholdPoints() const { return _thresholdPoints; }
    float ObjectBoundOffset() const { return _objectBoundOffset; }
    float NormalizedScrollPosition() const { return _normalizedScrollPosition; }
    size_t VisibleLevelCount() const { return _visibleLevels.size(); }
    size_t VisibleViewCount() const;
    /// The records that have a view now, for checks of the window.
    std::vector<const MapLevelPooledData*> VisibleLevels() const;
    std::vector<const MapNodePooledData*> VisibleNodes() const;

protected:
    void OnDestroy() override;

private:
    float ViewHeight() const;
    float ContentHeight() const;
    float CurrentNormalized() const;
    void HideUnfocused(float bottom, float top);
    void ShowFocused(float bottom, float top);
    void ApplyBridges(bool isLandscape);
    void ApplyBackgrounds(bool isLandscape);
    void SetBridgesPercent(float percent, bool animated);
    void OnScrollValueChanged(Vec2 position) { OnScrolled(position.y); }

    Ref<engine::ScrollView> _scroll;
    Holders _holders;
    float _thresholdPoints = 60;
    float _objectBoundOffset = 200;
    MapBuilderPooledDataOutput* _data = nullptr;
    MapScrollContentPooledSettings _settings;
    std::unique_ptr<MapPool> _pool;
    std::unordered_map<const MapNodePooledData*, MapNodePooledVc*> _visibleNodes;
    std::unordered_map<const MapBackgroundObjectPooledData*, MapBackgroundObjectPooledVc*> _visibleBackgrounds;
    MapObjectBeforeStartPooledVc* _visibleObjectBeforeStart = nullptr;
    MapObjectAfterFinishPooledVc* _visibleObjectAfterFinish = nullptr;
    std::unordered_map<const MapLevelPooledData*, MapLevelPooledVc*> _visibleLevels;
    std::unordered_map<const MapStageBridgePooledData*, MapStageBridgePooledVc*> _visibleBridges;
    float _thresholdNormalized = 1;
    bool _isRotation = false;
    float _normalizedScrollPosition = 0;
    float _lastNormalizedScrollPosition = 0;
    engine::Tween _goTo;
};

/// Plays the stage-unlock scroll: the padlock opens, then the map scrolls up past the bridge.
class MapScrollPooledCommonAnimator {
public:
    void Initialize(engine::ScrollView* scrollRect, float duration, engine::Ease ease, float bridgeOffset);
    /// False, doing nothing, while another unlock plays.
    bool RunUnlockAnimation(MapStageBridgePooledVc* bridge, std::function<void(float)> positionCallback,
                            std::function<void()> onDone);
    /// Stops the unlock under way where it stands and gives the map its drags back; its completion never runs.
    void Stop();
    void DoDestroy();
    bool IsAnimationPlaying() const { return _isAnimationPlaying; }

private:
    void OnBridgeState(MapStageBridgePooledVc::StageBridgeAnimationState state);

    Ref<engine::ScrollView> _scrollRect;
    float _scrollAnimationDuration = 1.5f;
    engine::Ease _scrollAnimationEase = engine::Ease::InOutCubic;
    float _animationBridgeOffset = 30;
    bool _isAnimationPlaying = false;
    bool _isScrollStarted = false;
    std::function<void()> _onAnimationUnlockDone;
    std::function<void(float)> _normalizedPosYCallback;
    engine::Tween _animationSequence;
    float _bridgePosTopY = 0;
    Ref<MapStageBridgePooledVc> _bridge;
    /// Drops the callbacks of a scroll that outlives this animator.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

/// The map component of the event screen: builds the layout, sizes the content, scrolls and animates.
class MapScrollContentPooled : public engine::Component {
public:
    /// A viewport filling `parent` with its scroll, content, backdrop and holders.
    static MapScrollContentPooled* Create(Node* parent);

    void Subscribe(MapLevelClickDelegate callback);
    void Unsubscribe();
    /// A map shown again drops the level and stage steps under way on the old one, with their completions: their
    /// views go back to the pool, and the caller plays what is still unwatched on the new map.
    void Show(const MapScrollContentPooledSettings& scrollSettings, bool isCompleted,
              std::vector<uint32_t> medalsByLevels, std::vector<uint32_t> levelsByStages, uint32_t currentStageIndex,
              uint32_t currentLevelIndex, MapLevelStateType currentLevelState, float currentLevelProgress);
    void GoToLevel(uint32_t globalLevelIndex, uint32_t stageIndex, bool isAnimated, Action onDone);
    void ShowLevelAnimation(uint32_t currentLevelIndexGlobal, bool isComplete, MapLevelStateType nextLevelState,
                            Action onAnimationDone);
    void ShowStageAnimation(uint32_t currentStageIndex, uint32_t currentLevelIndexGlobal,
                            MapLevelStateType nextLevelState, Action onAnimationDone);
    void OnOrientationChanged();
    void AfterMapBuilt();
    float GetBridgeY(uint32_t stageIndex) const;
    /// Gives a level's medal badge another picture, on its record and on its view when it has one.
    void SetLevelBadge(uint32_t globalLevelIndex, SpritePtr sprite);

    engine::ScrollView& Scroll() const { return *_scrollRect; }
    MapScrollControllerPooled& Controller() const { return *_scrollController; }
    MapBackgroundController& Background() const { return *_background; }
    const MapBuilderPooledDataOutput& Data() const { return *_data; }
    MapBuilderPooledDataOutput& MutableData() { return *_data; }
    const MapScrollPooledCommonAnimator& Animator() const { return _animator; }
    void SetScrollAnimationDuration(float seconds) { _scrollAnimationDuration = seconds; }

protected:
    void OnDestroy() override;

private:
    void OnLevelClick(uint32_t global, uint32_t stage, uint32_t local, Node* pressed);

    Ref<Node> _holder;
    Ref<MapBackgroundController> _background;
    Ref<engine::ScrollView> _scrollRect;
    Ref<MapScrollControllerPooled> _scrollController;
    float _scrollAnimationDuration = 1.5f;
    engine::Ease _scrollAnimationEase = engine::Ease::InOutCubic;
    MapScrollPooledCommonAnimator _animator;
    float _positioningOffset = 30;
    std::unique_ptr<MapBuilderPooledDataOutput> _data;
    bool _isSubscribed = false;
    MapLevelClickDelegate _levelPlayCallback;
};

}  // namespace veltrix::map
