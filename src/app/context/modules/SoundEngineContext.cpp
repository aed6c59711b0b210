#include "app/context/modules/ModuleContexts.h"
#include "sound/PlaybackController.h"

namespace veltrix::app {

void SoundEngineContext::InitContainer() {
    sound::PlaybackController::AddSettings(sound::SoundEngineSettingsScriptable::BuiltIn());
}

}  // namespace veltrix::app
