#include "app/context/modules/ModuleContexts.h"
#include "core/container/ProjectContext.h"
#include "game_data/profiles/UserProfileManager.h"
#include "game_services/ads/AdsAudioSilencer.h"
#include "sound/PlaybackController.h"

namespace veltrix::app {

using namespace game_services;

void SoundEngineContext::InitContainer() {
    sound::PlaybackController::AddSettings(sound::SoundEngineSettingsScriptable::BuiltIn());
    SoundManager* const soundManager = BindNew<SoundManager>();
    BindNew<AdsAudioSilencer>();
    core::ProjectContext::AddCallback<game_data::UserProfileManager>({soundManager, &SoundManager::FollowPreferences});
}

}  // namespace veltrix::app
