#include "desktop/overlays/OverlayViews.h"

namespace veltrix::desktop {

Node* CreateOverlayView(const Overlay& overlay, OverlayHost&) {
    Node* view = Node::Create(overlay.id);
    view->KeepAcrossScenes();
    return view;
}

void SetOverlayDepth(Node& view, size_t) {
    view.SetAsLastSibling();
}

std::string ReadOverlayInput(const Node&) {
    return {};
}

Node* CreateBannerView(bool, int, int) {
    Node* view = Node::Create("banner");
    view->KeepAcrossScenes();
    return view;
}

}  // namespace veltrix::desktop
