/*
 * Puts the board's visual effects on small scenes of nodes and reads the outcome back from scales,
 * positions, colours of state such as active flags, and logged errors. Each test builds its nodes,
 * moves simulated time on frame by frame, and then checks. Effects that need a root node get
 * BuildEffect as their factory, so a test can find the result by the name "Effect" or count it as
 * a child.
 */
#include "board_view/effects/BoardFinishAnimation.h"
#include "board_view/effects/BoardPositionReceiver.h"
#include "board_view/effects/LightningArc.h"
#include "board_view/effects/LightningMaterial.h"
#include "board_view/effects/ParticleOrbit.h"
#include "board_view/effects/WorldPositionTransmitter.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "support/engine/EngineTest.h"

namespace veltrix::board_view {
namespace {

using BoardEffectsTest = test::EngineTest;

Node* BuildEffect(Node* parent) {
    return Node::Create("Effect", parent);
}

// The far node lies 10 units from the wave's centre and starts 0.3 s after the near one. Near
// peaks at 1.5 times its scale after 0.15 s; far does so at 0.45 s, where its own scale of 2
// becomes 3.
TEST_F(BoardEffectsTest, FinishWaveReachesDistantElementsLater) {
    Node* near = Node::Create("Near");
    Node* far = Node::Create("Far");
    far->SetLocalPosition({6, 8});
    far->SetLocalScale(2);
    const BoardFinishAnimation wave(Sequence::Create(this), {0, 0});
    for (Node* node : {near, far}) wave.AppendDisappear(node);

    for (const Vec2& scales : {Vec2(1.5f, 2), Vec2(-1, 2), Vec2(0, 3)}) {
        RunFrame(0.15f);
        // A negative x marks the frame in which the near node is left unchecked.
        if (scales.x >= 0) EXPECT_NEAR(near->LocalScale().x, scales.x, 1e-3);
        EXPECT_NEAR(far->LocalScale().x, scales.y, 1e-3);
    }
    RunFor(0.35);
    EXPECT_EQ(far->LocalScale(), Vec2(0));
}

TEST_F(BoardEffectsTest, ArcWeakensWithDistanceAndBurstsOnlyWhenPulledApart) {
    Node* root = Node::Create("Root");
    Node* end = Node::Create("B", root);
    Node* arc = Node::Create("Arc", root);
    auto* image = arc->AddComponent<Graphic>();
    image->SetMaterial(CreateLightningMaterial(10));
    arc->AddComponent<LightningArcUpdate>(LightningArcSettings{Node::Create("A", root), end}, BuildEffect);
    const auto showsAt = [&](float distance) {
        end->SetLocalPosition({distance, 0});
        RunFrames();
        return image->IsEnabled();
    };

    EXPECT_TRUE(showsAt(95));
    EXPECT_FLOAT_EQ(image->GetMaterial()->GetFloat("_Thickness"), 0.035f);
    EXPECT_FALSE(showsAt(0.8f));
    EXPECT_TRUE(showsAt(100));
    EXPECT_FALSE(root->Find("Effect")->IsActiveSelf());
    // This distance has to come last, because the burst switches the end node off. At 0.8 the arc
    // was hidden too, but without a burst.
    EXPECT_FALSE(showsAt(120));
    EXPECT_TRUE(root->Find("Effect")->IsActiveSelf());
    EXPECT_FALSE(end->IsActiveSelf());
}

TEST_F(BoardEffectsTest, UiEffectFollowsItsSourceAndDiesWithIt) {
    Node* source = Node::Create("Key");
    auto* transmitter = source->AddComponent<WorldPositionTransmitter>(BuildEffect);
    auto* camera = Node::Create("Camera")->AddComponent<Camera>();
    camera->SetAspect(1);
    Node* picture = Node::Create("Picture");
    picture->SetSize({200, 200});
    picture->AddComponent<BoardPositionReceiver>(camera);

    transmitter->StartTransmitting();
    transmitter->StartTransmitting();
    source->SetPosition({2.5f, -40});
    RunFrames();
    ASSERT_EQ(picture->ChildCount(), 1);
    // The picture's 200 units span 10 world units, so x = 2.5 gives 50. By the same scale y = -40
    // would give -800, and it is held at the lower edge, -100.
    EXPECT_LT(glm::distance(picture->Child(0)->AnchoredPosition(), Vec2(50, -100)), 1e-3);
    Destroy(source);
    RunFrames(2);
    EXPECT_EQ(picture->ChildCount(), 0);

    std::vector<std::string> errors;
    Log::Received().Subscribe(this, [&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    Node::Create("Blank")->AddComponent<WorldPositionTransmitter>(+[](Node*) -> Node* { return nullptr; });
    EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("'Blank' built no root node")));
}

TEST_F(BoardEffectsTest, OrbitsDoNotDriftAsOlderParticlesDie) {
    Node* node = Node::Create("Sparks");
    auto* system =
        node->AddComponent<ParticleSystem>(ParticleSettings{.loop = true, .rateOverTime = 30, .lifetime = 0.3f});
    node->AddComponent<ParticleOrbit>();
    RunFor(1);
    ASSERT_GT(system->ParticleCount(), 5);
    for (const Particle& particle : system->Particles()) {
        // The angle follows from age and seed alone, not from the particle's place in the list:
        // age 0.1 with seed 250 gives 40 + 90 = 130 degrees.
        const float angle = particle.Age() * 400 + static_cast<float>(particle.randomSeed % 1000) * 0.36f;
        EXPECT_LT(glm::distance(particle.position, Rotated({0.3f, 0}, angle)), 1e-3);
    }
}

}  // namespace
}  // namespace veltrix::board_view
