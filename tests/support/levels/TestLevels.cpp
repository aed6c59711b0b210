/*
 * Supplies levels from three sources: arrows written in the test, a JSON description in the test
 * data, and the packed files that ship with the game.
 */
#include "support/levels/TestLevels.h"

#include "core/files/File.h"
#include "engine/assets/BuiltInAssets.h"
#include "levels/description/JsonToSerializedBinaryConverter.h"
#include "levels/pack/LevelFiles.h"
#include "net/kvr/QuickKvrPackageParser.h"
#include "support/engine/EngineTest.h"

namespace veltrix::test {

using namespace levels;

// Each arrow is one flat list: {1, 1, 2, 1} has its tail at (1, 1) and its head at (2, 1).
// Positions are not checked against the field size here.
LevelData MakeLevel(int width, int height, const std::vector<std::vector<int32_t>>& arrows) {
    LevelData level{.fieldWidth = width, .fieldHeight = height};
    for (const auto& positions : arrows) level.arrows.push_back({.positions = positions});
    return level;
}

std::string ReadTestDescription(const std::string& name) {
    return core::File::ReadAllText(TestData("levels/" + name + ".json"));
}

LevelData LoadTestLevel(const std::string& name) {
    return JsonToSerializedBinaryConverter::ConvertToLevelData(ReadTestDescription(name));
}

std::vector<LevelData> LoadBuiltInLevels() {
    net::QuickKvrPackageParser pack;
    pack.Initialize(LevelsPackFile::Parse(BuiltInAssets::ReadBytes("arrowsdata.dat").value()).value().package);
    const SequenceFile sequence = SequenceFile::Parse(BuiltInAssets::ReadBytes("arrowsequence.dat").value()).value();
    std::vector<LevelData> levels;
    // The sequence sets the order and the pack is searched by the id as decimal text, so id 12 is
    // the resource "12". An id listed twice gives two levels.
    for (const int32_t id : sequence.ids) {
        levels.push_back(TryDecodeLevel(pack.ResourceBytes(std::to_string(id)).value()).value());
        levels.back().id = id;
    }
    return levels;
}

}  // namespace veltrix::test
