#pragma once

#include "desktop/overlays/Overlay.h"
#include "engine/scene/Node.h"

namespace veltrix::desktop {

class OverlayHost;

/// A canvas that shows the overlay, survives scene loads and sends its taps to `host`.
Node* CreateOverlayView(const Overlay& overlay, OverlayHost& host);
/// Deeper overlays are drawn in front.
void SetOverlayDepth(Node& view, size_t depth);
std::string ReadOverlayInput(const Node& view);

Node* CreateBannerView(bool atTop, int inset, int height, std::string_view language);

}  // namespace veltrix::desktop
