#include "engine/assets/BundleWriter.h"
#include "localization/BuiltInLocalization.h"
#include "localization/fonts/RichFontsController.h"
#include "support/localization/BuiltInStrings.h"
#include "support/net/BackendFixture.h"

namespace veltrix::localization {

namespace {

class FontsTest : public test::BackendFixture {
protected:
    FontsTest() {
        _fonts.Initialize();
        _fonts.FontsUpdated.Subscribe(this, [this] { ++_updates; });
    }

    const RichFont& Bold() const { return *_fonts.GetFont(ProjectFontStyle::BodyBold); }

    const std::string _link{kArabicFontsLink};
    const FontPtr _builtInArabic = Font::System(Font::kArabicFamily, FontWeight::Bold);
    test::BuiltInStrings _strings;
    RichFontsController _fonts{*_strings.controller, BuiltInFontSettings(), {&Resources(), BuiltInDynamicMaterials()}};
    int _updates = 0;
};

TEST_F(FontsTest, LanguagesOfOneEntryShareAllStyles) {
    _strings.SetLanguage("ru");
    EXPECT_EQ(_updates, 0);
    EXPECT_EQ(EnumValues<ProjectFontStyle>().size(), 38u);
    for (const ProjectFontStyle style : EnumValues<ProjectFontStyle>())
        EXPECT_TRUE(_fonts.GetFont(style)->asset->HasCharacter(U'Ж'));
    EXPECT_THROW(RichFontsController(*_strings.controller, {}, {}), std::invalid_argument);
}

TEST_F(FontsTest, TheBuiltInFontServesUntilTheDownloadArrives) {
    _strings.SetLanguage("ar");
    EXPECT_EQ(Bold().asset, _builtInArabic);
    ASSERT_TRUE(RunUntil([&] { return _updates == 2; }));
    EXPECT_EQ(Bold().asset->Name(), "NotoSansArabic-Bold SDF");
    EXPECT_EQ(Bold().material->name, "NotoSansArabic-Bold SDF Material");

    _strings.SetLanguage("en");
    _strings.SetLanguage("ar");
    EXPECT_EQ(Bold().asset->Name(), "NotoSansArabic-Bold SDF") << "now it is cached";
}

TEST_F(FontsTest, ADownloadForALanguageThatWasLeftChangesNothing) {
    _strings.SetLanguage("ar");
    _strings.SetLanguage("en");
    ASSERT_TRUE(RunUntil([&] { return Resources().IsResourceCached(_link); }));
    RunFor(1);
    EXPECT_EQ(_updates, 2);
    EXPECT_EQ(Bold().asset, Font::Default(FontWeight::Bold));
}

TEST_F(FontsTest, ABrokenDownloadIsDroppedAndTheBuiltInFontStays) {
    for (const Bytes& broken : {ToBytes("no bundle"), BundleWriter().AddData("no fonts", AsBytes("x")).Finish()}) {
        _strings.SetLanguage("en");
        ClearEvents();
        Server().Publish(_link, broken);
        _strings.SetLanguage("ar");
        ASSERT_TRUE(RunUntil([&] { return !HandledFailures().empty(); }));
        ASSERT_EQ(HandledFailures().size(), 1u);
        EXPECT_THAT(HandledFailures()[0].json, testing::HasSubstr("Can't parse font bundle from KGAS"));
        EXPECT_FALSE(Resources().IsResourceCached(_link));
        EXPECT_EQ(Bold().asset, _builtInArabic);

        // The asset service's own check for a newer copy fetches it again, which must not start a loop.
        RunFor(3);
        EXPECT_EQ(HandledFailures().size(), 1u);
        Resources().InvalidateResource(_link);
    }
}

}  // namespace

}  // namespace veltrix::localization
