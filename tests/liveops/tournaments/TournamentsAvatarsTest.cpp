/*
 * Checks who wins an avatar, how loaded pictures are shared and given back, and how the avatar
 * controller deals with its service. The rule tests work on plain values, the repository tests put
 * pictures in by hand, and the controller tests run against a started module. The service here
 * stores its callbacks, so a test decides when and how a load ends and can let the asker go in
 * between. A picture belongs to its users: it returns to the service when the last of them lets
 * go, or when everything is unloaded.
 */
#include <gtest/gtest.h>

#include "engine/text/Icons.h"
#include "liveops/tournaments/TournamentsModuleFixture.h"
#include "liveops/tournaments/avatars/TournamentsAvatars.h"
#include "support/engine/EngineTest.h"

namespace veltrix::tournaments {
namespace {

// Different icon names give pictures that a test can tell apart, which the cases with two loads of
// one avatar rely on.
AvatarSprite Picture(const char* icon = "person") {
    return engine::IconSprite(icon);
}

/// Answers later, when told.
struct FakeAvatars final : IPlayerAvatarController {
    bool AreAvatarsEnabled() const override { return true; }
    bool AreSpecialAvatarsEnabled() const override { return true; }
    ui::Element AvatarViewTemplate() const override { return {}; }
    AvatarSprite DefaultAvatarSprite() const override { return nullptr; }
    // The answer is held back until a test calls the stored callback with a success flag and a
    // picture.
    void LoadAvatar(uint32_t, Loaded done) override { pending.push_back(std::move(done)); }
    void LoadAvatar(const std::string&, bool, uint32_t, Loaded done) override { pending.push_back(std::move(done)); }
    int32_t GetUserStage(const std::string&, bool) const override { return 4; }
    // Keeps the pictures themselves in order, so a test can tell which of two was given back and
    // when.
    void ReleaseAvatar(const AvatarSprite& sprite) override { released.push_back(sprite); }
    void CacheAvatars(const std::vector<uint32_t>& ids) override { cached.push_back(ids); }
    void ClaimAvatar(uint32_t id, const std::string& source) override { claimed.emplace_back(id, source); }
    void SetAvatar(uint32_t) override {}

    // Entries stay after they are called, so the size counts the requests made so far, and back()
    // is the latest one.
    std::vector<Loaded> pending;
    std::vector<AvatarSprite> released;
    std::vector<std::vector<uint32_t>> cached;
    std::vector<std::pair<uint32_t, std::string>> claimed;
};

// A user of pictures that can go in two ways: its Object ends, or it lives on but reports itself
// destroyed through the flag.
struct Element final : Object, ITournamentsAvatarSubscriber {
    bool WasDestroyed() const override { return destroyed; }
    bool destroyed = false;
};

TEST(TournamentsAvatarsTest, ThePrizeRuleGivesAvatarsByPlace) {
    const TournamentsAvatarInfo prize{.MaxPlace = 3, .GiveType = TournamentsAvatarGiveType::PrizePlace};
    const TournamentsAvatarInfo first{.MaxPlace = 3, .GiveType = TournamentsAvatarGiveType::FirstPlace};
    const TournamentsAvatarInfo score{.MaxPlace = 3, .GiveType = TournamentsAvatarGiveType::MinScore};
    // Places count from zero, so MaxPlace 3 covers 0, 1 and 2. A first-place avatar goes to place
    // 0 whatever its MaxPlace, and a score-based one is not given by place at all.
    for (int32_t place = 0; place < 5; ++place) {
        EXPECT_EQ(prize.IsAvailableFor(place), place < 3) << place;
        EXPECT_EQ(first.IsAvailableFor(place), place == 0) << place;
        EXPECT_FALSE(score.IsAvailableFor(place)) << place;
    }
    // An unknown number or name from the data becomes None instead of a wrong type or an error.
    EXPECT_EQ(TournamentsHelper::ParseAvatarGiveType(7), TournamentsAvatarGiveType::None);
    EXPECT_EQ(TournamentsHelper::ParseLeaderboardType("best"), LeaderboardType::None);
}

class TournamentsAvatarsRepositoryTest : public test::EngineTest {
protected:
    FakeAvatars service;
    // Declared after the service whose address it takes, so it is built later and destroyed
    // earlier than the service.
    TournamentsLoadedAvatarsRepository repository{&service};
    Element first;
    Element second;
    /// Two pictures of one avatar, loaded one after the other.
    const AvatarSprite older = Picture("person");
    const AvatarSprite newer = Picture("face");
};

TEST_F(TournamentsAvatarsRepositoryTest, APictureSharedByTwoCallersIsReleasedWithTheLast) {
    const AvatarSprite& picture = older;
    AvatarSprite found;
    EXPECT_FALSE(repository.TryGetLoadedAvatar(0, &first, found));
    // Id 0 is not kept: the picture is added under it and still cannot be found.
    repository.AddLoadedAvatar(0, &first, picture);
    EXPECT_FALSE(repository.TryGetLoadedAvatar(0, &first, found));

    repository.AddLoadedAvatar(5, &first, picture);
    // A successful lookup is more than a question: it also makes the asker a user of the picture.
    // That is why the picture survives the first caller's removal below.
    ASSERT_TRUE(repository.TryGetLoadedAvatar(5, &second, found));
    EXPECT_EQ(found, picture);
    repository.RemoveLoadedAvatar(5, &first, picture);
    EXPECT_TRUE(service.released.empty());
    EXPECT_TRUE(repository.TryGetLoadedAvatar(5, &second, found));
    // The second caller has looked the picture up twice by now, yet one removal frees it, so a
    // caller counts once however often it asks.
    repository.RemoveLoadedAvatar(5, &second, picture);
    EXPECT_EQ(service.released, std::vector{picture});
    EXPECT_FALSE(repository.TryGetLoadedAvatar(5, &second, found));
}

// Two loads of one avatar that overlap leave its id on the second picture: the first one's users letting go must not
// take the id away from the second, which then is still released with everything else.
TEST_F(TournamentsAvatarsRepositoryTest, TheOlderOfTwoOverlappingLoadsGoesWithoutTakingTheNewerOnesId) {
    repository.AddLoadedAvatar(5, &first, older);
    // The id 5 now leads to the newer picture, while the older one stays alive for its first
    // caller without an id of its own.
    repository.AddLoadedAvatar(5, &second, newer);
    repository.RemoveLoadedAvatar(5, &first, older);
    EXPECT_EQ(service.released, std::vector{older});
    AvatarSprite found;
    ASSERT_TRUE(repository.TryGetLoadedAvatar(5, &first, found));
    EXPECT_EQ(found, newer);
    repository.UnloadAll();
    EXPECT_EQ(service.released, (std::vector{older, newer}));
}

TEST_F(TournamentsAvatarsRepositoryTest, ACallerHandedAnotherPictureLetsGoOfItsOldOne) {
    repository.AddLoadedAvatar(5, &first, older);
    repository.AddLoadedAvatar(6, &second, newer);
    AvatarSprite found;
    // A caller holds one picture at a time. Taking the picture of avatar 6 lets go of the one it
    // had for 5, and since nobody else used that, it is released during the lookup.
    ASSERT_TRUE(repository.TryGetLoadedAvatar(6, &first, found));
    EXPECT_EQ(found, newer);
    EXPECT_EQ(service.released, std::vector{older});
    EXPECT_FALSE(repository.TryGetLoadedAvatar(5, &first, found));
    repository.RemoveLoadedAvatar(6, &second, newer);
    EXPECT_EQ(service.released, std::vector{older}) << "the first caller still shows it";
    repository.RemoveLoadedAvatar(6, &first, newer);
    EXPECT_EQ(service.released, (std::vector{older, newer}));
}

TEST(TournamentsAvatarsTest, WithoutAServiceEverythingAnswersOff) {
    TournamentsController root;
    TournamentsAvatarController avatars(root, nullptr);
    Element element;
    int failures = 0;
    int successes = 0;
    avatars.LoadAvatar(3, {&element, [&successes](AvatarSprite) { ++successes; }}, &element,
                       {&element, [&failures] { ++failures; }});
    // This form has no failure callback, so without a service it stays silent and the single
    // failure counted comes from the form by id.
    avatars.LoadAvatar("rival", false, 3, &element, {&element, [&successes](AvatarSprite) { ++successes; }});
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(avatars.GetUserStage("rival", false), 0);
    std::optional<TournamentsAvatarInfo> info;
    EXPECT_FALSE(avatars.TryGetAvatarForLeaderboard(LeaderboardType::total_score, info));
}

class TournamentsAvatarControllerTest : public test_support::TournamentsModuleFixture {};

TEST_F(TournamentsAvatarControllerTest, LoadsOnceForEveryCallerAndCachesEachSpecialAvatarOnce) {
    Start();
    TournamentEvent& tournament = WaitForTournament();
    FakeAvatars service;
    TournamentsAvatarController avatars(*_controller, &service);
    avatars.Initialize();
    tournament.AvailableAvatars[LeaderboardType::total_score] = {
        {.Id = 11, .MaxPlace = 3, .GiveType = TournamentsAvatarGiveType::PrizePlace}};
    _controller->TournamentUpdated.Raise();
    // The second signal brings no new avatar, so the service must not be asked to cache again.
    _controller->TournamentUpdated.Raise();
    EXPECT_EQ(service.cached, (std::vector<std::vector<uint32_t>>{{11}}));
    tournament.AvailableAvatars[LeaderboardType::max_score] = {{.Id = 12}};
    _controller->TournamentUpdated.Raise();
    // A new avatar on another board makes the call go out once more, with the full list and not
    // just the newcomer.
    EXPECT_EQ(service.cached.back(), (std::vector<uint32_t>{11, 12}));

    std::optional<TournamentsAvatarInfo> info;
    // With MaxPlace 3 the zero-based place 2 is the last that wins and 3 is the first that does
    // not. The refused call still leaves info naming avatar 11, so the return value is what tells
    // the two apart.
    EXPECT_TRUE(avatars.TryGetAvatarToReceiveForUser(LeaderboardType::total_score, 2, info));
    EXPECT_FALSE(avatars.TryGetAvatarToReceiveForUser(LeaderboardType::total_score, 3, info));
    EXPECT_EQ(info->Id, 11u);

    Element first;
    Element second;
    std::vector<AvatarSprite> shown;
    const auto show = [&shown](AvatarSprite sprite) { shown.push_back(sprite); };
    avatars.LoadAvatar(11, {&first, show}, &first, {});
    ASSERT_EQ(service.pending.size(), 1u);
    const AvatarSprite picture = Picture();
    service.pending[0](true, picture);
    // Answered from the repository: the picture arrives inside the call and the service sees no
    // second request.
    avatars.LoadAvatar(11, {&second, show}, &second, {});
    EXPECT_EQ(service.pending.size(), 1u);
    EXPECT_EQ(shown, (std::vector{picture, picture}));

    // An answer for an element that went is dropped.
    {
        Element gone;
        // The element ends with this block while its request is still open, so the answer comes
        // for an asker that no longer exists.
        avatars.LoadAvatar(12, {&gone, show}, &gone, {});
    }
    service.pending.back()(true, Picture("star"));
    EXPECT_EQ(shown.size(), 2u);

    Element destroyed;
    avatars.LoadAvatar(12, {&destroyed, show}, &destroyed, {});
    // Here the object still exists and merely reports itself destroyed, which has to stop the
    // answer just the same.
    destroyed.destroyed = true;
    service.pending.back()(true, Picture("star"));
    EXPECT_EQ(shown.size(), 2u);

    // Only the form by id reports a failure.
    int failures = 0;
    avatars.LoadAvatar(13, {&first, show}, &first, {&first, [&failures] { ++failures; }});
    service.pending.back()(false, nullptr);
    avatars.LoadAvatar("rival", false, 13, &first, {&first, show});
    service.pending.back()(false, nullptr);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(shown.size(), 2u);

    // The player's own picture is neither taken from the repository nor kept in it.
    const size_t asked = service.pending.size();
    // Avatar 11 is already in the repository, yet a request goes out, because the player's own
    // picture is asked for afresh.
    avatars.LoadAvatar("me", true, 11, &first, {&first, show});
    ASSERT_EQ(service.pending.size(), asked + 1);
    const AvatarSprite own = Picture("face");
    service.pending.back()(true, own);
    EXPECT_EQ(shown.back(), own);
    avatars.LoadAvatar("me", true, 14, &second, {&second, show});
    service.pending.back()(true, own);
    // Had the own picture been kept under 14, this would be answered without the service. Instead
    // it is the third request since asked: own 11, own 14 and this one.
    avatars.LoadAvatar(14, {&second, show}, &second, {});
    EXPECT_EQ(service.pending.size(), asked + 3) << "not cached under its id";

    avatars.ClaimAvatar(11);
    EXPECT_EQ(service.claimed, (std::vector<std::pair<uint32_t, std::string>>{{11, "Tournaments"}}));
    avatars.UnloadAllAvatars();
    // Just the shared picture goes back; the own one was not in the repository, so unloading
    // everything does not touch it.
    EXPECT_EQ(service.released, std::vector{picture});
}

}  // namespace
}  // namespace veltrix::tournaments
