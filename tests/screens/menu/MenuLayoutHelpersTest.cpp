/*
 * Drives four small layout pieces of the menu on real nodes and checks what they do after frames
 * or time have passed. Each case builds its nodes, changes a size, field or enabled flag, and then
 * runs frames before it reads anything, because the results are applied by the frame loop. Most
 * cases read sizes, shader properties or rotation directly, while the clip is also rendered and
 * judged by its pixels.
 */
#include <gmock/gmock.h>

#include "screens/menu/layout/MaxWidthLayoutSync.h"
#include "screens/menu/layout/ParticlesRectClip.h"
#include "screens/menu/main/LogoLayout.h"
#include "screens/menu/me/DynamicTimer.h"
#include "support/engine/EngineTest.h"
#include "support/engine/RenderTest.h"
#include "support/engine/UiTest.h"

namespace veltrix::test {
namespace {

using namespace screens;

class Host final : public Component {};

class MenuLayoutHelpersTest : public EngineTest {
protected:
    Node& Rect(float width) { return *Show(*this, ui::Box().Width(width).Height(20)); }
};

TEST_F(MenuLayoutHelpersTest, TheWidestSourceSizesTheTargetOnceAFrameLater) {
    Node& target = *Show(*this, ui::Box().Pivot({1, 0.5f}).Width(10).Height(20));
    Component& owner = *target.AddComponent<Host>();
    MaxWidthLayoutSync sync(&owner, &target, /*isRightAligned=*/true, {&Rect(80), &Rect(120), &Rect(40)});

    std::vector<int> applied;
    // Both calls are accepted, but only the later callback runs, so applied ends as {2}: a second
    // request in the same frame replaces the first one's callback.
    EXPECT_TRUE(sync.Schedule({Owner::Forever(), [&] { applied.push_back(1); }}));
    EXPECT_TRUE(sync.Schedule({Owner::Forever(), [&] { applied.push_back(2); }}));
    EXPECT_FLOAT_EQ(target.Width(), 10);
    RunFrames(2);
    EXPECT_FLOAT_EQ(target.Width(), 120);
    // The target's pivot is at its right edge and the sync is right-aligned, so the offset is
    // minus the new width: 120 wide gives -120.
    EXPECT_FLOAT_EQ(target.AnchoredPosition().x, -120);
    EXPECT_EQ(applied, std::vector{2});

    owner.SetEnabled(false);
    EXPECT_FALSE(sync.Schedule());
    owner.SetEnabled(true);
    // The source must still exist when the sync is built and be destroyed afterwards, since the
    // case is about a reference that dies while it is held.
    Node* gone = &Rect(10);
    MaxWidthLayoutSync broken(&owner, &target, false, {gone});
    DestroyImmediate(gone);
    EXPECT_FALSE(broken.IsConfigured());
    EXPECT_FALSE(broken.Schedule());
}

// A phone's window made wide and short leaves the logo less room than its height between the banners and the start
// button; it must shrink into that room with some air on both sides, leave a room too small for it, and grow back.
TEST_F(MenuLayoutHelpersTest, TheLogoStaysWithinItsRoomWhenTheRoomIsShorterThanTheLogo) {
    Node& room = *Show(*this, ui::Box().Size(300, 40).Add(LogoLayout::Template()));
    RunFrames(2);
    const Node* icon = room.GetComponentInChildren<LogoLayout>()->GetNode()->Find("Content/LogoIcon");
    ASSERT_NE(icon, nullptr);
    // One room goes through the cases in order, so 200 after 20 proves that a logo left out comes
    // back. The full icon is 64 high and 80 is exactly 64 + 2 * 8, the tightest case here that
    // keeps full size. A room of 40 would leave 24, less than half of 64.
    struct Case {
        float room;
        float iconHeight;  // 0: left out
    };
    // 56: shrunk to 40 with 8 points of air above and below; 40 and 20: shrunk under half, left out.
    for (const Case& c : {Case{56, 40}, Case{40, 0}, Case{0, 0}, Case{20, 0}, Case{200, 64}, Case{80, 64}}) {
        SCOPED_TRACE(c.room);
        room.SetHeight(c.room);
        RunFrames(2);
        const auto frame = FrameOf(icon);
        const auto bounds = FrameOf(&room);
        EXPECT_NEAR(frame.height, c.iconHeight, 0.5f);
        if (c.iconHeight == 0) continue;
        EXPECT_GE(frame.y, bounds.y + 8 - 0.5f);
        EXPECT_LE(frame.y + frame.height, bounds.y + bounds.height - 8 + 0.5f);
    }
}

TEST_F(MenuLayoutHelpersTest, TheClipSendsTheAreaAndClampsItsRoundness) {
    Node& area = *Show(*this, ui::Box().Size(100, 50));
    auto* particles = Show(*this, ui::Box())->AddComponent<ParticleSystem>();
    auto* clip = area.AddComponent<ParticlesRectClip>(&area, std::vector<Ref<Renderer>>{particles}, Vec2{2, 3});
    clip->_radius = -4;
    clip->_softness = 0;
    RunFrames();

    const PropertyBlock& block = particles->Properties();
    const std::array<Vec2, 4> corners = area.WorldCorners();
    // The padding {2, 3} is added on both sides: the left edge moves out by 2, and the height
    // grows from 50 to 56.
    EXPECT_FLOAT_EQ(block.GetVector(ParticlesRectClip::kClipRectId).x, corners[0].x - 2);
    EXPECT_FLOAT_EQ(
        block.GetVector(ParticlesRectClip::kClipRectId).w - block.GetVector(ParticlesRectClip::kClipRectId).y, 50 + 6);
    EXPECT_FLOAT_EQ(block.GetFloat(ParticlesRectClip::kClipRadiusId), 0);
    EXPECT_FLOAT_EQ(block.GetFloat(ParticlesRectClip::kClipSoftnessId), 0.0001f);
}

using ParticlesRectClipTest = RenderTest;

// With the area centred, x runs from 30 to 70 and the padding widens it to 25 to 75, while y stays
// at 40 to 60. The particle is 80 wide and covers every probed point, so black can only come from
// the clip. At (26, 41) the nearest corner circle has its centre at (35, 50), about 12.7 away and
// beyond the radius of 10.
TEST_F(ParticlesRectClipTest, ParticlesShowOnlyInsideTheRoundedArea) {
    SetUnitScreen(100);
    Node* area = Node::Create("Area");
    area->SetSize({40, 20});
    for (const bool additive : {false, true}) {
        auto* particles =
            Node::Create("Particles")
                ->AddComponent<ParticleSystem>(ParticleSettings{
                    .size = 80, .color = Color::White(), .look = ParticleLook::Square, .additive = additive});
        particles->Emit(1);
        auto* clip = area->AddComponent<ParticlesRectClip>(area, std::vector<Ref<Renderer>>{particles}, Vec2{5, 0});
        clip->_radius = 10;
        clip->_softness = 0;

        const Picture picture = RenderFrame();
        EXPECT_THAT(picture.At(50, 50), IsColor(Color::White())) << additive;
        EXPECT_THAT(picture.At(26, 50), IsColor(Color::White())) << "the padding widens the area";
        EXPECT_THAT(picture.At(22, 50), IsColor(Color::Black())) << "beyond it nothing shows";
        EXPECT_THAT(picture.At(50, 63), IsColor(Color::Black()));
        EXPECT_THAT(picture.At(26, 41), IsColor(Color::Black())) << "the corner is rounded off";
        // Both passes share the area and the screen. White left over from the first pass would
        // hide a failure in the second, so its particles and clip go first.
        particles->GetNode()->SetActive(false);
        DestroyImmediate(clip);
    }
}

TEST_F(MenuLayoutHelpersTest, TheTimersHandTurnsAQuarterAtATimeAndStopsWhenDisabled) {
    Node& hand = *Show(*this, ui::Box().Size(10));
    auto* timer = hand.AddComponent<DynamicTimer>(&hand);
    // The extra 0.05 seconds put the reading just past the end of a quarter turn, not on its
    // boundary. The later readings keep that margin.
    RunFor(1.05);
    EXPECT_NEAR(hand.LocalRotation(), -90, 0.5);
    RunFor(1.0);
    EXPECT_NEAR(hand.LocalRotation(), -180, 0.5);
    timer->SetEnabled(false);
    RunFor(2.0);
    EXPECT_NEAR(hand.LocalRotation(), -180, 0.5);
}

}  // namespace
}  // namespace veltrix::test
