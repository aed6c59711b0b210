#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "liveops_packer/PackModule.h"
#include "net/kvr/OptimizedSingleResourceKvrPackageParser.h"
#include "support/engine/EngineTest.h"

namespace veltrix::test {

/// A module folder whose one Levels package holds generated levels and the event balance under test, packed as the
/// build packs it; the type's balance is a `BalanceData` that its `Serializer` reads.
template <class Serializer, class BalanceData>
class BalanceModuleTest : public EngineTest {
protected:
    /// `manifestKey`: the manifest's member that names the balance file ("postcardBalance", "mapBalance").
    BalanceModuleTest(std::string_view packageName, std::string_view levels, std::string_view manifestKey) {
        std::filesystem::create_directories(module / "levels");
        Write("levels/about.txt", "levels");
        Write("levels.json", levels);
        Write("packages.json", std::string(R"({"packages": [{"name": ")") + std::string(packageName) +
                                   R"(", "kind": "kvr", "folder": "levels", "levels": "levels.json", ")" +
                                   std::string(manifestKey) + R"(": "balance.json"}]})");
    }

    void Write(const std::string& name, std::string_view content) const { std::ofstream(module / name) << content; }

    Bytes Pack(std::string_view balance) const {
        Write("balance.json", balance);
        const std::filesystem::path assets = std::filesystem::canonical(TestData("")) / "../../assets";
        return liveops_packer::PackModule(module, assets / "levels").at(0).bytes;
    }

    /// The balance of that resource, read with the type's serializer.
    static std::optional<BalanceData> Balance(const Bytes& package, const std::string& name) {
        net::KvrFailMessage failure;
        const auto text = net::OptimizedSingleResourceKvrPackageParser::TryGetString(package, name, failure);
        if (!text) return std::nullopt;
        return Serializer::template TryDeserialize<BalanceData>(AsBytes(*text));
    }

    /// A balance that the game would refuse, and what the build must say of it.
    struct Refused {
        const char* name;
        std::string_view balance;
        const char* problem;
    };

    /// Every case fails the build with the balance file's name and its problem, and so do the refusals that every
    /// event type's balance shares.
    void ExpectRefused(std::vector<Refused> cases) const {
        cases.insert(
            cases.end(),
            {
                {"a reward of nothing",
                 R"({"segments": [{"segment": 0, "stages": [{"levels": 1, "rewards": [{"type": "Coins", "amount": 0}]}]}]})",
                 "reward-0-amount-is-zero"},
                {"an unknown reward",
                 R"({"segments": [{"segment": 0, "stages": [{"levels": 1, "rewards": [{"type": "Gems", "amount": 1}]}]}]})",
                 "Hints, Coins or Custom"},
                {"a segment twice",
                 R"({"segments": [{"segment": 0, "stages": [{"levels": 1}]}, {"segment": 0, "stages": [{"levels": 1}]}]})",
                 "given twice"},
                {"no stages", R"({"segments": [{"segment": 0, "stages": []}]})", "awards-list-is-null-or-empty"},
            });
        for (const Refused& each : cases) {
            SCOPED_TRACE(each.name);
            try {
                Pack(each.balance);
                ADD_FAILURE() << "packed";
            } catch (const std::exception& error) {
                EXPECT_THAT(error.what(), testing::HasSubstr("balance.json"));
                EXPECT_THAT(error.what(), testing::HasSubstr(each.problem));
            }
        }
    }

    /// The level ids of a balance, stage by stage.
    static std::vector<std::string> LevelIds(const BalanceData& balance) {
        std::vector<std::string> ids;
        for (const auto& stage : balance.stages) {
            for (const auto& level : stage.levels) ids.push_back(level.levelId);
        }
        return ids;
    }

    const std::filesystem::path module = DataFolder() / "module";
};

}  // namespace veltrix::test
