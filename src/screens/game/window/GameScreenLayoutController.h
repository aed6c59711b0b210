#pragma once

#include <vector>

#include "screens/game/appear/IGameWindowContentShow.h"
#include "screens/game/window/BannerAreaController.h"
#include "screens/menu/nav_bar/NavBarController.h"

namespace veltrix::screens {

/// On the game window's root: fits the game field between the navigation bar and the banner.
class GameScreenLayoutController final : public Component {
public:
    static constexpr float kDefaultNavBarHeight = 44;
    static constexpr float kNavBarSpacing = 8;
    static constexpr float kMinBannerSpacing = 5;

    /// Filled in by the template.
    struct Parts {
        Ref<Node> content;
        Ref<NavBarController> navBar;
        /// Holds the board, with the stats bar above it and the boosters below.
        Ref<Node> gameFieldContainer;
        Ref<Node> gameField;
        Ref<BannerAreaController> bannerArea;
        Ref<CanvasGroup> screenFade;
        Ref<Node> errorVfxRect;
        Ref<Node> emojiContainer;
        std::vector<Ref<Node>> eraserTutorialDependentSceneObjects;
    } parts;

    static void AddOverSortingToTransform(Node& target, int sortingOrder);

    void UpdateLayout();
    void SetFadeActive(bool isActive);
    /// Together, these two keep the board and the emoji in front of the screen fade.
    void SetGameFieldOverlay();
    void SetFadeOverlay();

    /// Inactive ones too.
    std::vector<IGameWindowContentShow*> AnimatedContent() const;
    void PrepareAnimatedContent() const;

private:
    void StretchErrorEffectToScreenTop();
};

}  // namespace veltrix::screens
