/*
 * Runs a banner host on a bare screen node, feeding it fake event types that offer banners in two
 * forms: a live component, or data plus a getter that builds the view on demand. Visible lists and
 * show or hide requests go from a type's providers through the sub-controller adapter to the host,
 * which asks the fixture for a holder and reports what it has shown. The fixture keeps both
 * results, holders by event id and shown ids in order, and the tests read them after advancing
 * time past the holder's fade. StartWith has to run before the host can show anything.
 */
#include <gmock/gmock.h>

#include "engine/assets/Sprites.h"
#include "engine/scene/Node.h"
#include "engine/ui/builder/Element.h"
#include "liveops/events_ui/banners/ClientEventsBannersController.h"
#include "support/liveops/events/EventsFrameworkFixture.h"

namespace veltrix::events_ui {
namespace {

using events::BannerRequestMeta;
using testing::ElementsAre;

// Counts subscriptions so that a test can tell both whether the host subscribed a banner and
// whether it waited for the fade to end.
class TestBanner final : public EventBannerBase {
public:
    int subscribes = 0;

protected:
    void OnSubscribe() override { ++subscribes; }
    void OnUnsubscribe() override {}
};

/// A carousel view, as event types of the newer form hand them.
class TestCarouselView final : public Component, public banners::IBannerView {
public:
    TestCarouselView() { ++alive; }
    ~TestCarouselView() override { --alive; }
    // Shared by all instances and moved only by the constructor and destructor, so a difference
    // between two readings shows views built and not destroyed. Compare it with an earlier
    // reading, not with zero.
    static inline int alive = 0;

    void Initialize(std::shared_ptr<banners::BannerData> data, PressAnimation, PressAnimation) override {
        _data = std::move(data);
    }
    const std::shared_ptr<banners::BannerData>& GetBannerData() const override { return _data; }
    // The state answers here and below are fixed and the matching setters do nothing, so focus and
    // screen state cannot be read back through this view.
    bool IsFirstShow() const override { return true; }
    bool IsFocus() const override { return false; }
    void SetFocus(bool) override {}
    bool IsScreenActive() const override { return false; }
    void SetScreenActive(bool) override {}
    void Show() override { ++shows; }
    void Hide() override {}
    void Subscribe() override { ++subscribes; }
    void Unsubscribe() override {}

    int shows = 0;
    int subscribes = 0;

private:
    std::shared_ptr<banners::BannerData> _data;
};

// ProviderEventsStates hands out a pointer to this instead of null; it reports no validated levels
// and no event infos.
struct NoStates : events::IEventTypeProviderEventsStates {
    bool IsLevelsValidated(uint32_t) const override { return false; }
    std::optional<std::vector<events::EventPlayInfo>> GetEventsInfos() const override { return std::nullopt; }
};

// The list is read anew at each call, so a test can edit `visible` between two showings and the
// next one sees the change.
struct OlderBanners : events::IEventTypeProviderBanner {
    std::vector<BannerRequestMeta> visible;
    std::vector<BannerRequestMeta> GetVisibleBanners() const override { return visible; }
};

struct NewerBanners : IEventTypeProviderUiBanner {
    std::vector<banners::BannerCreationData> visible;
    std::vector<banners::BannerCreationData> GetVisibleBanners() const override { return visible; }
};

/// Shows its banners in whichever form the test asks.
class BannerEventType final : public Object, public events::EventTypeControllerBase {
public:
    // `newer` is declared further down but is already built here, because member initializers run
    // before the constructor body.
    explicit BannerEventType(uint32_t id) : _id(id) { SetUiBannerProvider(newer); }
    using EventTypeControllerBase::SetIsEnabled;

    std::string EventTypeName() const override { return "test"; }
    uint32_t EventTypeId() const override { return _id; }
    std::string Version() const override { return "1.0.0"; }
    std::string ModuleDirectory() const override { return "com.tolvane.events.test"; }
    events::IEventTypeProviderBanner* ProviderBanner() override { return &older; }
    events::IEventTypeProviderUi* ProviderUi() override { return nullptr; }
    events::IEventTypeProviderLevels* ProviderLevels() override { return nullptr; }
    events::IEventTypeProviderEventsStates* ProviderEventsStates() override { return &_states; }
    std::vector<uint32_t> GetCachedEvents() const override { return {}; }
    void SetEvents(const std::vector<events::MasterConfigEvent>*) override {}

    /// A banner of the older form, hidden until a host frames it.
    BannerRequestMeta Older(uint32_t eventId, uint32_t startDate) const {
        // Built without a parent, and a new node at every call. A test that wants the same banner
        // shown again must keep the returned meta and pass that, not call Older twice with the
        // same id.
        Node* node = ui::Element("test_banner").With<TestBanner>().Hidden().Build(nullptr);
        return {_id, eventId, Ref<Component>(node->GetComponent<TestBanner>()), startDate};
    }
    /// One of the newer form; each call of its getter is counted.
    banners::BannerCreationData Newer(uint32_t eventId) {
        auto data = std::make_shared<banners::BannerData>(
            false, BannerMetaUtils::CreateQuilBannerId(_id, eventId).ToQuilId(), 50);
        // Nothing is built until the getter runs, so getterCalls stays at 0 for a request nobody
        // acts on. The lambda captures a plain `this`, so the event type must outlive any call of
        // the getter.
        return {std::move(data), [this] {
                    ++getterCalls;
                    return ui::Element("carousel_view").With<TestCarouselView>();
                }};
    }
    void RequestOlder(const BannerRequestMeta& meta) {
        // The signal takes the start date before the view, while BannerRequestMeta holds the view
        // before the start date; mind the order when changing either.
        older.BannerRequestShow.Raise(meta.eventType, meta.eventId, meta.startDate, meta.view);
    }

    OlderBanners older;
    std::shared_ptr<NewerBanners> newer = std::make_shared<NewerBanners>();
    int getterCalls = 0;

private:
    uint32_t _id;
    NoStates _states;
};

class EventBannersHostTest : public test::EventsFrameworkFixture {
protected:
    // The order matters: the adapter is initialised from the controller after Start, and the host
    // from the adapter. The types are passed as plain pointers and stay owned by the test.
    void StartWith(std::vector<events::IEventTypeController*> types) {
        Start(std::move(types));
        _adapter = std::make_unique<SubControllerBannersAdapter>();
        _adapter->Initialize(*_controller);
        _host->Initialize(
            [this](uint32_t, uint32_t eventId, uint32_t) {
                Node* holder = SimpleBannerHolder::Template().Build(_screen.Get());
                // Keyed by event id alone, so a new holder for an id replaces the old entry, and
                // two types that use the same event id in one test would overwrite each other.
                holders[eventId] = holder;
                return holder->GetComponent<SimpleBannerHolder>();
            },
            *_adapter);
        // The list is not cleared between showings, so a test that hides and shows again sees the
        // ids of both rounds one after the other.
        _host->OnBannerShown.Subscribe(
            this, [this](uint32_t, uint32_t eventId, uint32_t, IEventBannerHolder*) { shown.push_back(eventId); });
    }

    // Gives null both when the host has no such banner and when the banner is of another class,
    // such as the adapter that wraps a carousel view.
    TestBanner* Banner(uint32_t type, uint32_t eventId) const {
        return dynamic_cast<TestBanner*>(_host->FindBanner(type, eventId));
    }

    Ref<Node> _screen{ui::Element("screen").Build(nullptr)};
    // Initialised from _screen, so it must stay declared after it. It is a plain pointer to a
    // component of that node and must not be used once the screen is destroyed.
    ClientEventsBannersController* _host = _screen->AddComponent<ClientEventsBannersController>();
    std::unique_ptr<SubControllerBannersAdapter> _adapter;
    std::map<uint32_t, Ref<Node>> holders;
    std::vector<uint32_t> shown;
};

TEST_F(EventBannersHostTest, TheSimpleHolderFadesOnlyAFirstShowAHideCutsAShowShortAndEveryFocusCallIsRaised) {
    auto* holder = SimpleBannerHolder::Template().Build(_screen.Get())->GetComponent<SimpleBannerHolder>();
    holder->PreConfigure(300);
    EXPECT_EQ(holder->Alpha(), 0);
    int shows = 0;
    int hides = 0;
    // With false there is no fade: the callback has run and alpha is 1 before any time passes.
    holder->DoAnimationShow(false, {this, [&] { ++shows; }});
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(holder->Alpha(), 1);

    holder->DoAnimationHide({this, [&] { ++hides; }});
    RunFor(SimpleBannerHolder::kFadeDuration * 2);
    EXPECT_EQ(hides, 1);
    // With true the show fades, so at half the fade time its callback has not run and the count is
    // still 1 from the earlier show.
    holder->DoAnimationShow(true, {this, [&] { ++shows; }});
    RunFor(SimpleBannerHolder::kFadeDuration / 2);
    EXPECT_EQ(shows, 1);
    // Cutting in halfway drops the show's callback for good: two fade times later shows is still
    // 1, while hides has gone from 1 to 2.
    holder->DoAnimationHide({this, [&] { ++hides; }});
    RunFor(SimpleBannerHolder::kFadeDuration * 2);
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(hides, 2);
    EXPECT_EQ(holder->Alpha(), 0);

    std::vector<bool> focus;
    holder->OnFocusChanged.Subscribe(this, [&](bool isFocus) { focus.push_back(isFocus); });
    holder->FocusChanged(true);
    // The same value is sent twice on purpose: the holder does not filter repeats, so the listener
    // gets both.
    holder->FocusChanged(true);
    EXPECT_THAT(focus, ElementsAre(true, true));
}

TEST_F(EventBannersHostTest, TheHostPlacesBannersByStartDateReusesThemAndDropsThoseNoLongerVisible) {
    // The host is not initialised until StartWith, and showing it before then leaves it not shown.
    _host->OnShow(true);
    EXPECT_FALSE(_host->IsShown());

    BannerEventType type(101);
    // Listed as 3, 1, 2 with start dates 300, 100, 200, so ordering by date gives 1, 2, 3 and
    // cannot be confused with list order.
    type.older.visible = {type.Older(3, 300), type.Older(1, 100), type.Older(2, 200)};
    StartWith({&type});
    _host->OnShow(false);
    EXPECT_THAT(shown, ElementsAre(1u, 2u, 3u));
    // A second show without a hide between announces nothing, so the count stays at 3.
    _host->OnShow(false);
    EXPECT_EQ(shown.size(), 3u);
    ASSERT_NE(Banner(101, 2), nullptr);
    // The banner sits two levels below the holder's node, inside an inner node and not directly
    // under the holder.
    EXPECT_EQ(Banner(101, 2)->GetNode()->Parent()->Parent(), holders[2].Get());

    _host->OnHide();
    std::erase_if(type.older.visible, [](const BannerRequestMeta& meta) { return meta.eventId == 2; });
    _host->OnShow(false);
    RunFrames(2);
    // The map entry for 2 remains, but its Ref reads as empty once the node is destroyed; that is
    // why the map still has three entries below while the host has two banners.
    EXPECT_FALSE(holders[2]);
    EXPECT_EQ(_host->BannerCount(), 2u);
    // After the hide, the banners that are still visible are announced again, which adds 1 and 3
    // to the first round's 1, 2, 3.
    EXPECT_THAT(shown, ElementsAre(1u, 2u, 3u, 1u, 3u));
    EXPECT_EQ(holders.size(), 3u);
}

TEST_F(EventBannersHostTest, ARequestedBannerSubscribesAfterItsFadeOnlyWhileTheHostIsSubscribed) {
    BannerEventType type(101);
    StartWith({&type});
    _host->OnShow(false);
    _host->OnSubscribe();

    type.RequestOlder(type.Older(5, 10));
    auto* holder = holders[5]->GetComponent<SimpleBannerHolder>();
    EXPECT_EQ(Banner(101, 5)->subscribes, 0);
    // Half a fade leaves alpha strictly between 0 and 1; the full fade time added after it makes
    // 1.5 in total, well past the end, where the subscription is expected.
    RunFor(SimpleBannerHolder::kFadeDuration / 2);
    EXPECT_GT(holder->Alpha(), 0);
    EXPECT_LT(holder->Alpha(), 1);
    RunFor(SimpleBannerHolder::kFadeDuration);
    EXPECT_EQ(holder->Alpha(), 1);
    EXPECT_EQ(Banner(101, 5)->subscribes, 1);

    _host->OnUnsubscribe();
    // Banner 6 is still taken and framed after the host unsubscribes; only its subscription is
    // left out, even once its fade is over.
    type.RequestOlder(type.Older(6, 10));
    RunFor(SimpleBannerHolder::kFadeDuration * 2);
    EXPECT_EQ(Banner(101, 6)->subscribes, 0);

    // A hide for a banner it never had changes nothing; a known one fades out and its holder goes.
    type.older.BannerRequestHide.Raise(101, 99);
    type.older.BannerRequestHide.Raise(101, 5);
    // The host forgets banner 5 at once, leaving only 6, but the holder lives on until its
    // fade-out has run. Count and holder therefore change at different times.
    EXPECT_EQ(_host->BannerCount(), 1u);
    EXPECT_TRUE(holders[5]);
    RunFor(SimpleBannerHolder::kFadeDuration * 2);
    EXPECT_FALSE(holders[5]);
}

TEST_F(EventBannersHostTest, AnEventTypesOwnBannerOutlivesTheHoldersThatDropItAndShowsAgainWhenAskedFor) {
    BannerEventType type(101);
    type.older.visible = {type.Older(1, 100)};
    // A copy that refers to the same banner node, so the test can check that it is alive after the
    // list is cleared and later hand the very same banner back.
    const BannerRequestMeta banner = type.older.visible[0];
    StartWith({&type});
    _host->OnShow(false);
    _host->OnHide();

    // Left out of one showing, as while its type is off: the holder goes, the type's banner stays.
    type.older.visible.clear();
    _host->OnShow(false);
    RunFrames(2);
    EXPECT_FALSE(holders[1]);
    ASSERT_TRUE(banner.view);
    EXPECT_EQ(Banner(101, 1), nullptr);
    _host->OnHide();
    type.older.visible = {banner};
    _host->OnShow(false);
    ASSERT_NE(Banner(101, 1), nullptr);
    // The first holder is gone by now, so the factory has put a new one under id 1, and the
    // surviving banner must point to that one.
    EXPECT_EQ(Banner(101, 1)->Holder(), holders[1]->GetComponent<SimpleBannerHolder>());

    // Hidden on request: it fades out with its holder and can be asked for again.
    type.older.BannerRequestHide.Raise(101, 1);
    RunFor(SimpleBannerHolder::kFadeDuration * 2);
    EXPECT_FALSE(holders[1]);
    ASSERT_TRUE(banner.view);
    // The banner is read through the kept Ref because the host no longer finds it. A null holder
    // shows that it was detached and did not go down with the holder's node.
    EXPECT_EQ(dynamic_cast<TestBanner*>(banner.view.Get())->Holder(), nullptr);
    type.RequestOlder(banner);
    EXPECT_NE(Banner(101, 1), nullptr);
    EXPECT_TRUE(holders[1]);
}

TEST_F(EventBannersHostTest, CarouselViewsReachTheHostThroughTheUiAdapterAndAreBuiltOnlyForAListener) {
    BannerEventType first(101);
    BannerEventType second(107);
    first.older.visible = {first.Older(1, 0)};
    first.newer->visible = {first.Newer(2)};
    second.newer->visible = {second.Newer(3)};
    StartWith({&first, &second});

    // The host is initialised but not yet shown and no carousel exists, so the request finds no
    // listener and the getter must not run.
    first.newer->NewBannerRequestShow.Raise(first.Newer(4));
    EXPECT_EQ(first.getterCalls, 0);

    // Grouped by type in order, older entries first, in either form.
    const std::vector<BannerRequestMeta> older = *_adapter->GetVisibleBanners();
    ASSERT_EQ(older.size(), 3u);
    EXPECT_EQ(older[0].eventId, 1u);
    EXPECT_EQ(older[1].eventId, 2u);
    EXPECT_EQ(older[2].eventType, 107u);
    const std::vector<banners::BannerCreationData> newer = *_adapter->GetVisibleBannersNew();
    ASSERT_EQ(newer.size(), 3u);
    EXPECT_EQ(newer[0].bannerData->quilId.itemId, 1u);
    EXPECT_EQ(newer[1].bannerData->quilId.itemId, 2u);

    _host->OnShow(false);
    _host->OnSubscribe();
    first.newer->NewBannerRequestShow.Raise(first.Newer(4));
    // The host works with EventBannerBase, so a newer view is wrapped in this adapter; the view
    // itself is a component on the adapter's node.
    auto* adapter = dynamic_cast<EventBannerUiAdapter*>(_host->FindBanner(101, 4));
    ASSERT_NE(adapter, nullptr);
    auto* view = adapter->GetNode()->GetComponent<TestCarouselView>();
    EXPECT_EQ(view->GetBannerData()->BannerId(), (banners::QuilBannerId{1000, 101, 4}));
    EXPECT_EQ(view->shows, 1);
    RunFor(SimpleBannerHolder::kFadeDuration * 2);
    EXPECT_EQ(view->subscribes, 1);

    // Views built for a host that has no holder for them are not left behind.
    _host->OnHide();
    RunFrames(1);
    // Taken as a baseline because the first host may still hold its views. Whatever the second
    // host causes to be built must be gone again by the last check.
    const int framed = TestCarouselView::alive;
    auto* noHolders = _screen->AddComponent<ClientEventsBannersController>();
    // A factory that returns null gives the host no place for a banner, both for the visible list
    // at OnShow and for the request that follows.
    noHolders->Initialize([](uint32_t, uint32_t, uint32_t) -> IEventBannerHolder* { return nullptr; }, *_adapter);
    noHolders->OnShow(false);
    first.newer->NewBannerRequestShow.Raise(first.Newer(6));
    RunFrames(1);
    EXPECT_EQ(noHolders->BannerCount(), 0u);
    EXPECT_EQ(TestCarouselView::alive, framed);
}

TEST_F(EventBannersHostTest,
       ATemporarilyDisabledTypeShowsNothingButItsHidesPassAndADisabledTypeIsOnlyLeftOutOfTheLists) {
    BannerEventType first(101);
    BannerEventType second(107);
    first.older.visible = {first.Older(1, 0)};
    StartWith({&first, &second});
    // Set after StartWith, which works because the adapter reads the provider's list when asked.
    second.newer->visible = {second.Newer(2)};
    ClientEventsBannersProvider carousel(*_adapter);
    std::vector<banners::QuilBannerId> carouselShown;
    std::vector<banners::QuilBannerId> carouselHidden;
    carousel.OnBannerShowRequest.Subscribe(
        this, [&](const banners::BannerCreationData& data) { carouselShown.push_back(data.bannerData->BannerId()); });
    carousel.SubscribeHideRequest({this, [&](banners::QuilBannerId id) { carouselHidden.push_back(id); }});
    // The carousel listens by id; the provider raises the older form, and the bridge carries it over.
    std::vector<core::QuilId> carouselHiddenById;
    carousel.SubscribeHideByIdRequest({this, [&](core::QuilId id) { carouselHiddenById.push_back(id); }});
    _host->OnShow(false);
    ASSERT_NE(Banner(101, 1), nullptr);

    // Passing false is what switches type 101 off, as the checks below show: its new requests stop
    // and its visible banner leaves the list.
    _controller->PublicApi().Events().SetSubsTemporarilyDisabledState(101, false);
    first.newer->NewBannerRequestShow.Raise(first.Newer(3));
    first.RequestOlder(first.Older(4, 0));
    EXPECT_TRUE(carouselShown.empty());
    EXPECT_EQ(first.getterCalls, 0);
    EXPECT_EQ(_host->FindBanner(101, 3), nullptr);
    EXPECT_EQ(_host->FindBanner(101, 4), nullptr);
    const std::vector<banners::BannerCreationData> visible = carousel.GetVisibleBanners();
    ASSERT_EQ(visible.size(), 1u);
    EXPECT_EQ(visible[0].bannerData->BannerId(), (banners::QuilBannerId{1000, 107, 2}));

    // Hides are never held back, so a banner shown before still goes from both hosts.
    first.older.BannerRequestHide.Raise(101, 1);
    // One raise of the older hide signal reaches three places: the listener by banner id, the
    // listener by QuilId, and the host.
    EXPECT_THAT(carouselHidden, ElementsAre(banners::QuilBannerId{1000, 101, 1}));
    EXPECT_THAT(carouselHiddenById, ElementsAre(core::QuilId(1000, 101, 1)));
    EXPECT_EQ(_host->FindBanner(101, 1), nullptr);

    second.SetIsEnabled(false);
    EXPECT_TRUE(carousel.GetVisibleBanners().empty());
    // With both types out, the adapter still returns a list, and it is empty; a caller must tell
    // that apart from no value at all.
    ASSERT_TRUE(_adapter->GetVisibleBanners().has_value());
    EXPECT_TRUE(_adapter->GetVisibleBanners()->empty());
    // Disabling differs from the temporary state: type 107 vanishes from the visible lists, but
    // its new request still reaches the carousel and the host.
    second.newer->NewBannerRequestShow.Raise(second.Newer(5));
    EXPECT_THAT(carouselShown, ElementsAre(banners::QuilBannerId{1000, 107, 5}));
    EXPECT_NE(_host->FindBanner(107, 5), nullptr);
}

TEST_F(EventBannersHostTest, AnOlderRequestReachesTheCarouselWithItsIdsAndOneWhoseBannerIsGoneOnlyTheOlderForm) {
    BannerEventType type(108);
    StartWith({&type});
    ClientEventsBannersProvider carousel(*_adapter);
    std::vector<std::shared_ptr<banners::BannerData>> carouselShown;
    carousel.OnBannerShowRequest.Subscribe(
        this, [&](const banners::BannerCreationData& data) { carouselShown.push_back(data.bannerData); });
    std::vector<uint32_t> olderShown;
    _adapter->BannerRequestShow.Subscribe(this, [&](uint32_t, uint32_t eventId, uint32_t, const Ref<EventBannerBase>&) {
        olderShown.push_back(eventId);
    });

    // The older request is turned into creation data for the carousel: type 108, event 7 and start
    // date 40 all carry over, and the data is marked as shown before.
    type.RequestOlder(type.Older(7, 40));
    ASSERT_EQ(carouselShown.size(), 1u);
    EXPECT_EQ(carouselShown[0]->BannerId(), (banners::QuilBannerId{1000, 108, 7}));
    EXPECT_TRUE(carouselShown[0]->wasShownBefore);
    EXPECT_EQ(carouselShown[0]->startDate, 40u);

    const BannerRequestMeta gone = type.Older(8, 0);
    // The meta now refers to a destroyed node. No carousel data can be made from it, so event 8
    // reaches only the listeners of the older form.
    DestroyImmediate(gone.view->GetNode());
    type.RequestOlder(gone);
    EXPECT_THAT(olderShown, ElementsAre(7u, 8u));
    EXPECT_EQ(carouselShown.size(), 1u);
}

TEST_F(EventBannersHostTest, ArtThatNothingHoldsGoesWhenTheScreenSaysOrAtTheLatestWithTheHost) {
    BannerEventType type(101);
    StartWith({&type});
    // Only a weak pointer leaves the lambda, and the strong one dies with the expression. If the
    // sprite is still alive afterwards, something else holds it, here the catalogue.
    const auto unheld = [] { return std::weak_ptr<engine::Sprite>(engine::Sprites::Get("gallery/sunset")); };

    std::weak_ptr<engine::Sprite> dropped = unheld();
    ASSERT_FALSE(dropped.expired()) << "the catalogue holds it";
    // Showing with true releases unheld art at once. With false, as below, it stays until
    // DoUnloadResources or until the host is destroyed.
    _host->OnShow(true);
    EXPECT_TRUE(dropped.expired());
    _host->OnHide();

    dropped = unheld();
    _host->OnShow(false);
    EXPECT_FALSE(dropped.expired());
    _host->DoUnloadResources();
    EXPECT_TRUE(dropped.expired());
    _host->OnHide();

    dropped = unheld();
    _host->OnShow(false);
    // Destroying the screen node takes the host component with it, so _host must not be touched
    // after this.
    DestroyImmediate(_screen.Get());
    EXPECT_TRUE(dropped.expired());
}

}  // namespace
}  // namespace veltrix::events_ui
