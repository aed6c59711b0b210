/*
 * Checks how the settings of the preparation screen validate themselves, look up their entries and
 * are read from JSON. A validation writes its findings as one comma-separated string, and the
 * tests compare that string whole, so wording, indices and order are all part of what is checked.
 * Item, Light and Items build the input, and Error runs a validation and makes sure that its two
 * results agree.
 */
#include <gtest/gtest.h>

#include "engine/assets/Settings.h"
#include "liveops/preparation/settings/EventPreparationSpritesSettings.h"
#include "liveops/preparation/settings/EventPreparationWalletAnimationSettings.h"

namespace veltrix::test {
namespace {

using namespace preparation;

EventPreparationItemSettings Item(uint32_t id, Vec2 position = {0, 0}, int32_t sorting = 0) {
    EventPreparationItemSettings item;
    item.id = id;
    item.position = position;
    item.sortingIndex = sorting;
    return item;
}

EventPreparationLightingSettings Light(uint32_t id, int32_t sorting) {
    EventPreparationLightingSettings lighting;
    lighting.id = id;
    lighting.sortingIndex = sorting;
    return lighting;
}

// Entries are optional because a list may hold nulls, and a null has to be reported under its
// index instead of being dropped.
EventPreparationItemsSettings Items(std::vector<std::optional<EventPreparationItemSettings>> items,
                                    std::vector<std::optional<EventPreparationLightingSettings>> lighting = {}) {
    EventPreparationItemsSettings settings;
    settings.items = std::move(items);
    settings.lighting = std::move(lighting);
    return settings;
}

std::string Error(const IPreparationEventValidation& settings) {
    // Starts as a non-empty text, so a validation that does not write its result is noticed. Valid
    // and an empty string have to go together.
    std::string error = "unset";
    const bool valid = settings.IsDataValid(error);
    EXPECT_EQ(valid, error.empty()) << error;
    return error;
}

TEST(PreparationScreenSettings, FieldAndItemsReportEveryProblemInOrder) {
    EventPreparationFieldSettings field;
    // A list that is there but empty is told apart from one that is missing.
    field.items = Items({});
    EXPECT_EQ(Error(field), "background_null,items_empty");
    field.items.reset();
    EXPECT_EQ(Error(field), "background_null,items_settings_null");

    std::string error;
    EXPECT_FALSE(Item(1, {-1, -1}).IsDataValid(error));
    EXPECT_EQ(error, "pos_x_negative,pos_y_negative");

    // Indices in the texts are positions in the list, not ids. A pair is reported once, at its
    // earlier entry: the ids 3, 4, 3 give item_0_same_2_id and nothing for item 2. An item and a
    // lighting may share neither an id nor a sorting index.
    const struct {
        EventPreparationItemsSettings settings;
        std::string error;
    } cases[] = {
        {EventPreparationItemsSettings{}, "items_null"},
        {Items({Item(1, {-1, -1})}), "item_0_pos_x_negative,pos_y_negative"},
        {Items({Item(3), Item(4, {0, 0}, 1), Item(3, {0, 0}, 2)}), "item_0_same_2_id"},
        {Items({Item(7)}, {Light(7, 5)}), "item_0_same_lighting_0_id"},
        {Items({Item(1, {0, 0}, 5)}, {Light(2, 5)}), "item_0_same_lighting_0_sort"},
        {Items({std::nullopt, Item(2)}, {std::nullopt, Light(4, 9), Light(4, 8)}),
         "item_0_null,lighting_0_null,lighting_1_same_2_id"},
        // A failing item is compared with nothing, so its duplicate id goes unreported.
        {Items({Item(5, {-2, 0}), Item(5)}), "item_0_pos_x_negative"},
        {Items({Item(1), Item(2, {10, 20}, 3)}, {Light(9, 7)}), ""},
    };
    for (const auto& [settings, expected] : cases) EXPECT_EQ(Error(settings), expected);
}

TEST(PreparationScreenSettings, ItemsOfTwoEventsMustNotShareIds) {
    const EventPreparationItemsSettings ours = Items({Item(1), Item(2, {0, 0}, 1)}, {Light(3, 4)});
    const EventPreparationItemsSettings theirs = Items({Item(2), Item(3, {0, 0}, 1)}, {Light(1, 4), std::nullopt});
    std::string error;
    // The first index is ours, the second theirs: our item 1 has the id of their item 0. Sorting
    // indices may repeat between events, as 4 does in both lightings, and their null entry is
    // passed over.
    EXPECT_FALSE(ours.IsDataValid(theirs, error));
    EXPECT_EQ(error, "item_0_same_lighting_0_id,item_1_same_0_id,lighting_0_same_item_1_id");
    // The string still holds the text of the call before, and success has to empty it.
    EXPECT_TRUE(ours.IsDataValid(Items({Item(8)}, {Light(9, 0)}), error));
    EXPECT_EQ(error, "");
}

TEST(PreparationScreenSettings, SpritesFindTheFirstEntryAndCheckTheIdsTheyMustCover) {
    EventPreparationSpritesSettings sprites;
    EXPECT_EQ(Error(sprites), "sprites_null");
    sprites.sprites.emplace();
    EXPECT_EQ(Error(sprites), "sprites_empty");
    sprites.sprites = {{EventPreparationSpriteSettings{1, "first"}, EventPreparationSpriteSettings{1, "second"},
                        EventPreparationSpriteSettings{5, ""}, std::nullopt}};
    EXPECT_EQ(Error(sprites), "sprite_0_same_1_id,sprite_2_sprite_null,sprite_3_null");
    EXPECT_EQ(sprites.GetSprite(1), "first");
    // The answer keeps the order and length of the request. An entry with an empty name is found
    // and gives an empty string, while an unknown id gives nullopt.
    EXPECT_EQ(sprites.GetSprites({5, 9, 1}), (std::vector<std::optional<std::string>>{"", std::nullopt, "first"}));
    // Four entries are stored, and the null one is left out.
    ASSERT_EQ(sprites.Sprites().size(), 3u);
    EXPECT_EQ(sprites.Sprites()[2].id, 5u);

    std::string error;
    // This overload looks at coverage only: the list with its duplicate and its null passes when
    // no id is asked for.
    EXPECT_TRUE(sprites.IsDataValid(std::vector<uint32_t>{}, error));
    sprites.sprites = {{EventPreparationSpriteSettings{5, "a"}}};
    EXPECT_FALSE(sprites.IsDataValid({5, 9}, error));
    // Here 1 is the position of id 9 in the request, not an id.
    EXPECT_EQ(error, "sprite_id_1_no_found");
}

TEST(PreparationScreenSettings, GroupsNameTheirIdsAndMustCoverTheItems) {
    EventPreparationSpritesGroupsSettings groups;
    EXPECT_EQ(Error(groups), "sprites_groups_empty");
    groups.spritesGroups.reset();
    EXPECT_EQ(Error(groups), "sprites_groups_null");
    groups.spritesGroups = {{EventPreparationSpritesGroupSettings{"a", {1}},
                             EventPreparationSpritesGroupSettings{"a", {2}},
                             EventPreparationSpritesGroupSettings{"b", {}}, std::nullopt}};
    EXPECT_EQ(Error(groups), "sprites_group_0_same_name_1,sprites_group_2_sprites_ids_null,sprites_group_3_null");

    groups.spritesGroups = {
        {EventPreparationSpritesGroupSettings{"a", {1, 3}}, EventPreparationSpritesGroupSettings{"b", {2}}}};
    // A group is named once, although 1 and 3 both belong to a. A single id without a group turns
    // the whole answer into nullopt.
    EXPECT_EQ(groups.GetGroupsNames({1, 2, 3}), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(groups.GetGroupsNames({1, 4}), std::nullopt);
    EXPECT_EQ(groups.GetGroupName(3), "a");
    std::string error;
    EXPECT_FALSE(groups.IsDataValid({1, 4, 7}, error));
    // Unlike the text for sprites, this one gives the ids themselves.
    EXPECT_EQ(error, "sprites_groups_no_id_4,sprites_groups_no_id_7");
}

TEST(PreparationScreenSettings, TabletAndWalletSettings) {
    EventPreparationFieldTabletSettings tablet;
    EXPECT_EQ(Error(tablet), "sprite_left_null,sprite_right_null");
    tablet.SetSprites("left", "");
    EXPECT_EQ(Error(tablet), "sprite_right_null");
    EXPECT_EQ(Error(EventPreparationWalletAnimationSettings{}), "");
}

TEST(PreparationScreenSettings, PackageJsonReadsIntoTheSameChecks) {
    const auto field = engine::SettingsTypes::Parse<EventPreparationFieldSettings>(R"({
        "$type": "EventPreparationFieldSettings", "background": "field/bg", "landscapeSize": [1600, 1200],
        "items": {"items": [{"id": 4, "position": [10, 20], "animationType": "Lighting", "sizeType": 1}],
                  "lighting": [{"id": 9, "type": "Overlay", "color": "#ff000080", "sortingIndex": 3}]}})");
    ASSERT_TRUE(field);
    EXPECT_EQ(Error(*field), "");
    ASSERT_EQ(field->Lighting().size(), 1u);
    EXPECT_EQ(field->Lighting()[0].type, LightingOverlayType::Overlay);
    const auto items = field->ItemsSettings()->Items();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].animationType, AnimationType::Lighting);
    // The size came as the number 1, the animation as a name. The colour was left out and falls
    // back to opaque white.
    EXPECT_EQ(items[0].sizeType, SizeType::FullField);
    EXPECT_EQ(items[0].color, Color(1, 1, 1, 1));

    // An animation that this game does not know still shows the item, as an object.
    const auto kinds = engine::SettingsTypes::Parse<EventPreparationItemsSettings>(R"({
        "$type": "EventPreparationItemsSettings", "items": [{"id": 1, "animationType": "Glow"},
        {"id": 2, "animationType": 7}, {"id": 3, "animationType": 1}, {"id": 4, "animationType": "Object"}]})");
    ASSERT_TRUE(kinds);
    std::vector<AnimationType> read;
    for (const EventPreparationItemSettings& item : kinds->Items()) read.push_back(item.animationType);
    EXPECT_EQ(read, (std::vector{AnimationType::Object, AnimationType::Object, AnimationType::Lighting,
                                 AnimationType::Object}));
    // An unknown name or number falls back to Object, but a value of the wrong JSON kind is an
    // error.
    EXPECT_THROW(
        engine::SettingsTypes::Parse<EventPreparationItemsSettings>(R"({"items": [{"id": 1, "animationType": [1]}]})"),
        BundleError);
}

}  // namespace
}  // namespace veltrix::test
