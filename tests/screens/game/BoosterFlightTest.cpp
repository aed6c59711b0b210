#include "board_view/arrows/ArrowController.h"
#include "engine/scene/Application.h"
#include "engine/ui/canvas/ScreenSpace.h"
#include "screens/game/boosters/BoosterButtonAnimations.h"
#include "support/engine/UiTest.h"
#include "support/ui/WindowTest.h"

namespace veltrix::screens {
namespace {

using testing::ElementsAre, testing::FloatNear, testing::Pair;

/// An icon on a bar over a board, both animations on the bar, and a log of arrivals and returns with their times.
class BoosterFlightTest : public test::WindowTest {
protected:
    BoosterFlightTest() {
        SetScreen(360, 700);
        _bar = test::Show(*this, ui::Box(ui::Fill(Color::White()).Size(40).Into(_icon)).Name("Bar"));
        _camera = Node::Create("BoardCamera")->AddComponent<Camera>();
        _camera->SetOrthographicSize(10);
    }

    void Note(const char* what) { _log.emplace_back(what, _elapsed); }

    /// Runs frame by frame, noting when the icon starts fading in on its button.
    void Run(double seconds) {
        const auto fadingIn = [this] { return _icon->GetNode()->IsActiveSelf() && _icon->GetColor().a < 1; };
        for (int frame = 0; frame < static_cast<int>(seconds / kFrame + 0.5); ++frame) {
            const bool wasFadingIn = fadingIn();
            RunFrames();
            _elapsed += kFrame;
            if (!wasFadingIn && fadingIn()) Note("back");
        }
    }

    /// At that time, give or take the frame in which it falls.
    static auto At(const char* what, float seconds) { return Pair(what, FloatNear(seconds, kFrame)); }

    Ref<Node> _bar;
    Ref<Image> _icon;
    Ref<Camera> _camera;
    std::vector<std::pair<std::string, float>> _log;
    float _elapsed = 0;
};

TEST_F(BoosterFlightTest, TheWandsIconArrivesAfterItsFlightAndIsBackAfterAsLongAgain) {
    auto* flight = _bar->AddComponent<MagicStickButtonAnimation>();
    flight->Initialize({}, _icon);
    const Color tint = Color::Hex(0x2a4dd0);
    _icon->SetColor(tint.WithAlpha(0.5f));
    EXPECT_TRUE(flight->FlyToStartPosition({this, [this] { Note("arrived"); }}));
    EXPECT_EQ(_icon->GetColor(), tint) << "opaque in the glyph's own colour, which white would paint over";
    Run(1.1);
    EXPECT_THAT(_log, ElementsAre(At("arrived", 0.4f), At("back", 0.8f)));
    EXPECT_FLOAT_EQ(_icon->GetColor().a, 1) << "faded in by 1.0 s";
    EXPECT_FALSE(flight->IsMoveInProgress());
}

TEST_F(BoosterFlightTest, TheErasersIconLandsScalesDownArrivesAndWaitsOutTheSweep) {
    // The defaults: from 0.35 s at the bottom of the screen to 0.5 s at its top.
    const board::EraserSettings defaults;
    for (const auto& [height, seconds] :
         std::vector<std::pair<float, float>>{{0, 0.35f}, {0.5f, 0.425f}, {1, 0.5f}, {-1, 0.35f}, {2, 0.5f}}) {
        EXPECT_FLOAT_EQ(defaults.GetMoveToArrowStartDuration(height), seconds) << height;
    }

    // The same flight time anywhere on the screen, so that only the sequence's own timings count.
    board::EraserSettings settings;
    settings.minMoveDuration = settings.maxMoveDuration = 0.42f;
    auto* flight = _bar->AddComponent<EraserButtonAnimation>();
    flight->Initialize(settings, _icon);
    const auto arrow = std::make_shared<board_view::ArrowController>(nullptr);
    const auto arrive = [this](board_view::ArrowController&) { Note("arrived"); };
    const std::vector<Vec2> sixPoints(6, Vec2(0, 0));

    // Post-landing: 0.1 + 5 x 0.03 + 0.15 + 0.1 = 0.5 s after the arrival at 0.42 + 0.2 s.
    flight->StartEraserAnimation(_camera, _bar, *arrow, sixPoints, {this, arrive});
    Run(1.5);
    EXPECT_THAT(_log, ElementsAre(At("arrived", 0.62f), At("back", 1.12f)));

    // One point: back right after the scale-down. None: the arrival at once, and nothing flies.
    _log.clear();
    _elapsed = 0;
    flight->StartEraserAnimation(_camera, _bar, *arrow, {Vec2(0, 0)}, {this, arrive});
    Run(1);
    flight->StartEraserAnimation(_camera, _bar, *arrow, {}, {this, arrive});
    EXPECT_THAT(_log, ElementsAre(At("arrived", 0.62f), At("back", 0.62f), At("arrived", 1)));
    EXPECT_FALSE(flight->IsMoveInProgress());
}

// The icon lands on the path's last point, where the sweep begins, and flies the longer the higher that is.
TEST_F(BoosterFlightTest, TheErasersIconLandsOnThePathsLastPointInTimeForItsHeight) {
    board::EraserSettings settings;
    settings.iconAnchoredOffset = {10, 0};
    auto* flight = _bar->AddComponent<EraserButtonAnimation>();
    flight->Initialize(settings, _icon);
    const auto arrow = std::make_shared<board_view::ArrowController>(nullptr);
    const Vec2 screen = ScreenRectOf(*_bar).Size();
    // The camera shows 20 units of the board's plane over the bar's height: its top is 10 units up.
    for (const auto& [last, landing, arrival] :
         {std::tuple(Vec2(0, 10), Vec2(screen.x / 2 + 10, screen.y), 0.5f + 0.2f),
          {Vec2(0, -10), Vec2(screen.x / 2 + 10, 0), 0.35f + 0.2f}}) {
        _log.clear();
        _elapsed = 0;
        Vec2 landed;
        const auto arrive = [&](board_view::ArrowController&) {
            Note("arrived");
            landed = ScreenRectOf(*_icon->GetNode()).Center();
        };
        flight->StartEraserAnimation(_camera, _bar, *arrow, {-last, last}, {this, arrive});
        Run(1.5);
        EXPECT_THAT(_log, ElementsAre(At("arrived", arrival), At("back", arrival + 0.1f + 0.03f + 0.25f))) << last.y;
        EXPECT_NEAR(landed.x, landing.x, 0.5f) << last.y;
        EXPECT_NEAR(landed.y, landing.y, 0.5f) << last.y;
    }
}

TEST_F(BoosterFlightTest, ASecondFlightReplacesTheFirstAndAResumeArrivesAtOnce) {
    auto* flight = _bar->AddComponent<MagicStickButtonAnimation>();
    flight->Initialize({}, _icon);
    flight->FlyToStartPosition({this, [this] { Note("first"); }});
    Run(0.2);
    flight->FlyToStartPosition({this, [this] { Note("second"); }});
    Run(0.1);
    Application::SetPaused(true);
    Application::SetPaused(false);
    Run(1);
    // The rest of the sequence goes on: back 0.4 s after the second flight's own arrival time.
    EXPECT_THAT(_log, ElementsAre(At("second", 0.3f), At("back", 1)));
}

}  // namespace
}  // namespace veltrix::screens
