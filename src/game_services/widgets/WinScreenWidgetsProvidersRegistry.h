#pragma once

#include "core/container/IKUnload.h"
#include "core/container/KInitializeBase.h"
#include "game_services/widgets/IWidgetsProvider.h"

namespace veltrix::game_services {

/// Gathers the win-screen widgets of features that know nothing of each other.
class WinScreenWidgetsProvidersRegistry final : public core::KInitializeBase, public core::IKUnload {
public:
    /// A provider that is registered already is ignored.
    void Register(std::shared_ptr<IWidgetsProvider> provider);
    /// By rising priority.
    std::vector<WidgetData> GetWinScreenWidgetsList(game_data::GameMode mode) const;

    bool IsUnloaded() const override { return _isUnloaded; }
    void Unload() override;

    /// Repeats the requests of every provider.
    Event<const widgets::QuilWidgetId&> TerminationRequest;

private:
    void OnInitialize() override { SetInitialized(); }
    void OnTerminationRequest(const widgets::QuilWidgetId& id) { TerminationRequest.Raise(id); }

    std::vector<std::shared_ptr<IWidgetsProvider>> _providers;
    bool _isUnloaded = false;
};

}  // namespace veltrix::game_services
