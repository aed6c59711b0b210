#include <set>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/files/File.h"
#include "liveops/preparation/screen/Constants.h"
#include "liveops_packer/PackModule.h"
#include "support/engine/EngineTest.h"
#include "tools/liveops_packer/ContentFiles.h"

namespace veltrix::test {
namespace {

namespace fs = std::filesystem;
using content::Read;
using nlohmann::json;
using preparation::Constants;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

const fs::path kAssets = fs::canonical(TestData("")) / "../../assets";
const fs::path kHoliday = kAssets / "liveops/events/holiday";

/// The holiday event's slots of the shipped schedule, as the back end offers them: every playable mode, each with a
/// run length, an award that the catalog knows, the three packages it needs among the packed files, and its own data.
TEST(HolidayContentTest, TheScheduleOffersEveryPlayableModeWithItsAwardAndPackages) {
    std::set<std::string> packed;
    for (const liveops_packer::PackedPackage& package :
         liveops_packer::PackModule(kAssets / "liveops/events", kAssets / "levels")) {
        packed.insert(package.file);
    }
    std::set<uint32_t> awards;
    for (const json& award : Read(kAssets / "liveops/awards/catalog.json", "awards"))
        awards.insert(award.at("id").get<uint32_t>());

    std::vector<std::string> modes;
    for (const json& slot : Read(kAssets / "liveops/schedule.json", "slots")) {
        const json data = slot.value("data", json::object());
        if (data.value("type", 0u) != Constants::Common::EventTypeId) continue;
        SCOPED_TRACE(slot.dump());
        const std::string duration = slot.value("duration", "");
        EXPECT_FALSE(duration.empty() || duration == "0");
        ASSERT_FALSE(data.value("awards", json::array()).empty());
        for (const json& award : data.at("awards")) EXPECT_TRUE(awards.contains(award.get<uint32_t>())) << award;
        const json specific = data.value("specific", json::object());
        EXPECT_FALSE(specific.empty()) << "the event would carry no mode";
        modes.push_back(specific.value("mode", ""));
        // A slot may name a variant of a kind; the file is "101_<kind>[_<variant>]" of either packed format.
        const json variants = data.value("packages", json::object());
        for (const char* kind : {"banner", "resources", "levels"}) {
            const std::string variant = variants.value(kind, "");
            const std::string stem = "101_" + std::string(kind) + (variant.empty() ? "" : "_" + variant);
            EXPECT_TRUE(packed.contains(stem + ".bundle") || packed.contains(stem + ".kvr")) << stem;
        }
    }
    // Score points stay off the schedule: no level of the game reports points.
    EXPECT_THAT(modes, UnorderedElementsAre("default", "any_level", "currency"));
}

/// Both scenes: every theme key that the screens, popups and widgets read (one missing win-screen colour voids the
/// theme), and the module's four sounds, each with its clip; the banners carry the click.
TEST(HolidayContentTest, EachSceneHoldsEveryThemeKeyAndEverySoundWithItsClip) {
    const std::vector<std::string> sceneSounds = {"um_ev_preparation_click", "um_ev_preparation_animation",
                                                  "um_ev_preparation_box_opening", "um_ev_preparation_item_placement"};
    const std::vector<std::string> bannerSounds = {"um_ev_preparation_click"};
    const std::pair<const char*, const std::vector<std::string>*> folders[] = {{"winter", &sceneSounds},
                                                                               {"spring", &sceneSounds},
                                                                               {"winter_banner", &bannerSounds},
                                                                               {"spring_banner", &bannerSounds}};
    for (const auto& [name, expected] : folders) {
        SCOPED_TRACE(name);
        const fs::path folder = kHoliday / name;
        if (expected == &sceneSounds) {
            const json themes = Read(folder / "EventPreparation_ThemesProvider.json", "themes");
            ASSERT_FALSE(themes.empty());
            for (const json& theme : themes) {
                const json colors = theme.at("Theme").value("colors", json::object());
                std::vector<std::string_view> missing;
                for (std::string_view key : Constants::Themes::All) {
                    if (!colors.contains(key)) missing.push_back(key);
                }
                EXPECT_THAT(missing, IsEmpty()) << theme.value("Key", "");
            }
        }
        std::vector<std::string> ids;
        for (const json& sound : Read(folder / "EventPreparation_SoundEngineSettingsScriptable.json", "sounds")) {
            ids.push_back(sound.at("id").get<std::string>());
            for (const json& clip : sound.at("clips")) {
                EXPECT_TRUE(fs::exists(folder / (clip.at("clip").get<std::string>() + ".sound.json"))) << clip;
            }
        }
        EXPECT_THAT(ids, testing::UnorderedElementsAreArray(*expected));
    }
}

/// Every "um_holiday_" text in all six languages of the game, none left empty.
TEST(HolidayContentTest, EveryHolidayTextIsInTheSixLanguages) {
    int found = 0;
    for (const char* table : {"holiday.json", "holiday_popups.json", "holiday_screen.json"}) {
        const json strings = Read(kAssets / "strings" / table);
        for (const auto& [key, texts] : strings.items()) {
            if (!key.starts_with("um_holiday_")) continue;
            ++found;
            ASSERT_TRUE(texts.is_array()) << key;
            EXPECT_EQ(texts.size(), 6u) << key;
            for (const json& text : texts) EXPECT_FALSE(text.get<std::string>().empty()) << key;
        }
    }
    EXPECT_GT(found, 0);
}

}  // namespace
}  // namespace veltrix::test
