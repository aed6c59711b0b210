/*
 * Turns the colour settings into the board's palette and keeps it in engine state, where static
 * getters read it without a provider at hand. The constructor writes that state, and the getters
 * go through Published, which refuses to give colours before then. Constructing another provider
 * overwrites the colours for every later read.
 */
#include "board_view/colors/GameScreenColorsProvider.h"

#include <utility>

#include "core/container/ProjectContext.h"
#include "engine/scene/Engine.h"
#include "levels/description/ArrowColorsProvider.h"

namespace veltrix::board_view {

namespace {

struct PublishedColors {
    GameScreenColorsData data;
    TwoSidedArrowColorsData twoSidedDefault;
    TwoSidedArrowColorsData twoSidedMistake;
    TwoSidedArrowColorsData twoSidedSolved;
    Color twoSidedHint;
};

const PublishedColors& Published() {
    const auto& colors = Engine::State<PublishedColors>();
    // An empty palette can mark the unpublished state because ArrowPalette puts in at least the
    // plain colour.
    if (colors.data.defaultArrowColors.empty()) throw std::logic_error("No GameScreenColorsProvider has been made yet");
    return colors;
}

// The plain colour takes entry 0, so the colour at index i of ArrowColorsProvider lands at i + 1.
std::vector<Color> ArrowPalette(Color plain) {
    std::vector<Color> palette{plain};
    for (int i = 0; i < levels::ArrowColorsProvider::kCount; ++i) {
        palette.push_back(levels::ArrowColorsProvider::TryGetByIndex(i)->color);
    }
    return palette;
}

}  // namespace

// The count is read from the field, as `palette` has been moved from by then. This needs
// `defaultArrowColors` to stay declared before the count, since members are initialised in the
// order of their declaration.
GameScreenColorsData::GameScreenColorsData(std::vector<Color> palette, Color hint, Color mistake, Color solved,
                                           Color dot, Color gridLine, Color gridMistake, Color mistakeFade,
                                           Color tapView)
    : defaultArrowColors(std::move(palette)),
      defaultArrowsColorsCount(static_cast<int>(defaultArrowColors.size())),
      hintArrowColor(hint),
      mistakeArrowColor(mistake),
      dotColor(dot),
      gridLineColor(gridLine),
      gridMistakeColor(gridMistake),
      mistakeFadeColor(mistakeFade),
      tapViewColor(tapView),
      solvedArrowColor(solved) {}

// With 5 colours, index 4 gives the last one, while 5 and -1 both give entry 0. A default-made
// object has no entry 0, and `at` throws.
Color GameScreenColorsData::GetDefaultArrowColor(int colorIndex) const {
    // A negative index also takes entry 0: it would read before the array.
    return defaultArrowColors.at(colorIndex >= 0 && colorIndex < defaultArrowsColorsCount ? colorIndex : 0);
}

GameScreenColorsProvider::GameScreenColorsProvider()
    : GameScreenColorsProvider(core::ProjectContext::Require<game_data::GameScreenColorsConfig>()) {}

GameScreenColorsProvider::GameScreenColorsProvider(const game_data::GameScreenColorsConfig& config) {
    auto& colors = Engine::State<PublishedColors>();
    // After the palette these are eight colours of one type, so the compiler would not notice two
    // of them swapped. In order they are hint, mistake, solved, dot, grid line, grid mistake,
    // mistake fade and tap view; hint and solved share a colour.
    colors.data = GameScreenColorsData(ArrowPalette(config.pearlNightBlue), config.skyBlue, config.luminousRed,
                                       config.skyBlue, config.telegrey4, config.signalWhite, config.lightPink,
                                       config.luminousRed3, config.jetBlack);
    colors.twoSidedDefault = {.head = config.purpleHeart, .tail = config.darkOrange};
    colors.twoSidedMistake = {.head = config.milanoRed, .tail = config.luminousRed3};
    colors.twoSidedSolved = {.head = config.toryBlue, .tail = config.lightBlue};
    colors.twoSidedHint = config.lightBlue;
}

const GameScreenColorsData& GameScreenColorsProvider::Data() {
    return Published().data;
}

// Any other state, Hint included, gets the default pair. A hinted arrow's single colour comes from
// TwoSidedHintColor instead, and the caller has to choose it.
TwoSidedArrowColorsData GameScreenColorsProvider::GetTwoSidedColors(ArrowState state) {
    if (state == ArrowState::Solved) return Published().twoSidedSolved;
    if (state == ArrowState::Mistake) return Published().twoSidedMistake;
    return Published().twoSidedDefault;
}

Color GameScreenColorsProvider::TwoSidedHintColor() {
    return Published().twoSidedHint;
}

}  // namespace veltrix::board_view
