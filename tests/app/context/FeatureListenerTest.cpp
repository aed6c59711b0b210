/*
 * Runs a listener through a staged start of the platform and checks after each stage whether it
 * has become initialized. The test itself binds the two controllers, then the deep links and the
 * network in either order, stepping frames in between. One loop body serves both orders, on a
 * platform restarted for each.
 */
#include "app/context/FeatureListener.h"
#include "net/client/KNetwork.h"
#include "platform/app/QuilAppController.h"
#include "platform/config/QuilConfig.h"
#include "platform/deeplinks/QuilDeeplinkProvider.h"
#include "support/platform/PlatformFixture.h"

namespace veltrix::app {

namespace {

using namespace platform;
using test::TestContext;

class CheckpointDependencyListenerTest : public test::PlatformFixture {
protected:
    CheckpointDependencyListenerTest() : PlatformFixture(Start::Later) {}
};

// Bound first, it waits for each of its three services, and starts only with the last of them, whichever that is.
TEST_F(CheckpointDependencyListenerTest, StartsOnceTheAppTheDeepLinksAndTheNetworkAreReady) {
    // KNetwork is built from the app and config controllers, so this may run only once both are
    // bound.
    const auto bindNetwork = [] {
        TestContext::Get().Bind(
            std::make_shared<net::KNetwork>(Service<IQuilAppController>(), Service<IConfigController>()));
    };
    const auto bindDeepLinks = [] {
        TestContext::Get().BindWithImplementation<IQuilDeeplinkProvider>(std::make_shared<QuilDeeplinkProvider>());
    };
    for (const bool networkLast : {true, false}) {
        SCOPED_TRACE(networkLast ? "the network last" : "the deep links last");
        RestartPlatform(Start::Later);
        TestContext& context = TestContext::Get();
        const auto* listener = context.Bind(std::make_shared<CheckpointDependencyListener>());

        context.BindWithImplementation<IQuilAppController>(std::make_shared<QuilAppController>());
        context.BindWithImplementation<IConfigController>(std::make_shared<QuilConfig>());
        ASSERT_TRUE(RunUntil([] { return Service<QuilAppController>().IsInitialized(); }));
        EXPECT_FALSE(listener->IsInitialized()) << "with the app alone";

        // With networkLast true, the deep links come here and the network below; with false they
        // swap.
        networkLast ? bindDeepLinks() : bindNetwork();
        // The frames give a listener that starts too early time to show it; without them the check
        // could pass merely because nothing had run yet.
        RunFrames(3);
        EXPECT_FALSE(listener->IsInitialized()) << "with two of the three";

        networkLast ? bindNetwork() : bindDeepLinks();
        EXPECT_TRUE(RunUntil([&] { return listener->IsInitialized(); }));
    }
}

}  // namespace

}  // namespace veltrix::app
