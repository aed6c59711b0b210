/*
 * Walks four served bundles, reads each into a Bundle and checks that the type of every template
 * asset has a registered builder.
 */
#include <gtest/gtest.h>

#include "../PostcardFixture.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/BundleTemplate.h"
#include "liveops/postcard/ui/screen/PostcardWindows.h"

namespace veltrix::postcard::test {
namespace {

class PostcardTemplatesTest : public PostcardFixture {};

// A template whose builder nobody registered shows nothing where its popup or page should be.
TEST_F(PostcardTemplatesTest, EveryServedTemplateHasItsBuilderOnceTheTypeIsBound) {
    const std::unique_ptr<PostcardController> controller = MakeController();
    // Binding precedes the lookups because the builders are asked for in the state that binding
    // leaves.
    PostcardWindows::Bind(*controller);
    int templates = 0;
    for (const std::string name :
         {"107_banner.bundle", "107_banner_alpine.bundle", "107_resources.bundle", "107_resources_alpine.bundle"}) {
        const auto file = Server().Content().Find("liveops/events/" + name);
        // Stops here on a missing file, since its bytes are read next.
        ASSERT_TRUE(file) << name;
        const BundlePtr bundle = Bundle::LoadFromBytes(file->bytes);
        ASSERT_NE(bundle, nullptr) << name;
        for (const BundleAsset& asset : bundle->Assets()) {
            if (asset.kind != AssetKind::Template) continue;
            ++templates;
            EXPECT_TRUE(BundleTemplate::HasBuilder(asset.type))
                << name << ": " << asset.name << " (" << asset.type << ")";
        }
    }
    // Without this count, bundles holding no templates would pass with nothing checked. The total
    // runs over all four, so one bundle may add few.
    EXPECT_GT(templates, 10);
}

}  // namespace
}  // namespace veltrix::postcard::test
