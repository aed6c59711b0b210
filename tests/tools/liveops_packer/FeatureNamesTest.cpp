#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "support/engine/EngineTest.h"
#include "tools/liveops_packer/ContentFiles.h"

namespace veltrix::test {
namespace {

namespace fs = std::filesystem;
using content::Read;
using nlohmann::json;

const fs::path kAssets = fs::canonical(TestData("")) / "../../assets";
/// The order of every string table's languages; English comes first.
constexpr std::array<std::string_view, 6> kLanguages = {"en", "de", "es", "fr", "ru", "ar"};

/// A player meets a feature under one name in a language: its banner and its tutorial say the same.
TEST(FeatureNamesTest, TheDailyChallengeHasOneNameInEachLanguage) {
    const json strings = Read(kAssets / "strings/daily_challenge_screens.json");
    for (size_t i = 0; i < kLanguages.size(); ++i) {
        EXPECT_EQ(strings.at("dc_banner_title").at(i), strings.at("dc_tutorial_title").at(i)) << kLanguages[i];
    }
}

/// A festival's tutorial pages are titled with its own name, not the event type's.
TEST(FeatureNamesTest, AFestivalsTutorialIsTitledWithItsName) {
    int festivals = 0;
    for (const auto& entry : fs::directory_iterator(kAssets / "liveops/events/holiday")) {
        const fs::path file = entry.path() / "EventPreparation_LocalizationFiles.json";
        if (!fs::exists(file)) continue;
        const json strings = Read(file);
        if (!strings.contains("um_holiday_tutorial_title")) continue;
        ++festivals;
        EXPECT_EQ(strings.at("um_holiday_tutorial_title"), strings.at("um_holiday_title")) << entry.path().filename();
    }
    EXPECT_GT(festivals, 0);
}

/// A tab reads in the game's language: none but English's own column is left in English.
TEST(FeatureNamesTest, EveryTabSpeaksItsLanguage) {
    int tabs = 0;
    for (const auto& entry : fs::directory_iterator(kAssets / "strings")) {
        const json strings = Read(entry.path());
        for (const auto& [key, texts] : strings.items()) {
            if (key.find("_tab_") == std::string::npos || key.ends_with("_tooltip")) continue;
            ++tabs;
            for (size_t i = 1; i < kLanguages.size(); ++i) {
                EXPECT_NE(texts.at(i), texts.at(0)) << key << " in " << kLanguages[i];
            }
        }
    }
    EXPECT_GT(tabs, 0);
}

}  // namespace
}  // namespace veltrix::test
