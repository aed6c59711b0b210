/*
 * Follows locked zones from layout to opening and back: solved arrows send their keys flying to
 * the lock, arriving keys raise the counter, and the last one opens the zone. Most tests go
 * through LockedZonesRendererView and collect its two events in the fixture's lists, while some
 * drive a single LockedZoneKeyView to pin down its timing and path. The checks depend on elapsed
 * time, so the RunFor steps within a test add up and can't be changed one by one.
 */
#include "board_view/zones/LockedZoneKeyView.h"
#include "board_view/zones/LockedZoneView.h"
#include "board_view/zones/LockedZonesRendererView.h"
#include "engine/text/TextRenderer.h"
#include "support/board_view/FieldFixture.h"

namespace veltrix::board_view {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LockedZonesTest : public test::FieldFixture {
protected:
    LockedZonesTest() {
        _view.ZoneUnlocked.Subscribe(this, [this](int zone) { _unlocked.push_back(zone); });
        _view.ZoneUnlockFlightStarted.Subscribe(this, [this](Vec2 center) { _flights.push_back(center); });
    }

    // Returns what SetZones reports, the indices of the zones that are still closed. The final 1
    // also selects the order of the colour variants.
    std::vector<int> Lay(const std::vector<levels::LockedZoneData>& zones) {
        return _view.SetZones(zones, _arrows, kSide, kSide, 1);
    }
    // The search includes inactive nodes, so an index keeps its meaning after a zone or a key has
    // been hidden.
    Node& Zone(int i) const { return *_view.GetNode()->GetComponentsInChildren<LockedZoneView>(true).at(i)->GetNode(); }
    Node& Key(int i) const {
        return *_view.GetNode()->GetComponentsInChildren<LockedZoneKeyView>(true).at(i)->GetNode();
    }
    std::string Counter(int i) const { return Zone(i).GetComponentInChildren<TextRenderer>(true)->Text(); }

    /// Heading right, heading up, and solved.
    std::vector<levels::ArrowData> _arrows{{.positions = {1, 6, 6, 6}},
                                           {.positions = {1, 11, 1, 8}},
                                           {.state = ArrowState::Solved, .positions = {9, 9, 8, 9}}};
    LockedZonesRendererView& _view = AddView<LockedZonesRendererView>();
    std::vector<int> _unlocked;
    std::vector<Vec2> _flights;
};

TEST_F(LockedZonesTest, KeysFlyInAndTheLastOneOpensTheZone) {
    // Arrow 2 is solved from the start. That opens zone 0 at once and counts as one of the three
    // keys of zone 1.
    EXPECT_THAT(Lay({{0, 0, 0, 0, {2}}, {4, 0, 6, 2, {0, 1, 2}}}), ElementsAre(1));
    EXPECT_FALSE(Zone(0).IsActiveSelf());
    EXPECT_EQ(Counter(1), "1/3");

    _view.OnArrowSolved(0);
    // The repeated call must not count again, or the counter would read 3/3 instead of 2/3 below.
    _view.OnArrowSolved(0);
    RunFor(0.7);
    const Vec2 keyhole = Zone(1).GetComponent<LockedZoneView>()->LockPosition();
    EXPECT_LT(glm::distance(Key(1).Find("KeyPoint")->Position(), keyhole), 0.01f);
    // The key is already at the keyhole, but it counts as collected only after its wiggle, about
    // 0.8 s from the start.
    EXPECT_EQ(Counter(1), "1/3");
    RunFor(0.5);
    EXPECT_EQ(Counter(1), "2/3");
    EXPECT_FALSE(Key(1).IsActiveSelf());
    EXPECT_THAT(_flights, IsEmpty());

    _view.OnArrowSolved(1);
    // The flight event comes with the zone's last key, in the same call and before any frame runs.
    // It carries the zone's centre: columns 4 to 6 and rows 0 to 2 centre on cell (5, 1), which
    // lies at (0, 4).
    EXPECT_THAT(_flights, ElementsAre(Vec2(0, 4)));
    RunFor(0.75);
    EXPECT_THAT(_unlocked, IsEmpty());
    RunFor(0.1);
    EXPECT_THAT(_unlocked, ElementsAre(1));
    RunFor(0.8);
    EXPECT_GT(LiveEffects(Zone(1)), 0);
    RunFor(1);
    EXPECT_FALSE(Zone(1).IsActiveSelf());

    _view.RestoreClosedState();
    // Restoring closes everything, including the key whose arrow was solved when the zones were
    // laid, so the count starts at 0 and not at 1.
    EXPECT_EQ(Counter(1), "0/3");
    EXPECT_EQ(Key(1).LocalPosition(), Vec2(-0.75f, 0));
    for (const auto* sprite : _view.GetNode()->GetComponentsInChildren<SpriteRenderer>(true)) {
        EXPECT_TRUE(sprite->IsActiveAndEnabled() && sprite->GetColor().a == 1) << sprite->GetNode()->Path();
    }
}

TEST_F(LockedZonesTest, AnArrowThatIsTheKeyOfTwoZonesOpensBoth) {
    Lay({{0, 0, 1, 1, {0}}, {4, 0, 6, 2, {0}}});
    _view.OnArrowSolved(0);
    RunFor(1);
    EXPECT_THAT(_unlocked, ElementsAre(0, 1));
}

TEST_F(LockedZonesTest, KeysShakeWithTheirArrowsFollowThemAndHideByCell) {
    // No arrow has index 99; the zone must still be laid out with the keys of the other two.
    Lay({{4, 0, 6, 0, {0, 1, 99}}});
    _view.PlayKeyMistakeAnimation(0, {1, 0}, 2);
    RunFrame(0.15f);
    EXPECT_NEAR(Key(0).LocalRotation(), 68, 0.1);
    // The key rests at x = -0.75 and is pushed by 2 along the direction, so the shake peaks at
    // 1.25.
    EXPECT_NEAR(Key(0).LocalPosition().x, 1.25, 0.01);
    RunFor(0.2);
    EXPECT_FLOAT_EQ(Key(0).LocalRotation(), 18);
    EXPECT_FLOAT_EQ(Key(1).LocalRotation(), 110);

    _view.MoveKeysToArrow(0, {.positions = {8, 6, 8, 9}});
    // Arrow positions count from one, so the head at (8, 9) is cell (7, 8), which lies at (2, -3).
    // The key rests 0.75 behind the head, at y = -2.25.
    EXPECT_EQ(Key(0).LocalPosition(), Vec2(2, -2.25f));
    // The predicate receives the cell of the arrow's head counted from zero, hence (7, 8) hides
    // the key just moved.
    _view.SetKeyViewsActiveByPredicate([](Vec2Int cell) { return cell != Vec2Int(7, 8); });
    EXPECT_FALSE(Key(0).IsActiveSelf());
    EXPECT_TRUE(Key(1).IsActiveSelf());

    _view.PlayBounce(0, {1, 0});
    RunFor(0.1);
    EXPECT_LT(Zone(0).Find("Panel")->LocalScale().x, 0.8f);
    EXPECT_EQ(Zone(0).Find("Panel")->LocalScale().y, 1);
}

TEST_F(LockedZonesTest, AKeyFacesItsArrowAndTiltsAwayFromItsRestInAShake) {
    struct Case {
        Vec2 direction;
        float rotation;
        float scaleX;
        float tilt;
    };
    // The tilt adds 50 degrees in the direction the rest angle already leans: 18 becomes 68 and
    // -78 becomes -128. Facing left mirrors the key through the sign of its x scale, while the
    // size of the scale stays.
    for (const Case& c : {Case{{1, 0}, 18, 2, 68}, Case{{-1, 0}, -18, -2, -68}, Case{{0, -1}, 110, 2, 160},
                          Case{{0, 1}, -78, 2, -128}}) {
        LockedZoneKeyView* key = LockedZoneKeyView::Create(Content());
        Node& node = *key->GetNode();
        node.SetLocalPosition({3, 4});
        node.SetLocalScale({-2, 3});
        key->Initialize(0, c.direction, {9, 9}, nullptr, nullptr);
        EXPECT_EQ(node.LocalRotation(), c.rotation) << c.tilt;
        EXPECT_EQ(node.LocalScale(), Vec2(c.scaleX, 3)) << "the renderer's scale keeps its size";

        key->PlayMistakeAnimation({1, 0}, 2);
        RunFrame(0.1f);
        // Starting over in the middle of a shake must not take the displaced pose for the rest, or
        // the key would drift with every repeat.
        key->PlayMistakeAnimation({1, 0}, 2);
        EXPECT_EQ(node.LocalPosition(), Vec2(3, 4)) << "a second shake starts from the rest";
        RunFrame(0.15f);
        EXPECT_NEAR(node.LocalRotation(), c.tilt, 0.1);
        EXPECT_NEAR(node.LocalPosition().x, 5, 0.01);
        RunFor(0.2);
        EXPECT_FLOAT_EQ(node.LocalRotation(), c.rotation);
        Destroy(key->GetNode());
    }
}

TEST_F(LockedZonesTest, AKeyArcsIntoItsLockArrivesAfterItsWiggleAndRestoresAsItWasPlaced) {
    LockedZoneKeyView* key = LockedZoneKeyView::Create(Content());
    Node& node = *key->GetNode();
    Node& point = *node.Find("KeyPoint");
    point.SetLocalScale(0.5f);
    auto* front = point.Find("Front")->GetComponent<SpriteRenderer>();
    front->SetSortingOrder(7);
    std::vector<int> arrived;
    key->KeyCollected.Subscribe(this, [&](int lock) { arrived.push_back(lock); });
    // The target, the lock less the key's length, is 2 above and 4 right: the arc rises to 2 + 7, and swings in
    // from 4 left of it.
    key->Initialize(3, {1, 0}, {4 + LockedZoneKeyView::kKeyLength, 2}, nullptr, nullptr);

    key->Collect();
    // A key in flight ignores the shake; otherwise the positions checked below would be off.
    key->PlayMistakeAnimation({1, 0}, 2);
    EXPECT_EQ(front->SortingOrder(), 50);
    RunFrame(0.3f);
    // At 0.3 s the key is halfway along a cubic curve with the weights 0.125, 0.375, 0.375 and
    // 0.125. Its points are (0, 0), (0, 9), (0, 2) and (4, 2), which gives x = 0.5 and y = 4.375.
    EXPECT_NEAR(node.LocalPosition().x, 0.125f * 4, 0.01);
    EXPECT_NEAR(node.LocalPosition().y, 0.375f * 9 + 0.375f * 2 + 0.125f * 2, 0.01);
    RunFor(0.48);
    EXPECT_THAT(arrived, IsEmpty());
    // Collecting twice neither restarts the flight nor reports the arrival a second time.
    key->Collect();
    RunFor(0.04);
    EXPECT_THAT(arrived, ElementsAre(3));
    RunFor(0.26);
    EXPECT_TRUE(node.IsActiveSelf());
    RunFor(0.04);
    EXPECT_FALSE(node.IsActiveSelf());
    EXPECT_THAT(arrived, ElementsAre(3));

    // The restored scale and sorting order are the values set before Initialize, not fixed
    // defaults.
    key->RestoreInitialState();
    EXPECT_EQ(node.LocalPosition(), Vec2(0, 0));
    EXPECT_EQ(point.LocalScale(), Vec2(0.5f));
    EXPECT_EQ(front->SortingOrder(), 7);
    EXPECT_FALSE(key->IsCollected());
}

// Zone z takes variant p[z mod n], so with three variants the fourth zone looks like the first.
TEST_F(LockedZonesTest, ZonesTakeTheLevelsColourVariantsInTurn) {
    Lay({{0, 0, 0, 0, {0}}, {2, 0, 2, 0, {0}}, {4, 0, 4, 0, {0}}, {6, 0, 6, 0, {0}}});
    const auto body = [this](int zone) {
        return Zone(zone).Find("Fit/Locker/Body")->GetComponent<SpriteRenderer>()->GetSprite();
    };
    const std::vector<int> order = _view.BuildColorPermutation(1);
    // The view shuffles as many entries as there are looks, here three, with the same seed that
    // Lay passes.
    ASSERT_EQ(order, BuildColorPermutation(3, 1));
    ASSERT_NE(order, (std::vector<int>{0, 1, 2})) << "a shuffle that shows whether the order is used";
    const std::vector<LockedZoneAppearanceData> looks = DefaultLockedZoneAppearances();
    for (int zone = 0; zone < 4; ++zone) EXPECT_EQ(body(zone), looks[order[zone % 3]].lockerBodySprite) << zone;
}

// The shuffle runs from the last place down and swaps place i with floor(draw * (i + 1)). For seed
// 42, 0.668 * 3 gives 2 and leaves the last entry, then 0.141 * 2 gives 0 and swaps the first two:
// 1, 0, 2.
TEST(LockedZoneColorsTest, TheShuffleFollowsTheSubtractiveGenerator) {
    // Seed 42 draws 0.668 and 0.141 first; seed 0 draws 0.726 and 0.817.
    EXPECT_THAT(BuildColorPermutation(3, 42), ElementsAre(1, 0, 2));
    // With 1000 entries the last place shows the first draw to three digits: floor(0.668 * 1000) =
    // 668.
    EXPECT_EQ(BuildColorPermutation(1000, 42).back(), 668);
    EXPECT_EQ(BuildColorPermutation(1000, 0).back(), 726);
    // The smallest 32-bit seed has no positive counterpart in that type, so taking its absolute
    // value would overflow; the result must still be a full permutation.
    EXPECT_THAT(BuildColorPermutation(3, INT32_MIN), testing::UnorderedElementsAre(0, 1, 2));
}

}  // namespace
}  // namespace veltrix::board_view
