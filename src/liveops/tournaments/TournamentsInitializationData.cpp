/*
 * Turns a set of nullable service pointers into a struct of references, refusing the set if a
 * required one is null. The public constructor runs the check first and then delegates to the
 * private one, which can dereference without testing. Optional services are copied across
 * unchecked and may stay null.
 */
#include "liveops/tournaments/TournamentsInitializationData.h"

#include <stdexcept>

namespace veltrix::tournaments {

namespace {

template <class T>
T& Required(T* service, const char* name) {
    if (!service) throw std::invalid_argument(name);
    return *service;
}

// Checking stops at the first gap: with both `uiAdapter` and `zendesk` null, the exception names
// `uiAdapter`.
TournamentsInitializationData::Services Checked(TournamentsInitializationData::Services services) {
    // The order in which a missing service is named.
    Required(services.appStateSender, "appStateSender");
    Required(services.uiAdapter, "uiAdapter");
    Required(services.abController, "abController");
    Required(services.soundsAdapter, "soundsAdapter");
    Required(services.dataProvider, "dataProvider");
    Required(services.localStorage, "localStorage");
    Required(services.requestsProvider, "requestsProvider");
    Required(services.resourcesProvider, "resourcesProvider");
    Required(services.awardsManager, "awardsManager");
    Required(services.appController, "appController");
    Required(services.configController, "configController");
    Required(services.zendesk, "zendesk");
    return services;
}

}  // namespace

// The 0 only selects the private constructor. The checked set is a temporary that lives until that
// constructor returns, long enough for its values to be copied.
TournamentsInitializationData::TournamentsInitializationData(Services given)
    : TournamentsInitializationData(Checked(std::move(given)), 0) {}

// The unused `int` keeps this overload distinct; without it, a call with one `Services` would be
// ambiguous.
TournamentsInitializationData::TournamentsInitializationData(const Services& s, int)
    : AppStateSender(*s.appStateSender),
      AbController(*s.abController),
      UiAdapter(*s.uiAdapter),
      SoundsAdapter(*s.soundsAdapter),
      Zendesk(*s.zendesk),
      DataProvider(*s.dataProvider),
      LocalStorage(*s.localStorage),
      RequestsProvider(*s.requestsProvider),
      ResourcesProvider(*s.resourcesProvider),
      AwardsManager(*s.awardsManager),
      AppController(*s.appController),
      ConfigController(*s.configController),
      PlayerAvatarController(s.playerAvatarController),
      LegacyProgressGetter(s.legacyProgressGetter),
      WidgetSetup(s.widgetSetup),
      GradualController(s.gradualController),
      ModifierController(s.modifierController),
      EnabledAutorotation(s.enabledAutorotation),
      BannerType(s.bannerType),
      PromoPopupShowMode(s.promoPopupShowMode) {}

}  // namespace veltrix::tournaments
