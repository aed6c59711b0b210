/*
 * Loads avatar pictures through the player avatar service, shares them between subscribers and
 * gives them back when the last one lets go. The controller checks that the service is there and
 * switched on, then asks its repository for a loaded picture before it turns to the service. The
 * repository ties ids to pictures and pictures to their callers, and its three maps have to change
 * together. The controller also answers which avatar a leaderboard gives, and passes new special
 * avatars to the service whenever the tournament is updated, once Initialize has subscribed it.
 */
#include "liveops/tournaments/avatars/TournamentsAvatars.h"

#include <algorithm>

#include "engine/assets/Sprites.h"
#include "liveops/tournaments/TournamentsController.h"
#include "liveops/tournaments/event/TournamentEvent.h"

namespace veltrix::tournaments {

// ---- TournamentsLoadedAvatarsRepository --------------------------------------------------------------------------

bool TournamentsLoadedAvatarsRepository::TryGetLoadedAvatar(uint32_t avatarId, Caller caller, AvatarSprite& sprite) {
    // Emptied first, so every failing return leaves the caller without a picture.
    sprite.reset();
    if (avatarId == 0) return false;
    const auto found = _avatarIdAndSprite.find(avatarId);
    if (found == _avatarIdAndSprite.end() || !caller) return false;
    const AvatarSprite loaded = found->second;
    // A caller that already holds this picture needs no change. One that holds another is moved
    // over: if it held avatar 4 and asks for loaded avatar 7, it leaves the picture of 4, which is
    // released if nobody else uses it, and joins that of 7.
    if (const auto current = _callerAndSprite.find(caller);
        current == _callerAndSprite.end() || current->second != loaded) {
        // The old picture goes first, because ForgetCaller erases the caller's entry and would
        // otherwise wipe the new one.
        if (current != _callerAndSprite.end()) RemoveOldCaller(caller, current->second);
        AddLoadedAvatar(avatarId, caller, loaded);
    }
    sprite = loaded;
    return true;
}

void TournamentsLoadedAvatarsRepository::AddLoadedAvatar(uint32_t avatarId, Caller caller, const AvatarSprite& sprite) {
    // Id 0 is not recorded, so a picture loaded for it reaches its subscriber but is not shared or
    // counted here.
    if (avatarId == 0 || !caller || !sprite) return;
    _avatarIdAndSprite[avatarId] = sprite;
    _callerAndSprite[caller] = sprite;
    _spriteAndCallers[sprite].insert(caller);
}

void TournamentsLoadedAvatarsRepository::RemoveLoadedAvatar(uint32_t avatarId, Caller caller,
                                                            const AvatarSprite& sprite) {
    // The id is only tested for 0; what is let go is decided by the picture and the caller.
    if (avatarId == 0 || !caller || !sprite) return;
    ForgetCaller(caller, sprite);
}

void TournamentsLoadedAvatarsRepository::RemoveOldCaller(Caller caller, const AvatarSprite& oldSprite) {
    // Not looked up by id: an old picture whose id a newer load took over would never be released otherwise.
    if (caller && oldSprite) ForgetCaller(caller, oldSprite);
}

// Takes the sprite by value: TryGetLoadedAvatar passes a reference into _callerAndSprite, and that
// entry is erased below while the sprite is still needed.
void TournamentsLoadedAvatarsRepository::ForgetCaller(Caller caller, AvatarSprite sprite) {
    const auto callers = _spriteAndCallers.find(sprite);
    // A picture that is not recorded, such as one already released, changes nothing.
    if (callers == _spriteAndCallers.end()) return;
    callers->second.erase(caller);
    _callerAndSprite.erase(caller);
    // Others still use the picture. With callers A and B, A leaving stops here; when B leaves the
    // set is empty and the picture is released.
    if (!callers->second.empty()) return;
    _spriteAndCallers.erase(callers);
    // Only an id that still shows this picture goes: two overlapping loads of one avatar may have moved its id on to
    // the newer picture, which its own users hold and `UnloadAll` must still release.
    std::erase_if(_avatarIdAndSprite, [&](const auto& entry) { return entry.second == sprite; });
    if (_playerAvatarController) _playerAvatarController->ReleaseAvatar(sprite);
}

// Drops the callers too, so a subscriber that hands its picture back afterwards finds no entry and
// causes no second release.
void TournamentsLoadedAvatarsRepository::UnloadAll() {
    _callerAndSprite.clear();
    _spriteAndCallers.clear();
    if (_playerAvatarController) {
        for (const auto& [id, sprite] : _avatarIdAndSprite) _playerAvatarController->ReleaseAvatar(sprite);
    }
    _avatarIdAndSprite.clear();
}

// ---- TournamentsAvatarController ---------------------------------------------------------------------------------

TournamentsAvatarController::TournamentsAvatarController(TournamentsController& controller,
                                                         IPlayerAvatarController* service)
    : _tournamentsController(controller), _playerAvatarController(service), _loadedAvatarsRepository(service) {}

void TournamentsAvatarController::Initialize() {
    _tournamentsController.TournamentUpdated.Subscribe(this, &TournamentsAvatarController::CacheSpecialAvatars);
}

// The order matters: the loaded pictures have to go back to the service they came from, so they
// are released before the repository and the pointer change. The list of cached ids is emptied so
// that the next tournament update sends them to the new service.
void TournamentsAvatarController::ReplaceService(IPlayerAvatarController* service) {
    _loadedAvatarsRepository.UnloadAll();
    _loadedAvatarsRepository = TournamentsLoadedAvatarsRepository(service);
    _playerAvatarController = service;
    _cachedSpecialAvatars.clear();
}

// True only with a service and both of its switches on. The other methods test this before they
// dereference the service.
bool TournamentsAvatarController::HasAvatars() const {
    return _playerAvatarController && _playerAvatarController->AreAvatarsEnabled() &&
           _playerAvatarController->AreSpecialAvatarsEnabled();
}

void TournamentsAvatarController::CacheSpecialAvatars() {
    const TournamentEvent* tournament = _tournamentsController.CurrentTournament();
    if (!HasAvatars() || !tournament || tournament->AvailableAvatars.empty()) return;
    bool added = false;
    for (const auto& [type, avatars] : tournament->AvailableAvatars) {
        for (const TournamentsAvatarInfo& avatar : avatars) {
            // An avatar offered on several boards, or known from an earlier update, is listed
            // once.
            if (std::ranges::find(_cachedSpecialAvatars, avatar.Id) != _cachedSpecialAvatars.end()) continue;
            _cachedSpecialAvatars.push_back(avatar.Id);
            added = true;
        }
    }
    // Sends the whole list, and only when it grew: with 4 and 7 known and 7 and 9 offered, the
    // service gets 4, 7 and 9. An update without new ids makes no call.
    if (added) _playerAvatarController->CacheAvatars(_cachedSpecialAvatars);
}

AvatarSprite TournamentsAvatarController::GetDefaultAvatarSprite() const {
    return HasAvatars() ? _playerAvatarController->DefaultAvatarSprite() : nullptr;
}

ui::Element TournamentsAvatarController::GetAvatarViewTemplate() const {
    return HasAvatars() ? _playerAvatarController->AvatarViewTemplate() : ui::Element();
}

int32_t TournamentsAvatarController::GetUserStage(const std::string& userName, bool isPlayer) const {
    return HasAvatars() ? _playerAvatarController->GetUserStage(userName, isPlayer) : 0;
}

// Answers within the call when avatars are off or the picture is already loaded, so the caller has
// to be ready for either callback before calling.
void TournamentsAvatarController::LoadAvatar(uint32_t avatarId, Callback<AvatarSprite> onSuccess,
                                             ITournamentsAvatarSubscriber* subscriber, Action onFailure) {
    if (!HasAvatars()) {
        onFailure();
        return;
    }
    AvatarSprite cached;
    if (_loadedAvatarsRepository.TryGetLoadedAvatar(avatarId, subscriber, cached)) {
        onSuccess(cached);
        return;
    }
    // An answer for a subscriber that has gone is dropped.
    const Owner life(subscriber);
    _playerAvatarController->LoadAvatar(
        avatarId, {this, [this, avatarId, subscriber, life, onSuccess, onFailure](bool ok, AvatarSprite sprite) {
                       // The life check comes first, because the subscriber pointer may be read
                       // only while its object exists.
                       if (!life.IsAlive() || subscriber->WasDestroyed()) return;
                       if (!ok || !sprite) {
                           onFailure();
                           return;
                       }
                       // Recorded before onSuccess, since the callback may hand the picture
                       // straight back. Recorded afterwards, it would stay booked to a caller that
                       // no longer wants it.
                       _loadedAvatarsRepository.AddLoadedAvatar(avatarId, subscriber, sprite);
                       onSuccess(sprite);
                   }});
}

// The player's own picture goes past the repository: it is neither looked up nor recorded there,
// so each request reaches the service. There is no failure callback here; a failed load simply
// brings no answer.
void TournamentsAvatarController::LoadAvatar(const std::string& userName, bool isPlayer, uint32_t avatarId,
                                             ITournamentsAvatarSubscriber* subscriber,
                                             Callback<AvatarSprite> onSuccess) {
    if (!HasAvatars()) return;
    AvatarSprite cached;
    if (!isPlayer && _loadedAvatarsRepository.TryGetLoadedAvatar(avatarId, subscriber, cached)) {
        onSuccess(cached);
        return;
    }
    const Owner life(subscriber);
    _playerAvatarController->LoadAvatar(
        userName, isPlayer, avatarId,
        {this, [this, isPlayer, avatarId, subscriber, life, onSuccess](bool ok, AvatarSprite sprite) {
             if (!ok || !sprite || !life.IsAlive() || subscriber->WasDestroyed()) return;
             if (!isPlayer) _loadedAvatarsRepository.AddLoadedAvatar(avatarId, subscriber, sprite);
             onSuccess(sprite);
         }});
}

void TournamentsAvatarController::UnloadAvatarSprite(uint32_t avatarId, ITournamentsAvatarSubscriber* subscriber,
                                                     const AvatarSprite& sprite) {
    _loadedAvatarsRepository.RemoveLoadedAvatar(avatarId, subscriber, sprite);
}

void TournamentsAvatarController::UnloadAllAvatars() {
    _loadedAvatarsRepository.UnloadAll();
    // The released pictures may have been the last users of some built-in ones.
    engine::Sprites::UnloadUnused();
}

std::optional<TournamentsAvatarInfo> TournamentsAvatarController::GetAvatarInfoForLeaderboard(
    LeaderboardType type) const {
    // Gives the first avatar listed for the board, and nothing without a tournament or when the
    // board has none. It does not test HasAvatars(); TryGetAvatarForLeaderboard does.
    const TournamentEvent* tournament = _tournamentsController.CurrentTournament();
    if (!tournament) return std::nullopt;
    const auto found = tournament->AvailableAvatars.find(type);
    if (found == tournament->AvailableAvatars.end() || found->second.empty()) return std::nullopt;
    return found->second.front();
}

bool TournamentsAvatarController::TryGetAvatarForLeaderboard(LeaderboardType type,
                                                             std::optional<TournamentsAvatarInfo>& info) const {
    info.reset();
    if (!HasAvatars()) return false;
    info = GetAvatarInfoForLeaderboard(type);
    return info.has_value();
}

bool TournamentsAvatarController::TryGetAvatarToReceiveForUser(LeaderboardType type, int32_t rank,
                                                               std::optional<TournamentsAvatarInfo>& info) const {
    // On false, info may still hold the board's avatar, when the rank is what rules the user out.
    // The left side must stay first, as it makes sure info has a value before it is read.
    return TryGetAvatarForLeaderboard(type, info) && info->IsAvailableFor(rank);
}

bool TournamentsAvatarController::TryGetAvatarToReceiveForUser(const LeaderboardUserData& user,
                                                               std::optional<TournamentsAvatarInfo>& info) const {
    return TryGetAvatarToReceiveForUser(user.Type(), user.Pos, info);
}

// Does nothing while avatars are off, and the caller is not told.
void TournamentsAvatarController::ClaimAvatar(uint32_t avatarId) {
    if (HasAvatars()) _playerAvatarController->ClaimAvatar(avatarId, std::string(kClaimSource));
}

void TournamentsAvatarController::SetAvatar(uint32_t avatarId) {
    if (HasAvatars()) _playerAvatarController->SetAvatar(avatarId);
}

}  // namespace veltrix::tournaments
