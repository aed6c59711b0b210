#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "ui/framework/windows/UiTemplate.h"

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
    /// Around the buttons, at the end of the scrolling content: it lands with the screen.
    Ref<CanvasGroup> footerGroup;
    /// Faded for the wallet's collect screen.
    Ref<CanvasGroup> buttonsGroup;
    Ref<Node> coinsWalletParent;
    /// Of the wallets widget that the controller adds to the list; without one the list has none.
    ui::UiTemplate walletsWidgetTemplate;
    Ref<CoinsSkeletonAnimation> coinsAnimation;
    /// Covers the screen as it comes and goes.
    Ref<CanvasGroup> fade;
    Ref<Node> screenCenter;
};

}  // namespace veltrix::screens
