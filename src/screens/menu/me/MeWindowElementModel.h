#pragma once

#include "screens/game/content/AbstractWindowContent.h"
#include "screens/menu/me/MeWindowSettings.h"
#include "ui/framework/windows/WindowContracts.h"

namespace veltrix::screens {

class MeWindowControl;
class MeWindowGroupsController;

/// A row that the window has made from its settings, with its control and, once opened, its page.
class MeWindowElementModel {
public:
    MeWindowElementModel(MeWindowElementSettingsPtr settings, MeWindowGroupsController* groupsController,
                         MeWindowElementAction pressActionInner)
        : Settings(std::move(settings)),
          PressActionInner(std::move(pressActionInner)),
          GroupsController(groupsController) {}

    /// No page yet, and one can be made.
    bool ShouldSpawnContent() const { return !SpawnedContent && Settings->GetContentPrefabFunc; }
    /// Finds the page's own show and hide animations.
    void InitAnimations();
    /// Without an animation, at once.
    void ShowContentWithAnimation(Action onComplete);
    void HideContentWithAnimation(Action onComplete);

    MeWindowElementSettingsPtr Settings;
    MeWindowElementAction PressActionInner;
    Ref<MeWindowControl> SpawnedControl;
    Ref<AbstractWindowContent> SpawnedContent;
    MeWindowGroupsController* GroupsController;
    Ref<ui::IShowAnimation> ShowAnimation;
    Ref<ui::IHideAnimation> HideAnimation;
};

using MeWindowElementModelPtr = std::shared_ptr<MeWindowElementModel>;

}  // namespace veltrix::screens
