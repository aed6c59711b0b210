/*
 * Both listeners do no work of their own: the constructor names the services to wait for, and
 * OnInitialize just marks the listener as initialized.
 */
#include "app/context/FeatureListener.h"

#include "game_services/features/IAwardsInitializer.h"
#include "game_services/features/IDailyChallengeFacade.h"
#include "game_services/features/IEventsCoreFacade.h"
#include "game_services/features/ITournamentsFacade.h"
#include "game_services/modes/GameModeController.h"
#include "game_services/notifications/LocalNotificationScheduler.h"
#include "net/client/KNetwork.h"
#include "platform/app/IQuilAppController.h"
#include "platform/deeplinks/IQuilDeeplinkProvider.h"
#include "platform/helpdesk/QuilZendesk.h"
#include "platform/utils/IQuilUtils.h"
#include "storage/LocalStorage.h"

namespace veltrix::app {

using namespace game_services;
using namespace platform;

// A service missing from these lists does not hold the splash back, so a new feature that must be
// ready by then belongs here.
FeatureListener::FeatureListener() {
    DependsOn<IAwardsInitializer, IDailyChallengeFacade, ITournamentsFacade, IEventsCoreFacade>();
    DependsOn<GameModeController, LocalNotificationScheduler>();
    DependsOn<IQuilAppController, IQuilUtils, net::KNetwork, QuilZendesk, storage::LocalStorage>();
}

// Kept short so that an upload need not wait for the features; the deeplink provider is awaited
// here but not above.
CheckpointDependencyListener::CheckpointDependencyListener() {
    DependsOn<IQuilAppController, IQuilDeeplinkProvider, net::KNetwork>();
}

}  // namespace veltrix::app
