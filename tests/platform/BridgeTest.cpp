/*
 * Tests the layer between C++ and the native side in both directions. AndroidInvoker makes the
 * outgoing calls and turns misfits into exceptions; QuilDispatcher queues incoming messages from
 * any thread and hands them to its listeners on the main thread when a frame runs. The small
 * helpers built on top, such as the wrapper lookup, the data updater and the lazy reference, are
 * tested after them.
 */
#include <thread>

#include "core/container/ContainerExceptions.h"
#include "engine/base/Problems.h"
#include "engine/base/Workers.h"
#include "platform/app/QuilAppController.h"
#include "platform/bridge/AndroidInvoker.h"
#include "platform/bridge/DataUpdater.h"
#include "platform/bridge/LazyLoadReferenceWithType.h"
#include "platform/bridge/QuilDispatcher.h"
#include "platform/utils/QuilUtils.h"
#include "support/platform/PlatformFixture.h"

namespace veltrix::platform {
namespace {

using namespace testing;

struct Listener : Object {
    void OnMessage(const std::string& name, const std::string& data) {
        // Checked at each delivery, so a test that sends from another thread need not check it
        // itself.
        EXPECT_TRUE(Workers::IsMainThread());
        heard.push_back(name + data);
    }
    // Built anew on each call. Two of these must compare equal when object and method are the
    // same, because registering twice and unregistering both depend on it.
    QuilNativeMessageDelegate Delegate() { return {this, &Listener::OnMessage}; }

    std::vector<std::string> heard;
};

using BridgeTest = test::PlatformFixture;

constexpr LogTag kTag("[test]");

TEST_F(BridgeTest, RefusesModulesWithoutAClassAndCallsThatDoNotFit) {
    // EngineUtils is a proper module that has no class to call, while 19 below is no module at
    // all, and the two give different exceptions.
    EXPECT_THAT([] { AndroidInvoker::CallStatic(AndroidModule::EngineUtils, "Any", kTag); },
                ThrowsMessage<std::out_of_range>(StrEq("androidModule")));
    EXPECT_THAT([] { AndroidInvoker::CallStatic(AndroidModule{19}, "Any", kTag); },
                ThrowsMessage<std::invalid_argument>(StrEq("Wrong android module type: 19")));
    // An unknown method, an argument that does not fit and a result of the wrong type all end in
    // the same exception.
    EXPECT_THROW(AndroidInvoker::CallStatic(AndroidModule::Id, "GetKiud", kTag), NativeCallException);
    EXPECT_THROW(AndroidInvoker::CallStatic(AndroidModule::Id, "SetKuid", kTag, 7), NativeCallException);
    EXPECT_THROW(AndroidInvoker::CallStatic<bool>(AndroidModule::Id, "GetKuid", kTag), NativeCallException);

    EXPECT_TRUE(AndroidInvoker::IsMethodAvailable(AndroidModule::Id, "GetKuid"));
    EXPECT_FALSE(AndroidInvoker::IsMethodAvailable(AndroidModule::Id, "getKuid"));
    EXPECT_EQ(QuilDispatcher::ModuleVersion(), "1.5.0");
}

// The tag only names a debug log: the native side gets the same arguments whatever the tag.
TEST_F(BridgeTest, ALogTagIsNotSentAndTheLogShowsTheArgumentsJoined) {
    // Drops the calls made while the platform started, so that exactly two are left to compare.
    TakeNativeCalls("Ads");
    AndroidInvoker::CallStatic(AndroidModule::Ads, "SetAppScreen", LogTag("[ads]"), "map");
    AndroidInvoker::CallStatic(AndroidModule::Ads, "SetAppScreen", LogTag("[other]"), "map");
    const std::vector<std::string> calls = TakeNativeCalls("Ads");
    ASSERT_THAT(calls, SizeIs(2));
    EXPECT_EQ(calls[0], calls[1]);
    EXPECT_THAT(calls[0], Not(HasSubstr("[ads]")));

    const std::vector<NativeValue> arguments{std::string("{\"a\":1}"), true, int32_t{7}, int64_t{-2}, NativeValue{}};
    // Text is joined as it is, without added quotes, and an empty value is written as null.
    EXPECT_EQ(AndroidInvoker::JoinArguments(arguments), "{\"a\":1},true,7,-2,null");
    EXPECT_EQ(AndroidInvoker::JoinArguments({}), "");
}

TEST_F(BridgeTest, MessagesFromAnyThreadArriveOnTheMainThreadInOrder) {
    Listener listener;
    QuilDispatcher::RegisterListener(listener.Delegate());
    // The second registration must change nothing, or each message below would be heard twice.
    QuilDispatcher::RegisterListener(listener.Delegate());

    Desktop().Send("a", "1");
    // Joined before the next message is sent, which fixes the order in which the three enter the
    // queue.
    std::thread([] { Desktop().Send("b", "2"); }).join();
    Desktop().Send("c", "3");
    EXPECT_THAT(listener.heard, IsEmpty());

    RunFrames();
    EXPECT_THAT(listener.heard, ElementsAre("a1", "b2", "c3"));
}

TEST_F(BridgeTest, TheFirstListenerInstallsTheMessagePathAndAListenerIsHeldOnce) {
    RestartPlatform(Start::Later);
    EXPECT_THAT(TakeNativeCalls("WrapperAndroid"), IsEmpty());
    Listener listener;
    QuilDispatcher::RegisterListener(listener.Delegate());
    QuilDispatcher::RegisterListener(listener.Delegate());
    // One call for two registrations: the handler is installed with the first listener. It stays
    // in place when the last one leaves, so no further call follows below.
    EXPECT_THAT(TakeNativeCalls("WrapperAndroid"), ElementsAre(R"(SetEngineMessageHandler({"logs":False}, object))"));

    QuilDispatcher::UnregisterListener(listener.Delegate());
    SendNative("a");
    EXPECT_THAT(listener.heard, IsEmpty());
    EXPECT_THAT(TakeNativeCalls("WrapperAndroid"), IsEmpty());
}

TEST_F(BridgeTest, ListenersMayJoinLeaveAndFailDuringADelivery) {
    Listener leaving, next, joining;
    QuilDispatcher::RegisterListener(leaving.Delegate());
    // On "a" this listener removes one that has already heard it, adds one that then still hears
    // it, and throws, yet the rest are served. On "b" the removal and the registration find
    // nothing left to do.
    QuilDispatcher::RegisterListener({this, [&](const std::string&, const std::string&) {
                                          QuilDispatcher::UnregisterListener(leaving.Delegate());
                                          QuilDispatcher::RegisterListener(joining.Delegate());
                                          throw std::runtime_error("listener failed");
                                      }});
    QuilDispatcher::RegisterListener(next.Delegate());

    SendNative("a");
    SendNative("b");

    EXPECT_THAT(leaving.heard, ElementsAre("a"));
    EXPECT_THAT(next.heard, ElementsAre("a", "b"));
    EXPECT_THAT(joining.heard, ElementsAre("a", "b"));
    // The listener fails on both messages, but the same problem is listed once.
    EXPECT_THAT(Problems::All(), ElementsAre(HasSubstr("listener failed")));
    Problems::Clear();
}

TEST_F(BridgeTest, WrappersFindEachOtherOnceTheyAreInitialised) {
    RestartPlatform(Start::Later);
    int calls = 0;
    // Asked for before the wrapper exists. The callback waits for the wrapper to be initialised
    // and not merely bound, and later frames do not repeat it.
    WrapperContext::AddCallback<IQuilAppController>({this, [&](IQuilAppController&) { ++calls; }});
    BindPlatform();
    EXPECT_EQ(calls, 0);
    RunFrames(3);
    EXPECT_EQ(calls, 1);

    EXPECT_EQ(QuilAppController::GetInstance<IQuilAppInfo>(), &Service<QuilAppController>());
    // The bound instance is still alive, so building a second one must fail.
    EXPECT_THROW(QuilUtils(), core::KMultipleInstanceException);
    EXPECT_EQ(&WrapperContext::GetDataProvider(), &WrapperContext::GetDataProvider());
}

// A native side whose every class answers "GetModuleVersion" with one text.
class VersionRuntime final : public INativeRuntime, public IAndroidNativeInvoker {
public:
    // Installs itself as the runtime for as long as it lives. Two must not overlap, because the
    // destructor of either one leaves no runtime at all.
    explicit VersionRuntime(std::string version) : _version(std::move(version)) { AndroidInvoker::SetRuntime(this); }
    ~VersionRuntime() override { AndroidInvoker::SetRuntime(nullptr); }

    IAndroidNativeInvoker* FindClass(std::string_view) override { return this; }
    NativeValue Invoke(std::string_view, std::span<const NativeValue>) override { return _version; }
    bool HasMethod(std::string_view method) const override { return method == "GetModuleVersion"; }

private:
    std::string _version;
};

TEST(ModuleVersionTest, TheFirstDottedNumberOrElseTheWholeText) {
    // The leading "v" is skipped and the text after the number is cut off. The third part is read
    // up to three digits, so 1.2.3456 gives 1.2.345.
    const std::pair<std::string, std::string> cases[] = {
        {"4.20.1-beta", "4.20.1"}, {"v12.3 build 7", "12.3"}, {"1.2.3456", "1.2.345"}, {"none", "none"}, {"", ""}};
    for (const auto& [text, version] : cases) {
        // Lives for one round of the loop, so it has removed itself before the next one is
        // installed.
        const VersionRuntime runtime(text);
        EXPECT_EQ(AndroidInvoker::GetModuleVersion(AndroidModule::EnginePlugin), version) << text;
    }
}

// The data callback is kept before the source starts, so data that the start brings at once is not lost.
TEST(DataUpdaterTest, KeepsTheCallbackBeforeItStartsTheSource) {
    struct EagerUpdater final : DataUpdater {
        // Delivers from inside Initialize, which is the case that would lose its data if the
        // callback were stored afterwards.
        void OnInitialize() override { OnDataReceived("at once"); }
    } updater;
    std::vector<std::string> received;
    updater.Initialize({&updater, [&](const std::string& data) { received.push_back(data); }});
    updater.OnDataReceived("later");
    EXPECT_THAT(received, ElementsAre("at once", "later"));
}

TEST(LazyLoadReferenceTest, LoadsOnceAndOnlyWhenAsked) {
    int loads = 0;
    const LazyLoadReferenceWithType reference(TypeKey::Of<Listener>(), "listener", [&] {
        ++loads;
        return std::make_shared<Listener>();
    });
    EXPECT_EQ(reference.GetObjectType().Name(), "Listener");
    EXPECT_EQ(loads, 0);
    EXPECT_NE(reference.GetAsset<Listener>(), nullptr);
    // Asking for a type that does not fit gives null and does not load again, so the count stays
    // at one. Asking for the type name above needed no load either.
    EXPECT_EQ(reference.GetAsset<Node>(), nullptr);
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(LazyLoadReferenceWithType({}, "gone", [] { return nullptr; }).IsBroken());
}

}  // namespace
}  // namespace veltrix::platform
