#include "GameTest.h"
#include "driver/Sample.h"
#include "driver/samples/kit/KitShowcases.h"

namespace veltrix::test {
namespace {

class SamplesTest : public GameTest, public testing::WithParamInterface<const char*> {};

TEST_P(SamplesTest, EverythingThatOpenListsOpensWithoutProblems) {
    options.host.language = GetParam();
    for (const auto& [id, sample] : driver::Sample::All()) {
        SCOPED_TRACE(id);
        options.host.dataFolder = Folder() / id;
        Launch();
        Do("open " + id);
        Do("wait 1");
        EXPECT_FALSE(Do("ui")["items"].empty());
        Quit();
    }
}

using KitGalleryTest = GameTest;

TEST_F(KitGalleryTest, EveryKitWindowOpensFromTheGalleryAndBackReturnsToIt) {
    options.host.size = {320, 568};
    for (const driver::KitShowcase& showcase : driver::KitShowcases()) {
        SCOPED_TRACE(showcase.label);
        Do("open kit_gallery");
        TapControl(showcase.label);
        Do("wait 1");
        const Json state = Do("state");
        EXPECT_EQ(state["screen"], showcase.screenId);
        EXPECT_EQ(state["ready"], true);
    }
    Do("open kit_gallery");
    TapControl("Text popup");
    Do("wait 1");
    Do("back");
    Do("wait 1");
    EXPECT_EQ(Do("state")["screen"], "kit_gallery");
}

INSTANTIATE_TEST_SUITE_P(In, SamplesTest, testing::Values("en", "ar"), [](const auto& info) { return info.param; });

}  // namespace
}  // namespace veltrix::test
