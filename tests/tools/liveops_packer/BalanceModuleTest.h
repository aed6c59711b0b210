#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "liveops_packer/PackModule.h"
#include "net/kvr/OptimizedSingleResourceKvrPackageParser.h"
#include "support/engine/EngineTest.h"

namespace veltrix::test {

/// A module folder whose one Levels package holds generated levels and the event balance under test, packed as the
/// build packs it.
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
    template <class Serializer, class T>
    static std::optional<T> Read(const Bytes& package, const std::string& name) {
        net::KvrFailMessage failure;
        const auto text = net::OptimizedSingleResourceKvrPackageParser::TryGetString(package, name, failure);
        if (!text) return std::nullopt;
        return Serializer::template TryDeserialize<T>(AsBytes(*text));
    }

    const std::filesystem::path module = DataFolder() / "module";
};

}  // namespace veltrix::test
