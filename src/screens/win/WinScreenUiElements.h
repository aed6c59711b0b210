#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/canvas/CanvasGroup.h"

namespace veltrix::screens {

class CoinsSkeletonAnimation;
class LevelPreview;
class LevelPreviewScaler;
class NavBarController;
class ScrollController;
class WinScreenBackgroundController;
class WinScreenLayoutElementButtonsArea;
class WinScreenLayoutElementTitle;
class WinScreenOverlay;
class WinScreenParticles;
class WinScreenRays;
class WinScreenWidgetsController;
class WinscreenLayoutElement;

/// The parts of the win screen, which its view and its animator share.
struct WinScreenUiElements {
    Ref<ScrollController> scrollController;
    Ref<WinScreenBackgroundController> background;
    Ref<WinScreenRays> rays;
    Ref<WinScreenParticles> particles;
    Ref<NavBarController> navBar;
    Ref<WinScreenLayoutElementTitle> title;
    Ref<LevelPreview> levelPreview;
    Ref<LevelPreviewScaler> levelPreviewScaler;
    std::vector<Ref<WinscreenLayoutElement>> spaces;
    Ref<WinScreenWidgetsController> widgetsController;
    Ref<WinScreenOverlay> overlay;
    Ref<WinScreenLayoutElementButtonsArea> buttonsArea;
    Ref<Node> coinsWalletParent;
    Ref<CoinsSkeletonAnimation> coinsAnimation;
    /// Covers the screen as it comes and goes.
    Ref<CanvasGroup> fade;
    Ref<Node> screenCenter;
};

}  // namespace veltrix::screens
