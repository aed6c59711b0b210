/*
 * Runs particle systems through engine frames of fixed length and checks their counts, positions
 * and play states. Make puts a system on a node of its own, optionally under another system's
 * node, which is how the tests get a parent and a child that answer together. Nothing is drawn:
 * the tests read the particles themselves, and Spread turns a thousand births into the box that a
 * shape fills.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "support/engine/EngineTest.h"

namespace veltrix::test {
namespace {

class ParticleSystemTest : public EngineTest {
protected:
    static ParticleSystem* Make(ParticleSettings settings, Node* parent = nullptr) {
        return Node::Create("Effect", parent)->AddComponent<ParticleSystem>(std::move(settings));
    }

    /// The box around many births.
    static Rect Spread(const EmitterShape& shape) {
        ParticleSystem* system = Make({.shape = shape});
        system->Emit(1000);
        // The corners start far outside on the wrong sides, so the first particle replaces both.
        Vec2 min(1e9f);
        Vec2 max(-1e9f);
        for (const Particle& particle : system->Particles()) {
            min = glm::min(min, particle.position);
            max = glm::max(max, particle.position);
        }
        return Rect::FromMinMax(min, max);
    }
};

TEST_F(ParticleSystemTest, EmitsTheSameWhateverTheFrameLength) {
    // Both runs last 1.75 s, in steps of 0.25 s or of 1/60 s, and a lifetime of 9 s keeps each
    // birth countable.
    for (const int frames : {7, 105}) {
        const ParticleSettings settings{
            .duration = 0.5f, .startDelay = 0.1f, .rateOverTime = 11, .bursts = {{3}, {2, 0.25f}}, .lifetime = 9};
        ParticleSystem* once = Make(settings);
        ParticleSystem* looping = Make(settings);
        looping->Settings().loop = true;
        for (int i = 0; i < frames; ++i) RunFrame(1.75f / static_cast<float>(frames));
        // Half a second at 11 a second is 5.5, of which 5 are born; the bursts add 3 and 2.
        EXPECT_EQ(once->ParticleCount(), 5 + 5);
        EXPECT_FALSE(once->IsEmitting());
        // After the delay 1.65 s remain: 18.15 births by rate, four cycle starts (0, 0.5, 1, 1.5)
        // and three later bursts (0.25, 0.75, 1.25).
        EXPECT_EQ(looping->ParticleCount(), 18 + 4 * 3 + 3 * 2);
    }
}

TEST_F(ParticleSystemTest, LeavesAnEvenTrailInTheWorld) {
    ParticleSystem* system = Make({.loop = true, .space = SimulationSpace::World, .rateOverDistance = 2});
    system->GetNode()->SetLocalScale(2);
    system->GetNode()->SetPosition({100, 0});
    RunFrames();
    EXPECT_EQ(system->ParticleCount(), 0) << "being put in place is no journey";
    system->GetNode()->SetPosition({104, 0});
    RunFrames();
    // Under a scale of 2, four world units count as two, and at 2 births per unit that makes four,
    // one at each world unit.
    ASSERT_EQ(system->ParticleCount(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(system->Particles()[i].position.x, 101 + i, 0.001);
    EXPECT_EQ(system->Particles()[0].startSize, 2);
}

TEST_F(ParticleSystemTest, ParticlesMoveFadeAndCanBeRewritten) {
    ParticleSystem* system = Make({.shape = {.kind = EmitterShape::Kind::Cone, .angle = 0},
                                   .lifetime = 2,
                                   .speed = 10,
                                   .gravityModifier = 1,
                                   .colorOverLife = FadeOverLife(0, 0),
                                   .sizeOverLife = {{0, 1}, {1, 3}}});
    system->GetNode()->SetLocalScale(2);
    system->Emit(1);
    system->Particles()[0].position.x = 5;
    RunFrames(60);
    const Particle& particle = system->Particles()[0];
    // After one second of two, in local units: 10 up by speed, less a fall of 9.81 / 2 that the
    // scale halves again. Alpha and size stand midway, at 0.5 and 2.
    EXPECT_NEAR(glm::distance(particle.position, Vec2(5, 10 - 9.81f / 2 / 2)), 0, 0.01);
    EXPECT_NEAR(system->CurrentColor(particle).a, 0.5, 0.01);
    EXPECT_NEAR(system->CurrentSize(particle), 2, 0.01);
}

TEST_F(ParticleSystemTest, IsAliveUntilTheLastChildParticleDies) {
    ParticleSystem* root = Make({.loop = true});
    ParticleSystem* child = Make({.loop = true, .bursts = {{5}}, .lifetime = 0.5f}, root->GetNode());
    RunFrames();
    root->Stop();
    EXPECT_FALSE(root->IsAlive(false));
    EXPECT_TRUE(root->IsAlive());
    EXPECT_TRUE(root->IsPlaying()) << "its child still plays";
    EXPECT_FALSE(root->IsPlaying(false));
    EXPECT_FALSE(root->IsStopped());
    child->Pause();
    EXPECT_TRUE(root->IsPaused());
    EXPECT_FALSE(root->IsPaused(false));
    child->Play();
    RunFor(0.6);
    // The child loops, so this holds only if Stop reached it as well, and if Play after the pause
    // let its five particles live out their half second without starting it anew.
    EXPECT_FALSE(root->IsAlive());

    root->Play();
    RunFrames();
    EXPECT_EQ(child->ParticleCount(), 5);
    root->StopAndClear();
    EXPECT_FALSE(root->IsAlive());

    child->GetNode()->SetActive(false);
    root->Play();
    EXPECT_FALSE(child->IsAlive()) << "it could never end";
}

TEST_F(ParticleSystemTest, OnlyAPausedSystemSurvivesDeactivation) {
    ParticleSystem* system = Make({.bursts = {{5}}});
    RunFrames();
    system->Pause();
    system->GetNode()->SetActive(false);
    system->GetNode()->SetActive(true);
    RunFor(2);
    EXPECT_TRUE(system->IsPaused());
    system->Play();
    RunFrames();
    EXPECT_EQ(system->ParticleCount(), 5);
    system->GetNode()->SetActive(false);
    EXPECT_TRUE(system->IsStopped());
}

TEST_F(ParticleSystemTest, ShapesCoverTheirOwnAreaOnly) {
    Bitmap topLeftQuarter(20, 20);
    // Ten columns of the first ten rows are opaque. At 10 pixels to the unit and a scale of 2 they
    // cover -2..0 across and 0..2 up.
    for (int i = 0; i < 100; ++i) topLeftQuarter.At(i % 10, i / 10) = {255, 255, 255, 255};
    const SpritePtr sprite = Sprite::Create(Texture::Create(topLeftQuarter), SpriteSettings{.pixelsPerUnit = 10});
    const MeshPtr mesh = Mesh::Create();
    mesh->SetVertices(std::vector<Vec2>{{1, 1}, {3, 1}, {1, 2}, {9, 9}});
    // The first triangle has no area, so its point at 9, 9 must get no births.
    mesh->SetIndices(std::vector<int32_t>{3, 3, 3, 0, 1, 2});

    using enum EmitterShape::Kind;
    const std::pair<EmitterShape, Rect> cases[] = {
        {{.kind = Box, .position = {10, 0}, .rotation = 90, .scale = {4, 2}}, {9, -2, 2, 4}},
        {{.kind = Circle, .radius = 2, .thickness = 0, .arc = 180}, {-2, 0, 4, 2}},
        {{.kind = Sprite, .scale = {2, 2}, .sprite = sprite}, {-2, 0, 2, 2}},
        {{.kind = Mesh, .mesh = mesh}, {1, 1, 2, 1}},
        {{.kind = Mesh}, {0, 0, 0, 0}},
    };
    for (const auto& [shape, expected] : cases) {
        const Rect spread = Spread(shape);
        // Random births come near the corners without quite reaching them, hence the tolerance for
        // both corners together.
        EXPECT_LT(glm::distance(spread.Min(), expected.Min()) + glm::distance(spread.Max(), expected.Max()), 0.3)
            << static_cast<int>(shape.kind);
    }
}

}  // namespace
}  // namespace veltrix::test
