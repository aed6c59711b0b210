#include "GameTest.h"
#include "driver/Sample.h"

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

INSTANTIATE_TEST_SUITE_P(In, SamplesTest, testing::Values("en", "ar"), [](const auto& info) { return info.param; });

}  // namespace
}  // namespace veltrix::test
