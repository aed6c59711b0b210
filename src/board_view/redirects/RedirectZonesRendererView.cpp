/*
 * Places a marker on the cell of each zone's exit, turned to its outgoing direction, and registers
 * it there. AppendPassCallbacks then finds markers by cell and queues their bursts at the
 * distances of the passes. Callbacks already in the list stay.
 */
#include "board_view/redirects/RedirectZonesRendererView.h"

namespace veltrix::board_view {

void RedirectZonesRendererView::SetRedirectZones(std::span<const levels::RedirectZoneData> zones, int fieldWidth,
                                                 int fieldHeight) {
    Clear();
    for (const levels::RedirectZoneData& zone : zones) {
        const Vec2Int cell = zone.Exit().cell;
        RedirectZoneView& view = *RedirectZoneView::Create(*GetNode());
        view.Initialize(FieldPoints().GridToLocal(cell, fieldWidth, fieldHeight), {zone.outDirX, zone.outDirY});
        Register(cell, view);
    }
}

void RedirectZonesRendererView::AppendPassCallbacks(DistanceCallbacks& callbacks,
                                                    std::span<const RedirectPass> passes) const {
    for (const RedirectPass& pass : passes) {
        // A pass over a cell without a marker adds nothing.
        if (RedirectZoneView* view = GetView(pass.cell)) {
            callbacks.push_back({pass.distance, {view, &RedirectZoneView::PlayPass}});
        }
    }
}

}  // namespace veltrix::board_view
