#include "game_services/ui/GlobalUIUpdateNotifier.h"

#include "core/container/ProjectContext.h"
#include "game_data/profiles/UserProfileManager.h"
#include "localization/controller/LocalizationControllerBase.h"
#include "localization/fonts/RichFontsControllerBase.h"

namespace veltrix::game_services {

using core::ProjectContext;
using game_data::UserProfileManager;
using localization::LocalizationControllerBase;
using localization::RichFontsControllerBase;
using platform::IQuilAppController;
using platform::QuilAppState;

GlobalUIUpdateNotifier::GlobalUIUpdateNotifier() {
    DependsOn<IQuilAppController, UserProfileManager, LocalizationControllerBase, RichFontsControllerBase>();
}

void GlobalUIUpdateNotifier::Initialize() {
    if (!IsInitialized()) KInitializeBase::Initialize();
}

void GlobalUIUpdateNotifier::Unload() {
    if (!IsInitialized()) return;
    _subscriptions.reset();
    _isUnloaded = true;
}

void GlobalUIUpdateNotifier::OnInitialize() {
    const Object* const owner = &_subscriptions.emplace();
    const auto relayout = [this](auto...) { InvokeLayoutUpdateRequest(); };

    _quilAppController = ProjectContext::GetInstance<IQuilAppController>();
    if (_quilAppController) {
        _deviceRegionCache = _quilAppController->GetRegion();
        _quilAppController->AppStateChanged.Subscribe(owner, [this](QuilAppState state) { OnAppStateChange(state); });
    }
    if (auto* profile = ProjectContext::GetInstance<UserProfileManager>()) {
        profile->HasAnyZendeskTicketsChanged.Subscribe(owner, relayout);
        profile->IsAdsEnabledChanged.Subscribe(owner, relayout);
    }
    if (auto* strings = ProjectContext::GetInstance<LocalizationControllerBase>()) {
        strings->OnLanguageChange.Subscribe(owner, relayout);
    }
    if (auto* fonts = ProjectContext::GetInstance<RichFontsControllerBase>()) {
        fonts->FontsUpdated.Subscribe(owner, relayout);
    }
    SetInitialized();
}

void GlobalUIUpdateNotifier::OnAppStateChange(QuilAppState state) {
    if (state != QuilAppState::foreground) return;
    const platform::QuilRegion region = _quilAppController->GetRegion();
    if (std::exchange(_deviceRegionCache, region) == region) return;
    InvokeHasChanged(region);
    InvokeLayoutUpdateRequest();
}

}  // namespace veltrix::game_services
