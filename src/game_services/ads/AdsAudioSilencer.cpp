#include "game_services/ads/AdsAudioSilencer.h"

#include "core/container/ProjectContext.h"

namespace veltrix::game_services {

using namespace platform;

AdsAudioSilencer::AdsAudioSilencer() {
    DependsOn<IAdsManager, SoundManager>();
}

template <class State>
void AdsAudioSilencer::OnStateChanged(State state) {
    const bool isAnyShown =
        _adsManager->IsInterstitialShown() || _adsManager->IsRewardedShown() || _adsManager->IsCrossPromoShown();
    if (!_isSilenced && isAnyShown && (state == State::showing || state == State::shown)) {
        _isSilenced = true;
        _soundManager->AddSoundMuteReason(MuteReasonType::ShowingAds);
        _soundManager->AddMusicMuteReason(MuteReasonType::ShowingAds);
    } else if (_isSilenced && !isAnyShown && IsClosedOrNotShown(state)) {
        // Not only on "closed": an ad that began to show can still fail and report noads or idle, never closed, and
        // the game would stay silent until some later ad closed.
        _isSilenced = false;
        _soundManager->RemoveSoundMuteReason(MuteReasonType::ShowingAds);
        _soundManager->RemoveMusicMuteReason(MuteReasonType::ShowingAds);
    }
}

void AdsAudioSilencer::OnInitialize() {
    _adsManager = core::ProjectContext::GetInstance<IAdsManager>();
    _soundManager = core::ProjectContext::GetInstance<SoundManager>();
    _adsManager->InterstitialStateChanged.Subscribe(this, &AdsAudioSilencer::OnStateChanged<AdState>);
    _adsManager->RewardedStateChanged.Subscribe(this, &AdsAudioSilencer::OnStateChanged<AdState>);
    _adsManager->CrossPromoStateChanged.Subscribe(this, &AdsAudioSilencer::OnStateChanged<CrossPromoState>);
    SetInitialized();
}

}  // namespace veltrix::game_services
