#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Object.h"
#include "engine/ui/builder/Element.h"
#include "liveops/tournaments/data/LeaderboardData.h"

namespace veltrix::engine {
class Sprite;
}

namespace veltrix::tournaments {

class TournamentsController;
using AvatarSprite = std::shared_ptr<engine::Sprite>;

/// The game's avatar service, which owns the avatars. The game may hand one to the module; without it the avatar
/// features are off.
class IPlayerAvatarController {
public:
    using Loaded = Callback<bool, AvatarSprite>;

    virtual ~IPlayerAvatarController() = default;
    virtual bool AreAvatarsEnabled() const = 0;
    virtual bool AreSpecialAvatarsEnabled() const = 0;
    virtual ui::Element AvatarViewTemplate() const = 0;
    virtual AvatarSprite DefaultAvatarSprite() const = 0;
    virtual void LoadAvatar(uint32_t avatarId, Loaded done) = 0;
    virtual void LoadAvatar(const std::string& userName, bool isPlayer, uint32_t avatarId, Loaded done) = 0;
    virtual int32_t GetUserStage(const std::string& userName, bool isPlayer) const = 0;
    virtual void ReleaseAvatar(const AvatarSprite& sprite) = 0;
    virtual void CacheAvatars(const std::vector<uint32_t>& avatarIds) = 0;
    virtual void ClaimAvatar(uint32_t avatarId, const std::string& source) = 0;
    virtual void SetAvatar(uint32_t avatarId) = 0;
};

/// A screen element that shows avatars. It must be an `Object`: answers that come after it is gone are dropped.
class ITournamentsAvatarSubscriber {
public:
    virtual ~ITournamentsAvatarSubscriber() = default;
    virtual bool WasDestroyed() const = 0;
};

/// Loaded pictures shared by the elements that show them; a picture is released when its last element lets it go.
/// Avatar id 0 is no avatar and is never kept.
class TournamentsLoadedAvatarsRepository {
public:
    using Caller = const ITournamentsAvatarSubscriber*;

    explicit TournamentsLoadedAvatarsRepository(IPlayerAvatarController* service) : _playerAvatarController(service) {}

    /// Counts the caller among the picture's users.
    bool TryGetLoadedAvatar(uint32_t avatarId, Caller caller, AvatarSprite& sprite);
    void AddLoadedAvatar(uint32_t avatarId, Caller caller, const AvatarSprite& sprite);
    void RemoveLoadedAvatar(uint32_t avatarId, Caller caller, const AvatarSprite& sprite);
    void RemoveOldCaller(Caller caller, const AvatarSprite& oldSprite);
    void UnloadAll();

private:
    /// The caller no longer shows the picture; its last user gone, the picture is released.
    /// Takes the picture by value: a caller's old picture is passed from `_callerAndSprite`, which this erases.
    void ForgetCaller(Caller caller, AvatarSprite sprite);

    std::map<Caller, AvatarSprite> _callerAndSprite;
    std::map<AvatarSprite, std::set<Caller>> _spriteAndCallers;
    std::map<uint32_t, AvatarSprite> _avatarIdAndSprite;
    IPlayerAvatarController* _playerAvatarController;
};

/// What the tournament screens ask of avatars: which a board offers and who wins it, the pictures, and claiming.
class TournamentsAvatarController final : public Object {
public:
    static constexpr std::string_view kClaimSource = "Tournaments";

    TournamentsAvatarController(TournamentsController& controller, IPlayerAvatarController* service);

    void Initialize();
    /// For a host whose avatar service comes after the module's start; the pictures loaded so far are let go.
    void ReplaceService(IPlayerAvatarController* service);
    bool HasAvatars() const;
    /// Hands the service every special avatar that the current tournament offers, once each in a run.
    void CacheSpecialAvatars();

    AvatarSprite GetDefaultAvatarSprite() const;
    ui::Element GetAvatarViewTemplate() const;
    int32_t GetUserStage(const std::string& userName, bool isPlayer) const;

    void LoadAvatar(uint32_t avatarId, Callback<AvatarSprite> onSuccess, ITournamentsAvatarSubscriber* subscriber,
                    Action onFailure);
    /// The player's own picture is never shared.
    void LoadAvatar(const std::string& userName, bool isPlayer, uint32_t avatarId,
                    ITournamentsAvatarSubscriber* subscriber, Callback<AvatarSprite> onSuccess);
    void UnloadAvatarSprite(uint32_t avatarId, ITournamentsAvatarSubscriber* subscriber, const AvatarSprite& sprite);
    void UnloadAllAvatars();

    /// Whether avatars are on or not.
    std::optional<TournamentsAvatarInfo> GetAvatarInfoForLeaderboard(LeaderboardType type) const;
    bool TryGetAvatarForLeaderboard(LeaderboardType type, std::optional<TournamentsAvatarInfo>& info) const;
    /// The info is given also when the place does not win it.
    bool TryGetAvatarToReceiveForUser(LeaderboardType type, int32_t rank,
                                      std::optional<TournamentsAvatarInfo>& info) const;
    bool TryGetAvatarToReceiveForUser(const LeaderboardUserData& user,
                                      std::optional<TournamentsAvatarInfo>& info) const;
    void ClaimAvatar(uint32_t avatarId);
    void SetAvatar(uint32_t avatarId);

    const std::vector<uint32_t>& CachedSpecialAvatars() const { return _cachedSpecialAvatars; }

private:
    TournamentsController& _tournamentsController;
    IPlayerAvatarController* _playerAvatarController;
    std::vector<uint32_t> _cachedSpecialAvatars;
    TournamentsLoadedAvatarsRepository _loadedAvatarsRepository;
};

}  // namespace veltrix::tournaments
