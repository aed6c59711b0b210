/*
 * Turns the showable preparation events into entries for the main menu's carousel. The list of
 * visible banners and the single show request both go through TryCreate, which opens the event's
 * Banner package and loads the banner's template, themes, texts and sounds. A package with a part
 * missing is reported and removed. A complete one leaves its themes, sounds and texts on the
 * event, and the entry carries a function that composes the banner later.
 */
#include "liveops/preparation/banner/PreparationUiBanners.h"

#include "core/screen/ScreenUtils.h"
#include "engine/assets/BundleTemplate.h"
#include "liveops/preparation/EventPreparationAnalytics.h"
#include "liveops/preparation/banner/EventPreparationUiBanner.h"
#include "liveops/preparation/ui/PackagesValidator.h"
#include "liveops/preparation/ui/PreparationScreens.h"
#include "themes/BundleThemesProvider.h"

namespace veltrix::preparation {

using events::EventPackageType;

PreparationUiBanners::PreparationUiBanners(EventPreparationController& controller) : _controller(controller) {
    EventPreparationUiBanner::RegisterBuilder();
    controller.Banner().NewBannerRequestShow.Subscribe(this, &PreparationUiBanners::OnRequestShow);
}

// The controller's sub-controllers go before its features; the subscription dies with this object.
PreparationUiBanners::~PreparationUiBanners() = default;

// The controller receives the provider as a shared pointer, while the provider keeps a plain
// reference back, so the controller has to outlive it.
void PreparationUiBanners::Attach(EventPreparationController& controller) {
    controller.SetUiBannerProvider(std::make_shared<PreparationUiBanners>(controller));
}

std::vector<banners::BannerCreationData> PreparationUiBanners::GetVisibleBanners() const {
    std::vector<banners::BannerCreationData> result;
    // The result can be shorter than the showable list: an id without an event, or whose TryCreate
    // gives nothing, is left out, and the others keep their order.
    for (const uint32_t id : _controller.Banner().ShowableEvents()) {
        PreparationEvent* event = _controller.GetEvent(id);
        if (!event) continue;
        if (auto data = TryCreate(*event)) result.push_back(std::move(*data));
    }
    return result;
}

void PreparationUiBanners::OnRequestShow(uint32_t eventId, bool) {
    PreparationEvent* event = _controller.GetEvent(eventId);
    if (!event) return;
    if (const auto data = TryCreate(*event)) NewBannerRequestShow.Raise(*data);
}

// Although const, this changes state elsewhere: success adds settings to the event, and an
// incomplete package is removed. Both callers run it anew each time, with no caching here.
std::optional<banners::BannerCreationData> PreparationUiBanners::TryCreate(PreparationEvent& event) const {
    PackagesController& packages = event.Packages();
    const std::shared_ptr<EventPreparationBannerData> descriptor = packages.GetBannerData();
    const std::optional<events::MasterConfigEventPackage> package =
        packages.GetDownloadedPackage(EventPackageType::Banner);
    events::SubControllerPackages* framework = packages.Framework();
    // This exit and the one for a bundle that does not open report nothing and keep the package.
    // Reporting and removal start once the bundle is open.
    if (!descriptor || !package || !framework) return std::nullopt;
    const BundlePtr bundle = framework->OpenBundle(EventPackageType::Banner, package->packageId, event.EventId());
    if (!bundle) return std::nullopt;
    const engine::BundleTemplatePtr view = bundle->LoadTemplate(descriptor->GetBanner(core::ScreenUtils::IsTablet()));
    const auto themes = themes::BundleThemesProvider::Load(*bundle, descriptor->ThemesProviderPath);
    const auto texts = localization::LocalizationTextFiles::Load(*bundle, descriptor->LocalizationTextFilesPath);
    const auto sounds = sound::SoundEngineSettingsScriptable::Load(*bundle, descriptor->SoundEngineSettingsPath);
    // The first object missing is reported by its name, as any load from a package reports it; the check below then
    // names every part that the banner lacks.
    for (const auto& [present, name] :
         {std::pair{view != nullptr, &descriptor->GetBanner(core::ScreenUtils::IsTablet())},
          {themes != nullptr, &descriptor->ThemesProviderPath},
          {texts != nullptr, &descriptor->LocalizationTextFilesPath},
          {sounds != nullptr, &descriptor->SoundEngineSettingsPath}}) {
        // The order of the list decides which name is sent: with themes and sounds both missing,
        // the themes path is reported and the loop stops.
        if (present) continue;
        EventPreparationAnalytics::GameHandledException(*package, events::ExceptionReason::no_data, *name,
                                                        "event_id:" + std::to_string(event.EventId()));
        break;
    }
    // The order of the two checks matters: texts is dereferenced in the second, which runs after
    // IsDataValid has accepted the flag telling whether texts is null.
    if (!PackagesValidator::IsDataValid(view != nullptr, themes != nullptr, texts != nullptr, sounds != nullptr,
                                        event.EventId(), *package) ||
        !PackagesValidator::IsTextsValid(*texts, EventPackageType::Banner, event.EventId(), *package)) {
        // A banner package that lacks a part of its banner is fetched again.
        packages.RemovePackage(*package);
        return std::nullopt;
    }
    // The settings go to the event after every check has passed, so a rejected package leaves none
    // of its own behind.
    event.AddThemeSettings(themes, EventPackageType::Banner);
    event.AddSoundSettings(sounds, EventPackageType::Banner);
    event.AddLocalizationSettings(texts, EventPackageType::Banner);

    EventPersistantData& fields = event.EventData().Fields();
    auto bannerData = std::make_shared<banners::BannerData>(
        fields.isBannerShown, events_ui::BannerMetaUtils::CreateQuilBannerId(kEventTypeId, event.EventId()).ToQuilId(),
        fields.startTime);
    // The function holds its own copy of the view pointer, because it is called after this method
    // and its local bundle pointer are gone.
    return banners::BannerCreationData{std::move(bannerData),
                                       [view] { return EventPreparationUiBanner::Template(view); }};
}

}  // namespace veltrix::preparation
