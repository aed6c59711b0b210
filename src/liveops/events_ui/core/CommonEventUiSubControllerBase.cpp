/*
 * Connects an event type's UI code with the framework's windows, alerts and scene settings, and
 * turns package templates into UI elements. Instance methods go through FrameworkUi, which falls
 * back to the single instance until Initialize is called, while the static ones use the framework
 * directly. Scene settings are stored under the type and event id, and SetCurrentScene then picks
 * which event's settings apply. For assets, ResourcesPackage finds the package, OpenResources
 * opens its bundle, and RootElement or FromTemplate builds from a loaded template.
 */
#include "liveops/events_ui/core/CommonEventUiSubControllerBase.h"

#include <algorithm>

#include "engine/assets/BundleTemplate.h"
#include "engine/ui/builder/Element.h"
#include "liveops/events/packages/SubControllerPackages.h"
#include "ui/framework/windows/IWindowsManager.h"

namespace veltrix::events_ui {

uint32_t CommonEventUiSubControllerBase::GetSystemId() {
    const events::EventsController* events = events::EventsController::Instance();
    // Gives 0 while there is no events controller.
    return events ? events->BannerSystemId() : 0;
}

std::pair<bool, int32_t> CommonEventUiSubControllerBase::GetOverrideSettings() {
    return SubControllerUi::Instance().GetOverrideSettings();
}

void CommonEventUiSubControllerBase::RequestFrameworkPopup() {
    SubControllerUi::RequestShowPopup();
}

bool CommonEventUiSubControllerBase::ShowFrameworkAlert(EventsAlertPopupType type, Action button1, Action button2,
                                                        const std::string& placement, bool useBack,
                                                        const events::AnalyticsEventMeta& meta, uint32_t segment,
                                                        platform::AnalyticsParams additions, const Action& click) {
    // The outer lambda may borrow click, as it runs only during this call. The inner one copies
    // it, because a button is pressed after this method has returned and the caller's reference
    // may be gone.
    const auto withClick = [this, &click](Action action) {
        return Action(this, [click, action = std::move(action)] {
            click();
            action();
        });
    };
    AlertPopupRequest request;
    request.type = type;
    request.button1 = withClick(std::move(button1));
    request.button2 = withClick(std::move(button2));
    request.placement = placement;
    request.meta = meta;
    request.segment = segment;
    request.additions = std::move(additions);
    const auto [overrideSorting, index] = GetOverrideSettings();
    request.overrideSorting = overrideSorting;
    // One above the framework's popup index: with an index of 5 the alert is sorted at 6.
    request.sortingIndex = index + 1;
    request.useBack = useBack;
    // The result tells the caller whether the alert came up; CommonEventScreenOpenerBase, for one,
    // goes to the start screen on false when a wait has ended.
    return FrameworkUi().ShowAlertPopup(request);
}

bool CommonEventUiSubControllerBase::ShowFrameworkLoading(Action onClose, const events::AnalyticsEventMeta& meta,
                                                          const Action& click) {
    // The click is copied here too, since the screen closes after this call is over.
    return FrameworkUi().ShowLoadingScreen(Action(this,
                                                  [click, onClose = std::move(onClose)] {
                                                      click();
                                                      onClose();
                                                  }),
                                           meta);
}

void CommonEventUiSubControllerBase::AddSceneSettings(uint32_t eventId, ui::UiSceneSettingsPtr settings) {
    if (!settings) return RemoveSceneSettings(eventId);
    FrameworkUi().AddSceneSettingsEvent(_eventTypeId, eventId, std::move(settings));
}

void CommonEventUiSubControllerBase::RemoveSceneSettings(uint32_t eventId) {
    FrameworkUi().RemoveSceneSettingsEvent(_eventTypeId, eventId);
}

void CommonEventUiSubControllerBase::SetCurrentScene(uint32_t eventId) {
    SubControllerUi& framework = FrameworkUi();
    // The event is made current before the asset is handed over, and also when there is no windows
    // manager to take it.
    framework.SetCurrent(_eventTypeId, eventId);
    // The game's scenes add the asset themselves; a scene without it gets it here, as it ignores a second adding.
    if (ui::IWindowsManager* windows = GetWindowsManager()) {
        windows->AddUiSceneSettings(framework.SceneSettings().Settings());
    }
}

std::optional<events::MasterConfigEventPackage> CommonEventUiSubControllerBase::ResourcesPackage(
    const std::vector<events::MasterConfigEventPackage>& current) {
    // Compares the packageType of each entry and takes the first match. The result is a copy, so
    // it stays valid after the list changes.
    const auto found =
        std::ranges::find(current, events::EventPackageType::Resources, &events::MasterConfigEventPackage::packageType);
    if (found == current.end()) return std::nullopt;
    return *found;
}

BundlePtr CommonEventUiSubControllerBase::OpenResources(events::SubControllerPackages* packages,
                                                        const std::vector<events::MasterConfigEventPackage>& current,
                                                        uint32_t eventId) {
    const std::optional<events::MasterConfigEventPackage> package = ResourcesPackage(current);
    // The package id comes from the list the event runs on, so a configuration without a Resources
    // entry, or a missing packages controller, gives null and opens nothing.
    if (!package || !packages) return nullptr;
    return packages->OpenBundle(events::EventPackageType::Resources, package->packageId, eventId);
}

ui::Element CommonEventUiSubControllerBase::FromTemplate(std::string name,
                                                         std::shared_ptr<const engine::BundleTemplate> source) {
    if (!source) return {};
    // The lambda holds a shared pointer of its own, which keeps the template alive until the
    // element is built, however late that is.
    return ui::Element(std::move(name)).Finish([source](Node& node) { source->Instantiate(&node); });
}

ui::Element CommonEventUiSubControllerBase::RootElement(
    std::shared_ptr<const engine::BundleTemplate> source,
    const std::function<ui::Element(const engine::BundleTemplate&)>& own) {
    // No template gives an empty element, which callers can test as false, just as the result of
    // own is tested below.
    if (!source) return {};
    try {
        // An empty element from own means that the template belongs to another builder. That case
        // and a BundleError both go on to the framed version, which runs the template's own
        // builder under a node with the template's name.
        if (ui::Element element = own(*source)) return element;
    } catch (const engine::BundleError&) {
        // Left to the instantiation below, which reports it.
    }
    return FromTemplate(source->Name(), source);
}

}  // namespace veltrix::events_ui
