#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "GameTest.h"
#include "app/Game.h"
#include "net/kvr/HashValue.h"
#include "net/kvr/KvrReader.h"
#include "net/kvr/KvrWriter.h"
#include "server/LocalServer.h"
#include "storage/Serializer.h"

namespace veltrix::test {

/// A live event as the local back end serves it, played through the running game. The events' conditions want a
/// session on a later day than the install, so a test installs the day before it meets its event.
class LiveEventTest : public GameTest {
protected:
    /// Starts the game at that date, with the fixture's packages served in place of the shipped ones.
    void LaunchAt(DateTime date) {
        Quit();
        options.date = date;
        Launch();
        if (publish) publish(*GetDriver().GetGame().Server());
    }

    /// The install: a player `installedLevels` levels in.
    void Install() {
        LaunchAt(*options.date);
        Do("progress " + std::to_string(installedLevels));
        Do("wait 5");
        Do("until main_screen");
    }

    std::string Screen() { return Do("state")["screen"]; }

    /// The analytics sent since the last call, by name.
    std::map<std::string, std::vector<Json>> Sent() {
        std::map<std::string, std::vector<Json>> found;
        for (const Json& event : Json(Do("events")["events"])) found[event["name"]].push_back(event["params"]);
        return found;
    }

    /// The parameters of each of these analytics of that event.
    static std::vector<Json> Of(const std::map<std::string, std::vector<Json>>& sent, const std::string& name,
                                uint32_t eventId) {
        std::vector<Json> found;
        if (const auto each = sent.find(name); each != sent.end()) {
            for (const Json& params : each->second) {
                if (params.value("uid", Json()) == Json(eventId)) found.push_back(params);
            }
        }
        return found;
    }

    /// That the analytics tell of one link that opened the event's screen, and of the screen opened from a reminder.
    static void ExpectOpenedByLink(const std::map<std::string, std::vector<Json>>& sent, uint32_t eventId) {
        const std::vector<Json> links = Of(sent, "lo_deeplink", eventId);
        ASSERT_EQ(links.size(), 1u);
        EXPECT_EQ(links[0]["result"], 1);
        std::vector<std::string> placements;
        for (const Json& params : Of(sent, "lo_screen", eventId)) {
            if (params["type"] == "ge_screen") placements.push_back(params["placement"]);
        }
        EXPECT_EQ(placements, std::vector<std::string>{"g_event_reminder"});
    }

    /// The hints and the coins that the events credited, by the reports that tell of them.
    static std::pair<int, int> EventCredits(const std::map<std::string, std::vector<Json>>& sent) {
        std::pair<int, int> credited;
        const auto each = [&sent](const char* name) {
            const auto found = sent.find(name);
            return found == sent.end() ? std::vector<Json>() : found->second;
        };
        for (const Json& params : each("g_hint_add")) {
            if (params.value("source", "") == "events") credited.first += params.value("hint", 0);
        }
        for (const Json& params : each("g_got_game_currency")) {
            if (params.value("type", "") == "events") credited.second += params.value("coins_get", 0);
        }
        return credited;
    }

    /// The "step" of every "lo_onboarding" of that event sent since the last call.
    std::vector<std::string> OnboardingSteps(uint32_t eventId) {
        std::vector<std::string> steps;
        for (const Json& params : Of(Sent(), "lo_onboarding", eventId)) steps.push_back(params["step"]);
        return steps;
    }

    static Rect RectOf(const Json& item) {
        const Json& rect = item["rect"];
        return Rect{rect[0].get<float>(), rect[1].get<float>(), rect[2].get<float>(), rect[3].get<float>()};
    }

    /// The first visible item whose path ends so.
    std::optional<Json> Item(const std::string& pathEnd) {
        for (const Json& item : FindItems(pathEnd)) {
            if (item["path"].get<std::string>().ends_with(pathEnd)) return item;
        }
        return std::nullopt;
    }

    /// Taps what that path names once it shows, within a few seconds; throws, naming the screen, if it never does.
    void Tap(const std::string& pathPart) {
        for (int tenth = 0; tenth < 50 && FindItems(pathPart).empty(); ++tenth) Do("wait 0.1");
        if (FindItems(pathPart).empty()) {
            throw std::runtime_error("nothing shows " + pathPart + " over " + Do("state")["stack"].dump());
        }
        TapAt(pathPart);
    }

    void TapRect(const Rect& rect) {
        Do("tap " + std::to_string(rect.x + rect.width / 2) + " " + std::to_string(rect.y + rect.height / 2));
    }

    /// Brings the banner whose path ends so into view, swiping the menu's row, and taps it.
    void TapBanner(const std::string& banner) {
        const std::optional<Rect> rect = BannerInView(banner);
        ASSERT_TRUE(rect.has_value()) << "the banner " << banner << " never came into view";
        Do("tap " + std::to_string(rect->x + rect->width / 2) + " " + std::to_string(rect->Max().y - 30));
    }

    /// Swipes the menu's banners until this one shows whole; its rectangle then. One wholly out of sight gives no
    /// hint of its side: the swipes go on to the right until the row stops moving at its end, then back to the left.
    std::optional<Rect> BannerInView(const std::string& banner) {
        bool toTheLeft = false;
        std::string row;
        for (int swipe = 0; swipe < 12; ++swipe) {
            const std::optional<Json> found = Item(banner);
            const float width = Do("state").value("width", 390.0f);
            if (found && RectOf(*found).x >= 0 && RectOf(*found).Max().x <= width) return RectOf(*found);
            if (found) {
                toTheLeft = RectOf(*found).x < 0;
            } else {
                const std::string shown = ShownBanners();
                if (shown == row) toTheLeft = !toTheLeft;
                row = shown;
            }
            Do(toTheLeft ? "drag 100 200 330 200 0.4" : "drag 330 200 100 200 0.4");
            Do("wait 2");
        }
        return std::nullopt;
    }

    /// The carousel's banners in sight, each with where it stands: the same after a swipe at the row's end.
    std::string ShownBanners() {
        constexpr std::string_view kHolder = "BannerHolder/Content/";
        std::string shown;
        for (const Json& item : FindItems(std::string(kHolder))) {
            const std::string path = item["path"];
            const size_t name = path.rfind(kHolder);
            if (path.find('/', name + kHolder.size()) != std::string::npos) continue;
            shown += path.substr(name + kHolder.size()) + "@" + std::to_string(RectOf(item).x) + " ";
        }
        return shown;
    }

    /// The rotating copies of a record of a module kept under save/ops, with their sizes.
    std::map<std::string, uintmax_t> Copies(const std::string& module, const std::string& stem) {
        std::map<std::string, uintmax_t> copies;
        const std::filesystem::path file = options.host.dataFolder / "files/save/ops" / module / stem;
        if (!std::filesystem::exists(file.parent_path())) return copies;
        for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with(file.filename().string() + "_back")) copies[name] = entry.file_size();
        }
        return copies;
    }

    /// Every write refused, as by a save folder mounted read-only.
    static FileFault::Plan ReadOnlySaves() {
        return {.kind = FileFault::Kind::FailAlways, .operation = core::FileOperation::Write, .errorCode = EROFS};
    }

    /// Closes each notice that the game keeps nothing, as it shows within that many seconds; how many showed.
    int CloseSaveNotices(double seconds) {
        int shown = 0;
        for (double waited = 0; waited < seconds; waited += 0.25) {
            // A window going may leave no screen on top for a moment.
            if (Do("state")["screen"] == "save_failed") {
                ++shown;
                // The back key waits for the popup to have come in.
                for (int tenth = 0; tenth < 20 && Do("state")["ready"] != true; ++tenth) Do("wait 0.1");
                Do("back");
                for (int tenth = 0; tenth < 20 && Do("state")["screen"] == "save_failed"; ++tenth) Do("wait 0.1");
            }
            Do("wait 0.25");
        }
        return shown;
    }

    /// Deletes every copy of that record, as a player's cleaner might; the number deleted.
    int DeleteCopies(const std::string& module, const std::string& stem) {
        const std::filesystem::path file = options.host.dataFolder / "files/save/ops" / module / stem;
        int deleted = 0;
        if (!std::filesystem::exists(file.parent_path())) return deleted;
        for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
            if (entry.path().filename().string().starts_with(file.filename().string())) {
                std::filesystem::remove(entry.path());
                ++deleted;
            }
        }
        return deleted;
    }

    /// Serves a Levels package like the shipped one, with its balance changed so.
    template <class Balance>
    void ServeBalance(std::string package, std::string resource, std::function<void(Balance&)> change) {
        publish = [package, resource, change](server::LocalServer& server) {
            const std::optional<server::Content> shipped = server.Content().Find(package);
            ASSERT_TRUE(shipped.has_value()) << package;
            const net::KvrReader reader = net::KvrReader::FromMemory(shipped->bytes);
            const uint32_t balanceHash = net::HashValue::Hash(resource);
            auto balance = storage::DeserializeContainer<Balance>(reader.ReadBody(*reader.FindResource(balanceHash)));
            change(balance);
            net::KvrWriter writer;
            reader.ForEachResource([&](const net::KVRResourceHeader& each) {
                if (each.hashName == balanceHash) return;
                writer.Add(each.hashName, reader.ReadBody(each));
            });
            writer.Add(resource, storage::SerializeContainer(balance));
            server.Content().Publish(package, writer.Build());
        };
    }

    /// Regroups a balance's levels, in order and round again if need be, into stages of these sizes, each ending at
    /// an award and a reward of one of type 1.
    template <class Balance>
    static void Restage(Balance& balance, const std::vector<size_t>& sizes) {
        std::remove_cvref_t<decltype(balance.stages.front().levels)> levels;
        for (const auto& stage : balance.stages) levels.insert(levels.end(), stage.levels.begin(), stage.levels.end());
        balance.stages.clear();
        balance.awards.clear();
        balance.rewards.clear();
        size_t next = 0;
        for (const size_t size : sizes) {
            auto& stage = balance.stages.emplace_back();
            for (size_t level = 0; level < size; ++level, ++next)
                stage.levels.push_back(levels.at(next % levels.size()));
            const auto reached = static_cast<uint32_t>(next);
            balance.awards.push_back(
                {.awardValue = static_cast<uint32_t>(balance.stages.size() - 1), .level = reached});
            balance.rewards.push_back({.rewardType = 1, .level = reached, .amount = 1});
        }
    }

    std::function<void(server::LocalServer&)> publish;
    int installedLevels = 3;
};

}  // namespace veltrix::test
