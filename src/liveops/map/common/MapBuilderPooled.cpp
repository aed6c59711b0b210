/*
 * Turns the number of levels in each stage into positioned records for a map that grows upward
 * from y 0. Build lays the ground first, then for each stage its nodes with their levels and
 * decorations, with a bridge between stages and the finish piece after the last. A single Builder
 * carries the running height and level counters through these steps, so their order decides the
 * positions. Input it cannot lay out ends in std::invalid_argument.
 */
#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "liveops/map/common/MapLayout.h"

namespace veltrix::map {

using NodeTypes = MapNodePooledData::NodeTypes;
using Slots = std::vector<std::shared_ptr<const MapLevelPooledSettings>>;

// Returns a trimmed copy and leaves the settings as they are. The removal order gives indexes into
// the full list: with slots A, B, C, D, an order of 1, 3 and a capacity of 2, B and D go and A and
// C stay.
std::vector<std::shared_ptr<const MapLevelPooledSettings>> MapNodePooledSettings::DecreaseCapacity(
    uint32_t capacity) const {
    Slots slots = levels;
    if (slots.size() < capacity) return slots;
    const size_t drop = slots.size() - capacity;
    // An order too short for the whole drop is ignored altogether, and the slots go from the front
    // of the list.
    if (removeIndexesOrder.size() < drop) {
        slots.erase(slots.begin(), slots.begin() + long(drop));
        return slots;
    }
    for (size_t i = 0; i < drop; ++i) {
        const int index = removeIndexesOrder[i];
        // An order entry past the slots names no slot: it drops nothing rather than reading past the list.
        if (index < 0 || size_t(index) >= levels.size()) continue;
        // The slot is looked up by its pointer because earlier removals have shifted the copy's
        // indexes. An index named twice is not found the second time and drops nothing.
        const auto found = std::ranges::find(slots, levels[size_t(index)]);
        if (found != slots.end()) slots.erase(found);
    }
    return slots;
}

namespace {

/// The running state of one build.
struct Builder {
    const MapBuilderPooledDataInput& input;
    const MapBuilderPooledSettings& settings;
    MapBuilderPooledDataOutput output;
    // The height laid so far, which is the bottom of the next piece.
    float offsetGlobal = 0;
    uint32_t indexerStage = 0;
    // Counts levels over the whole map and is never reset, unlike the index within the stage,
    // which Build sets back to zero after each one.
    uint32_t indexerLevelGlobal = 0;
    uint32_t indexerLevelInStage = 0;
    // These point into the settings and are chosen again for each stage.
    const MapBuilderPooledNodePair* nodeStart = nullptr;
    const MapBuilderPooledNodePair* nodeMiddle = nullptr;
    const MapBuilderPooledNodePair* nodeFinish = nullptr;
    int nodeInTypeIndex = 0;
    // These run over the whole map, so decorations cycle across stages.
    int backgroundIndexerLeft = 0;
    int backgroundIndexerRight = 0;
    int backgroundIndexerBottom = 0;

    const MapEventVisualSettings& Visuals() const { return settings.eventVisualSettings; }

    void CreateBeforeStartObjectData() {
        auto& data = output.beforeStartData;
        data.position = {0, 0};
        data.height = settings.beforeStartHeight;
        data.isEnabled = Visuals().mapType == MapType::WithBackObjects;
        if (data.isEnabled) {
            data.topColor = Visuals().bottomObjectTop;
            data.bottomColor = Visuals().bottomObjectBottom;
        }
        // The ground's height is reserved even when it is disabled, so the first node starts at
        // the same place for each map type.
        offsetGlobal = data.height;
    }

    void SetupInternalNodesVariants(uint32_t levels) {
        nodeStart = &settings.startNode;
        nodeMiddle = &settings.middleNode;
        // The variants are ordered by capacity through an index list, as the settings are const.
        // The sort is stable, so variants of equal capacity keep their order from the settings.
        std::vector<int> order(settings.finishNodes.size());
        std::iota(order.begin(), order.end(), 0);
        std::ranges::stable_sort(order, {},
                                 [&](int i) { return settings.finishNodes[size_t(i)].nodeSettings.LevelsCapacity(); });
        if (order.empty()) throw std::invalid_argument("map settings have no finish node");
        const uint32_t startCapacity = nodeStart->nodeSettings.LevelsCapacity();
        size_t chosen = 0;
        if (startCapacity < levels) {
            // A start node of 4 in a stage of 10 leaves (10 - 4) % 4 = 2, so the smallest finish
            // variant with at least 2 slots is taken. With 12 levels the remainder is 0 and the
            // middle node's capacity is asked for instead. The test for zero avoids a division by
            // zero; such a start node is refused later in CreateNodeData.
            uint32_t rest = startCapacity == 0 ? levels - startCapacity : (levels - startCapacity) % startCapacity;
            if (rest == 0) rest = nodeMiddle->nodeSettings.LevelsCapacity();
            // Settings with no variant large enough for the rest still lay the stage out, in the largest one.
            chosen = order.size() - 1;
            for (size_t i = 0; i < order.size(); ++i) {
                if (settings.finishNodes[size_t(order[i])].nodeSettings.LevelsCapacity() >= rest) {
                    chosen = i;
                    break;
                }
            }
        }
        // This is the place in the order by capacity, not the index in settings.finishNodes.
        nodeInTypeIndex = int(chosen);
        nodeFinish = &settings.finishNodes[size_t(order[chosen])];
    }

    void CreateStageData(uint32_t stage, uint32_t levels) {
        SetupInternalNodesVariants(levels);
        const uint32_t finishCapacity = nodeFinish->nodeSettings.LevelsCapacity();
        const uint32_t end = indexerLevelGlobal + levels;
        bool first = true;
        // CreateNodeData advances the level counter, so each call must place at least one level or
        // this loop would not end. A stage with no levels gets no node.
        while (indexerLevelGlobal < end) {
            const uint32_t remaining = end - indexerLevelGlobal;
            // With a start of 4, a middle of 4 and a finish of 2, ten levels give a start, then a
            // middle because 6 >= 2 + 2, then a finish for the last 2. When one level more than
            // the finish's capacity remains, two finish nodes follow each other.
            const NodeTypes type = first                             ? NodeTypes::Start
                                   : remaining >= finishCapacity + 2 ? NodeTypes::Middle
                                                                     : NodeTypes::Finish;
            first = false;
            CreateNodeData(type, stage, end);
        }
    }

    void CreateNodeData(NodeTypes type, uint32_t stage, uint32_t end) {
        const MapBuilderPooledNodePair& pair = type == NodeTypes::Start    ? *nodeStart
                                               : type == NodeTypes::Middle ? *nodeMiddle
                                                                           : *nodeFinish;
        const MapNodePooledSettings& node = pair.nodeSettings;
        const uint32_t capacity = node.LevelsCapacity();
        if (capacity == 0) throw std::invalid_argument("a map node has no level slot");
        const uint32_t remaining = end - indexerLevelGlobal;
        // A node larger than what remains is trimmed to fit. A start node that would hold the
        // stage exactly gives up one slot, so that a finish node still follows: 4 levels on a
        // start of 4 become 3 and 1.
        Slots slots = capacity > remaining                                ? node.DecreaseCapacity(remaining)
                      : type == NodeTypes::Start && capacity == remaining ? node.DecreaseCapacity(remaining - 1)
                                                                          : node.levels;
        // A start node of one slot on a one-level stage would hold nothing; it must still move on.
        if (slots.empty()) slots = node.DecreaseCapacity(1);

        const float base = offsetGlobal;
        // The record lives on the heap because its levels keep a pointer to it, which must stay
        // good while the list of nodes grows.
        auto record = std::make_unique<MapNodePooledData>();
        record->nodeType = type;
        record->nodeInTypeIndex = type == NodeTypes::Finish ? nodeInTypeIndex : 0;
        record->position = {0, base};
        // The node keeps its full height even when some of its slots were dropped.
        record->height = node.height;
        // This must be read before the node is added below, since an empty list is what marks the
        // first one. Without the ground there is no start to draw a road onto.
        record->isMapStart = output.nodes.empty() && output.beforeStartData.isEnabled;
        if (Visuals().mapType == MapType::WithBackObjects) CreateNodeBackgroundsDatas(node, base);
        CreateNodeLevelsDatas(*record, slots, stage, base);
        output.nodes.push_back(std::move(record));
        offsetGlobal = base + node.height;
    }

    void CreateNodeBackgroundsDatas(const MapNodePooledSettings& node, float base) {
        for (const MapBackgroundObjectPooledSettings& setting : node.backgrounds) {
            SpritePtr sprite;
            // A skipped setting leaves no record, so the list may be shorter than the node's
            // settings.
            if (!GetBackgroundSprite(setting, sprite)) continue;
            auto record = std::make_unique<MapBackgroundObjectPooledData>();
            // Settings are placed relative to their node, and the base lifts them into map
            // coordinates.
            record->position = setting.position + Vec2(0, base);
            record->height = setting.height;
            record->sprite = std::move(sprite);
            record->positioning = setting.positioning;
            record->useDifferentOffsets = setting.useDifferentOffsets;
            record->pointsPhone = setting.pointsPhone;
            record->pointsTablet = setting.pointsTablet;
            record->pointsTabletLandscape = setting.pointsTabletLandscape;
            output.backgrounds.push_back(std::move(record));
        }
    }

    /// False when the setting yields no decoration.
    bool GetBackgroundSprite(const MapBackgroundObjectPooledSettings& setting, SpritePtr& sprite) {
        const auto cycle = [&sprite](int& indexer, const std::vector<SpritePtr>& sprites) {
            // The counter moves on even when there are no sprites. With three sprites, the fourth
            // decoration on a side shows the first one again.
            const int i = indexer++;
            if (sprites.empty()) return false;
            sprite = sprites[size_t(i) % sprites.size()];
            return true;
        };
        switch (setting.positioning) {
            case MapBackgroundPositionType::Left: return cycle(backgroundIndexerLeft, Visuals().backgroundObjectsLeft);
            case MapBackgroundPositionType::Right:
                return cycle(backgroundIndexerRight, Visuals().backgroundObjectsRight);
            case MapBackgroundPositionType::Bottom:
                // One bottom decoration for the whole map.
                if (backgroundIndexerBottom != 0) return false;
                ++backgroundIndexerBottom;
                sprite = Visuals().backgroundBottomObject;
                return true;
        }
        return false;
    }

    void CreateNodeLevelsDatas(const MapNodePooledData& node, const Slots& slots, uint32_t stage, float base) {
        for (const auto& slot : slots) {
            auto record = std::make_unique<MapLevelPooledData>();
            // With current stage 1 and current level 2, stage 0 is done, levels 0 and 1 of stage 1
            // are done, level 2 takes the state and progress from the input, and what lies above
            // is locked. A completed map overrides all this.
            if (input.isCompleted || stage < input.currentStageIndex) {
                record->state = MapLevelStateType::Done;
            } else if (stage == input.currentStageIndex) {
                if (indexerLevelInStage < input.currentLevelIndex) {
                    record->state = MapLevelStateType::Done;
                } else if (indexerLevelInStage == input.currentLevelIndex) {
                    record->state = input.currentLevelState;
                    record->progress = input.currentLevelProgress;
                } else {
                    record->state = MapLevelStateType::Locked;
                }
            } else {
                record->state = MapLevelStateType::Locked;
            }
            record->indexGlobal = indexerLevelGlobal;
            record->indexStage = stage;
            record->indexLocal = indexerLevelInStage;
            record->position = slot->position + Vec2(0, base);
            record->positioning = slot->positioning;
            record->parentNode = &node;
            record->onClickCallback = input.onClickCallback;
            // The badge is found by the global level index, so it must be asked for before the
            // counters move on.
            record->badgeSprite = GetLevelBadgeSprite();
            output.levels.push_back(std::move(record));
            ++indexerLevelGlobal;
            ++indexerLevelInStage;
        }
    }

    SpritePtr GetLevelBadgeSprite() const {
        const auto& icons = settings.medalsBadgeIcons;
        if (icons.empty()) return nullptr;
        // The list holds global level indexes, and the place in it picks the icon: with 4, 9 and
        // 14 listed, level 9 gets the second icon. A place beyond the icons gives no badge.
        const auto found = std::ranges::find(input.medalsByLevels, indexerLevelGlobal);
        if (found == input.medalsByLevels.end()) return nullptr;
        const size_t k = size_t(found - input.medalsByLevels.begin());
        return k < icons.size() ? icons[k] : nullptr;
    }

    void CreateMapBridgeData(uint32_t stage) {
        auto record = std::make_unique<MapStageBridgePooledData>();
        record->position = {0, offsetGlobal};
        record->height = settings.stageBridgeSettings.height;
        // The stage counts from zero and the bridge leads to the next one, shown counting from
        // one: the bridge after stage 0 carries 2.
        record->stageNum = int(stage) + 2;
        record->totalStages = int(input.levelsByStage.size());
        record->stageLocalization = input.stageLocalization;
        // A bridge opens once the stage below it lies behind the player.
        record->isUnlocked = input.isCompleted || stage < input.currentStageIndex;
        offsetGlobal += record->height;
        output.stageBridges.push_back(std::move(record));
    }

    void CreateAfterFinishObjectData() {
        output.afterFinishData.position = {0, offsetGlobal};
        offsetGlobal += settings.afterFinishHeight;
    }
};

}  // namespace

MapBuilderPooledDataOutput MapBuilderPooled::Build(const MapBuilderPooledDataInput& input) {
    // The sum is taken in 64 bits, so large stages cannot wrap it round to zero. An empty list of
    // stages is refused here as well.
    const uint64_t total = std::accumulate(input.levelsByStage.begin(), input.levelsByStage.end(), uint64_t(0));
    if (total == 0) throw std::invalid_argument("total levels LevelsByStage <= 0");
    if (!input.settings) throw std::invalid_argument("map layout without settings");

    // The builder holds references to the input and its settings, so the null check has to come
    // before this line.
    Builder builder{.input = input, .settings = *input.settings};
    builder.CreateBeforeStartObjectData();
    const auto stages = uint32_t(input.levelsByStage.size());
    for (uint32_t stage = 0; stage < stages; ++stage) {
        builder.CreateStageData(stage, input.levelsByStage[stage]);
        // Bridges stand between stages, so three stages get two of them and the last is followed
        // by the finish piece.
        if (stage + 1 == stages) {
            builder.CreateAfterFinishObjectData();
        } else {
            builder.CreateMapBridgeData(stage);
        }
        builder.indexerLevelInStage = 0;
        ++builder.indexerStage;
    }
    builder.output.totalHeight = builder.offsetGlobal;
    // The output is a member, not a local variable, so without the explicit move it would be
    // copied, and its records would not move along.
    return std::move(builder.output);
}

}  // namespace veltrix::map
