/*
 * Draws two mirrored particle effects into one picture, one for each simulation space, and reads
 * the pixels where their particles have to be.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "support/engine/RenderTest.h"

namespace veltrix::test {
namespace {

using ParticleDrawingTest = RenderTest;

TEST_F(ParticleDrawingTest, WorldParticlesStayBehindAndAdditiveOnesAddUp) {
    SetUnitScreen(100);
    for (const SimulationSpace space : {SimulationSpace::Local, SimulationSpace::World}) {
        Node* node = Node::Create("Effect");
        node->SetLocalScale({-2, 2});
        const ParticleSettings settings{.space = space, .size = 10, .color = Color::Hex(0x400000), .additive = true};
        node->AddComponent<ParticleSystem>(settings)->Emit(space == SimulationSpace::World ? 2 : 1);
        // The node moves after the births: world particles stay centred on pixel 50, local ones go
        // along to 80.
        node->SetPosition({30, 0});
    }

    const Picture picture = RenderFrame();
    // Two particles on one spot add 0x40 twice, giving 0x80.
    EXPECT_THAT(picture.At(56, 50), IsColor(Color::Hex(0x800000)));
    EXPECT_THAT(picture.At(86, 50), IsColor(Color::Hex(0x400000)));
    EXPECT_THAT(picture.At(65, 50), IsColor(Color::Black()));
    EXPECT_EQ(Stats().drawCalls, 1);
}

}  // namespace
}  // namespace veltrix::test
