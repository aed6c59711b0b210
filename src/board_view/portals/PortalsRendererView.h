#pragma once

#include "board_view/CellViewsRenderer.h"
#include "board_view/portals/PortalFlightPlayback.h"
#include "board_view/portals/PortalView.h"
#include "levels/model/MechanicsData.h"

namespace veltrix::board_view {

/// The game's blue, purple and yellow portals.
game_data::PortalColorsConfig DefaultPortalColors();

/// Shows the mouths of a level's portals. Add it to a node of its own.
class PortalsRendererView : public CellViewsRenderer<PortalView> {
public:
    static constexpr int kColorSetCount = 3;

    explicit PortalsRendererView(game_data::PortalColorsConfig colorsConfig = DefaultPortalColors())
        : _colorsConfig(std::move(colorsConfig)) {}

    void SetPortals(std::span<const levels::PortalData> pairs, int fieldWidth, int fieldHeight);
    const game_data::PortalColorsData* GetPairColors(int pairIndex) const;
    PortalView* GetPortalView(Vec2Int cell) const { return GetView(cell); }
    /// A cell's centre on the board.
    Vec2 GridToLocal(int x, int y, int fieldWidth, int fieldHeight) const {
        return FieldPoints().GridToLocal(Vec2(x, y), fieldWidth, fieldHeight);
    }

    /// Null without passes.
    PortalFlightPlaybackPtr BuildFlightPlayback(std::span<const PortalPass> passes, float arrowLength) const;
    /// For when the board has appeared.
    void RevealIdleParticles();

private:
    game_data::PortalColorsConfig _colorsConfig;
};

}  // namespace veltrix::board_view
