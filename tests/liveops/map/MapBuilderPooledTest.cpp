/*
 * Checks how MapBuilderPooled turns level counts per stage into a stacked map of nodes, levels,
 * bridges and decorations. The helpers make settings with small round numbers, so expected
 * positions can be added up by hand, and Shape condenses an output into a short string for
 * comparison. The tests go from splitting stages into nodes, through progress and heights, to
 * decorations and medals. The last one checks on its own how a node gives up slots.
 */
#include <numeric>

#include <gtest/gtest.h>

#include "engine/assets/Sprites.h"
#include "liveops/map/common/MapLayout.h"

namespace veltrix::map {
namespace {

using NodeTypes = MapNodePooledData::NodeTypes;

// Slot i sits at (i, 10 * i), so a level's y tells which slot it was given: 20 above its node
// means slot 2.
MapBuilderPooledNodePair NodeOf(uint32_t capacity, float height = 100) {
    MapBuilderPooledNodePair pair;
    pair.nodeSettings.height = height;
    for (uint32_t i = 0; i < capacity; ++i) {
        pair.nodeSettings.levels.push_back(
            std::make_shared<MapLevelPooledSettings>(MapLevelPooledSettings{{float(i), float(10 * i)}}));
    }
    return pair;
}

// The order of finishes sets the variant numbers: with {1, 2, 3, 4}, variant 3 is the finish of
// four slots. The fixed heights differ from each other, so a mixed-up one shows in the sums.
MapBuilderPooledSettings SettingsOf(uint32_t start, uint32_t middle, std::vector<uint32_t> finishes) {
    MapBuilderPooledSettings settings;
    settings.beforeStartHeight = 50;
    settings.afterFinishHeight = 70;
    settings.stageBridgeSettings.height = 40;
    settings.startNode = NodeOf(start);
    settings.middleNode = NodeOf(middle);
    for (const uint32_t capacity : finishes) settings.finishNodes.push_back(NodeOf(capacity));
    return settings;
}

MapBuilderPooledDataOutput Build(const MapBuilderPooledSettings& settings, std::vector<uint32_t> stages,
                                 uint32_t stage = 0, uint32_t level = 0, bool completed = false) {
    MapBuilderPooledDataInput input;
    // The input holds a pointer and not a copy, so the settings must outlive the call.
    input.settings = &settings;
    input.levelsByStage = std::move(stages);
    input.currentStageIndex = stage;
    input.currentLevelIndex = level;
    input.currentLevelState = MapLevelStateType::Current;
    input.currentLevelProgress = 0.4f;
    input.isCompleted = completed;
    input.stageLocalization = [](int number, int total) { return fmt::format("{}/{}", number, total); };
    return MapBuilderPooled::Build(input);
}

/// Each node as its type's letter, the levels it holds and, for a finish, its variant: "S3 F1/0".
std::string Shape(const MapBuilderPooledDataOutput& output) {
    std::string shape;
    for (const auto& node : output.nodes) {
        const auto held =
            std::ranges::count_if(output.levels, [&](const auto& l) { return l->parentNode == node.get(); });
        if (!shape.empty()) shape += ' ';
        // The letter is picked by the enum's number, so Start, Middle and Finish must keep the
        // values 0, 1 and 2.
        shape += "SMF"[int(node->nodeType)] + std::to_string(held);
        if (node->nodeType == NodeTypes::Finish) shape += '/' + std::to_string(node->nodeInTypeIndex);
    }
    return shape;
}

TEST(MapBuilderPooledTest, StagesBreakIntoStartMiddleAndFinishNodes) {
    const MapBuilderPooledSettings even = SettingsOf(4, 4, {1, 2, 3, 4});
    const MapBuilderPooledSettings uneven = SettingsOf(3, 5, {2, 4, 6});
    // A start node of one slot on a one-level stage must still hold its level, or the stage never ends.
    const MapBuilderPooledSettings single = SettingsOf(1, 1, {1});
    // With even settings, four levels would fill the start node, yet one moves on to a finish: "S3
    // F1/0". Uneven 11 puts 3 in the start and 5 in the middle, then spreads the last 3 over two
    // finishes of two slots, the second half full.
    const struct {
        const MapBuilderPooledSettings& settings;
        uint32_t levels;
        std::string shape;
    } cases[] = {
        {even, 1, "S1"},          {even, 3, "S3"},
        {even, 4, "S3 F1/0"},     {even, 5, "S4 F1/0"},
        {even, 8, "S4 F4/3"},     {even, 9, "S4 M4 F1/0"},
        {even, 12, "S4 M4 F4/3"}, {even, 13, "S4 M4 M4 F1/0"},
        {uneven, 7, "S3 M4"},     {uneven, 11, "S3 M5 F2/0 F1/0"},
        {single, 1, "S1"},        {single, 3, "S1 F1/0 F1/0"},
    };
    for (const auto& [settings, levels, shape] : cases) {
        const auto output = Build(settings, {levels});
        EXPECT_EQ(Shape(output), shape) << levels << " levels";
        // Stops here on a wrong count, as the loop below indexes up to the expected one.
        ASSERT_EQ(output.levels.size(), levels);
        for (uint32_t i = 0; i < levels; ++i) EXPECT_EQ(output.levels[i]->indexGlobal, i);
    }
}

TEST(MapBuilderPooledTest, StatesBridgesAndHeightsFollowTheProgress) {
    const MapBuilderPooledSettings settings = SettingsOf(4, 4, {1, 2, 3, 4});
    // Three stages, the current level is the second of stage 1.
    const auto output = Build(settings, {3, 5, 0, 2}, 1, 1);
    ASSERT_EQ(output.levels.size(), 10u);
    std::string states;
    // Indexes by the state's numeric value, so reordering MapLevelStateType would change these
    // letters.
    for (const auto& level : output.levels) states += "HLCD"[int(level->state)];
    // Stage 0 has three levels, so the second level of stage 1 has global index 3 + 1 = 4: four
    // done before it, five locked after it.
    EXPECT_EQ(states, "DDDDCLLLLL");
    // The progress passed in goes to the current level, and the one after it stays at zero.
    EXPECT_FLOAT_EQ(output.levels[4]->progress, 0.4f);
    EXPECT_FLOAT_EQ(output.levels[5]->progress, 0);
    EXPECT_EQ(output.levels[4]->indexStage, 1u);
    EXPECT_EQ(output.levels[4]->indexLocal, 1u);

    // The empty stage gets no node, and still its bridge.
    ASSERT_EQ(output.stageBridges.size(), 3u);
    // Bridge 0 leads into stage 1, where the player is; bridge 1 leads on to stage 2, not reached
    // yet. Its label counts from one, hence "3/4".
    EXPECT_TRUE(output.stageBridges[0]->isUnlocked);
    EXPECT_FALSE(output.stageBridges[1]->isUnlocked);
    EXPECT_EQ(output.stageBridges[1]->GetLocalization(), "3/4");
    const float nodes = 100.0f * float(output.nodes.size());
    // Four stages have three bridges of 40 between them. With four nodes, the total is 50 + 400 +
    // 120 + 70 = 640 and the part after the finish starts at 570.
    EXPECT_FLOAT_EQ(output.totalHeight, 50 + nodes + 3 * 40 + 70);
    EXPECT_FLOAT_EQ(output.afterFinishData.position.y, 50 + nodes + 3 * 40);
    // Records stack without gaps: each node starts where the record below it ends.
    EXPECT_FLOAT_EQ(output.nodes[0]->position.y, 50);
    // Stage 0 fits in one node from 50 to 150, so its bridge starts at 150 and the next stage's
    // node at 190.
    EXPECT_FLOAT_EQ(output.stageBridges[0]->position.y, output.nodes[0]->position.y + 100);
    EXPECT_FLOAT_EQ(output.nodes[1]->position.y, 50 + 100 + 40);
    // Three levels in a start node of four drop its first slot.
    EXPECT_FLOAT_EQ(output.levels[1]->position.y, 50 + 20);

    // The completed flag wins over the current position: the same stage and level are passed as
    // before, yet the levels after them are done too.
    const auto completed = Build(settings, {3, 5}, 1, 1, true);
    EXPECT_TRUE(
        std::ranges::all_of(completed.levels, [](const auto& l) { return l->state == MapLevelStateType::Done; }));
    EXPECT_TRUE(completed.stageBridges[0]->isUnlocked);

    const auto single = Build(settings, {2});
    EXPECT_TRUE(single.stageBridges.empty());
    // A map without a single level is refused, whether the list is empty or its stages are. One
    // empty stage among others was accepted above.
    EXPECT_THROW(Build(settings, {}), std::invalid_argument);
    EXPECT_THROW(Build(settings, {0, 0}), std::invalid_argument);
}

TEST(MapBuilderPooledTest, DecorationsCycleOverTheMapAndMedalsTakeTheirBadges) {
    MapBuilderPooledSettings settings = SettingsOf(2, 2, {1, 2});
    const auto sprite = [] {
        return engine::Sprites::FromSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)");
    };
    const SpritePtr left1 = sprite(), left2 = sprite(), bottom = sprite(), gold = sprite(), silver = sprite();
    settings.eventVisualSettings.backgroundObjectsLeft = {left1, left2};
    settings.eventVisualSettings.backgroundBottomObject = bottom;
    // Goes through pointers so that the settings themselves change. Start, middle and both
    // finishes get the same three places, so what differs between nodes comes from the builder.
    for (auto* pair : {&settings.startNode, &settings.middleNode, &settings.finishNodes[0], &settings.finishNodes[1]}) {
        pair->nodeSettings.backgrounds = {{.positioning = MapBackgroundPositionType::Left},
                                          {.positioning = MapBackgroundPositionType::Right},
                                          {.position = {0, 5}, .positioning = MapBackgroundPositionType::Bottom}};
    }
    settings.medalsBadgeIcons = {gold, silver};

    MapBuilderPooledDataInput input;
    input.settings = &settings;
    input.levelsByStage = {3, 3};
    // Entries are global level indexes, paired by position with the badge icons: level 5 takes
    // gold and level 2 silver. Level 4 comes third, with two icons to give, and stays without a
    // badge.
    input.medalsByLevels = {5, 2, 4};
    const auto output = MapBuilderPooled::Build(input);
    // Lefts alternate across nodes and stages; the right list is empty; one bottom for the whole map.
    std::vector<SpritePtr> sprites;
    for (const auto& background : output.backgrounds) sprites.push_back(background->sprite);
    ASSERT_EQ(output.nodes.size(), 4u);
    // Three levels per stage on two-slot starts make two nodes each. Node 0 gives left1 and
    // bottom, node 1 left2, node 2 left1 again and node 3 left2.
    EXPECT_EQ(sprites, (std::vector<SpritePtr>{left1, bottom, left2, left1, left2}));
    // Only the map's first node stands on the ground; the second stage's start node does not.
    std::vector<bool> onGround;
    for (const auto& node : output.nodes) onGround.push_back(node->isMapStart);
    EXPECT_EQ(onGround, (std::vector<bool>{true, false, false, false}));
    // The bottom decoration comes second in the list, and its own offset of 5 is added to its
    // node's position.
    EXPECT_FLOAT_EQ(output.backgrounds[1]->position.y, output.nodes[0]->position.y + 5);
    EXPECT_EQ(output.levels[5]->badgeSprite, gold);
    EXPECT_EQ(output.levels[2]->badgeSprite, silver);
    EXPECT_EQ(output.levels[4]->badgeSprite, nullptr);
    EXPECT_EQ(output.levels[0]->badgeSprite, nullptr);

    // The input still points at these settings, so the next Build sees the new map type without
    // being filled in again.
    settings.eventVisualSettings.mapType = MapType::WithBackImage;
    const auto plain = MapBuilderPooled::Build(input);
    EXPECT_TRUE(plain.backgrounds.empty());
    EXPECT_FALSE(plain.beforeStartData.isEnabled);
    EXPECT_FALSE(plain.nodes[0]->isMapStart) << "no ground to stand on";
}

TEST(MapBuilderPooledTest, DecreaseCapacityDropsSlotsInTheGivenOrder) {
    MapNodePooledSettings node = NodeOf(4).nodeSettings;
    node.removeIndexesOrder = {2, 0};
    // Going from four slots to two removes slot 2, then slot 0, leaving 1 and 3 in their old
    // order. The node keeps its own four, as the later calls show.
    const auto two = node.DecreaseCapacity(2);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0], node.levels[1]);
    EXPECT_EQ(two[1], node.levels[3]);
    // Too short an order drops from the front.
    const auto one = node.DecreaseCapacity(1);
    ASSERT_EQ(one.size(), 1u);
    // Three must go but the order names two, so slot 1, the first one left, goes as well and slot
    // 3 remains.
    EXPECT_EQ(one[0], node.levels[3]);
    // Asking for more than the node has returns its four slots, with no padding.
    EXPECT_EQ(node.DecreaseCapacity(6).size(), 4u);
}

}  // namespace
}  // namespace veltrix::map
