/*
 * Holds the default table from mechanics to effect builders, and the lookup in it. A builder's
 * position in its entry is the index it is rented by, and its function pointer is the key under
 * which the pool files its copies.
 */
#include "board_view/particles/MechanicParticlesConfig.h"

#include "board_view/BoardArt.h"
#include "board_view/links/LinkEffects.h"
#include "board_view/portals/PortalParticle.h"
#include "board_view/redirects/RedirectZoneView.h"
#include "board_view/stop_points/StopPointView.h"
#include "board_view/zones/LockedZoneView.h"

namespace veltrix::board_view {
namespace {

// An `EffectTemplate` is a plain function pointer and cannot capture a slot, so the slot is a
// template argument and each one gives its own function.
template <LinkEffectSlot Slot>
ParticleSystem* BuildLinkEffect(Node& root) {
    return AddParticles(root, "Link", LinkEffect(Slot));
}

}  // namespace

MechanicParticlesConfig MechanicParticlesConfig::Default() {
    using enum LinkEffectSlot;
    // The bound arrows' builders must stay in the order of `LinkEffectSlot`, so that a slot's
    // value is also its template index.
    return {{
        {ArrowMechanic::Portal, {{&PortalParticle::BuildPass, 4}}, 4},
        {ArrowMechanic::StopPoint, {{&StopPointView::BuildBounceEffect, 2}}},
        {ArrowMechanic::RedirectZone, {{&RedirectZoneView::BuildPassEffect, 4}}, 4},
        {ArrowMechanic::LockedZone, {{&LockedZoneView::BuildBreakEffect, 2}}},
        {ArrowMechanic::BindedArrows,
         {{&BuildLinkEffect<BreakLeft>, 2},
          {&BuildLinkEffect<BreakRight>, 2},
          {&BuildLinkEffect<Stars>, 2},
          {&BuildLinkEffect<MistakeStars>, 2}}},
    }};
}

const MechanicParticlesConfig::Entry* MechanicParticlesConfig::Find(ArrowMechanic mechanic) const {
    const auto found = std::ranges::find(entries, mechanic, &Entry::mechanic);
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace veltrix::board_view
