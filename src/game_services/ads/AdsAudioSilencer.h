#pragma once

#include "core/container/KInitializeBase.h"
#include "game_services/feedback/SoundManager.h"
#include "platform/ads/IAdsManager.h"

namespace veltrix::game_services {

/// Mutes sound and music while any full-screen ad is on screen.
class AdsAudioSilencer final : public core::KInitializeBase {
public:
    AdsAudioSilencer();

private:
    void OnInitialize() override;
    template <class State>
    void OnStateChanged(State state);

    Ref<platform::IAdsManager> _adsManager;
    Ref<SoundManager> _soundManager;
    bool _isSilenced = false;
};

}  // namespace veltrix::game_services
