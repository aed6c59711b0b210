#pragma once

#include "game_services/features/IAwardsFeature.h"
#include "game_services/features/IEventsGameApi.h"
#include "game_services/features/IEventsLevelReporter.h"
#include "game_services/features/IPopUpProvider.h"

namespace veltrix::events {
class EventsController;
class IGradualController;
class ModifierController;
class SubControllerPublicApi;
}  // namespace veltrix::events

namespace veltrix::game_services {

/// The game's side of the events framework. Every getter gives null when the game is built without it. Its feature
/// config is the composition root's own type, so only the facade itself offers it.
class IEventsCoreFacade : public IAwardsFeature {
public:
    virtual events::SubControllerPublicApi* PublicApi() const = 0;
    virtual IEventsGameApi* GameApi() const = 0;
    virtual events::EventsController* EventsController() const = 0;
    virtual IEventsLevelReporter* AppStateSender() const = 0;
    virtual events::IGradualController* GradualController() const = 0;
    virtual events::ModifierController* ModifierController() const = 0;
    /// The system part of its widgets' ids; 0 without settings.
    virtual uint32_t UiSystemId() const = 0;

    /// Null unless enabled.
    virtual std::shared_ptr<IPopUpProvider> TryCreateMainScreenPopUpProvider(Action onClose) = 0;
    virtual std::shared_ptr<IPopUpProvider> TryCreateWinScreenPopUpProvider(Action onClose) = 0;
};

/// Bound while the events are off.
class DummyEventsCoreFacade : public Object, public IEventsCoreFacade {
public:
    bool IsEnabled() const override { return false; }
    awards::ActiveOptions AwardsOption() const override { return awards::ActiveOptions::None; }
    events::SubControllerPublicApi* PublicApi() const override { return nullptr; }
    IEventsGameApi* GameApi() const override { return nullptr; }
    events::EventsController* EventsController() const override { return nullptr; }
    IEventsLevelReporter* AppStateSender() const override { return nullptr; }
    events::IGradualController* GradualController() const override { return nullptr; }
    events::ModifierController* ModifierController() const override { return nullptr; }
    uint32_t UiSystemId() const override { return 0; }
    std::shared_ptr<IPopUpProvider> TryCreateMainScreenPopUpProvider(Action) override { return nullptr; }
    std::shared_ptr<IPopUpProvider> TryCreateWinScreenPopUpProvider(Action) override { return nullptr; }
};

}  // namespace veltrix::game_services
