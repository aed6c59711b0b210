/*
 * Opens the packed holiday packages through the game's own loaders and checks that they fit
 * together. The table kServed drives both tests: one takes each row's banner, the other its
 * Resources bundle and Levels package. In both, a descriptor is loaded first and the paths it
 * names are then looked up in the same bundle. The scene test goes on to the field's items and
 * lighting, whose ids link the sprite groups and the balance. The fixture's helpers turn missing
 * or invalid settings into text, so that a failure says what was wrong.
 */
#include <gmock/gmock.h>

#include "engine/assets/Bundle.h"
#include "liveops/preparation/PreparationResources.h"
#include "liveops/preparation/settings/EventPreparationSpritesSettings.h"
#include "liveops/preparation/ui/PreparationScreens.h"
#include "net/kvr/OptimizedSingleResourceKvrPackageParser.h"
#include "storage/Serializer.h"
#include "support/engine/EngineTest.h"
#include "tools/liveops_packer/PackedEvents.h"

namespace veltrix::test {
namespace {

namespace fs = std::filesystem;
using namespace preparation;
using testing::IsEmpty;
using testing::SizeIs;

const fs::path kAssets = fs::canonical(TestData("")) / "../../assets";

/// The packages that the schedule's holiday events run on, as the back end serves them.
class PreparationPackagesTest : public EngineTest {
protected:
    // A file that is not served gives null instead of throwing, so that OpenWithDescriptor can
    // report it by name.
    static BundlePtr OpenBundle(const std::string& file) {
        const auto found = PackedEvents().find(file);
        return found == PackedEvents().end() ? nullptr : Bundle::LoadFromBytes(found->second);
    }

    /// A served bundle and its descriptor, which must pass its own check; both null after a failure is added.
    template <class T>
    static std::pair<BundlePtr, std::shared_ptr<T>> OpenWithDescriptor(const std::string& file,
                                                                       const std::string& descriptor) {
        // ADD_FAILURE does not stop the calling test, so callers must assert the descriptor before
        // using either pointer. One check is enough, as the two are null together.
        BundlePtr bundle = OpenBundle(file);
        if (!bundle) {
            ADD_FAILURE() << file << " is not served";
            return {};
        }
        auto data = bundle->template LoadSettings<T>(descriptor);
        // Problem also answers for a null descriptor, with "missing", so one branch covers both a
        // descriptor that did not load and one that fails its check.
        if (const std::string problem = Problem(data); !problem.empty()) {
            ADD_FAILURE() << descriptor << ": " << problem;
            return {};
        }
        return {std::move(bundle), std::move(data)};
    }

    // Without a "segment0" resource the result is a default SegmentBalance, not an error. A file
    // that is not served throws from at().
    static SegmentBalance Segment(const std::string& file) {
        net::KvrFailMessage failure;
        const auto text =
            net::OptimizedSingleResourceKvrPackageParser::TryGetString(PackedEvents().at(file), "segment0", failure);
        if (!text) return {};
        return storage::DeserializeContainer<SegmentBalance>(ToBytes(*text));
    }

    /// Every missing path of a bundle, with what asked for it.
    static std::vector<std::string> Missing(const Bundle& bundle,
                                            const std::vector<std::pair<std::string, std::string>>& paths) {
        std::vector<std::string> missing;
        for (const auto& [what, path] : paths) {
            // An empty path counts as missing without asking the bundle. A blank themes path is
            // listed as "themes: ''", so the label tells which field it was.
            if (path.empty() || !bundle.Contains(path)) missing.push_back(what + ": '" + path + "'");
        }
        return missing;
    }

    /// The problem of a checked settings object, or "missing".
    template <class T>
    static std::string Problem(const std::shared_ptr<T>& settings) {
        // An empty result means that the settings are there and valid, which is why the tests
        // compare it with "". They do so with ASSERT where they go on to use the pointer.
        std::string error;
        if (!settings) return "missing";
        return settings->IsDataValid(error) ? "" : error;
    }
};

// One event of the schedule: the three files it runs on and the mode its balance must be valid
// for. Rows may share bundles, as the default and currency events do, and then differ in the
// Levels package and the mode.
struct Served {
    const char* banner;
    const char* resources;
    const char* levels;
    LevelsMode mode;
};

// The schedule's three holiday events: default and currency in the winter scene, any-level in the spring one.
const Served kServed[] = {
    {"101_banner.bundle", "101_resources.bundle", "101_levels.kvr", LevelsMode::Default},
    {"101_banner_spring.bundle", "101_resources_spring.bundle", "101_levels_any.kvr", LevelsMode::AnyLevel},
    {"101_banner.bundle", "101_resources.bundle", "101_levels_currency.kvr", LevelsMode::Currency},
};

TEST_F(PreparationPackagesTest, EachBannerNamesItsViewAndTheSettingsItShowsWith) {
    for (const Served& served : kServed) {
        SCOPED_TRACE(served.banner);
        const auto [banner, data] =
            OpenWithDescriptor<EventPreparationBannerData>(served.banner, "EventPreparationBannerData");
        ASSERT_TRUE(data);
        // The first five paths are read from the descriptor, and GetBanner's flag picks the phone
        // or the tablet view. The last three are fixed names that must be in the bundle whatever
        // the descriptor says.
        EXPECT_THAT(Missing(*banner, {{"phone banner", data->GetBanner(false)},
                                      {"tablet banner", data->GetBanner(true)},
                                      {"themes", data->ThemesProviderPath},
                                      {"texts", data->LocalizationTextFilesPath},
                                      {"sounds", data->SoundEngineSettingsPath},
                                      {"own texts", "EventPreparation_LocalizationFiles"},
                                      {"own themes", "EventPreparation_ThemesProvider"},
                                      {"own sounds", "EventPreparation_SoundEngineSettingsScriptable"}}),
                    IsEmpty());
    }
}

// Works inwards from the descriptor to the scene, the field, the sprite groups and their pictures,
// and last the balance. Most steps use what the one before loaded, so they assert it first.
TEST_F(PreparationPackagesTest, EachSceneHoldsWhatItsDescriptorNamesAndPassesEveryCheckOfTheScreen) {
    for (const Served& served : kServed) {
        SCOPED_TRACE(served.levels);
        const auto [resources, data] =
            OpenWithDescriptor<EventPreparationData>(served.resources, "EventPreparationData");
        ASSERT_TRUE(data);
        // The thirteen paths every event needs and the promo content; in currency mode the wallet and its tutorial.
        std::vector<std::string> required = data->RequiredPaths();
        // Counted before the currency paths are added, so the number is the same for each mode. In
        // currency mode the list then grows to 16.
        EXPECT_THAT(required, SizeIs(14));
        if (served.mode == LevelsMode::Currency) {
            required.push_back(data->WalletAnimationSettingsPath);
            required.push_back(data->TutorialsCurrencyPath);
        }
        std::vector<std::pair<std::string, std::string>> paths;
        // These all have the same label, so in a failure it is the path that tells them apart.
        for (const std::string& path : required) paths.emplace_back("required", path);
        for (const char* own : {"EventPreparation_LocalizationFiles", "EventPreparation_ThemesProvider",
                                "EventPreparation_SoundEngineSettingsScriptable"}) {
            paths.emplace_back("own", own);
        }
        // The two icons are added by hand and asked for in each mode, along with the paths that
        // the descriptor lists as required.
        paths.emplace_back("app icon", data->AppIconScriptablePath);
        paths.emplace_back("widget icon", data->WidgetIconScriptablePath);
        EXPECT_THAT(Missing(*resources, paths), IsEmpty());

        const auto scene = resources->LoadSettings<EventPreparationSceneSettings>(data->UiSceneSettingsPath);
        ASSERT_TRUE(scene);
        EXPECT_TRUE(scene->HasView("EventPreparationScreenView"));
        const auto field = resources->LoadSettings<EventPreparationFieldSettings>(data->FieldSettingsPath);
        ASSERT_EQ(Problem(field), "");
        // Loaded by a fixed name and not through the descriptor, so renaming this asset breaks the
        // check even if the descriptor is right.
        const auto tablet =
            resources->LoadSettings<EventPreparationFieldTabletSettings>("EventPreparationFieldTabletSettings");
        ASSERT_EQ(Problem(tablet), "") << "without it the screen never opens on a tablet";
        EXPECT_THAT(Missing(*resources, {{"background", field->Background()},
                                         {"left side", tablet->LeftSide()},
                                         {"right side", tablet->RightSide()}}),
                    IsEmpty());
        // Loaded for each row, not only in currency mode, so the spring scene needs valid wallet
        // animation settings too.
        EXPECT_EQ(Problem(resources->LoadSettings<EventPreparationWalletAnimationSettings>(
                      data->WalletAnimationSettingsPath)),
                  "");

        // Every item has its picture in a group, and the balance uses only the field's items and lighting.
        std::vector<uint32_t> itemIds;
        // These ids, and those of the lighting below, are the reference for the rest of the test:
        // the sprite groups are checked against the items, and the balance against both.
        for (const EventPreparationItemSettings& item : field->ItemsSettings()->Items()) itemIds.push_back(item.id);
        std::vector<uint32_t> lightingIds;
        for (const EventPreparationLightingSettings& light : field->Lighting()) lightingIds.push_back(light.id);
        const auto groups = resources->LoadSettings<EventPreparationSpritesGroupsSettings>(
            "EventPreparationItemsSpritesGroupsSettings");
        ASSERT_EQ(Problem(groups), "");
        std::string error;
        // A different check from the one in Problem above: that one looks at the groups by
        // themselves, this one at whether they suit the field's items.
        EXPECT_TRUE(groups->IsDataValid(itemIds, error)) << error;
        const auto names = groups->GetGroupsNames(itemIds);
        ASSERT_TRUE(names);
        // A group's name is also the name of its sprites settings in the bundle, and spritesIds
        // says which pictures those settings have to offer.
        for (const EventPreparationSpritesGroupSettings& group : groups->SpritesGroups()) {
            SCOPED_TRACE(group.name);
            const auto sprites = resources->LoadSettings<EventPreparationSpritesSettings>(group.name);
            ASSERT_EQ(Problem(sprites), "");
            EXPECT_TRUE(sprites->IsDataValid(group.spritesIds, error)) << error;
            std::vector<std::pair<std::string, std::string>> pictures;
            // The sprite's id serves as the label, so a missing picture is listed by id and path.
            for (const auto& entry : *sprites->sprites) pictures.emplace_back(std::to_string(entry->id), entry->sprite);
            EXPECT_THAT(Missing(*resources, pictures), IsEmpty());
        }
        // The balance comes from the Levels package and the ids from the Resources bundle, so this
        // is where the two are held against each other. The winter scene is met twice because its
        // two events have different balances.
        const SegmentBalance segment = Segment(served.levels);
        EXPECT_TRUE(segment.IsDataValid({served.mode}, error)) << error;
        EXPECT_TRUE(segment.IsDataValid(itemIds, lightingIds, error)) << error;
    }
}

}  // namespace
}  // namespace veltrix::test
