#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Settings.h"
#include "engine/ui/Ui.h"
#include "liveops/events_ui/common/CommonEventCorePopupVcBase.h"
#include "liveops/events_ui/common/CommonEventRewardPages.h"
#include "liveops/events_ui/common/CommonPopups.h"
#include "liveops/events_ui/common/CommonSliderPopups.h"
#include "liveops/preparation/PreparationEvent.h"
#include "liveops/preparation/PreparationResources.h"
#include "liveops/preparation/ui/IPreparationPopups.h"
#include "ui/framework/effects/gradients/GradientData.h"

namespace veltrix::preparation {

/// A finish popup's block as settings: the package's picture, or the award that winning grants.
struct EventPreparationFinishContentSettings {
    static constexpr std::string_view kSettingsType = "CommonFinishPopupContent";

    std::string title;
    std::string text;
    std::string button;
    std::string picture;
    bool award = false;
    float height = 156;

    static constexpr auto Schema() {
        using S = EventPreparationFinishContentSettings;
        return SettingsSchema{Setting("title", &S::title),   Setting("text", &S::text),
                              Setting("button", &S::button), Setting("picture", &S::picture),
                              Setting("award", &S::award),   Setting("height", &S::height)};
    }
};

/// The promo popup's colours from the event's theme; transparent black and no points when one is missing.
struct EventPreparationPromoColors {
    Color top = Color{0, 0, 0, 0};
    Color bottom = Color{0, 0, 0, 0};
    Color buttonShadow = Color{0, 0, 0, 0};
    /// The stops of the package's angled gradient, in its order; none without one.
    ui::GradientPoints points;
};

/// The event's popups over the framework's common ones: each loads its content from the event's Resources package,
/// keeps the package's themes, strings and sounds registered with the event while it is open, and tells the event
/// what it showed.
class PreparationPopups final : public Object, public IPreparationPopups {
public:
    explicit PreparationPopups(EventPreparationController& controller) : _controller(controller) {}

    /// Makes the module's popups, keeps them with its controller and binds them to its screens.
    static void Attach(EventPreparationController& controller);

    /// The event's Resources package as a bundle, or null when it is not on disk; the caller unloads it.
    static BundlePtr OpenResources(PreparationEvent& event);
    /// From the event's opened Resources bundle, which stays loaded: the tutorial pages of its levels mode, none when
    /// their asset is missing or gives no page; and the win popup's block, empty when it is missing. Both report what
    /// is missing.
    static std::optional<std::vector<ui::Element>> LoadTutorialPages(PreparationEvent& event, const Bundle& bundle);
    static ui::Element LoadFinishWinContent(PreparationEvent& event, const Bundle& bundle);
    /// The award of the lowest value of the last win popup built; none when its configuration lists no award.
    static std::optional<uint32_t> FirstAwardId();

    bool OpenFinishWinPopup(PreparationEvent& event, Action onClosed) override;
    /// The win popup alone, with the caller's block, placement and callbacks; it loads and tells nothing.
    bool OpenFinishWinPopup(PreparationEvent& event, ui::Element content, const std::string& placement,
                            Action onButtonPressed, Action onClosed) override;
    bool OpenFinishLosePopup(PreparationEvent& event, Action onClosed) override;
    ui::IWindowController* OpenPromoPopup(PreparationEvent& event, const std::string& placement,
                                          Action onClosed) override {
        return OpenPromoPopup(event, placement, {}, std::move(onClosed), true);
    }
    ui::IWindowController* OpenPromoPopup(PreparationEvent& event, const std::string& placement, Action onOpen,
                                          Action onClosed, bool animated);
    bool OpenTutorialPopup(PreparationEvent& event, std::vector<ui::Element> pages, int32_t startIndex,
                           Action onClosed) override;
    /// The same with the pages of the event's levels mode from its Resources package.
    bool OpenTutorialPopup(PreparationEvent& event, Action onClosed);
    bool OpenTutorialPopup(PreparationEvent& event) override { return OpenTutorialPopup(event, Action()); }

    /// The event's texts of each popup, its own before the game's, for the module and for showing them on sample
    /// content.
    static events_ui::CommonFinishPopupSettings FinishSettings(bool win, uint32_t eventId = 0);
    static events_ui::CommonPromoPopupSettings PromoSettings(DateTime finish, uint32_t eventId = 0);
    static events_ui::CommonTutorialPopupSettings TutorialSettings(uint32_t eventId = 0);
    /// For a condition as (id, target, actual).
    static events_ui::CommonGradualLaunchLockedPopupSettings GradualLockedSettings(
        std::tuple<uint32_t, uint32_t, uint32_t> condition, DateTime finish, uint32_t eventId = 0);
    /// The locked popup's text of a condition; a target of 1 has a wording of its own.
    static std::string GradualTextKey(uint32_t condition, uint32_t target);

    /// The popup of an event that a gradual launch still holds back; false, silently, when its content, background,
    /// texts or condition is missing.
    bool TryOpenGradualLaunchLockedPopup(PreparationEvent& event, const EventPreparationData& data,
                                         const std::string& placement, Action onOpen, Action onClosed);
    bool TryOpenGradualLaunchLockedPopup(PreparationEvent& event, const EventPreparationData& data,
                                         const std::string& placement) override {
        return TryOpenGradualLaunchLockedPopup(event, data, placement, {}, {});
    }
    /// The same for a condition given as (id, target, actual).
    bool TryOpenGradualLaunchLockedPopup(PreparationEvent& event, const EventPreparationData& data,
                                         std::tuple<uint32_t, uint32_t, uint32_t> condition,
                                         const std::string& placement, Action onOpen, Action onClosed);
    void CloseGradualLaunchPopup();

    /// (override flag, sorting index): the game's settings when they override, else the framework's.
    std::pair<bool, int32_t> GetPopupsOverrideSettings() const;
    /// Reports every missing colour, of `gradient`'s stops too, at once; the caller opens the popup with the defaults.
    EventPreparationPromoColors GetPromoPopupColors(PreparationEvent& event,
                                                    const EventPreparationGradientSettings* gradient = nullptr);
    /// The Resources package's themes and strings registered with the event; false when they cannot be.
    static bool TryAddThemesAndLocalization(PreparationEvent& event);

private:
    struct Loaded;

    /// The Resources package's shared settings and the named content block; none, reported, when one is missing.
    std::optional<Loaded> LoadFinish(PreparationEvent& event, const std::string& contentPath);
    std::optional<std::vector<ui::Element>> LoadTutorialPages(PreparationEvent& event);
    bool OpenFinish(PreparationEvent& event, bool win, Action onClosed);
    bool OpenPromoPlain(PreparationEvent& event, const EventPreparationData& data, const std::string& placement,
                        Action onOpen, Action onClosed, bool animated, bool closeButton);
    bool OpenPromoWithGradient(PreparationEvent& event, const EventPreparationData& data, const std::string& placement,
                               Action onOpen, Action onClosed, bool animated, bool closeButton);
    void FillCommon(PreparationEvent& event, events_ui::CommonPopupSettingsBase& settings, bool withAdditions);
    bool IsTopBlocking(bool blockOnEventScreen) const;

    void OnGradualStateChanged(PreparationEventState state);

    EventPreparationController& _controller;
    Ref<PreparationEvent> _gradualEvent;
};

}  // namespace veltrix::preparation
