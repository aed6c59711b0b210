/*
 * Checks a shared pool of particle copies, first directly and then through a view that rents from
 * it. Free copies hang under the pool's own node, so counting that node's children shows what is
 * at hand. Renting takes a copy out of that count, releasing puts it back, and the end of a scene
 * cuts the pool down.
 */
#include "board_view/particles/MechanicParticlesPool.h"
#include "board_view/redirects/RedirectZoneView.h"
#include "engine/scene/Scenes.h"
#include "support/board_view/FieldFixture.h"

namespace veltrix::board_view {
namespace {

class MechanicParticlesPoolTest : public test::FieldFixture {
protected:
    int FreeCopies() const { return _pool.GetNode()->ChildCount(); }

    MechanicParticlesPool& _pool = *MechanicParticlesPool::Instance();
};

TEST_F(MechanicParticlesPoolTest, PreparesOnceGrowsOnDemandAndTrimsWhenASceneEnds) {
    _pool.Prepare(ArrowMechanic::StopPoint);
    _pool.Prepare(std::vector{ArrowMechanic::StopPoint, ArrowMechanic::TwoSidedArrow});
    EXPECT_EQ(FreeCopies(), 2);
    EXPECT_EQ(_pool.Rent(ArrowMechanic::StopPoint, &Content(), 1), nullptr);
    // With one prepared copy destroyed, the five rents below use up the stop point copy that is
    // left and make four more, so five come back.
    DestroyImmediate(_pool.GetNode()->Child(1));

    Content().SetLayer(9);
    std::vector<ParticleSystem*> rented;
    for (int i = 0; i < 5; ++i) rented.push_back(_pool.Rent(ArrowMechanic::StopPoint, &Content()));
    EXPECT_EQ(rented[0]->GetNode()->Layer(), 9);
    for (ParticleSystem* copy : rented) _pool.Release(copy);
    EXPECT_EQ(FreeCopies(), 5);

    const Ref<ParticleSystem> stranger = Node::Create("Stranger")->AddComponent<ParticleSystem>();
    // A particle system that the pool did not rent out is destroyed instead of kept.
    _pool.Release(stranger);
    RunFrames();
    EXPECT_FALSE(stranger);

    RedirectZoneView::Create(Content())->PlayPass();
    Scenes::Register("Next", [] {});
    // The first load ends no scene.
    for (int load = 0; load < 2; ++load) {
        Scenes::Load("Next");
        RunFrames();
    }
    EXPECT_EQ(FreeCopies(), 2);
    EXPECT_NE(_pool.Rent(ArrowMechanic::RedirectZone, nullptr), nullptr);
}

TEST_F(MechanicParticlesPoolTest, AViewHoldsOneCopyUntilItDiesOutOrTheViewIsHidden) {
    _pool.Prepare(ArrowMechanic::RedirectZone);
    const int prepared = FreeCopies();
    RedirectZoneView& view = *RedirectZoneView::Create(Content());
    view.PlayPass();
    RunFor(0.3);
    // This pass comes at 0.3 s, while the first still plays, and takes no second copy.
    view.PlayPass();
    RunFor(0.3);
    EXPECT_EQ(FreeCopies(), prepared - 1);
    RunFor(0.4);
    EXPECT_EQ(FreeCopies(), prepared);

    view.PlayPass();
    // Hiding the view gives the copy back at once, with no frame in between, and a hidden view
    // rents none.
    view.GetNode()->SetActive(false);
    EXPECT_EQ(FreeCopies(), prepared);
    view.PlayPass();
    EXPECT_EQ(FreeCopies(), prepared);
}

}  // namespace
}  // namespace veltrix::board_view
