#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/BundleTemplate.h"
#include "engine/assets/Settings.h"
#include "liveops/events/SubControllerNetwork.h"
#include "liveops/events_ui/core/SubControllerUi.h"
#include "liveops/preparation/EventPreparationController.h"
#include "liveops/preparation/screen/EventPreparationScreenSettings.h"
#include "liveops/preparation/settings/EventPreparationWalletAnimationSettings.h"
#include "liveops/preparation/ui/IPreparationPopups.h"
#include "liveops/preparation/ui/PreparationScreenEvent.h"
#include "localization/files/LocalizationFiles.h"

namespace veltrix::preparation {

/// "EventPreparationSceneSettings" of the Resources package: the templates of the event's own windows and views.
struct EventPreparationSceneSettings {
    static constexpr std::string_view kSettingsType = "EventPreparationSceneSettings";

    struct View {
        std::string type;
        std::string templateName;

        static constexpr auto Schema() {
            return SettingsSchema{Setting("type", &View::type), Setting("template", &View::templateName)};
        }
    };

    std::vector<View> views;

    bool HasView(std::string_view type) const {
        return std::ranges::any_of(views, [type](const View& view) { return view.type == type; });
    }

    static constexpr auto Schema() { return SettingsSchema{Setting("views", &EventPreparationSceneSettings::views)}; }
};

/// The module's screens over the framework's windows: the event screen, loaded from the event's Resources package,
/// and the alerts of an opening that failed.
class PreparationScreens final : public Object, public IPreparationScreens {
public:
    explicit PreparationScreens(EventPreparationController& controller);
    ~PreparationScreens() override;

    bool OpenEventScreen(PreparationEvent& event, const std::string& placement, bool isBackToWinScreen) override;
    // Until the popups are bound, none opens: the logic then shows none and keeps them due.
    bool OpenFinishWinPopup(PreparationEvent& event, Action onClosed) override {
        return _popups && _popups->OpenFinishWinPopup(event, std::move(onClosed));
    }
    bool OpenFinishLosePopup(PreparationEvent& event, Action onClosed) override {
        return _popups && _popups->OpenFinishLosePopup(event, std::move(onClosed));
    }
    ui::IWindowController* OpenPromoPopup(PreparationEvent& event, const std::string& placement,
                                          Action onClosed) override {
        return _popups ? _popups->OpenPromoPopup(event, placement, std::move(onClosed)) : nullptr;
    }

    /// Binds the event's popups; null unbinds them.
    void SetPopups(IPreparationPopups* popups) { _popups = popups; }
    IPreparationPopups* Popups() const { return _popups; }

    /// The banner's tap once the Resources download ended with `reason`: the screen, or an alert of what went wrong.
    void OpenEventScreenFromBanner(events::PackageCallbackReason reason, uint32_t eventId);

    bool IsBalanceFitting(PreparationEvent& event) override;
    /// The settings of one opening, null when an asset is missing; the event's themes and sounds are then registered.
    std::optional<EventPreparationScreenSettings> LoadScreen(PreparationEvent& event, const std::string& placement,
                                                             bool isBackToWinScreen);
    /// The event currency's picture, from the Resources package; null without one.
    SpritePtr GetWidgetIcon(PreparationEvent& event);
    /// The popups' icon: the package's own when its descriptor asks for it and it loads, else the game's.
    SpritePtr GetAppIcon(PreparationEvent& event);
    /// The win-screen widget's base and content templates; either is null where the package lacks it.
    std::pair<engine::BundleTemplatePtr, engine::BundleTemplatePtr> GetWidgetTemplates(PreparationEvent& event);
    std::shared_ptr<EventPreparationPromoWidgetScriptable> GetPromoWidgetScriptable(PreparationEvent& event);
    /// Both buttons sound the event's click; without an event the alert stays silent.
    bool ShowAlert(events_ui::EventsAlertPopupType type, PreparationEvent* event, const std::string& placement);
    /// (override flag, sorting index) of the event's popups: the game's settings when they override, else the
    /// framework's.
    std::pair<bool, int32_t> GetPopupsOverrideSettings() const;

    /// The event's colours of the game's win screen; none, and a report, when its Resources theme lacks one.
    std::optional<events::EventWinScreenData> GetWinScreenData(PreparationEvent& event);
    /// The same for the action sheet, for an event whose packages ask for one of its own.
    std::optional<events::EventActionSheetData> GetActionSheetData(PreparationEvent& event);

private:
    /// The picture of the sprite holder at that path of the Resources package.
    SpritePtr LoadSpriteHolder(PreparationEvent& event, const std::string& path);
    /// The Resources package as it is on disk now, with its descriptor; null without either.
    BundlePtr OpenResources(PreparationEvent& event, std::shared_ptr<EventPreparationData>& data);
    /// The field settings of the event's Resources package, validated; the one the balance check loaded when it is
    /// for this event and package.
    std::shared_ptr<EventPreparationFieldSettings> LoadField(PreparationEvent& event, const EventPreparationData& data);
    /// The Resources theme registered with the event, loaded first when it is not yet.
    bool TryAddThemesSettings(PreparationEvent& event);
    /// Each (key, field) read from the event's Resources theme; none, and a report, when any key is missing.
    template <class Data>
    std::optional<Data> ReadColors(PreparationEvent& event,
                                   std::initializer_list<std::pair<std::string_view, Color Data::*>> keys);

    EventPreparationController& _controller;
    // The screen's view of the event of each opening, dropped when that opening unloads.
    std::vector<std::unique_ptr<PreparationScreenEvent>> _openEvents;
    /// The field that the balance check of an opening loaded, taken by its load so that it is read once.
    struct CheckedField {
        uint32_t eventId = 0;
        uint32_t packageId = 0;
        std::shared_ptr<EventPreparationFieldSettings> field;
    };
    CheckedField _checkedField;
    std::unique_ptr<PreparationScreenModuleData> _moduleData;
    IPreparationPopups* _popups = nullptr;
};

}  // namespace veltrix::preparation
