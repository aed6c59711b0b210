#include <map>

#include <gmock/gmock.h>

#include "GameTest.h"

namespace veltrix::test {
namespace {

/// The map event as the local back end serves it: its conditions want a third session, a day after the second.
class MapBannerTest : public GameTest {
protected:
    MapBannerTest() {
        options.date = DateTime::From(2026, 12, 30, 10);
        options.seed = 7;
    }

    /// A player twelve levels in, two sessions a day apart, back on the third day.
    void MeetTheMap() {
        Do("progress 12");
        Do("wait 30");
        Do("skip 86400");
        Quit();
        Launch();
        Do("wait 30");
        Do("skip 86400");
        Quit();
        Launch();
        Do("wait 60");
        UntilMainMenu();
    }

    /// The visible items under the map's banner, by the end of their path below it.
    std::map<std::string, Json> Banner() {
        std::map<std::string, Json> parts;
        constexpr std::string_view kRoot = "/MapSimpleEventUiBannerView";
        for (const Json& item : FindItems(std::string(kRoot))) {
            const std::string path = item["path"];
            parts[path.substr(path.find(kRoot) + kRoot.size())] = item;
        }
        return parts;
    }
};

TEST_F(MapBannerTest, TheBannerShowsItsTitleCountdownAndButtonAndATapOpensTheMapWithItsTutorialWhole) {
    MeetTheMap();
    std::map<std::string, Json> banner = Banner();
    ASSERT_TRUE(banner.contains("")) << "no map banner at the carousel's root";
    for (const char* part : {"/Title", "/Timer", "/Button/Label"}) {
        ASSERT_TRUE(banner.contains(part)) << part;
        EXPECT_NE(banner[part]["text"], "") << part << " is empty";
    }
    EXPECT_EQ(banner["/Button/Label"]["text"], "Play");
    EXPECT_GE(banner["/Button/ButtonBackground"]["rect"][2].get<float>(), 72) << "the button keeps its least width";
    EXPECT_TRUE(banner[""]["tappable"]);

    const std::vector<float> rect = banner[""]["rect"];
    Do("tap " + std::to_string(rect[0] + rect[2] / 2) + " " + std::to_string(rect[1] + rect[3] - 30));
    Do("until map_simple_tutorial");

    // The first visit teaches the map: its page shows its picture and text whole inside the page area.
    for (const char* part : {"Pages/Viewport/Strip/Column/Picture", "Pages/Viewport/Strip/Column/Description"}) {
        const std::vector<Json> items = FindItems(part);
        ASSERT_FALSE(items.empty()) << part;
        const std::vector<float> shown = items[0]["rect"];
        const std::vector<float> clip = items[0]["clip"];
        EXPECT_GE(shown[1], clip[1]) << part;
        EXPECT_LE(shown[1] + shown[3], clip[1] + clip[3]) << part << " is cut by the page area";
    }
    EXPECT_NE(FindItems("Pages/Viewport/Strip/Column/Description")[0]["text"], "");
}

}  // namespace
}  // namespace veltrix::test
