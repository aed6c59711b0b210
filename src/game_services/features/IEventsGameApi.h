#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game_data/GameMode.h"
#include "liveops/events/EventPlayRequest.h"
#include "liveops/events/EventWinScreenData.h"
#include "ui/widgets/WidgetTypes.h"

namespace veltrix::game_services {

using WalletsList = std::vector<std::shared_ptr<widgets::QuilWalletDataPair>>;

/// What the game modes ask of the events framework's public API.
class IEventsGameApi {
public:
    virtual ~IEventsGameApi() = default;

    /// Whether the running events include the request's, by type and id.
    virtual bool IsEventRunning(const events::EventPlayRequest& request) const = 0;
    /// Empty when there is none.
    virtual std::string GetEventTitle(const events::EventPlayRequest& request) const = 0;
    virtual std::optional<events::EventWinScreenData> GetWinScreenData(
        const events::EventPlayRequest& request) const = 0;
    virtual WalletsList GetWalletsList(game_data::GameMode mode) const = 0;
    /// Tells whether it opened.
    virtual bool OpenEventScreen(const events::EventPlayRequest& request, const std::string& placement,
                                 bool isBackToWinScreen) = 0;
    /// The system id in the ids of the events' widgets.
    virtual uint32_t WidgetSystemId() const = 0;
};

}  // namespace veltrix::game_services
