/*
 * Checks components that change how graphics, sprites and particles are drawn, by reading the
 * vertex colours, alphas and enabled flags they leave behind. Mesh effects are tested through a
 * graphic's built meshes or by passing a mesh straight to ModifyMesh. Other tests follow alpha
 * down from groups to their parts, or advance frames to see when a component switches off or
 * reports its end. Frames have to run between a move and a check wherever a component reacts
 * during the frame.
 */
#include "engine/scene/SceneGraph.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/UiMesh.h"
#include "support/ui/WindowTest.h"
#include "ui/kit/utils/TweenExtensions.h"
#include "ui/kit/visual/ComplexImage.h"
#include "ui/kit/visual/ParticleCanvasGroupAlpha.h"
#include "ui/kit/visual/ParticlesTapView.h"
#include "ui/kit/visual/SceneObjects.h"
#include "ui/kit/visual/ScreenSpaceLinearGradientMeshEffect.h"
#include "ui/kit/visual/SpriteGroup.h"
#include "ui/kit/visual/UIVertexAlphaRamp.h"

namespace veltrix::kit {
namespace {

using VisualsTest = test::WindowTest;

/// Of the graphic's lowest and highest vertex.
std::pair<Color32, Color32> EndColors(const Node& node) {
    // Needs at least one mesh with vertices: `at` throws without a mesh, and minmax has no defined
    // result for an empty range.
    const auto& vertices = node.GetComponent<Graphic>()->Meshes().at(0).vertices;
    const auto [low, high] = std::ranges::minmax(vertices, {}, [](const Vertex& vertex) { return vertex.position.y; });
    return {low.color, high.color};
}

TEST_F(VisualsTest, AScreenGradientFollowsItsGraphic) {
    Node* half = test::Show(*this, ui::Fill({}).Bottom().Height(422).With<ScreenSpaceLinearGradientMeshEffect>(
                                       Color::Black(), Color::White()));
    EXPECT_EQ(EndColors(*half).first.r, 0);
    // The graphic reaches from the bottom to the middle of the screen, so its top gets half of
    // white: 0.5 * 255 = 127.5, with a tolerance of 1 for rounding.
    EXPECT_NEAR(EndColors(*half).second.r, 128, 1);

    half->SetAnchoredPosition({0, 633});
    RunFrames();
    // Moved up by 633 = 1.5 * 422, the bottom lies at three quarters of the screen: 0.75 * 255 =
    // 191.25. The top is beyond the screen's edge and stays at full white.
    EXPECT_NEAR(EndColors(*half).first.r, 191, 1);
    EXPECT_EQ(EndColors(*half).second.r, 255);
}

/// Counts its paints, so a repaint shows even where it changes no colour.
class CountedScreenGradient : public ScreenSpaceLinearGradientMeshEffect {
public:
    using ScreenSpaceLinearGradientMeshEffect::ScreenSpaceLinearGradientMeshEffect;
    // Tests compare this before and after a move and never ask for an exact number, so it does not
    // matter how often one repaint reads the gradient.
    int paints = 0;

protected:
    const ui::GradientPoints& GetGradientData() override {
        ++paints;
        return ScreenSpaceLinearGradientMeshEffect::GetGradientData();
    }
};

TEST_F(VisualsTest, AScreenGradientRepaintsOnlyForAVisibleMove) {
    Node* half = test::Show(
        *this, ui::Fill({}).Bottom().Height(422).With<CountedScreenGradient>(Color::Black(), Color::White()));
    auto& effect = *half->GetComponent<CountedScreenGradient>();
    Graphic& graphic = *half->GetComponent<Graphic>();
    const float screen = graphic.GetCanvas()->RootCanvas()->GetNode()->Height();
    // Reading the meshes rebuilds them when the effect has marked them.
    graphic.Meshes();
    const struct {
        float share;
        bool repainted;
    } moves[] = {{0.0004f, false}, {0.001f, true}, {-0.0004f, false}, {-0.001f, true}};
    // The moves add up, to 0.0004, 0.0014, 0.001 and 0 of the screen height. A step of 0.0004 must
    // not repaint and one of 0.001 must, in both directions, so the threshold lies between them.
    for (const auto& [share, repainted] : moves) {
        const int before = effect.paints;
        half->SetAnchoredPosition(half->AnchoredPosition() + Vec2(0, share * screen));
        RunFrames();
        graphic.Meshes();
        EXPECT_EQ(effect.paints > before, repainted) << share;
    }
}

TEST_F(VisualsTest, ARampFadesFromEdgeToEdgeAndAComplexImageDrivesIt) {
    Node* shadow =
        test::Show(*this, ui::Element("Shadow").With<ComplexImage>().Add(ui::Fill({}).With<UIVertexAlphaRamp>()));
    auto& whole = *shadow->GetComponent<ComplexImage>();
    whole.images = {shadow->Child(0)->GetComponent<Graphic>()};
    whole.SetAlpha(0.4f);
    EXPECT_EQ(EndColors(*shadow->Child(0)).first.a, 0);
    // The ramp runs from 0 at the bottom to 1 at the top and multiplies the alpha set through the
    // ComplexImage: 0.4 * 255 = 102.
    EXPECT_EQ(EndColors(*shadow->Child(0)).second.a, 102);
    whole.SetEnabled(false);
    EXPECT_FALSE(whole.images[0]->IsEnabled());
    whole.SetEnabled(true);
    EXPECT_TRUE(whole.images[0]->IsEnabled());
}

TEST_F(VisualsTest, ARampTakesEachEdgesFactorBeyondItAndRoundsToEven) {
    auto& ramp = *test::Show(*this, ui::Fill({}).With<UIVertexAlphaRamp>())->GetComponent<UIVertexAlphaRamp>();
    const Rect rect = ramp.GetNode()->LocalRect();
    ramp.Configure(Axis::Vertical, 0.2f, 0.8f);
    // Vertices beyond either edge take that edge's factor; halfway, 127.5 goes to the even 128.
    const std::vector<std::pair<float, int>> cases = {{rect.Min().y - rect.height, 51},
                                                      {rect.Max().y + rect.height, 204}};
    for (const auto& [y, alpha] : cases) {
        UiMesh mesh;
        mesh.vertices = {Vertex{.position = {0, y}}};
        // Called directly with a mesh made by hand, because the graphic's own mesh would have no
        // vertex so far outside the rect. The factors 0.2 and 0.8 of 255 give 51 and 204.
        ramp.ModifyMesh(mesh);
        EXPECT_EQ(mesh.vertices[0].color.a, alpha) << y;
    }
    ramp.Configure(Axis::Vertical, 0, 1);
    UiMesh mesh;
    mesh.vertices = {Vertex{.position = rect.Center()}};
    ramp.ModifyMesh(mesh);
    EXPECT_EQ(mesh.vertices[0].color.a, 128);

    // A rect with no height gives every vertex the first edge's factor.
    ramp.Configure(Axis::Vertical, 0.2f, 0.8f);
    ramp.GetNode()->SetHeight(0);
    // Fresh vertices bring back full alpha; the one left from the last call already has 128, and
    // the ramp multiplies what it finds.
    mesh.vertices = {Vertex{.position = {0, 40}}, Vertex{.position = {0, -40}}};
    ramp.ModifyMesh(mesh);
    for (const Vertex& vertex : mesh.vertices) EXPECT_EQ(vertex.color.a, 51);
}

TEST_F(VisualsTest, ASpriteGroupMultipliesOwnAlphas) {
    Node* root = Node::Create("Key");
    auto* sprite = Node::Create("Part", root)->AddComponent<SpriteRenderer>();
    sprite->SetColor(Color::White().WithAlpha(0.5f));
    auto* group = root->AddComponent<SpriteGroup>();
    int completions = 0;
    const Tween fade = group->TweenFade(0.4f, 0.3f).OnComplete({this, [&] { ++completions; }});
    RunFor(0.32);
    // The sprite's own 0.5 times the group's 0.4.
    EXPECT_FLOAT_EQ(sprite->GetColor().a, 0.2f);
    // A finished tween is not completed again.
    SafeKill(fade, true);
    EXPECT_EQ(completions, 1);

    // Alpha is limited to 1. The sprite returns to 0.5 because the group multiplies the alpha it
    // had at first, not the faded 0.2.
    group->SetAlpha(1.5f);
    EXPECT_EQ(group->Alpha(), 1);
    EXPECT_FLOAT_EQ(sprite->GetColor().a, 0.5f);
}

TEST_F(VisualsTest, AnAutoDisabledNodeStaysOnForOneFrameEachTime) {
    Node* flash = Node::Create("Flash");
    flash->AddComponent<AutoDisableSceneObject>();
    // The second round turns the node on after it has switched itself off, so the component has to
    // start again with each activation.
    for (int time = 0; time < 2; ++time) {
        flash->SetActive(true);
        EXPECT_TRUE(flash->IsActiveSelf());
        RunFrames(1);
        EXPECT_FALSE(flash->IsActiveSelf()) << time;
    }
}

TEST_F(VisualsTest, QuittingSwitchesOffEveryCanvasAndLabelHiddenOrNot) {
    RichQuitGuard::Install();
    Node* screen = test::Show(*this, ui::Box(ui::Text("Bye"), ui::Text("Later").Hidden()));
    auto* canvas = screen->GetComponentInParent<Canvas>();
    ASSERT_NE(canvas, nullptr);
    // The argument includes the hidden label. Without the count below, a search that missed it
    // would let the loop pass on the visible one alone.
    const std::vector<Label*> labels = screen->GetComponentsInChildren<Label>(true);
    ASSERT_EQ(labels.size(), 2u);
    SceneGraph::Instance().NotifyQuit();
    EXPECT_FALSE(canvas->IsEnabled());
    for (const Label* label : labels) EXPECT_FALSE(label->IsEnabled());
}

TEST_F(VisualsTest, OnlyParticlesThatTheCanvasDoesNotFadeAreFaded) {
    const ui::Element sparks =
        ui::Element("Sparks").With<ParticleSystem>().With<ParticleCanvasGroupAlpha>().Alpha(0.5f);
    auto& renderer = *test::Show(*this, ui::Box(sparks).Alpha(0.5f))->GetComponentInChildren<Renderer>();
    EXPECT_EQ(renderer.Properties().GetColor(PropertyId::MainColor()).a, 1);
    // At the first order the alpha was left at 1. With its own order the renderer takes both
    // groups into account, 0.5 * 0.5 = 0.25, which a float holds exactly.
    renderer.SetSortingOrder(5);
    RunFrames();
    EXPECT_EQ(renderer.Properties().GetColor(PropertyId::MainColor()).a, 0.25f);

    // A group that ignores those above it is the last one counted.
    renderer.GetNode()->GetComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
    RunFrames();
    EXPECT_EQ(renderer.Properties().GetColor(PropertyId::MainColor()).a, 0.5f);

    // Without a renderer there is nothing to fade, and nothing to fail.
    test::Show(*this, ui::Box(ui::Element("Bare").With<ParticleCanvasGroupAlpha>()).Alpha(0.5f));
    RunFrames();
}

TEST_F(VisualsTest, AParticleTapScalesFromItsFirstSizeAndReportsItsEnd) {
    Node* root = Node::Create("Tap");
    auto* burst = root->AddComponent<ParticleSystem>(
        ParticleSettings{.duration = 0.1f, .bursts = {{4}}, .lifetime = 0.5f, .size = 2});
    auto* view = root->AddComponent<ParticlesTapView>();
    view->Initialize();
    view->ApplyScale(5);
    // Scales apply to the size found in Initialize and not to each other: 2 * 3 = 6, where
    // stacking would give 2 * 5 * 3 = 30.
    view->ApplyScale(3);
    EXPECT_EQ(burst->Settings().size.max, 6);

    TapViewBase* finished = nullptr;
    view->Animate({this, [&](TapViewBase* done) { finished = done; }});
    // Emission lasts 0.1 and a particle lives 0.5, so the burst is over by 0.6 at the latest. The
    // checks at 0.4 and 0.7 lie on either side of that.
    RunFor(0.4);
    EXPECT_EQ(finished, nullptr);
    RunFor(0.3);
    EXPECT_EQ(finished, view);
}

}  // namespace

}  // namespace veltrix::kit
