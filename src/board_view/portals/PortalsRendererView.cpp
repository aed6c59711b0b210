/*
 * Creates two mouths for each portal pair, one at either end, and registers them by cell so that
 * GetPortalView can find them. SetPortals first clears the mouths shown before, then picks one
 * colour set per pair by its index, so both ends match. The idle particles of new mouths stay
 * hidden until RevealIdleParticles is called.
 */
#include "board_view/portals/PortalsRendererView.h"

#include <fmt/format.h>

#include "board_view/BoardArt.h"
#include "engine/base/Enum.h"
#include "platform/analytics/ErrorAnalytics.h"

namespace veltrix::board_view {
namespace {

using game_data::PortalVisualType;

// Derives the whole set from a deep and a light colour: idle sparks lie 0.3 of the way to the
// light one, so a red of 31 and 140 gives about 64.
game_data::PortalColorsData ColorSet(PortalVisualType type, std::string_view sprite, Color deep, Color light) {
    return {.type = type,
            .sprite = BoardSprite(sprite),
            .ringColor = deep,
            .innerGlowColor = light,
            .portalGlowStartColor = light.WithAlpha(0.7f),
            .portalShadowStartColor = deep.WithAlpha(0.4f),
            .portalSparkStartColor = deep,
            .portalSparkIdleColor = Lerp(deep, light, 0.3f)};
}

}  // namespace

game_data::PortalColorsConfig DefaultPortalColors() {
    return {{ColorSet(PortalVisualType::Blue, "portal_blue", Color::Hex(0x1F68D8), Color::Hex(0x8CCBFF)),
             ColorSet(PortalVisualType::Purple, "portal_purple", Color::Hex(0x6430BE), Color::Hex(0xCBA9FF)),
             ColorSet(PortalVisualType::Yellow, "portal_yellow", Color::Hex(0xEE9A0B), Color::Hex(0xFFE08A))}};
}

void PortalsRendererView::SetPortals(std::span<const levels::PortalData> pairs, int fieldWidth, int fieldHeight) {
    Clear();
    // Too many pairs are reported, yet still shown, as GetPairColors wraps around.
    if (pairs.size() > kColorSetCount) {
        platform::ErrorAnalytics::SendHandledException(
            "level", platform::HandledExceptionReason::invalid_value, "PortalsRendererView",
            fmt::format("level has {} portal pairs, colors defined for {}", pairs.size(), kColorSetCount));
    }
    for (int i = 0; i < std::ssize(pairs); ++i) {
        const game_data::PortalColorsData* colors = GetPairColors(i);
        const auto place = [&](levels::Ray entry, char end) {
            PortalView& view = *PortalView::Create(*GetNode());
            view.GetNode()->SetName(fmt::format("Portal_{}_{}", colors ? EnumName(colors->type) : "Plain", end));
            // Both ends are set up as entries, so idle sparks drift inwards at each.
            view.Initialize(GridToLocal(entry.cell.x, entry.cell.y, fieldWidth, fieldHeight),
                            GridDirToLocal(entry.direction), true, colors);
            Register(entry.cell, view);
        };
        place(pairs[i].EntryA(), 'A');
        place(pairs[i].EntryB(), 'B');
    }
}

const game_data::PortalColorsData* PortalsRendererView::GetPairColors(int pairIndex) const {
    // With three sets, pair 3 gets 3 % 3 = 0 and shares its colours with pair 0.
    return _colorsConfig.GetColors(static_cast<PortalVisualType>(pairIndex % kColorSetCount));
}

PortalFlightPlaybackPtr PortalsRendererView::BuildFlightPlayback(std::span<const PortalPass> passes,
                                                                 float arrowLength) const {
    return passes.empty() ? nullptr : std::make_shared<PortalFlightPlayback>(*this, passes, arrowLength);
}

void PortalsRendererView::RevealIdleParticles() {
    ForEachView([](PortalView& view) { view.RevealIdleParticles(); });
}

}  // namespace veltrix::board_view
