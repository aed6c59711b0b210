#include "board_view/colors/GameScreenColorsProvider.h"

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
    if (colors.data.defaultArrowColors.empty()) throw std::logic_error("No GameScreenColorsProvider has been made yet");
    return colors;
}

std::vector<Color> ArrowPalette(Color plain) {
    std::vector<Color> palette{plain};
    for (int i = 0; i < levels::ArrowColorsProvider::kCount; ++i) {
        palette.push_back(levels::ArrowColorsProvider::TryGetByIndex(i)->color);
    }
    return palette;
}

}  // namespace

Color GameScreenColorsData::GetDefaultArrowColor(int colorIndex) const {
    return defaultArrowColors.at(colorIndex >= 0 && colorIndex < std::ssize(defaultArrowColors) ? colorIndex : 0);
}

GameScreenColorsProvider::GameScreenColorsProvider()
    : GameScreenColorsProvider(core::ProjectContext::Require<game_data::GameScreenColorsConfig>()) {}

GameScreenColorsProvider::GameScreenColorsProvider(const game_data::GameScreenColorsConfig& config) {
    auto& colors = Engine::State<PublishedColors>();
    colors.data = {
        .defaultArrowColors = ArrowPalette(config.pearlNightBlue),
        .hintArrowColor = config.skyBlue,
        .mistakeArrowColor = config.luminousRed,
        .solvedArrowColor = config.skyBlue,
        .dotColor = config.telegrey4,
        .gridLineColor = config.signalWhite,
        .gridMistakeColor = config.lightPink,
        .mistakeFadeColor = config.luminousRed3,
        .tapViewColor = config.jetBlack,
    };
    colors.twoSidedDefault = {.head = config.purpleHeart, .tail = config.darkOrange};
    colors.twoSidedMistake = {.head = config.milanoRed, .tail = config.luminousRed3};
    colors.twoSidedSolved = {.head = config.toryBlue, .tail = config.lightBlue};
    colors.twoSidedHint = config.lightBlue;
}

const GameScreenColorsData& GameScreenColorsProvider::Data() {
    return Published().data;
}

TwoSidedArrowColorsData GameScreenColorsProvider::GetTwoSidedColors(ArrowState state) {
    if (state == ArrowState::Solved) return Published().twoSidedSolved;
    if (state == ArrowState::Mistake) return Published().twoSidedMistake;
    return Published().twoSidedDefault;
}

Color GameScreenColorsProvider::TwoSidedHintColor() {
    return Published().twoSidedHint;
}

}  // namespace veltrix::board_view
