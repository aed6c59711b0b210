/*
 * Builds the whole look of a map as one settings value: colours, sprites drawn from SVG text, node
 * shapes with their level slots, and templates that make views on demand. Small helpers turn
 * shapes and colours into sprites and slot lists into node pairs, and `Settings` assembles the
 * results for one theme. The theme picks colours, while the geometry is the same in both.
 * Templates are only stored here and run later, so they hold what they need by value or by shared
 * pointer.
 */
#include "liveops/map/common/MapDefaultLook.h"

#include <fmt/format.h>

#include "engine/assets/Sprites.h"
#include "engine/text/Font.h"
#include "engine/ui/graphics/Label.h"
#include "liveops/map/common/MapBackdropViews.h"
#include "liveops/map/common/MapLevelPooledVc.h"
#include "liveops/map/common/MapStageBridgePooledVc.h"

namespace veltrix::map {

namespace {

// Equal to the default `pathMaxWidth` of `MapBuilderPooledSettings`, which `Settings` leaves
// alone, so a change here needs the same change there.
constexpr float kPathWidth = 324;
/// The ground below the start, and how far down it the road runs to its first clearing.
constexpr float kGroundHeight = 220;
// Has to stay below `kGroundHeight`, or the clearing would fall off the ground: 220 - 150 leaves
// 70 units under it.
constexpr float kRoadStartBelow = 150;

// `size` sets the width, the height and the viewBox alike, so `body` is drawn in units of one
// pixel. The body goes in as an argument, so braces inside it are not read as format fields.
SpritePtr Svg(const std::string& name, int size, const std::string& body) {
    return engine::Sprites::FromSvg(
        fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}" viewBox="0 0 {0} {0}">{1}</svg>)", size,
            body),
        {.name = "map_" + name});
}

// The rim is a circle of radius 42 under a face of radius 35, which leaves a ring 7 wide. The
// shadow sits 5 lower and ends at y 93, still inside the 96 box. `inside` is drawn last, over the
// face, in the same coordinates.
SpritePtr Disc(const std::string& name, const char* fill, const char* rim, const std::string& inside = "") {
    return Svg(
        name, 96,
        fmt::format(R"(<circle cx="48" cy="51" r="42" fill="#000000" fill-opacity="0.10"/>)"
                    R"(<circle cx="48" cy="46" r="42" fill="{1}"/><circle cx="48" cy="46" r="35" fill="{0}"/>{2})",
                    fill, rim, inside));
}

// The ribbon comes first so that the disc, whose top is at y 18, hides the ribbon's lower ends at
// y 26 to 30. The star is part transparent and takes a tint from the face.
SpritePtr Medal(const std::string& name, const char* face, const char* ribbon) {
    return Svg(
        name, 64,
        fmt::format(
            R"(<path d="M18 2 L30 26 L22 30 Z M46 2 L34 26 L42 30 Z" fill="{1}"/>)"
            R"(<circle cx="32" cy="40" r="20" fill="#000000" fill-opacity="0.13"/><circle cx="32" cy="38" r="20" fill="{0}"/>)"
            R"(<path d="M32 26 L35.5 34 L44 34.5 L37.5 40 L39.5 48.5 L32 44 L24.5 48.5 L26.5 40 L20 34.5 L28.5 34 Z" fill="#FFFFFF" fill-opacity="0.67"/>)",
            face, ribbon));
}

// Drawing order makes the shading: the dark circle covers the trunk's top, then two lighter
// circles, the larger shifted up and left, leave the dark one showing along the lower right.
SpritePtr Tree(const std::string& name, const char* crown, const char* dark) {
    return Svg(name, 120,
               fmt::format(R"(<rect x="54" y="80" width="12" height="34" rx="4" fill="#7A5230"/>)"
                           R"(<circle cx="60" cy="52" r="36" fill="{1}"/><circle cx="52" cy="44" r="28" fill="{0}"/>)"
                           R"(<circle cx="74" cy="58" r="18" fill="{0}"/>)",
                           crown, dark));
}

MapBuilderPooledNodePair NodeOf(float height, std::vector<MapLevelPooledSettings> slots, std::vector<int> removeOrder,
                                std::vector<MapBackgroundObjectPooledSettings> backgrounds, float roadStartBelow = 0) {
    MapBuilderPooledNodePair pair;
    pair.nodeSettings.height = height;
    pair.nodeSettings.roadStartBelow = roadStartBelow;
    for (const auto& slot : slots) pair.nodeSettings.levels.push_back(std::make_shared<MapLevelPooledSettings>(slot));
    pair.nodeSettings.removeIndexesOrder = std::move(removeOrder);
    pair.nodeSettings.backgrounds = std::move(backgrounds);
    // A snapshot shared by every copy of the template, so it outlives this function and does not
    // depend on where the pair is moved. It has to be taken after all fields are filled, since
    // later edits to `pair.nodeSettings` would not reach it.
    auto settings = std::make_shared<MapNodePooledSettings>(pair.nodeSettings);
    pair.nodeTemplate = [settings](Node* parent) { return MapNodePooledVc::Create(parent, *settings, kPathWidth); };
    return pair;
}

MapBackgroundObjectPooledSettings Side(MapBackgroundPositionType side, float y, int phone, int tablet) {
    // A phone's road runs nearly edge to edge: its trees stand half past the edges, clear of the levels.
    if (side == MapBackgroundPositionType::Left) phone = -48;
    if (side == MapBackgroundPositionType::Right) phone = 48;
    // The height matches the 120 box that `Tree` draws in. Landscape doubles the tablet offset and
    // keeps its sign: -60 becomes -120.
    return {.position = {0, y},
            .height = 120,
            .positioning = side,
            .pointsPhone = phone,
            .pointsTablet = tablet,
            .pointsTabletLandscape = tablet * 2};
}

/// The flag stands at the clearing where the road begins, on the ground below the start node, on every screen.
MapBackgroundObjectPooledSettings StartFlag() {
    // Works out at y -152, which leaves 68 of the ground's 220 units below the flag.
    return {.position = {0, -kRoadStartBelow - 2},
            .height = 120,
            .positioning = MapBackgroundPositionType::Bottom,
            .pointsPhone = 54,
            .pointsTablet = 54,
            .pointsTabletLandscape = 54};
}

}  // namespace

MapBuilderPooledSettings MapDefaultLook::Settings(Theme theme) {
    using enum MapLevelAnchor;
    using Position = MapBackgroundPositionType;
    const bool winter = theme == Theme::Winter;
    MapBuilderPooledSettings settings;

    MapEventVisualSettings& visuals = settings.eventVisualSettings;
    visuals.mapType = MapType::WithBackObjects;
    visuals.pathColor = winter ? Color::Hex(0xF4F9FF) : Color::Hex(0xF3D9A4);
    visuals.gradientTop = winter ? Color::Hex(0x9CC8F2) : Color::Hex(0x8FD6F0);
    visuals.gradientBottom = winter ? Color::Hex(0xE8F3FF) : Color::Hex(0x9BDB7A);
    // Far hills and the near swell: grass darkens towards the viewer, snow brightens.
    visuals.bottomObjectTop = winter ? Color::Hex(0xD6E6F7) : Color::Hex(0x7CC35A);
    visuals.bottomObjectBottom = winter ? Color::Hex(0xF6FAFF) : Color::Hex(0x4E9A3A);
    const char* crown = winter ? "#E9F4FF" : "#5DB44A";
    const char* dark = winter ? "#9DB9D6" : "#3E8A35";
    visuals.backgroundObjectsLeft = {Tree("tree_a", crown, dark), Tree("tree_b", winter ? "#D7EAFB" : "#77C25A", dark)};
    // Reads the left list, so that one must be filled first; the first left tree is shared rather
    // than drawn again.
    visuals.backgroundObjectsRight = {Tree("tree_c", winter ? "#CFE2F5" : "#4FA243", dark),
                                      visuals.backgroundObjectsLeft[0]};
    visuals.backgroundBottomObject = Svg("start_flag", 120,
                                         R"(<rect x="56" y="20" width="6" height="90" fill="#6B4A2B"/>)"
                                         R"(<path d="M62 22 L104 36 L62 52 Z" fill="#F05A4F"/>)");

    // The layout's height and the view's height come from one constant and must agree.
    settings.beforeStartHeight = kGroundHeight;
    settings.beforeStartTemplate = [](Node* parent) {
        return MapObjectBeforeStartPooledVc::Create(parent, kGroundHeight);
    };
    // The same 260 is passed to `Create` below; change the two together.
    settings.afterFinishHeight = 260;
    settings.afterFinishTemplate = [winter](Node* parent) {
        MapObjectAfterFinishPooledVc* view = MapObjectAfterFinishPooledVc::Create(parent, 260);
        Node* castle = Node::Create("Goal", view->Rt());
        // Anchors and pivot all sit at the bottom centre, so the size stays fixed and the position
        // lifts the base: the castle spans y 30 to 230 of the 260.
        castle->SetAnchors({0.5f, 0}, {0.5f, 0});
        castle->SetPivot({0.5f, 0});
        castle->SetSizeDelta({200, 200});
        castle->SetAnchoredPosition({0, 30});
        const char* wall = winter ? "#DCEBFA" : "#F3D9A4";
        // Drawn at 200, the node's own size, with only the walls following the theme. Raycasts are
        // off so that the castle does not catch touches.
        castle
            ->AddComponent<engine::Image>(Svg(
                winter ? "goal_winter" : "goal", 200,
                fmt::format(
                    R"(<rect x="40" y="80" width="120" height="110" rx="8" fill="{0}"/>)"
                    R"(<rect x="20" y="50" width="40" height="140" rx="6" fill="{0}"/><rect x="140" y="50" width="40" height="140" rx="6" fill="{0}"/>)"
                    R"(<path d="M16 54 L40 14 L64 54 Z M136 54 L160 14 L184 54 Z M70 84 L100 34 L130 84 Z" fill="#E2574C"/>)"
                    R"(<rect x="84" y="130" width="32" height="60" rx="16" fill="#7A5230"/>)",
                    wall)))
            ->SetRaycastTarget(false);
        return view;
    };

    // Only this node gets the flag and a road running below it. Slot x offsets point inwards from
    // their anchors, 24 from the left and -24 from the right.
    settings.startNode =
        NodeOf(420, {{{0, 40}, Middle}, {{24, 170}, Left}, {{-24, 300}, Right}}, {0},
               {StartFlag(), Side(Position::Left, 60, 6, 60), Side(Position::Right, 250, -6, -60)}, kRoadStartBelow);
    // Slot 3 is given up first, then slot 0, so a node with two levels keeps those at y 150 and
    // 270.
    settings.middleNode = NodeOf(
        520, {{{-24, 30}, Right}, {{0, 150}, Middle}, {{24, 270}, Left}, {{0, 400}, Middle}}, {3, 0},
        {Side(Position::Left, 40, 4, 60), Side(Position::Right, 190, -4, -60), Side(Position::Left, 360, 4, 60)});
    // Capacities run 1, 2, 3, 4 and must stay ascending, because the index of a variant also picks
    // its template.
    settings.finishNodes = {
        NodeOf(220, {{{0, 60}, Middle}}, {}, {Side(Position::Right, 40, -4, -60)}),
        NodeOf(330, {{{-24, 40}, Right}, {{24, 180}, Left}}, {0}, {Side(Position::Right, 120, -4, -60)}),
        NodeOf(440, {{{0, 40}, Middle}, {{24, 170}, Left}, {{-24, 300}, Right}}, {0},
               {Side(Position::Left, 220, 4, 60)}),
        NodeOf(540, {{{-24, 30}, Right}, {{0, 150}, Middle}, {{24, 270}, Left}, {{0, 400}, Middle}}, {3, 0},
               {Side(Position::Left, 80, 4, 60), Side(Position::Right, 300, -4, -60)}),
    };

    settings.backgroundTemplate = [](Node* parent) { return MapBackgroundObjectPooledVc::Create(parent); };
    settings.stageBridgeTemplate = [](Node* parent) { return MapStageBridgePooledVc::Create(parent); };
    // Has to be set, as the default height is 0; the locker's motion and the clouds' positions
    // keep their defaults.
    settings.stageBridgeSettings.height = 180;
    settings.stageBridgeSettings.cloudsSettings.solidColor = winter ? Color::Hex(0xFFFFFF) : Color::Hex(0xFDFDFF);
    settings.stageBridgeSettings.cloudsSettings.transparentColor = Color::Hex(0xFFFFFF, 0.75f);

    settings.levelTemplate = [](Node* parent) { return MapLevelPooledVc::Create(parent); };
    MapLevelPooledSettingsCommon& levels = settings.levelSettings;
    const std::string padlock =
        R"(<rect x="34" y="44" width="28" height="22" rx="5" fill="#FFFFFF"/>)"
        R"(<path d="M39 45 V38 A9 9 0 0 1 57 38 V45" stroke="#FFFFFF" stroke-width="5" fill="none"/>)";
    const std::string tick =
        R"(<path d="M30 46 L43 59 L66 34" stroke="#FFFFFF" stroke-width="9" fill="none" stroke-linecap="round"/>)";
    levels.stateLocked = {.contentSprite = Disc("level_locked", "#B9C2CC", "#8D98A5", padlock)};
    // The current level stands out by size, 96 against the default 88, and shows its number where
    // locked and done discs carry a drawn mark.
    levels.stateCurrent = {.contentSprite = Disc("level_current", winter ? "#2E87ED" : "#FFB938", "#FFFFFF"),
                           .contentSize = {96, 96},
                           .hasText = true};
    levels.stateDone = {.contentSprite = Disc("level_done", "#5CC45A", "#3E9A3D", tick)};
    // These are copies, so both sources must be complete by now: enough to purchase looks like the
    // current level, not enough looks locked.
    levels.stateNotPurchasedEnough = levels.stateCurrent;
    levels.stateNotPurchasedNotEnough = levels.stateLocked;
    levels.badgeSettings.medalsBadgeShadow =
        Svg("badge_shadow", 64, R"(<circle cx="32" cy="36" r="24" fill="#000000"/>)");
    // The shadow sprite is solid black; its softness comes from this quarter alpha.
    levels.badgeSettings.medalsBadgeShadowColor = Color::Hex(0x000000, 0.25f);
    // Brown reads on the meadow's gold disc, white on the winter's blue one.
    levels.textTemplate = [winter](Node* parent) {
        Node* node = Node::Create("Number", parent);
        auto* label = node->AddComponent<engine::Label>();
        label->SetFont(engine::Font::Default(engine::FontWeight::Heavy));
        label->SetFontSize(34);
        label->SetAlignment(engine::TextAlignment::Center);
        label->SetColor(winter ? Color::White() : Color::Hex(0x5A3B0C));
        return label;
    };
    // The order matters, as the k-th icon belongs to the k-th medal.
    settings.medalsBadgeIcons = {Medal("medal_gold", "#F5C542", "#3D7BE0"), Medal("medal_silver", "#CBD3DC", "#E05A6B"),
                                 Medal("medal_bronze", "#D9925A", "#4FB06A"),
                                 Medal("medal_star", "#B583F2", "#F29B38")};
    return settings;
}

}  // namespace veltrix::map
