/*
 * Gives the same input to the binary level decoder and to the text converter, and plays up to 20
 * moves on each level that comes out. A level from text is then described and converted again,
 * which must keep its number of arrows.
 */
#include <cstdlib>

#include "levels/description/JsonToSerializedBinaryConverter.h"
#include "levels/description/LevelDescription.h"
#include "levels/pack/LevelFiles.h"
#include "levels/rules/GameBoardHelper.h"
#include "levels/rules/Moves.h"
#include "levels/validation/LevelDataValidator.h"

using namespace veltrix;
using namespace veltrix::levels;

namespace {

/// Whatever gets through the checks must be safe to play.
void PlayALittle(const LevelData& level) {
    LevelDataValidator::Validate(&level);
    BoardState board(level);
    for (int left = 20; left > 0; --left) {
        const std::vector<Move> moves = GetCorrectMoves(board);
        if (moves.empty()) return;
        // The preview is built from the board as it stands before the move, so it must precede
        // Play.
        BuildPreviewSegments(board, board.Body(moves.back().arrow).End(moves.back().end));
        Play(board, moves.back());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Converter = JsonToSerializedBinaryConverter;
    const ByteView input(data, size);
    if (const auto decoded = TryDecodeLevel(input)) PlayALittle(*decoded);

    LevelData level;
    try {
        level = Converter::ConvertToLevelData(AsText(input));
    } catch (const std::exception&) {
        return 0;
    }
    // From here on nothing is caught: an exception from play or the second conversion ends the run
    // as a failure.
    PlayALittle(level);
    const std::string described = DescribeLevel(level);
    if (Converter::ConvertToLevelData(described).arrows.size() != level.arrows.size()) std::abort();
    return 0;
}
