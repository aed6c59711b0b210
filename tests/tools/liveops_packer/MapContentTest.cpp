/*
 * Checks the shipped map event from the schedule down to single texts, reading the packages as
 * they are packed from the assets. The schedule leads to each map's levels package, whose balances
 * lead to level ids, and those to the level descriptions that are played and proved. Bundle data
 * is followed in the same way to the assets it names, while themes, sounds and texts are read from
 * the source JSON. The packed events are built once and shared by the tests, so they must be
 * treated as read-only.
 */
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/assets/Bundle.h"
#include "level_generator/review/DeadEndProof.h"
#include "level_generator/review/Playthrough.h"
#include "levels/description/JsonToSerializedBinaryConverter.h"
#include "liveops/map/Constants.h"
#include "liveops/map/MapRecords.h"
#include "liveops/map/packages/MapSimpleBalanceRules.h"
#include "liveops/map/packages/MapSimplePackageData.h"
#include "net/kvr/OptimizedSingleResourceKvrPackageParser.h"
#include "support/engine/EngineTest.h"
#include "tools/liveops_packer/ContentFiles.h"
#include "tools/liveops_packer/PackedEvents.h"

namespace veltrix::test {
namespace {

namespace fs = std::filesystem;
using content::Read;
using content::Texts;
using map::MapSimpleEventBalanceData;
using nlohmann::json;
using testing::IsEmpty;
namespace Constants = map::Constants;

// Resolving the path with canonical throws when the folder does not exist, and this happens during
// static initialisation, outside the reach of a test's own reporting.
const fs::path kAssets = fs::canonical(TestData("")) / "../../assets";
const fs::path kMap = kAssets / "liveops/events/map";
/// The maps: a Resources bundle and a Banner bundle each; meadow is the type's own set, winter a variant.
const std::vector<std::string> kSets = {"meadow", "winter"};
/// The folders of a Resources bundle whose assets its settings and templates name.
constexpr std::array<std::string_view, 4> kAssetFolders = {"sprites/", "tutorials/", "popups/", "widgets/"};

// The default set carries no suffix: meadow levels are "108_levels.kvr", winter levels
// "108_levels_winter.kvr".
std::string Packed(const std::string& set, const std::string& kind, const char* extension) {
    return "108_" + kind + (set == "meadow" ? "" : "_" + set) + extension;
}

// A file name that was not packed throws from at(), whereas a resource that the parser cannot
// deliver gives an empty result. The failure text is dropped, so callers must add their own
// context.
std::optional<std::string> KvrText(const std::string& file, const std::string& name) {
    net::KvrFailMessage failure;
    return net::OptimizedSingleResourceKvrPackageParser::TryGetString(PackedEvents().at(file), name, failure);
}

class MapContentTest : public EngineTest {};

/// Both maps are on the schedule with their four packages, a medal that the catalog shows for every stage of every
/// segment's balance, which the game accepts and which holds at least six stages and 24 levels, proved, of the map's
/// own package.
TEST_F(MapContentTest, TheScheduleOffersBothMapsWithTheirPackagesMedalsAndProvedLevels) {
    // Holds only the awards that have artwork, so a medal with a catalog entry but no drawing
    // counts as unknown below.
    std::set<uint32_t> catalog;
    for (const json& award : Read(kAssets / "liveops/awards/catalog.json", "awards")) {
        const std::string res = award.at("res").get<std::string>();
        // Takes what follows the last slash. Without a slash rfind gives npos, and adding 1 wraps
        // to 0, which keeps the whole string. The result names both the art folder and the svg
        // inside it.
        const std::string look = res.substr(res.rfind('/') + 1);
        if (fs::exists(kAssets / "liveops/awards/art" / look / (look + ".svg"))) {
            catalog.insert(award.at("id").get<uint32_t>());
        }
    }
    std::set<std::string> sets;
    for (const json& slot : Read(kAssets / "liveops/schedule.json", "slots")) {
        const json data = slot.value("data", json::object());
        if (data.value("type", 0u) != Constants::Common::EventTypeId) continue;
        SCOPED_TRACE(slot.dump());
        // The variant given for the levels stands for the whole map, and the banner and resources
        // are looked up under the same name. A slot that names no variant means meadow.
        const std::string set = data.value("packages", json::object()).value("levels", "meadow");
        sets.insert(set);
        for (const char* kind : {"banner", "resources"}) {
            EXPECT_TRUE(PackedEvents().contains(Packed(set, kind, ".bundle"))) << kind;
        }
        EXPECT_TRUE(PackedEvents().contains("108_localization.bundle"));
        // A player who never zooms is never taught to, and would never meet the map: it waits for won levels.
        const json conditions = data.value("conditions", json::object());
        EXPECT_FALSE(conditions.contains("5")) << "the zoom tutorial";
        EXPECT_TRUE(conditions.contains("3")) << "the levels";
        const std::string levels = Packed(set, "levels", ".kvr");
        // Must stop the test here, because KvrText would throw on a file that is not in the map.
        ASSERT_TRUE(PackedEvents().contains(levels));

        const json awards = data.at("awards");
        for (const json& award : awards) EXPECT_TRUE(catalog.contains(award.get<uint32_t>())) << award;
        std::set<std::string> ids;
        // Only these three segments are looked up, so a balance packed for a higher one would go
        // unchecked until it is added here.
        for (const uint8_t segment : {0, 1, 2}) {
            // Segment 0 has the bare path as its name; segment 2 has the path followed by "_2".
            const std::string name = segment == 0 ? std::string(Constants::Path::DefaultBalancePath)
                                                  : fmt::format("{}_{}", Constants::Path::DefaultBalancePath, segment);
            const std::optional<std::string> bytes = KvrText(levels, name);
            if (!bytes) {
                // Segments 1 and 2 may be absent and are skipped; segment 0 may not.
                EXPECT_NE(segment, 0) << "every player's fallback";
                continue;
            }
            SCOPED_TRACE(name);
            // The resource arrives in a string although it is binary, so it is handed on as bytes
            // rather than parsed as text.
            const std::optional<MapSimpleEventBalanceData> balance =
                map::MapSimpleBalanceSerializer::TryDeserialize<MapSimpleEventBalanceData>(AsBytes(*bytes));
            ASSERT_TRUE(balance);
            std::string error;
            EXPECT_TRUE(map::MapSimpleEventBalanceDataExt::IsValid(&*balance, error)) << error;
            // The slot has one list of awards for all its segments, so every segment that is
            // packed must have the same number of stages.
            EXPECT_EQ(awards.size(), balance->stages.size()) << "the configuration values its medals by stage";
            EXPECT_GE(balance->stages.size(), 6u);
            std::set<std::string> segmentIds;
            for (const auto& stage : balance->stages) {
                for (const auto& level : stage.levels) {
                    // The set is new for each segment: a level may return in another segment but
                    // not twice in one. The second member of the insert result is false for a
                    // repeat.
                    EXPECT_TRUE(segmentIds.insert(level.levelId).second) << level.levelId << " twice";
                }
            }
            // Counts distinct ids, so repeated levels cannot make up the number.
            EXPECT_GE(segmentIds.size(), 24u);
            // Merging the segments first means that a level they share is played and proved once
            // per slot.
            ids.insert(segmentIds.begin(), segmentIds.end());
        }
        for (const std::string& id : ids) {
            const std::optional<std::string> text = KvrText(levels, id);
            ASSERT_TRUE(text) << id << " has no description";
            const levels::LevelData played = levels::JsonToSerializedBinaryConverter::ConvertToLevelData(*text);
            // The two checks differ: the first needs one playthrough that ends in a win, the
            // second needs the proof that no dead end exists.
            EXPECT_TRUE(level_generator::Playthrough(played).isWon) << id;
            EXPECT_TRUE(level_generator::ProveNoDeadEnd(played)) << id;
        }
    }
    // Comparing whole sets fails both for a map that no slot offers and for a slot naming a set
    // outside kSets. Several slots for one map are allowed.
    EXPECT_EQ(sets, (std::set<std::string>(kSets.begin(), kSets.end())));
}

/// Each map's Resources bundle holds every asset that its bundle data, settings and templates name, all seven
/// win-screen colours, the action sheet's and the screen's colours, and its sounds with their clips; its Banner bundle
/// holds what the banner data names.
TEST_F(MapContentTest, EachMapHoldsWhatItsBundleDataNames) {
    // These keys are looked up in the first theme of the provider only; a further theme would not
    // be covered.
    const std::vector<std::string> themeKeys = {"um_ev_map_simple_winscreen_gradient_top",
                                                "um_ev_map_simple_winscreen_gradient_center",
                                                "um_ev_map_simple_winscreen_gradient_bottom",
                                                "um_ev_map_simple_winscreen_overlay_top",
                                                "um_ev_map_simple_winscreen_overlay_bottom",
                                                "um_ev_map_simple_winscreen_shadow",
                                                "um_ev_map_simple_winscreen_button",
                                                "um_ev_map_simple_action_sheet_text",
                                                "um_ev_map_simple_action_sheet_text_disabled",
                                                "um_ev_map_simple_action_sheet_background",
                                                "um_ev_map_simple_action_sheet_pressed",
                                                "um_ev_map_simple_action_sheet_separator",
                                                "um_ev_map_simple_screen_title",
                                                "um_ev_map_simple_screen_top_cover",
                                                "um_ev_map_simple_screen_timer_text",
                                                "um_ev_map_simple_screen_timer_icon",
                                                "um_ev_map_simple_screen_timer_background",
                                                "um_ev_map_simple_screen_info_button",
                                                "um_ev_map_simple_screen_info_icon",
                                                "um_ev_map_simple_screen_fader"};
    const std::vector<std::string> bannerThemeKeys = {
        "um_ev_map_simple_banner_top", "um_ev_map_simple_banner_bottom", "um_ev_map_simple_banner_btn_text_play",
        "um_ev_map_simple_banner_btn_bg_play", "um_ev_map_simple_banner_btn_text_completed",
        "um_ev_map_simple_banner_title", "um_ev_map_simple_banner_timer", "um_ev_map_simple_banner_picture_backing",
        // The finish popup asks the banner's part alone for its gradient.
        "um_ev_map_simple_finish_top", "um_ev_map_simple_finish_bottom"};

    for (const std::string& set : kSets) {
        SCOPED_TRACE(set);
        const fs::path folder = kMap / set;
        // The packed bundle answers whether an asset is there, while the source folder of the same
        // map supplies the JSON to read.
        const BundlePtr bundle = Bundle::LoadFromBytes(PackedEvents().at(Packed(set, "resources", ".bundle")));
        ASSERT_TRUE(bundle);
        const auto data = bundle->LoadSettings<map::MapSimpleEventBundleData>(Constants::BundlePath::BundleData);
        ASSERT_TRUE(data);
        std::vector<std::string> missing;
        for (const std::string* path :
             {&data->uiSceneSettingsPath, &data->themesPath, &data->soundsPath, &data->tutorialsPath,
              &data->rewardsPath, &data->screenSettingsPath, &data->finishContentLosePath, &data->finishContentWinPath,
              &data->winScreenPromoWidgetScriptablePath}) {
            // An empty path counts as missing too, and shows up in the failure as an empty string.
            if (path->empty() || !bundle->Contains(*path)) missing.push_back(*path);
        }
        // Works on the same list as the loop above, so a single failure shows all the gaps of a
        // map together. Presence is asked of the packed bundle, not of the folder.
        content::MissingNamedAssets(
            folder, kAssetFolders, [&](const std::string& asset) { return bundle->Contains(asset); }, missing);
        EXPECT_THAT(missing, IsEmpty());

        const auto screen = bundle->LoadSettings<map::MapSimpleEventScreenSettingsScriptable>(data->screenSettingsPath);
        ASSERT_TRUE(screen);
        // The settings hold the look by name, so a name that resolves to nothing has to be caught
        // here. The next check stops one map from borrowing the other's look.
        EXPECT_TRUE(screen->scrollSettings.Look().has_value()) << screen->scrollSettings.builderSettings;
        EXPECT_EQ(screen->scrollSettings.builderSettings, set) << "each map is drawn in its own look";
        EXPECT_TRUE(bundle->LoadSettings<map::MapSimpleUiSceneSettingsScriptable>(data->uiSceneSettingsPath));

        // An asset path in the bundle data is also the path of its source below the map's folder,
        // less the ".json" ending.
        const json theme = Read(folder / (data->themesPath + ".json")).at("themes").at(0).at("Theme");
        for (const std::string& key : themeKeys) EXPECT_TRUE(theme.at("colors").contains(key)) << key;
        std::vector<std::string> sounds;
        for (const json& sound : Read(folder / (data->soundsPath + ".json"), "sounds")) {
            sounds.push_back(sound.at("id"));
            for (const json& clip : sound.at("clips"))
                EXPECT_TRUE(bundle->Contains(clip.at("clip").get<std::string>())) << clip;
        }
        // A superset, so a map may bring more sounds; these two must be among them.
        EXPECT_THAT(sounds, testing::IsSupersetOf({"lo_win", "event_map_click"}));

        const BundlePtr banner = Bundle::LoadFromBytes(PackedEvents().at(Packed(set, "banner", ".bundle")));
        ASSERT_TRUE(banner);
        const auto bannerData = banner->LoadSettings<map::MapSimpleEventBannerData>(Constants::BundlePath::BannerData);
        ASSERT_TRUE(bannerData);
        // Both templates are actually loaded here, phone and tablet, where the loop below only
        // asks whether the paths are in the bundle.
        for (const bool tablet : {false, true})
            EXPECT_NE(banner->LoadTemplate(bannerData->GetBannerPath(tablet)), nullptr);
        for (const std::string* path : {&bannerData->localizationsPath, &bannerData->themesPath,
                                        &bannerData->bannerPhonePath, &bannerData->bannerTabletPath}) {
            EXPECT_TRUE(banner->Contains(*path)) << *path;
        }
        // The banner's sources lie in a sibling folder, such as "winter_banner", and not in the
        // map's own.
        const json bannerTheme =
            Read(kMap / (set + "_banner") / (bannerData->themesPath + ".json")).at("themes").at(0).at("Theme");
        for (const std::string& key : bannerThemeKeys) EXPECT_TRUE(bannerTheme.at("colors").contains(key)) << key;
    }
    // One localization bundle serves both maps, so it is checked once, outside the loop.
    const BundlePtr localization = Bundle::LoadFromBytes(PackedEvents().at("108_localization.bundle"));
    ASSERT_TRUE(localization);
    EXPECT_TRUE(localization->Contains(std::string(Constants::BundlePath::LocalizationData)));
}

/// The texts have no fallback to the game's: every key of the module and every one that the content names is in the
/// event's own files, in the six languages, none empty and each with the holes of the English one.
TEST_F(MapContentTest, EveryMapTextIsInTheSixLanguagesWithItsHoles) {
    const json full = Read(kMap / "localization" / (std::string(Constants::BundlePath::LocalizationData) + ".json"));
    // Starts from the keys that the module declares; the loop then adds those named in the content
    // of both maps and their banners.
    std::set<std::string> wanted(std::begin(Constants::Localization::Keys::All),
                                 std::end(Constants::Localization::Keys::All));
    std::map<std::string, json> bannerTexts;
    for (const std::string& set : kSets) {
        for (const std::string& folder : {set, set + "_banner"})
            content::NamedTexts(kMap / folder, "um_map_simple_", wanted);
        bannerTexts[set] = Read(kMap / (set + "_banner") / "MapSimpleBanner_LocalizationFiles.json");
    }
    std::vector<std::string> problems;
    // Gathers problems instead of failing at once, so one run reports every faulty text, with the
    // banner it belongs to.
    const auto check = [&](const std::string& where, const std::string& key, const json& texts) {
        content::CheckSixLanguages(where, key, texts, problems);
    };
    // Presence is checked from the wanted keys and quality from the keys in the file. Both
    // directions are needed: the first finds a text that was never written, the second also covers
    // texts that nothing names.
    for (const std::string& key : wanted) {
        if (!full.contains(key)) problems.push_back(key + ": missing");
    }
    for (const auto& [key, texts] : full.items()) check("", key, texts);
    for (const auto& [set, texts] : bannerTexts) {
        // Every text in a banner is checked, not just the three that it must have.
        for (const auto& [key, each] : texts.items()) check(set + " banner: ", key, each);
        // The banner shows before the Localization package is in, so it brings what it shows.
        for (const char* key : {"um_map_simple_title", "um_map_simple_banner_play", "um_map_simple_banner_done"}) {
            if (!texts.contains(key)) problems.push_back(set + " banner: " + key + ": missing");
        }
    }
    EXPECT_THAT(problems, IsEmpty());
}

}  // namespace
}  // namespace veltrix::test
