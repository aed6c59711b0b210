#include <algorithm>
#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "GameTest.h"

namespace veltrix::test {
namespace {

/// The real driver in a process of its own, so that it can die at any moment as a phone's app does.
class DriverProcess {
public:
    DriverProcess(const std::filesystem::path& dataFolder, const std::string& date) {
        int input[2];
        int output[2];
        if (pipe(input) != 0 || pipe(output) != 0) throw std::runtime_error("pipe");
        const std::string program = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "veltrix-drive");
        const std::string log = (dataFolder.parent_path() / "driver.log").string();
        _pid = fork();
        if (_pid == 0) {
            dup2(input[0], STDIN_FILENO);
            dup2(output[1], STDOUT_FILENO);
            const int logFile = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
            dup2(logFile, STDERR_FILENO);
            for (const int end : {input[0], input[1], output[0], output[1], logFile}) close(end);
            const std::string data = dataFolder.string();
            execl(program.c_str(), program.c_str(), "--data-dir", data.c_str(), "--date", date.c_str(), "--seed", "1",
                  "--lang", "en", nullptr);
            _exit(127);
        }
        close(input[0]);
        close(output[1]);
        _input = input[1];
        _output = output[0];
    }

    ~DriverProcess() {
        Kill();
        close(_input);
        close(_output);
    }

    void Send(const std::string& line) {
        const std::string text = line + "\n";
        if (write(_input, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
            throw std::runtime_error("the driver has gone");
        }
    }

    /// The next answer; null once the driver has died without giving one.
    std::optional<Json> Answer() {
        size_t end;
        while ((end = _pending.find('\n')) == std::string::npos) {
            char buffer[4096];
            const ssize_t count = read(_output, buffer, sizeof buffer);
            if (count <= 0) return std::nullopt;
            _pending.append(buffer, count);
        }
        Json answer = Json::parse(_pending.substr(0, end));
        _pending.erase(0, end + 1);
        return answer;
    }

    Json Do(const std::string& line) {
        Send(line);
        std::optional<Json> answer = Answer();
        if (!answer || (*answer)["ok"] != true) {
            throw std::runtime_error(line + ": " + (answer ? answer->dump() : std::string("no answer")));
        }
        return *std::move(answer);
    }

    void Kill() {
        if (_pid <= 0) return;
        kill(_pid, SIGKILL);
        waitpid(_pid, nullptr, 0);
        _pid = 0;
    }

private:
    pid_t _pid = 0;
    int _input = -1;
    int _output = -1;
    std::string _pending;
};

class BoardTest : public GameTest {
protected:
    void StartLevel(const std::string& name) { Do("level " + TestData("levels/" + name + ".json").string()); }

    void TapArrow(int index) {
        const Json head = Do("board")["arrows"][index]["head"];
        Do(fmt::format("tap {} {}", head[0].get<float>(), head[1].get<float>()));
    }
};

TEST_F(BoardTest, ThePlaceholderLevelForgivesARepeatedMistakeAndIsWonInOrder) {
    StartLevel("placeholder");
    TapArrow(8);
    TapArrow(8);
    EXPECT_EQ(Do("board")["lives"], 2);
    EXPECT_EQ(Do("board")["arrows"][8]["state"], "Mistake");

    for (const int index : {0, 10, 5, 1, 9, 6, 7, 8, 3, 2, 11, 14, 4, 12, 13}) TapArrow(index);
    EXPECT_EQ(Do("state")["levelsCompleted"], 1);
}

TEST_F(BoardTest, ALevelOfEveryMechanicIsResumedInTheNextRun) {
    Do("progress 13");
    StartLevel("combined");
    Do("solve 6");
    const Json before = Do("board");

    Launch();
    UntilMainMenu();
    Do("start");
    EXPECT_EQ(Do("board"), before);
    Do("solve");
    EXPECT_EQ(Do("state")["levelsCompleted"], 14);
}

/// What a restart must bring back: every arrow's state and cells, the lives and the boosters. Screen positions follow
/// the camera.
Json Restorable(Json board, const Json& state) {
    for (Json& arrow : board["arrows"]) {
        arrow.erase("head");
        arrow.erase("tail");
    }
    board["inventory"] = state["inventory"];
    return board;
}

class BoardKillTest : public testing::Test {
protected:
    BoardKillTest() { std::signal(SIGPIPE, SIG_IGN); }

    std::unique_ptr<DriverProcess> Launch(const std::string& data) {
        // Each run starts a minute after the last, as a player would come back.
        return std::make_unique<DriverProcess>(_folder.Path() / data, fmt::format("2026-03-14T12:{:02}:00", _runs++));
    }

    static void StartLevel(DriverProcess& game) {
        game.Do("progress 13");
        game.Do("level " + TestData("levels/combined.json").string());
    }

    static constexpr int kCorrectMove = -1;
    static constexpr int kHint = -2;

    /// A correct move, a hint, or a tap on that arrow.
    static std::string MoveLine(DriverProcess& game, int move) {
        if (move == kCorrectMove) return "solve 1";
        Json point;
        if (move == kHint) {
            const Json ui = game.Do("ui");
            for (const Json& item : ui["items"]) {
                const std::string path = item["path"];
                if (!path.ends_with("/lightbulb")) continue;
                const Json& rect = item["rect"];
                point = {rect[0].get<float>() + rect[2].get<float>() / 2,
                         rect[1].get<float>() + rect[3].get<float>() / 2};
            }
        } else {
            point = game.Do("board")["arrows"][move]["head"];
        }
        return fmt::format("tap {} {}", point[0].get<float>(), point[1].get<float>());
    }

    static Json Board(DriverProcess& game) { return Restorable(game.Do("board"), game.Do("state")); }

private:
    TemporaryFolder _folder;
    int _runs = 0;
};

TEST_F(BoardKillTest, AKillAtARandomMomentLosesNoMoveThatWasAnswered) {
    // Two mistakes, on arrows 1 and 2, and a hint, between moves that open the zone, pass the portal, the redirect and
    // the bound pair, and lay arrow 0 anew at the stop point. The winning move is left out, since a won level keeps no
    // save.
    const int x = kCorrectMove;
    const std::vector<int> moves = {1, kHint, x, x, x, 2, x, x, x, x};
    constexpr double kFlightSeconds = 2;

    // A run that nobody kills says where each move leads.
    std::vector<Json> expected;
    // In seconds of real time: the longest tap, and the longest tap with its flights.
    double slowestTap = 0;
    double slowestMove = 0;
    {
        const auto game = Launch("reference");
        StartLevel(*game);
        expected.push_back(Board(*game));
        for (const int move : moves) {
            const std::string line = MoveLine(*game, move);
            const auto start = std::chrono::steady_clock::now();
            const auto since = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start); };
            game->Do(line);
            slowestTap = std::max(slowestTap, since().count());
            game->Do(fmt::format("wait {}", kFlightSeconds));
            slowestMove = std::max(slowestMove, since().count());
            expected.push_back(Board(*game));
        }
        ASSERT_EQ(expected.back()["lives"], 1);
        ASSERT_EQ(expected.back()["inventory"]["BoosterHint"],
                  expected.front()["inventory"]["BoosterHint"].get<int>() - 1);
        ASSERT_EQ(expected.back()["arrows"][0]["state"], "Default") << "laid anew at the stop point";
    }

    const unsigned seed = std::random_device()();
    SCOPED_TRACE(fmt::format("seed {}", seed));
    std::mt19937 random(seed);
    size_t done = 0;
    // The hint is saved with the level just before its booster is spent from the profile, so a kill between the two
    // writes leaves the hint shown and the booster kept, in the player's favour; later boards then hold one more.
    int keptHints = 0;
    const auto expectedAfter = [&](size_t move) {
        Json board = expected[move];
        board["inventory"]["BoosterHint"] = board["inventory"]["BoosterHint"].get<int>() + keptHints;
        return board;
    };
    auto game = Launch("data");
    StartLevel(*game);
    while (done < moves.size()) {
        // Now and then a move is played out before the one that is cut short.
        if (random() % 2 && done + 1 < moves.size()) {
            game->Do(MoveLine(*game, moves[done]));
            game->Do(fmt::format("wait {}", kFlightSeconds));
            ASSERT_EQ(Board(*game), expectedAfter(++done));
        }
        game->Send(MoveLine(*game, moves[done]));
        game->Send(fmt::format("wait {}", kFlightSeconds));
        // Half of the kills fall within the tap itself, the others anywhere until its flights end.
        const auto delay = std::uniform_real_distribution(0.0, random() % 2 ? slowestTap : slowestMove)(random);
        std::this_thread::sleep_for(std::chrono::duration<double>(delay));
        game->Kill();
        // A move whose answer came out had been saved; one cut short may or may not have been.
        const bool wasAnswered = game->Answer().has_value();

        game = Launch("data");
        RunUntilMainMenu([&](const std::string& line) { return game->Do(line); }, 60);
        game->Do("start");
        const Json restored = Board(*game);
        const std::string when = fmt::format("killed {:.3f} s into move {}", delay, done);
        bool isReached = wasAnswered || restored == expectedAfter(done + 1);
        if (!isReached && moves[done] == kHint) {
            ++keptHints;
            isReached = restored == expectedAfter(done + 1);
            if (!isReached) --keptHints;
        }
        if (isReached) {
            ++done;
        } else if (done == 0) {
            // A level not yet begun keeps no save, so the next run deals the core level afresh; this level is then
            // started again, as the player would find the core one.
            const bool isUntouched =
                std::ranges::all_of(restored["arrows"], [](const Json& arrow) { return arrow["state"] == "Default"; });
            EXPECT_TRUE(isUntouched && restored["lives"] == 3) << when;
            StartLevel(*game);
            ASSERT_EQ(Board(*game), expected[0]) << when;
            continue;
        }
        ASSERT_EQ(restored, expectedAfter(done)) << when;
    }
    game->Do("solve");
    EXPECT_EQ(game->Do("state")["levelsCompleted"], 14);
}

}  // namespace
}  // namespace veltrix::test
