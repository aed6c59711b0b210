/*
 * Checks how link text is split into a scheme, a target and parameters, and how long the provider
 * keeps a link. The parsing test is a plain table and needs no platform. The provider tests start
 * the platform with a launch link and then move the desktop between foreground and background,
 * because a link is dropped on the way out and a new one has to be there on the way back.
 */
#include "platform/app/IQuilAppController.h"
#include "platform/deeplinks/IQuilDeeplinkProvider.h"
#include "platform/utils/QuilStaticUtils.h"
#include "support/platform/PlatformFixture.h"

namespace veltrix::platform {
namespace {

using namespace testing;

TEST(QuilDeeplinkTest, ParsesAppLinksAndRefusesTheRest) {
    const std::pair<std::string, std::string> cases[] = {
        {"MyApp://Event?ID=Abc&mode", "myapp://event?id=abc&mode="},
        {"myapp://", "myapp://"},
        {"myapp://target?=x&&a=1=2&a=3", "myapp://target?a=1=2"},
        {"myapp://t?", "myapp://t"},
        {"myapp://up?url=https://host/a?b", "myapp://up?url=https://host/a?b"},
        {"HTTPS://host", "https://host"},
        {"https://host", "none"},
        {"http://host?a=1", "none"},
        {"a?b://c", "none"},
        {"://target", "none"},
        {"myapp:/target", "none"},
        {"", "none"},
    };
    for (const auto& [text, expected] : cases) {
        const auto link = QuilDeeplink::TryParseDeeplink(text);
        EXPECT_EQ(link ? link->ToString() : "none", expected) << text;
    }

    const auto link = QuilDeeplink::TryParseDeeplink("MyApp://Event?ID=Abc&mode");
    std::string value;
    EXPECT_EQ(link->UrlScheme(), "myapp");
    EXPECT_EQ(link->Target(), "event");
    // Names are looked up as given, so "ID" misses the stored "id". A name without an equals sign
    // is found with an empty value.
    EXPECT_FALSE(link->TryGetParameter("ID", value));
    EXPECT_TRUE(link->TryGetParameter("mode", value));
    EXPECT_TRUE(link->TryGetParameter("id", value));
    EXPECT_EQ(value, "abc");
}

class DeeplinkProviderTest : public test::PlatformFixture {
protected:
    DeeplinkProviderTest() : PlatformFixture(Start::Now, {.launchLink = "veltrix://DC"}) {}
    // Members are initialised after the base class, so the platform is already running when the
    // service is asked for.
    IQuilDeeplinkProvider& links = Service<IQuilDeeplinkProvider>();
};

TEST_F(DeeplinkProviderTest, TheLaunchLinkLastsUntilTheBackground) {
    EXPECT_EQ(links.GetDeeplinkString(), "veltrix://DC");
    // The string keeps the spelling of the link; only the parsed form is lower-cased.
    EXPECT_EQ(links.GetDeeplink()->Target(), "dc");

    Desktop().GoToBackground();
    EXPECT_EQ(links.GetDeeplink(), std::nullopt);
    EXPECT_EQ(QuilStaticUtils::GetDeeplink(), "");
}

TEST_F(DeeplinkProviderTest, ALaterLinkIsThereWhenTheFocusReturns) {
    std::vector<std::string> seen;
    // The link is read inside the handler to prove that it is stored before the focus event is
    // raised, not merely soon after.
    Service<IQuilAppController>().EngineFocusChanged.Subscribe(this, [&](bool hasFocus) {
        if (hasFocus) seen.push_back(links.GetDeeplinkString());
    });

    Desktop().OpenLink("veltrix://tournaments");
    Desktop().GoToBackground();
    Desktop().OpenLink("https://example.com");

    EXPECT_THAT(seen, ElementsAre("veltrix://tournaments", "https://example.com"));
    // The web address is handed out as a string but does not parse, so there is no deeplink object
    // for it.
    EXPECT_EQ(links.GetDeeplink(), std::nullopt);
}

}  // namespace
}  // namespace veltrix::platform
