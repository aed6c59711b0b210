/*
 * Drives the postcard event's interface in simulated time on a window stack with a fixed size,
 * then reads back positions, texts, colours, progress and recorded analytics. The fixture sets
 * screen metrics, starts the event type and opens the event screen for launched events; smaller
 * helpers mount one widget, wallet, tile or banner by itself. Most tests launch an event from a
 * list of tile counts, put its progress or keys into a known state, open the part under test,
 * advance frames and compare. Screen metrics, the clock, the language and a few static settings
 * are shared state, so the order of setup matters, and tests that change the type's statics or the
 * device class put them back. The time offsets used are sums of the settings' own delays, with a
 * small margin around each expected moment.
 */
#include <algorithm>
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "../../events_ui/FixedTheme.h"
#include "../PostcardFixture.h"
#include "core/container/ProjectContext.h"
#include "core/screen/DeviceType.h"
#include "core/screen/ScreenUtils.h"
#include "core/text/ILocalizationListener.h"
#include "engine/assets/BundleTemplate.h"
#include "engine/assets/BundleWriter.h"
#include "engine/assets/Sprites.h"
#include "engine/base/Strings.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Screen.h"
#include "engine/text/Icons.h"
#include "engine/tween/Routes.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/canvas/ScreenSpace.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Mask.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/layout/Layout.h"
#include "liveops/events/gradual/IGradualController.h"
#include "liveops/events_ui/banners/EventBanners.h"
#include "liveops/events_ui/common/CommonRewardSliderPages.h"
#include "liveops/postcard/SubControllerLocalization.h"
#include "liveops/postcard/packages/PostcardEventPackages.h"
#include "liveops/postcard/ui/banner/PostcardEventUiBanner.h"
#include "liveops/postcard/ui/effects/PostcardScreenEffects.h"
#include "liveops/postcard/ui/popups/PostcardPopups.h"
#include "liveops/postcard/ui/screen/PostcardEventScreenVc.h"
#include "liveops/postcard/ui/screen/PostcardEventScreenWallet.h"
#include "liveops/postcard/ui/screen/PostcardWindows.h"
#include "liveops/postcard/ui/widgets/PostcardWinScreenWidget.h"
#include "liveops/postcard/ui_controller/SubControllerUi.h"
#include "localization/files/LocalizationFiles.h"
#include "support/engine/RenderTest.h"
#include "support/engine/SpriteProbe.h"
#include "support/engine/UiTest.h"
#include "support/engine/ZoneRules.h"
#include "support/localization/BuiltInStrings.h"
#include "support/ui/UiKit.h"
#include "ui/framework/windows/UiRoot.h"
#include "ui/framework/windows/WindowsManager.h"
#include "ui/framework/windows/settings/UiSceneSettings.h"
#include "ui/kit/builders/Art.h"
#include "ui/widgets/framework/QuilBaseWidgetController.h"
#include "ui/widgets/header/QuilWidgetButton.h"
#include "ui/widgets/promo/QuilPromoWidgetLockedStateContent.h"

namespace veltrix::postcard::test {
namespace {

/// The postcard type on the framework, with a phone's window stack of 375 x 800 points for its screens.
class PostcardScreenTest : public PostcardFixture {
protected:
    // The screen metrics go in before the base fixture and the window root start, so whatever
    // reads the screen's size there gets this fixture's window. The strings exist before the
    // windows ask the project context for a localization listener, and the type starts last, when
    // both are in place. A derived fixture must therefore choose its size in its constructor,
    // which runs before this.
    void SetUp() override {
        // Metrics are given in pixels while the tests measure in points. With the default scale of
        // 1 both are 375 x 800; with 750 x 844 points at 900/844 the pixels come to about 799.8 x
        // 900.
        const Vec2 pixels = _size * _scale;
        Screen::SetMetrics({.size = pixels, .scale = _scale, .safeArea = {0, 0, pixels.x, pixels.y}});
        PostcardFixture::SetUp();
        _kit.emplace();
        _strings.emplace();
        _windows = &ui::CreateUiRoot();
        _windows->Initialize(core::ProjectContext::TryGetInstance<core::ILocalizationListener>());
        StartType();
    }
    /// The event's banner, shown and subscribed in the windows, as the carousel would have it.
    PostcardEventUiBanner& ShowBanner(const PostcardEvent& event) {
        // The banner goes under the same root node as the screens, so a test can hold a banner and
        // an open screen of one event together and compare them.
        return PostcardFixture::ShowBanner(_windows->GetNode(), event);
    }
    /// What a countdown's label says.
    static std::string CountdownText(const events_ui::CommonEventCountdown* countdown) {
        // A missing countdown or one without a label gives the words "no countdown" instead of a
        // crash, so a comparison of two texts fails readably. Two missing countdowns would compare
        // equal, which is why the callers also check the text against those words or against a
        // literal.
        const Label* label = countdown ? countdown->GetNode()->GetComponentInChildren<Label>(true) : nullptr;
        return label ? label->Text() : std::string("no countdown");
    }
    /// The type as the fixture starts it, with its texts half on the framework's, so that tiles, counters and popups
    /// show the words that `Texts` gives them.
    void StartTypeWithTexts() {
        // The old controller is destroyed before its successor is made, so the two do not exist
        // side by side. Events launched before this call belong to the old type and must not be
        // used afterwards; tests call it first and launch after it.
        _type.reset();
        _type = MakeController();
        auto packages = std::make_unique<ManualPackages>();
        auto banner = std::make_unique<RecordingBanner>();
        auto ui = std::make_unique<RecordingUi>();
        // The raw pointers are taken while the local unique pointers still own the objects,
        // because `Attach` receives them by move and leaves the locals empty. From then on the
        // controller's side owns them and `_packages`, `_banner` and `_ui` are observers, valid as
        // long as this type keeps its parts.
        _packages = packages.get();
        _banner = banner.get();
        _ui = ui.get();
        _type->Attach({.banner = std::move(banner),
                       .ui = std::move(ui),
                       .packages = std::move(packages),
                       .localization = std::make_shared<SubControllerLocalization>(*_type)});
        Start({_type.get()});
        _type->Localization()->Initialize(_controller->Localization());
    }
    void TearDown() override {
        // The windows unload while the type and its events are still there, since open screens
        // hold pointers to events. The check covers a `SetUp` that stopped before the root was
        // made.
        if (_windows) _windows->Unload();
        PostcardFixture::TearDown();
    }

    // Opens the event's screen with the built-in look and runs three frames, so that layout and
    // the opening steps are done before a test measures. The settings carry a plain pointer to the
    // event, so the event has to outlive the screen. A test that opens the screen twice closes or
    // destroys the first and runs frames in between.
    PostcardEventScreenVc& OpenScreen(PostcardEvent& event) {
        PostcardEventScreenSettings settings;
        settings.Ev = &event;
        settings.EventScreenSettings = PostcardEventScreenCreateSettings::BuiltIn();
        settings.Placement = "g_event_banner_active";
        PostcardEventScreenVc* screen = _windows->Open<PostcardEventScreenVc>(std::move(settings));
        EXPECT_NE(screen, nullptr);
        RunFrames(3);
        return *screen;
    }
    /// The resources bundle of a shipped set ("" for the seaside one, "_alpine"), as the back end serves it.
    BundlePtr ResourcesBundle(const std::string& set) {
        // The set's suffix goes straight into the file name: "" gives 107_resources.bundle and
        // "_alpine" gives 107_resources_alpine.bundle. A file that is not found records a failure
        // naming the set and returns null, and the callers stop on that null.
        const auto file = Server().Content().Find("liveops/events/107_resources" + set + ".bundle");
        EXPECT_TRUE(file.has_value()) << set;
        return file ? Bundle::LoadFromBytes(file->bytes) : nullptr;
    }
    /// The cards that the row reports moving to, in order.
    static std::shared_ptr<std::vector<int>> Moves(PostcardViewer& viewer) {
        // The subscription has no owner that ends it, so the list is shared between the caller and
        // the callback and lives as long as the longer of the two. A local vector captured by
        // reference would dangle if the row moved during teardown.
        auto moves = std::make_shared<std::vector<int>>();
        viewer.OnMove.Subscribe(Owner::Forever(), [moves](int card, bool) { moves->push_back(card); });
        return moves;
    }
    /// The tutorials of both modes were seen, so an opening plays no onboarding.
    void SkipTutorial() { _type->CommonData().SetFlag(PostcardCommonFlags::TutorialShown, true); }
    /// The event's own texts, the same in every language.
    void Texts(std::initializer_list<std::pair<std::string, std::string>> texts) {
        // Builds a one-line JSON table with six equal columns per key: the pair k, t becomes {"k":
        // ["t","t","t","t","t","t"]}. The comma test works because the string is longer than its
        // opening brace once an entry is in. Texts go in unescaped, so they must contain neither
        // quotes nor backslashes.
        std::string table = "{";
        for (const auto& [key, text] : texts) {
            if (table.size() > 1) table += ",";
            table += "\"" + key + "\": [";
            for (int language = 0; language < 6; ++language) table += (language ? ",\"" : "\"") + text + "\"";
            table += "]";
        }
        table += "}";
        // The words are stored under `kEventId`, so they reach an event launched with that id and
        // not one that a test launched under another id.
        _type->Localization()->AddEventLocalizationFull(kEventId, localization::LocalizationTextFiles::FromTable(table),
                                                        nullptr);
    }
    // Reports wins in the order given. An id such as "s1_0" names the second card's first tile,
    // both counted from zero. This changes the progress alone: it opens no screen, and what the
    // player has yet to be shown stays unwatched until a screen shows it or `ApplyWatchedStep` is
    // called.
    void Complete(PostcardEvent& event, std::vector<std::string> levels) {
        for (const std::string& level : levels) event.Progress().LevelCompleted(Won(level), 20);
    }

    /// A band under the root, pinned at one edge as the screen's are.
    static Ref<Node> Band(Node* root, const char* name, Vec2 anchor) {
        // Both anchors are the same point, so the band has a fixed size and hangs from one spot on
        // the edge. An anchor at y 1 is the top, where offsets downwards are negative, as in -200
        // for the cards; at y 0 it is the foot, where offsets upwards are positive, as in 40 for
        // the button.
        Node* node = Node::Create(name, root);
        node->SetAnchors(anchor, anchor);
        return Ref<Node>(node);
    }
    /// The screen's bands, bare, for its layout to place.
    static PostcardScreenDynamicConfigurator::Roots Bands(Node* root) {
        // The members are filled by position, so this order has to match the declaration of
        // `Roots`. Two bands swapped here would compile and put the wrong node at each place.
        return {root,
                Band(root, "Timer", {0.5f, 1}),
                Band(root, "TimerKeys", {0.5f, 1}),
                Band(root, "Wallet", {0.5f, 1}),
                Band(root, "Cards", {0.5f, 1}),
                Band(root, "Paginator", {0.5f, 0}),
                Band(root, "Button", {0.5f, 0})};
    }

    /// The win screen's widget of that data, shown in a column of a phone's width, and its content.
    std::pair<widgets::QuilBaseWidgetController*, PostcardWinScreenWidgetContent*> ShowWidget(
        const std::shared_ptr<widgets::QuilBaseWidgetData>& data) {
        // The host is pinned to the top centre with its pivot there too, so content that changes
        // height grows downwards. Its width of 343 is the default window's 375 less 16 on each
        // side.
        Node* host = Node::Create("Widgets", _windows->GetNode());
        host->SetAnchors({0.5f, 1}, {0.5f, 1});
        host->SetPivot({0.5f, 1});
        host->SetSize({343, 400});
        auto* widget =
            ui::UiTemplate::Of<PostcardBaseWidgetController>().Instantiate<widgets::QuilBaseWidgetController>(host);
        // Returns two nulls when the template makes no controller, and a null content when the
        // controller holds some other content type. The tests assert on the parts before using
        // them. They also destroy the host through the widget's parent, as the host itself is not
        // returned.
        if (!widget) return {nullptr, nullptr};
        widget->Initialize(data);
        widget->Show();
        RunFrames(2);
        return {widget, dynamic_cast<PostcardWinScreenWidgetContent*>(widget->Content())};
    }
    /// A wallet of that layout alone on a box of that size, started with `_walletSettings`.
    PostcardEventScreenWallet* ShowWallet(const PostcardEventScreenWalletSettings& layout, Vec2 size) {
        // Keeps the box in `_walletRoot`, which `AddTile` uses as its parent and the tests destroy
        // at the end, so this has to run before any tile is added. The wallet is given the address
        // of `_walletSettings`; as a fixture member that outlives the locals of a test body.
        _walletRoot = veltrix::test::Show(*this, ui::Box().Size(size.x, size.y));
        auto* wallet = ui::Build<PostcardEventScreenWallet>(_walletRoot, PostcardEventScreenWallet::Template(layout));
        if (wallet) wallet->Init(0, &_walletSettings, nullptr, 1);
        return wallet;
    }
    /// A 40-point tile at that place under the wallet's box.
    Node* AddTile(Vec2 place) const {
        Node* tile = Node::Create("Tile", _walletRoot);
        tile->SetSize({40, 40});
        tile->SetAnchoredPosition(place);
        return tile;
    }

    // The window in points. Derived fixtures overwrite it in their constructors, and tests compare
    // frames against it.
    Vec2 _size{375, 800};
    /// Pixels per point.
    float _scale = 1;
    // Left at its defaults. Tests compute their expected times from this same object, so a changed
    // default moves the expectation with the animation.
    const PostcardWalletAnimationSettings _walletSettings;
    Node* _walletRoot = nullptr;
    std::optional<veltrix::test::UiKit> _kit;
    std::optional<veltrix::test::BuiltInStrings> _strings;
    Ref<ui::WindowsManager> _windows;
};

/// A small phone, where the phone layout leaves the cards no free space above them.
class PostcardSmallPhoneScreenTest : public PostcardScreenTest {
protected:
    // Assigned in the constructor because `SetUp` reads the size to set the screen's metrics; an
    // assignment after `SetUp` would leave the window at 375 x 800.
    PostcardSmallPhoneScreenTest() { _size = {320, 568}; }
};

/// A window of 800 x 900 pixels at two per point: square enough to be taken for a tablet, and short.
class PostcardSquarishScreenTest : public PostcardScreenTest {
protected:
    // At 400 x 450 the height is the scarce side: a card as wide as the window allows would be
    // about 368 high and leave some 80 points for everything else, so the layout has to shrink it.
    PostcardSquarishScreenTest() { _size = {400, 450}; }
};

// Checks the vertical order on a window where space is short: the card, then the dots, then the
// button, with the button's foot still inside the window. The list passed to `Balance` has one
// entry per card, giving its number of tiles, so {4, 4} is two cards of four.
TEST_F(PostcardSquarishScreenTest, TheCardTheDotsAndThePlayPillStandApartOnTheScreen) {
    SkipTutorial();
    PostcardEvent& event = Launch(Balance({4, 4}));
    PostcardEventScreenVc& screen = OpenScreen(event);
    const Rect card = veltrix::test::FrameOf(screen.Viewer()->StageViews()[0]->GetNode());
    const Rect dots = veltrix::test::FrameOf(screen.Paginator()->GetNode());
    const Rect pill = veltrix::test::FrameOf(screen.PlayButton()->GetNode());
    // The order checks below would also hold for a card squeezed to nothing, so a least width is
    // asked for first.
    EXPECT_GT(card.width, 150);
    EXPECT_LE(card.y + card.height, dots.y);
    EXPECT_LE(dots.y + dots.height, pill.y);
    // Frames run downwards from the top here, so y plus height is an element's foot, and the
    // window's height is the limit for the lowest one.
    EXPECT_LE(pill.y + pill.height, _size.y);
}

/// The squarish window as a phone's window resized to it: 800 x 900 pixels at 16 to the 15 points, so that the
/// tiles' edges fall between pixels.
class PostcardResizedWindowScreenTest : public PostcardScreenTest {
protected:
    // 750 points at 900/844 pixels a point are about 799.8 pixels, and 844 points are 900. With
    // such a factor a tile's edge seldom falls on a whole pixel, which is the condition this
    // fixture exists to produce.
    PostcardResizedWindowScreenTest() {
        _size = {750, 844};
        _scale = 900.0f / 844;
    }
    // Empty until the test has its screen laid out. Made in the test and not in `SetUp`, it exists
    // just for the frames that are to be captured.
    std::optional<veltrix::test::OffscreenGraphics> _graphics;
};

// Puts a picture of one unmistakable colour under the closed tiles, draws the screen off-screen
// and counts the pixels where that colour comes through. Tiles that are rounded separately to
// pixels could leave seams between them; the expected count is zero.
TEST_F(PostcardResizedWindowScreenTest, NoHairOfThePictureShowsAlongTheClosedTilesEdges) {
    SkipTutorial();
    PostcardEvent& event = Launch(Balance({4, 4}));
    PostcardEventScreenVc& screen = OpenScreen(event);
    PostcardStageView& card = *screen.Viewer()->StageViews()[0];
    ASSERT_NE(card.Picture(), nullptr);
    // A magenta picture, a colour that no tile, cover, frame or backdrop has.
    card.Picture()->SetSprite(Sprite::Create(Texture::Create(Bitmap(8, 8, {255, 0, 255, 255}))));
    _graphics.emplace();
    RunFrames(2);
    const veltrix::test::Picture shot{_graphics->Capture()};
    const Rect pixels = ScreenRectOf(*card.GetNode());
    // The scan below proves nothing on an empty rectangle, so the card has to cover a good part of
    // the picture first.
    ASSERT_GT(pixels.width, 400);
    int shown = 0;
    // Rounding the near edge up and the far edge down keeps the scan to pixels wholly inside the
    // card. A card from 10.3 to 20.7 is read from 11 to 19, so the blended pixels of its own rim
    // are not blamed on the tiles.
    for (int y = CeilToInt(pixels.y); y < FloorToInt(pixels.Max().y); ++y) {
        for (int x = CeilToInt(pixels.x); x < FloorToInt(pixels.Max().x); ++x) {
            const Color32 pixel = shot.At(x, y);
            // Counts partly blended pixels too. Over a grey, magenta mixed in with share a lifts
            // red and blue above green by 255 times a, whatever the grey, so a share of about a
            // tenth already passes the threshold of 24, while small colour casts of the art do
            // not.
            if (pixel.r > pixel.g + 24 && pixel.b > pixel.g + 24) ++shown;
        }
    }
    EXPECT_EQ(shown, 0) << "pixels of the picture show round its closed tiles";
}

// On a 320 x 568 window the countdown and the counter in the card's header are close together. The
// test compares their vertical spans and accepts them touching but not overlapping.
TEST_F(PostcardSmallPhoneScreenTest, TheCountdownStaysClearOfTheCardsCounter) {
    SkipTutorial();
    PostcardEvent& event = Launch(Balance({4, 4}));
    PostcardEventScreenVc& screen = OpenScreen(event);
    ASSERT_NE(screen.CurrentTimer(), nullptr);
    const auto& cards = screen.Viewer()->StageViews();
    ASSERT_FALSE(cards.empty());
    ASSERT_NE(cards[0]->Counter(), nullptr);
    // Only the vertical spans matter: the counter sits in the card's header band, centred under the countdown.
    const Rect timer = screen.CurrentTimer()->GetNode()->Parent()->WorldRect();
    const Rect counter = cards[0]->Counter()->GetNode()->WorldRect();
    // A label that was not laid out has no height and cannot overlap anything, so both heights are
    // checked before the comparison.
    ASSERT_GT(timer.height, 0);
    ASSERT_GT(counter.height, 0);
    // The shared span runs from the lower of the two tops to the higher of the two feet. For 60 to
    // 96 against 100 to 120 that is 100 to 96, which is empty, so the foot not exceeding the top
    // means no overlap.
    const float top = std::max(timer.y, counter.y);
    const float bottom = std::min(timer.y + timer.height, counter.y + counter.height);
    EXPECT_LE(bottom, top) << "countdown " << timer.y << "+" << timer.height << ", counter " << counter.y << "+"
                           << counter.height;
}

// Checks the layout through the real screen: the card is as wide as the root less 16 points a
// side, and the viewer takes the same length as its height, so cards are square. It also fixes the
// starting state of a fresh event, with the first card playing, the second locked and tile "s0_0"
// selected.
TEST_F(PostcardScreenTest, PhoneLayoutPutsTheCardButtonAndPaginatorWhereTheBandsSay) {
    SkipTutorial();
    PostcardEvent& event = Launch(Balance({9, 9}));
    PostcardEventScreenVc& screen = OpenScreen(event);

    // The bands of the screen's own root, which the safe area sizes.
    Node* root = screen.Viewer()->GetNode()->Parent();
    EXPECT_FLOAT_EQ(screen.Layout()->CardSize(), root->Width() - 32);
    EXPECT_FLOAT_EQ(screen.Viewer()->GetNode()->Height(), screen.Layout()->CardSize());
    // The first card plays: nine tiles of a 3 x 3 grid, and its first tile is selected.
    const auto& cards = screen.Viewer()->StageViews();
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0]->State(), StageState::Playing);
    EXPECT_EQ(cards[1]->State(), StageState::Locked);
    EXPECT_EQ(cards[0]->LevelViews().size(), 9u);
    ASSERT_NE(screen.SelectedLevelView(), nullptr);
    EXPECT_EQ(screen.SelectedLevelView()->Level().levelId, "s0_0");
}

// Runs the configurator on bare bands, without a screen, so the numbers depend on nothing but the
// root's size and the mode. On 375 x 800 the card starts 200 below the top and is 343 high, so its
// foot is at 543, which is 257 above the bottom edge; the dots at 213 and the button at 40 lie
// below it.
TEST_F(PostcardScreenTest, OnA375By800RootTheCardIs343WideAt200AndTheButtonAt40) {
    Node* root = Node::Create("Root", _windows->GetNode());
    root->SetSize({375, 800});
    PostcardScreenDynamicConfigurator::Roots roots = Bands(root);
    auto* layout = root->AddComponent<PostcardScreenDynamicConfigurator>(roots);
    Node* badge = Band(root, "Badge", {0.5f, 1});
    // The badge is not one of the roots given to the constructor. It is handed over before
    // `Configure`, which is the call that places the bands.
    layout->SetAvatarBadgeRoot(badge);
    layout->Configure(false);
    EXPECT_FLOAT_EQ(layout->CardSize(), 343);
    EXPECT_FLOAT_EQ(roots.cardsRoot->AnchoredPosition().y, -200);
    EXPECT_FLOAT_EQ(roots.cardsRoot->Height(), 343);
    EXPECT_FLOAT_EQ(roots.paginatorRoot->AnchoredPosition().y, 213);
    EXPECT_FLOAT_EQ(roots.buttonRoot->AnchoredPosition().y, 40);
    EXPECT_FLOAT_EQ(badge->AnchoredPosition().y, -60);

    // A short root gives the middle its most and no share goes below zero; the card gives up width to fit above it.
    root->SetSize({320, 480});
    layout->Configure(false);
    const float least = PostcardScreenDynamicConfigurator::kLeastShareUnit;
    // Here the height decides. The fixed parts leave 480 - 24 - 188 - 24 = 244, less two and a
    // half least shares, while the width rule alone would allow 320 - 32 = 288.
    EXPECT_FLOAT_EQ(layout->CardSize(), 480 - 24 - 188 - 24 - 2.5f * least);
    EXPECT_FLOAT_EQ(roots.cardsRoot->AnchoredPosition().y, -118 - least);
    EXPECT_FLOAT_EQ(roots.buttonRoot->AnchoredPosition().y, 24);
    EXPECT_FLOAT_EQ(badge->AnchoredPosition().y, -48);

    // The keys mode makes room for the wallet band.
    root->SetSize({375, 800});
    // The argument chooses the mode: false lays out for own levels, true for keys. In keys mode
    // the wallet stands 52 below the top and the countdown's band is 36 high.
    layout->Configure(true);
    EXPECT_FLOAT_EQ(roots.walletRoot->AnchoredPosition().y, -52);
    EXPECT_FLOAT_EQ(roots.timerRootThroughProgress->Height(), 36);
}

// A tablet's card is a share of the root's height, and its countdown, or wallet, has its own offset by orientation.
TEST_F(PostcardScreenTest, OnATabletTheCardIsAShareOfTheHeightAndTheBandsSplitWhatIsLeft) {
    // The expected offsets are written as sums so that the bands can be told apart. In portrait
    // the card's top is at 24 + 44 + 48 + 82 + 36 = 234 and its foot at 234 + 590 = 824, or 356
    // above the bottom, which clears the dots at 3 x 82 + 50 = 296.
    struct Case {
        Vec2 size;
        bool keys;
        float card, countdown, cards, paginator, button;
    };
    // Portrait levels: 1180 - 262 fixed leave 918, the card takes 590 and four shares split 328.
    // Landscape keys: 820 - 214 fixed leave 606, the card takes 451 and four shares split 155.
    const Case cases[] = {{{820, 1180}, false, 590, -68, -(24 + 44 + 48 + 82 + 36), 3 * 82 + 50, 2 * 82},
                          {{1180, 820}, true, 451, -56, -(12 + 44 + 48 + 38.75f + 36), 3 * 38.75f + 50, 2 * 38.75f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.x << " x " << c.size.y << (c.keys ? " keys" : " levels"));
        // Metrics, detector and root are all set to the same case before the layout is built,
        // because the layout takes its class from the device and its lengths from the root.
        Screen::SetMetrics({.size = c.size, .scale = 1, .safeArea = {0, 0, c.size.x, c.size.y}});
        // The device's class is read once; a new detector reads it again.
        core::ScreenUtils::SetDeviceTypeDetector(std::make_shared<core::DeviceTypeDetectorCommon>());
        ASSERT_TRUE(core::ScreenUtils::IsTablet());
        Node* root = Node::Create("Root", _windows->GetNode());
        root->SetSize(c.size);
        PostcardScreenDynamicConfigurator::Roots roots = Bands(root);
        auto* layout = root->AddComponent<PostcardScreenDynamicConfigurator>(roots);
        Node* badge = Band(root, "Badge", {0.5f, 1});
        layout->SetAvatarBadgeRoot(badge);
        layout->Configure(c.keys);
        EXPECT_FLOAT_EQ(layout->CardSize(), c.card);
        EXPECT_FLOAT_EQ(roots.cardsRoot->Height(), c.card);
        // The two modes use different countdown bands, so the check follows the mode. The wallet's
        // band is expected at the same offset in both.
        Node* countdown = c.keys ? roots.timerRootThroughProgress.Get() : roots.timerRoot.Get();
        EXPECT_FLOAT_EQ(countdown->AnchoredPosition().y, c.countdown);
        EXPECT_FLOAT_EQ(roots.walletRoot->AnchoredPosition().y, c.countdown);
        EXPECT_FLOAT_EQ(roots.cardsRoot->AnchoredPosition().y, c.cards);
        EXPECT_FLOAT_EQ(roots.paginatorRoot->AnchoredPosition().y, c.paginator);
        EXPECT_FLOAT_EQ(roots.buttonRoot->AnchoredPosition().y, c.button);
        EXPECT_FLOAT_EQ(badge->AnchoredPosition().y, -60);
        // The next case builds a root of the same name under the same parent, so this one goes
        // first.
        Destroy(root);
    }
    const Vec2 pixels = _size * _scale;
    // The device class is cached outside the fixture, so the phone metrics and a fresh detector
    // are restored here. Without that, later tests in the same process would be laid out as on a
    // tablet.
    Screen::SetMetrics({.size = pixels, .scale = _scale, .safeArea = {0, 0, pixels.x, pixels.y}});
    core::ScreenUtils::SetDeviceTypeDetector(std::make_shared<core::DeviceTypeDetectorCommon>());
}

// Checks relations instead of fixed numbers over four window shapes in both modes: the card stays
// within the side margins and above the dots, and the dots stay above the button. One layout
// object is configured again and again, so it also shows that nothing is carried over from the
// previous size.
TEST_F(PostcardScreenTest, OnEveryShapeOfWindowTheCardFitsBetweenTheTopBandsAndTheDotsAboveThePlayPill) {
    Node* root = Node::Create("Root", _windows->GetNode());
    PostcardScreenDynamicConfigurator::Roots roots = Bands(root);
    auto* layout = root->AddComponent<PostcardScreenDynamicConfigurator>(roots);
    const PostcardEventScreenDynamicConfiguratorSettings s;
    // A phone, a small phone, a squarish window (800 x 900 pixels at two per point) and a short wide one.
    for (const Vec2& size : {Vec2{390, 844}, Vec2{320, 568}, Vec2{400, 450}, Vec2{560, 420}}) {
        for (const bool keys : {false, true}) {
            root->SetSize(size);
            layout->Configure(keys);
            const float card = layout->CardSize();
            // The cards hang from the top with a negative offset, so its negation is the distance
            // down to the card. On 375 x 800 this would give 200 + 343 = 543.
            const float cardBottom = -roots.cardsRoot->AnchoredPosition().y + card;
            // The dots and the button are measured up from the foot; subtracting offset and height
            // from the window's height turns that into a distance from the top, comparable with
            // the card's foot.
            const float dotsTop = size.y - roots.paginatorRoot->AnchoredPosition().y - s.PhoneConstPaginator;
            const float pillTop = size.y - roots.buttonRoot->AnchoredPosition().y - s.PhoneConstButton;
            SCOPED_TRACE(testing::Message() << size.x << " x " << size.y << (keys ? " keys" : " levels"));
            // A card shrunk to nothing would satisfy the order checks, so a least size is required
            // in each shape.
            EXPECT_GT(card, 100);
            EXPECT_LE(card, size.x - 2 * s.PhoneConstCardXOffset);
            EXPECT_LE(cardBottom, dotsTop);
            EXPECT_LE(dotsTop + s.PhoneConstPaginator, pillTop);
        }
    }
}

// A drag of two points is enough to change the card, and its length does not matter beyond its
// direction. The content's x is minus one step per card, so the second card rests at -step and the
// first at 0.
TEST_F(PostcardScreenTest, AnyDragPagesOneCardAndEitherEndSnapsBack) {
    SkipTutorial();
    PostcardEvent& event = Launch(Balance({4, 4, 4}));
    PostcardEventScreenVc& screen = OpenScreen(event);
    PostcardViewer& viewer = *screen.Viewer();
    const auto moves = Moves(viewer);
    // Imitates a finger by moving the content between the start and end calls. One frame runs
    // before the clock is moved on, so that the snap has begun, and the extra 0.05 s carries it
    // past its end.
    const auto drag = [&](float dx) {
        viewer.OnDragStarted();
        Node* content = viewer.Content();
        content->SetAnchoredPosition(content->AnchoredPosition() + Vec2(dx, 0));
        viewer.OnDragEnded();
        RunFrames(1);
        FastForward(PostcardViewer::kMoveDuration + 0.05);
    };
    // One step is a card's width plus the gap between cards. The 343 is the card of a 375-wide
    // window.
    const float step = 343 + viewer.CardSpace();

    drag(-2);
    EXPECT_EQ(viewer.SelectedSlideIndex(), 1);
    EXPECT_NEAR(viewer.Content()->AnchoredPosition().x, -step, 0.5f);
    drag(40);
    EXPECT_EQ(viewer.SelectedSlideIndex(), 0);
    // Past the first card the row comes back, and still reports the move.
    drag(30);
    EXPECT_EQ(viewer.SelectedSlideIndex(), 0);
    EXPECT_NEAR(viewer.Content()->AnchoredPosition().x, 0, 0.5f);
    // The last entry is the drag past the first card: it changes nothing for the player but is
    // reported as a move to card 0 all the same, so listeners must accept a report of the card
    // they already show.
    EXPECT_EQ(*moves, (std::vector<int>{1, 0, 0}));
}

// Separates the click from the move: a drag against either end snaps back without a click,
// although the move itself is still reported.
TEST_F(PostcardScreenTest, ADragClicksOnlyWhenACardLiesThatWay) {
    SkipTutorial();
    PostcardEvent& event = Launch(Balance({4, 4, 4}));
    PostcardViewer& viewer = *OpenScreen(event).Viewer();
    // The action is kept by the row beyond this scope, so the counter is shared and not a local
    // captured by reference.
    auto clicks = std::make_shared<int>(0);
    // Only the click is swapped: the row has its cards already.
    viewer.Open(Action(Owner::Forever(), [clicks] { ++*clicks; }), nullptr);
    // The clicks are running totals. They go 0, 1, 2, 2, 3: no click at the left end, two on the
    // way to the last card, none past it, and one on the way back.
    struct Case {
        float dx;
        int card;
        int clicks;
    };
    // Right on the first card, then left twice to the last, then left again past it.
    for (const Case& c : {Case{30, 0, 0}, Case{-30, 1, 1}, Case{-30, 2, 2}, Case{-30, 2, 2}, Case{30, 1, 3}}) {
        SCOPED_TRACE(c.dx);
        viewer.OnDragStarted();
        Node* content = viewer.Content();
        content->SetAnchoredPosition(content->AnchoredPosition() + Vec2(c.dx, 0));
        viewer.OnDragEnded();
        FastForward(PostcardViewer::kMoveDuration + 0.05);
        EXPECT_EQ(viewer.SelectedSlideIndex(), c.card);
        EXPECT_EQ(*clicks, c.clicks);
    }
}

// Covers four rules of the row's moves: how a target outside the row is resolved, how the cards
// out of view are dimmed, what becomes of a move that another interrupts, and that a change of
// card width corrects the position without reporting a move.
TEST_F(PostcardScreenTest, TheRowLandsWhereAMoveSaysDimsTheOthersAndARotationSnapsBackUnreported) {
    SkipTutorial();
    PostcardEvent& event = Launch(Balance({4, 4, 4}));
    PostcardEventScreenVc& screen = OpenScreen(event);
    PostcardViewer& viewer = *screen.Viewer();
    const auto moves = Moves(viewer);
    const float step = 343 + viewer.CardSpace();
    struct Case {
        int target;
        bool clamped;
        int card;
    };
    // Past the last card an unclamped move comes round to the first; a clamped one stops at the last.
    for (const Case& c : {Case{3, false, 0}, Case{4, false, 1}, Case{5, true, 2}, Case{1, true, 1}}) {
        SCOPED_TRACE(c.target);
        // With three cards an unclamped target is taken round the row, so 3 gives 0 and 4 gives 1,
        // while a clamped 5 stops at 2. The position check shows that the content rests at the
        // resolved card and not out at the requested one.
        viewer.MoveContentToSlideIndex(c.target, false, 0, true, c.clamped);
        FastForward(PostcardViewer::kMoveDuration + 0.05);
        EXPECT_EQ(viewer.SelectedSlideIndex(), c.card);
        EXPECT_NEAR(viewer.Content()->AnchoredPosition().x, -step * float(c.card), 0.5f);
        for (int card = 0; card < 3; ++card) {
            EXPECT_NEAR(viewer.StageViews()[size_t(card)]->Alpha(), card == c.card ? 1 : 0.2f, 1e-3f) << card;
        }
    }
    // Reports carry the card that was reached, not the target asked for: 3, 4, 5 and 1 are
    // reported as 0, 1, 2 and 1.
    EXPECT_EQ(*moves, (std::vector<int>{0, 1, 2, 1}));

    // A move asked for during another ends the first at once, with its own completion.
    auto ended = std::make_shared<int>(0);
    viewer.MoveContentToSlideIndex(2, true, PostcardViewer::kMoveDuration, true, false,
                                   Action(Owner::Forever(), [ended] { ++*ended; }));
    RunFrames(1);
    viewer.MoveContentToSlideIndex(0, true, PostcardViewer::kMoveDuration, true, false);
    // The count is already one here, before any frame has run since the second call. The
    // interrupted move's completion is therefore called from inside the new move, and code in such
    // a completion must cope with a move being started.
    EXPECT_EQ(*ended, 1);
    FastForward(PostcardViewer::kMoveDuration + 0.05);
    EXPECT_EQ(viewer.SelectedSlideIndex(), 0);

    viewer.MoveContentToSlideIndex(1, false, 0, true, false);
    // The count is taken after the move to card 1, so a single extra report from the orientation
    // change would show.
    const size_t reported = moves->size();
    viewer.OnOrientationChanged(300);
    EXPECT_EQ(moves->size(), reported);
    // The new card width is 300, so a step becomes 300 plus the gap. The selected card 1 sits at
    // minus one step and the third card's own place is two steps along.
    EXPECT_NEAR(viewer.Content()->AnchoredPosition().x, -(300 + viewer.CardSpace()), 0.5f);
    EXPECT_NEAR(viewer.StageViews()[2]->GetNode()->AnchoredPosition().x, 2 * (300 + viewer.CardSpace()), 0.5f);
}

// The edge case of the row's arithmetic: one card has no neighbour, so the content is 343 wide
// with no gap added. Going round a row of one, target 1 comes back to card 0 at x 0.
TEST_F(PostcardScreenTest, ARowOfOneCardIsOneCardWideWithNoGap) {
    SkipTutorial();
    PostcardEvent& event = Launch(Balance({4}));
    PostcardViewer& viewer = *OpenScreen(event).Viewer();
    EXPECT_EQ(viewer.Content()->SizeDelta(), Vec2(343, 0));
    viewer.MoveContentToSlideIndex(1, false, 0, true, false);
    EXPECT_EQ(viewer.SelectedSlideIndex(), 0) << "one past the only card comes round to it";
    EXPECT_NEAR(viewer.Content()->AnchoredPosition().x, 0, 0.5f);
}

// Finds the current card's dot by its colour and requires a contrast of at least 2 against four
// backdrop colours. The dots' colours are read from the built screen, so a change of palette is
// caught here.
TEST_F(PostcardScreenTest, TheDotOfTheCardInViewStandsOutOnEveryShippedBackdrop) {
    SkipTutorial();
    PostcardEvent& event = Launch(Balance({4, 4, 4}));
    PostcardEventScreenVc& screen = OpenScreen(event);
    ASSERT_NE(screen.Paginator(), nullptr);
    std::vector<Color> dots;
    for (const Image* dot : screen.Paginator()->GetNode()->GetComponentsInChildren<Image>()) {
        dots.push_back(dot->GetColor());
    }
    ASSERT_EQ(dots.size(), 3u);
    // The selected dot is the one whose colour occurs once. That needs three cards at least: with
    // two, both colours would occur once and the first dot would be taken whichever card was in
    // view.
    const auto selected = std::ranges::find_if(dots, [&](Color dot) { return std::ranges::count(dots, dot) == 1; });
    ASSERT_NE(selected, dots.end());

    // The contrast ratio of two opaque colours, by their relative luminance.
    const auto luminance = [](Color c) {
        // Undoes the sRGB encoding of a channel before weighting, since luminance is defined on
        // linear light. White comes out as 1 and black as 0.
        const auto linear = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
        return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
    };
    const auto contrast = [&](Color a, Color b) {
        // The 0.05 on both sides keeps the division finite for black. Black on white gives 1.05 /
        // 0.05 = 21, and two equal colours give 1. Dividing the larger by the smaller makes the
        // order of the arguments irrelevant.
        const float la = luminance(a) + 0.05f, lb = luminance(b) + 0.05f;
        return std::max(la, lb) / std::min(la, lb);
    };
    // The sides and middles of the seaside and the alpine screens.
    for (const uint32_t backdrop : {0x2E6FD8u, 0x5AA7F5u, 0x1A8A66u, 0x49C495u}) {
        EXPECT_GE(contrast(*selected, Color::Hex(backdrop)), 2) << Color::Hex(backdrop).ToHexRgb();
    }
}

// Without the tutorial flag the screen opens in a waiting state with its controls unwired. After
// the onboarding delay the popup fails to open, and the screen has to leave that state by itself,
// or the player would face dead controls.
TEST_F(PostcardScreenTest, ControlsAreWiredOnceWhenTheTutorialCannotOpen) {
    // No tutorial popup opens here; the screen must not wait for its close.
    PostcardEvent& event = Launch(Balance({4}));
    PostcardEventScreenVc& screen = OpenScreen(event);
    EXPECT_TRUE(screen.IsWaitTutorial());
    EXPECT_FALSE(screen.IsControlsWired());

    FastForward(PostcardEventScreenVc::kOnboardingDelay + 0.1);
    EXPECT_FALSE(screen.IsWaitTutorial());
    EXPECT_TRUE(screen.IsControlsWired());
    EXPECT_TRUE(screen.IsNavigationEnabled());
    // The flag is set although no popup was shown, so a tutorial that cannot open is not tried
    // again at the next opening.
    EXPECT_TRUE(_type->CommonData().HasFlag(PostcardCommonFlags::TutorialShown));
    // Wired once: a move reaches the screen a single time.
    auto moves = std::make_shared<int>(0);
    screen.Viewer()->OnMove.Subscribe(Owner::Forever(), [moves](int, bool) { ++*moves; });
    screen.Viewer()->MoveContentToSlideIndex(0, false, 0, true, true);
    EXPECT_EQ(*moves, 1);
}

// The flag lives in the data common to the type, not in the event. After the first opening has run
// through its delay, a second opening of the screen goes straight on without waiting.
TEST_F(PostcardScreenTest, TheTutorialOpensByItselfOnceForEveryPostcardEventWhateverItsMode) {
    PostcardEvent& own = Launch(Balance({4}));
    ASSERT_FALSE(own.IsThroughProgress());
    PostcardEventScreenVc& first = OpenScreen(own);
    EXPECT_TRUE(first.IsWaitTutorial());
    FastForward(PostcardEventScreenVc::kOnboardingDelay + 0.1);
    EXPECT_TRUE(_type->CommonData().HasFlag(PostcardCommonFlags::TutorialShown));
    // The first screen is destroyed and two frames pass before the second is opened, so the answer
    // comes from a new screen reading the stored flag and not from the old one's state.
    Destroy(first.GetNode());
    RunFrames(2);
    EXPECT_FALSE(OpenScreen(own).IsWaitTutorial());
}

// The second argument of `Balance` makes a keys event, which `IsThroughProgress` confirms. The
// same common flag silences the tutorial in this mode too.
TEST_F(PostcardScreenTest, AKeysEventOpensNoTutorialToAPlayerWhoHasSeenIt) {
    _type->CommonData().SetFlag(PostcardCommonFlags::TutorialShown, true);
    PostcardEvent& event = Launch(Balance({4}, true));
    ASSERT_TRUE(event.IsThroughProgress());
    EXPECT_FALSE(OpenScreen(event).IsWaitTutorial());
}

// The recording interface refuses to open the rewards popup, so no close will ever be reported for
// it. The screen must stop waiting and enable navigation on its own once the celebration and the
// hold are over.
TEST_F(PostcardScreenTest, ARewardWhosePopupDoesNotOpenGivesTheControlsBack) {
    SkipTutorial();
    _ui->opensRewards = false;
    PostcardEvent& event = Launch(Balance({1, 1}));
    Complete(event, {"s0_0"});
    ASSERT_TRUE(event.Progress().IsUnwatchedAward() || event.Progress().IsUnwatchedReward());
    PostcardEventScreenVc& screen = OpenScreen(event);
    EXPECT_TRUE(screen.IsSubscribed());
    EXPECT_TRUE(screen.IsWaitReward());
    EXPECT_FALSE(screen.IsNavigationEnabled());

    // The stage's win animation, its hold and the popup that does not open.
    FastForward(1);
    EXPECT_TRUE(screen.IsWaitReward());
    // Together with the second already run this makes 1.6 s for the card's win, then the hold,
    // then a second to spare for the attempt to open the popup.
    FastForward(0.6 + PostcardEventScreenVc::kRewardHold + 1);
    EXPECT_TRUE(screen.IsSubscribed());
    EXPECT_FALSE(screen.IsWaitReward());
    EXPECT_TRUE(screen.IsControlsWired());
    EXPECT_TRUE(screen.IsNavigationEnabled());
}

// One card of one tile is finished by the keys that a new event starts with. The single tile opens
// without a press here; in another test five keys that pay for one tile of four wait for the
// button.
TEST_F(PostcardScreenTest, FinishingTheLastStageByKeysKeepsItsCardAsItWas) {
    // One stage of one tile that the initial keys pay for: the batch completes the event.
    SkipTutorial();
    PostcardEvent& event = Launch(Balance({1}, true));
    ASSERT_TRUE(event.IsThroughProgress());
    PostcardEventScreenVc& screen = OpenScreen(event);
    FastForward(PostcardEventScreenVc::kOnboardingDelay + 0.1);
    EXPECT_TRUE(screen.IsUnlocking());
    FastForward(4);

    EXPECT_TRUE(event.Progress().IsComplete());
    const auto& cards = screen.Viewer()->StageViews();
    ASSERT_EQ(cards.size(), 1u);
    // Not rebuilt as playable: its one tile stays one, and the button shows the won state.
    EXPECT_EQ(cards[0]->LevelViews().size(), 1u);
    EXPECT_EQ(screen.PlayButton()->TextState(), PostcardMultiTextButtonThreeStates::States::GoNext);
    // Ten starting keys less the tile's four leave six. Had the card been rebuilt and paid for
    // again, the balance would be lower.
    EXPECT_EQ(event.Progress().Currency().CurrentBalance(), 6u);
}

// A finished event opens on its last card with the countdown's label hidden and its timer stopped.
// The button then moves the row round, and no play action is sent for those presses.
TEST_F(PostcardScreenTest, ACompleteEventHidesItsCountdownAndThePlayButtonWalksTheCardsRound) {
    SkipTutorial();
    PostcardEvent& event = Launch(Balance({1, 1, 1}));
    // Seen before, so that its end is kept for the player to see.
    event.MetaData().SetFlag(PostcardEventFlags::ScreenShown);
    Complete(event, {"s0_0", "s1_0", "s2_0"});
    ASSERT_TRUE(event.Progress().IsComplete());
    // Marks the wins as already watched. Left unwatched, the screen would first celebrate them,
    // and the button would not be free yet.
    event.Progress().ApplyWatchedStep();
    PostcardEventScreenVc& screen = OpenScreen(event);
    auto* countdown = screen.CurrentTimer()->GetNode()->GetComponent<events_ui::CommonEventCountdown>();
    ASSERT_NE(countdown, nullptr);
    EXPECT_FALSE(countdown->IsLabelShown());
    EXPECT_FALSE(countdown->HasWallClockTimer());
    EXPECT_EQ(screen.PlayButton()->TextState(), PostcardMultiTextButtonThreeStates::States::GoNext);

    // Each press shows the next card, and after the last the first.
    PostcardViewer& viewer = *screen.Viewer();
    // Starts with the card shown on opening, which is the last, so three presses give 2, 0, 1, 2
    // and show the wrap in the first step.
    std::vector<int> shown{viewer.SelectedSlideIndex()};
    for (int press = 0; press < 3; ++press) {
        screen.OnPlayButtonClick();
        FastForward(PostcardViewer::kMoveDuration + 0.05);
        shown.push_back(viewer.SelectedSlideIndex());
    }
    EXPECT_EQ(shown, (std::vector<int>{2, 0, 1, 2}));
    EXPECT_EQ(screen.PlayButton()->TextState(), PostcardMultiTextButtonThreeStates::States::GoNext);
    EXPECT_TRUE(Sent("lo_screen_action").empty()) << "nothing is played";
}

// Drives the button directly, apart from the screen's own logic. A card in view before the one to
// play gives `GoNext`, one after it `GoBack`, the same card `Current`; setting a price turns it to
// `Open`, and a win returns it to `GoNext` and hides the price.
TEST_F(PostcardScreenTest, ThePlayButtonSaysWhereATapLeadsAndRowsAPriceWithItsKeyInTheMiddle) {
    SkipTutorial();
    PostcardEvent& event = Launch(Balance({4, 4}));
    PostcardEventScreenVc& screen = OpenScreen(event);
    PostcardPlayButton& button = *screen.PlayButton();
    using enum PostcardMultiTextButtonThreeStates::States;
    button.SetPlayIndex(2);
    for (const auto& [inView, state] : {std::pair{0, GoNext}, std::pair{3, GoBack}, std::pair{2, Current}}) {
        button.SetCurrentIndex(inView);
        EXPECT_EQ(button.TextState(), state) << inView;
    }
    Node* node = button.GetNode();
    Node* text = node->Find("Text");
    Node* key = node->Find("Currency");
    Node* price = node->Find("Price");
    EXPECT_FALSE(key->IsActiveSelf());
    // Without a price the text's anchors stretch to the far corner, so it has no width of its own.
    // With a price the text gets a measured width and a place in the row, which the checks below
    // use.
    EXPECT_EQ(text->AnchorMax(), Vec2(1, 1)) << "without a price the text spans the button";

    button.SetPrice(0);
    EXPECT_EQ(button.TextState(), Open);
    EXPECT_EQ(button.PriceText(), "1") << "a free tile is shown at one key";
    EXPECT_TRUE(key->IsActiveSelf());
    const PostcardPlayButtonSettings s;
    const float t = text->Width();
    const float p = price->Width();
    EXPECT_FLOAT_EQ(text->Height(), s.Height);
    // Positions are centres, so neighbours are half of one width plus the spacing plus half of the
    // other apart. The next check does the same for the price with `Spacing2`.
    EXPECT_NEAR(key->AnchoredPosition().x - text->AnchoredPosition().x, t / 2 + s.Spacing1 + key->Width() / 2, 1e-3f);
    EXPECT_NEAR(price->AnchoredPosition().x - key->AnchoredPosition().x, key->Width() / 2 + s.Spacing2 + p / 2, 1e-3f);
    // The row as a whole is centred, not its text: the middle between the text's left edge and the
    // price's right edge has to be the middle of the button.
    const float left = text->AnchoredPosition().x - t / 2;
    const float right = price->AnchoredPosition().x + p / 2;
    EXPECT_NEAR((left + right) / 2, node->Width() / 2, 1e-3f) << "one centred row";

    button.SetWon();
    EXPECT_EQ(button.TextState(), GoNext);
    EXPECT_FALSE(price->IsActiveSelf());
}

// The width is the parent's less 16 on each side, with 320 as the most: 300 gives 268, while 400
// would give 368 and is held at 320. When the last argument is false the content keeps its own 50.
// The height stays 40 in the three cases.
TEST_F(PostcardScreenTest, TheButtonIsAsWideAsItsCapOrItsParentLessBothMargins) {
    Node* parent = Node::Create("Parent", _windows->GetNode());
    Node* content = Node::Create("Content", parent);
    for (const auto& [width, need, expected] :
         {std::tuple{300.0f, true, 268.0f}, std::tuple{400.0f, true, 320.0f}, std::tuple{300.0f, false, 50.0f}}) {
        content->SetSize({50, 40});
        parent->SetSize({width, 100});
        // The configurator of the previous case is removed at once, so the one that is added next
        // is the only one on the node when it is configured.
        if (auto* old = content->GetComponent<PostcardEventScreenElementWidthConfigurator>()) DestroyImmediate(old);
        content->AddComponent<PostcardEventScreenElementWidthConfigurator>(parent, 320.0f, 16.0f, need)->Configure();
        EXPECT_FLOAT_EQ(content->Width(), expected) << width << (need ? "" : " left alone");
        EXPECT_FLOAT_EQ(content->Height(), 40);
    }
}

// Lets the event run out while its screen is open. In both modes it ends as a timeout and hides
// the countdown, but the last-chance mark is set for own levels and not for keys.
TEST_F(PostcardScreenTest, ATimeoutHidesTheCountdownAndIsTheLastChanceOnlyOfTheOwnLevelsMode) {
    SkipTutorial();
    for (const bool keys : {false, true}) {
        SCOPED_TRACE(keys ? "keys" : "own levels");
        // The previous pass left the clock a minute past its event's finish, so the time is put
        // back before the next event is launched. The two passes also use different event ids.
        Clock::SetManual(kNow);
        PostcardEvent& event = Launch(Balance({4, 4}, keys), Config(kEventId + (keys ? 1 : 0)));
        event.MetaData().SetFlag(PostcardEventFlags::ScreenShown);
        PostcardEventScreenVc& screen = OpenScreen(event);
        PostcardEventScreenTimer* timer = screen.CurrentTimer();
        ASSERT_NE(timer, nullptr);
        ASSERT_TRUE(timer->GetNode()->IsActiveSelf());
        Clock::SetManual(core::FromUnixTimestamp(event.FinishDate() + 60));
        RunFrames(3);
        ASSERT_EQ(event.GeneralState(), PostcardGeneralState::Finished);
        ASSERT_EQ(event.MetaData().finishReason, PostcardFinishReason::Timeout);
        EXPECT_FALSE(timer->GetNode()->IsActiveSelf());
        EXPECT_EQ(event.Progress().isLastChance, !keys);
        // The screen points at this pass's event, so it is closed and frames are run before the
        // loop launches the next.
        _windows->CloseAll();
        RunFrames(3);
    }
}

// Here the time runs out before the screen opens, so the countdown must be hidden from the start
// and not in answer to a finish. The timer object itself still exists. The screen-shown flag is
// set first, as for an event the player already knows.
TEST_F(PostcardScreenTest, AnEventOpenedAfterItsFinishShowsNoCountdown) {
    SkipTutorial();
    PostcardEvent& event = Launch(Balance({4, 4}));
    event.MetaData().SetFlag(PostcardEventFlags::ScreenShown);
    Clock::SetManual(core::FromUnixTimestamp(event.FinishDate() + 60));
    RunFrames(3);
    PostcardEventScreenVc& screen = OpenScreen(event);
    ASSERT_NE(screen.CurrentTimer(), nullptr);
    EXPECT_FALSE(screen.CurrentTimer()->GetNode()->IsActiveSelf());
}

// An icon configured for the type replaces a tutorial page's own picture, but not before the page
// knows an event that exists. An id one higher than the event's leaves the picture alone, and the
// right id then swaps it.
TEST_F(PostcardScreenTest, TheAppIconPageShowsItsEventsPopupIconOnceItIsGivenTheEvent) {
    const SpritePtr icon = Sprite::Create(Texture::Create(Bitmap(4, 4, {0, 128, 255, 255})));
    // The icon is a static that is read when the type starts, so it is set before `StartType` and
    // cleared directly after it. Left in place, it would reach the types that later tests start.
    PostcardType::sAppIconForPopups = icon;
    StartType();
    PostcardType::sAppIconForPopups = nullptr;
    PostcardEvent& event = Launch(Balance({4}));
    ASSERT_EQ(PostcardPopupAppIcon(event), icon) << "the event's package asks for no icon of its own";
    Node* node = events_ui::CommonSliderPage::Template<PostcardTutorialPageWithAppIcon>(
                     ui::Picture(ui::Art()).Name("Picture"), 120, "um_postcard_tutorial")
                     .Build(_windows->GetNode());
    auto* page = node->GetComponent<PostcardTutorialPageWithAppIcon>();
    ASSERT_NE(page, nullptr);
    page->SetEventId(event.EventId() + 1);
    const Image* picture = node->Find("Picture")->GetComponentInChildren<Image>(true);
    ASSERT_NE(picture, nullptr);
    EXPECT_NE(picture->GetSprite(), icon) << "a page of no event keeps its own picture";
    page->SetEventId(event.EventId());
    EXPECT_EQ(picture->GetSprite(), icon);
}

// Once a keys event is over, play, back and info each lead to the start screen and have no effect
// of their own: no action is reported and the five keys stay, although they would pay for a tile
// at four.
TEST_F(PostcardScreenTest, AFinishedKeysEventSendsEachControlToTheStartScreenAndDoesNothingMore) {
    SkipTutorial();
    PostcardEvent& event = Launch(Balance({4, 4}, true));
    // One tile's keys: nothing opens by itself.
    event.Progress().Currency().SetCurrency(5, true);
    event.MetaData().SetFlag(PostcardEventFlags::ScreenShown);
    Clock::SetManual(core::FromUnixTimestamp(event.FinishDate() + 60));
    RunFrames(3);
    ASSERT_EQ(event.GeneralState(), PostcardGeneralState::Finished);
    PostcardEventScreenVc& screen = OpenScreen(event);
    // The count is compared with this starting value, so what the opening itself may have added is
    // not mixed with the three controls.
    const int before = _ui->startScreens;

    screen.OnPlayButtonClick();
    screen.OnBack();
    screen.OnInfo();
    EXPECT_EQ(_ui->startScreens - before, 3);
    EXPECT_TRUE(Sent("lo_screen_action").empty()) << "neither bought, nor left, nor asked for the tutorial";
    EXPECT_EQ(event.Progress().Currency().CurrentBalance(), 5u);
}

// The first look at the screen sets the three gate flags when the gate was still closed. When its
// conditions were already met, the two animation flags stay clear, so those animations are still
// owed; a screen seen before changes nothing.
TEST_F(PostcardScreenTest, TheFirstLookAtTheScreenLiftsAGateNotYetPassedForGood) {
    namespace F = PostcardEventFlags;
    // Collects the three flags under test, so the final comparison ignores other bits of the same
    // word.
    constexpr uint64_t kGate = F::GradualConditionsPassed | F::GradualAnimationShown | F::GradualBannerAnimationShown;
    struct Case {
        const char* name;
        uint64_t before;
        uint64_t after;
    };
    SkipTutorial();
    uint32_t eventId = kEventId;
    for (const Case& c :
         {Case{"gate closed", 0, F::ScreenShown | kGate},
          Case{"gate passed, unlock unseen", F::GradualConditionsPassed, F::ScreenShown | F::GradualConditionsPassed},
          Case{"seen before", F::ScreenShown, F::ScreenShown}}) {
        SCOPED_TRACE(c.name);
        PostcardEvent& event = Launch(Balance({4}), Config(++eventId));
        PostcardEventMetaData& meta = event.MetaData();
        // A launch may set some of these flags itself. Clearing them and then setting the case's
        // own gives each row exactly the state it names, and the id is raised per case so that it
        // starts from a fresh event.
        meta.flags &= ~(F::ScreenShown | kGate);
        meta.SetFlag(c.before);
        PostcardEventScreenVc& screen = OpenScreen(event);
        EXPECT_EQ(meta.flags & (F::ScreenShown | kGate), c.after);
        Destroy(screen.GetNode());
        RunFrames(2);
    }
}

// A picture that only the sprite catalogue holds must survive ordinary frames and disappear when
// the screen goes. The weak pointer watches it without keeping it alive; a shared pointer in the
// test would make the sweep impossible.
TEST_F(PostcardScreenTest, AGoneScreenLetsGoOfThePicturesThatOnlyTheCatalogueStillHolds) {
    SkipTutorial();
    PostcardEvent& event = Launch(Balance({4, 4}));
    PostcardEventScreenVc& screen = OpenScreen(event);
    const std::weak_ptr<Sprite> probe = veltrix::test::UnheldSprite();
    ASSERT_FALSE(probe.expired());
    RunFrames(2);
    ASSERT_FALSE(probe.expired()) << "the catalogue keeps its pictures until it is asked to sweep";
    Destroy(screen.GetNode());
    RunFrames(2);
    EXPECT_TRUE(probe.expired());
}

// Five keys pay for one tile of four keys, and the card is not finished by it. The screen leaves
// that purchase to the player: a second passes without an unlock, and the button offers the price
// of 4.
TEST_F(PostcardScreenTest, ASingleAffordableTileWaitsForThePlayButton) {
    SkipTutorial();
    PostcardEvent& event = Launch(Balance({4}, true));
    event.Progress().Currency().SetCurrency(5, true);
    PostcardEventScreenVc& screen = OpenScreen(event);
    FastForward(1);
    EXPECT_FALSE(screen.IsUnlocking());
    EXPECT_EQ(screen.PlayButton()->PriceText(), "4");
    EXPECT_EQ(screen.PlayButton()->TextState(), PostcardMultiTextButtonThreeStates::States::Open);
}

// Follows two purchases made with the button. The first is cut short in the middle of its hide to
// check that it ends in its final state; the second runs to its end to check that selection,
// counter and navigation move on.
TEST_F(PostcardScreenTest, ATileBoughtWithThePlayButtonSpringsItsLockerAndHides) {
    SkipTutorial();
    PostcardEvent& event = Launch(Balance({4}, true));
    event.Progress().Currency().SetCurrency(5, true);
    PostcardEventScreenVc& screen = OpenScreen(event);
    FastForward(1);
    const auto& tiles = screen.Viewer()->StageViews()[0]->LevelViews();
    ASSERT_EQ(tiles.size(), 4u);
    PostcardLevelView& bought = *tiles[0];
    ASSERT_EQ(screen.SelectedLevelView(), &bought);

    screen.OnPlayButtonClick();
    // The keys are taken at the press, 5 - 4 = 1, before anything has flown. The animation shows a
    // purchase that has already been booked, so stopping it cannot lose or repeat the payment.
    EXPECT_EQ(event.Progress().Currency().CurrentBalance(), 1u);
    EXPECT_FALSE(screen.IsNavigationEnabled());
    // The keys land, the shackle springs, and the tile shrinks away only after its jump has begun.
    for (int step = 0; step < 80 && !bought.IsHiding(); ++step) FastForward(0.05);
    ASSERT_TRUE(bought.IsHiding());
    // The tile is still more than half its size, so the loop stopped near the beginning of the
    // hide and the cut below happens in mid-animation.
    EXPECT_GT(bought.HideRoot()->LocalScale().x, 0.5f);
    // Cut short, the spring's hide ends at once rather than running on unowned.
    bought.TryStopAnimation();
    EXPECT_FALSE(bought.IsHiding());
    EXPECT_FLOAT_EQ(bought.HideRoot()->LocalScale().x, 0);
    ASSERT_NE(bought.LockerRoot(), nullptr);
    EXPECT_FLOAT_EQ(bought.LockerRoot()->LocalScale().x, 0);

    // Left to itself a purchase hides its tile and hands the selection and the button on.
    event.Progress().Currency().SetCurrency(4, true);
    screen.OnPlayButtonClick();
    PostcardLevelView& second = *tiles[1];
    FastForward(5);
    EXPECT_FALSE(second.IsHiding());
    EXPECT_FLOAT_EQ(second.HideRoot()->LocalScale().x, 0);
    EXPECT_FLOAT_EQ(second.LockerRoot()->LocalScale().x, 0);
    EXPECT_EQ(screen.SelectedLevelView(), tiles[2].Get());
    EXPECT_TRUE(screen.IsNavigationEnabled());
    EXPECT_EQ(event.Progress().CurrentStageCompletedCounter(), 2u);
}

// Ten keys open two tiles at four each as a batch and leave two. The button then has to point at
// the third tile; a selection left on one of the opened tiles would have the next press pay for it
// again.
TEST_F(PostcardScreenTest, AfterABatchThePlayButtonBuysTheNextTileNotOneAlreadyOpen) {
    SkipTutorial();
    PostcardEvent& event = Launch(Balance({4}, true));
    event.Progress().Currency().SetCurrency(10, true);
    PostcardEventScreenVc& screen = OpenScreen(event);
    FastForward(PostcardEventScreenVc::kOnboardingDelay + 0.1);
    ASSERT_TRUE(screen.IsUnlocking());
    const auto& tiles = screen.Viewer()->StageViews()[0]->LevelViews();
    // While the keys fly, neither the info button nor a tile answers.
    PostcardLevelView* during = screen.SelectedLevelView();
    screen.OnInfo();
    screen.OnLevelClick(tiles[3]);
    EXPECT_TRUE(Sent("lo_screen_action").empty());
    EXPECT_EQ(screen.SelectedLevelView(), during);
    EXPECT_TRUE(screen.IsUnlocking());
    FastForward(5);
    EXPECT_EQ(event.Progress().CurrentStageCompletedCounter(), 2u);
    EXPECT_EQ(event.Progress().Currency().CurrentBalance(), 2u);
    EXPECT_EQ(screen.SelectedLevelView(), tiles[2].Get());
    EXPECT_EQ(screen.PlayButton()->PriceText(), "4");

    // Brought up to four, the balance pays for the third tile: the counter goes from 2 to 3 and
    // the balance to 0 at the press, before the animation.
    event.Progress().Currency().SetCurrency(4, true);
    screen.OnPlayButtonClick();
    EXPECT_EQ(event.Progress().CurrentStageCompletedCounter(), 3u);
    EXPECT_EQ(event.Progress().Currency().CurrentBalance(), 0u);
    FastForward(5);
    EXPECT_FLOAT_EQ(tiles[2]->HideRoot()->LocalScale().x, 0);
    EXPECT_EQ(screen.SelectedLevelView(), tiles[3].Get());
}

// While a batch is playing, a tap on a tile and on the paginator is ignored, with no move even
// reported. The hardware back is handled separately and still leads to the start screen, with a
// "back" action sent.
TEST_F(PostcardScreenTest, DuringABatchTilesAndThePaginatorWaitWhileTheHardwareBackStillLeaves) {
    SkipTutorial();
    PostcardEvent& event = Launch(Balance({4, 4}, true));
    event.Progress().Currency().SetCurrency(10, true);
    PostcardEventScreenVc& screen = OpenScreen(event);
    FastForward(PostcardEventScreenVc::kOnboardingDelay + 0.1);
    ASSERT_TRUE(screen.IsUnlocking());
    ASSERT_FALSE(screen.IsNavigationEnabled());
    PostcardViewer& viewer = *screen.Viewer();
    const auto moves = Moves(viewer);
    const auto& tiles = viewer.StageViews()[0]->LevelViews();
    PostcardLevelView* during = screen.SelectedLevelView();
    screen.OnLevelClick(tiles[3]);
    EXPECT_EQ(screen.SelectedLevelView(), during) << "a tile tapped while navigation is off";
    screen.OnPaginatorClick(true);
    FastForward(PostcardViewer::kMoveDuration + 0.05);
    EXPECT_EQ(viewer.SelectedSlideIndex(), 0);
    EXPECT_TRUE(moves->empty());
    EXPECT_TRUE(screen.IsUnlocking());

    const int before = _ui->startScreens;
    // `OnEscape` returns the handler of the moment. It is checked for presence first and then
    // called, because calling an empty one would be an error.
    ASSERT_TRUE(_windows->OnEscape());
    _windows->OnEscape()();
    EXPECT_EQ(_ui->startScreens - before, 1);
    ASSERT_FALSE(Sent("lo_screen_action").empty());
    EXPECT_EQ(Sent("lo_screen_action").back().Param("action"), "back");
}

// Tiles of one row hide together and the next row follows after `BatchHideRowDelay`. Sixteen keys
// at four each pay for tiles 0 to 3, so the batch crosses from the first row of three into the
// second, and tile 4 has to stay.
TEST_F(PostcardScreenTest, ABatchOverTwoRowsHidesTheSecondRowOneRowDelayAfterTheFirst) {
    SkipTutorial();
    PostcardEvent& event = Launch(Balance({9}, true));
    // Four tiles of four keys: the first row of three and the first tile of the next.
    event.Progress().Currency().SetCurrency(16, true);
    PostcardEventScreenVc& screen = OpenScreen(event);
    const auto& tiles = screen.Viewer()->StageViews()[0]->LevelViews();
    ASSERT_EQ(tiles.size(), 9u);
    // The test relies on tiles 2 and 3 standing in different rows. Were the grid to change, this
    // would fail here, not at a puzzling time check.
    ASSERT_NE(tiles[2]->GetNode()->Position().y, tiles[3]->GetNode()->Position().y);
    const PostcardWalletAnimationSettings timing;
    // In short frames, up to the moment the first row starts to hide: a tile's hide is shorter than the usual step.
    const auto advance = [this](double seconds) {
        for (double t = 0; t < seconds; t += 0.01) RunFrame(0.01f);
    };
    for (int frame = 0; frame < 1000 && !tiles[0]->IsHiding(); ++frame) RunFrame(0.01f);
    ASSERT_TRUE(screen.IsUnlocking());
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(tiles[size_t(i)]->IsHiding()) << i;
    EXPECT_FALSE(tiles[3]->IsHiding());
    // Half of the delay must not be enough for the second row; the other half plus two short
    // frames must be. The two checks hold the delay between those bounds.
    advance(timing.BatchHideRowDelay / 2);
    EXPECT_FALSE(tiles[3]->IsHiding());
    advance(timing.BatchHideRowDelay / 2 + 0.02);
    EXPECT_TRUE(tiles[3]->IsHiding());
    EXPECT_FALSE(tiles[4]->IsHiding()) << "not paid for";
}

// Twelve keys cover the single tile of the first card and two tiles of the next: 12 - 4 - 4 - 4 =
// 0. The second batch starts by itself, but only after the rewards popup is closed and the row has
// moved on.
TEST_F(PostcardScreenTest, KeysLeftAfterAStageRewardOpenTilesOnTheNextCard) {
    SkipTutorial();
    PostcardEvent& event = Launch(Balance({1, 4}, true));
    event.Progress().Currency().SetCurrency(12, true);
    PostcardEventScreenVc& screen = OpenScreen(event);
    FastForward(PostcardEventScreenVc::kOnboardingDelay + 0.1);
    ASSERT_TRUE(screen.IsUnlocking());
    // The batch, the first card's win and its hold, then the rewards popup.
    FastForward(9);
    // The progress is on the second card, and its tiles have been built, while the popup is still
    // open. The move of the row, checked further down, waits for the popup's close.
    EXPECT_EQ(event.Progress().CurrentStageIndex(), 1u);
    ASSERT_FALSE(_ui->opened.empty());
    EXPECT_EQ(_ui->opened.back(), "reward:ge_screen");
    const auto& cards = screen.Viewer()->StageViews();
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[1]->LevelViews().size(), 4u);

    _ui->CloseTop();
    FastForward(PostcardEventScreenVc::kMoveDuration + 0.1);
    EXPECT_EQ(screen.Viewer()->SelectedSlideIndex(), 1);
    EXPECT_TRUE(screen.IsUnlocking());
    FastForward(5);
    EXPECT_EQ(event.Progress().CurrentStageCompletedCounter(), 2u);
    EXPECT_EQ(event.Progress().Currency().CurrentBalance(), 0u);
    EXPECT_EQ(screen.SelectedLevelView(), cards[1]->LevelViews()[2].Get());
    EXPECT_TRUE(screen.IsNavigationEnabled());
}

// The win on the first card is celebrated in one opening of the screen, which ends on the second
// card. The win there is then shown by a new opening, which must start on the second card, show
// the tile complete and select the one after it.
TEST_F(PostcardScreenTest, ALevelWonOnALaterCardShowsItsTileOpenThere) {
    SkipTutorial();
    PostcardEvent& event = Launch(Balance({1, 2}));
    Complete(event, {"s0_0"});
    {
        PostcardEventScreenVc& screen = OpenScreen(event);
        FastForward(6);
        ASSERT_FALSE(_ui->opened.empty());
        _ui->CloseTop();
        FastForward(1);
        EXPECT_EQ(screen.Viewer()->SelectedSlideIndex(), 1);
        EXPECT_TRUE(screen.IsControlsWired());
        _windows->CloseAll();
        RunFrames(3);
    }
    Complete(event, {"s1_0"});
    PostcardEventScreenVc& screen = OpenScreen(event);
    FastForward(1);
    // The step was taken as watched during the opening, so a further opening would not play it
    // again.
    EXPECT_FALSE(event.Progress().ProgressHasUnwatchedStep());
    EXPECT_EQ(screen.Viewer()->SelectedSlideIndex(), 1);
    const auto& tiles = screen.Viewer()->StageViews()[1]->LevelViews();
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_EQ(tiles[0]->Level().state, PostcardLevelState::Complete);
    EXPECT_EQ(screen.SelectedLevelView(), tiles[1].Get());
    EXPECT_TRUE(screen.IsControlsWired());
}

// A level started from the screen is remembered, so on return its tile is first shown as it was
// and then opened, and the counter goes from 0/4 to 1/4 with it. A level that was lost changes
// nothing.
TEST_F(PostcardScreenTest, ALevelWonFromTheScreenOpensItsTileThereAsItsCounterMovesOn) {
    StartTypeWithTexts();
    SkipTutorial();
    PostcardEvent& event = Launch(Balance({4, 4}));
    Texts({{"um_postcard_progress", "{0}/{1}"}});
    // Opens the screen, chooses the tile, presses play and closes everything, as a player who goes
    // into a level does. The frames at the end let the closed screen go before the next one opens.
    const auto play = [&](int tile) {
        PostcardEventScreenVc& screen = OpenScreen(event);
        screen.OnLevelClick(screen.Viewer()->StageViews()[0]->LevelViews()[size_t(tile)]);
        screen.OnPlayButtonClick();
        _windows->CloseAll();
        RunFrames(3);
    };
    play(1);
    Complete(event, {"s0_1"});
    {
        PostcardEventScreenVc& screen = OpenScreen(event);
        PostcardStageView& card = *screen.Viewer()->StageViews()[0];
        PostcardLevelView& won = *card.LevelViews()[1];
        // The screen comes back on the tile still closed and the count before the win...
        EXPECT_TRUE(won.HideRoot()->IsActiveInHierarchy());
        EXPECT_FLOAT_EQ(won.HideRoot()->LocalScale().x, 1);
        EXPECT_EQ(card.Counter()->Text(), "0/4");
        EXPECT_FALSE(won.IsInteractable()) << "a won level is not played again";
        // ...then opens it before the player's eyes.
        FastForward(2);
        EXPECT_FLOAT_EQ(won.HideRoot()->LocalScale().x, 0);
        EXPECT_EQ(card.Counter()->Text(), "1/4");
        // The selection is back at the first tile, the earliest one still closed, although the
        // player had chosen the second.
        EXPECT_EQ(screen.SelectedLevelView(), card.LevelViews()[0].Get());
        _windows->CloseAll();
        RunFrames(3);
    }

    // Seen once: the next opening shows it open at once, and a level lost opens nothing.
    play(2);
    event.Progress().LevelFailed(Won("s0_2"));
    // This opening comes after the loss. The tile won earlier is open from the start, since its
    // opening was already watched, and the lost tile is still closed after two seconds.
    PostcardEventScreenVc& screen = OpenScreen(event);
    PostcardStageView& card = *screen.Viewer()->StageViews()[0];
    EXPECT_FALSE(card.LevelViews()[1]->HideRoot()->IsActiveInHierarchy());
    EXPECT_TRUE(card.LevelViews()[2]->HideRoot()->IsActiveInHierarchy());
    FastForward(2);
    EXPECT_FLOAT_EQ(card.LevelViews()[2]->HideRoot()->LocalScale().x, 1);
    EXPECT_EQ(card.Counter()->Text(), "1/4");
}

// When the level that was played is also the card's last, two things are owed: the tile's opening
// and the card's win. They have to come one after the other, because the win shows the picture
// that the tile would still be covering.
TEST_F(PostcardScreenTest, TheLevelThatCompletesACardOpensItsTileBeforeTheCardIsCelebrated) {
    StartTypeWithTexts();
    SkipTutorial();
    PostcardEvent& event = Launch(Balance({4, 4}));
    Texts({{"um_postcard_progress", "{0}/{1}"}});
    // These three are won without being started from the screen, so the tile that opens before the
    // player's eyes is the fourth alone.
    Complete(event, {"s0_0", "s0_1", "s0_2"});
    {
        PostcardEventScreenVc& screen = OpenScreen(event);
        screen.OnLevelClick(screen.Viewer()->StageViews()[0]->LevelViews()[3]);
        screen.OnPlayButtonClick();
        _windows->CloseAll();
        RunFrames(3);
    }
    Complete(event, {"s0_3"});
    ASSERT_TRUE(event.Progress().IsUnwatchedAward());
    PostcardEventScreenVc& screen = OpenScreen(event);
    PostcardStageView& card = *screen.Viewer()->StageViews()[0];
    // The progress may already belong to the next card, but the row returns to the finished one,
    // which is still to be celebrated.
    EXPECT_EQ(screen.Viewer()->SelectedSlideIndex(), 0);
    // The card comes back one tile short, its last tile closed...
    ASSERT_EQ(card.LevelViews().size(), 4u);
    PostcardLevelView& last = *card.LevelViews()[3];
    EXPECT_TRUE(last.HideRoot()->IsActiveInHierarchy());
    EXPECT_FLOAT_EQ(last.HideRoot()->LocalScale().x, 1);
    EXPECT_FALSE(card.LevelViews()[0]->HideRoot()->IsActiveInHierarchy()) << "the tiles won before stay open";
    EXPECT_EQ(card.Counter()->Text(), "3/4");
    EXPECT_FALSE(card.IsWinAnimating());
    // ...which opens, and only then is the card celebrated.
    FastForward(1.2f);
    EXPECT_FLOAT_EQ(last.HideRoot()->LocalScale().x, 0);
    EXPECT_FALSE(card.IsWinAnimating());
    // After 1.2 s the tile is gone and the win has not begun; after 2 s in all the counter says
    // 4/4 and the win is running. The start of the celebration lies between those two moments.
    FastForward(0.8f);
    EXPECT_EQ(card.Counter()->Text(), "4/4");
    EXPECT_TRUE(card.IsWinAnimating());
}

// The sheen is cut to the card's outline by a mask that copies the background's sprite, its
// slicing and its pixels per unit. If one of the three were not copied, the sheen would spill over
// the corners or stop short of them.
TEST_F(PostcardScreenTest, TheWinSheensMaskTakesTheCardBackgroundsShapeAndGoesAtTheEnd) {
    SkipTutorial();
    PostcardEvent& event = Launch(Balance({4, 4}));
    PostcardEventScreenVc& screen = OpenScreen(event);
    PostcardStageView& card = *screen.Viewer()->StageViews()[0];
    Image* background = card.Pictures()[0];
    ASSERT_NE(background, nullptr);
    // A border drawn at another scale, unsliced, gives another outline: the mask must follow both.
    background->SetSliced(false);
    background->SetPixelsPerUnitMultiplier(2);
    PostcardWalletAnimationSettings settings;
    settings.BlickSprite = "sheen";
    int finished = 0;
    card.StartWinAnimation({Owner::Forever(), [&] { ++finished; }}, settings,
                           Sprite::Create(Texture::Create(Bitmap(4, 4, {255, 255, 255, 255}))));
    const Image* mask = card.Pictures()[2];
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->GetSprite(), background->GetSprite());
    EXPECT_FALSE(mask->IsSliced());
    EXPECT_FLOAT_EQ(mask->PixelsPerUnitMultiplier(), 2);
    ASSERT_NE(card.GetNode()->Find("WinRoot/BlickAnimation"), nullptr);
    // The card's whole win lasts 1.6 + 5.25 = 6.85 s when there is no delay, so after 7.5 s the
    // callback has come once and both the sheen and its mask are gone.
    FastForward(7.5f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(card.GetNode()->Find("WinRoot/BlickAnimation"), nullptr);
    EXPECT_EQ(card.Pictures()[2], nullptr) << "the mask goes with the sheen";
}

// The celebration waits out the settings' pause: 1.59 s after it the sheen fades out in a tenth of a second, the
// card's caller hears of the win at 1.6 s, and the card springs back for 5.25 s more.
TEST_F(PostcardScreenTest, AWonCardCelebratesAfterTheWinDelayAndCallsBackAtOnePointSix) {
    SkipTutorial();
    for (const float delay : {0.0f, 0.5f}) {
        SCOPED_TRACE(delay);
        // The delay is a static that the type takes over when it starts. It is set before
        // `StartType` and put back to zero after it, so neither the next pass nor another test
        // inherits it.
        PostcardType::sWinDelay = delay;
        StartType();
        PostcardType::sWinDelay = 0;
        PostcardEvent& event = Launch(Balance({4, 4}));
        PostcardEventScreenVc& screen = OpenScreen(event);
        PostcardStageView& card = *screen.Viewer()->StageViews()[0];
        PostcardWalletAnimationSettings settings;
        settings.BlickSprite = "sheen";
        int finished = 0;
        card.StartWinAnimation({Owner::Forever(), [&] { ++finished; }}, settings,
                               Sprite::Create(Texture::Create(Bitmap(4, 4, {255, 255, 255, 255}))));
        Node* sheen = card.GetNode()->Find("WinRoot/BlickAnimation");
        ASSERT_NE(sheen, nullptr);
        const Image* shine = sheen->GetComponent<Image>();
        // The checkpoints after the delay are 1.55 s, before the fade at 1.59; 1.62 s, just past
        // the callback at 1.6; 1.72 s, past the fade's end at 1.69; and 7.02 s, past the whole
        // celebration's end at 6.85.
        RunFor(delay + 1.55);
        EXPECT_EQ(finished, 0);
        EXPECT_GT(shine->GetColor().a, 0.5f) << "still shining";
        RunFor(0.07);
        EXPECT_EQ(finished, 1);
        RunFor(0.1);
        EXPECT_LT(shine->GetColor().a, 0.01f) << "faded out in a tenth of a second";
        RunFor(5.3);
        EXPECT_EQ(card.GetNode()->Find("WinRoot/BlickAnimation"), nullptr) << "gone at the end";
        _windows->CloseAll();
        RunFrames(3);
    }
}

// Shows that the tiles leave no part of the picture open by adding up the areas they share with it
// and dividing by the picture's own area. Four tiles of a quarter each give 1; a seam or a tile
// pushed past the edge would give less.
TEST_F(PostcardScreenTest, ACardsClosedTilesHideAllOfItsPicture) {
    SkipTutorial();
    PostcardEvent& event = Launch(Balance({4, 4}));
    PostcardEventScreenVc& screen = OpenScreen(event);
    const PostcardStageView& card = *screen.Viewer()->StageViews()[0];
    const Rect picture = card.Picture()->GetNode()->WorldRect();
    ASSERT_GT(picture.width, 0);
    // Each tile's cover is opaque and holds its cell, and no two cells overlap, so the cells' areas add up to what
    // the covers hide.
    float covered = 0;
    for (const Ref<PostcardLevelView>& tile : card.LevelViews()) {
        Node* cover = tile->GetNode()->Find("All/Root/Cover");
        ASSERT_NE(cover, nullptr);
        EXPECT_FLOAT_EQ(cover->GetComponent<Image>()->GetColor().a, 1);
        const Rect rect = tile->GetNode()->WorldRect();
        const Rect over = cover->WorldRect();
        // The cover must reach at least as far as its cell on the four sides, so that the cell's
        // rectangle may be used below as the area that is hidden.
        EXPECT_TRUE(over.x <= rect.x && over.y <= rect.y && over.Max().x >= rect.Max().x &&
                    over.Max().y >= rect.Max().y);
        covered +=
            std::max(0.0f, std::min(rect.x + rect.width, picture.x + picture.width) - std::max(rect.x, picture.x)) *
            std::max(0.0f, std::min(rect.y + rect.height, picture.y + picture.height) - std::max(rect.y, picture.y));
    }
    EXPECT_NEAR(covered / (picture.width * picture.height), 1, 1e-3);
}

// A mirrored window turns the layout round, but a painted picture must not appear reversed. The
// picture may either stand under an even number of mirrorings or be marked as unmirrored, and the
// tiles must hide the same parts of it as in a left-to-right language.
TEST_F(PostcardScreenTest, InArabicTheCardsMirrorTheirLayoutButNotTheirPictures) {
    SkipTutorial();
    _strings->SetLanguage("ar");
    PostcardEvent& event = Launch(Balance({4, 4}));
    PostcardEventScreenVc& screen = OpenScreen(event);
    // A negative determinant means that the node's transform flips left and right. It is checked
    // on the window first, since without a mirrored window the rest would prove nothing.
    ASSERT_LT(screen.GetNode()->LocalToWorld().Determinant(), 0) << "the window is mirrored";
    for (const Ref<PostcardStageView>& card : screen.Viewer()->StageViews()) {
        ASSERT_NE(card->Picture(), nullptr);
        const bool turned = card->Picture()->GetNode()->LocalToWorld().Determinant() < 0;
        EXPECT_FALSE(turned && !card->Picture()->IsUnmirrored()) << "the picture is drawn as it was painted";
    }
    // Each tile covers the part of the picture it covers in English: the first stays at the picture's left.
    const PostcardStageView& card = *screen.Viewer()->StageViews()[0];
    const Rect picture = card.Picture()->GetNode()->WorldRect();
    const auto& tiles = card.LevelViews();
    // Tile 0 lies to the left of tile 1 on the screen even here, and starts at the picture's left
    // edge.
    EXPECT_LT(tiles[0]->GetNode()->WorldRect().x, tiles[1]->GetNode()->WorldRect().x);
    EXPECT_NEAR(tiles[0]->GetNode()->WorldRect().x, picture.x, 1);
    for (const Ref<PostcardLevelView>& tile : tiles) {
        // The window's mirroring and a second one inside the card cancel out, which leaves the
        // determinant positive.
        EXPECT_GT(tile->GetNode()->LocalToWorld().Determinant(), 0) << "a tile's art keeps its sides too";
    }
}

// Checks two more places with directed pictures under a mirrored parent: the popup that asks for
// more keys and the win screen's card. An image that is not marked as unmirrored would be drawn
// reversed there.
TEST_F(PostcardScreenTest, InArabicTheNeedMorePopupAndTheWinScreenCardKeepTheirPicturesAsDrawn) {
    StartTypeWithTexts();
    _strings->SetLanguage("ar");
    PostcardEvent& event = Launch(Balance({4}, true));
    PostcardGetMorePopupSettings settings;
    settings.Ev = &event;
    settings.OpenPlacement = "ge_screen";
    settings.AnalyticsEventMeta = event.AnalyticsEventMeta();
    auto* popup = _windows->Open<PostcardGetMorePopupVc>(settings, true);
    ASSERT_NE(popup, nullptr);
    RunFor(1);
    auto* content = popup->GetNode()->GetComponentInChildren<PostcardGetMorePopupContent>();
    ASSERT_NE(content, nullptr);
    std::vector<std::string> mirrored;
    int pictures = 0;
    for (Image* image : content->GetNode()->GetComponentsInChildren<Image>()) {
        ASSERT_LT(image->GetNode()->LocalToWorld().Determinant(), 0) << "the popup is mirrored";
        // The panel behind them has no sides, and the arrow between them points the way the text reads.
        if (image->GetNode()->Name() == "Background" || image->GetNode()->Name() == "arrow_forward") continue;
        // Counting the pictures makes sure that the search found the two that are meant; with none
        // found, the list of mirrored ones would be empty as well.
        ++pictures;
        if (!image->IsUnmirrored()) mirrored.push_back(image->GetNode()->Name());
    }
    EXPECT_EQ(pictures, 2) << "the key and the event's card";
    EXPECT_THAT(mirrored, testing::IsEmpty());

    // The win screen's card of a keys event shows the package's picture of a postcard.
    PostcardWinScreenWidgetSettings look;
    look.LoadedPicture = ui::Art(kit::art::kGift).Load();
    Node* host = Node::Create("Widgets", _windows->GetNode());
    host->SetSize({343, 200});
    // The card is built on a bare host, so the mirroring is given to the host by hand through a
    // negative horizontal scale.
    host->SetLocalScale({-1, 1});
    auto* widget = ui::Build<PostcardWinScreenWidgetContent>(host, PostcardWinScreenWidgetContent::Template(look));
    ASSERT_TRUE(widget->OnInit(std::make_shared<PostcardWinScreenWidgetContentData>(event)));
    RunFrames(2);
    Node* picture = widget->GetNode()->Find("Panel/Picture");
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->GetComponent<Image>()->IsUnmirrored());
}

// Uses a real interface controller on a served package, so that the pages come from the same
// templates as in the product. The tutorial and the reward popup are opened one after the other,
// and each page found must report that it puts its lines in order.
TEST_F(PostcardScreenTest, InArabicTheTutorialAndRewardPagesPutTheirWrappedLinesInReadingOrder) {
    StartTypeWithTexts();
    _strings->SetLanguage("ar");
    const events::MasterConfigEvent config = Config();
    Deliver({config});
    const BundlePtr resources = ServeResources(config, "107_resources.bundle");
    ASSERT_NE(resources, nullptr);
    // The settings go to the package's registrar before the events are registered, so the event
    // exists with its resources already in place when the pages are asked for.
    Registrar().callbacks.setBundle(
        resources->LoadSettings<PostcardEventBundleData>(Constants::BundlePath::BundleData));
    Registrar().RegisterAll(Balance({4}));
    PostcardEvent& event = *Event();
    SubControllerUi ui(*_type, false);
    const auto pagesFixLines = [&] {
        // The popup needs time to build its pages, so a second runs before they are collected. An
        // empty list is rejected by the callers, because a check of every element passes on
        // nothing.
        RunFor(1);
        std::vector<bool> fixes;
        for (auto* page : _windows->GetNode()->GetComponentsInChildren<events_ui::CommonSliderPage>(true)) {
            fixes.push_back(page->FixesLines());
        }
        return fixes;
    };

    ASSERT_TRUE(ui.OpenTutorialPopup(event, 0, {}, true, false));
    const std::vector<bool> tutorial = pagesFixLines();
    ASSERT_FALSE(tutorial.empty());
    EXPECT_THAT(tutorial, testing::Each(true));
    // The tutorial is closed and given a second to leave, so that its pages are not counted again
    // among those of the reward popup.
    ui.CloseWelcomePopup(true);
    RunFor(1);

    ASSERT_TRUE(ui.OpenRewardPopup(event, "ge_screen", 15, {}, {}, {}, {}, true, 0));
    const std::vector<bool> reward = pagesFixLines();
    ASSERT_FALSE(reward.empty());
    EXPECT_THAT(reward, testing::Each(true));
}

// A locked card has a look of its own that is opaque over the whole picture and carries the text
// for what opens it. The first card, which plays, has the same look but keeps it inactive.
TEST_F(PostcardScreenTest, ALockedCardCoversItsPictureAndSaysWhatOpensIt) {
    StartTypeWithTexts();
    SkipTutorial();
    PostcardEvent& event = Launch(Balance({4, 4}));
    Texts({{"um_postcard_stage_locked", "Finish the card before this one"}});
    PostcardEventScreenVc& screen = OpenScreen(event);
    PostcardStageView& locked = *screen.Viewer()->StageViews()[1];
    ASSERT_EQ(locked.State(), StageState::Locked);
    ASSERT_NE(locked.LockedLook(), nullptr);
    EXPECT_TRUE(locked.LockedLook()->IsActiveInHierarchy());
    std::vector<std::string> texts;
    // Keeps the greatest alpha among the graphics that are at least as wide as the picture.
    // Narrower ones, such as a sign or a text, cannot hide the picture and are left out.
    float cover = 0;
    for (Graphic* graphic : locked.LockedLook()->GetComponentsInChildren<Graphic>()) {
        if (const auto* label = dynamic_cast<Label*>(graphic)) texts.push_back(label->Text());
        // The cover over the whole picture lets none of it through.
        if (graphic->GetNode()->WorldRect().width >= locked.Picture()->GetNode()->WorldRect().width)
            cover = std::max(cover, graphic->GetColor().a);
    }
    EXPECT_FLOAT_EQ(cover, 1);
    EXPECT_THAT(texts, testing::Contains("Finish the card before this one"));
    EXPECT_FALSE(screen.Viewer()->StageViews()[0]->LockedLook()->IsActiveInHierarchy());
}

// A card beside the current one is dimmed, and the dimming makes its cover translucent too.
// Covering is then not enough, so the picture of a locked card has to be switched off and comes
// back when the card is reached.
TEST_F(PostcardScreenTest, ALockedCardDimmedBesideTheCurrentOneLetsNoneOfItsPictureThrough) {
    SkipTutorial();
    PostcardEvent& event = Launch(Balance({1, 1, 1}));
    {
        PostcardEventScreenVc& screen = OpenScreen(event);
        PostcardStageView& locked = *screen.Viewer()->StageViews()[1];
        ASSERT_EQ(locked.State(), StageState::Locked);
        // A card's dimming fades each of its graphics, the cover with the rest: a picture under it shows through.
        ASSERT_LT(locked.Alpha(), 1);
        EXPECT_FALSE(locked.Picture()->GetNode()->IsActiveInHierarchy());
        EXPECT_TRUE(screen.Viewer()->StageViews()[0]->Picture()->GetNode()->IsActiveInHierarchy());
        _windows->CloseAll();
        RunFrames(3);
    }
    // Reached, the card shows its picture under its tiles, and won, the whole of it.
    Complete(event, {"s0_0"});
    // Marks the win as watched, so the next opening goes straight to the second card without
    // celebrating the first.
    event.Progress().ApplyWatchedStep();
    PostcardEventScreenVc& screen = OpenScreen(event);
    EXPECT_EQ(screen.Viewer()->StageViews()[1]->State(), StageState::Playing);
    EXPECT_TRUE(screen.Viewer()->StageViews()[1]->Picture()->GetNode()->IsActiveInHierarchy());
    EXPECT_EQ(screen.Viewer()->StageViews()[0]->State(), StageState::Complete);
    EXPECT_TRUE(screen.Viewer()->StageViews()[0]->Picture()->GetNode()->IsActiveInHierarchy());
    EXPECT_FALSE(screen.Viewer()->StageViews()[2]->Picture()->GetNode()->IsActiveInHierarchy());
}

// The stage after a current one that is finished but not yet left opens as well, and only that one.
TEST_F(PostcardScreenTest, AFinishedCurrentStageIsCompleteAndOpensOnlyTheNextCard) {
    SkipTutorial();
    PostcardEvent& event = Launch(Balance({1, 1, 1, 1}));
    Complete(event, {"s0_0"});
    event.Progress().ApplyWatchedStep();
    Complete(event, {"s1_0"});
    // A record whose current stage is finished but not yet left.
    event.Progress().ProgressData().currentStageIndex = 1;
    PostcardEventScreenVc& screen = OpenScreen(event);
    const auto& cards = screen.Viewer()->StageViews();
    ASSERT_EQ(cards.size(), 4u);
    EXPECT_EQ(cards[0]->State(), StageState::Complete);
    EXPECT_EQ(cards[1]->State(), StageState::Complete) << "complete although it is the current stage";
    ASSERT_EQ(cards[2]->State(), StageState::Playing);
    EXPECT_EQ(cards[3]->State(), StageState::Locked);
    // The opened card offers its first tile as the next one to play. The locked card has no tiles,
    // and the question is answered with null, which callers must expect.
    EXPECT_EQ(cards[2]->GetNextLevelView(), cards[2]->LevelViews().front().Get());
    EXPECT_EQ(cards[3]->GetNextLevelView(), nullptr) << "a card without tiles";
}

// The locked card's text is set through the label's right-to-left style in Arabic. The words
// themselves may be in Latin letters here, because the test looks at the direction of the label
// and not at its text.
TEST_F(PostcardScreenTest, ALockedCardsArabicTextReadsFromTheRight) {
    StartTypeWithTexts();
    SkipTutorial();
    _strings->SetLanguage("ar");
    PostcardEvent& event = Launch(Balance({4, 4}));
    Texts({{"um_postcard_stage_locked", "Finish the card before this one"}});
    PostcardEventScreenVc& screen = OpenScreen(event);
    const Label* text = nullptr;
    // A label without text says nothing about direction, so the last one that has text is taken,
    // and finding none is a failure.
    for (Label* label : screen.Viewer()->StageViews()[1]->LockedLook()->GetComponentsInChildren<Label>())
        if (!label->Text().empty()) text = label;
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->Style().rightToLeft) << "a left-to-right label shows the letters back to front";
}

// The counter's pattern is a sentence with two numbers in this language, not a bare fraction. Both
// numbers have to survive the treatment of the text, and the label has to read from the right.
TEST_F(PostcardScreenTest, ACardsArabicCounterReadsFromTheRightWithItsNumbers) {
    StartTypeWithTexts();
    SkipTutorial();
    _strings->SetLanguage("ar");
    PostcardEvent& event = Launch(Balance({4, 4}));
    Texts({{"um_postcard_progress", "{0} levels of {1}"}});
    PostcardEventScreenVc& screen = OpenScreen(event);
    PostcardStageCounter* counter = screen.Viewer()->StageViews()[0]->Counter();
    ASSERT_NE(counter, nullptr);
    counter->SetupCountProgress(3, 12);
    const Label* label = counter->GetNode()->GetComponentInChildren<Label>(true);
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->Style().rightToLeft) << "a left-to-right label shows the letters back to front";
    // Looks for the digits alone, since the words and their order in the stored text may be
    // rearranged for Arabic. The 12 must stay in one piece and in its own order.
    EXPECT_NE(label->Text().find("12"), std::string::npos) << label->Text();
    EXPECT_NE(label->Text().find('3'), std::string::npos) << label->Text();
}

// Tiles are paid for in order while the balance lasts: 10 covers two at four keys and leaves 2
// unused, 3 covers none, and 20 covers four because there are no more. The first part of the
// answer says whether that finishes the card.
TEST_F(PostcardScreenTest, TheBalancePaysForTilesInOrderUntilOneCostsMore) {
    SkipTutorial();
    PostcardEvent& event = Launch(Balance({4}, true));
    // Emptying the balance keeps the screen from opening tiles by itself, so the card still has
    // its four closed tiles when it is asked.
    event.Progress().Currency().SetCurrency(0, true);
    PostcardEventScreenVc& screen = OpenScreen(event);
    PostcardStageView& card = *screen.Viewer()->StageViews()[0];
    // Every tile costs 4 keys.
    for (const auto& [balance, paid, all] : {std::tuple{10u, 2u, false}, std::tuple{16u, 4u, true},
                                             std::tuple{3u, 0u, false}, std::tuple{20u, 4u, true}}) {
        const auto [completes, tiles] = card.GetLevelsToComplete(balance);
        EXPECT_EQ(tiles.size(), paid) << balance;
        EXPECT_EQ(completes, all) << balance;
    }
}

// A change of orientation before the first burst must not create particles, as there is nothing to
// replace yet. The first burst then makes the instance and a texture of 600 x 400 for a reference
// of 300 x 200, two texture pixels to the point with the default settings.
TEST_F(PostcardScreenTest, AParticleMakerTurnedBeforeItsFirstBurstMakesOneForTheNewOrientation) {
    Node* root = Node::Create("Root", _windows->GetNode());
    root->SetSize({300, 200});
    auto* image = ui::Build<RawImage>(root, ui::TextureView().Inset());
    auto* maker = ui::Build<PostcardParticleMaker>(root, PostcardParticleMaker::Template({}, true));
    maker->SetupRawImageAndReferenceRect(image, root);
    RunFrames(1);
    maker->OnOrientationChanged();
    EXPECT_EQ(maker->ParticleInstance(), nullptr);

    maker->RenderForSecondsFromParticles(true);
    EXPECT_NE(maker->ParticleInstance(), nullptr);
    EXPECT_TRUE(maker->IsRendering());
    ASSERT_TRUE(maker->Texture());
    EXPECT_EQ(maker->Texture()->Width(), 600);
    EXPECT_EQ(maker->Texture()->Height(), 400);
}

// A particle maker renders only into a texture of four pixels a side or more, and a timed render stops on its own.
TEST_F(PostcardScreenTest, AParticleMakerRendersOnlyIntoATextureItCanUseAndStopsWhenItsTimeIsUp) {
    struct Case {
        Vec2 reference;
        float factor;
        bool renders;
    };
    // The texture's side is the reference times the factor. 300 x 200 at 0.5 gives 150 x 100 and
    // renders, 1.5 at 0.5 gives 0.75 and is too small, and a factor of zero or less gives no size
    // at all.
    for (const Case& test : {Case{{300, 200}, 0.5f, true}, Case{{1.5f, 1.5f}, 0.5f, false}, Case{{300, 200}, 0, false},
                             Case{{300, 200}, -1, false}}) {
        SCOPED_TRACE(testing::Message() << test.reference.x << " by " << test.factor);
        Node* root = Node::Create("Root", _windows->GetNode());
        root->SetSize(test.reference);
        auto* image = ui::Build<RawImage>(root, ui::TextureView().Inset());
        auto* maker = ui::Build<PostcardParticleMaker>(
            root, PostcardParticleMaker::Template({.TextureFactor = test.factor}, true));
        maker->SetupRawImageAndReferenceRect(image, root);
        maker->RenderForSeconds(0.5f, false);
        EXPECT_EQ(maker->IsRendering(), test.renders);
        if (test.renders)
            EXPECT_EQ(image->GetNode()->Size(), test.reference) << "the picture takes the reference's size";
        // The render was asked for half a second, so it must be over after 0.6 s. In the cases
        // that did not start, this shows that nothing started late.
        RunFor(0.6);
        EXPECT_FALSE(maker->IsRendering()) << "stopped after its half second";
        Destroy(root);
    }
    RunFrames(1);
}

// Short of completion the ring stops at 0.975, and its moving dot turns from the start angle as the fill grows.
TEST_F(PostcardScreenTest, TheLevelRingNeverClosesShortOfCompletionAndItsDotFollowsTheFill) {
    auto* ring = ui::Build<PostcardLevelProgressBar>(_windows->GetNode(), PostcardLevelProgressBar::Template(60));
    ASSERT_NE(ring, nullptr);
    ring->Initialize();
    EXPECT_FLOAT_EQ(ring->StartAngle(), 180);
    // The limit holds for values near but short of one: 0.99 is shown as 0.975. From 0.99995 on,
    // the value counts as complete and is shown as it is, so rounding in the stored progress does
    // not keep a finished ring open.
    for (const auto& [value, shown] : {std::pair{0.99f, 0.975f}, std::pair{1.0f, 1.0f}, std::pair{0.99995f, 0.99995f},
                                       std::pair{0.975f, 0.975f}, std::pair{0.5f, 0.5f}}) {
        ring->SetProgress(value);
        EXPECT_FLOAT_EQ(ring->ShownProgress(), shown) << value;
        EXPECT_FLOAT_EQ(ring->DynamicDot()->LocalRotation(), ring->GetAngle(shown)) << value;
    }
    // The ring starts at 180 degrees and turns clockwise, so half of a full turn takes off 180 and
    // leaves the dot at 0.
    ring->SetProgress(0.5f);
    EXPECT_NEAR(ring->DynamicDot()->LocalRotation(), 0, 1e-4f) << "half way round from 180 degrees, clockwise";
    Destroy(ring->GetNode());
    RunFrames(1);
}

// A hide right after a show drops the show's action and fades out from a fully opaque cover, then hides it.
TEST_F(PostcardScreenTest, AFaderHiddenWhileShowingFadesOutFromOpaqueWithoutTheShowsAction) {
    auto* fader =
        ui::Build<PostcardEventScreenFader>(_windows->GetNode(), PostcardEventScreenFader::Template(Color::Black()));
    ASSERT_NE(fader, nullptr);
    fader->PrepareToHide(false);
    EXPECT_FALSE(fader->IsCoverShown());
    int shown = 0;
    int hidden = 0;
    // The show starts with the cover active but fully transparent, so there is something to fade
    // in without a flash.
    fader->LaunchShow({this, [&] { ++shown; }});
    EXPECT_TRUE(fader->IsCoverShown());
    EXPECT_FLOAT_EQ(fader->CoverAlpha(), 0);
    RunFrames(2);
    // The hide cancels the running show together with its action and sets the cover to opaque at
    // once. Whoever waits on a show must therefore not rely on hearing from it when a hide may
    // come in between.
    fader->LaunchHide({this, [&] { ++hidden; }});
    EXPECT_FLOAT_EQ(fader->CoverAlpha(), 1);
    RunFor(0.1);
    EXPECT_GT(fader->CoverAlpha(), 0);
    EXPECT_LT(fader->CoverAlpha(), 1);
    // After 0.3 s in all the hide is done. Its action has come once, the cover is inactive, and
    // the show's action was not called late.
    RunFor(0.2);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(fader->IsCoverShown());
    Destroy(fader->GetNode());
    RunFrames(1);
}

// The screen's fader eases with the postcard's Bézier builder, which reads a control point at its corner as the
// unweighted third: an ease of (0, 0, 0.58, 1) is the postcard's ease-out, not the plain Bézier of those points.
TEST_F(PostcardScreenTest, TheFaderEasesWithThePostcardsCurveBuilder) {
    // The first control point sits on the curve's starting corner. The postcard's builder then
    // places it at a third of the way along, at (1/3, 0), while the plain builder takes (0, 0) as
    // it stands.
    const Vec4 points{0, 0, 0.58f, 1};
    const Curve own = PostcardAnimationUtils::CreateCurve(points);
    const Curve plain = Curve::CubicBezier(points.x, points.y, points.z, points.w);
    // Without a clear difference between the two curves at this time the check below could not
    // tell which of them the fader uses.
    ASSERT_GT(std::abs(own.Evaluate(0.3f) - plain.Evaluate(0.3f)), 0.1f) << "the two builders tell apart here";
    events_ui::CommonEventScreenFaderTimings timings{
        1, points, 0.1f, points, static_cast<Curve (*)(const Vec4&)>(&PostcardAnimationUtils::CreateCurve)};
    auto* fader = ui::Build<PostcardEventScreenFader>(_windows->GetNode(),
                                                      PostcardEventScreenFader::Template(Color::Black(), timings));
    ASSERT_NE(fader, nullptr);
    fader->LaunchHide();
    RunFor(0.3);
    // The hide is set to last one second, so 0.3 s is 0.3 of the way, and the cover has lost the
    // eased share of its opacity. The tolerance of 0.05 is half of the least difference required
    // above.
    EXPECT_NEAR(fader->CoverAlpha(), 1 - own.Evaluate(0.3f), 0.05f);
    Destroy(fader->GetNode());
    RunFrames(1);
}

// The background's halves meet in the centre colour, the side colour at the top and the foot.
TEST_F(PostcardScreenTest, TheBackgroundsHalvesMeetInTheCentreColour) {
    PostcardEvent& event = Launch(Balance({4}));
    const PostcardScreenBackgroundSettings settings;
    const Color side = Color::Hex(0x203040);
    const Color centre = Color::Hex(0xE0D0C0);
    // The theme is registered before `Initialize`, which is when the background looks up the
    // event's colours.
    _type->Themes().AddThemesProvider(event.EventId(),
                                      std::make_shared<veltrix::test::FixedTheme>(std::map<std::string, Color>{
                                          {settings.KeyColorSide, side}, {settings.KeyColorCenter, centre}}));
    auto* background = ui::Build<PostcardScreenBackgroundGradient>(
        _windows->GetNode(), PostcardScreenBackgroundGradient::Template(settings));
    ASSERT_NE(background, nullptr);
    background->Initialize(event.EventId());
    // The first child is the upper half and the second the lower. The upper one runs from side to
    // centre colour and the lower one back, so the two meet in the same colour and no line shows
    // between them.
    const auto* top = background->GetNode()->Child(0)->GetComponent<ui::UIGradient>();
    const auto* bottom = background->GetNode()->Child(1)->GetComponent<ui::UIGradient>();
    EXPECT_EQ(top->color1, side);
    EXPECT_EQ(top->color2, centre);
    EXPECT_EQ(bottom->color1, centre);
    EXPECT_EQ(bottom->color2, side);
    Destroy(background->GetNode());
    RunFrames(1);
}

// Checks the popup's two ways out: the main button reports "play" and leaves the popup open for
// its caller, while the hardware back counts as the second button, reports "cancel" and closes it.
TEST_F(PostcardScreenTest, NeedMorePopupIs327WideAndItsBackCancelsWithoutLeaving) {
    StartTypeWithTexts();
    PostcardEvent& event = Launch(Balance({4}, true));
    // The popup is cached and outlives the test's frame.
    auto main = std::make_shared<int>(0);
    auto second = std::make_shared<int>(0);
    auto closed = std::make_shared<int>(0);
    PostcardGetMorePopupSettings settings;
    settings.Ev = &event;
    settings.OpenPlacement = "ge_screen";
    settings.AnalyticsEventMeta = event.AnalyticsEventMeta();
    settings.OnMainPressed = Callback<Ref<Node>>(Owner::Forever(), [main](Ref<Node>) { ++*main; });
    settings.OnSecondPressed = Action(Owner::Forever(), [second] { ++*second; });
    settings.OnClosed = Action(Owner::Forever(), [closed] { ++*closed; });
    // The price fills the first place of the count text and the event's balance the second, and
    // the win text follows on a line of its own.
    settings.Price = 12;
    Texts({{"um_postcard_get_more_count", "{0} needed, {1} held."}, {"um_postcard_get_more_text", "Win."}});
    auto* popup = _windows->Open<PostcardGetMorePopupVc>(settings, true);
    ASSERT_NE(popup, nullptr);
    RunFor(1);
    EXPECT_FLOAT_EQ(popup->Width(), 327);
    // The balance's ten keys against the tile's twelve.
    EXPECT_EQ(popup->TextLabel()->Text(), "12 needed, 10 held.\nWin.");
    EXPECT_EQ(popup->ContentsMade(), 1);
    ASSERT_FALSE(Sent("lo_screen").empty());
    EXPECT_EQ(Sent("lo_screen").back().Param("type"), "g_event_need_more_currency");

    ASSERT_TRUE(popup->IsSubscribed());
    popup->OnMainButtonPressed();
    RunFrames(2);
    EXPECT_EQ(*main, 1);
    // The popup is still there after the main button was pressed. Closing it is left to the action
    // that was passed in.
    EXPECT_TRUE(_windows->IsOpened<PostcardGetMorePopupVc>());
    EXPECT_EQ(Sent("lo_screen_action").back().Param("action"), "play");

    _windows->OnEscape()();
    // Back has called the second button's action and the close action once each. The second runs
    // as well as the first, so a caller must not do the same work in both.
    FastForward(1);
    EXPECT_EQ(*second, 1);
    EXPECT_EQ(*closed, 1);
    EXPECT_FALSE(_windows->IsOpened<PostcardGetMorePopupVc>());
    EXPECT_EQ(Sent("lo_screen_action").back().Param("action"), "cancel");
}

// The full width of 327 needs 327 + 32 = 359 points of window. At 320 the popup takes 320 - 32 =
// 288 and keeps its 16 on each side.
TEST_F(PostcardSmallPhoneScreenTest, TheNeedMorePopupKeepsItsMarginsOnANarrowWindowAndOneBlockOverItsShows) {
    PostcardEvent& event = Launch(Balance({4}, true));
    PostcardGetMorePopupSettings settings;
    settings.Ev = &event;
    settings.AnalyticsEventMeta = event.AnalyticsEventMeta();
    auto* popup = _windows->Open<PostcardGetMorePopupVc>(settings, true);
    ASSERT_NE(popup, nullptr);
    RunFor(1);
    // 320 wide, under the 327 + 2 x 16 that the full width needs.
    EXPECT_FLOAT_EQ(popup->Width(), 320 - 2 * 16);
    EXPECT_EQ(popup->ContentsMade(), 1);
    PostcardGetMorePopupContent* block = popup->ContentBlock();
    // The popup is cached and may be shown again. The second show must use the block made by the
    // first: the count stays at one and the pointer is the same, or blocks would pile up over its
    // shows.
    popup->Show(false);
    RunFrames(2);
    EXPECT_EQ(popup->ContentsMade(), 1);
    EXPECT_EQ(popup->ContentBlock(), block);
}

// Laid out from the top: a 40-high title, the 160-high block and a 60-high text stand at 32, 96 and 280, in 498.
TEST(PostcardGetMorePopupScaler, StacksTitleBlockAndTextUnderTheirGaps) {
    // The title ends at 32 + 40 = 72 and the block starts 24 below it at 96; it ends at 256, and
    // the text starts 24 further on at 280. The text ends at 340, so 158 are left beneath it in
    // the popup's 498.
    const PostcardGetMorePopupScaler::Placement placement = PostcardGetMorePopupScaler{}.ConfigureHeight(40, 160, 60);
    EXPECT_FLOAT_EQ(placement.title, 32);
    EXPECT_FLOAT_EQ(placement.content, 96);
    EXPECT_FLOAT_EQ(placement.text, 280);
    EXPECT_FLOAT_EQ(placement.popupHeight, 498);
}

// A package may bring its own block with its own text keys, and those keys take the place of the
// popup's. The plain title is given as well, so a popup that ignored the block would show "More
// keys" and fail.
TEST_F(PostcardScreenTest, TheNeedMorePopupSpeaksInTheKeysThatItsPackagesBlockNames) {
    StartTypeWithTexts();
    PostcardEvent& event = Launch(Balance({4}, true));
    // The builders are registered before the template is loaded, because the bundle names its
    // block by a type name that has to be known by then.
    PostcardPopupTemplates::RegisterBuilders();
    const BundlePtr bundle = Bundle::LoadFromBytes(engine::BundleWriter("107_resources_winter")
                                                       .AddTemplate("popups/need_more", "PostcardGetMorePopupContent",
                                                                    R"({"TitleKey": "um_postcard_get_more_title_winter",
                             "TextKey": "um_postcard_get_more_text_winter",
                             "MainButtonKey": "um_postcard_get_more_play_winter"})")
                                                       .Finish());
    ASSERT_NE(bundle, nullptr);
    Texts({{"um_postcard_get_more_title", "More keys"},
           {"um_postcard_get_more_title_winter", "Frozen keys"},
           {"um_postcard_get_more_text_winter", "Win in the snow."},
           {"um_postcard_get_more_play_winter", "To the slopes"}});
    PostcardGetMorePopupSettings settings;
    settings.Ev = &event;
    settings.OpenPlacement = "ge_screen";
    settings.AnalyticsEventMeta = event.AnalyticsEventMeta();
    settings.PopupContentTemplate = bundle->LoadTemplate("popups/need_more");
    ASSERT_NE(settings.PopupContentTemplate, nullptr);
    auto* popup = _windows->Open<PostcardGetMorePopupVc>(settings, true);
    ASSERT_NE(popup, nullptr);
    RunFor(1);
    ASSERT_NE(popup->ContentBlock(), nullptr);
    EXPECT_EQ(popup->TitleLabel()->Text(), "Frozen keys");
    EXPECT_EQ(popup->TextLabel()->Text(), "Win in the snow.");
    EXPECT_EQ(popup->MainButtonText(), "To the slopes");
    // The popup uses the block from this test's bundle, so it is closed and given time to go while
    // the bundle is still alive.
    _windows->CloseAll();
    RunFor(1);
}

// Nine wins finish the first of five cards and three more are made on the second. The title
// therefore reads 2/5, the text 3/9, and the bar is filled to a third.
TEST_F(PostcardScreenTest, WidgetShowsTheStageOfTheEventTheSolvedLevelsAndAThirdFullBar) {
    PostcardEvent& event = Launch(Balance({9, 9, 9, 9, 9}));
    std::vector<std::string> won;
    for (int i = 0; i < 9; ++i) won.push_back("s0_" + std::to_string(i));
    for (int i = 0; i < 3; ++i) won.push_back("s1_" + std::to_string(i));
    Complete(event, won);
    Node* root = Node::Create("Widgets", _windows->GetNode());
    root->SetSize({343, 200});
    auto* content = ui::Build<PostcardWinScreenWidgetContent>(root, PostcardWinScreenWidgetContent::Template());
    ASSERT_TRUE(content->OnInit(std::make_shared<PostcardWinScreenWidgetContentData>(event)));
    RunFrames(2);
    content->ShowLogic();
    RunFrames(1);

    EXPECT_EQ(content->State(), PostcardWinScreenWidgetState::Active);
    EXPECT_FALSE(content->HasAnimation());
    EXPECT_EQ(content->Progress()->Title(), "2/5");
    EXPECT_EQ(content->Progress()->Text(), "3/9");
    EXPECT_NEAR(content->Progress()->FillShare(), 1.0f / 3, 0.01f);
}

// A finished event that the player has seen stays for its finish popup, and so does its card on
// the win screen. The card keeps a full bar and the countdown, hides the button because no tile is
// left, and accepts being ended more than once.
TEST_F(PostcardScreenTest, AFinishedEventsWidgetKeepsItsBarAndCountdownWithoutAButtonAndStopsAtItsEnd) {
    PostcardEvent& event = Launch(Balance({4}, true));
    // Seen, so that the finished event stays for its finish popup.
    event.OnBannerShown("", "");
    Complete(event, {"s0_0", "s0_1", "s0_2", "s0_3"});
    ASSERT_EQ(_type->GetEvent(kEventId), &event);
    ASSERT_TRUE(event.Progress().IsComplete());
    auto content = std::make_shared<PostcardWinScreenWidgetContentData>(event);
    auto button = std::make_shared<widgets::QuilWidgetButtonData>();
    button->text = "Go";
    auto data = std::make_shared<widgets::QuilBaseWidgetData>(
        content->id, widgets::QuilWidgetContentDataPair{ui::UiTemplate::Of<PostcardWinScreenWidgetContent>(), content},
        nullptr, button);
    const auto [widget, card] = ShowWidget(data);
    ASSERT_NE(widget, nullptr);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->State(), PostcardWinScreenWidgetState::Active);
    EXPECT_FALSE(widget->HasAnimation());
    // The content has to hold the same button object that the controller made, since it is the
    // content that decides whether the button is shown.
    ASSERT_EQ(content->Button, widget->Button()) << "the controller hands the content its button";
    EXPECT_FALSE(widget->Button()->GetNode()->IsActiveSelf()) << "nothing is left to play";
    EXPECT_TRUE(widget->Timer()->GetNode()->IsActiveInHierarchy());
    EXPECT_NEAR(card->Progress()->FillShare(), 1, 0.01f);

    event.InvokeTerminated();
    EXPECT_TRUE(card->IsTerminated());
    event.InvokeTerminated();
    EXPECT_TRUE(card->IsTerminated()) << "a second end changes nothing";
    Destroy(widget->GetNode()->Parent());
    RunFrames(1);
}

/// A gradual launch whose one condition the player has just reached.
struct PassedGradual final : Object, events::IGradualController, events::IGradualPersonalController {
    bool IsControllerActive() const override { return true; }
    // Answers for whatever event it is asked about and hands out itself as the personal
    // controller, so no second object has to be kept alive.
    bool TryGetGradualPersonalController(uint32_t, uint32_t, events::IGradualPersonalController*& personal) override {
        personal = this;
        return true;
    }
    bool IsBannerShowConditionReached() const override { return true; }
    bool IsEventUnlockConditionsReached() const override { return true; }
    std::vector<events::GradualConditionsProgress> GetCurrentConditions() const override {
        // One condition with ten of ten reached, which agrees with the two answers above. A caller
        // that compares the values comes to the same result as one that asks whether the
        // conditions are met.
        return {{.conditionId = 3, .currentValue = 10, .targetValue = 10}};
    }
};

// Follows an unlock from the locked look to the progress look: the colours at its start, the
// height held until the layout's turn, the single completion, and last that the title and the bar
// lie inside the card.
TEST_F(PostcardScreenTest, AfterTheUnlockTheCardHasItsProgressLooksHeightAndHoldsItsBar) {
    PostcardEvent& event = Launch(Balance({9, 9}, true));
    // The event keeps it until the type is torn down, after the test's own locals.
    static PassedGradual gradual;
    event.ReplaceGradualLaunch(gradual);
    // The state is unlocking when the conditions are recorded as passed and the animation as not
    // yet shown. Both flags are put in place by hand, as the launch may have left them otherwise.
    event.MetaData().ClearFlag(PostcardEventFlags::GradualAnimationShown);
    event.MetaData().SetFlag(PostcardEventFlags::GradualConditionsPassed);
    ASSERT_EQ(event.Progress().GetWidgetState(), PostcardWinScreenWidgetState::Unlocking);

    // The package's card has its picture at the start, which the bar stands beside.
    PostcardWinScreenWidgetSettings look;
    look.LoadedPicture = ui::Art(kit::art::kGift).Load();
    auto content = std::static_pointer_cast<PostcardWinScreenWidgetContentData>(
        PostcardWinScreenWidgetContentData::Make(event, nullptr, {}));
    content->PromoData = std::make_shared<widgets::QuilPromoWidgetContentData>(content->id, 66, true);
    content->PromoData->sprite = look.LoadedPicture;
    // The slider of the locked look runs from 0.3 to full, as it would for a player who has just
    // reached the goal.
    content->PromoData->lockedStateData.startSliderValue = 0.3f;
    content->PromoData->lockedStateData.finalSliderValue = 1;
    content->PromoData->lockedStateData.lockedTitle = "Win 10 levels";
    content->LockedStateContent = ui::UiTemplate::Of<widgets::QuilPromoWidgetLockedStateContent>();
    auto button = std::make_shared<widgets::QuilWidgetButtonData>();
    button->text = "Go";
    auto data = std::make_shared<widgets::QuilBaseWidgetData>(
        content->id,
        widgets::QuilWidgetContentDataPair{ui::UiTemplate::Of<PostcardWinScreenWidgetContent>(
                                               [look] { return PostcardWinScreenWidgetContent::Template(look); }),
                                           content},
        nullptr, button);
    const auto [widget, card] = ShowWidget(data);
    ASSERT_NE(widget, nullptr);
    ASSERT_NE(card, nullptr);
    Node* host = widget->GetNode()->Parent();
    ASSERT_EQ(card->State(), PostcardWinScreenWidgetState::Unlocking);
    ASSERT_TRUE(widget->HasAnimation());
    const float lockedHeight = card->GetContentHeight();
    ASSERT_NE(card->ThemedColorList(), nullptr);
    EXPECT_EQ(card->ThemedColorList()->EventId(), event.EventId()) << "the card's colours are the event's";
    Graphic* background = card->DefaultStatesBackground();
    ASSERT_NE(background, nullptr);
    const float backgroundAlpha = background->GetColor().a;
    auto* locked = card->GetNode()->GetComponentInChildren<widgets::QuilPromoWidgetLockedStateContent>(true);
    ASSERT_NE(locked, nullptr);
    ASSERT_NE(locked->MaskImage(), nullptr);

    int done = 0;
    widget->LaunchAnimation({Owner::Forever(), [&] { ++done; }});
    // The progress look's background starts as fully transparent white and gets its own alpha back
    // at the end, which is why that alpha was noted before the launch.
    EXPECT_EQ(background->GetColor(), Color::White().WithAlpha(0));
    // The checkpoints are 0.85 s, when the mask is white; 1.55 s, when the height is still the
    // locked one; and 2.05 s, when the unlock is done.
    RunFor(0.85);
    EXPECT_EQ(locked->MaskImage()->GetColor(), Color::White()) << "the mask turns white as the locked look fades";
    RunFor(0.7);
    EXPECT_FLOAT_EQ(card->GetContentHeight(), lockedHeight) << "the locked height holds until the layout's turn";
    RunFor(0.5);
    ASSERT_EQ(done, 1);
    constexpr Insets kAround = PostcardWinScreenWidgetContent::kPanelInsets;
    EXPECT_FLOAT_EQ(card->GetContentHeight(), look.Height + kAround.top + kAround.bottom);
    EXPECT_EQ(background->GetColor(), Color::White().WithAlpha(backgroundAlpha)) << "its gradient gives the colour";
    EXPECT_TRUE(widget->Backing()->IsActiveSelf()) << "the progress look stands on the widget's backing, as ever";
    // The card has just changed its height, so the layout is brought up to date at once; the
    // corners read below would otherwise still be those of the old height.
    Layout::RebuildNow(host);

    // Two opposite corners are enough for an upright rectangle. They are read as lower and upper
    // bounds, and half a point of tolerance allows for rounding.
    const auto bounds = [](const Node* node) {
        const std::array<Vec2, 4> corners = node->WorldCorners();
        return std::pair{corners[0], corners[2]};
    };
    const auto [cardMin, cardMax] = bounds(card->GetNode());
    for (const char* part : {"Title", "Bar"}) {
        SCOPED_TRACE(part);
        Node* node = card->Progress()->GetNode()->Find(part);
        ASSERT_NE(node, nullptr);
        const auto [min, max] = bounds(node);
        EXPECT_GE(min.x, cardMin.x - 0.5f);
        EXPECT_LE(max.x, cardMax.x + 0.5f);
        EXPECT_GE(min.y, cardMin.y - 0.5f);
        EXPECT_LE(max.y, cardMax.y + 0.5f);
    }
    Destroy(host);
    RunFrames(1);
}

// A card still behind its goal shows the locked look at that look's height and plays its slider when launched; an
// unlock that the win screen hides half way ends at once, the card on its progress look and its end told.
TEST_F(PostcardScreenTest, ALockedCardPlaysItsSliderAndAnUnlockHiddenHalfWayEndsAtOnce) {
    PostcardEvent& event = Launch(Balance({9, 9}, true));
    static PassedGradual gradual;
    event.ReplaceGradualLaunch(gradual);
    event.MetaData().ClearFlag(PostcardEventFlags::GradualAnimationShown);
    // Builds fresh data for each showing, since a card plays its animation once. The event is
    // shared between the two showings, and its flags, changed in between, decide which look comes
    // up.
    const auto show = [&] {
        auto content = std::static_pointer_cast<PostcardWinScreenWidgetContentData>(
            PostcardWinScreenWidgetContentData::Make(event, nullptr, {}));
        content->PromoData = std::make_shared<widgets::QuilPromoWidgetContentData>(content->id, 66, true);
        content->PromoData->lockedStateData.startSliderValue = 0.3f;
        content->PromoData->lockedStateData.finalSliderValue = 0.6f;
        content->PromoData->lockedStateData.lockedTitle = "Win 10 levels";
        content->LockedStateContent = ui::UiTemplate::Of<widgets::QuilPromoWidgetLockedStateContent>();
        auto button = std::make_shared<widgets::QuilWidgetButtonData>();
        button->text = "Go";
        return ShowWidget(std::make_shared<widgets::QuilBaseWidgetData>(
            content->id,
            widgets::QuilWidgetContentDataPair{ui::UiTemplate::Of<PostcardWinScreenWidgetContent>(), content}, nullptr,
            button));
    };
    const auto lockedOf = [](PostcardWinScreenWidgetContent* card) {
        return card->GetNode()->GetComponentInChildren<widgets::QuilPromoWidgetLockedStateContent>(true);
    };

    // With the flag cleared the card is locked even though the launch controller says that the
    // conditions are reached. It is the event's recorded flag that counts.
    event.MetaData().ClearFlag(PostcardEventFlags::GradualConditionsPassed);
    {
        const auto [widget, card] = show();
        ASSERT_NE(card, nullptr);
        ASSERT_EQ(card->State(), PostcardWinScreenWidgetState::Locked);
        auto* locked = lockedOf(card);
        ASSERT_NE(locked, nullptr);
        EXPECT_TRUE(card->HasAnimation());
        EXPECT_GT(locked->GetContentHeight(), 0);
        EXPECT_FLOAT_EQ(card->GetContentHeight(), locked->GetContentHeight());
        EXPECT_FALSE(card->Progress()->GetNode()->IsActiveInHierarchy()) << "the progress look waits for the unlock";
        EXPECT_FALSE(widget->Button()->GetNode()->IsActiveSelf());
        int done = 0;
        widget->LaunchAnimation({Owner::Forever(), [&] { ++done; }});
        EXPECT_FALSE(card->HasAnimation()) << "a card plays its animation once";
        RunFor(3);
        EXPECT_EQ(done, 1);
        EXPECT_FALSE(card->IsUnlocking()) << "the slider is the locked view's own, not the unlock";
        Destroy(widget->GetNode()->Parent());
        RunFrames(1);
    }

    // From here on the same event gives a card that unlocks, which is the second case.
    event.MetaData().SetFlag(PostcardEventFlags::GradualConditionsPassed);
    {
        const auto [widget, card] = show();
        ASSERT_NE(card, nullptr);
        ASSERT_EQ(card->State(), PostcardWinScreenWidgetState::Unlocking);
        const float lockedHeight = card->GetContentHeight();
        int done = 0;
        widget->LaunchAnimation({Owner::Forever(), [&] { ++done; }});
        // One second is well inside the unlock, which the test above still sees running after a
        // second and a half.
        RunFor(1);
        ASSERT_TRUE(card->IsUnlocking());
        EXPECT_FLOAT_EQ(card->GetContentHeight(), lockedHeight);
        // Hiding must not leave the win screen waiting for an animation that no longer runs. The
        // unlock jumps to its final look and height, and its end is told from inside this call.
        card->HideLogic();
        EXPECT_EQ(done, 1) << "hiding completes the unlock at once";
        EXPECT_FALSE(card->IsUnlocking());
        EXPECT_TRUE(card->Progress()->GetNode()->IsActiveInHierarchy());
        constexpr Insets kAround = PostcardWinScreenWidgetContent::kPanelInsets;
        EXPECT_FLOAT_EQ(card->GetContentHeight(),
                        PostcardWinScreenWidgetSettings{}.Height + kAround.top + kAround.bottom);
        RunFor(1);
        EXPECT_EQ(done, 1) << "the completed unlock is not told twice";
        Destroy(widget->GetNode()->Parent());
        RunFrames(1);
    }
}

// A slider at zero would still show the rounded ends of its fill, so the fill is switched off
// there. This has to hold both when the counts give zero, as 0 of 5 does, and when the value is
// set directly; 2 of 5 gives 0.4 and shows it.
TEST_F(PostcardScreenTest, TheLockedBannersSliderShowsNoFillAtZero) {
    Node* root = Node::Create("Banner", _windows->GetNode());
    auto* pill = ui::Build<PostcardEventBannerLockedButtonConfigurator>(
        root, PostcardEventBannerLockedButtonConfigurator::Template({}));
    Node* slider = pill->GetNode()->Find("Slider");
    ASSERT_NE(slider, nullptr);
    Node* fill = slider->GetComponent<Slider>()->FillNode();
    ASSERT_NE(fill, nullptr);

    pill->Configure(1, 0, 5);
    EXPECT_FALSE(fill->IsActiveSelf());
    pill->Configure(1, 2, 5);
    EXPECT_TRUE(fill->IsActiveSelf());
    EXPECT_NEAR(pill->SliderValue(), 0.4f, 1e-5f);
    pill->SetSliderValue(0);
    EXPECT_FALSE(fill->IsActiveSelf());
}

// The pill and the wallet take their widths from their texts, so they have to measure in the
// typeface that is really shown and measure again when it changes. The pill is as wide as its
// text, two outer offsets, one spacing and its slider.
TEST_F(PostcardScreenTest, TheBannersPillAndWalletMeasureTheirTextsInTheLanguagesFace) {
    Node* root = Node::Create("Banner", _windows->GetNode());
    auto* pill = ui::Build<PostcardEventBannerLockedButtonConfigurator>(
        root, PostcardEventBannerLockedButtonConfigurator::Template({}));
    pill->Configure(1, 2, 5);
    Label* text = pill->GetNode()->Find("Text")->GetComponent<Label>();
    auto* font = text->GetNode()->GetComponent<localization::LocalizedRichFont>();
    ASSERT_NE(font, nullptr) << "the pill's text follows the language's face";
    const auto fits = [&] {
        return text->PreferredWidth() + 2 * pill->Offset() + pill->Spacing() + pill->SliderRect()->Width();
    };
    EXPECT_NEAR(pill->GetNode()->Width(), fits(), 0.01f);
    // A face that arrives later, as a downloaded font does, makes the pill measure its text again.
    const float before = text->PreferredWidth();
    // Changes the face without another call to `Configure`, so the new width can come only from
    // the pill's own reaction to the change.
    font->SetFontStyle(localization::ProjectFontStyle::BodyDefault);
    ASSERT_NE(text->PreferredWidth(), before) << "the two faces must differ for this to show anything";
    EXPECT_NEAR(pill->GetNode()->Width(), fits(), 0.01f);

    auto* wallet = ui::Build<PostcardEventBannerWallet>(root, PostcardEventBannerWallet::Template(30));
    wallet->Configure(12);
    Label* value = wallet->GetNode()->Find("Value")->GetComponent<Label>();
    ASSERT_NE(value->GetNode()->GetComponent<localization::LocalizedRichFont>(), nullptr);
    // The 30 given to the template is the room that the wallet adds to its value's measured width.
    EXPECT_NEAR(wallet->GetNode()->Width(), value->PreferredWidth() + 30, 0.01f);
    Destroy(root);
    RunFrames(1);
}

}  // namespace
}  // namespace veltrix::postcard::test

namespace veltrix::postcard::test {
namespace {

// Five keys are shared among three flies as 1, 1 and 3, so the label goes from 1 to 2 and 3 and
// then straight to 6. The first balance of one key is below a tile's price, so no tile opens in
// between.
TEST_F(PostcardScreenTest, AnIncomeOfFiveLandsInThreeFliesAndTheBalanceStepsWithThem) {
    SkipTutorial();
    PostcardEvent& event = Launch(Balance({4}, true));
    event.Progress().Currency().SetCurrency(1, true);
    PostcardEventScreenVc& screen = OpenScreen(event);
    FastForward(1);
    PostcardEventScreenWallet* wallet = screen.Wallet();
    ASSERT_NE(wallet, nullptr);
    ASSERT_EQ(wallet->ValueText(), "1");

    wallet->PrepareAnimation(5);
    EXPECT_EQ(wallet->IncomeCounterText(), "+5");
    ASSERT_TRUE(wallet->IncomeContent()->IsActiveInHierarchy());
    const Vec2 offset = wallet->IncomeContent()->Position() - wallet->IncomeTarget()->Position();
    EXPECT_LT(std::hypot(offset.x, offset.y), 0.01f) << "the keys grow in where the template puts them";
    // The balance is booked before the animation is launched, and the label must still climb from
    // the old value. The launch is therefore given the start, the income and the result: 1, 5 and
    // 6.
    event.Progress().Currency().SetCurrency(6, true);
    wallet->LaunchAnimationLogic(1, 5, 6);
    // The running animation can be found by the wallet's node, so code that asks about or stops
    // the node's tweens reaches the income too.
    EXPECT_TRUE(tween::IsTweening(wallet->GetNode())) << "the income is found by the wallet's object as its id";
    // The label counts each fly's keys as it lands: 1, 1, then the remainder's 3.
    std::vector<std::string> shown{wallet->ValueText()};
    for (int frame = 0; frame < 600 && wallet->IsAnimating(); ++frame) {
        RunFrames(1);
        if (wallet->ValueText() != shown.back()) shown.push_back(wallet->ValueText());
    }
    EXPECT_FALSE(wallet->IsAnimating());
    EXPECT_EQ(shown, (std::vector<std::string>{"1", "2", "3", "6"}));
    EXPECT_FALSE(wallet->IncomeContent()->IsActiveSelf());
    EXPECT_FALSE(wallet->IncomeStack()->IsActiveSelf());
    EXPECT_EQ(wallet->AnimationRoot()->Parent()->Find("Flies")->ChildCount(), 0u) << "no fly outlives its flight";

    // "+#" writes no digit for nothing.
    wallet->PrepareAnimation(0);
    EXPECT_EQ(wallet->IncomeCounterText(), "+");
}

// The wallet is as wide as its balance and the room it adds, and the key stands in that room beside the balance.
TEST_F(PostcardScreenTest, TheWalletIsAsWideAsItsBalanceAndItsRoomWhichHoldsTheKey) {
    const PostcardEventScreenWalletSettings layout;
    auto* wallet = ShowWallet(layout, {390, 400});
    ASSERT_NE(wallet, nullptr);
    Node* pill = wallet->GetNode()->Find("Root");
    ASSERT_NE(pill, nullptr);
    // One digit and four digits: the pill has to follow the text's width while the room for the
    // key stays the same.
    for (const uint32_t balance : {7u, 1234u}) {
        SCOPED_TRACE(balance);
        wallet->SetState(true, balance);
        RunFrames(1);
        const Label* value = pill->Find("Value")->GetComponent<Label>();
        EXPECT_FLOAT_EQ(pill->Width(), value->PreferredWidth() + layout.AdditionalWidth);
        EXPECT_FLOAT_EQ(pill->Height(), layout.Height);
        const Rect key = pill->Find("Icon")->WorldRect();
        const Rect text = value->GetNode()->WorldRect();
        const Rect whole = pill->WorldRect();
        EXPECT_GE(key.x, whole.x);
        // The key stands before the balance within the added room. The half point allows for
        // rounding of the two rectangles.
        EXPECT_LE(key.x + key.width, text.x + 0.5f) << "the key stays clear of the balance";
        EXPECT_LE(text.x + text.width, whole.x + whole.width + 0.5f);
    }
    Destroy(_walletRoot);
    RunFrames(1);
}

// A spend fly leaves its mark's top-right corner for the tile along two Bézier segments, each measured with 10 straight
// pieces, the eased time mapping to the travelled length; a finer measure puts it elsewhere in mid-flight.
TEST_F(PostcardScreenTest, ASpendFlyFollowsItsPathMeasuredWithTenPiecesASegment) {
    PostcardEventScreenWalletSettings layout;
    // One mark, 30 below the icon and 18 points square. Its centre is where the fly grows in, and
    // its upper right corner, 9 further in both directions, is where the path begins.
    layout.OneKeyRtList = {CurrencyFlyPoint{.TargetPosition = {.Position = {0, -30}, .Size = {18, 18}}}};
    auto* wallet = ShowWallet(layout, {390, 600});
    ASSERT_NE(wallet, nullptr);
    const PostcardWalletAnimationSettings& settings = _walletSettings;
    Node* tile = AddTile({-120, -220});
    RunFrames(1);

    const Vec2 centre = wallet->GetNode()->Find("Root/Icon")->Position() + Vec2(0, -30);
    const Vec2 corner = centre + Vec2(9, 9);
    const std::array<Vec2, 6> points = wallet->CreatePoints(centre, corner, tile->Position());
    // The expected place for a given progress, with the measure as a parameter, so the same path
    // can be asked for at 10 and at 32 pieces and the difference seen.
    const auto along = [&](int pieces, float progress) {
        const auto route = tween::PathRoute({points.begin(), points.end()}, tween::PathType::CubicBezier, pieces);
        return route(TweenValue(centre), progress, false).AsVec2();
    };
    // Some frames into the flight, which starts once the fly has grown into its mark.
    const float flightStart = settings.FlyStageDelay + settings.CreationFlyDuration;
    // About half way through the flight, rounded to whole frames because the test can advance by
    // nothing smaller.
    const int frames = static_cast<int>(std::lround((flightStart + 0.5f * settings.FlyDuration) / kFrame));
    wallet->DoSpendAnimation(0, 1, tile, {}, {}, {}, {});
    RunFrames(frames);
    ASSERT_EQ(wallet->AnimationRoot()->ChildCount(), 1);
    const Vec2 fly = wallet->AnimationRoot()->Child(0)->Position();
    // The progress is worked out again from the whole number of frames, since the rounding moves
    // the moment slightly off the exact middle.
    const float raw = (static_cast<float>(frames) * kFrame - flightStart) / settings.FlyDuration;
    const float eased = PostcardAnimationUtils::CreateCurve(settings.FlyStepEaseParams).Evaluate(raw);
    ASSERT_GT(glm::distance(along(10, eased), along(32, eased)), 0.2f) << "the measure shows at this moment";
    EXPECT_NEAR(fly.x, along(10, eased).x, 0.05f);
    EXPECT_NEAR(fly.y, along(10, eased).y, 0.05f);
    Destroy(_walletRoot);
    RunFrames(1);
}

// The same sprite is drawn while a fly grows and while it travels, and its colour must not change
// between the two. Spends of one, two and three keys are followed frame by frame until they
// complete, and no fly may be left afterwards.
TEST_F(PostcardScreenTest, SpendFliesKeepTheirSpritesColourFromCreationToLanding) {
    PostcardEventScreenWalletSettings layout;
    const auto point = [](float x, uint32_t order) {
        return CurrencyFlyPoint{
            .TargetPosition = {.Position = {x, -30}, .Size = {18, 18}}, .CreateOrder = order, .FlyOrder = order};
    };
    layout.OneKeyRtList = {point(0, 0)};
    layout.TwoKeyRtList = {point(-15, 0), point(15, 1)};
    layout.ThreeKeyRtList = {point(-20, 0), point(0, 1), point(20, 2)};
    auto* wallet = ShowWallet(layout, {390, 400});
    ASSERT_NE(wallet, nullptr);
    Node* target = AddTile({0, -150});
    for (const uint32_t spend : {1u, 2u, 3u}) {
        SCOPED_TRACE(spend);
        bool done = false;
        wallet->DoSpendAnimation(0, spend, target, {}, {}, {this, [&] { done = true; }}, {});
        size_t seen = 0;
        for (int frame = 0; frame < 600 && !done; ++frame) {
            RunFrame(kFrame);
            for (int k = 0; k < wallet->AnimationRoot()->ChildCount(); ++k) {
                const Image* image = wallet->AnimationRoot()->Child(k)->GetComponent<Image>();
                if (!image) continue;
                ++seen;
                const Color color = image->GetColor();
                // A tint while growing that the flight then drops makes the key change colour in mid-air.
                ASSERT_EQ(Color(color.r, color.g, color.b, 1), Color::White()) << "frame " << frame;
            }
        }
        EXPECT_TRUE(done);
        // The colour check sits inside the loop over the flies, so a spend without flies would
        // pass it. Counting the sightings rules that out.
        EXPECT_GT(seen, 0u);
        EXPECT_EQ(wallet->AnimationRoot()->ChildCount(), 0);
    }
    Destroy(_walletRoot);
    RunFrames(1);
}

// A spend picks its fly points by the keys spent, and its tile and button hear of it at times the settings give: the
// lock after the last fly lands, the button once the next tile may be chosen; a batch tells its tiles as the flight
// starts and its slider when it ends, and sends two extra flies to each tile past the third.
TEST_F(PostcardScreenTest, ASpendsFliesAndCallbacksFollowItsPointsAndTheSettingsTimes) {
    PostcardEventScreenWalletSettings layout;
    const auto points = [](uint32_t count) {
        std::vector<CurrencyFlyPoint> list;
        for (uint32_t k = 0; k < count; ++k) {
            list.push_back({.TargetPosition = {.Position = {float(k) * 10, -30}, .Size = {18, 18}},
                            .CreateOrder = k,
                            .FlyOrder = k});
        }
        return list;
    };
    layout.OneKeyRtList = points(1);
    layout.TwoKeyRtList = points(2);
    layout.ThreeKeyRtList = points(3);
    layout.MultipleKeyRtList = points(6);
    layout.MultipleKeyRtListBatch = points(2);
    auto* wallet = ShowWallet(layout, {390, 400});
    ASSERT_NE(wallet, nullptr);
    const PostcardWalletAnimationSettings& s = _walletSettings;
    Node* tile = AddTile({0, -150});
    // The time until the flight begins: the stage's delay, the growth of one fly, and one creation
    // delay for each further fly. With three flies that is two creation delays more than with one.
    const auto stageDelay = [&](int n) {
        return s.FlyStageDelay + s.CreationFlyDuration + s.CreationDelay * float(n - 1);
    };

    struct Heard {
        float first = -1;
        float second = -1;
        bool completed = false;
        bool killed = false;
    };
    // The locker's or tile's action, the button's or slider's, completion and kill, each noting when it is heard.
    const auto actions = [this](Heard& heard, const float& now) {
        Heard* h = &heard;
        const float* at = &now;
        return std::array<Action, 4>{
            Action{this, [h, at] { h->first = *at; }}, Action{this, [h, at] { h->second = *at; }},
            Action{this, [h] { h->completed = true; }}, Action{this, [h] { h->killed = true; }}};
    };

    struct Spend {
        uint32_t keys;
        int flies;
    };
    // One, two and three keys send as many flies. Five send three as well, and so does a spend of
    // nothing, so three is the figure both at zero and above three keys.
    for (const Spend spend : {Spend{0, 3}, Spend{1, 1}, Spend{2, 2}, Spend{3, 3}, Spend{5, 3}}) {
        SCOPED_TRACE(spend.keys);
        Heard heard;
        float now = 0;
        auto [locker, button, complete, kill] = actions(heard, now);
        wallet->DoSpendAnimation(7, spend.keys, tile, locker, button, complete, kill);
        EXPECT_EQ(wallet->AnimationRoot()->ChildCount(), spend.flies);
        for (int frame = 0; frame < 600 && !heard.completed; ++frame) {
            now += kFrame;
            RunFrame(kFrame);
        }
        ASSERT_TRUE(heard.completed);
        // The flies leave one after another, so the last starts `flies - 1` delays after the
        // first. The lock springs `LockerTopJumpDelay` after that last one lands, whereas the
        // button is told by the start of the flight and not by its end.
        const float lastStart = stageDelay(spend.flies) + s.FlyDelay * float(spend.flies - 1);
        EXPECT_NEAR(heard.first, lastStart + s.FlyDuration + s.LockerTopJumpDelay, kFrame + 1e-3f);
        EXPECT_NEAR(heard.second, stageDelay(spend.flies) + s.SelectNextDelay, kFrame + 1e-3f);
        EXPECT_EQ(wallet->ValueText(), "7");
        EXPECT_EQ(wallet->AnimationRoot()->ChildCount(), 0);
    }

    // Cut short, a spend still completes and is killed, so whoever waits on either is told.
    {
        // Stops a spend after five frames. Completion and kill are both reported, the label shows
        // the final balance of 4, and the flies are gone a frame later.
        Heard heard;
        float now = 0;
        auto [locker, button, complete, kill] = actions(heard, now);
        wallet->DoSpendAnimation(4, 2, tile, locker, button, complete, kill);
        RunFrames(5);
        wallet->TryStopAnimation();
        EXPECT_TRUE(heard.completed);
        EXPECT_TRUE(heard.killed);
        EXPECT_FALSE(wallet->IsAnimating());
        EXPECT_EQ(wallet->ValueText(), "4");
        RunFrames(1);
        EXPECT_EQ(wallet->AnimationRoot()->ChildCount(), 0) << "a stopped spend leaves no fly behind";
    }

    struct Batch {
        size_t tiles;
        int flies;
    };
    // Six main flies serve up to three tiles. With five tiles the fourth and fifth get two extra
    // flies each, 6 + 2 x 2 = 10.
    for (const Batch batch : {Batch{1, 6}, Batch{3, 6}, Batch{5, 10}}) {
        SCOPED_TRACE(batch.tiles);
        // Tiles without a view aim at the origin; only the counts and times matter here.
        const std::vector<PostcardLevelView*> targets(batch.tiles, nullptr);
        Heard heard;
        float now = 0;
        auto [locker, slider, complete, kill] = actions(heard, now);
        wallet->DoSpendAnimation(2, 6, targets, locker, slider, complete);
        EXPECT_EQ(wallet->AnimationRoot()->ChildCount(), batch.flies);
        for (int frame = 0; frame < 600 && !heard.completed; ++frame) {
            now += kFrame;
            RunFrame(kFrame);
        }
        ASSERT_TRUE(heard.completed);
        // The times count six flies in the three batches, so the extra flies of the last one do
        // not delay the start of the flight.
        EXPECT_NEAR(heard.first, stageDelay(6), kFrame + 1e-3f);
        EXPECT_NEAR(heard.second, stageDelay(6) + s.FlyDuration + s.FlyDelay, kFrame + 1e-3f);
        EXPECT_EQ(wallet->AnimationRoot()->ChildCount(), 0);
    }
    Destroy(_walletRoot);
    RunFrames(1);
}

// Runs an income of three fragments in both reading directions. It checks the order and times at
// which the flies leave and land, the pulse of the balance icon, and that in Arabic the flies and
// the icon are flipped horizontally.
TEST_F(PostcardScreenTest, IncomeFliesLeaveOneAfterAnotherAndMirrorInArabic) {
    const PostcardWalletAnimationSettings settings;
    for (const bool arabic : {false, true}) {
        SCOPED_TRACE(arabic ? "Arabic" : "left to right");
        Node* root = veltrix::test::Show(*this, ui::Box().Size(300, 300));
        Node* start = Node::Create("Stack", root);
        start->SetSize({48, 48});
        Node* end = Node::Create("Icon", root);
        end->SetSize({22, 22});
        end->SetAnchoredPosition({0, 120});
        Node* parent = Node::Create("Flies", root);
        struct Start {
            uint32_t fragment;
            int index;
            float at;
            float scaleX;
        };
        std::vector<Start> starts;
        std::vector<uint32_t> landed;
        float elapsed = 0;
        bool completed = false;
        float endScaleX = 0;
        // The callbacks are bound to the fixture and write to locals of this pass. The loop
        // therefore runs until the completion, and the sequence is killed before those locals go
        // out of scope.
        Sequence flies = PostcardMovesIncomeAnimation::ShowFlies(
            {.start = start,
             .end = end,
             .fragments = {5, 3, 2},
             .parent = parent,
             .settings = &settings,
             .onStartSpent = {this,
                              [&](uint32_t fragment, int index) {
                                  starts.push_back(
                                      {fragment, index, elapsed, parent->Child(size_t(index))->LocalScale().x});
                              }},
             .onFinishSpent = {this, [&](uint32_t fragment, int) { landed.push_back(fragment); }},
             .onComplete = {this, [&] { completed = true; }},
             .isArabic = arabic});
        for (int frame = 0; frame < 600 && !completed; ++frame) {
            RunFrame(kFrame);
            elapsed += kFrame;
            // Halfway through the first pulse the balance icon is at its largest.
            if (std::abs(elapsed - (settings.BlanceIconScaleDelay + settings.BlanceIconScaleDuration)) < kFrame / 2)
                endScaleX = end->LocalScale().x;
        }
        EXPECT_TRUE(completed);
        ASSERT_EQ(starts.size(), 3u);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(starts[size_t(k)].fragment, (std::vector<uint32_t>{5, 3, 2})[size_t(k)]);
            EXPECT_EQ(starts[size_t(k)].index, k);
            // The elapsed time is raised after the frame has run, so a callback sees the value
            // from before its own frame. The two frames of tolerance cover that and the rounding
            // of the start itself.
            EXPECT_NEAR(starts[size_t(k)].at, settings.StackShowDuration + float(k) * settings.FlyStepDelay,
                        2 * kFrame);
            EXPECT_FLOAT_EQ(starts[size_t(k)].scaleX, arabic ? -1 : 1);
        }
        EXPECT_EQ(landed, (std::vector<uint32_t>{5, 3, 2}));
        // The pulse keeps the sign of the mirrored scale. Growing to a positive value in Arabic
        // would turn the icon round for a moment.
        EXPECT_NEAR(endScaleX, (arabic ? -1 : 1) * settings.BlanceIconScale, 0.02f);
        EXPECT_EQ(parent->ChildCount(), 0u);
        flies.Kill();
        Destroy(root);
        RunFrames(1);
    }
}

// An income fly bends out to the side and back, and keeps an even pace along its curve as ten pieces a segment
// measure it.
TEST_F(PostcardScreenTest, AnIncomeFlyFollowsItsCurveMeasuredWithTenPiecesASegment) {
    const PostcardWalletAnimationSettings settings;
    Node* root = veltrix::test::Show(*this, ui::Box().Size(300, 300));
    Node* start = Node::Create("Stack", root);
    start->SetSize({48, 48});
    start->SetAnchoredPosition({-60, -90});
    Node* end = Node::Create("Icon", root);
    end->SetSize({22, 22});
    end->SetAnchoredPosition({80, 120});
    Node* parent = Node::Create("Flies", root);
    RunFrames(1);
    const Vec2 from = start->Position();
    const Vec2 to = end->Position();
    // The bend is 0.35 of the height gained. From -90 to 120 that is 210, which gives 73.5: the
    // first control point lies that far left of and above the start, the second that far left of
    // and below the end.
    const float a = 0.35f * (to.y - from.y);
    const auto along = [&](int pieces, float progress) {
        const auto route =
            tween::PathRoute({to, from + Vec2(-a, a), to + Vec2(-a, -a)}, tween::PathType::CubicBezier, pieces);
        return route(TweenValue(from), progress, false).AsVec2();
    };
    Sequence flies = PostcardMovesIncomeAnimation::ShowFlies(
        {.start = start, .end = end, .fragments = {4}, .parent = parent, .settings = &settings});
    // Aims at 0.4 of the flight, after the stack has been shown, and rounds to whole frames; the
    // progress is then computed back from the rounded number.
    const int frames =
        static_cast<int>(std::lround((settings.StackShowDuration + 0.4f * settings.FlyStepDuration) / kFrame));
    RunFrames(frames);
    ASSERT_EQ(parent->ChildCount(), 1u);
    const Vec2 fly = parent->Child(0)->Position();
    const float raw = (static_cast<float>(frames) * kFrame - settings.StackShowDuration) / settings.FlyStepDuration;
    const float eased = settings.FlyStepEase().Evaluate(raw);
    ASSERT_GT(glm::distance(along(10, eased), along(32, eased)), 0.05f) << "the measure shows at this moment";
    EXPECT_NEAR(fly.x, along(10, eased).x, 0.02f);
    EXPECT_NEAR(fly.y, along(10, eased).y, 0.02f);
    flies.Kill();
    Destroy(root);
    RunFrames(1);
}

// Checks the two divisions without building a wallet. Five among three gives 5 / 3 = 1 to each and
// the remainder of 2 to the last, so 1, 1, 3; two among three gives two flies of one, so no fly
// carries nothing.
TEST(PostcardEventScreenWallet, IncomeSplitsIntoFragmentsAndSpendFliesShareTheTargets) {
    using W = PostcardEventScreenWallet;
    EXPECT_EQ(W::GetFragments(5, 3), (std::vector<uint32_t>{1, 1, 3}));
    EXPECT_EQ(W::GetFragments(2, 3), (std::vector<uint32_t>{1, 1}));
    EXPECT_TRUE(W::GetFragments(0, 3).empty());
    // Six flies onto five tiles split 3, 2 and 1 over the first three; onto two, the first three go to the first.
    std::vector<int> five;
    std::vector<int> two;
    std::vector<int> one;
    // Goes one fly past the usual six, to show that a further fly stays on the last target it can
    // have and does not run past the tiles.
    for (int fly = 0; fly < 7; ++fly) {
        five.push_back(W::GetTargetInd(5, fly));
        two.push_back(W::GetTargetInd(2, fly));
        one.push_back(W::GetTargetInd(1, fly));
    }
    EXPECT_EQ(five, (std::vector<int>{0, 0, 0, 1, 1, 2, 2}));
    EXPECT_EQ(two, (std::vector<int>{0, 0, 0, 1, 1, 1, 1}));
    EXPECT_EQ(one, (std::vector<int>(7, 0)));
}

// Reads the wallet's marks from the two shipped sets and checks that a batch of one to six tiles
// leaves none without a key. The main flies reach the third tile with the sixth fly, so a set with
// fewer main marks would miss it.
TEST_F(PostcardScreenTest, EachSetsBatchSendsAKeyToEveryTileItOpens) {
    for (const std::string set : {"", "_alpine"}) {
        SCOPED_TRACE(set);
        const BundlePtr bundle = ResourcesBundle(set);
        ASSERT_NE(bundle, nullptr);
        const auto screen =
            ReadTemplateParameters<PostcardEventScreenViewSettings>(*bundle->LoadTemplate("templates/screen"));
        const PostcardEventScreenWalletSettings& wallet = screen.Wallet;
        // The main flies share the first three tiles, the batch's extra flies take the rest.
        for (int tiles = 1; tiles <= 6; ++tiles) {
            std::set<int> reached;
            for (int fly = 0; fly < int(wallet.MultipleKeyRtList.size()); ++fly)
                reached.insert(PostcardEventScreenWallet::GetTargetInd(tiles, fly));
            if (!wallet.MultipleKeyRtListBatch.empty()) {
                // The extra flies are counted from the fourth tile on, and just when the set has
                // marks for them. For five tiles the main flies give 0, 1 and 2 and the extras add
                // 3 and 4.
                for (int tile = 3; tile < tiles; ++tile) reached.insert(tile);
            }
            EXPECT_EQ(int(reached.size()), tiles) << tiles << " tiles";
        }
    }
}

/// The timing curve through (0, 0), (x1, y1), (x2, y2), (1, 1) at time t: x(u) = t solved by halving, then y(u).
double BezierAt(double x1, double y1, double x2, double y2, double t) {
    // One coordinate of a cubic Bézier whose ends are 0 and 1, so the first term drops out and the
    // last has the weight one. At u = 0.5 it is 0.375a + 0.375b + 0.125.
    const auto at = [](double a, double b, double u) {
        return 3 * (1 - u) * (1 - u) * u * a + 3 * (1 - u) * u * u * b + u * u * u;
    };
    double lo = 0, hi = 1;
    // Halving finds the u for which x equals t. It relies on x rising with u, which holds when
    // both control points have x between 0 and 1, as they do in the cases below. Sixty halvings go
    // beyond what a double can resolve.
    for (int i = 0; i < 60; ++i) {
        const double mid = (lo + hi) / 2;
        (at(x1, x2, mid) < t ? lo : hi) = mid;
    }
    return at(y1, y2, (lo + hi) / 2);
}

// Compares the stored curves with an exact solution at three times and at both ends. The control
// points here are the effective ones: the ease-out has (1/3, 0) and the ease-in (2/3, 1), each a
// third of the way in from its own corner.
TEST(PostcardAnimationUtils, CurvesMeetTheirEndsAndTheSpringSettlesOnOne) {
    // A side that sits on its corner has no weight and puts its control point a third along its flat tangent.
    struct Case {
        const char* name;
        const Curve* curve;
        double x1, y1, x2, y2;
    };
    const Case curves[] = {{"default", &PostcardAnimationUtils::DefaultCurve(), 0.25, 0.1, 0.58, 1},
                           {"ease-out", &PostcardAnimationUtils::EaseOutCurve(), 1.0 / 3, 0, 0.58, 1},
                           {"ease-in", &PostcardAnimationUtils::EaseInCurve(), 0.42, 0, 2.0 / 3, 1},
                           {"scale", &PostcardAnimationUtils::ScaleCurve(), 0.25, 0.1, 0.42, 1.44},
                           {"fly", &PostcardAnimationUtils::CustomFlyCurve(), 0.6, -0.5, 0.85, 1}};
    for (const Case& c : curves) {
        EXPECT_NEAR(c.curve->Evaluate(0), 0, 1e-4f) << c.name;
        for (const double t : {0.25, 0.5, 0.8}) {
            EXPECT_NEAR(c.curve->Evaluate(float(t)), BezierAt(c.x1, c.y1, c.x2, c.y2, t), 2e-3) << c.name << " " << t;
        }
        EXPECT_NEAR(c.curve->Evaluate(1), 1, 1e-4f) << c.name;
    }
    // The fly curve dips below zero first; the scale curve overshoots.
    EXPECT_LT(PostcardAnimationUtils::CustomFlyCurve().Evaluate(0.2f), 0);
    // The curve's second control point has a height of 1.44, which lifts it above 1 before it
    // comes back to its end.
    EXPECT_GT(PostcardAnimationUtils::ScaleCurve().Evaluate(0.7f), 1);
    const Curve& spring = PostcardAnimationUtils::SpringCurve();
    // The spring is stored as 120 keys and not as a Bézier curve, so it is checked by its
    // behaviour: past 1 early on, and settled on 1 at the end.
    EXPECT_EQ(spring.Keys().size(), 120u);
    EXPECT_GT(spring.Evaluate(0.1f), 1);
    EXPECT_NEAR(spring.Evaluate(1), 1, 1e-3f);
}

}  // namespace
}  // namespace veltrix::postcard::test

namespace veltrix::postcard::test {
namespace {

// Builds single tiles, without a card, for four states. What shows follows from the state and the
// progress: a ring once there is progress, no interaction while locked, nothing at all when
// complete, and colours by difficulty.
TEST_F(PostcardScreenTest, ATileShowsItsLevelsStateAndTakesTheColoursOfItsDifficulty) {
    auto settings = std::make_shared<PostcardLevelViewSettings>();
    settings->Difficulties = {{.Difficulty = 0, .MainColor = Color::Hex(0x111111)},
                              {.Difficulty = 3, .MainColor = Color::Hex(0x333333)}};
    const auto make = [&](PostcardLevelState state, float progress, uint32_t difficulty) {
        auto* tile = ui::Build<PostcardLevelView>(_windows->GetNode(), PostcardLevelView::Template({}, settings));
        tile->Initialize({.levelProgress = progress, .difficulty = difficulty, .state = state}, nullptr, {}, false, {},
                         nullptr);
        return tile;
    };
    // A progress of 0.0000005 is treated as none, so the tile counts as new and makes no ring. A
    // tiny rounding remainder would otherwise show an empty ring on an untouched level.
    PostcardLevelView* fresh = make(PostcardLevelState::Unlocked, 0.0000005f, 3);
    EXPECT_TRUE(fresh->IsNewLevel());
    EXPECT_EQ(fresh->ProgressBar(), nullptr);
    EXPECT_TRUE(fresh->IsInteractable());
    EXPECT_EQ(fresh->Icon()->GetColor().ToHexRgba(), "333333FF");

    // Difficulty 7 is not in the list and takes the colours of its last entry, so the order of the
    // list matters when an entry is added.
    PostcardLevelView* played = make(PostcardLevelState::Played, 0.99f, 7);
    EXPECT_FALSE(played->IsNewLevel());
    ASSERT_NE(played->ProgressBar(), nullptr);
    // Short of completion the ring never closes; an unknown difficulty takes the last colours.
    EXPECT_FLOAT_EQ(played->ProgressBar()->ShownProgress(), PostcardLevelProgressBar::kVisualProgressLimit);
    EXPECT_EQ(played->Icon()->GetColor().ToHexRgba(), "333333FF");

    PostcardLevelView* locked = make(PostcardLevelState::Locked, 0, 0);
    EXPECT_FALSE(locked->IsInteractable());
    EXPECT_TRUE(locked->GetNode()->Find("All")->IsActiveSelf());

    PostcardLevelView* done = make(PostcardLevelState::Complete, 1, 0);
    EXPECT_FALSE(done->GetNode()->Find("All")->IsActiveSelf());

    // The scale is the cell's side over 80 points: a cell of 80 gives 1 and one of 40 gives 0.5.
    fresh->Resize(80, 80);
    EXPECT_FLOAT_EQ(fresh->CellScale(), 1);
    fresh->Resize(40, 40);
    EXPECT_FLOAT_EQ(fresh->CellScale(), 0.5f);
}

// Stands in for a real decoration: a bare node that carries the template's title as its name, so a
// test can tell by the name which template was built.
Node* BuildDecoration(const engine::BundleTemplate& source, Node* parent) {
    return Node::Create(source.GetText("title"), parent);
}

// A tile wears the decoration of its level's background id, and a new id takes the old one's place.
TEST_F(PostcardScreenTest, ATileWearsTheDecorationOfItsBackgroundIdAndSwapsItForAnother) {
    // Registered before the bundle is read, since its templates refer to the builder by this name.
    engine::BundleTemplate::RegisterBuilder("TileDecoration", BuildDecoration);
    const BundlePtr bundle = Bundle::LoadFromBytes(engine::BundleWriter("107_resources_tiles")
                                                       .AddTemplate("stars", "TileDecoration", R"({"title": "Stars"})")
                                                       .AddTemplate("moon", "TileDecoration", R"({"title": "Moon"})")
                                                       .Finish());
    ASSERT_NE(bundle, nullptr);
    auto settings = std::make_shared<PostcardLevelViewSettings>();
    settings->Difficulties = {{.Difficulty = 0}};
    // The settings link a background id to a template's name, and the tile is also given the
    // loaded templates by the same ids. Both have to agree for the decoration to appear.
    settings->Backgrounds = {{.BackgroundId = 2, .TemplateTransform = "stars"},
                             {.BackgroundId = 5, .TemplateTransform = "moon"}};
    auto* tile = ui::Build<PostcardLevelView>(
        _windows->GetNode(),
        PostcardLevelView::Template({}, settings,
                                    {{2, bundle->LoadTemplate("stars")}, {5, bundle->LoadTemplate("moon")}}));
    tile->Initialize({.state = PostcardLevelState::Unlocked, .backgroundId = 2}, nullptr, {}, false, {}, nullptr);
    ASSERT_NE(tile->Decoration(), nullptr);
    EXPECT_EQ(tile->Decoration()->Name(), "Stars");

    tile->SetBackground(5);
    ASSERT_NE(tile->Decoration(), nullptr);
    EXPECT_EQ(tile->Decoration()->Name(), "Moon");
    // The frame lets the removal of the old decoration take effect; asked for right after the
    // change, the old node might still be found.
    RunFrames(1);
    EXPECT_EQ(tile->Decoration()->Parent()->Find("Stars"), nullptr) << "the old decoration goes";

    // An id without a template removes the decoration and leaves none, so the tile does not keep
    // that of the level before.
    tile->SetBackground(9);
    EXPECT_EQ(tile->Decoration(), nullptr);
}

}  // namespace
}  // namespace veltrix::postcard::test

namespace veltrix::postcard::test {
namespace {

// A stop asked of the selected locker mid-swing lets the swing end and then settles the locker back; a hiding tile
// takes no selection; a sheen crosses the tile under a mask that goes with it.
TEST_F(PostcardScreenTest, ASelectedLockerStopsAtItsSwingsEndAHidingTileTakesNoSelectionAndASheenClearsUp) {
    auto settings = std::make_shared<PostcardLevelViewSettings>();
    settings->Difficulties = {{.Difficulty = 0, .MainColor = Color::Hex(0x111111)}};
    const PostcardWalletAnimationSettings animation;
    const auto make = [&](bool throughProgress) {
        auto* tile = ui::Build<PostcardLevelView>(_windows->GetNode(), PostcardLevelView::Template({}, settings));
        tile->Initialize({.state = PostcardLevelState::Unlocked}, nullptr, {}, throughProgress, animation, nullptr);
        return tile;
    };
    // The flag makes this a tile of the keys mode, which is the one here whose locker swings when
    // it is selected.
    PostcardLevelView* keys = make(true);
    Node* locker = keys->LockerRoot();
    ASSERT_NE(locker, nullptr);
    keys->Select(true);
    ASSERT_TRUE(keys->IsSelectionPulsing());
    const float swing = settings->SelectedAnimationDuration;
    RunFor(swing / 2);
    // Asks for the stop in the middle of the swing. The request is held in a flag while the swing
    // runs on, since cutting it here would make the locker jump.
    keys->StopSelectAnimation();
    // Goes to three frames before the swing's end, where the flag is still up and the locker is
    // still enlarged; six frames later the swing has ended and the flag is down.
    RunFor(swing / 2 - 3 * kFrame);
    EXPECT_TRUE(keys->StopSelectionFlag()) << "the swing runs on";
    EXPECT_GT(locker->LocalScale().x, 1.08f);
    RunFor(6 * kFrame);
    EXPECT_FALSE(keys->StopSelectionFlag());
    RunFor(swing);
    EXPECT_NEAR(locker->LocalScale().x, 1, 1e-3f);
    EXPECT_FALSE(keys->IsSelectionPulsing());

    keys->Select(true);
    // The hide ends the pulse that the line above has begun, and the second selection is ignored
    // while it runs. A pulse on a hiding tile would work against the shrinking.
    keys->AnimateHide(0, 1);
    keys->Select(true);
    EXPECT_FALSE(keys->IsSelectionPulsing()) << "a hiding tile keeps no pulse";
    EXPECT_TRUE(keys->IsHiding());

    PostcardLevelView* regular = make(false);
    regular->DoBlickAnimation(1);
    EXPECT_TRUE(regular->HasBlick());
    EXPECT_NE(regular->GetNode()->Find("All/Root/ProgressParent/BlickAnimation"), nullptr);
    // The mask is a component added to the tile for the sheen's duration. It has to go with the
    // sheen, or it would go on clipping the tile's contents.
    EXPECT_NE(regular->GetNode()->Find("All")->GetComponent<Mask>(), nullptr);
    RunFor(animation.BlickAnimationDuration + 0.1);
    EXPECT_FALSE(regular->HasBlick());
    EXPECT_EQ(regular->GetNode()->Find("All/Root/ProgressParent/BlickAnimation"), nullptr);
    EXPECT_EQ(regular->GetNode()->Find("All")->GetComponent<Mask>(), nullptr);
    Destroy(keys->GetNode());
    Destroy(regular->GetNode());
    RunFrames(1);
}

// Showing a banner of a running event leaves it active with a live countdown and an enabled
// button, and records on the event that it was shown. The button's two colours come from the
// event's theme, which is registered before the banner is built.
TEST_F(PostcardScreenTest, TheBannerOfARunningEventIsActiveCountsDownAndIsMarkedShown) {
    PostcardEvent& event = Launch(Balance({4, 4}));
    const Color buttonBg = Color::Hex(0x1E9E72);
    const Color buttonText = Color::Hex(0xFFF3C4);
    _type->Themes().AddThemesProvider(
        event.EventId(), 0,
        std::make_shared<veltrix::test::FixedTheme>(std::map<std::string, Color>{
            {"um_ev_postcard_banner_btn_bg_play", buttonBg}, {"um_ev_postcard_banner_btn_text_play", buttonText}}));
    Node* node = PostcardEventUiBanner::Template({}).Build(_windows->GetNode());
    auto* banner = node->GetComponent<PostcardEventUiBanner>();
    ASSERT_NE(banner, nullptr);
    // The banner finds its event through this id, which is made from the event type and the
    // event's own id; the banner gets no pointer to the event.
    const core::QuilId id =
        events_ui::BannerMetaUtils::CreateQuilBannerId(Constants::Common::EventTypeId, event.EventId()).ToQuilId();
    banner->Initialize(std::make_shared<banners::BannerData>(false, id, event.StartDate()), {}, {});
    banner->Show();
    banner->Subscribe();
    RunFor(0.1);

    EXPECT_EQ(banner->CurrentBannerState(), PostcardEventUiBanner::BannerState::Active);
    EXPECT_TRUE(banner->IsButtonInteractable());
    ASSERT_NE(banner->Countdown(), nullptr);
    EXPECT_TRUE(banner->Countdown()->HasWallClockTimer());
    EXPECT_TRUE(banner->Countdown()->IsLabelShown());
    EXPECT_TRUE(event.MetaData().HasFlag(PostcardEventFlags::BannerShown));
    // The play button takes the event's colours through the state's themed list.
    auto* active = node->GetComponentInChildren<PostcardEventBannerStateActive>(true);
    ASSERT_NE(active, nullptr);
    Node* button = active->GetNode()->Find("Button");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetComponent<Graphic>()->GetColor(), buttonBg);
    EXPECT_EQ(button->GetComponentInChildren<Label>(true)->GetColor(), buttonText);
}

// The pill moves from the value last shown to the present count when the banner gains focus. Once
// the gate has passed and the count has run out, the banner changes to its active state and stays
// there, even when focus is lost and gained again.
TEST_F(PostcardScreenTest, APassedGateCountsTheLockedBannerUpEvenlyAndTurnsItActiveForGood) {
    // The banner may show; the event waits behind one condition, two levels of five on the way.
    GradualGate gate;
    gate.banner = true;
    gate.conditions = {{.conditionId = 3, .currentValue = 2, .targetValue = 5}};
    // The gate is put into the adapters before the event is delivered, so that the event starts
    // behind it.
    _adapters.gradual = &gate;
    Deliver({Config()});
    Registrar().gradualPopup = true;
    Registrar().RegisterAll(Balance({4}));
    PostcardEvent& event = *Event();
    PostcardEventUiBanner& banner = ShowBanner(event);
    ASSERT_EQ(banner.CurrentBannerState(), PostcardEventUiBanner::BannerState::Locked);
    auto* locked = dynamic_cast<PostcardEventBannerStateLocked*>(banner.CurrentState());
    ASSERT_NE(locked, nullptr);
    const auto slider = [&] { return locked->Slider()->SliderValue(); };

    // In focus, the pill climbs from what was last shown to the count now, which is kept at once.
    banner.SetFocus(true);
    // The value is stored under the condition's id, 3, as soon as the climb begins. A banner that
    // goes away in the middle will not repeat the climb from the start.
    EXPECT_EQ(event.Progress().EventData().gradualLaunchShownValues.at(3), 2u);
    RunFor(0.6);
    EXPECT_NEAR(slider(), 0.4f, 1e-4f);

    // The gate passes: back in focus, the pill counts on to the target at an even pace, then the banner turns.
    gate.conditions[0].currentValue = 5;
    event.MetaData().SetFlag(PostcardEventFlags::GradualConditionsPassed);
    // Taking the focus away and giving it back starts a new climb, now from the stored 2 towards
    // the target of 5.
    banner.SetFocus(false);
    banner.SetFocus(true);
    RunFor(0.48);
    // Half of the time gives half of the way: from 2 to 5 that is 3.5, and 3.5 / 5 = 0.7. An eased
    // climb would be elsewhere at other moments, and the tolerance is one and a half hundredths of
    // the count's five.
    EXPECT_NEAR(slider(), 0.7f, 0.03f) << "halfway through its 0.96 s, halfway from 2 to 5";
    RunFor(1.6);
    EXPECT_EQ(banner.CurrentBannerState(), PostcardEventUiBanner::BannerState::Active);
    EXPECT_FALSE(banner.IsSwitching());
    EXPECT_NE(dynamic_cast<PostcardEventBannerStateActive*>(banner.CurrentState()), nullptr);
    EXPECT_TRUE(event.MetaData().HasFlag(PostcardEventFlags::GradualAnimationShown |
                                         PostcardEventFlags::GradualBannerAnimationShown));
    banner.SetFocus(false);
    banner.SetFocus(true);
    EXPECT_EQ(banner.CurrentBannerState(), PostcardEventUiBanner::BannerState::Active);

    Destroy(banner.GetNode());
    RunFrames(1);
    // The events let go of the gate before it goes.
    _type.reset();
    _adapters.gradual = nullptr;
}

// The backdrop's two colours are the event's, or its one colour twice when the theme asks for a solid fill.
TEST_F(PostcardScreenTest, TheBannersBackdropTakesTheEventsGradientOrItsSolidColour) {
    PostcardEvent& event = Launch(Balance({4, 4}));
    const Color top = Color::Hex(0x112233);
    const Color bottom = Color::Hex(0x445566);
    const Color solid = Color::Hex(0x778899);
    auto theme = std::make_shared<veltrix::test::FixedTheme>(
        std::map<std::string, Color>{{"um_ev_postcard_banner_top", top},
                                     {"um_ev_postcard_banner_bottom", bottom},
                                     {"um_ev_postcard_banner_solid_color", solid}});
    _type->Themes().AddThemesProvider(event.EventId(), 0, theme);
    const core::QuilId id =
        events_ui::BannerMetaUtils::CreateQuilBannerId(Constants::Common::EventTypeId, event.EventId()).ToQuilId();
    for (const bool isSolid : {false, true}) {
        SCOPED_TRACE(isSolid);
        // The theme object is shared with the registered provider, so changing its state here
        // reaches the banner that is built next. Each pass builds a new banner, which reads the
        // colours afresh.
        theme->states["um_ev_postcard_banner_solid"] = isSolid;
        Node* node = PostcardEventUiBanner::Template({}).Build(_windows->GetNode());
        node->GetComponent<PostcardEventUiBanner>()->Initialize(
            std::make_shared<banners::BannerData>(false, id, event.StartDate()), {}, {});
        RunFor(0.1);
        const auto* gradient = node->GetComponentInChildren<ui::UIGradient>(true);
        ASSERT_NE(gradient, nullptr);
        EXPECT_EQ(gradient->color1, isSolid ? solid : top);
        EXPECT_EQ(gradient->color2, isSolid ? solid : bottom);
        Destroy(node);
        RunFrames();
    }
}

// On a slot of 138 points the keys pill is closest to its neighbours. It must not overlap the
// picture, the play button or the countdown; the pill is checked to be visible first, as a hidden
// one would prove nothing.
TEST_F(PostcardScreenTest, TheKeysPillOfANarrowBannerCoversNeitherThePictureNorTheCountdownNorThePlayButton) {
    PostcardEvent& event = Launch(Balance({4, 4}, true));
    // As wide as the carousel's slot on a small phone.
    Node* slot = ui::Box().Size(138, 200).Build(_windows->GetNode());
    Node* node = PostcardEventUiBanner::Template({}).Build(slot);
    auto* banner = node->GetComponent<PostcardEventUiBanner>();
    const core::QuilId id =
        events_ui::BannerMetaUtils::CreateQuilBannerId(Constants::Common::EventTypeId, event.EventId()).ToQuilId();
    banner->Initialize(std::make_shared<banners::BannerData>(false, id, event.StartDate()), {}, {});
    banner->Show();
    RunFor(0.1);

    auto* active = node->GetComponentInChildren<PostcardEventBannerStateActive>(true);
    ASSERT_NE(active, nullptr);
    ASSERT_TRUE(active->Wallet()->GetNode()->IsActiveInHierarchy());
    const Rect pill = active->Wallet()->GetNode()->WorldRect();
    const Rect picture = active->GetNode()->GetComponentInChildren<Image>(true)->GetNode()->WorldRect();
    const Rect button = active->GetNode()->Find("Button")->WorldRect();
    const Rect countdown = banner->Countdown()->GetNode()->WorldRect();
    EXPECT_FALSE(pill.Overlaps(picture));
    EXPECT_FALSE(pill.Overlaps(button));
    EXPECT_FALSE(pill.Overlaps(countdown));
}

// A postcard on UTC dates counts down to its UTC finish: the banner and the screen show the same time left in UTC,
// five hours west and nine hours east.
TEST_F(PostcardScreenTest, TheCountdownsOfAPostcardOnUtcDatesShowTheSameTimeLeftInEveryZone) {
    SkipTutorial();
    // The event began an hour before the fixed present and ends at a fixed UTC time. Start and
    // finish are plain timestamps, so a countdown that differs between zones must have converted
    // them.
    const uint32_t start = core::ToUnixTimestamp(kNow) - 3600;
    const uint32_t finish = core::ToUnixTimestamp(DateTime::From(2026, 3, 12, 20));
    std::optional<std::pair<std::string, std::string>> inUtc;
    uint32_t id = kEventId;
    for (const int hours : {0, -5, 9}) {
        SCOPED_TRACE(hours);
        // The moment stays the same and the zone's offset changes. The type is started anew in
        // each pass and the event gets a new id, so no text from the zone before can remain.
        Clock::SetManual(kNow, TimeSpan::FromHours(hours));
        StartType();
        PostcardEvent& event = Launch(Balance({4, 4}), Config(++id, finish - start, {{2, start}}));
        PostcardEventUiBanner& banner = ShowBanner(event);
        PostcardEventScreenVc& screen = OpenScreen(event);
        ASSERT_NE(screen.CurrentTimer(), nullptr);
        const std::pair texts{CountdownText(banner.Countdown()), CountdownText(screen.CurrentTimer()->Countdown())};
        // The first pass runs in UTC and becomes the measure for the other two. Banner and screen
        // are kept as a pair, since their texts may be worded differently.
        if (!inUtc) inUtc = texts;
        EXPECT_EQ(texts, *inUtc);
        _windows->CloseAll();
        Destroy(banner.GetNode());
        RunFrames(2);
    }
    ASSERT_TRUE(inUtc);
    // Three equal pairs of "no countdown" would have passed the loop, so the texts are checked to
    // be real ones.
    EXPECT_NE(inUtc->first, "no countdown");
    EXPECT_NE(inUtc->second, "no countdown");
}

// A postcard on local dates ends at 04:00 on the wall clock, which after the start of summer time is 02:00 UTC: its
// countdowns count the real time until then, before the change as after it. The fixture has no unit letters.
TEST_F(PostcardScreenTest, TheCountdownsOfAPostcardOnLocalDatesCountRealTimeAcrossTheStartOfSummerTime) {
    SkipTutorial();
    // Puts Berlin's rules in force for this test, with its change to summer time in the night to
    // 28 March 2027. A fixed offset could not show the change.
    const veltrix::test::ZoneRules berlin(veltrix::test::ZoneRules::kBerlin);
    const auto berlinAt = [](int day, int hour, int minute) {
        Clock::SetManual(DateTime::From(2027, 3, day, hour, minute));
        // Drops the fixed offset, so that local time comes from the zone's rules and the offset
        // changes with the date.
        Clock::SetZone(std::nullopt);
    };
    berlinAt(28, 0, 50);
    const uint32_t start = core::ToUnixTimestamp(DateTime::From(2027, 3, 22, 4));
    // Four o'clock on the wall, written as if it were UTC. In summer time, two hours ahead, that
    // moment is 02:00 UTC.
    const uint32_t finish = core::ToUnixTimestamp(DateTime::From(2027, 3, 29, 4));
    StartType();
    PostcardEvent& event = Launch(Balance({4, 4}), Config(kEventId, finish - start, {{1, start}}));
    const PostcardEventUiBanner& banner = ShowBanner(event);
    PostcardEventScreenVc& screen = OpenScreen(event);
    const auto shown = [&] {
        return std::pair{CountdownText(banner.Countdown()),
                         CountdownText(screen.CurrentTimer() ? screen.CurrentTimer()->Countdown() : nullptr)};
    };
    RunFor(1.1);
    // From 00:50 UTC to 02:00 UTC on the next day are 25 hours and 10 minutes, so one day and one
    // hour. Counting by the wall clock from 01:50 to 04:00 would give 26 hours and 10 minutes and
    // show "1 02".
    EXPECT_EQ(shown(), (std::pair<std::string, std::string>("1 01", "1 01"))) << "00:50 UTC, 01:50 CET";
    berlinAt(28, 1, 10);
    RunFor(1.1);
    // Twenty minutes later 24 hours and 50 minutes are left, one day and no full hour. The hour
    // skipped by the clock in between has not been taken off.
    EXPECT_EQ(shown(), (std::pair<std::string, std::string>("1 00", "1 00"))) << "01:10 UTC, 03:10 CEST";
    berlinAt(29, 1, 30);
    RunFor(1.1);
    // Half an hour is left, less the 1.1 s that have run, so the minutes read 29. The seconds are
    // left out of the check.
    EXPECT_THAT(shown().first, testing::StartsWith("29 ")) << "01:30 UTC, 03:30 CEST";
}

// An Arabic title that is broken into lines must have its first words on the top line. The slot is
// narrow enough to force a break, and the test looks for the sentence's first word in what the top
// line really holds.
TEST_F(PostcardScreenTest, ABannerTitleThatWrapsInArabicReadsFromItsFirstLineDown) {
    StartTypeWithTexts();
    _strings->SetLanguage("ar");
    PostcardEvent& event = Launch(Balance({4, 4}));
    const std::string first = "اربح";
    const std::string arabic = first + " المستويات لتفتح البطاقات";
    // The table has one column per language and the Arabic text is the sixth. It is written out
    // here because `Texts` would repeat one text for the six.
    _type->Localization()->AddEventLocalizationFull(
        kEventId,
        localization::LocalizationTextFiles::FromTable(R"({"um_postcard_title": ["Win", "Gewinne", "Gana", )"
                                                       R"("Gagne", "Проходи", ")" +
                                                       arabic + R"("]})"),
        nullptr);
    // In a slot as wide as the carousel's, which the banner stretches over.
    Node* slot = ui::Box().Size(168, 200).Build(_windows->GetNode());
    Node* node = PostcardEventUiBanner::Template({}).Build(slot);
    auto* banner = node->GetComponent<PostcardEventUiBanner>();
    const core::QuilId id =
        events_ui::BannerMetaUtils::CreateQuilBannerId(Constants::Common::EventTypeId, event.EventId()).ToQuilId();
    banner->Initialize(std::make_shared<banners::BannerData>(false, id, event.StartDate()), {}, {});
    banner->Show();
    RunFor(0.1);

    auto* active = node->GetComponentInChildren<PostcardEventBannerStateActive>(true);
    ASSERT_NE(active, nullptr);
    const Label* title = nullptr;
    for (Label* label : active->GetNode()->GetComponentsInChildren<Label>(true)) {
        // Takes the label that has more than one line, whether through a break in the text itself
        // or through wrapping at layout.
        if (label->Text().find('\n') != std::string::npos || label->LineCount() > 1) title = label;
    }
    ASSERT_NE(title, nullptr) << "the title wraps";
    const TextLine& top = title->LaidOut().lines.front();
    // The laid-out line gives its range in characters, while the text is stored in UTF-8, where an
    // Arabic letter takes two bytes or more. It is therefore converted to UTF-32, cut there and
    // converted back.
    const std::string shown =
        engine::ToUtf8(engine::ToUtf32(title->Text()).substr(top.firstCharacter, top.characterCount));
    // Compares with the word after the same Arabic shaping that the title went through; the plain
    // letters need not occur in the shown text.
    EXPECT_NE(shown.find(_type->Localization()->FixArabicIfNeeded(first)), std::string::npos)
        << "the sentence's first word stands on the top line";
}

// The win block has one award view for each listed stage, and the promo block has none. With no
// award pictures at hand the views fall back to the no-connection sign, which has to have its
// backing behind it.
TEST_F(PostcardScreenTest, TheWinContentShowsAnAwardPerStageAndThePromoItsPicture) {
    PostcardEvent& event = Launch(Balance({4, 4, 4}));
    const Color frameColor = Color::Hex(0xC03020);
    _type->Themes().AddThemesProvider(event.EventId(),
                                      std::make_shared<veltrix::test::FixedTheme>(
                                          std::map<std::string, Color>{{"um_ev_postcard_popup_frame", frameColor}}));
    PostcardFinishContentSettings settings;
    settings.AwardStages = {0, 1, 2};
    const auto build = [&](PostcardFinishContent::Kind kind) {
        Node* node = PostcardFinishContent::Template(kind, settings).Build(_windows->GetNode());
        auto* content = node->GetComponent<PostcardFinishContent>();
        content->SetEventId(event.EventId());
        return content;
    };
    PostcardFinishContent* win = build(PostcardFinishContent::Kind::FinishWin);
    EXPECT_FLOAT_EQ(win->ShowAndGetHeight(327), settings.Height);
    RunFor(0.5);
    const auto views = win->GetNode()->GetComponentsInChildren<PostcardAwardView>(true);
    ASSERT_EQ(views.size(), 3u);
    // Without the awards' pictures each stage shows the no-connection sign on its backing: never an empty frame.
    for (const PostcardAwardView* view : views) {
        EXPECT_EQ(view->Shown(), PostcardAwardView::Display::Placeholder);
        ASSERT_NE(view->AwardImage(), nullptr);
        EXPECT_EQ(view->AwardImage()->GetSprite(), engine::IconSprite(settings.NoWifiSprite));
        EXPECT_TRUE(view->IsLoadFailedBgShown());
    }
    // The win block's frame takes the event's colour through its themed list, at the template's own alpha.
    ASSERT_NE(win->ThemedColorList(), nullptr);
    EXPECT_EQ(win->ThemedColorList()->EventId(), event.EventId());
    const Color frame = win->GetNode()->Find("Frame")->GetComponent<Graphic>()->GetColor();
    EXPECT_EQ(frame.WithAlpha(1), frameColor);
    EXPECT_NEAR(frame.a, 0.6f, 1e-3f);

    PostcardFinishContent* promo = build(PostcardFinishContent::Kind::Promo);
    EXPECT_FLOAT_EQ(promo->ShowAndGetHeight(327), settings.Height);
    EXPECT_TRUE(promo->GetNode()->GetComponentsInChildren<PostcardAwardView>(true).empty());
}

// The finish block takes the Banner theme's gradient whatever its frame key finds; the promo block only with its frame
// colour too, else it keeps its template's look whole; the win block keeps its template's gradient.
TEST_F(PostcardScreenTest, FinishAndPromoBlocksTakeTheEventsGradientAsTheirFrameKeyAllows) {
    using Kind = PostcardFinishContent::Kind;
    PostcardEvent& event = Launch(Balance({4}));
    const PostcardFinishContentSettings settings;
    const Color top = Color::Hex(0x102030);
    const Color bottom = Color::Hex(0x405060);
    const Color frame = Color::Hex(0xC03020);
    // Two themes are registered for the same event: one for the banner holds the gradient, and the
    // event's own holds the frame colour or nothing. The test changes the second alone.
    _type->Themes().AddThemesProvider(event.EventId(), 0,
                                      std::make_shared<veltrix::test::FixedTheme>(std::map<std::string, Color>{
                                          {settings.ColorKeyTop, top}, {settings.ColorKeyBottom, bottom}}));
    auto own = std::make_shared<veltrix::test::FixedTheme>(std::map<std::string, Color>{});
    _type->Themes().AddThemesProvider(event.EventId(), own);
    struct Case {
        Kind kind;
        bool withFrame;
        bool takesGradient;
        bool takesFrame;
    };
    // A `Finish` block takes the gradient with or without a frame colour, `Promo` only together
    // with one, and `FinishWin` takes the frame colour but not the gradient. The five rows are
    // those combinations.
    for (const Case test : {Case{Kind::Finish, false, true, false}, Case{Kind::Finish, true, true, true},
                            Case{Kind::Promo, false, false, false}, Case{Kind::Promo, true, true, true},
                            Case{Kind::FinishWin, true, false, true}}) {
        SCOPED_TRACE(testing::Message() << int(test.kind) << " frame " << test.withFrame);
        // The colours are emptied first, so that a frame colour from the row before does not carry
        // over into one that must have none.
        own->colors.clear();
        if (test.withFrame) own->colors[settings.ColorKeyFrame] = frame;
        Node* node = PostcardFinishContent::Template(test.kind, settings).Build(_windows->GetNode());
        auto* content = node->GetComponent<PostcardFinishContent>();
        const auto* gradient = node->Find("Gradient")->GetComponent<ui::UIGradient>();
        // The template's own colour is noted before the event is set, so that "keeps its look" can
        // be compared with a value and not just with "is not the event's".
        const Color before = gradient->color1;
        content->SetEventId(event.EventId());
        content->ShowAndGetHeight(327);
        EXPECT_EQ(gradient->color1, test.takesGradient ? top : before);
        EXPECT_EQ(gradient->color2 == bottom, test.takesGradient);
        const Color shown = node->Find("Frame")->GetComponent<Graphic>()->GetColor();
        EXPECT_EQ(shown.WithAlpha(1) == frame, test.takesFrame);
        Destroy(node);
    }
    RunFrames(1);
}

// The tutorial's hand fades in, walks through its three places, taps the cell and fades out, 2.7 s a round, again and
// again while its page shows, and stops when the page hides.
TEST_F(PostcardScreenTest, TheTutorialHandWalksAndTapsInALoopWhileItsPageShows) {
    const PostcardTutorialStep1Settings settings;
    Node* node = PostcardTutorialStep1::Template(settings).Build(_windows->GetNode());
    auto* step = node->GetComponentInChildren<PostcardTutorialStep1>(true);
    ASSERT_NE(step, nullptr);
    Node* hand = step->GetNode()->Find("Hand");
    ASSERT_NE(hand, nullptr);
    // The round's length is computed by the step from its settings. The waits below use the same
    // settings, so the 2.7 has to be checked first.
    EXPECT_FLOAT_EQ(step->LoopDuration(), 2.7f);
    ASSERT_TRUE(step->IsAnimating());
    EXPECT_EQ(hand->AnchoredPosition(), settings.HandPos0);
    // Faded in and walked to its last place, then pressed down at the tap.
    RunFor(settings.DurationFadeOn + 3 * settings.DurationMove + 0.02f);
    EXPECT_NEAR(hand->AnchoredPosition().x, settings.HandPos3.x, 0.5f);
    EXPECT_NEAR(hand->AnchoredPosition().y, settings.HandPos3.y, 0.5f);
    RunFor(settings.DurationScaleClick);
    EXPECT_NEAR(hand->LocalScale().x, settings.HandScale.x, 0.02f);
    // A round later it walks again from its first place.
    RunFor(2.7f - settings.DurationFadeOn - 3 * settings.DurationMove - settings.DurationScaleClick + 0.02f);
    EXPECT_TRUE(step->IsAnimating());
    EXPECT_NEAR(hand->AnchoredPosition().x, settings.HandPos0.x, 0.5f);

    // Switching the node off ends the loop at once, and switching it on starts it again, so a page
    // that is flipped back to has a moving hand.
    step->GetNode()->SetActive(false);
    EXPECT_FALSE(step->IsAnimating());
    step->GetNode()->SetActive(true);
    EXPECT_TRUE(step->IsAnimating());
    Destroy(node);
    RunFrames(1);
}

// The list colours nothing until it has an event. It then replaces the colour of each graphic
// whose key the theme knows and takes the theme's alpha only where its entry asks for it.
TEST_F(PostcardScreenTest, TheThemedColorListWaitsForItsEventAndKeepsAlphaUnlessAskedNotTo) {
    PostcardEvent& event = Launch(Balance({4}));
    _type->Themes().AddThemesProvider(event.EventId(),
                                      std::make_shared<veltrix::test::FixedTheme>(
                                          std::map<std::string, Color>{{"tint", Color::Hex(0x2040E0, 0.5f)}}));
    Node* root = Node::Create("List", _windows->GetNode());
    const auto graphic = [&](const char* name) {
        Node* node = Node::Create(name, root);
        auto* image = node->AddComponent<Image>();
        image->SetColor(Color::Hex(0x808080, 0.25f));
        return image;
    };
    Image* keepsAlpha = graphic("KeepsAlpha");
    Image* takesAlpha = graphic("TakesAlpha");
    Image* unknownKey = graphic("UnknownKey");
    // The third field of an entry asks for the theme's alpha. The last entry has no graphic, and
    // the list has to pass over it; the third has a key that the theme lacks and must keep its own
    // colour.
    auto* list = root->AddComponent<PostcardThemedColorList>(
        std::vector<themes::ThemedColorData>{{Ref<Graphic>(keepsAlpha), "tint", false},
                                             {Ref<Graphic>(takesAlpha), "tint", true},
                                             {Ref<Graphic>(unknownKey), "missing", true},
                                             {Ref<Graphic>(), "tint", true}});
    RunFrames(1);
    for (const Image* image : {keepsAlpha, takesAlpha, unknownKey})
        EXPECT_EQ(image->GetColor(), Color::Hex(0x808080, 0.25f)) << "no event yet";

    list->SetEventId(event.EventId());
    // The theme's tint has an alpha of 0.5 and the graphics had 0.25. The first entry keeps its
    // 0.25 and the second takes the 0.5, both in the new colour.
    EXPECT_EQ(keepsAlpha->GetColor(), Color::Hex(0x2040E0, 0.25f));
    EXPECT_EQ(takesAlpha->GetColor(), Color::Hex(0x2040E0, 0.5f));
    EXPECT_EQ(unknownKey->GetColor(), Color::Hex(0x808080, 0.25f));
}

// The title and the timer's caption are found among the screen's texts by their keys. Both take
// the event's text colour, and the caption stays at the 0.8 opacity that sets it back from the
// title.
TEST_F(PostcardScreenTest, TheScreensTitleAndTimerTakeTheEventsTextColourAndKeepTheirAlpha) {
    SkipTutorial();
    PostcardEvent& event = Launch(Balance({4, 4}));
    const Color text = Color::Hex(0xFFE08A);
    _type->Themes().AddThemesProvider(event.EventId(),
                                      std::make_shared<veltrix::test::FixedTheme>(
                                          std::map<std::string, Color>{{"um_ev_postcard_screen_button_text", text}}));
    PostcardEventScreenVc& screen = OpenScreen(event);
    const PostcardEventScreenViewSettings view;
    int seen = 0;
    for (auto* loc : screen.GetNode()->GetComponentsInChildren<events_ui::CommonEventsLocalizedRichText>(true)) {
        if (loc->Key() != view.TitleKey && loc->Key() != view.TimerKey) continue;
        SCOPED_TRACE(loc->Key());
        ++seen;
        const Color shown = loc->GetNode()->GetComponent<Graphic>()->GetColor();
        EXPECT_EQ(shown.WithAlpha(1), text);
        EXPECT_NEAR(shown.a, loc->Key() == view.TimerKey ? 0.8f : 1.0f, 1e-3f);
    }
    // Skipping other keys would let a screen without these two texts pass, so both must have been
    // seen.
    EXPECT_EQ(seen, 2);
}

// The block is built with its template's colour and changes at `SetEventId`, the first moment at
// which it knows whose theme to ask. The order here, theme first and id second, is the one it
// needs.
TEST_F(PostcardScreenTest, TheLockedPopupsBlockTakesTheEventsColourOnceItsEventIsSet) {
    PostcardEvent& event = Launch(Balance({4}));
    const PostcardGradualLaunchLockedPopupContentSettings settings;
    const Color tint = Color::Hex(0xF2994A);
    _type->Themes().AddThemesProvider(
        event.EventId(),
        std::make_shared<veltrix::test::FixedTheme>(std::map<std::string, Color>{{settings.ColorKeyBackground, tint}}));
    Node* node = PostcardGradualLaunchLockedPopupContent::Template(settings).Build(_windows->GetNode());
    auto* content = node->GetComponent<PostcardGradualLaunchLockedPopupContent>();
    ASSERT_NE(content, nullptr);
    Graphic* background = node->Find("Background")->GetComponent<Graphic>();
    EXPECT_NE(background->GetColor(), tint);
    content->SetEventId(event.EventId());
    EXPECT_EQ(background->GetColor(), tint);
    EXPECT_FLOAT_EQ(content->ShowAndGetHeight(327), settings.Height);
}

// Loads the reward pages that the two shipped sets name and shows them with an amount. A page for
// a common reward has to be of the counted kind and write "+25" as given; the award page has to
// show something, be it a picture or its substitute.
TEST_F(PostcardScreenTest, EachSetsRewardPagesCountTheirAmountAndTheAwardPageShowsItsSign) {
    PostcardEvent& event = Launch(Balance({4}));
    for (const std::string set : {"", "_alpine"}) {
        SCOPED_TRACE(set);
        const BundlePtr bundle = ResourcesBundle(set);
        ASSERT_NE(bundle, nullptr);
        const auto data = bundle->LoadSettings<PostcardEventBundleData>(Constants::BundlePath::BundleData);
        ASSERT_NE(data, nullptr);
        const auto asset = bundle->LoadSettings<PostcardEventRewardsSliderPagesScriptable>(data->rewardsPath);
        ASSERT_NE(asset, nullptr);
        // Builds a page from its template's name and gives it the event. It returns null when
        // nothing is built or the node has no page, and the casts that follow pass that null on to
        // the assertions.
        const auto page = [&](const std::string& name) -> events_ui::CommonSliderPage* {
            Node* node = PostcardPopupTemplates::ElementOf(bundle->LoadTemplate(name)).Build(_windows->GetNode());
            auto* made = node ? node->GetComponent<events_ui::CommonSliderPage>() : nullptr;
            if (made) made->SetEventId(event.EventId());
            return made;
        };
        for (const PostcardCommonRewardItem& item : asset->CommonRewardPages) {
            SCOPED_TRACE(item.RewardPage);
            auto* counted = dynamic_cast<events_ui::CommonRewardSliderPageCounted*>(page(item.RewardPage));
            ASSERT_NE(counted, nullptr) << "a hints or coins page shows its amount";
            counted->ShowAndGetHeight(327, std::string("+25"));
            Node* text = counted->GetNode()->Find("Picture/Counter/Text");
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->GetComponent<Label>()->Text(), "+25");
            // The counter has a least width, so a short text such as this must not make it
            // narrower.
            EXPECT_GE(counted->CounterWidth(), events_ui::CommonRewardSliderPageCounted::kDefaultLook.minWidth);
        }
        auto* award = dynamic_cast<events_ui::CommonRewardSliderPageAward*>(page(asset->AwardPageSolo));
        ASSERT_NE(award, nullptr);
        award->ShowAndGetHeight(327, uint32_t{4242});
        RunFor(0.5);
        EXPECT_NE(award->Shown(), events_ui::CommonRewardSliderPageAward::Display::None);
    }
}

// The page chooses between two texts when it is given its event: a running one has more stages to
// come, a finished one has not. An id without an event gets the text for a finished one.
TEST_F(PostcardScreenTest, ARewardPageTellsOfTheComingStagesOnlyWhileTheEventRuns) {
    PostcardEvent& event = Launch(Balance({4}));
    Node* node = events_ui::CommonSliderPage::Template<PostcardEventRewardSliderPage>(
                     {}, 0, "um_postcard_reward_done", std::string("um_postcard_reward_in_process"))
                     .Build(_windows->GetNode());
    auto* page = node->GetComponent<PostcardEventRewardSliderPage>();
    ASSERT_NE(page, nullptr);
    page->SetEventId(event.EventId());
    EXPECT_EQ(page->LocalizationKey(), "um_postcard_reward_in_process");

    Complete(event, {"s0_0", "s0_1", "s0_2", "s0_3"});
    ASSERT_TRUE(event.Progress().IsComplete());
    // The event has finished in the meantime, but the page keeps its text until an id is set
    // again, so the words do not change while the page is open.
    EXPECT_EQ(page->LocalizationKey(), "um_postcard_reward_in_process") << "decided when it got its event";
    page->SetEventId(event.EventId());
    EXPECT_EQ(page->LocalizationKey(), "um_postcard_reward_done");
    page->SetEventId(event.EventId() + 1);
    EXPECT_EQ(page->LocalizationKey(), "um_postcard_reward_done");
}

}  // namespace
}  // namespace veltrix::postcard::test

namespace veltrix::postcard::test {
namespace {

// Takes the two shipped packages through the whole way from bundle to objects: the settings name
// the templates, the scene finds the screen by its type, and the win screen's card shows the
// event's progress of three tiles of nine on the first of five cards.
TEST_F(PostcardScreenTest, EachSetsPackageMakesTheScreenAndTheWinScreenCardFromItsTemplates) {
    // Registers the screens' types before the scene settings are read, as the scene looks its
    // screen up by such a type.
    PostcardWindows::Bind(*_type);
    PostcardEvent& event = Launch(Balance({9, 9, 9, 9, 9}, true));
    Complete(event, {"s0_0", "s0_1", "s0_2"});
    for (const std::string set : {"", "_alpine"}) {
        SCOPED_TRACE(set);
        const BundlePtr bundle = ResourcesBundle(set);
        ASSERT_NE(bundle, nullptr);
        const auto data = bundle->LoadSettings<PostcardEventBundleData>(Constants::BundlePath::BundleData);
        ASSERT_NE(data, nullptr);

        // The scene names the screen by the type that the screens registered.
        const auto scene = bundle->LoadSettings<PostcardUiSceneSettingsScriptable>(data->uiSceneSettingsPath);
        ASSERT_NE(scene, nullptr);
        EXPECT_TRUE(scene->Build(*bundle)->GetViewController(TypeKey::Of<PostcardEventScreenVc>(), false));

        const ui::UiTemplate base = ui::UiTemplate::FromBundle<widgets::QuilBaseWidgetController>(
            bundle->LoadTemplate(data->winScreenWidgetBasePath));
        const ui::UiTemplate content = ui::UiTemplate::FromBundle<widgets::QuilAbstractWidgetContent>(
            bundle->LoadTemplate(data->winScreenWidgetContentPath));
        // Made directly as the expected class, so a package whose template builds another kind of
        // widget gives null here and fails at once.
        auto* controller = base.Instantiate<PostcardBaseWidgetController>(_windows->GetNode());
        ASSERT_NE(controller, nullptr);
        auto* card = content.Instantiate<PostcardWinScreenWidgetContent>(_windows->GetNode());
        ASSERT_NE(card, nullptr);
        // The card gets its data from `Make` and must accept it before it is shown; the texts and
        // the bar are read after one frame.
        ASSERT_TRUE(card->OnInit(PostcardWinScreenWidgetContentData::Make(event, nullptr, {})));
        card->ShowLogic();
        RunFrames(1);
        EXPECT_EQ(card->State(), PostcardWinScreenWidgetState::Active);
        EXPECT_EQ(card->Progress()->Title(), "1/5");
        EXPECT_EQ(card->Progress()->Text(), "3/9");
        EXPECT_NEAR(card->Progress()->FillShare(), 1.0f / 3, 0.01f);
        EXPECT_GT(card->GetContentHeight(), 0);
    }
}

}  // namespace
}  // namespace veltrix::postcard::test
