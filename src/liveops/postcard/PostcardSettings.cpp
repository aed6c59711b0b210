/*
 * Turns bad game settings or a null config controller into a thrown error that carries the text.
 */
#include "liveops/postcard/PostcardSettings.h"

#include <stdexcept>

namespace veltrix::postcard {

bool PostcardSettingsScriptable::IsValid(std::string& error) const {
    std::string collected;
    if (clickSoundId.empty()) collected += "ClickSoundId didn't setted up, ";
    if (postcardWinDelay < 0) collected += "PostcardWinDelay less than 0, ";
    if (collected.empty()) {
        error.clear();
        return true;
    }
    // Each problem ends in ", ", so a non-empty text has these two characters to cut.
    collected.resize(collected.size() - 2);
    error = std::move(collected);
    return false;
}

void PostcardControllerInitializationData::Validate() const {
    std::string error;
    // All settings problems arrive in one exception; a null controller is reported only once they
    // pass.
    if (!settings.IsValid(error)) throw std::logic_error(error);
    if (!configController) throw std::logic_error("IConfigController is null");
}

}  // namespace veltrix::postcard
