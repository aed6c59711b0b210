#include "app/context/modules/ModuleContexts.h"
#include "core/container/ProjectContext.h"
#include "game_data/profiles/UserProfileManager.h"
#include "game_services/ads/AdsAudioSilencer.h"
#include "sound/PlaybackController.h"

namespace veltrix::app {

using namespace game_services;

void SoundEngineContext::InitContainer() {
    sound::PlaybackController::AddSettings(sound::SoundEngineSettingsScriptable::BuiltIn());
    // In list order; the engine skips empty entries.
    for (const sound::SoundEngineSettingsPtr& settings : _additionalSoundSettings) {
        sound::PlaybackController::AddSettings(settings);
    }
    SoundManager* const soundManager = BindNew<SoundManager>();
    BindNew<AdsAudioSilencer>();
    // The music starts once the player's preference can silence it, so that a muted game never sounds a note.
    core::ProjectContext::AddCallback<game_data::UserProfileManager>(
        {soundManager, [soundManager](game_data::UserProfileManager& profile) {
             soundManager->FollowPreferences(profile);
             SoundManager::PlayMusic();
         }});
}

}  // namespace veltrix::app
