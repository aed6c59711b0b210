/*
 * Shows a tall map with views for just the part near the window. MapScrollContentPooled builds the
 * nodes and the records; the controller compares the records with the visible band on scrolling,
 * takes views from MapPool for those that enter and returns those that leave. Views are mostly
 * tracked by their record's address, so they must be released before records are freed. When a
 * level is won, the records change first and a chain of callbacks follows: the won level, the
 * bridge with its scroll, the next level. A step without a view passes straight on.
 */
#include "liveops/map/common/MapScrollPooled.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/screen/ScreenUtils.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Mask.h"

namespace veltrix::map {

namespace tween = engine::tween;
using NodeTypes = MapNodePooledData::NodeTypes;
using BridgeStep = MapStageBridgePooledVc::StageBridgeAnimationState;

namespace {

/// Below this the map has nothing to scroll, and every normalised position is 0. Wider than the smallest float: a
/// range this small is rounding of equal heights, and dividing by it would only give vast positions.
constexpr float kNoRange = std::numeric_limits<float>::epsilon();

/// The normalised scroll position of a content offset; 0 for a map no taller than its viewport.
float Normalized(float offset, float view, float content) {
    // An offset of 500 with a view of 1000 and content of 3000 gives 500 / 2000 = 0.25. Nothing is
    // clamped, so 2500 gives 1.25 and limiting is left to the caller.
    const float range = content - view;
    return range > kNoRange ? offset / range : 0;
}

// A record reaches from its position up by its height. Touching counts as inside: one from 100 to
// 200 is in a band that starts at 200.
bool InWindow(Vec2 position, float height, float bottom, float top) {
    return position.y <= top && position.y + height >= bottom;
}

Node* Stretched(const char* name, Node* parent) {
    Node* node = Node::Create(name, parent);
    node->Stretch();
    return node;
}

}  // namespace

// Pool

void MapPool::Initialize(Node* poolRt, std::shared_ptr<const MapBuilderPooledSettings> settings, bool isTablet,
                         bool isLandscape) {
    _poolRt = poolRt;
    _settings = std::move(settings);
    _isTablet = isTablet;
    _isLandscape = isLandscape;
}

// Hands out the view parked longest ago, or makes one. isNew tells the caller that the view still
// needs its one-time Initialize.
template <class View>
View* MapPool::Take(std::deque<Ref<View>>& queue, Node* parent, const ViewTemplate<View>& make, bool& isNew) {
    while (!queue.empty()) {
        View* view = queue.front();
        queue.pop_front();
        if (!view) continue;
        view->GetNode()->SetParent(parent);
        isNew = false;
        return view;
    }
    isNew = true;
    ++_created;
    return make(parent);
}

template <class View>
void MapPool::Park(std::deque<Ref<View>>& queue, View* view) {
    // The pool's root is created inactive, so moving the view under it is what hides it. The
    // caller must stop tracking the view, or it could be handed out while still in use.
    view->GetNode()->SetParent(_poolRt);
    queue.push_back(view);
}

MapLevelPooledVc* MapPool::GetLevel(Node* parent, MapLevelPooledData& data) {
    bool isNew = false;
    MapLevelPooledVc* view = Take(_poolLevels, parent, _settings->levelTemplate, isNew);
    // This pointer aims at levelSettings but shares ownership of the whole settings object, so the
    // view keeps its look alive without a copy.
    if (isNew) view->Initialize({_settings, &_settings->levelSettings});
    view->PooledActivate(&data);
    return view;
}

void MapPool::ReleaseLevel(MapLevelPooledVc* view) {
    view->PooledDeactivate();
    Park(_poolLevels, view);
}

Color MapPool::RoadColor() const {
    const Color path = _settings->eventVisualSettings.pathColor;
    // Rounds a channel to the nearest of 255 steps after clamping it: 0.5 becomes 128 / 255, about
    // 0.502, and 1.3 becomes 1.
    const auto byte = [](float channel) { return std::round(std::clamp(channel, 0.0f, 1.0f) * 255) / 255; };
    return {byte(path.r), byte(path.g), byte(path.b), byte(path.a)};
}

// Template and queue have to be chosen together, since a queue holds views of one template; finish
// nodes have one per index. Types other than Middle and Finish fall to the start pair.
MapNodePooledVc* MapPool::GetNode(Node* parent, const MapNodePooledData& data) {
    const MapBuilderPooledNodePair* pair = &_settings->startNode;
    std::deque<Ref<MapNodePooledVc>>* queue = &_poolNodesStart;
    if (data.nodeType == NodeTypes::Middle) {
        pair = &_settings->middleNode;
        queue = &_poolNodesMiddle;
    } else if (data.nodeType == NodeTypes::Finish) {
        pair = &_settings->finishNodes.at(size_t(data.nodeInTypeIndex));
        queue = &_poolNodesFinish[data.nodeInTypeIndex];
    }
    bool isNew = false;
    MapNodePooledVc* view = Take(*queue, parent, pair->nodeTemplate, isNew);
    if (isNew) view->Initialize(RoadColor());
    view->PooledActivate(data);
    return view;
}

// Needs the record the view was taken with: its type and index name the queue, and a wrong one
// would mix views of different templates.
void MapPool::ReleaseNode(MapNodePooledVc* view, const MapNodePooledData& data) {
    switch (data.nodeType) {
        case NodeTypes::Start: Park(_poolNodesStart, view); break;
        case NodeTypes::Middle: Park(_poolNodesMiddle, view); break;
        case NodeTypes::Finish: Park(_poolNodesFinish[data.nodeInTypeIndex], view); break;
    }
}

MapBackgroundObjectPooledVc* MapPool::GetBackground(Node* parent, const MapBackgroundObjectPooledData& data) {
    bool isNew = false;
    MapBackgroundObjectPooledVc* view = Take(_poolBackgrounds, parent, _settings->backgroundTemplate, isNew);
    if (isNew) view->Initialize(_isTablet);
    // Set at each take, because a view parked while the screen turned was not among those OnRotate
    // reached.
    view->SetLandscape(_isLandscape);
    view->PooledActivate(data);
    return view;
}

void MapPool::ReleaseBackground(MapBackgroundObjectPooledVc* view) {
    view->PooledDeactivate();
    Park(_poolBackgrounds, view);
}

MapStageBridgePooledVc* MapPool::GetStageBridge(Node* parent, const MapStageBridgePooledData& data) {
    bool isNew = false;
    MapStageBridgePooledVc* view = Take(_poolStageBridges, parent, _settings->stageBridgeTemplate, isNew);
    if (isNew) view->Initialize(_settings->stageBridgeSettings, RoadColor());
    view->PooledActivate(data);
    return view;
}

void MapPool::ReleaseStageBridge(MapStageBridgePooledVc* view) {
    view->PooledDeactivate();
    Park(_poolStageBridges, view);
}

MapObjectBeforeStartPooledVc* MapPool::GetObjectBeforeStart(Node* parent, const MapObjectBeforeStartPooledData& data) {
    bool isNew = false;
    MapObjectBeforeStartPooledVc* view = Take(_poolBeforeStart, parent, _settings->beforeStartTemplate, isNew);
    view->PooledActivate(data);
    return view;
}

void MapPool::ReleaseObjectBeforeStart(MapObjectBeforeStartPooledVc* view) {
    Park(_poolBeforeStart, view);
}

MapObjectAfterFinishPooledVc* MapPool::GetObjectAfterFinish(Node* parent, const MapObjectAfterFinishPooledData&) {
    bool isNew = false;
    // Its template places it; it is never activated with its record.
    return Take(_poolAfterFinish, parent, _settings->afterFinishTemplate, isNew);
}

void MapPool::ReleaseObjectAfterFinish(MapObjectAfterFinishPooledVc* view) {
    Park(_poolAfterFinish, view);
}

// Scroll controller

void MapScrollControllerPooled::Bind(engine::ScrollView* scroll, const Holders& holders) {
    _scroll = scroll;
    _holders = holders;
}

float MapScrollControllerPooled::ViewHeight() const {
    return _scroll->Viewport()->Height();
}

float MapScrollControllerPooled::ContentHeight() const {
    return _scroll->Content()->Height();
}

void MapScrollControllerPooled::Show(MapBuilderPooledDataOutput* data, const MapScrollContentPooledSettings& settings) {
    _data = data;
    // A map shown again on the same look takes back the views it parked: a new pool would leave them idle under the
    // pool's root for the screen's life, and make a full set more at every showing.
    if (!_pool || _settings.builderSettings != settings.builderSettings) _pool = std::make_unique<MapPool>();
    // Stored after the pool check, which needs the old settings to compare, and before
    // ConfigureDynamicSection, which reads the new ones.
    _settings = settings;
    ConfigureDynamicSection();
    _pool->Initialize(_holders.pool, settings.builderSettings, core::ScreenUtils::IsTablet(),
                      core::ScreenUtils::IsLandscape());
    CalculateThreshold();
    // Forced, since the position may be the same as at the last recalculation and the threshold
    // would then skip the first views.
    RecalculateObjects(true);
    // Once, however often the map is shown: each showing's handler ran every scroll again.
    _scroll->ValueChanged.UnsubscribeAll(this);
    _scroll->ValueChanged.Subscribe(this, &MapScrollControllerPooled::OnScrollValueChanged);
}

void MapScrollControllerPooled::ReleaseAll() {
    // On the first show there is neither pool nor data. Otherwise the records must still be alive
    // here, as ReleaseNode reads them.
    if (!_pool || !_data) return;
    _goTo.Kill();
    for (const auto& [record, view] : _visibleNodes) _pool->ReleaseNode(view, *record);
    for (const auto& [record, view] : _visibleBackgrounds) _pool->ReleaseBackground(view);
    for (const auto& [record, view] : _visibleLevels) _pool->ReleaseLevel(view);
    for (const auto& [record, view] : _visibleBridges) _pool->ReleaseStageBridge(view);
    if (_visibleObjectBeforeStart) _pool->ReleaseObjectBeforeStart(std::exchange(_visibleObjectBeforeStart, nullptr));
    if (_visibleObjectAfterFinish) _pool->ReleaseObjectAfterFinish(std::exchange(_visibleObjectAfterFinish, nullptr));
    _visibleNodes.clear();
    _visibleBackgrounds.clear();
    _visibleLevels.clear();
    _visibleBridges.clear();
    _data = nullptr;
}

void MapScrollControllerPooled::OnDestroy() {
    if (_scroll) _scroll->ValueChanged.UnsubscribeAll(this);
    _goTo.Kill();
}

void MapScrollControllerPooled::ConfigureDynamicSection() {
    const MapBuilderPooledSettings& settings = *_settings.builderSettings;
    // With a maximum of 900 and an indent of 40, content 1080 wide gives min(900, 1000) = 900, and
    // 720 wide gives 640. The height delta of 0 keeps the path as tall as its parent.
    const float width = std::min(settings.pathMaxWidth, _scroll->Content()->Width() - 2 * settings.pathMinIndent);
    _holders.dynamic->SetSizeDelta({width, 0});
}

void MapScrollControllerPooled::CalculateThreshold() {
    const float range = ContentHeight() - ViewHeight();
    // Turns a distance in points into a share of the range: 50 points over 2000 are 0.025. It has
    // to be worked out again when either height changes. Without a range, 1 is used instead of
    // dividing by zero.
    _thresholdNormalized = std::abs(range) < kNoRange ? 1 : _thresholdPoints / range;
}

std::pair<float, float> MapScrollControllerPooled::GetBounds() const {
    const float view = ViewHeight();
    const float range = ContentHeight() - view;
    const float position = range > kNoRange ? _normalizedScrollPosition * range : 0;
    return {position - _objectBoundOffset, position + view + _objectBoundOffset};
}

void MapScrollControllerPooled::RecalculateObjects(bool isForce) {
    if (!_data) return;
    // Measured from the last recalculation, not the last event, so small moves add up until they
    // pass the threshold.
    if (!isForce && std::abs(_lastNormalizedScrollPosition - _normalizedScrollPosition) < _thresholdNormalized) return;
    _lastNormalizedScrollPosition = _normalizedScrollPosition;
    const auto [bottom, top] = GetBounds();
    // Hiding first returns views to the pool, where ShowFocused can take them at once instead of
    // making more.
    HideUnfocused(bottom, top);
    ShowFocused(bottom, top);
}

void MapScrollControllerPooled::HideUnfocused(float bottom, float top) {
    const auto outside = [bottom, top](const auto* record) {
        return !InWindow(record->position, record->height, bottom, top);
    };
    // Releasing inside the predicate keeps pool and map in step: a view returned but not erased
    // would be in both.
    std::erase_if(_visibleNodes, [&](const auto& entry) {
        if (!outside(entry.first)) return false;
        _pool->ReleaseNode(entry.second, *entry.first);
        return true;
    });
    std::erase_if(_visibleBackgrounds, [&](const auto& entry) {
        if (!outside(entry.first)) return false;
        _pool->ReleaseBackground(entry.second);
        return true;
    });
    std::erase_if(_visibleLevels, [&](const auto& entry) {
        if (!outside(entry.first)) return false;
        _pool->ReleaseLevel(entry.second);
        return true;
    });
    std::erase_if(_visibleBridges, [&](const auto& entry) {
        if (!outside(entry.first)) return false;
        _pool->ReleaseStageBridge(entry.second);
        return true;
    });
    if (_visibleObjectBeforeStart && outside(&_data->beforeStartData)) {
        _pool->ReleaseObjectBeforeStart(std::exchange(_visibleObjectBeforeStart, nullptr));
    }
    if (_visibleObjectAfterFinish && outside(&_data->afterFinishData)) {
        _pool->ReleaseObjectAfterFinish(std::exchange(_visibleObjectAfterFinish, nullptr));
    }
}

// Looks through all records, but takes a view just for one inside the band that has none yet, so
// running it again adds nothing.
void MapScrollControllerPooled::ShowFocused(float bottom, float top) {
    const auto inside = [bottom, top](const auto& record) {
        return InWindow(record.position, record.height, bottom, top);
    };
    for (const auto& node : _data->nodes) {
        if (inside(*node) && !_visibleNodes.contains(node.get())) {
            _visibleNodes.emplace(node.get(), _pool->GetNode(_holders.nodes, *node));
        }
    }
    for (const auto& level : _data->levels) {
        if (inside(*level) && !_visibleLevels.contains(level.get())) {
            _visibleLevels.emplace(level.get(), _pool->GetLevel(_holders.levels, *level));
        }
    }
    for (const auto& background : _data->backgrounds) {
        if (inside(*background) && !_visibleBackgrounds.contains(background.get())) {
            _visibleBackgrounds.emplace(background.get(), _pool->GetBackground(_holders.backgrounds, *background));
        }
    }
    const bool isLandscape = core::ScreenUtils::IsLandscape();
    for (const auto& bridge : _data->stageBridges) {
        if (inside(*bridge) && !_visibleBridges.contains(bridge.get())) {
            MapStageBridgePooledVc* view = _pool->GetStageBridge(_holders.stageBridges, *bridge);
            // A parked bridge may still hold the measures of an earlier layout, so they are given
            // anew at each take.
            view->ApplyScrollRectValues(ViewHeight(), ContentHeight(), isLandscape);
            _visibleBridges.emplace(bridge.get(), view);
        }
    }
    if (!_visibleObjectBeforeStart && inside(_data->beforeStartData)) {
        _visibleObjectBeforeStart = _pool->GetObjectBeforeStart(_holders.objectsBeforeStart, _data->beforeStartData);
    }
    if (!_visibleObjectAfterFinish && inside(_data->afterFinishData)) {
        _visibleObjectAfterFinish = _pool->GetObjectAfterFinish(_holders.objectsAfterFinish, _data->afterFinishData);
    }
}

void MapScrollControllerPooled::OnScrolled(float position) {
    // While the layout turns, the scroll view may report places that mean nothing; ignoring them
    // keeps the position that OnOrientationChanged restores.
    if (_isRotation) return;
    // A map that does not scroll reports whatever its scroll view makes of a zero range.
    _normalizedScrollPosition = std::isfinite(position) && ContentHeight() - ViewHeight() > kNoRange ? position : 0;
    RecalculateObjects(false);
    // Comes after RecalculateObjects, so bridges just shown get the percentage too. It runs even
    // when the threshold skipped the recalculation.
    SetBridgesPercent(_normalizedScrollPosition, true);
}

void MapScrollControllerPooled::SetBridgesPercent(float percent, bool animated) {
    for (const auto& [record, view] : _visibleBridges) view->SetPercent(percent, animated);
}

// posY is used as given, so callers clamp it. An animated move calls onDone after 0.3 s, a direct
// one before this returns.
void MapScrollControllerPooled::GoToNormalizedPosY(float posY, bool isAnimated, Action onDone) {
    // A second move replaces the first: two tweens on one scroll view would pull it both ways.
    _goTo.Kill();
    if (isAnimated) {
        engine::ScrollView* scroll = _scroll;
        _goTo = tween::ToFloat(
                    scroll, [scroll] { return scroll->VerticalNormalizedPosition(); },
                    [scroll](float value) { scroll->SetVerticalNormalizedPosition(value); }, posY, 0.3f)
                    .OnComplete(std::move(onDone));
        return;
    }
    _normalizedScrollPosition = posY;
    _scroll->SetVerticalNormalizedPosition(posY);
    // Called directly so that views and bridges follow the new place before onDone runs, without
    // waiting for the scroll view to report it.
    OnScrolled(posY);
    onDone();
}

// Found by address, so data must be the very record held in _data, not a copy. Null is normal: the
// level is outside the band.
MapLevelPooledVc* MapScrollControllerPooled::TryGetLevelVc(const MapLevelPooledData& data) const {
    const auto found = _visibleLevels.find(&data);
    return found == _visibleLevels.end() ? nullptr : found->second;
}

MapStageBridgePooledVc* MapScrollControllerPooled::TryGetBridgeVc(const MapStageBridgePooledData& data) const {
    const auto found = _visibleBridges.find(&data);
    return found == _visibleBridges.end() ? nullptr : found->second;
}

void MapScrollControllerPooled::OnOrientationChanged() {
    const bool isLandscape = core::ScreenUtils::IsLandscape();
    _pool->SetLandscape(isLandscape);
    // The position is a fraction, so halfway stays halfway though the range in points may have
    // changed.
    _scroll->SetVerticalNormalizedPosition(_normalizedScrollPosition);
    CalculateThreshold();
    RecalculateObjects(true);
    ApplyBridges(isLandscape);
    ApplyBackgrounds(isLandscape);
    ConfigureDynamicSection();
}

void MapScrollControllerPooled::ApplyBridges(bool isLandscape) {
    for (const auto& [record, view] : _visibleBridges) {
        view->ApplyScrollRectValues(ViewHeight(), ContentHeight(), isLandscape);
    }
}

void MapScrollControllerPooled::ApplyBackgrounds(bool isLandscape) {
    for (const auto& [record, view] : _visibleBackgrounds) view->OnRotate(isLandscape);
}

size_t MapScrollControllerPooled::VisibleViewCount() const {
    return _visibleNodes.size() + _visibleBackgrounds.size() + _visibleLevels.size() + _visibleBridges.size() +
           (_visibleObjectBeforeStart ? 1 : 0) + (_visibleObjectAfterFinish ? 1 : 0);
}

std::vector<const MapLevelPooledData*> MapScrollControllerPooled::VisibleLevels() const {
    std::vector<const MapLevelPooledData*> levels;
    for (const auto& [record, view] : _visibleLevels) levels.push_back(record);
    return levels;
}

std::vector<const MapNodePooledData*> MapScrollControllerPooled::VisibleNodes() const {
    std::vector<const MapNodePooledData*> nodes;
    for (const auto& [record, view] : _visibleNodes) nodes.push_back(record);
    return nodes;
}

// Unlock animator

void MapScrollPooledCommonAnimator::Initialize(engine::ScrollView* scrollRect, float duration, engine::Ease ease,
                                               float bridgeOffset) {
    _scrollRect = scrollRect;
    _scrollAnimationDuration = duration;
    _scrollAnimationEase = ease;
    _animationBridgeOffset = bridgeOffset;
}

// One unlock at a time. False means nothing was started and onDone will not come, so the caller
// has to go on by itself; on true the scroll view stays disabled until the scroll ends or Stop is
// called.
bool MapScrollPooledCommonAnimator::RunUnlockAnimation(MapStageBridgePooledVc* bridge,
                                                       std::function<void(float)> positionCallback,
                                                       std::function<void()> onDone) {
    if (_isAnimationPlaying) return false;
    _isAnimationPlaying = true;
    _isScrollStarted = false;
    // A fling still under way would fight the scroll to the new stage.
    _scrollRect->StopMovement();
    _scrollRect->SetEnabled(false);
    _normalizedPosYCallback = std::move(positionCallback);
    _onAnimationUnlockDone = std::move(onDone);
    _bridge = bridge;
    _bridgePosTopY = bridge->Rt()->AnchoredPosition().y + bridge->Rt()->Height();
    // Stop swaps _alive for a new token, which makes this weak copy expire, so callbacks that come
    // late do nothing.
    std::weak_ptr<bool> alive = _alive;
    // Comes last: the bridge could report a step from inside this call, and OnBridgeState reads
    // the fields set above.
    bridge->SetState(true, true, [this, alive](BridgeStep step) {
        if (!alive.expired()) OnBridgeState(step);
    });
    return true;
}

void MapScrollPooledCommonAnimator::OnBridgeState(BridgeStep step) {
    // A padlock already open, as on a bridge bound while the medal flew off, tells only of its end: the scroll starts
    // then, or the map would stay locked against drags with its step never done.
    if (_isScrollStarted || (step != BridgeStep::LockerUnlock && step != BridgeStep::Done) || !_scrollRect) return;
    // LockerUnlock and Done can both arrive for one bridge; the flag lets the first of them start
    // the scroll and the other pass.
    _isScrollStarted = true;
    engine::ScrollView* scroll = _scrollRect;
    const float view = scroll->Viewport()->Height();
    const float content = scroll->Content()->Height();
    // The window's lower edge goes to the bridge's top less the offset. Top 1500, offset 100, view
    // 1000 and content 3000 give 1400 / 2000 = 0.7; a top of 2300 would give 1.1 and is held at 1.
    const float target = std::min(1.0f, Normalized(_bridgePosTopY - _animationBridgeOffset, view, content));
    // Normalized gives 0 for an offset of 1 just when the map has nothing to scroll. The tween
    // then runs from 0 to 0, without the scroll view's own reading.
    const float from = Normalized(1, view, content) == 0 ? 0 : scroll->VerticalNormalizedPosition();
    std::weak_ptr<bool> alive = _alive;
    _animationSequence = tween::Float(scroll, from, target, _scrollAnimationDuration,
                                      [this, alive, scroll](float value) {
                                          if (alive.expired()) return;
                                          // Told before the scroll view moves, so the controller
                                          // already has the value when the move is reported.
                                          if (_normalizedPosYCallback) _normalizedPosYCallback(value);
                                          scroll->SetVerticalNormalizedPosition(value);
                                          if (_bridge) _bridge->SetPercentAnimated(value);
                                      })
                             .SetEase(_scrollAnimationEase)
                             .SetRealTime()
                             .OnComplete({scroll, [this, alive, scroll] {
                                              if (alive.expired()) return;
                                              _isAnimationPlaying = false;
                                              scroll->SetEnabled(true);
                                              // The callback is taken out before it is called, and
                                              // the playing flag is down by then: it may start
                                              // another unlock, whose own callback must not be
                                              // wiped afterwards.
                                              const auto done = std::exchange(_onAnimationUnlockDone, nullptr);
                                              if (done) done();
                                          }});
}

// Drops the pending onDone without calling it, so whoever waits for the unlock has to be dealt
// with by the caller.
void MapScrollPooledCommonAnimator::Stop() {
    _animationSequence.Kill();
    // A fresh token silences the bridge's and the scroll's callbacks still bound to the stopped unlock.
    _alive = std::make_shared<bool>(true);
    // Switches on just what an unlock switched off; a scroll view disabled by someone else while
    // nothing plays is left alone.
    if (_isAnimationPlaying && _scrollRect) _scrollRect->SetEnabled(true);
    _bridge = nullptr;
    _normalizedPosYCallback = nullptr;
    _onAnimationUnlockDone = nullptr;
    _isAnimationPlaying = false;
    _isScrollStarted = false;
}

void MapScrollPooledCommonAnimator::DoDestroy() {
    Stop();
    _scrollRect = nullptr;
}

// Content

MapScrollContentPooled* MapScrollContentPooled::Create(Node* parent) {
    Node* root = Node::Create("MapScroll", parent, false);
    root->Stretch();
    root->AddComponent<engine::RectMask>();
    // The map's own art lets pointers through: without a catcher a drag that starts between the road and the trees
    // reaches no scroll view.
    root->AddComponent<engine::EmptyGraphic>()->SetRaycastTarget(true);
    auto* scroll = root->AddComponent<engine::ScrollView>();
    scroll->SetHorizontal(false);
    scroll->SetMovement(engine::ScrollMovement::Clamped);
    Node* content = Node::Create("Content", root);
    // The content hangs from the top edge and grows downward, yet records and scroll positions
    // count from its bottom, where 0 is the start of the map.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 0});
    scroll->SetContent(content);

    auto* view = root->AddComponent<MapScrollContentPooled>();
    view->_scrollRect = scroll;
    view->_holder = content;
    view->_background = MapBackgroundController::Create(Stretched("Backdrop", content), root, content);

    MapScrollControllerPooled::Holders holders;
    // Siblings made later are drawn on top, so the order of these calls is the order of the
    // layers.
    holders.root = Stretched("Holders", content);
    // The ground before the start lies under the decorations, or it hides the start's own.
    holders.objectsBeforeStart = Stretched("BeforeStart", holders.root);
    holders.backgrounds = Stretched("Backgrounds", holders.root);
    // Nodes and levels go under this narrower holder, whose width ConfigureDynamicSection sets;
    // the other layers span the full content.
    holders.dynamic = Node::Create("Path", holders.root);
    holders.dynamic->SetAnchors({0.5f, 0}, {0.5f, 1});
    holders.dynamic->SetSizeDelta({0, 0});
    holders.nodes = Stretched("Nodes", holders.dynamic);
    holders.levels = Stretched("Levels", holders.dynamic);
    holders.stageBridges = Stretched("StageBridges", holders.root);
    holders.objectsAfterFinish = Stretched("AfterFinish", holders.root);
    holders.pool = Node::Create("Pool", root, false);
    view->_scrollController = root->AddComponent<MapScrollControllerPooled>();
    view->_scrollController->Bind(scroll, holders);
    root->SetActive(true);
    return view;
}

void MapScrollContentPooled::Subscribe(MapLevelClickDelegate callback) {
    // The first subscriber stays: a second call before Unsubscribe is ignored along with its
    // callback.
    if (_isSubscribed) return;
    _levelPlayCallback = std::move(callback);
    _isSubscribed = true;
}

void MapScrollContentPooled::Unsubscribe() {
    _levelPlayCallback = nullptr;
    _isSubscribed = false;
}

void MapScrollContentPooled::OnLevelClick(uint32_t global, uint32_t stage, uint32_t local, Node* pressed) {
    if (_isSubscribed && _levelPlayCallback) _levelPlayCallback(global, stage, local, pressed);
}

void MapScrollContentPooled::Show(const MapScrollContentPooledSettings& scrollSettings, bool isCompleted,
                                  std::vector<uint32_t> medalsByLevels, std::vector<uint32_t> levelsByStages,
                                  uint32_t currentStageIndex, uint32_t currentLevelIndex,
                                  MapLevelStateType currentLevelState, float currentLevelProgress) {
    // GetBridgeY and the animator share this offset, so the lower bound of a stage in GoToLevel is
    // the place where its unlock scroll ends.
    _positioningOffset = scrollSettings.bridgeVerticalOffset;
    _animator.Initialize(_scrollRect, _scrollAnimationDuration, _scrollAnimationEase, _positioningOffset);
    const MapBuilderPooledSettings& settings = *scrollSettings.builderSettings;
    _background->Setup(settings.eventVisualSettings);

    MapBuilderPooledDataInput input;
    input.isCompleted = isCompleted;
    input.medalsByLevels = std::move(medalsByLevels);
    input.levelsByStage = std::move(levelsByStages);
    input.currentStageIndex = currentStageIndex;
    input.currentLevelIndex = currentLevelIndex;
    input.currentLevelState = currentLevelState;
    input.currentLevelProgress = currentLevelProgress;
    input.settings = &settings;
    input.backgroundController = _background;
    input.holder = _holder;
    input.isTablet = core::ScreenUtils::IsTablet();
    input.isLandscape = core::ScreenUtils::IsLandscape();
    input.onClickCallback = [this, alive = engine::Owner(this)](uint32_t global, uint32_t stage, uint32_t local,
                                                                Node* pressed) {
        if (alive.IsAlive()) OnLevelClick(global, stage, local, pressed);
    };
    input.stageLocalization = [](int stage, int total) { return fmt::format("{}/{}", stage, total); };

    // An unlock of the first show would go on driving a bridge view parked or bound to another record, keep the map
    // locked against drags, and refuse the unlock the caller plays again on the new map.
    _animator.Stop();
    // A second show kept the views of the first keyed by the records it frees here, and read them after.
    _scrollController->ReleaseAll();
    _data = std::make_unique<MapBuilderPooledDataOutput>(MapBuilderPooled::Build(input));
    // The height has to be set before the controller's Show, which works out threshold and band
    // from it.
    AfterMapBuilt();
    _scrollController->Show(_data.get(), scrollSettings);
}

void MapScrollContentPooled::AfterMapBuilt() {
    // A map of 700 in a viewport of 1000 gets 1000, so the range is 0 and not negative.
    _holder->SetHeight(std::max(_data->totalHeight, _scrollRect->Viewport()->Height()));
}

// Where a stage begins: 0 for the first, otherwise the top of the bridge before it less the
// offset. Stage 1 reads bridge 0; at 1500 and 300 high with an offset of 100 it gives 1700. Past
// the last bridge the content's end serves as bound. Stage 0 is handled first, as stageIndex - 1
// would wrap round.
float MapScrollContentPooled::GetBridgeY(uint32_t stageIndex) const {
    if (stageIndex == 0) return 0;
    if (stageIndex - 1 >= _data->stageBridges.size()) return _holder->Height();
    const MapStageBridgePooledData& bridge = *_data->stageBridges[stageIndex - 1];
    return bridge.position.y + bridge.height - _positioningOffset;
}

void MapScrollContentPooled::SetLevelBadge(uint32_t globalLevelIndex, SpritePtr sprite) {
    if (!_data || globalLevelIndex >= _data->levels.size()) return;
    MapLevelPooledData& record = *_data->levels[globalLevelIndex];
    // Written even without a view, so a picture that arrives early shows when the level scrolls
    // in.
    record.badgeSprite = std::move(sprite);
    // A won level's badge is gone or flying off: a new picture would cut its flight short.
    if (record.state == MapLevelStateType::Done) return;
    if (MapLevelPooledVc* view = _scrollController->TryGetLevelVc(record)) {
        view->Badge().PooledActivate(record.badgeSprite, true);
    }
}

// Centres the level, within its stage. For a level at 2000, a view of 1000 and a stage from 1700
// to 3200: 2000 - 500 = 1500 is raised to 1700, below the upper limit of 2200, so the window
// covers 1700 to 2700.
void MapScrollContentPooled::GoToLevel(uint32_t globalLevelIndex, uint32_t stageIndex, bool isAnimated, Action onDone) {
    const float view = _scrollRect->Viewport()->Height();
    const float content = _holder->Height();
    const float y = _data->levels.at(globalLevelIndex)->position.y;
    const float lower = GetBridgeY(stageIndex);
    const float upper = GetBridgeY(stageIndex + 1);
    // The upper clamp wins, so the window stays within the current stage.
    const float target = std::min(std::max(y - view / 2, lower), upper - view);
    // A stage shorter than the window would ask for a place past the content's ends.
    _scrollController->GoToNormalizedPosY(std::clamp(Normalized(target, view, content), 0.0f, 1.0f), isAnimated,
                                          std::move(onDone));
}

// Records change before views do: a level off screen now reads its new state when it gets a view.
// onAnimationDone comes after the medal's flight and the next level's change.
void MapScrollContentPooled::ShowLevelAnimation(uint32_t currentLevelIndexGlobal, bool isComplete,
                                                MapLevelStateType nextLevelState, Action onAnimationDone) {
    auto& levels = _data->levels;
    const size_t i = currentLevelIndexGlobal;
    if (i >= levels.size()) return onAnimationDone();
    levels[i]->state = MapLevelStateType::Done;
    // The last level of the map has no next one, whatever the caller says.
    const bool hasNext = !isComplete && i + 1 < levels.size();
    if (hasNext) levels[i + 1]->state = nextLevelState;

    // The next level takes its state even when the won one has no view: a view of it on screen would otherwise keep
    // its old look until it is recycled.
    const Action next{this, [this, i, hasNext, onAnimationDone] {
                          // Looked up when this step runs: during the flight the map may have
                          // scrolled and the view gone to another record.
                          MapLevelPooledVc* view =
                              hasNext ? _scrollController->TryGetLevelVc(*_data->levels[i + 1]) : nullptr;
                          if (view) return view->ApplyState(true, onAnimationDone);
                          onAnimationDone();
                      }};
    if (MapLevelPooledVc* view = _scrollController->TryGetLevelVc(*levels[i])) return view->ApplyState(true, next);
    next();
}

void MapScrollContentPooled::ShowStageAnimation(uint32_t currentStageIndex, uint32_t currentLevelIndexGlobal,
                                                MapLevelStateType nextLevelState, Action onAnimationDone) {
    auto& levels = _data->levels;
    auto& bridges = _data->stageBridges;
    const size_t i = currentLevelIndexGlobal;
    const size_t s = currentStageIndex;
    if (i >= levels.size()) return onAnimationDone();
    levels[i]->state = MapLevelStateType::Done;
    const bool hasNext = i + 1 < levels.size();
    if (hasNext) levels[i + 1]->state = nextLevelState;
    // The last stage has no bridge after it.
    MapStageBridgePooledData* bridge = s < bridges.size() ? bridges[s].get() : nullptr;
    // Opened in the record up front, so a bridge view bound while the medal is flying already
    // comes up open.
    if (bridge) bridge->isUnlocked = true;

    const Action nextLevel{this, [this, i, hasNext, onAnimationDone] {
                               MapLevelPooledVc* view =
                                   hasNext ? _scrollController->TryGetLevelVc(*_data->levels[i + 1]) : nullptr;
                               if (view) return view->ApplyState(true, onAnimationDone);
                               onAnimationDone();
                           }};
    // Reaches nextLevel in one of three ways: no bridge in view, the unlock finished, or the
    // unlock refused.
    const Action unlock{
        this, [this, bridge, nextLevel] {
            MapStageBridgePooledVc* view = bridge ? _scrollController->TryGetBridgeVc(*bridge) : nullptr;
            // Likewise without the bridge in view: the next level's view, if any, still shows its new state.
            if (!view) return nextLevel();
            MapScrollControllerPooled* controller = _scrollController;
            const bool started = _animator.RunUnlockAnimation(
                view, [controller](float position) { controller->ManualSetNormalizedPosition(position); },
                [nextLevel] { nextLevel(); });
            // Refused while another unlock plays: the step must still complete, or the screen waits for it for good
            // and never shows the rewards that follow.
            if (!started) nextLevel();
        }};
    // With the won level out of view the gate still opens and the map still scrolls to the new stage: stopping here,
    // a bridge in view would keep its padlock shut over an open record, and the map would stay on the old stage.
    if (MapLevelPooledVc* view = _scrollController->TryGetLevelVc(*levels[i])) return view->ApplyState(true, unlock);
    unlock();
}

void MapScrollContentPooled::OnOrientationChanged() {
    // Raised for the whole change, so that scroll events caused by new heights do not overwrite
    // the remembered position. The height is refreshed before the controller uses it; the records
    // stay as they are.
    _scrollController->SetRotationState(true);
    AfterMapBuilt();
    _scrollController->OnOrientationChanged();
    _scrollController->SetRotationState(false);
}

void MapScrollContentPooled::OnDestroy() {
    _levelPlayCallback = nullptr;
    _animator.DoDestroy();
}

}  // namespace veltrix::map
