#include <fmt/format.h>

#include "engine/assets/ImageCodec.h"
#include "support/engine/RenderTest.h"

namespace veltrix::test {
namespace {

// A red-to-blue fall over a rect at (10, 10) sized 40 by 30, and a green glow that fades out over a circle at
// (75, 25) of radius 20: the same picture however the gradients' units are written.
constexpr std::string_view kPicture = R"svg(<svg width="100" height="50" viewBox="0 0 100 50"><defs>
    <linearGradient id="fall" {}><stop offset="0" stop-color="#f00"/><stop offset="1" stop-color="#00f"/></linearGradient>
    <radialGradient id="glow" {}><stop offset="0" stop-color="#0f0"/>
        <stop offset="1" stop-color="#0f0" stop-opacity="0"/></radialGradient></defs>
    <rect x="10" y="10" width="40" height="30" fill="url(#fall)"/>
    <circle cx="75" cy="25" r="20" fill="url(#glow)"/></svg>)svg";

TEST(SvgGradientsTest, GradientsSpanTheirShapeInEitherUnits) {
    const std::pair<std::string_view, std::string_view> units[] = {
        {R"(x1="0" y1="0" x2="0" y2="1")", R"(cx="0.5" cy="0.5" r="0.5")"},
        {R"(x2="0" y2="1" gradientUnits="objectBoundingBox")", R"(gradientUnits="objectBoundingBox")"},
        {R"(x1="0%" y1="0%" x2="0%" y2="100%")", R"(cx="50%" cy="50%" r="50%" fx="50%" fy="50%")"},
        {R"(gradientUnits="userSpaceOnUse" x1="0" y1="10" x2="0" y2="40")",
         R"(gradientUnits="userSpaceOnUse" cx="75" cy="25" r="20")"},
    };
    for (const auto& [linear, radial] : units) {
        const auto bitmap = engine::RasterizeSvg(fmt::format(kPicture, linear, radial), 100, 50);
        ASSERT_TRUE(bitmap) << linear;
        // Pixel centres a quarter and three quarters down the rect, then the glow's middle, half way out, and past it.
        EXPECT_THAT(bitmap->At(30, 16), IsColor({200, 0, 55, 255}, 10)) << linear;
        EXPECT_THAT(bitmap->At(30, 32), IsColor({64, 0, 191, 255}, 10)) << linear;
        EXPECT_THAT(bitmap->At(75, 25), IsColor({0, 255, 0, 246}, 10)) << radial;
        EXPECT_THAT(bitmap->At(84, 25), IsColor({0, 255, 0, 134}, 10)) << radial;
        EXPECT_THAT(bitmap->At(93, 25), IsColor({0, 255, 0, 19}, 10)) << radial;
    }
}

}  // namespace
}  // namespace veltrix::test
