/*
 * Starts, drives and closes the game for the end-to-end tests, with one driver at a time. Commands
 * go through Do to GetDriver, which launches on first use, so a test sets its options before its
 * first command. The options outlive each run and carry the clock from one to the next. The
 * tapping helpers read positions from the answer to the ui command, so they see the screen as it
 * is at that moment.
 */
#include "GameTest.h"

#include "engine/base/Clock.h"
#include "engine/base/Problems.h"
#include "ui/framework/windows/WindowsManager.h"

namespace veltrix::test {

// A fixed date, language and seed make runs repeatable.
GameTest::GameTest() {
    options.host.dataFolder = Folder() / "data";
    options.host.language = "en";
    options.mode = HostMode::NoPixels;
    options.date = DateTime::From(2026, 3, 14, 12);
    options.seed = 1;
}

GameTest::~GameTest() {
    Quit();
}

void GameTest::Launch() {
    // The old game has to close first: it uses the same data folder, and closing it updates the
    // date that the new driver gets.
    Quit();
    _driver = std::make_unique<driver::Driver>(options);
}

void GameTest::Quit() {
    if (!_driver) return;
    // Read while the driver still exists, so that the next launch goes on from the time this run
    // reached.
    options.date = DateTime::UtcNow();
    options.host.zoneOffset = Clock::ZoneOffset(*options.date);
    _driver.reset();
    // Checked after the driver is gone, so problems raised while closing count as well.
    EXPECT_THAT(Problems::All(), testing::IsEmpty());
}

void GameTest::Kill(std::optional<FileFault>& fault) {
    const std::filesystem::path data = options.host.dataFolder;
    // The copy holds the disk as it is now. The game then closes normally, and whatever it writes
    // is thrown away with the folder that the copy replaces.
    std::filesystem::copy(data, Folder() / "killed", std::filesystem::copy_options::recursive);
    fault.reset();
    Problems::Clear();
    Quit();
    std::filesystem::remove_all(data);
    std::filesystem::rename(Folder() / "killed", data);
}

Json GameTest::Do(const std::string& line) {
    Json answer = GetDriver().Execute(line);
    if (answer["ok"] != true) throw std::runtime_error(line + ": " + answer["error"].get<std::string>());
    return answer;
}

void GameTest::TapControl(const std::string& name) {
    const Json ui = Do("ui");
    for (const Json& item : ui["items"]) {
        // The slash makes the name match a whole last segment: "Play" does not find "Replay".
        if (!item["path"].get<std::string>().ends_with("/" + name) || item["tappable"] != true) continue;
        const std::vector<float> rect = item["rect"];
        // A rect is left, top, width and height: 100, 200, 80, 40 is tapped at 140, 220.
        return GetDriver().Tap({rect[0] + rect[2] / 2, rect[1] + rect[3] / 2});
    }
    throw std::runtime_error("nothing tappable is named " + name);
}

std::vector<Json> GameTest::FindItems(const std::string& pathPart) {
    std::vector<Json> found;
    // The loop needs its own copy of the items, as the answer they come from is gone once the
    // range is set up.
    for (const Json& item : Json(Do("ui")["items"])) {
        if (item["path"].get<std::string>().find(pathPart) != std::string::npos) found.push_back(item);
    }
    return found;
}

void GameTest::TapAt(const std::string& pathPart) {
    // Throws if nothing matches.
    const std::vector<float> rect = FindItems(pathPart).at(0)["rect"];
    GetDriver().Tap({rect[0] + rect[2] / 2, rect[1] + rect[3] / 2});
}

size_t GameTest::InTheTopWindow(const std::string& name) {
    size_t count = 0;
    const auto walk = [&](const auto& self, const Node& node) -> void {
        // A hidden node hides its whole branch, so its children are not counted.
        if (!node.IsActiveInHierarchy()) return;
        count += node.Name() == name;
        for (const Node* child : node.Children()) self(self, *child);
    };
    walk(walk, *ui::WindowsManager::Current()->GetTop()->GetView());
    return count;
}

void GameTest::BringTheRunningEventsLive() {
    Do("progress 12");
    for (int session = 0; session < 2; ++session) {
        Do("wait 30");
        Do("skip 86400");
        // The restart keeps the skipped day, so two rounds lead from 14 to 16 March.
        Quit();
        Launch();
    }
    Do("wait 60");
}

void GameTest::TapWinScreenButton(const std::string& name) {
    const std::string path = "Buttons/" + name;
    // Wholly in view, though something over the screen may take the tap.
    const auto reachable = [&] {
        const std::vector<Json> found = FindItems(path);
        return std::ranges::any_of(found, [&](const Json& item) {
            const std::vector<float> rect = item["rect"];
            const std::vector<float> clip = item["clip"];
            // With a clip from 100 to 700, a button at 660 that is 50 high ends at 710 and needs
            // another swipe.
            return item["path"].get<std::string>().ends_with(path) && rect[1] >= clip[1] &&
                   rect[1] + rect[3] <= clip[1] + clip[3];
        });
    };
    const Vec2 size = options.host.size;
    // The buttons come in with the landing, a second or so after the screen.
    for (int swipe = 0; swipe < 6 && !reachable(); ++swipe) {
        // Drags up by half the screen's height.
        Do(fmt::format("drag {} {} {} {} 0.3", size.x / 2, size.y * 0.75f, size.x / 2, size.y * 0.25f));
        // A tap on content that still glides only stops it.
        Do("wait 1.5");
    }
    TapAt(path);
}

driver::Driver& GameTest::GetDriver() {
    if (!_driver) Launch();
    return *_driver;
}

}  // namespace veltrix::test
