/*
 * Loads override files for the remote configuration and checks that bad ones are refused quickly
 * with a one-line reason, while good ones are merged over the built-in values. Most tests write a
 * file to a temporary folder and pass its path to `LoadRemoteConfig`, which throws on refusal. An
 * empty path yields the built-in configuration, the baseline for the size checks.
 */
#include <chrono>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include "core/files/File.h"
#include "desktop/RemoteConfigFile.h"
#include "support/engine/EngineTest.h"

namespace veltrix::desktop {
namespace {

using testing::HasSubstr;

// Arrays inside one another: a depth of 3 gives "[[[]]]".
std::string Nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// Turns the outcome into text. "accepted" contains none of the expected reasons, so a file wrongly
// let through fails the match.
std::string Refusal(const std::filesystem::path& file) {
    try {
        LoadRemoteConfig(file);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "accepted";
}

Json BuiltInConfig() {
    return LoadRemoteConfig({});
}

class RemoteConfigFile : public test::EngineTest {};

TEST_F(RemoteConfigFile, AnOverrideThatIsNoSmallJsonObjectIsRefusedAtOnceInOneLine) {
    const test::TemporaryFolder folder;
    const auto write = [&](const char* name, const std::string& text) {
        core::File::WriteAllText((folder.Path() / name).string(), text);
        return folder.Path() / name;
    };
    const auto fifo = folder.Path() / "fifo.json";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

    // The object adds a level, so 129 arrays make 130. The depth of 100,000 must be refused as
    // well, without exhausting the stack. The large text has 2,097,152 letters, twice the limit,
    // and the device and the pipe must be turned away before a read that would not end.
    const std::pair<std::filesystem::path, const char*> cases[] = {
        {folder.Path() / "missing.json", "does not exist"},
        {write("list.json", "[]"), "does not hold a JSON object"},
        {write("cut.json", "{\"a\": "), "does not hold a JSON object (["},
        {write("deep.json", R"({"a": )" + Nested(129) + "}"), "nested too deeply"},
        {write("deepest.json", R"({"a": )" + Nested(100'000) + "}"), "nested too deeply"},
        {write("large.json", R"({"a": ")" + std::string(2 << 20, 'a') + "\"}"), "is larger than 1048576 bytes"},
        {"/dev/zero", "is not a regular file"},
        {fifo, "is not a regular file"},
    };
    for (const auto& [file, refusal] : cases) {
        const auto start = std::chrono::steady_clock::now();
        const std::string message = Refusal(file);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << file;
        EXPECT_THAT(message, HasSubstr(refusal)) << file;
        EXPECT_THAT(message, HasSubstr(file.filename().string()));
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }

    // Two objects and 126 arrays make 128 levels, which is still accepted.
    const Json config = LoadRemoteConfig(write("fine.json", R"({"inapps": {"win_reward": )" + Nested(126) + "}}"));
    EXPECT_TRUE(config["inapps"]["win_reward"].is_array());
    EXPECT_EQ(config["inapps"]["noads_style"], 2) << "merged over the shipped configuration";
}

// An override of many names, each as short as a name can be, merged as a patch is.
TEST_F(RemoteConfigFile, AWideOverrideIsMergedInTimeThatGrowsWithItsSize) {
    const test::TemporaryFolder folder;
    // These names come to about 879,000 bytes, under the limit of 1,048,576; 100,000 names would
    // exceed it and be refused.
    constexpr int kNames = 80'000;
    const auto wide = [&](int names) {
        std::string text = R"({"inapps": {"noads_style": null, "win_reward": 7})";
        for (int i = 0; i < names; ++i) text += fmt::format(R"(,"k{}":{})", i, i % 10);
        const auto file = folder.Path() / fmt::format("wide{}.json", names);
        core::File::WriteAllText(file.string(), text + "}");
        return file;
    };
    // Linear work takes about 4 times as long for 80,000 names as for 20,000, quadratic work about
    // 16 times.
    EXPECT_LT(test::FourfoldTimeRatio(kNames / 4, wide, LoadRemoteConfig), test::kLinearFourfold);

    const Json config = LoadRemoteConfig(wide(kNames));
    EXPECT_EQ(config.size(), BuiltInConfig().size() + kNames);
    EXPECT_EQ(config[fmt::format("k{}", kNames - 1)], (kNames - 1) % 10);
    EXPECT_EQ(config["inapps"]["win_reward"], 7);
    EXPECT_FALSE(config["inapps"].contains("noads_style")) << "a null removes the shipped value";
    // One entry less: the null removed one, and `win_reward` replaced a shipped value rather than
    // adding a new one.
    EXPECT_EQ(config["inapps"].size(), BuiltInConfig()["inapps"].size() - 1) << "the others stay";
}

}  // namespace
}  // namespace veltrix::desktop
