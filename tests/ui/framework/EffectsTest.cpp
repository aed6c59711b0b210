/*
 * Checks interface effects by what they leave behind: pixels of a rendered screen, vertices of a
 * mesh, or the state of nodes, materials and cameras after simulated time. The gradient tests
 * mostly show an element, take a screenshot and sample points whose colour follows from the stops.
 * Where the number of rebuilds matters, a subclass counts mesh builds, and a screenshot is taken
 * before the count is read so that a due rebuild has run. Timed effects are stepped with RunFrames
 * or RunFor, so their later checks depend on the total time already run in the same test.
 */
#include "engine/scene/Time.h"
#include "support/ui/WindowTest.h"
#include "themes/Palette.h"
#include "themes/catalog/BuiltInThemes.h"
#include "ui/framework/effects/ColorProviderGraphic.h"
#include "ui/framework/effects/LoaderRotationAnimation.h"
#include "ui/framework/effects/ParticleSystemScaleSetter.h"
#include "ui/framework/effects/RawImageUtils.h"
#include "ui/framework/effects/color_space/DrawUtils.h"
#include "ui/framework/effects/color_space/Tetrahedron.h"
#include "ui/framework/effects/gradients/LinearGradients.h"
#include "ui/framework/effects/gradients/RadialGradients.h"
#include "ui/framework/effects/gradients/StripGradients.h"
#include "ui/framework/effects/gradients/UIGradient.h"
#include "ui/framework/effects/gradients/UIGradientImageEffect.h"

namespace veltrix::test {
namespace {

using EffectsTest = WindowTest;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// Each case pairs an element with sample points and the colours expected there. The points sit at
// the ends and the middle of the gradient, where a stop's own colour shows nearly unmixed.
TEST_F(EffectsTest, EachGradientPutsItsColoursInPlace) {
    SetScreen(200, 200);
    // The last stop lies past the end on purpose and must be held to 1. Left at 1.4, the point x =
    // 199 would be only about (0.995 - 0.5) / 0.9 = 55% blue, far outside the tolerance.
    const ui::GradientPoints stops = {{0, kRed}, {0.5f, kGreen}, {1.4f, kBlue}};
    // Both stops name the same theme colour, so the whole element has one colour and a single
    // sample is enough.
    const ui::ThemedGradientPoints themed = {{0, themes::CommonThemeColor::MainColor},
                                             {1, themes::CommonThemeColor::MainColor}};
    const auto white = [] { return ui::Fill(Color::White()); };
    const struct {
        ui::Element element;
        std::vector<std::pair<Vec2, Color>> expected;
    } cases[] = {
        {white().With<ui::QuilGradientMeshEffect>(ui::QuilGradientScriptable{.points = stops}),
         {{{0, 50}, kRed}, {{100, 50}, kGreen}, {{199, 50}, kBlue}}},
        {white().With<ui::QuilRadialGradientMeshEffect>(ui::QuilRadialGradientScriptable{.points = stops}),
         {{{100, 100}, kRed}, {{100, 150}, kGreen}, {{1, 100}, kBlue}}},
        {white().With<ui::QuilLinearGradient>(ui::QuilLinearGradientData{stops, 45}),
         {{{199, 0}, kRed}, {{30, 30}, kGreen}, {{170, 170}, kGreen}}},
        {white().With<ui::QuilLinearGradientSoBased>(
             std::make_shared<const ui::QuilLinearGradientData>(ui::QuilLinearGradientData{stops, 45})),
         {{{199, 0}, kRed}, {{30, 30}, kGreen}, {{170, 170}, kGreen}}},
        {white().With<ui::QuilThemedLinearGradientSoBased>(ui::QuilThemedLinearGradientData{0, themed}),
         {{{9, 9}, themes::ColorOf(themes::CommonThemeColor::MainColor)}}},
        {white().With<ui::UIGradient>(kRed, kBlue, 90), {{{0, 20}, kBlue}, {{199, 180}, kRed}}},
        {white().With<ui::UIGradientImageEffect>(), {{{0, 199}, kRed}, {{199, 199}, kGreen}, {{0, 0}, kBlue}}},
        {white().With<ui::QuilThemedGradientMeshEffect>(ui::QuilThemedGradientScriptable{.points = themed}),
         {{{9, 9}, themes::ColorOf(themes::CommonThemeColor::MainColor)}}},
    };
    // The index goes into the trace, because the cases have no names to tell a failure by.
    for (int index = 0; const auto& [element, expected] : cases) {
        SCOPED_TRACE(index++);
        Node* node = Show(*this, element);
        const Picture picture = Screenshot();
        for (const auto& [point, color] : expected) EXPECT_THAT(picture.At(point), IsColor(color, 12));
        // The element goes before the next one is shown, so that each screenshot holds a single
        // gradient.
        Destroy(node);
    }

    // What a colour source reads off a graphic, or off a node that has none.
    Node* tinted = Show(*this, ui::Fill(kGreen).With<ui::ColorProviderGraphic>());
    EXPECT_EQ(tinted->GetComponent<ui::ColorProviderGraphic>()->GetColor(), kGreen);
    EXPECT_EQ(Node::Create("Bare")->AddComponent<ui::ColorProviderGraphic>()->GetColor(), Color::Clear());
}

// Half-transparent black over white gives 128. A point covered twice would come out near 64, and
// one left out would show the white or the red beneath, so a single grey value proves exactly one
// layer everywhere.
TEST_F(EffectsTest, AnAngledGradientCoversEveryPointOnce) {
    SetScreen(100, 100);
    const Color shade = Color::Black().WithAlpha(0.5f);
    Show(*this, ui::Fill(Color::White()));
    auto* gradient =
        Show(*this, ui::Fill(kRed).With<ui::QuilLinearGradient>(), 1)->GetComponent<ui::QuilLinearGradient>();
    for (const float angle : {0, 30, 45, 90, -120}) {
        // The stops at 0.3 and 0.5 add inner borders, where pieces of the mesh could overlap or
        // leave a gap. All share one shade, so neither angle nor position changes the expected
        // grey.
        gradient->SetData({{{0, shade}, {0.3f, shade}, {0.5f, shade}, {1, shade}}, angle});
        const Picture picture = Screenshot();
        // Walks a 20 by 20 grid in steps of 5 pixels: i = 0 reads (1, 2) and i = 399 reads (96,
        // 97).
        for (int i = 0; i < 400; ++i) {
            ASSERT_THAT(picture.At(i % 20 * 5 + 1, i / 20 * 5 + 2), IsColor({128, 128, 128, 255})) << angle;
        }
    }
}

TEST_F(EffectsTest, AThemedGradientTakesItsColoursAgainOnlyWhenTheThemeChanges) {
    // Builds a theme in which only the meaning of "Shade" differs, so a gradient that names this
    // key must change colour with the theme.
    const auto theme = [](const char* name, const char* shade) {
        // The fade over every screen follows the theme too.
        const std::string json =
            std::string(R"({"colors": {"quilkit_common_screen_fade": "@Blue", "Shade": ")") + shade + R"("}})";
        return themes::ThemeSettings{.themeName = name, .settings = {themes::ParseThemeTable(name, json)}};
    };
    themes::ThemeManager themes;
    themes.Init(std::make_shared<themes::ThemesCatalog>(
        std::vector<std::optional<themes::ThemeSettings>>{theme("day", "@Blue"), theme("night", "@Red")}));
    // Counts how often the mesh is built, which tells a real rebuild from a screen that merely
    // looks the same.
    struct Counted : ui::QuilThemedGradientMeshEffect {
        using QuilThemedGradientMeshEffect::QuilThemedGradientMeshEffect;
        void ModifyMesh(UiMesh& mesh) override {
            ++builds;
            QuilThemedGradientMeshEffect::ModifyMesh(mesh);
        }
        int builds = 0;
    };
    const ui::QuilThemedGradientScriptable shade{.points = {{0, "Shade"}, {1, "Shade"}}};
    SetScreen(100, 100);
    Node* node = Show(*this, ui::Fill(Color::White()).With<Counted>(shade));
    const auto* gradient = node->GetComponent<Counted>();
    EXPECT_THAT(Screenshot().At(50, 50), IsColor(palette::kBlue, 12));

    // Taken after the first screenshot, so the checks below count from here and don't depend on
    // how many builds the first showing needs.
    const int before = gradient->builds;
    themes.SetTheme(1);
    EXPECT_THAT(Screenshot().At(50, 50), IsColor(palette::kRed, 12));
    EXPECT_EQ(gradient->builds, before + 1);
    // Announces a theme change while the theme stays the same. The colours come out equal, so the
    // screenshot that follows must not add a build.
    themes.InvokeThemeChange();
    Screenshot();
    EXPECT_EQ(gradient->builds, before + 1);

    // One that is initialised by hand keeps the colours that it took then, until it is told to update them.
    Destroy(node);
    // The second argument leaves initialising to the caller. Initialize below therefore takes the
    // colours of the night theme, red, and the switch back to day must not reach them before
    // UpdateData.
    Node* manualNode = ui::Fill(Color::White()).With<Counted>(shade, true).Build(ui::Layer(0).Build(nullptr));
    auto* manual = manualNode->GetComponent<Counted>();
    manual->Initialize();
    themes.SetTheme(0);
    EXPECT_THAT(Screenshot().At(50, 50), IsColor(palette::kRed, 12));
    manual->UpdateData();
    EXPECT_THAT(Screenshot().At(50, 50), IsColor(palette::kBlue, 12));

    // It listens to the theme once however often it subscribes, and not at all once it has let go.
    struct Listening : ui::QuilThemedGradientMeshEffect {
        using QuilThemedGradientMeshEffect::QuilThemedGradientMeshEffect;
        using QuilThemedGradientMeshEffect::Subscribe;
        using QuilThemedGradientMeshEffect::Unsubscribe;
    };
    // Other listeners may exist already, such as the gradient above, so the checks compare with
    // this count rather than with zero.
    const int listeners = themes::ThemeManager::OnThemeChanged().SubscriberCount();
    auto* listening = Node::Create("Listening")->AddComponent<Listening>(shade, true);
    listening->Subscribe();
    listening->Subscribe();
    EXPECT_EQ(themes::ThemeManager::OnThemeChanged().SubscriberCount(), listeners + 1);
    listening->Unsubscribe();
    EXPECT_EQ(themes::ThemeManager::OnThemeChanged().SubscriberCount(), listeners);
}

TEST_F(EffectsTest, ATwoColourGradientAllowsForTheGraphicsShapeUnlessTold) {
    Node* node = Node::Create("Wide");
    node->SetSizeDelta({200, 100});
    auto* gradient = node->AddComponent<ui::UIGradient>(Color::White(), Color::Black(), 45);
    // At the lower right corner: along (cos 45, sin 45) on a square, along (0.4472, 0.8944) on this one.
    for (const auto& [ignoreRatio, share] : {std::pair{true, 0.5f}, std::pair{false, 0.7236f}}) {
        gradient->ignoreRatio = ignoreRatio;
        // A new white mesh for each pass keeps the colours of the pass before out of the result.
        UiMesh mesh;
        mesh.AddRect(node->LocalRect(), Color32(255, 255, 255, 255));
        gradient->ModifyMesh(mesh);
        const auto corner = std::ranges::find(mesh.vertices, Vec2(100, -50), &Vertex::position);
        // Must stop the test here, since the next check dereferences the iterator.
        ASSERT_NE(corner, mesh.vertices.end());
        EXPECT_NEAR(corner->color.ToColor().r, share, 0.01f) << ignoreRatio;
    }
}

TEST_F(EffectsTest, AFourColourGradientRebuildsOnlyForAColourThatChanged) {
    struct Counted : ui::UIGradientImageEffect {
        void ModifyMesh(UiMesh& mesh) override {
            ++builds;
            UIGradientImageEffect::ModifyMesh(mesh);
        }
        int builds = 0;
    };
    SetScreen(20, 20);
    auto* gradient = Show(*this, ui::Fill(Color::White()).With<Counted>())->GetComponent<Counted>();
    Screenshot();
    const int before = gradient->builds;
    // The second colour is already green by default, as the first test sees at (199, 199), so
    // setting it again must not cause a build.
    gradient->SetImageColor2(Color(0, 1, 0, 1));
    Screenshot();
    EXPECT_EQ(gradient->builds, before);
    gradient->SetImageColor2(Color(0, 1, 0.5f, 1));
    Screenshot();
    EXPECT_EQ(gradient->builds, before + 1);
    EXPECT_EQ(gradient->ImageColor2(), Color(0, 1, 0.5f, 1));
}

// The tangent has no finite value at the vertical, so angles close to it are moved 0.2 degrees
// further away, on the side they lie: 89.9 becomes 89.7 and 90.1 becomes 90.3. Other angles are
// taken as they are.
TEST(GradientSlopeTest, ALineAllButVerticalTiltsFurtherFromTheVertical) {
    const struct {
        float angle;
        float taken;
    } cases[] = {{90, 90.2f}, {89.9f, 89.7f}, {90.1f, 90.3f}, {-90, -90.2f}, {270, 270.2f},
                 {0, 0},      {180, 180},     {45, 45},       {-120, -120}};
    for (const auto& [angle, taken] : cases) {
        const float slope = std::tan(taken * 0.017453292f);
        // The tolerance grows with the slope: at 90.2 degrees the slope is about -286, which
        // allows about 0.29, while a slope of 0 allows 0.001.
        EXPECT_NEAR(ui::QuilLinearGradientBase::CalculateK(angle), slope, 1e-3f * (1 + std::abs(slope))) << angle;
    }
}

TEST_F(EffectsTest, TheLoaderSpinsInRealTimeWhileEnabled) {
    // With scaled time standing still, any rotation seen below must come from real time.
    Time::SetScale(0);
    auto* loader = Node::Create("Loader")->AddComponent<ui::LoaderRotationAnimation>(2);
    // Two half turns: three quarters of the way round lies in the second, which goes on to a whole turn.
    RunFrames(90);
    EXPECT_NEAR(loader->GetNode()->LocalRotation(), -270, 0.1);
    // A whole turn takes 120 frames. These 60 bring the total to 150, a turn and 30 frames more,
    // which reads as -90. Had disabling not stopped it, the last 10 frames would take it to -120.
    RunFrames(60);
    loader->SetEnabled(false);
    RunFrames(10);
    EXPECT_NEAR(loader->GetNode()->LocalRotation(), -90, 0.1);
}

TEST_F(EffectsTest, ParticlesScaleWithTheCameraAndPauseWithTheirFade) {
    Node* node = Node::Create("Rain");
    auto* system = node->AddComponent<ParticleSystem>(ParticleSettings{.loop = true, .rateOverTime = 5});
    auto* fader = node->AddComponent<ui::RendererMaterialFader>();
    // The scale runs from 1 at camera size 5 to 2 at size 10. At 12.5 it is 1 + 7.5 / 5 = 2.5, and
    // the reference gravity of 2 is multiplied by it to give 5.
    ui::ParticleSystemScaleSetter setter(node, {5, 1, 10, 2},
                                         {{.particleSystem = system, .gravityRefValue = 2, .fader = fader}});
    setter.Setup(12.5f);
    EXPECT_EQ(node->LocalScale(), Vec2(2.5f));
    EXPECT_FLOAT_EQ(system->Settings().gravityModifier, 5);

    RunFor(4);
    // The fade must stand still as well. Six seconds will have passed by the check, longer than
    // the whole fade takes, yet the material is still opaque.
    setter.PauseParticles();
    RunFor(2);
    EXPECT_EQ(system->OwnMaterial()->MainColor().a, 1);
    setter.UnPauseParticles();
    // Playing with false lets the fade go on from where it paused: 4 + 1.6 = 5.6 seconds is past
    // its end, so alpha is 0. Playing with true starts it over, and the material is opaque again
    // at once.
    setter.PlayParticles(false);
    RunFor(1.6);
    EXPECT_EQ(system->OwnMaterial()->MainColor().a, 0);
    setter.PlayParticles(true);
    EXPECT_EQ(system->OwnMaterial()->MainColor().a, 1);
}

// Sizes outside 5 to 10 follow the same line. Clamping would give 2 instead of 2.5 at size 12.5,
// and 1 instead of 0.5 at size 2.5.
TEST(ParticleScaleTest, TheScaleCarriesOnPastItsReferenceSizes) {
    const ui::ParticleSystemScaleSetter::LerpParams params{5, 1, 10, 2};
    for (const auto& [cameraSize, scale] : {std::pair{7.5f, 1.5f}, {12.5f, 2.5f}, {2.5f, 0.5f}}) {
        EXPECT_FLOAT_EQ(params.Evaluate(cameraSize), scale) << cameraSize;
    }
}

TEST_F(EffectsTest, AFaderHoldsItsMaterialOpaqueThenFadesItOut) {
    Node* node = Node::Create("Glow");
    auto* system = node->AddComponent<ParticleSystem>(ParticleSettings{.loop = true});
    // Starts at 0.3 so that an alpha of 1 later can only have been written by the fader.
    system->OwnMaterial()->SetMainColor({1, 1, 1, 0.3f});
    node->AddComponent<ui::RendererMaterialFader>();
    RunFor(4.45);
    EXPECT_EQ(system->OwnMaterial()->MainColor().a, 1);
    RunFor(1.1);
    EXPECT_EQ(system->OwnMaterial()->MainColor().a, 0);
}

TEST_F(EffectsTest, ABurstWhoseSystemWasDestroyedGoesOnWithTheOthers) {
    Node* node = Node::Create("Burst");
    auto* kept = node->AddComponent<ParticleSystem>(ParticleSettings{.loop = true, .rateOverTime = 5});
    Node* gone = Node::Create("Gone", node);
    auto* lost = gone->AddComponent<ParticleSystem>(ParticleSettings{.loop = true});
    // The lost system comes first, so a loop that gave up at it would never reach the kept one.
    // Neither entry has a fader, so the calls below must also work without one.
    ui::ParticleSystemScaleSetter setter(
        node, {5, 1, 10, 2},
        {{.particleSystem = lost, .gravityRefValue = 2}, {.particleSystem = kept, .gravityRefValue = 2}});
    Destroy(gone);
    RunFrames(1);
    setter.Setup(10);
    EXPECT_FLOAT_EQ(kept->Settings().gravityModifier, 4);
    EXPECT_EQ(setter.ParticleSystems(), std::vector<ParticleSystem*>{kept});
    setter.PlayParticles(true);
    EXPECT_TRUE(kept->IsPlaying());
    setter.PauseParticles();
    EXPECT_TRUE(kept->IsPaused());
    // Resumed first, so that the last check sees a running system stopped and not one that was
    // merely paused.
    setter.UnPauseParticles();
    setter.StopParticles();
    EXPECT_FALSE(kept->IsPlaying());
}

TEST_F(EffectsTest, AGroupResumesAndStopsTheChildrenOfAStoppedSystem) {
    Node* node = Node::Create("Fountain");
    auto* root = node->AddComponent<ParticleSystem>(ParticleSettings{.loop = true, .rateOverTime = 5});
    auto* child =
        Node::Create("Spray", node)->AddComponent<ParticleSystem>(ParticleSettings{.loop = true, .rateOverTime = 5});
    // Only the root is handed over; the child is reached through it.
    ui::ParticleSystemScaleSetter setter(node, {5, 1, 10, 2}, {{.particleSystem = root}});
    setter.PlayParticles(true);
    RunFor(1);
    // Stops the root alone. Pausing and resuming must still be passed down to the child, even
    // though the root itself is not running.
    root->StopAndClear(false);
    setter.PauseParticles();
    setter.UnPauseParticles();
    EXPECT_TRUE(child->IsEmitting());
    setter.StopParticles();
    EXPECT_TRUE(child->IsStopped());
}

TEST_F(EffectsTest, ACameraRendersIntoItsImageUntilTheLatestStop) {
    Screenshot();
    auto* image = Show(*this, ui::TextureView().Size(40, 1))->GetComponent<RawImage>();
    Node* rig = Node::Create("Rig", nullptr, false);
    auto* utils = Node::Create("Utils")->AddComponent<ui::RawImageUtils>(image, rig->AddComponent<Camera>(), rig, 2);
    utils->StartRender();
    EXPECT_FALSE(rig->IsActiveSelf());

    image->GetNode()->SetHeight(30);
    // The two calls overlap, with stops due after 1 and 2 seconds. At 1.5 the rig must still be
    // on, so the earlier stop may not end the later request; at 2.5 it is off.
    utils->RenderForSeconds(1, false);
    utils->RenderForSeconds(2, false);
    RunFor(1.5);
    // The texture follows the height set after StartRender, times the factor of 2 given to the
    // component: 30 * 2 = 60.
    EXPECT_EQ(image->GetTexture()->Height(), 60);
    EXPECT_TRUE(rig->IsActiveSelf());
    RunFor(1);
    EXPECT_FALSE(rig->IsActiveSelf());
}

TEST_F(EffectsTest, MovingAPointOfColourSpaceRecoloursItsLines) {
    EXPECT_EQ(ui::DrawUtils::CreateColorCube(10, 1)->GetComponentsInChildren<ui::ColorLine>().size(), 12u);
    // The first cube still exists, so a second call makes none and returns nothing.
    EXPECT_FALSE(ui::DrawUtils::CreateColorCube(10, 1));

    const Color colors[] = {kRed, kGreen, kBlue, Color::White()};
    ui::Tetrahedron* shape = ui::Tetrahedron::CreateTetrahedron(colors, 10, 1);
    int changes = 0;
    shape->ChangeEvent.Subscribe(this, [&] { ++changes; });
    // Position divided by the size of 10 gives the colour: (0, 0, 10) becomes (0, 0, 1), blue. The
    // move must raise the event once, not again on the second frame.
    shape->GetNode()->GetComponentInChildren<ui::SpacePoint>()->SetPosition({0, 0, 10});
    RunFrames(2);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(shape->GetNode()->GetComponentInChildren<LineRenderer>()->start.color, kBlue);
    // Four colours make four vertices, so 3 is the last valid index.
    EXPECT_THROW(shape->GetVertex(4), std::out_of_range);
}

}  // namespace
}  // namespace veltrix::test
