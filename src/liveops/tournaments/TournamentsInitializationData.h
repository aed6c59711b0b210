#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "liveops/tournaments/TournamentsAdapters.h"
#include "liveops/tournaments/data/TournamentsEventProgressData.h"
#include "ui/widgets/framework/WidgetSelectionHelper.h"

namespace veltrix::core {
class IDataProvider;
}
namespace veltrix::storage {
class LocalStorage;
}
namespace veltrix::net {
class IWebRequestProvider;
class ResourcesProvider;
}  // namespace veltrix::net
namespace veltrix::platform {
class IQuilAbController;
class IQuilAppController;
class IConfigController;
class IQuilZendesk;
}  // namespace veltrix::platform
namespace veltrix::awards {
class AwardsManager;
}
namespace veltrix::events {
class IGradualController;
class IModifierController;
}  // namespace veltrix::events

namespace veltrix::tournaments {

class IPlayerAvatarController;

enum class TournamentPromoPopupShowMode : uint8_t { Disabled = 0, FirstEventOnly = 1, EveryEvent = 2 };

/// The older progress record of a tournament id, or none.
using GetLegacyProgress = std::function<std::optional<TournamentsEventProgress>(const std::string&)>;

/// The game's services handed to the module once. The optional ones may be null.
struct TournamentsInitializationData {
    struct Services {
        ITournamentsAppStateSender* appStateSender = nullptr;
        ITournamentsUiAdapter* uiAdapter = nullptr;
        ITournamentsSoundsAdapter* soundsAdapter = nullptr;
        core::IDataProvider* dataProvider = nullptr;
        storage::LocalStorage* localStorage = nullptr;
        net::IWebRequestProvider* requestsProvider = nullptr;
        bool enabledAutorotation = false;
        platform::IQuilAbController* abController = nullptr;
        net::ResourcesProvider* resourcesProvider = nullptr;
        awards::AwardsManager* awardsManager = nullptr;
        platform::IQuilAppController* appController = nullptr;
        platform::IConfigController* configController = nullptr;
        platform::IQuilZendesk* zendesk = nullptr;
        /// Without it the avatar features are off.
        IPlayerAvatarController* playerAvatarController = nullptr;
        GetLegacyProgress legacyProgressGetter;
        /// Without one there is no win-screen widget.
        std::optional<widgets::QuilWidgetSetup> widgetSetup;
        /// Without it no tournament is held back.
        events::IGradualController* gradualController = nullptr;
        /// Income modifiers on level scores; without it scores pass as they are.
        events::IModifierController* modifierController = nullptr;
        std::string bannerType;
        TournamentPromoPopupShowMode promoPopupShowMode = TournamentPromoPopupShowMode::Disabled;
    };

    /// Throws `std::invalid_argument` naming the first required service missing.
    explicit TournamentsInitializationData(Services services);

    ITournamentsAppStateSender& AppStateSender;
    platform::IQuilAbController& AbController;
    ITournamentsUiAdapter& UiAdapter;
    ITournamentsSoundsAdapter& SoundsAdapter;
    platform::IQuilZendesk& Zendesk;
    core::IDataProvider& DataProvider;
    storage::LocalStorage& LocalStorage;
    net::IWebRequestProvider& RequestsProvider;
    net::ResourcesProvider& ResourcesProvider;
    awards::AwardsManager& AwardsManager;
    platform::IQuilAppController& AppController;
    platform::IConfigController& ConfigController;
    IPlayerAvatarController* PlayerAvatarController;
    GetLegacyProgress LegacyProgressGetter;
    std::optional<widgets::QuilWidgetSetup> WidgetSetup;
    events::IGradualController* GradualController;
    events::IModifierController* ModifierController;
    bool EnabledAutorotation;
    std::string BannerType;
    TournamentPromoPopupShowMode PromoPopupShowMode;

private:
    TournamentsInitializationData(const Services& checked, int);
};

}  // namespace veltrix::tournaments
