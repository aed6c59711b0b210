/*
 * Builds the way of an arrow's flight through a portal pair and a redirect zone, then plays it on
 * the portal views. `BuildFlightPath` works in cells, `ArrowFlight::From` turns them into local
 * points and distances, and the playback ties effects to those distances. Cell (x, y) lies at (x -
 * 5, 5 - y), so a smaller row is higher up. A playback whose callbacks have run holds its mouths
 * dim until it is finished or destroyed.
 */
#include "board_view/portals/ArrowFlight.h"
#include "board_view/portals/PortalsRendererView.h"
#include "board_view/redirects/RedirectZonesRendererView.h"
#include "support/board_view/FieldFixture.h"

namespace veltrix::board_view {
namespace {

using testing::ElementsAre;

/// A way right along row 5 goes in at (5, 5), comes out of (2, 8) to the right, and turns up at (8, 8).
class PortalsTest : public test::FieldFixture {
protected:
    PortalsTest() {
        _portals.SetPortals(_level.portals, kSide, kSide);
        _portals.RevealIdleParticles();
        // Gives the reveal time to end, so that the tests can start from an idle alpha of 1.
        RunFor(0.4);
    }

    ArrowFlight Flight() const {
        const levels::FlightPath path = BuildFlightPath(levels::PathModifiers(_level), {{2, 5}, {1, 0}});
        return ArrowFlight::From(path, Field(), _level.FieldSize());
    }

    PortalView& Entry() const { return *_portals.GetPortalView({5, 5}); }
    float EntrySwell() const { return Entry().GetNode()->Find("Body")->LocalScale().x; }

    /// Runs the callbacks of a flight that gets that far.
    static void FlyTo(const PortalFlightPlayback& playback, float distance) {
        // Starts from the first callback on each call, so a second call for the same playback
        // would run the earlier ones again.
        for (const DistanceCallback& callback : playback.Callbacks()) {
            if (callback.distance <= distance) callback.action();
        }
    }

    levels::LevelData _level{.fieldWidth = kSide,
                             .fieldHeight = kSide,
                             .portals = {{5, 5, 1, 0, 2, 8, -1, 0}},
                             .redirectZones = {{8, 8, 0, 1}}};
    PortalsRendererView& _portals = AddView<PortalsRendererView>();
};

TEST_F(PortalsTest, AFlightJumpsAtNoCostAndRunsOffTheBoardOrEndsAtItsStop) {
    const ArrowFlight flight = Flight();
    // From (-3, 0) to the entry is 3, the jump is free and the row to the turn adds 6, which makes
    // the length 9; the 200 units that carry the arrow off the board are not counted.
    EXPECT_THAT(flight.way->Points(), ElementsAre(Vec2(-3, 0), Vec2(0, 0), Vec2(-3, -3), Vec2(3, -3), Vec2(3, 197)));
    EXPECT_TRUE(flight.way->IsJump(2));
    EXPECT_EQ(_portals.GridToLocal(2, 8, kSide, kSide), Vec2(-3, -3));
    EXPECT_EQ(_portals.GetPortalView({2, 8})->GetNode()->LocalPosition(), Vec2(-3, -3)) << "a mouth sits on its cell";
    EXPECT_EQ(flight.way->Length(), 9);
    EXPECT_EQ(flight.portalPasses.at(0).enterDistance, 3);
    EXPECT_EQ(flight.redirectPasses.at(0).distance, 9);
    // This point is 0.1 off the lower leg and counts as on it, 3 + 3 along the way. At 0.2 off,
    // the distance falls back to the straight line from the start, and so it does on the line of
    // the jump, which is no part of the way.
    EXPECT_FLOAT_EQ(flight.way->DistanceTo({0, -2.9f}), 6);
    EXPECT_FLOAT_EQ(flight.way->DistanceTo({0, -2.8f}), std::hypot(3.0f, 2.8f));
    EXPECT_FLOAT_EQ(flight.way->DistanceTo({-1.5f, -1.5f}), std::hypot(1.5f, 1.5f));

    _level.stopPoints = {{8, 6}};
    EXPECT_EQ(Flight().stopDistance, 11);
    EXPECT_EQ(Flight().way->Points().back(), Vec2(3, -1));

    // Round four turns and back to a stop under the head: the stop lies the whole way off, not at its start.
    _level.stopPoints = {{2, 5}};
    // The legs are 2, 2, 3, 2 and 1 cells long, 10 in all.
    _level.redirectZones = {{4, 5, 0, 1}, {4, 3, -1, 0}, {1, 3, 0, -1}, {1, 5, 1, 0}};
    const ArrowFlight round = Flight();
    EXPECT_EQ(round.stopCell, Vec2Int(2, 5));
    EXPECT_EQ(round.stopDistance, 10);
    EXPECT_EQ(round.way->Points().back(), round.way->Points().front());
}

TEST_F(PortalsTest, FaultyAndSurplusPairsAreReported) {
    const levels::PortalData good = _level.portals[0];
    const std::vector<levels::PortalData> pairs{good, {11, 0, 1, 0, 2, 2, 1, 0}, good};
    // Equal pairs both stay; the pair at index 1 is dropped and reported once.
    EXPECT_THAT(ArrowPortalController::ValidateLevelPortals(pairs, kSide, kSide, "7"), ElementsAre(good, good));
    ASSERT_EQ(HandledFailures().size(), 1u);
    const desktop::AnalyticsEvent report = HandledFailures()[0];
    EXPECT_EQ(report.Param("message"), fmt::format("portal #1: point A (11,0) is outside the {0}x{0} field", kSide));
    EXPECT_EQ(report.Param("reason"), "invalid_value");
    EXPECT_THAT(testing::PrintToString(report),
                testing::AllOf(testing::HasSubstr("ArrowPortalController"), testing::HasSubstr("7")));
    _portals.SetPortals(std::vector(4, good), kSide, kSide);
    RunFrames();
    EXPECT_EQ(HandledFailures().size(), 2u);
    // Each pair adds two children, A before B: index 3 is the B of pair 1 and index 6 the A of
    // pair 3, so the surplus pair is built although it is reported.
    EXPECT_EQ(_portals.GetNode()->Child(3)->Name(), "Portal_Purple_B");
    EXPECT_EQ(_portals.GetNode()->Child(6)->Name(), "Portal_Blue_A");
}

TEST_F(PortalsTest, AMouthStaysDimUntilEveryFlightHasLetGo) {
    const auto first = _portals.BuildFlightPlayback(Flight().portalPasses, 2);
    auto second = _portals.BuildFlightPlayback(Flight().portalPasses, 2);
    EXPECT_EQ(Entry().IdleAlpha(), 1);
    FlyTo(*first, 3);
    FlyTo(*second, 3);
    RunFor(1.5);
    EXPECT_FLOAT_EQ(EntrySwell(), 1.2f);

    // One flight finishing changes nothing while the other still holds the mouth.
    first->Finish();
    RunFor(1);
    EXPECT_EQ(Entry().IdleAlpha(), 0);
    auto& glow = *Entry().GetNode()->Find("Particles/Idle/Glow")->GetComponent<ParticleSystem>();
    // Swapping the material while the glow is dimmed shows that the colour is read from the
    // current material, not from one remembered earlier.
    glow.SetSharedMaterial(Material::Create());
    glow.SharedMaterial()->SetMainColor(Color(1, 0.5f, 0, 0.8f));

    // Dropping a playback without `Finish` lets go of the mouth as well.
    second.reset();
    RunFor(1);
    EXPECT_EQ(Entry().IdleAlpha(), 1);
    EXPECT_EQ(glow.Properties().GetColor(PropertyId::MainColor()), Color(1, 0.5f, 0, 0.8f)) << "the material's colour";
    EXPECT_FLOAT_EQ(EntrySwell(), 1);
}

TEST_F(PortalsTest, AParticleTintCarriesTheIdleAlphaInPlaceOfTheMainColour) {
    auto& glow = *Entry().GetNode()->Find("Particles/Idle/Glow")->GetComponent<ParticleSystem>();
    MaterialPtr material = Material::Create();
    // With `_TintColor` set, the alpha goes to that property: 0.5 times 0 leaves 0, and the green
    // stays.
    material->SetColor("_TintColor", Color(0, 1, 0, 0.5f));
    glow.SetSharedMaterial(material);
    Entry().FadeOutIdleParticles();
    RunFor(1);
    EXPECT_EQ(glow.Properties().GetColor("_TintColor"), Color(0, 1, 0, 0));
}

TEST_F(PortalsTest, ARealFlightPlaysEveryEffectAndLeavesAllAtRest) {
    auto& redirects = AddView<RedirectZonesRendererView>();
    redirects.SetRedirectZones(_level.redirectZones, kSide, kSide);
    EXPECT_FLOAT_EQ(redirects.GetView({8, 8})->GetNode()->LocalRotation(), 90);
    const int idleEffects = LiveEffects(*_portals.GetNode());

    const auto arrow = AddArrow({{0, 5}, {2, 5}});
    const ArrowFlight flight = Flight();
    flight.ApplyTo(arrow->Model());
    DistanceCallbacks callbacks = _portals.BuildFlightPlayback(flight.portalPasses, 2)->Callbacks();
    redirects.AppendPassCallbacks(callbacks, flight.redirectPasses);
    arrow->LaunchArrow(true, {.distanceCallbacks = std::move(callbacks)});
    RunFor(0.47);
    EXPECT_EQ(LiveEffects(*_portals.GetNode()), idleEffects + 6);
    EXPECT_GT(LiveEffects(*redirects.GetNode()), 0);

    RunFor(3);
    // Counts the whole content, so a leftover of the redirect view would show here too.
    EXPECT_EQ(LiveEffects(Content()), idleEffects);
    EXPECT_EQ(Entry().IdleAlpha(), 1);
    EXPECT_EQ(_portals.GetPortalView({2, 8})->IdleAlpha(), 1);
}

}  // namespace
}  // namespace veltrix::board_view
