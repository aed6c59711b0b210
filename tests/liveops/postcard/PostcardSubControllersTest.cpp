/*
 * Checks the parts that stand between the game and a postcard event: level results, banners and
 * sounds. Each test launches an event on a started type, or serves a resource bundle, and then
 * builds the part under test itself. Level results go in through the part and come out as progress
 * and analytics. Play and banner requests come out through signals the test subscribes to, and
 * sounds through a recorder. Ids that belong to no launched event are tried too, since such calls
 * must leave the event untouched.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "PostcardFixture.h"
#include "engine/base/Problems.h"
#include "liveops/postcard/banner/SubControllerBanner.h"
#include "liveops/postcard/levels/SubControllerLevels.h"
#include "liveops/postcard/packages/PostcardEventPackages.h"
#include "liveops/postcard/sounds/PostcardCommonSubControllerSounds.h"
#include "support/sound/BuiltInSounds.h"

namespace veltrix::postcard::test {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

/// Where a parameter came among those sent; -1 when it was not sent.
int IndexOf(const desktop::AnalyticsEvent& event, const std::string& key) {
    // The parameters are kept in a local because items() only refers to the object it walks;
    // called on the returned temporary, it would be left with nothing to refer to.
    const Json params = event.Params();
    int index = 0;
    for (const auto& [name, value] : params.items()) {
        if (name == key) return index;
        ++index;
    }
    return -1;
}

class PostcardSubControllersTest : public PostcardFixture {
protected:
    void SetUp() override {
        PostcardFixture::SetUp();
        StartType();
    }
};

TEST_F(PostcardSubControllersTest, LevelResultsReachTheirEventAndReportTheStageTheyWerePlayedOn) {
    PostcardEvent& event = Launch(Balance({1, 2}));
    SubControllerLevels levels(*_type);
    // The launch sends analytics of its own. Clearing them makes sure that the checks below see
    // only what the level calls send.
    ClearEvents();

    // Another event's results change nothing and send nothing.
    events::EventPlayRequest stranger = Won("s0_0");
    // Only the event id differs from a valid request, so the id alone must be what makes the part
    // ignore it.
    stranger.eventId = kEventId + 1;
    levels.EventLevelStarted(stranger);
    levels.EventLevelCompleted(stranger, 5, {});
    levels.EventLevelLose(stranger, 5);
    EXPECT_THAT(Events("lo_level_start"), IsEmpty());
    EXPECT_THAT(Events("lo_level_finish"), IsEmpty());
    EXPECT_THAT(Events("lo_level_lose"), IsEmpty());
    EXPECT_EQ(event.Progress().CurrentLevelIndexGlobal(), 0u);
    EXPECT_EQ(levels.GetBytesFromLevelPack(kEventId + 1, 1), std::nullopt);

    // The win of the first stage's only level is reported on that stage, before it moves the event on.
    levels.EventLevelStarted(Won("s0_0"));
    levels.EventLevelCompleted(Won("s0_0"), 5, {});
    // The win moves the event from stage index 0 to 1, while the analytics count stages from 1.
    // The win is therefore reported on stage 1 and the loss that follows it on stage 2.
    EXPECT_EQ(event.Progress().CurrentStageIndex(), 1u);
    levels.EventLevelLose(Won("s1_0"), 3);

    const auto started = Sent("lo_level_start");
    ASSERT_THAT(started, SizeIs(1));
    EXPECT_EQ(started[0].Param("stage"), "1");
    EXPECT_NE(IndexOf(started[0], "loc"), -1);
    EXPECT_GT(IndexOf(started[0], "loc"), IndexOf(started[0], "mode")) << "after the common additions";
    const auto finished = Sent("lo_level_finish");
    ASSERT_THAT(finished, SizeIs(1));
    EXPECT_EQ(finished[0].Param("stage"), "1");
    EXPECT_EQ(finished[0].Param("time_1s"), "5");
    EXPECT_LT(IndexOf(finished[0], "loc"), IndexOf(finished[0], "mode")) << "before the common additions";
    const auto lost = Sent("lo_level_lose");
    ASSERT_THAT(lost, SizeIs(1));
    EXPECT_EQ(lost[0].Param("stage"), "2");
    // The loss carries the common additions but no loc, unlike the start, which puts loc after
    // them, and the finish, which puts it before them.
    EXPECT_EQ(IndexOf(lost[0], "loc"), -1);
    EXPECT_NE(IndexOf(lost[0], "mode"), -1);
}

TEST_F(PostcardSubControllersTest, APlayRequestCarriesItsEventAndTheBannersReachTheirListeners) {
    PostcardEvent& event = Launch(Balance({1, 2}));
    SubControllerLevels levels(*_type);
    std::vector<events::EventPlayRequest> asked;
    levels.RequestLevelStart.Subscribe(
        {this, [&](const events::EventPlayRequest& request) { asked.push_back(request); }});
    events::EventPlayRequest request;
    // Only the level is filled in here. The event's type, segment and analytics id must be added
    // on the way to the listener.
    request.levelId = "s0_0";
    levels.InvokeRequestLevelStart(event, request);
    // No level is named in this call, so the listener receives a request that accepts any level,
    // still marked with the event it came from.
    levels.InvokeRequestLevelStartAny(event, nullptr);
    ASSERT_EQ(asked.size(), 2u);
    for (const events::EventPlayRequest& sent : asked) {
        EXPECT_EQ(sent.eventType, Constants::Common::EventTypeId);
        EXPECT_EQ(sent.eventAnalyticsId, event.AnalyticsEventMeta().analyticsId);
    }
    EXPECT_EQ(asked[0].levelId, "s0_0");
    EXPECT_EQ(asked[0].segment, event.MetaData().segment);
    EXPECT_FALSE(asked[0].UseAnyLevel());
    EXPECT_TRUE(asked[1].UseAnyLevel());

    SubControllerBanner banner(*_type);
    std::vector<uint32_t> shown;
    std::vector<std::pair<uint32_t, uint32_t>> hidden;
    // Requests to show a banner are raised by the object that NewerForm returns, requests to hide
    // one by the part itself, so the test listens in both places.
    banner.NewerForm()->NewBannerRequestShow.Subscribe(
        {this, [&](const banners::BannerCreationData& data) { shown.push_back(data.bannerData->startDate); }});
    banner.BannerRequestHide.Subscribe({this, [&](uint32_t type, uint32_t id) { hidden.emplace_back(type, id); }});
    // 1234 is not the event's own start date, so finding it at the listener shows that the date
    // passed in is used.
    banner.RequestShowBanner(kEventId, 1234, event);
    banner.RequestHideBanner(kEventId);
    EXPECT_EQ(shown, std::vector<uint32_t>{1234}) << "dated as asked";
    EXPECT_EQ(hidden, (std::vector<std::pair<uint32_t, uint32_t>>{{Constants::Common::EventTypeId, kEventId}}));
}

TEST_F(PostcardSubControllersTest, TheCarouselListsEachEventThatMayShowABannerUntilItsFarewell) {
    PostcardEvent& event = Launch(Balance({4}));
    SubControllerBanner banner(*_type);
    // Nobody listens: nothing happens.
    banner.RequestShowBanner(kEventId, event.StartDate(), event);
    banner.RequestHideBanner(kEventId);

    ASSERT_TRUE(event.IsCanShowBanner());
    // The flag is set by hand to stand for a banner seen earlier. It does not take the event off
    // the list; it only comes back as wasShownBefore.
    event.MetaData().SetFlag(PostcardEventFlags::BannerShown);
    const auto visible = banner.NewerForm()->GetVisibleBanners();
    ASSERT_THAT(visible, SizeIs(1));
    ASSERT_NE(visible[0].bannerData, nullptr);
    EXPECT_TRUE(visible[0].bannerData->wasShownBefore);
    EXPECT_EQ(visible[0].bannerData->startDate, event.StartDate());
    EXPECT_EQ(visible[0].bannerData->quilId.subsystemId, Constants::Common::EventTypeId);
    EXPECT_EQ(visible[0].bannerData->quilId.itemId, kEventId);

    // The list is built from the event's flags at each request, so setting this one is enough to
    // drop the banner without any request to hide it.
    event.MetaData().SetFlag(PostcardEventFlags::BannerDisappearShown);
    EXPECT_THAT(banner.NewerForm()->GetVisibleBanners(), IsEmpty());
}

TEST_F(PostcardSubControllersTest, AnEventsSoundsPlayUnderItsOwnMarker) {
    veltrix::test::BuiltInSounds heard;
    // The sounds are found in two steps: the bundle holds the event's data, and that data names
    // the path of the sound settings inside the same bundle.
    const BundlePtr resources = ServeResources(Config(), "107_resources.bundle");
    ASSERT_NE(resources, nullptr);
    const auto data = resources->LoadSettings<PostcardEventBundleData>(Constants::BundlePath::BundleData);
    ASSERT_NE(data, nullptr);
    PostcardCommonSubControllerSounds sounds;
    sounds.AddSettings(kEventId, sound::SoundEngineSettingsScriptable::Load(*resources, data->soundsPath));
    // The marker is an underscore and the event id. It is appended to the sound's name, so event
    // 7002 asks for event_postcard_win_7002, which nobody registered.
    EXPECT_EQ(PostcardCommonSubControllerSounds::GetMarker(kEventId), "_7001");

    sounds.PlaySound(kEventId + 1, PostcardCommonSoundPlacement::event_postcard_win);
    // Playing is only a request until a frame runs, so the recorder is read after one.
    RunFrames(1);
    EXPECT_THAT(heard.TakePlayed(), IsEmpty()) << "another event's sounds are not registered";
    EXPECT_THAT(Problems::All(), testing::ElementsAre("Missing sound: event_postcard_win_7002"));
    // The missing sound was expected, so it is cleared before the sounds that must play without a
    // problem.
    Problems::Clear();
    sounds.PlaySound(kEventId, PostcardCommonSoundPlacement::event_postcard_win);
    // A sound can be asked for by plain name as well as by a placement constant. Both get the
    // event's marker, so two sounds are heard.
    sounds.PlaySound(kEventId, "event_postcard_coin");
    RunFrames(1);
    EXPECT_THAT(heard.TakePlayed(), SizeIs(2));
}

}  // namespace
}  // namespace veltrix::postcard::test
