/*
 * Checks the board itself: which arrow a touch reaches, which levels are refused, how arrows grow
 * in, how the camera frames a field, which events are raised in what order, and the texture the
 * board is drawn to. Most tests lay out a small level, start it with Play, subscribe to Board()
 * and then tap; listeners are added after Play, and again after a further Play. Others drive one
 * part directly, such as the appear animation, the texture cache or the side gradients. Points
 * given to MakeLevel count from 1, the cells used for taps from 0.
 */
#include "board/camera/BoardOverflowCues.h"
#include "board/camera/CameraMoveController.h"
#include "board/picture/GameBoardIpadGradient.h"
#include "board/picture/RenderTextureCache.h"
#include "board/setup/BoardAppearAnimation.h"
#include "board/tutorials/MechanicTutorialTrigger.h"
#include "board_view/field/DotController.h"
#include "core/screen/ScreenUtils.h"
#include "engine/scene/Screen.h"
#include "engine/tween/Tweens.h"
#include "game_data/tutorials/MechanicTutorialDataProvider.h"
#include "support/board/BoardFixture.h"

namespace veltrix::board {
namespace {

using namespace test;
using levels::ArrowMechanic;
using levels::ArrowState;
using levels::LevelData;
using testing::ElementsAre;

class GameBoardTest : public BoardFixture {};

TEST_F(GameBoardTest, HowFarATapReachesDependsOnTheTouchType) {
    const struct {
        int type;
        Vec2 cell;
        std::optional<int> tapped;
    } cases[] = {{0, {0, -0.9f}, 0}, {0, {0, -1.1f}, {}}, {1, {0, -1.3f}, 0}, {1, {0, -1.5f}, {}},
                 {3, {0, -1.3f}, 0}, {0, {0, 0.6f}, {}},  {1, {0, 0.6f}, 0}};
    // Arrow 0 lies on row 0 and a solved arrow on row 1. Above the field type 0 reaches 0.9 of a
    // cell but not 1.1, and type 1 reaches 1.3 but not 1.5. At 0.6 the nearest dot belongs to the
    // solved arrow: type 0 finds nothing there, while type 1 still gets to arrow 0.
    for (const auto& [type, cell, tapped] : cases) {
        config = fmt::format(R"({{"touch_new": {{"type": {}}}}})", type);
        LevelData level = MakeLevel(4, 4, {{1, 1, 2, 1}, {1, 2, 2, 2}, {1, 4, 2, 4}});
        level.arrows[1].state = ArrowState::Solved;
        Play(level);
        // Optional, so that no event at all can be told from a tap on arrow 0.
        std::optional<int> seen;
        Board().ArrowTapped.Subscribe(this, [&](int index) { seen = index; });
        TapCell(cell);
        EXPECT_EQ(seen, tapped) << "type " << type << " at " << cell.y;
    }
}

TEST_F(GameBoardTest, AClickHalfwayBetweenTwoDotsTakesTheFirstArrowWithThePlainTouchAndTheLastWithARadius) {
    const struct {
        int type;
        int tapped;
    } cases[] = {{0, 0}, {1, 1}, {3, 1}};
    for (const auto& [type, tapped] : cases) {
        config = fmt::format(R"({{"touch_new": {{"type": {}}}}})", type);
        // Arrow 0 ends at cell (1, 1) and arrow 1 begins at (2, 1), so a click at x = 1.5 is half
        // a cell from each and only the touch type decides.
        Play(MakeLevel(4, 4, {{1, 2, 2, 2}, {3, 2, 4, 2}}));
        std::optional<int> seen;
        Board().ArrowTapped.Subscribe(this, [&](int index) { seen = index; });
        // Straight to the board: a finger's pixel would not land exactly halfway.
        Board().Gestures()->OnClick.Raise(Board().GridToRect({1.5f, 1}), GestureMode::Default);
        EXPECT_EQ(seen, tapped) << "type " << type;
    }
}

TEST_F(GameBoardTest, AClickOnAMovesLevelWithNoMoveLeftTapsNothing) {
    // Set before Play, which then starts a moves level.
    movesContext.emplace(game_services::MovesGameMode::Default, 0, 1);
    Play(MakeLevel(5, 3, {{1, 2, 2, 2}, {4, 3, 4, 1}}));
    // Two arrows give two moves. Arrow 0 is blocked by arrow 1, and a repeated mistake costs a
    // move as well, so two taps use them up; the half second lets each bounce end.
    for (int mistakes = 0; mistakes < 2; ++mistakes) {
        TapArrow(0);
        RunFor(0.5);
    }
    ASSERT_EQ(Save().MovesRemaining(), 0);
    int taps = 0;
    Board().ArrowTapped.Subscribe(this, [&](int) { ++taps; });
    // Past the input lock that the loss takes.
    Board().Gestures()->OnClick.Raise(Board().GridToRect({3, 0}), GestureMode::Default);
    EXPECT_EQ(taps, 0);
    // Arrow 1 is free and would have flown off if the click had been taken.
    EXPECT_EQ(StateOf(1), ArrowState::Default);
}

TEST_F(GameBoardTest, AnUnsafeLevelIsRejectedAndABrokenArrowSkipped) {
    // 2^20 by 2^20 is 2^40 cells, more than a 32-bit count can hold, so the size has to be refused
    // before anything is laid out for it.
    LevelData huge = MakeLevel(1 << 20, 1 << 20, {{1, 1, 2, 1}});
    LevelData strayKey = MakeLevel(4, 4, {{1, 1, 2, 1}});
    // The zone refers to 7, while the level has a single arrow, index 0.
    strayKey.lockedZones = {{2, 2, 3, 3, {7}}};
    for (const LevelData& level : {huge, strayKey}) {
        Play(level);
        EXPECT_EQ(Board().TotalArrows(), 0);
        // Taking the messages also clears them, so each round counts its own.
        EXPECT_EQ(TakeFailureMessages().size(), 1);
    }

    // Arrow 0 starts off the 4 by 4 field, arrow 1 has a number left over after two points, and
    // arrow 2 is a single point. Tapping arrow 1 wins the level, so it is playable under its own
    // index and the other two do not count as remaining.
    Play(MakeLevel(4, 4, {{9, 9, 2, 1}, {1, 2, 2, 2, 3}, {1, 4}}));
    EXPECT_EQ(TakeFailureMessages().size(), 1) << "only the first is reported";
    TapArrow(1);
    EXPECT_EQ(Mode().completions, 1);
}

TEST_F(GameBoardTest, ALargeFieldIsShownWholeWhileItsArrowsGrow) {
    // Open leaves the board at the start of its appearance, with arrows of length 0, which is what
    // this test looks at.
    Open(MakeLevel(40, 40, {{20, 20, 21, 20}, {1, 1, 2, 1}}));
    const float restSize = Board().RenderCamera()->OrthographicSize();
    EXPECT_EQ(Board().GetArrowByIndex(0)->GetLength(), 0);
    RunFor(1.8);
    // Arrow 1 sits in the far corner of a field that does not fit the resting view, so seeing it
    // means the camera has zoomed out.
    EXPECT_TRUE(Board().IsArrowInView(1));
    EXPECT_EQ(Board().GetArrowByIndex(0)->GetLength(), 1);
    TapArrow(0);
    EXPECT_EQ(Board().RemainingArrows(), 2) << "taps wait for the end";

    // After 3.1 seconds in all the camera is back at the size it had on opening, and taps are
    // taken.
    RunFor(1.3);
    EXPECT_TRUE(Board().TakesInput());
    EXPECT_FLOAT_EQ(Board().RenderCamera()->OrthographicSize(), restSize);
}

TEST_F(GameBoardTest, ArrowsGrowByTheirRunsUpToASecondThenPopTheirHeadsOnce) {
    // One run, seven runs (a second, not 1.05), and a solved arrow, which only shows its dots.
    LevelData level = MakeLevel(10, 10, {{1, 1, 3, 1}, {1, 3, 2, 3, 2, 4, 3, 4, 3, 5, 4, 5, 4, 6, 5, 6}, {1, 9, 3, 9}});
    level.arrows[2].state = ArrowState::Solved;
    Play(level);
    board_view::ArrowController& shortArrow = *Board().GetArrowByIndex(0);
    board_view::ArrowController& longArrow = *Board().GetArrowByIndex(1);
    board_view::ArrowController& solved = *Board().GetArrowByIndex(2);
    // The full lengths are noted first because starting the animation sets the arrows to 0.
    const float shortLength = shortArrow.GetLength();
    const float longLength = longArrow.GetLength();
    // Switched off by hand, so that the check below proves the animation turns a solved arrow's
    // dots on.
    for (board_view::DotController* dot : solved.GetDots()) dot->SetEnabled(false);

    std::vector<int> arrived;
    int completions = 0;
    Node* owner = Node::Create("Owner");
    auto animation = std::make_unique<BoardAppearAnimation>();
    board_view::ArrowController* const arrows[] = {&shortArrow, &longArrow, &solved};
    animation->Play(arrows, {.delay = 0.2f,
                             .owner = owner,
                             .onComplete = {this, [&] { ++completions; }},
                             .onArrowArrived = {this, [&](auto& arrow) { arrived.push_back(arrow.Index()); }}});
    EXPECT_EQ(shortArrow.GetLength(), 0);
    EXPECT_EQ(shortArrow.Model().HeadScale(), 0);
    for (const board_view::DotController* dot : solved.GetDots()) EXPECT_TRUE(dot->IsEnabled());

    // The delay plus 0.1 seconds. A run takes 0.15 seconds (seven would make 1.05), so the short
    // arrow is on its way but not done, and the long one, spread over a whole second, has grown by
    // about a tenth.
    RunFor(0.2 + 0.1);
    EXPECT_GT(shortArrow.GetLength(), 0);
    EXPECT_LT(shortArrow.GetLength(), shortLength);
    EXPECT_LT(longArrow.GetLength() / longLength, 0.2f);
    EXPECT_TRUE(arrived.empty());

    // Sampled on every frame, during the wait and for twelve frames after it, because the
    // overshoot is over by the time the scale settles at 1.
    float headPeak = 0;
    ASSERT_TRUE(RunUntil([&] {
        headPeak = std::max(headPeak, shortArrow.Model().HeadScale());
        return !arrived.empty();
    }));
    EXPECT_EQ(shortArrow.GetLength(), shortLength);
    EXPECT_THAT(arrived, ElementsAre(0));
    for (int frame = 0; frame < 12; ++frame) {
        RunFrames();
        headPeak = std::max(headPeak, shortArrow.Model().HeadScale());
    }
    EXPECT_GT(headPeak, 1.05f) << "the head overshoots as it pops";
    EXPECT_EQ(shortArrow.Model().HeadScale(), 1);

    // About 1.1 s into the growth: the long arrow is full, and its head still pops.
    RunFor(0.75);
    // Completion waits for the last head to finish its pop, not just for the last arrow to reach
    // its length.
    EXPECT_EQ(completions, 0);
    EXPECT_THAT(arrived, ElementsAre(0, 1));
    RunFor(0.1);
    EXPECT_EQ(completions, 1);
    // The solved arrow, index 2, does not grow and is never reported as arrived.
    EXPECT_THAT(arrived, ElementsAre(0, 1));
    EXPECT_EQ(longArrow.GetLength(), longLength);
    EXPECT_EQ(longArrow.Model().HeadScale(), 1);

    // Gone during the delay or the growth, the animation or its owner ends it silently.
    for (const double after : {0.1, 0.5}) {
        for (const bool ownerGoes : {false, true}) {
            SCOPED_TRACE(testing::Message() << after << (ownerGoes ? " owner" : " animation"));
            // With a delay of 0.2, stopping after 0.1 seconds falls into the delay and after 0.5
            // into the long arrow's growth.
            animation->Play(arrows, {.delay = 0.2f, .owner = owner, .onComplete = {this, [&] { ++completions; }}});
            RunFor(after);
            if (ownerGoes) {
                Destroy(owner);
            } else {
                animation.reset();
            }
            RunFor(1.5);
            // The count is still 1 from the full run above; none of the interrupted runs may add
            // to it.
            EXPECT_EQ(completions, 1);
            // Whichever of the two was destroyed is made anew for the next round. An animation
            // that outlived its owner is played again as it is.
            if (ownerGoes) owner = Node::Create("Owner");
            if (!animation) animation = std::make_unique<BoardAppearAnimation>();
        }
    }
}

TEST_F(GameBoardTest, TheAppearZoomsOnlyWhenAskedAndNotSkippedAndEndsAfterBoth) {
    Play(MakeLevel(4, 4, {{1, 1, 3, 1}}));
    board_view::ArrowController* const arrows[] = {Board().GetArrowByIndex(0)};
    const struct {
        bool skip, needed, zooms;
    } cases[] = {{false, true, true}, {false, false, false}, {true, true, false}};
    for (const auto& [skip, needed, zooms] : cases) {
        SCOPED_TRACE(testing::Message() << skip << needed);
        Node* owner = Node::Create("Owner");
        float zoomed = 0;
        int asked = 0;
        bool completed = false;
        BoardAppearAnimation animation;
        animation.Play(arrows,
                       {.owner = owner,
                        .skipCameraZoom = skip,
                        .isCameraZoomNeeded = [&, needed] { return ++asked, needed; },
                        .playCameraZoom = [&] { return tween::Float(owner, 0, 1, 1, [&](float v) { zoomed = v; }); },
                        .onComplete = {this, [&] { completed = true; }}});
        // Half a second in, the arrow and its head are done, so only a running zoom can still hold
        // completion back.
        RunFor(0.5);
        // With the skip set, the question whether a zoom is needed is not even asked; otherwise it
        // is asked exactly once.
        EXPECT_EQ(asked, skip ? 0 : 1);
        EXPECT_EQ(arrows[0]->Model().HeadScale(), 1) << "the arrow grows during the zoom";
        EXPECT_EQ(completed, !zooms);
        RunFor(0.6);
        EXPECT_TRUE(completed);
        EXPECT_EQ(zoomed, zooms ? 1 : 0);
        Destroy(owner);
    }
}

TEST_F(GameBoardTest, TheBoardTellsOfEachTapInTurn) {
    std::vector<std::string> told;
    // Subscribes to the board that Board() returns at that moment, hence the second call after the
    // next Play.
    const auto listen = [&] {
        GameBoard& board = Board();
        board.ArrowTapped.Subscribe(this, [&](int index) { told.push_back(fmt::format("tapped {}", index)); });
        board.ArrowMoveWrong.Subscribe(
            this, [&](int index, bool again) { told.push_back(fmt::format("wrong {} {}", index, again)); });
        board.ArrowMistakeReported.Subscribe(this, [&](const auto& report) {
            told.push_back(
                fmt::format("report {} {} {}", report.arrowIndex, report.blockDistance, report.freeArrowDistance));
        });
        board.MistakeAnimationFinished.Subscribe(this, [&] { told.push_back("bounced"); });
        board.ArrowMoveCorrect.Subscribe(this, [&](const auto& args) {
            told.push_back(fmt::format("correct {} {}/{} {}", args.index, args.remaining, args.total, args.levelId));
        });
        board.ArrowStopped.Subscribe(this, [&] { told.push_back("stopped"); });
        board.GridDisabled.Subscribe(this, [&] { told.push_back("grid off"); });
    };

    // Arrow 0 points right into arrow 1, which points up and off the board.
    LevelData level = MakeLevel(6, 3, {{1, 1, 2, 1}, {4, 3, 4, 1}});
    level.id = 7;
    Play(level);
    listen();
    // The second tap on the same blocked arrow is told as "wrong 0 true": the flag marks a repeat.
    // The reported block distance is 2, from the head in column 2 to arrow 1 in column 4.
    for (int taps = 0; taps < 2; ++taps) {
        TapArrow(0);
        RunFor(0.5);
    }
    TapArrow(1);
    // A tenth of a second after arrow 1 is released, arrow 0 already has a free way.
    RunFor(0.1);
    TapArrow(0);
    RunFor(0.1);
    // The last arrow wins, and the game's own handler, which comes before these, plays the finish: its "grid off"
    // comes first.
    EXPECT_THAT(told, ElementsAre("tapped 0", "wrong 0 false", "report 0 2 2", "bounced", "tapped 0", "wrong 0 true",
                                  "report 0 2 2", "bounced", "tapped 1", "correct 1 1/2 7", "grid off", "tapped 0",
                                  "grid off", "correct 0 0/2 7", "grid off"));

    // A flight to a stop point solves nothing: the arrow is laid anew there, and leaves from there.
    level = MakeLevel(6, 3, {{1, 2, 2, 2}});
    level.id = 8;
    // Counted from 0, this is column 5 of row 2 in MakeLevel's numbers, one cell before the right
    // edge and in arrow 0's way.
    level.stopPoints = {{4, 1}};
    Play(level);
    // Cleared after Play, so that only what the taps cause is compared.
    told.clear();
    listen();
    TapArrow(0);
    RunFor(1);
    // Halted, the arrow is neither solved nor a mistake and can be tapped again. Only the second
    // flight lowers the remaining count, from 1 to 0.
    EXPECT_EQ(StateOf(0), ArrowState::Default);
    TapArrow(0);
    RunFor(0.1);
    EXPECT_THAT(told,
                ElementsAre("tapped 0", "grid off", "stopped", "tapped 0", "grid off", "correct 0 0/1 8", "grid off"));
}

TEST_F(GameBoardTest, ALevelOpensAsLargeAsTheClosestZoomAllowsUpToTheCamerasOwnView) {
    const struct {
        int side;
        bool atClosest, atCameras;
    } cases[] = {{4, true, false}, {14, false, false}, {40, false, true}};
    // A side of 4 would allow a closer view than permitted and is held at BaseZoomInMax. A side of
    // 40 would need more than the camera's own view and is held at BaseDefaultOrthoSize. A side of
    // 14 gets a size between the two. Exact comparison works because a held size is the limit
    // itself.
    for (const auto& [side, atClosest, atCameras] : cases) {
        SCOPED_TRACE(side);
        // The arrows lie in opposite corners, so the whole field is visible only if both are in
        // view.
        Play(MakeLevel(side, side, {{1, 1, 2, 1}, {side - 1, side, side, side}}));
        const CameraMoveController& camera = *Board().CameraMove();
        const float size = Board().RenderCamera()->OrthographicSize();
        EXPECT_EQ(size == camera.BaseZoomInMax(), atClosest) << size;
        EXPECT_EQ(size == camera.BaseDefaultOrthoSize(), atCameras) << size;
        EXPECT_GE(size, camera.BaseZoomInMax());
        EXPECT_LE(size, camera.BaseDefaultOrthoSize());
        // Only a field larger than the camera's view opens cut, and its chevrons say where more lies.
        EXPECT_EQ(Board().IsArrowInView(0) && Board().IsArrowInView(1), !atCameras);
        RunFor(0.5);
        const auto cues = Board().GetNode()->GetComponentsInChildren<BoardOverflowCues>();
        ASSERT_EQ(cues.size(), 1u);
        for (const auto side :
             {BoardOverflowCues::Left, BoardOverflowCues::Right, BoardOverflowCues::Top, BoardOverflowCues::Bottom}) {
            EXPECT_EQ(cues.front()->Visibility(side), atCameras ? 1 : 0) << side;
        }
    }
}

TEST_F(GameBoardTest, TheChevronsOfAFieldBeyondTheViewFollowTheView) {
    Play(MakeLevel(40, 40, {{1, 1, 2, 1}, {39, 40, 40, 40}}));
    const BoardOverflowCues& cues = *Board().GetNode()->GetComponentsInChildren<BoardOverflowCues>().front();
    // Panned to the field's left edge, nothing more lies that way.
    const Rect board = FrameOf(Board().GetNode());
    // Dragging to the right by 0.8 of the board's width moves the view to the left. Four such
    // swipes take it from the middle of the field to its edge.
    for (int swipe = 0; swipe < 4; ++swipe) {
        test::Drag(*this, board.Center() - Vec2(board.width * 0.4f, 0), board.Center() + Vec2(board.width * 0.4f, 0));
        RunFor(0.3);
    }
    RunFor(1);
    EXPECT_EQ(cues.Visibility(BoardOverflowCues::Left), 0);
    // The field still goes on to the right, so one edge reached must not clear the other chevrons.
    EXPECT_EQ(cues.Visibility(BoardOverflowCues::Right), 1);
    // The whole field in view leaves none.
    Board().AnimateToCenterAndZoomOut({});
    RunFor(1);
    for (const auto side :
         {BoardOverflowCues::Left, BoardOverflowCues::Right, BoardOverflowCues::Top, BoardOverflowCues::Bottom}) {
        EXPECT_EQ(cues.Visibility(side), 0) << side;
    }
}

TEST_F(GameBoardTest, ABoardCanBeGivenAnotherLevelInMidFlight) {
    Play(LoadTestLevel("combined"));
    Solve(2);
    // No time has run since the two arrows were solved, so their flights are cut short. The count
    // of 3 belongs to the new level alone and shows that nothing of the old one is carried over.
    Board().InitializeWithLevelData(LoadTestLevel("two_sided"));
    ASSERT_TRUE(RunUntil([&] { return Board().TakesInput(); }));
    EXPECT_EQ(Board().RemainingArrows(), 3);
    // The finish takes the time it is given, whatever its own length.
    const Sequence finish = Board().AnimateFinish(2);
    // Duration() still tells the finish's own length, between 0.25 and 0.65 seconds. At 1.6
    // seconds it would be long over if it were not stretched.
    EXPECT_NEAR(finish.Duration(), 0.45, 0.2);
    RunFor(1.6);
    EXPECT_TRUE(finish.IsPlaying()) << "stretched to two seconds";
    RunFor(0.6);
    // A finished sequence may already have been released and then no longer counts as active, so
    // either answer means that it ended.
    EXPECT_TRUE(finish.IsComplete() || !finish.IsActive());
}

TEST_F(GameBoardTest, ArrowsAreDrawnWhereTheyTakeTaps) {
    Play(MakeLevel(9, 9, {{2, 3, 5, 3}}));
    // Ink is a dark pixel, judged by its red channel. The arrow covers cells 1 to 4 of row 2, so
    // (2, 2) lies on it and (6, 2) is empty field.
    const auto isInk = [&](Vec2 cell) { return Screenshot().At(PixelOfCell(Board(), cell)).r < 60; };
    EXPECT_TRUE(isInk({2, 2}));
    EXPECT_FALSE(isInk({6, 2}));

    // Mirrors the window's content. After the refresh the picture and the tap positions have to
    // agree again, with cell 2 still to the left of cell 6.
    Windows().GetNode()->Child(0)->SetLocalScale({-1, 1});
    Board().RefreshRenderTextureSize();
    EXPECT_TRUE(isInk({2, 2}));
    EXPECT_LT(PixelOfCell(Board(), {2, 2}).x, PixelOfCell(Board(), {6, 2}).x) << "the board is never mirrored";
}

TEST_F(GameBoardTest, TheTextureIsKeptUntilItsSizeChanges) {
    Screen::SetMetrics({.size = {1080, 1920}});
    RenderTextureCache cache;
    // A size of 0 makes no texture while none exists yet. Asking for the texture itself then makes
    // one of a default size.
    EXPECT_EQ(cache.EnsureBoardPixelSize(0), nullptr);
    const RenderTexturePtr first = cache.GetGameBoardTexture();
    EXPECT_EQ(first->Width(), 1344);
    EXPECT_EQ(first->Height(), 1344);
    EXPECT_EQ(first->Samples(), RenderTextureCache::kDesiredMsaa);
    EXPECT_EQ(first->Filter(), engine::FilterMode::Bilinear);
    EXPECT_EQ(first->Name(), "GameBoardRenderTexture");
    // Requests are kept within bounds: 3000 comes out as 2048, and 300 below as 512.
    EXPECT_EQ(cache.EnsureBoardPixelSize(3000)->Width(), 2048);

    const RenderTexturePtr small = cache.EnsureBoardPixelSize(300);
    EXPECT_EQ(small->Width(), 512);
    // A change made from outside is undone on the next request, which returns the same texture and
    // not a new one.
    small->SetFilter(engine::FilterMode::Trilinear);
    EXPECT_EQ(cache.GetGameBoardTexture(), small);
    EXPECT_EQ(small->Filter(), engine::FilterMode::Bilinear) << "as the win screen's miniature leaves it";
    // Releasing frees the texture but not the chosen size, so the next one is 512 wide again and
    // not the default 1344.
    cache.Release();
    EXPECT_FALSE(small->IsCreated());
    const RenderTexturePtr again = cache.GetGameBoardTexture();
    EXPECT_EQ(again->Width(), 512);
    again->Release();
    EXPECT_TRUE(cache.GetGameBoardTexture()->IsCreated()) << "one that lost its contents is made anew";
}

using BoardGradientTest = EngineTest;

TEST_F(BoardGradientTest, OnlyATabletWithAWideEnoughCanvasShowsTheSideGradients) {
    const struct {
        Vec2Int screen;
        float canvasWidth;
        bool isShown;
    } cases[] = {{{1080, 2400}, 1080, false}, {{1536, 2048}, 700, false}, {{1536, 2048}, 768, true}};
    // The first screen is not a tablet's, the second is but has a canvas of only 700, and the
    // third passes both tests with 768.
    for (const auto& [screen, canvasWidth, isShown] : cases) {
        RestartEngine();
        Screen::SetMetrics({.size = screen, .dpi = 400});
        Node* canvas = Node::Create("Canvas");
        canvas->SetSize({canvasWidth, 1000});
        Node* board = Node::Create("Board", canvas);
        // Starts in the state opposite to the expected one, so a component that did nothing would
        // fail in each case.
        Node* fade = Node::Create("Fade", board, !isShown);
        board->AddComponent<GameBoardIpadGradient>(std::vector<Ref<Node>>{fade})->Initialize();
        EXPECT_EQ(fade->IsActiveSelf(), isShown) << core::ScreenUtils::IsTablet() << " " << canvasWidth;
    }
}

TEST_F(GameBoardTest, OnlyUntaughtMechanicsHaveATutorialPending) {
    LevelData level = LoadTestLevel("stop_point");
    // The level has a stop point already; making an arrow two-sided adds a second mechanic to be
    // taught.
    level.arrows[0].twoSided = 1;
    Play(level);
    EXPECT_THAT(MechanicTutorialTrigger().GetPendingTutorials(&level),
                ElementsAre(ArrowMechanic::StopPoint, ArrowMechanic::TwoSidedArrow));
    auto& tutorials = Service<game_data::MechanicTutorialDataProvider>();
    tutorials.SetTutorialCompleted(ArrowMechanic::StopPoint);
    // A new trigger sees the completion because it is recorded in the shared service.
    EXPECT_THAT(MechanicTutorialTrigger().GetPendingTutorials(&level), ElementsAre(ArrowMechanic::TwoSidedArrow));
    // With null as its second argument the trigger reports nothing, although the two-sided arrow
    // is still untaught.
    EXPECT_TRUE(MechanicTutorialTrigger(&tutorials, nullptr).GetPendingTutorials(&level).empty());
}

}  // namespace
}  // namespace veltrix::board
