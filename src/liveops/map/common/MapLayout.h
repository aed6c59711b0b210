#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/scene/Node.h"
#include "engine/tween/Ease.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"

/// The pooled map as plain data: settings, the layout's input and its records. Map coordinates are content units
/// with y upward from the content's bottom, where the first stage lies.
namespace veltrix::map {

using engine::Color;
using engine::Node;
using engine::Ref;
using engine::SpritePtr;
using engine::Vec2;

enum class MapType : uint8_t { WithBackObjects, WithBackImage, WithBackApplications };

enum class MapLevelStateType : uint8_t {
    Hidden,
    Locked,
    Current,
    Done,
    NotPurchasedAndEnough,
    NotPurchasedAndNotEnough
};

enum class MapLevelAnchor : uint8_t { Left, Middle, Right };

/// (global level index, stage index, index within the stage, the pressed element).
using MapLevelClickDelegate = std::function<void(uint32_t, uint32_t, uint32_t, Node*)>;
/// (stage number, total stages) → the caption of a bridge's lock.
using StageLockerLocalizationDelegate = std::function<std::string(int, int)>;

class MapLevelPooledVc;
class MapNodePooledVc;
class MapBackgroundObjectPooledVc;
class MapStageBridgePooledVc;
class MapObjectBeforeStartPooledVc;
class MapObjectAfterFinishPooledVc;

/// Builds one view under the given parent; the pool owns what it returns.
template <class View>
using ViewTemplate = std::function<View*(Node* parent)>;

// Look of the level buttons.

struct MapLevelPooledStateConfiguratorSettings {
    SpritePtr contentSprite;
    Vec2 contentSize{88, 88};
    Color contentColor = Color::White();
    bool contentIsFitInParent = false;
    bool hasInner = false;
    SpritePtr innerSprite;
    Vec2 innerSize{0, 0};
    Color innerColor = Color::White();
    bool hasInnerSub = false;
    SpritePtr innerSubSprite;
    Vec2 innerSubSize{0, 0};
    Color innerSubColor = Color::White();
    bool hasText = false;
};

struct MapLevelPooledBadgeSettings {
    SpritePtr medalsBadgeShadow;
    Color medalsBadgeShadowColor = Color::White();
    float upDuration = 0.3f;
    float upPositionStart = -33;
    float upPositionFinish = -23;
    engine::Ease upEase = engine::Ease::InOutQuad;
    float scaleDuration = 0.3f;
    engine::Ease scaleEase = engine::Ease::InOutQuad;
};

struct MapLevelPooledSettingsCommon {
    MapLevelPooledStateConfiguratorSettings stateLocked;
    MapLevelPooledStateConfiguratorSettings stateNotPurchasedNotEnough;
    MapLevelPooledStateConfiguratorSettings stateNotPurchasedEnough;
    MapLevelPooledStateConfiguratorSettings stateCurrent;
    MapLevelPooledStateConfiguratorSettings stateDone;
    MapLevelPooledBadgeSettings badgeSettings;
    float animationScaleValue = 1.1666666f;
    float animationScaleDuration = 0.6f;
    engine::Ease animationScaleEase = engine::Ease::InOutQuad;
    /// Makes the level's number label under the given parent.
    std::function<engine::Label*(Node* parent)> textTemplate;
};

// The stage bridge.

struct MapStageBridgePooledLockerSettings {
    float arcStartPosY = 24;
    float arcFinishPosY = 34;
    float arcDurationY = 0.3f;
    float arcStartPosX = 0;
    float arcFinishPosX = 30;
    float arcDurationX = 0.5f;
    float durationAlpha = 0.3f;
    engine::Ease easeMove = engine::Ease::InOutBack;
    engine::Ease easeAlpha = engine::Ease::InOutQuart;
};

struct MapStageBridgePooledCloudsSettings {
    Color solidColor = Color::White();
    Color transparentColor = Color::White().WithAlpha(0.7f);
    float lockedPos = 140;
    float unlockedPosPhone = -72.5f;
    float percentScreenTopPhone = 0.06f;
    float percentScreenBottomPhone = 1;
    float unlockedPosTablet = -100;
    float percentScreenTopTablet = 0.04f;
    float percentScreenBottomTablet = 1;
    float unlockedPosTabletLandscape = -163;
    float percentScreenTopTabletLandscape = 0.04f;
    float percentScreenBottomTabletLandscape = 1;
};

struct MapStageBridgePooledSettings {
    float height = 0;
    MapStageBridgePooledCloudsSettings cloudsSettings;
    MapStageBridgePooledLockerSettings lockerSettings;
};

// Nodes and their decorations.

enum class MapBackgroundPositionType : uint8_t { Left, Right, Bottom };

struct MapBackgroundObjectPooledSettings {
    /// y from the node's bottom; x is not used.
    Vec2 position{0, 0};
    float height = 0;
    MapBackgroundPositionType positioning = MapBackgroundPositionType::Left;
    bool useDifferentOffsets = true;
    int pointsPhone = 0;
    int pointsTablet = 0;
    int pointsTabletLandscape = 0;
};

struct MapLevelPooledSettings {
    /// From the node's bottom and the anchor.
    Vec2 position{0, 0};
    MapLevelAnchor positioning = MapLevelAnchor::Middle;
};

struct MapNodePooledSettings {
    float height = 0;
    /// The node's level slots in level order.
    std::vector<std::shared_ptr<const MapLevelPooledSettings>> levels;
    /// Which slots go first when the node holds fewer levels.
    std::vector<int> removeIndexesOrder;
    std::vector<MapBackgroundObjectPooledSettings> backgrounds;
    /// How far below the node its road runs on, to a round clearing where the walk begins (0: it ends at the node's
    /// bottom). Only the first node of a map has ground below it.
    float roadStartBelow = 0;

    uint32_t LevelsCapacity() const { return uint32_t(levels.size()); }
    /// The slots of a node that holds `capacity` levels, in their order.
    std::vector<std::shared_ptr<const MapLevelPooledSettings>> DecreaseCapacity(uint32_t capacity) const;
};

struct MapBuilderPooledNodePair {
    ViewTemplate<MapNodePooledVc> nodeTemplate;
    MapNodePooledSettings nodeSettings;
};

struct MapEventVisualSettings {
    MapType mapType = MapType::WithBackObjects;
    Color pathColor = Color::White();
    SpritePtr backgroundBottomObject;
    std::vector<SpritePtr> backgroundObjectsLeft;
    std::vector<SpritePtr> backgroundObjectsRight;
    Color gradientTop = Color::White();
    Color gradientBottom = Color::White();
    Color bottomObjectTop = Color::White();
    Color bottomObjectBottom = Color::White();
    Color singleBackColor = Color::White();
    SpritePtr singleBack;
    float singleBackAspect = 1;
    /// The backdrop of `WithBackApplications`, made under the given parent.
    std::function<Node*(Node* parent)> singleBackApplication;
};

struct MapBuilderPooledSettings {
    MapEventVisualSettings eventVisualSettings;
    ViewTemplate<MapObjectBeforeStartPooledVc> beforeStartTemplate;
    float beforeStartHeight = 0;
    ViewTemplate<MapObjectAfterFinishPooledVc> afterFinishTemplate;
    float afterFinishHeight = 0;
    MapBuilderPooledNodePair startNode;
    MapBuilderPooledNodePair middleNode;
    /// In ascending order of capacity: the variant index picks the template too.
    std::vector<MapBuilderPooledNodePair> finishNodes;
    ViewTemplate<MapBackgroundObjectPooledVc> backgroundTemplate;
    ViewTemplate<MapStageBridgePooledVc> stageBridgeTemplate;
    MapStageBridgePooledSettings stageBridgeSettings;
    ViewTemplate<MapLevelPooledVc> levelTemplate;
    MapLevelPooledSettingsCommon levelSettings;
    /// The k-th medal's badge.
    std::vector<SpritePtr> medalsBadgeIcons;
    float pathMinIndent = 16;
    float pathMaxWidth = 324;
};

// The layout's records. Every `position.y` is the bottom edge.

struct MapNodePooledData {
    enum class NodeTypes : uint8_t { Start, Middle, Finish };

    NodeTypes nodeType = NodeTypes::Start;
    /// The finish variant for finish nodes, else 0.
    int nodeInTypeIndex = 0;
    Vec2 position{0, 0};
    float height = 0;
    /// The map's first node, standing on the ground before the start.
    bool isMapStart = false;
};

struct MapLevelPooledData {
    uint32_t indexGlobal = 0;
    uint32_t indexStage = 0;
    uint32_t indexLocal = 0;
    Vec2 position{0, 0};
    /// A level counts as a point for visibility.
    float height = 0;
    MapLevelAnchor positioning = MapLevelAnchor::Middle;
    const MapNodePooledData* parentNode = nullptr;
    MapLevelClickDelegate onClickCallback;
    SpritePtr badgeSprite;
    MapLevelStateType state = MapLevelStateType::Locked;
    float progress = 0;

    bool HasClick() const { return bool(onClickCallback); }
};

struct MapStageBridgePooledData {
    Vec2 position{0, 0};
    float height = 0;
    /// The one-based stage it leads to.
    int stageNum = 0;
    int totalStages = 0;
    StageLockerLocalizationDelegate stageLocalization;
    bool isUnlocked = false;

    std::string GetLocalization() const { return stageLocalization ? stageLocalization(stageNum, totalStages) : ""; }
};

struct MapBackgroundObjectPooledData {
    Vec2 position{0, 0};
    float height = 0;
    SpritePtr sprite;
    MapBackgroundPositionType positioning = MapBackgroundPositionType::Left;
    bool useDifferentOffsets = true;
    int pointsPhone = 0;
    int pointsTablet = 0;
    int pointsTabletLandscape = 0;
};

struct MapObjectBeforeStartPooledData {
    Vec2 position{0, 0};
    float height = 0;
    bool isEnabled = false;
    Color topColor = Color::White();
    Color bottomColor = Color::White();
};

struct MapObjectAfterFinishPooledData {
    Vec2 position{0, 0};
    float height = 0;
};

class MapBackgroundController;

struct MapBuilderPooledDataInput {
    bool isCompleted = false;
    /// Global level indices that carry a medal, in medal order.
    std::vector<uint32_t> medalsByLevels;
    std::vector<uint32_t> levelsByStage;
    uint32_t currentStageIndex = 0;
    /// Within its stage.
    uint32_t currentLevelIndex = 0;
    MapLevelStateType currentLevelState = MapLevelStateType::Current;
    float currentLevelProgress = 0;
    const MapBuilderPooledSettings* settings = nullptr;
    /// Carried for the caller; the layout does not read these.
    MapBackgroundController* backgroundController = nullptr;
    Node* holder = nullptr;
    bool isTablet = false;
    bool isLandscape = false;
    MapLevelClickDelegate onClickCallback;
    StageLockerLocalizationDelegate stageLocalization;
};

/// Records are held by pointer so that views and animations can keep them while the lists grow.
struct MapBuilderPooledDataOutput {
    std::vector<std::unique_ptr<MapLevelPooledData>> levels;
    std::vector<std::unique_ptr<MapNodePooledData>> nodes;
    /// Entry k follows stage k.
    std::vector<std::unique_ptr<MapStageBridgePooledData>> stageBridges;
    std::vector<std::unique_ptr<MapBackgroundObjectPooledData>> backgrounds;
    MapObjectBeforeStartPooledData beforeStartData;
    MapObjectAfterFinishPooledData afterFinishData;
    float totalHeight = 0;
};

/// Lays the whole map out in one pass, before any view exists.
class MapBuilderPooled {
public:
    /// Throws std::invalid_argument when there are no levels.
    static MapBuilderPooledDataOutput Build(const MapBuilderPooledDataInput& input);
};

}  // namespace veltrix::map
