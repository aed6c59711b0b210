#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Object.h"
#include "game_data/settings/GameScreenColorsConfig.h"
#include "levels/model/ArrowData.h"

namespace veltrix::board_view {

using levels::ArrowState;

/// The board's palette. Read only through the provider's const reference, so fixed once made.
struct GameScreenColorsData {
    /// The arguments come in a different order from the fields.
    GameScreenColorsData(std::vector<Color> palette, Color hint, Color mistake, Color solved, Color dot, Color gridLine,
                         Color gridMistake, Color mistakeFade, Color tapView);
    GameScreenColorsData() = default;

    /// By an arrow's colour index.
    std::vector<Color> defaultArrowColors;
    /// Taken when made.
    int defaultArrowsColorsCount = 0;
    Color hintArrowColor;
    Color mistakeArrowColor;
    Color dotColor;
    Color gridLineColor;
    Color gridMistakeColor;
    Color mistakeFadeColor;
    Color tapViewColor;
    Color solvedArrowColor;

    /// An index beyond the palette gives its first entry.
    Color GetDefaultArrowColor(int colorIndex) const;
};

/// The colours of the two halves of an arrow.
struct TwoSidedArrowColorsData {
    Color head;
    Color tail;

    TwoSidedArrowColorsData Reversed() const { return {tail, head}; }
    bool operator==(const TwoSidedArrowColorsData&) const = default;
};

/// Constructing one publishes the board's colours, which stay readable after it is gone. Reading them earlier throws.
/// The settings' solved-dot highlights (bright sky blue and its dark grey) are left out: no board code draws them.
class GameScreenColorsProvider : public Object {
public:
    /// From the settings bound in the project context.
    GameScreenColorsProvider();
    explicit GameScreenColorsProvider(const game_data::GameScreenColorsConfig& config);

    static const GameScreenColorsData& Data();
    static TwoSidedArrowColorsData GetTwoSidedColors(ArrowState state);
    static Color TwoSidedHintColor();
};

}  // namespace veltrix::board_view
