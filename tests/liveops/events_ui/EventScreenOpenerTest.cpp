/*
 * Drives the event screen opener with a fake event and fake download states, and records what it
 * asks the game to show. A first tap leads to the loading screen or an alert while the event is
 * not ready. After that the opener waits for the event's ready signal or a package failure, which
 * the tests raise by hand. The fixture stores the close and OK callbacks it is given, so a test
 * can press those buttons at the moment it chooses.
 */
#include <gmock/gmock.h>

#include "liveops/events_ui/core/CommonEventScreenOpenerBase.h"
#include "support/engine/EngineTest.h"

namespace veltrix::events_ui {
namespace {

using events::PackageCallbackReason;
using testing::ElementsAre;
using testing::IsEmpty;

struct TestEvent final : Object, events::ICommonEventInstance {
    uint32_t EventId() const override { return 7; }
    bool IsLevelsValid() const override { return true; }
    bool IsCanShowBanner() const override { return true; }
    bool IsCanShowFullUi() const override { return canShowFullUi; }
    void Initialize() override {}
    void UpdateConfig(const events::MasterConfigEvent&) override {}

    // Separate from the CanShowFullUi signal: setting the flag raises nothing, so a test that
    // wants the wait to end has to do both.
    bool canShowFullUi = false;
};

class TestOpener final : public CommonEventScreenOpenerBase<TestEvent> {
public:
    using CommonEventScreenOpenerBase::CommonEventScreenOpenerBase;

    bool validationError = false;
    DownloadInfo info;
    bool online = true;
    int restarts = 0;
    events::CommonEventPackagesController packages;

protected:
    // Lets every attempt through, so the outcomes come from the validation, download and network
    // states set by the tests.
    bool IsCanTryOpenEventScreen(std::string&) const override { return true; }
    events::CommonEventPackagesController* Packages() const override {
        // The override is const but must hand out a mutable pointer. The cast is well defined
        // because the opener is not a const object, and it gives the tests and the opener the same
        // controller to raise and listen on.
        return const_cast<events::CommonEventPackagesController*>(&packages);
    }
    bool IsInternetReachable() const override { return online; }
    bool IsHasValidationError() const override { return validationError; }
    DownloadInfo GetDownloadInfo() const override { return info; }
    void ResetFailsAndRestartDownload() override { ++restarts; }
};

/// What the game was asked to show, in order: "event", "loading", an alert's screen id with "+back" when it goes
/// back, and "start".
class EventScreenOpenerTest : public test::EngineTest {
protected:
    bool TryOpen() {
        return _opener.TryOpen(
            [this](TestEvent&, const std::string&) {
                shown.push_back("event");
                return true;
            },
            [this](TestEvent&, Action closed) {
                shown.push_back("loading");
                // Kept, not run: calling it later plays the part of the user closing the loading
                // screen.
                _closeLoading = std::move(closed);
                return true;
            },
            [this](TestEvent&, EventsAlertPopupType type, Action ok, Action, const std::string&, bool useBack) {
                shown.push_back(QuilPopupUtils::ScreenId(type) + (useBack ? "+back" : ""));
                _ok = std::move(ok);
                return true;
            },
            {this, [this] { shown.push_back("start"); }}, "banner");
    }

    TestEvent _event;
    // Built from _event, so it must stay declared after it; it is then also destroyed first.
    TestOpener _opener{101, _event};
    std::vector<std::string> shown;
    Action _closeLoading;
    Action _ok;
};

TEST_F(EventScreenOpenerTest, TheFirstTapShowsTheScreenTheLoadingScreenOrTheRightAlert) {
    struct Case {
        const char* name;
        bool validationError;
        TestOpener::DownloadInfo info;
        bool online;
        std::string expected;
        int restarts;
    };
    // When all requests have failed, being online decides: online restarts the download once and
    // shows loading, offline shows the no-internet alert. A lack of space wins over being offline,
    // and a validation error shows its alert even with no download error.
    const Case cases[] = {
        {"running", false, {}, true, "loading", 0},
        {"invalid while running", true, {}, true, "smth_wrong_popup+back", 0},
        {"all failed, online", false, {.otherError = true, .allRequestsFinished = true}, true, "loading", 1},
        {"all failed, offline",
         false,
         {.offlineError = true, .allRequestsFinished = true},
         false,
         "no_internet_popup+back",
         0},
        {"space and offline", false, {.offlineError = true, .spaceError = true}, true, "storage_full_popup+back", 0},
        {"offline", false, {.offlineError = true}, true, "no_internet_popup+back", 0},
        {"other", false, {.otherError = true}, true, "smth_wrong_popup+back", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Ends the wait that the previous case may have left open. It comes before the clear, so
        // anything recorded by that ending does not count in this case.
        _opener.OnTerminated();
        shown.clear();
        _opener.restarts = 0;
        _opener.validationError = c.validationError;
        _opener.info = c.info;
        _opener.online = c.online;
        EXPECT_TRUE(TryOpen());
        EXPECT_THAT(shown, ElementsAre(c.expected));
        EXPECT_EQ(_opener.restarts, c.restarts);
    }
}

TEST_F(EventScreenOpenerTest, ADownloadThatEndsOpensTheScreenAndAFailureLeadsToTheStartScreen) {
    TryOpen();
    _event.canShowFullUi = true;
    _event.CanShowFullUi.Raise();
    EXPECT_THAT(shown, ElementsAre("loading", "event"));
    EXPECT_FALSE(_opener.IsWaiting());

    // Set back so that the following taps lead to the loading screen again and not straight to the
    // event.
    _event.canShowFullUi = false;
    // These alerts carry no "+back", unlike those of a first tap, because they follow the loading
    // screen; pressing OK leads to the start screen.
    for (const auto& [reason, alert] : {std::pair{PackageCallbackReason::NoSpace, "storage_full_popup"},
                                        std::pair{PackageCallbackReason::NoInternet, "no_internet_popup"},
                                        std::pair{PackageCallbackReason::BadFile, "smth_wrong_popup"}}) {
        shown.clear();
        TryOpen();
        _opener.packages.DownloadFailReceived.Raise(reason);
        // Once failed, the wait is over: a late success opens nothing.
        _event.CanShowFullUi.Raise();
        _ok();
        EXPECT_THAT(shown, ElementsAre("loading", alert, "start"));
    }
}

TEST_F(EventScreenOpenerTest, ClosingTheLoadingScreenOrTheEventsEndStopsTheWait) {
    TryOpen();
    _closeLoading();
    // The user has closed the loading screen, so neither the late success nor the event's end adds
    // an entry after "loading".
    _event.CanShowFullUi.Raise();
    _opener.OnTerminated();
    EXPECT_THAT(shown, ElementsAre("loading"));

    shown.clear();
    TryOpen();
    // Here the event ends while the wait is still open. The two calls together record a single
    // "start" and no alert, so the later validation failure must find nobody waiting.
    _opener.OnTerminated();
    _opener.packages.ValidationFailReceived.Raise();
    EXPECT_THAT(shown, ElementsAre("loading", "start"));
}

}  // namespace
}  // namespace veltrix::events_ui
