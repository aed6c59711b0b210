#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Ui.h"
#include "liveops/preparation/screen/IPreparationScreenEvent.h"
#include "liveops/preparation/screen/field/EventPreparationItems.h"
#include "liveops/preparation/settings/EventPreparationFieldSettings.h"
#include "liveops/preparation/settings/EventPreparationWalletAnimationSettings.h"

namespace veltrix::events_ui {
class CommonEventThemesController;
}

namespace veltrix::preparation {

/// What the event screen asks of the event type's screen sub-controller, its sounds, texts and analytics, for the one
/// event that it shows.
class IPreparationScreenServices {
public:
    virtual ~IPreparationScreenServices() = default;

    /// The tutorial popup with these pages, from its first page; false when it did not open.
    virtual bool OpenTutorialPopup(std::vector<ui::Element> pages) = 0;
    /// The finish win popup with this block and the screen's id as placement; false when it did not open.
    virtual bool OpenFinishWinPopup(ui::Element content) = 0;
    virtual void OpenStartScreen() = 0;
    virtual void ReturnToWinScreen() = 0;
    /// None without one in the package.
    virtual SpritePtr GetWidgetIcon() = 0;

    /// The event's text of the key, with the Arabic fix and the general texts as the fallback.
    virtual std::string GetTranslation(std::string_view key) = 0;
    virtual const events_ui::CommonEventThemesController* Themes() = 0;

    virtual void PlayClickSound() = 0;
    virtual void StopAllSounds() = 0;
    /// The sound id with the event's marker, from the Resources package.
    virtual bool HasSound(std::string_view id) = 0;
    virtual void PlaySound(std::string_view id) = 0;

    /// "lo_screen" with the screen type "ge_screen" and the placement.
    virtual void SendScreenShown(std::string_view placement) = 0;
    /// "lo_screen_action" with the screen type "ge_screen" and the action.
    virtual void SendScreenAction(std::string_view action) = 0;

    /// The first modifier badge of the events framework, none without one.
    virtual std::optional<ui::Element> GetModifierBadge() = 0;
};

/// One opening of the event screen, built by the screen sub-controller once the event's assets are loaded.
struct EventPreparationScreenSettings {
    IPreparationScreenEvent* Event = nullptr;
    IPreparationScreenModuleData* ModuleData = nullptr;
    std::shared_ptr<IPreparationScreenServices> Services;

    /// Its background is a sprite of the package, loaded here.
    EventPreparationFieldSettings FieldSettings;
    SpritePtr Background;
    /// Present on tablets only, with both side pictures loaded.
    std::optional<EventPreparationFieldTabletSettings> FieldTabletSettings;
    SpritePtr LeftSide;
    SpritePtr RightSide;
    /// The loaded sprite groups of the items that can be visible.
    std::vector<EventPreparationLoadedSprites> ItemsSpritesSettings;
    /// The win popup's block and the tutorial pages of the event's levels mode, loaded with the screen.
    ui::Element FinishWinContent;
    std::vector<ui::Element> TutorialPages;

    bool IsOverrideSortingOrder = false;
    int32_t SortingOrder = 0;
    bool IsOverrideParticlesSortingLayer = false;
    int32_t ParticlesSortingLayer = 0;
    std::string Placement;
    bool ReturnToWinScreen = false;
    bool ScorePointsStepsPanel = false;
    Action OnUnload;
    /// Present in currency mode only.
    std::optional<EventPreparationWalletAnimationSettings> WalletAnimationSettings;
    /// The picture that `CurrencyFlyIcon` of the wallet animation settings names, loaded; the wallet's own icon
    /// stands in without it.
    SpritePtr CurrencyFlyIcon;
};

}  // namespace veltrix::preparation
