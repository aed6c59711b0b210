#include <filesystem>
#include <regex>
#include <set>

#include "GameTest.h"
#include "driver/Interruptions.h"
#include "driver/Sample.h"
#include "driver/Windows.h"
#include "driver/samples/kit/KitShowcases.h"
#include "engine/base/Problems.h"

namespace veltrix::test {
namespace {

constexpr const char* kLanguages[] = {"en", "de", "es", "fr", "ru", "ar"};
const Vec2Int kSizes[] = {{390, 844}, {320, 568}, {820, 1180}, {1180, 820}};
// Points that a rounded layout may stray by.
constexpr float kSlack = 0.5f;

// The engine's gallery cuts and crowds its texts on purpose, to show how a label gives way; the postcard's developer
// panel and the map's keep the 36-point buttons of their design, over whose label margins "+all-1" runs.
constexpr std::string_view kTextExhibits[] = {"EngineGallery/", "/PostcardDebug/",
                                              "/MapSimpleEventScreenVc/Content/DebugRoot/"};
// Controls off the screen by design: the board pans and zooms, and the Me window parks its page beside the list on
// a phone, to slide it in.
constexpr std::string_view kAway[] = {"/GameBoard/", "MeWindowView/Content/"};
// Samples of the events that the back end runs now: a player meets them in a third session, a day after the one before.
constexpr std::string_view kRunningEventSamples[] = {"postcard_", "map_event_"};

// A string key shown as it stands, where its text should be.
const std::regex kRawKey("[a-z]+(_[a-z0-9]+)+");

bool Covers(std::span<const std::string_view> parts, const std::string& path) {
    return std::ranges::any_of(parts, [&](std::string_view part) { return path.find(part) != std::string::npos; });
}

Rect RectOf(const Json& rect) {
    return {rect[0].get<float>(), rect[1].get<float>(), rect[2].get<float>(), rect[3].get<float>()};
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack && inner.Max().x <= outer.Max().x + kSlack &&
           inner.Max().y <= outer.Max().y + kSlack;
}

float OverlapOf(const Rect& a, const Rect& b) {
    const Rect both = a.Intersection(b);
    return both.IsEmpty() ? 0 : both.width * both.height / std::min(a.width * a.height, b.width * b.height);
}

// The canvas and the window (or overlay) that a node lies in.
std::string OwnerOf(const std::string& path) {
    const size_t canvas = path.find('/');
    return path.substr(0, canvas == std::string::npos ? canvas : path.find('/', canvas + 1));
}

/// Every window that `open` lists, and the screens that play reaches, in one language and at one size: a window
/// passes when it reports no problems, cuts no text short, and every control lies on the screen and takes a tap.
class LookTest : public GameTest, public testing::WithParamInterface<std::tuple<const char*, Vec2Int>> {
protected:
    void SetUp() override {
        options.host.language = std::get<0>(GetParam());
        options.host.size = std::get<1>(GetParam());
        // Two hours into a Spring Festival, so that the holiday's samples have their event; the others run as at noon.
        options.date = DateTime::From(2026, 3, 14, 15);
    }

    /// Lists what is wrong with the screen as it stands, under that name.
    void Look(const std::string& name) {
        SCOPED_TRACE(name);
        for (const std::string& problem : Problems::All()) ADD_FAILURE() << "problem: " << problem;
        Problems::Clear();

        const Rect screen{0, 0, float(options.host.size.x), float(options.host.size.y)};
        const Json ui = Do("ui");
        EXPECT_FALSE(ui["items"].empty()) << "nothing shows";
        // A control over the whole screen is a backdrop or a tap-anywhere: what lies on it hides its centre by
        // design, and what lies under it hands the tap on.
        std::set<std::string> backdrops;
        for (const Json& item : ui["items"]) {
            if (item["control"] == true && Inside(screen, RectOf(item["rect"]))) backdrops.insert(item["path"]);
        }
        for (const Json& item : ui["items"]) {
            const std::string path = item["path"];
            const Rect rect = RectOf(item["rect"]);
            const std::string text = item["text"];
            if (item["truncated"] == true && !Covers(kTextExhibits, path)) {
                ADD_FAILURE() << "truncated: " << path << " \"" << text << '"';
            }
            if (std::regex_match(text, kRawKey)) ADD_FAILURE() << "raw key: " << path << " \"" << text << '"';
            if (item["control"] != true || backdrops.contains(path) || Covers(kAway, path)) continue;
            if (item["scrolls"] != true && !Inside(rect, screen)) {
                ADD_FAILURE() << "partly off screen: " << path << " " << item["rect"];
            } else if (item["tappable"] != true && RectOf(item["clip"]).Contains(rect.Center())) {
                // A window over this one takes the tap by right; that window is looked at in its turn.
                const std::string coveredBy = item["coveredBy"];
                if (coveredBy.empty() || (OwnerOf(coveredBy) == OwnerOf(path) && !backdrops.contains(coveredBy))) {
                    ADD_FAILURE() << "takes no tap: " << path << " under \"" << coveredBy << '"';
                }
            }
        }
        ExpectNoTextsRunIntoEachOther(ui["items"]);
        for (const Json& item : ui["offScreen"]) {
            if (!Covers(kAway, item["path"])) ADD_FAILURE() << "off screen: " << item["path"] << " " << item["rect"];
        }
    }

    // A window over another may cover its texts; within one window they must stand apart.
    static void ExpectNoTextsRunIntoEachOther(const Json& items) {
        constexpr float kMostShared = 0.15f;
        std::vector<const Json*> texts;
        for (const Json& item : items) {
            if (item["control"] != true && !item["text"].get<std::string>().empty()) texts.push_back(&item);
        }
        for (size_t i = 0; i < texts.size(); ++i) {
            for (size_t j = i + 1; j < texts.size(); ++j) {
                const std::string a = (*texts[i])["path"];
                const std::string b = (*texts[j])["path"];
                if (a.starts_with(b) || b.starts_with(a) || OwnerOf(a) != OwnerOf(b)) continue;
                if (Covers(kTextExhibits, a)) continue;
                // A list scrolls its texts under the window's fixed bars by design.
                if ((*texts[i])["scrolls"] != (*texts[j])["scrolls"]) continue;
                if (OverlapOf(RectOf((*texts[i])["rect"]), RectOf((*texts[j])["rect"])) > kMostShared) {
                    ADD_FAILURE() << "texts overlap: " << a << " \"" << (*texts[i])["text"].get<std::string>()
                                  << "\" and " << b << " \"" << (*texts[j])["text"].get<std::string>() << '"';
                }
            }
        }
    }

    /// Plays the sessions after which the running events have started, for a player past the zoom lesson that the
    /// map waits for.
    void BringTheRunningEventsLive() {
        Do("progress 12");
        for (int session = 0; session < 2; ++session) {
            Do("wait 30");
            Do("skip 86400");
            Quit();
            Launch();
        }
        Do("wait 60");
    }

    void ExpectNoHandledException() {
        const Json answer = Do("events");
        for (const Json& event : answer["events"]) {
            if (event["name"] == "game_handled_exception") ADD_FAILURE() << "sent " << event["params"];
        }
    }
};

TEST_P(LookTest, EveryWindowThatOpenListsFits) {
    for (const auto& [id, sample] : driver::Sample::All()) {
        SCOPED_TRACE(id);
        options.host.dataFolder = Folder() / id;
        Launch();
        if (Covers(kRunningEventSamples, id)) BringTheRunningEventsLive();
        Do("open " + id);
        Do("wait 1");
        Look(id);
        ExpectNoHandledException();
        Quit();
        // Every sample downloads its own content; keeping them all would fill a small disk.
        std::filesystem::remove_all(options.host.dataFolder);
    }
}

TEST_P(LookTest, TheScreensOfAFirstGameFit) {
    GetDriver().WaitUntil([] { return driver::TopScreen() == "splash_window"; }, "the splash");
    Look("splash");
    Do("until game_screen");
    Do("wait 1");
    Look("first level");
    Do("solve");
    Do("until win_screen");
    Do("wait 2");
    Look("win screen");
    ExpectNoHandledException();

    Launch();
    // A live event greets the player over the menu once: look at it, then close it as a player would.
    GetDriver().WaitUntil(
        [this] {
            const Json stack = Do("state")["stack"];
            return driver::IsTopScreenReady() && !stack.empty() && stack[0] == "main_screen";
        },
        "the menu or its greeting");
    Do("wait 1");
    if (driver::TopScreen() != "main_screen") {
        Look("greeting");
        driver::DismissUntil(GetDriver(), "main_screen",
                             [] { return driver::IsTopScreenReady() && driver::TopScreen() == "main_screen"; });
    }
    Do("wait 1");
    Look("main menu");
    const std::optional<Vec2> store = driver::FindTappable({"kit_tab_store"});
    ASSERT_TRUE(store);
    GetDriver().Tap(*store);
    Do("until store");
    Do("wait 1");
    Look("store");
    Do("back");
    Do("until main_screen");
    Do("start");
    Do("wait 1");
    Look("second level");
    ExpectNoHandledException();
}

std::string NameOf(const testing::TestParamInfo<LookTest::ParamType>& info) {
    const auto& [language, size] = info.param;
    return fmt::format("{}_{}x{}", language, size.x, size.y);
}

INSTANTIATE_TEST_SUITE_P(In, LookTest, testing::Combine(testing::ValuesIn(kLanguages), testing::ValuesIn(kSizes)),
                         NameOf);

using KitGalleryTest = GameTest;

TEST_F(KitGalleryTest, EveryKitWindowOpensFromTheGalleryAndBackReturnsToIt) {
    options.host.size = {320, 568};
    for (const driver::KitShowcase& showcase : driver::KitShowcases()) {
        SCOPED_TRACE(showcase.label);
        Do("open kit_gallery");
        TapControl(showcase.label);
        Do("wait 1");
        const Json state = Do("state");
        EXPECT_EQ(state["screen"], showcase.screenId);
        EXPECT_EQ(state["ready"], true);
    }
    Do("open kit_gallery");
    TapControl("Text popup");
    Do("wait 1");
    Do("back");
    Do("wait 1");
    EXPECT_EQ(Do("state")["screen"], "kit_gallery");
}

}  // namespace
}  // namespace veltrix::test
