#include <map>

#include <gmock/gmock.h>

#include "GameTest.h"

namespace veltrix::test {
namespace {

/// The map event as the local back end serves it: its conditions want a third session, a day after the second.
class MapEventTest : public GameTest {
protected:
    MapEventTest() {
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

TEST_F(MapEventTest, TheBannerShowsItsTitleCountdownAndButtonAndATapOpensTheMap) {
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
    Do("until map_simple_event_screen");
}

}  // namespace
}  // namespace veltrix::test
