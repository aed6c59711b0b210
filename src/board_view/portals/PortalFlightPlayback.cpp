/*
 * Turns the portal passes of a flight into callbacks at distances flown: bursts, the swelling and
 * dimming of mouths, and the undoing of both. The callbacks share one record of the mouths they
 * have changed, which lives as long as any of them or the playback does. Each undo acts only on a
 * mouth that is still recorded, so ending early and then reaching a later callback does not undo
 * twice.
 */
#include "board_view/portals/PortalFlightPlayback.h"

#include "board_view/portals/PortalsRendererView.h"

namespace veltrix::board_view {
namespace {

/// A callback at 0 would never run.
constexpr float kFirstFrameDistance = 1e-4f;

using Mouths = std::vector<Ref<PortalView>>;

// Removes a single entry. A mouth that the flight enters twice is listed twice, and each undo
// settles one of them.
bool RemoveOne(Mouths& mouths, const PortalView* mouth) {
    const auto found = std::ranges::find(mouths, mouth, &Ref<PortalView>::Get);
    if (found == mouths.end()) return false;
    mouths.erase(found);
    return true;
}

}  // namespace

/// Shared by the callbacks, so it ends with the flight. A flight that is cut short leaves no mouth held.
struct PortalFlightPlayback::HeldMouths {
    Mouths inflated;
    Mouths fadedIdle;

    ~HeldMouths() { ReleaseAll(); }

    void Inflate(PortalView& mouth) {
        inflated.emplace_back(mouth);
        mouth.PlayPortalInScaleUp();
    }

    void Deflate(PortalView& mouth) {
        if (RemoveOne(inflated, &mouth)) mouth.PlayPortalInScaleDown();
    }

    void FadeIdle(PortalView& mouth) {
        fadedIdle.emplace_back(mouth);
        mouth.FadeOutIdleParticles();
    }

    void RestoreIdle(PortalView& mouth) {
        if (RemoveOne(fadedIdle, &mouth)) mouth.RestoreIdleParticlesWhenPassFinished();
    }

    void ReleaseAll() {
        // The list is emptied before the mouths are told, so another call, or the destructor after
        // `Finish`, finds nothing left. Mouths destroyed in the meantime are null and passed over.
        for (PortalView* mouth : std::exchange(inflated, {})) {
            if (mouth) mouth->PlayPortalInScaleDown();
        }
        for (PortalView* mouth : std::exchange(fadedIdle, {})) {
            if (mouth) mouth->RestoreIdleParticlesWhenPassFinished();
        }
    }
};

PortalFlightPlayback::PortalFlightPlayback(const PortalsRendererView& view, std::span<const PortalPass> passes,
                                           float arrowLength)
    : _held(std::make_shared<HeldMouths>()) {
    const auto burstAt = [&](float distance, PortalView* mouth, bool isEntry, Vec2 direction) {
        if (mouth) _callbacks.push_back({distance, {mouth, [=] { mouth->PlayParticles(isEntry, direction); }}});
    };
    const auto at = [&](float distance, PortalView* mouth, void (HeldMouths::*step)(PortalView&)) {
        // Capturing `_held` by value makes each callback a co-owner of the record, so it outlasts
        // this object.
        if (mouth) _callbacks.push_back({distance, {mouth, [held = _held, mouth, step] { ((*held).*step)(*mouth); }}});
    };

    for (const PortalPass& pass : passes) {
        PortalView* entry = view.GetPortalView(pass.enterCell);
        PortalView* exit = view.GetPortalView(pass.exitCell);
        const float lead = entry ? PortalView::kIdleFadeOutDistance : 0;
        // If the enter distance were 5, the arrow 3 long and the fade-out distance 1, both mouths
        // would dim at 4, the entry would swell at 5, and it would shrink and recover at 8. An
        // entry nearer than the lead would give a distance of zero or less, hence the lower bound.
        const float approach = std::max(pass.enterDistance - lead, kFirstFrameDistance);
        const float tailIn = pass.enterDistance + arrowLength;

        // The callbacks are not added in order of distance: the dimming comes after the tail's
        // steps in the list, though it is due before them.
        burstAt(pass.enterDistance, entry, true, pass.EnterVisualDir());
        burstAt(pass.exitDistance, exit, false, pass.ExitVisualDir());
        at(pass.enterDistance, entry, &HeldMouths::Inflate);
        at(tailIn, entry, &HeldMouths::Deflate);
        at(approach, entry, &HeldMouths::FadeIdle);
        at(approach, exit, &HeldMouths::FadeIdle);
        at(tailIn, entry, &HeldMouths::RestoreIdle);
        // The exit's recovery is set by the head's distance past it, not by the arrow's length as
        // at the entry.
        at(pass.exitDistance + PortalView::kIdleFadeOutDistance, exit, &HeldMouths::RestoreIdle);
    }
}

void PortalFlightPlayback::Finish() {
    _held->ReleaseAll();
}

}  // namespace veltrix::board_view
