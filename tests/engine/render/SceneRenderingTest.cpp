/*
 * Renders small scenes and compares single pixels, whole captures and the counts in Stats with
 * what the scene has to give. Several tests hold a partial redraw against a full one: they capture
 * after a small change, switch the background colour away and back, which forces whole frames, and
 * expect equal pixels. Sketches capture local variables by reference, so a test moves something by
 * assigning to a variable and running a frame. ChangedAreaTest compares bare recordings without a
 * scene, and PresentTest runs Graphics of its own with a device that notes what is read.
 */
#include "Sketch.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Screen.h"

namespace veltrix::test {
namespace {

// Objects on this layer are seen by the board camera and not by the main one, so a test can fill a
// render texture without showing the same objects on the screen directly.
constexpr int kBoardLayer = 8;

/// The main camera shows -5..5 on both axes, at ten pixels to the unit.
class SceneRenderingTest : public RenderTest {
public:
    SceneRenderingTest() { SetScreen(100, 100); }

    static SpriteRenderer* AddSquare(Color color, float side, Node* parent = nullptr) {
        auto* renderer = Node::Create("Square", parent)->AddComponent<SpriteRenderer>();
        // The texture is white, so the renderer's colour comes out unchanged, and the size is set
        // in units whatever the texture measures.
        renderer->SetSprite(Sprite::Create(SolidTexture(kWhite)));
        renderer->SetSize(Vec2(side));
        renderer->SetColor(color);
        return renderer;
    }

    /// It covers the lower left half of the view.
    static MeshRenderer* AddTriangle(Color color) {
        const MeshPtr mesh = Mesh::Create();
        // The long side runs from the upper left to the lower right corner of the view, so pixels
        // whose x and y add up to less than 100 are covered.
        mesh->SetVertices(std::array{Vec2(-5, -5), Vec2(-5, 5), Vec2(5, -5)});
        mesh->SetColors(std::array{color, color, color});
        mesh->SetIndices(std::array{0, 1, 2});
        auto* renderer = Node::Create("Triangle")->AddComponent<MeshRenderer>();
        renderer->SetMesh(mesh);
        return renderer;
    }

    static Camera* AddBoardCamera() {
        auto* board = Node::Create("Board camera")->AddComponent<Camera>();
        board->SetCullingMask(MaskOfLayer(kBoardLayer));
        // A clear background keeps the texture transparent where the camera sees nothing, which is
        // what lets the blue of ShowOverBlue through.
        board->SetBackgroundColor(Color::Clear());
        board->SetTargetTexture(RenderTexture::Create(100, 100, 2));
        return board;
    }

    static void ShowOverBlue(const TexturePtr& texture) {
        // The sketch holds the texture by value and so keeps it alive after the caller has let go
        // of it.
        Sketch::Add([texture](DrawList& list) {
            list.AddRect({0, 0, 100, 100}, {.tint = kBlue});
            list.AddRect({0, 0, 100, 100}, {.texture = texture});
        });
    }

    // Made before the constructor's body runs, so each test starts with this camera in the scene.
    Camera* camera = Node::Create("Camera")->AddComponent<Camera>();
};

TEST_F(SceneRenderingTest, MeshesAndSpritesShareOneOrder) {
    SpriteRenderer* top = AddSquare(kRed, 2);
    top->SetSortingOrder(5);
    MeshRenderer* triangle = AddTriangle(kGreen);
    triangle->SetSortingOrder(4);
    SpriteRenderer* bottom = AddSquare(kBlue, 6);
    AddSquare(Color::Black(), 10)->GetNode()->SetLayer(kBoardLayer);

    const Picture picture = RenderFrame();
    // Pixel 45 is half a unit left of the centre, where all three overlap: order 5 wins over 4,
    // and 4 over the default. At 70, 70 the triangle has ended and the lowest square shows.
    EXPECT_THAT(picture.At(45, 45), IsColor(kRed));
    EXPECT_THAT(picture.At(30, 30), IsColor(kGreen));
    EXPECT_THAT(picture.At(70, 70), IsColor(kBlue));
    // The black square would fill the view, but its layer is not the main camera's.
    EXPECT_THAT(picture.At(90, 90), IsColor(kWhite));

    // The sorting layer counts before the order: the blue square now covers the red one, though
    // its order is still the lowest.
    bottom->SetSortingLayer(1);
    EXPECT_THAT(RenderFrame().At(45, 45), IsColor(kBlue));

    bottom->SetEnabled(false);
    triangle->GetNode()->SetLocalScale({-1, 1});
    EXPECT_THAT(RenderFrame().At(80, 10), IsColor(kGreen)) << "a mirrored mesh is not culled";
}

TEST_F(SceneRenderingTest, TheCameraMapsPointsAsItDraws) {
    SetScreen(200, 100);
    // A size of 10 is half the height, so 100 pixels show 20 units and 200 show 40, at five pixels
    // to the unit. Around 4, 2 that is -16..24 by -8..12.
    camera->SetOrthographicSize(10);
    camera->GetNode()->SetPosition({4, 2});
    // The camera's own scale must not change what it shows.
    camera->GetNode()->SetLocalScale(3);
    AddSquare(kRed, 1)->GetNode()->SetPosition({14, 7});

    EXPECT_EQ(Camera::Main(), camera);
    // 14 lies 30 units into a width of 40 and 7 lies 15 into a height of 20: both are 0.75, or
    // pixel 150, 75.
    EXPECT_EQ(camera->WorldToViewportPoint({14, 7}), Vec2(0.75f, 0.75f));
    EXPECT_LT(glm::distance(camera->ScreenToWorldPoint({150, 75}), Vec2(14, 7)), 1e-4f);
    EXPECT_THAT(RenderFrame().At(150, 75), IsColor(kRed));
}

TEST_F(SceneRenderingTest, OnlyAFrameThatDiffersIsDrawn) {
    SpriteRenderer* square = AddSquare(kRed, 2);
    MeshRenderer* triangle = AddTriangle(kGreen);
    // A gradient material gives the triangle an end colour, which the change named property needs
    // in order to show.
    triangle->SetSharedMaterial(Material::Create(Shader::LinearGradient()));
    Camera* board = AddBoardCamera();
    SpriteRenderer* onBoard = AddSquare(kRed, 2);
    onBoard->GetNode()->SetLayer(kBoardLayer);
    ShowOverBlue(board->TargetTexture());
    GetGraphics().SetDrawing(true);

    // The changes build on each other and run in this order. The one that destroys the square has
    // to be last, since others use its pointer.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"first frame", [] {}},
        {"move", [&] { square->GetNode()->SetPosition({1, 0}); }},
        {"colour", [&] { square->SetColor(kBlue); }},
        {"texture", [&] { square->GetSprite()->GetTexture()->SetPixels(Bitmap(1, 1)); }},
        {"mesh", [&] { triangle->GetMesh()->SetColors({}); }},
        {"property", [&] { triangle->Properties().SetColor("_EndColor", kRed); }},
        {"camera", [&] { camera->SetOrthographicSize(6); }},
        {"render texture", [&] { onBoard->SetColor(kGreen); }},
        {"resize", [&] { SetScreen(120, 100); }},
        {"destroy", [&] { DestroyImmediate(square); }},
    };
    for (const auto& [name, change] : changes) {
        // A change must lead to one drawn frame, and the next frame, being equal, to none.
        change();
        RunFrames();
        EXPECT_TRUE(Stats().wasDrawn) << name;
        RunFrames();
        EXPECT_FALSE(Stats().wasDrawn) << name;
        EXPECT_EQ(Stats().drawCalls, 0) << name;
    }
}

TEST_F(SceneRenderingTest, AFrameWhereOnlyAFewTrianglesMovedIsDrawnThereAloneAndLooksDrawnWhole) {
    const TextureRegion ink = Atlas::Shared().Add(Bitmap(4, 4, kGreen));
    // The sketch reads x in each frame, so assigning to it later moves the green rectangle and
    // nothing else.
    float x = 10;
    Sketch::Add([&](DrawList& list) {
        list.BeginMask(false);
        list.AddShape({.rect = {20, 20, 60, 60}, .radii = Vec4(30)}, {.tint = Color::Clear()});
        list.EndMask();
        list.AddRect({0, 0, 100, 100}, {.tint = kBlue});
        list.PopMask();
        // Half transparent, this would come out darker where it was drawn a second time over its
        // old self, so a partial frame has to clear its area first.
        list.AddShape({.rect = {40, 10, 50, 50}, .radii = Vec4(25)}, {.tint = kRed.WithAlpha(0.5f)});
        list.AddRect({x, 35.5f, 20.3f, 10}, {.texture = ink.texture}, ink.uv);
    });
    GetGraphics().SetDrawing(true);
    RunFrames();

    // This changes the page from which the green rectangle is drawn, though not the texels it
    // uses.
    Atlas::Shared().Add(Bitmap(4, 4, kRed));
    RunFrames();
    EXPECT_FALSE(Stats().wasDrawn) << "a picture added to the atlas shows nowhere yet";

    x = 33.7f;
    RunFrames();
    EXPECT_TRUE(Stats().wasDrawn);
    const Picture inPart{GetGraphics().Capture()};
    // The rectangle stood here before it moved; its old place has to be redrawn as well as its new
    // one.
    EXPECT_THAT(inPart.At(15, 40), IsColor(kWhite));
    EXPECT_THAT(inPart.At(40, 40), IsColor(kGreen));

    // A new clear colour forces a whole frame. Going to black and back to white ends with the same
    // scene drawn whole, to be compared with the partial picture.
    for (const Color background : {Color::Black(), kWhite}) {
        camera->SetBackgroundColor(background);
        RunFrames();
    }
    EXPECT_EQ(Picture{GetGraphics().Capture()}.bitmap.pixels, inPart.bitmap.pixels);
}

TEST_F(SceneRenderingTest, APartialFrameDrawsOnlyWhatReachesTheChangeAndShowsItAsAWholeFrameWould) {
    const MeshPtr corner = Mesh::Create();
    corner->SetVertices(std::array{Vec2(80, 80), Vec2(95, 80), Vec2(80, 95)});
    corner->SetColors(std::array{kGreen, kGreen, kGreen});
    corner->SetIndices(std::array{0, 1, 2});
    // The moving shape goes from 10 to 14.25, which leaves its edges between pixels, where a wrong
    // redraw would show first.
    float x = 10;
    Sketch::Add([&](DrawList& list) {
        list.AddShape({.rect = {0, 0, 100, 100}, .radii = Vec4(20)}, {.tint = kBlue});
        // Its soft edge reaches half a pixel into the change.
        list.AddShape({.rect = {4, 12, 4.5f, 4}, .radii = Vec4(1)}, {.tint = kGreen});
        list.AddShape({.rect = {x, 10.3f, 10.5f, 10}, .radii = Vec4(3)}, {.tint = kRed.WithAlpha(0.7f)});
        list.AddMesh(corner);
        list.AddShape({.rect = {60, 60, 15, 15}, .radii = Vec4(7)}, {.tint = kWhite.WithAlpha(0.5f)});
    });
    GetGraphics().SetDrawing(true);
    RunFrames();
    // Shapes, the mesh, and shapes again: the mesh splits the list into three calls.
    EXPECT_EQ(Stats().drawCalls, 3);

    x = 14.25f;
    RunFrames();
    EXPECT_EQ(Stats().drawCalls, 1) << "the mesh and the square after it lie away from the change";
    const auto part = GetGraphics().TakeChangedPart({100, 100});
    // The picture is taken now, as the whole frames below overwrite it.
    const Picture inPart{GetGraphics().Capture()};

    // The colour is kept so that the last whole frame clears as the partial one did.
    const Color background = camera->BackgroundColor();
    for (const Color clear : {kGreen, background}) {
        camera->SetBackgroundColor(clear);
        RunFrames();
    }
    EXPECT_EQ(Stats().drawCalls, 3);
    const Picture whole{GetGraphics().Capture()};
    EXPECT_EQ(inPart.bitmap.pixels, whole.bitmap.pixels);
    ASSERT_TRUE(part && !part->box.IsEmpty());
    for (int y = 0; y < part->pixels.height; ++y) {
        for (int column = 0; column < part->pixels.width; ++column) {
            // The part's rows run from its top, as the capture's do from the screen's.
            ASSERT_EQ(part->pixels.At(column, y), whole.bitmap.At(part->box.left + column, 100 - part->box.top + y));
        }
    }
}

TEST_F(SceneRenderingTest, AChangeOverWholePixelsIsDrawnWithoutResolvingSamplesAndLooksDrawnWhole) {
    Bitmap shades(4, 4);
    // Sixteen different texels make a shift by a single one visible.
    for (int i = 0; i < 16; ++i) shades.pixels[i] = Color32(static_cast<uint8_t>(i * 16), 90, 200, 255);
    const TextureRegion ink = Atlas::Shared().Add(shades);
    // Makes a quad of four corners in order around it. The last corner may get a colour of its
    // own, the others keep the default.
    const auto quad = [](Vec2 a, Vec2 b, Vec2 c, Vec2 d, Color32 far = {255, 255, 255, 255}) {
        return std::array<Vertex, 4>{
            Vertex{.position = a}, {.position = b}, {.position = c}, {.position = d, .color = far}};
    };
    using Draw = std::function<void(DrawList&, float)>;
    const struct {
        const char* name;
        Draw draw;
        // How many times the samples are resolved in the partial frame: 0 when it could be drawn
        // straight to the pixels.
        int resolves;
    } cases[] = {
        // Like a clock's digits over a backdrop whose soft or uneven edges lie away from them.
        {"upright rectangles on pixel edges",
         [&](DrawList& list, float x) {
             list.AddShape({.rect = {0, 0, 100, 100}, .radii = Vec4(20)}, {.tint = kBlue});
             // Its left and right sides lie beyond the screen, and its lower and upper ones at
             // 20.5 and 80.7, away from the digits at 40..50.
             list.AddRect({-3.7f, 20.5f, 107.4f, 60.2f}, {.tint = kRed.WithAlpha(0.5f)});
             list.AddRect({x, 40, 8, 10}, {.texture = ink.texture, .tint = kWhite.WithAlpha(0.6f)}, ink.uv);
         },
         0},
        // The mask's soft corners and the clip's cut still fall on the digits' pixels.
        {"through a soft mask and a clip",
         [&](DrawList& list, float x) {
             list.AddRect({0, 0, 100, 100}, {.tint = kBlue});
             // The cut at 43.6 goes through a row of the digits. It is theirs to shade, not a side
             // of their rectangle, so no samples are needed.
             list.PushClip({0, 43.6f, 100, 50});
             list.BeginMask();
             list.AddShape({.rect = {12, 42, 14, 6}, .radii = Vec4(3)}, {.tint = kWhite.WithAlpha(0.5f)});
             list.EndMask();
             list.AddRect({x, 40, 8, 10}, {.texture = ink.texture, .tint = kWhite.WithAlpha(0.6f)}, ink.uv);
             list.PopMask();
             list.PopClip();
         },
         0},
        {"a side between pixel edges",
         [&](DrawList& list, float x) {
             list.AddRect({0, 0, 100, 100}, {.tint = kBlue});
             // The digits' case with the lower side at 40.5: a row is now half covered, which
             // takes samples to draw.
             list.AddRect({x, 40.5f, 8, 10}, {.tint = kRed.WithAlpha(0.7f)});
         },
         1},
        {"a turned quad",
         [&](DrawList& list, float x) {
             list.AddRect({0, 0, 100, 100}, {.tint = kBlue});
             // All corners lie on whole pixels, but the sides between them are slanted.
             list.AddQuads(quad({x, 45}, {x + 5, 50}, {x + 10, 45}, {x + 5, 40}));
         },
         1},
        {"a lone triangle",
         [&](DrawList& list, float x) {
             list.AddRect({0, 0, 100, 100}, {.tint = kBlue});
             const Vertex corners[] = {{.position = {x, 40}}, {.position = {x, 50}}, {.position = {x + 8, 40}}};
             // The sides on the left and below follow pixel edges; the third one is slanted and
             // crosses pixels.
             list.AddTriangles(corners, std::array<uint32_t, 3>{0, 1, 2});
         },
         1},
        {"corners shaded unlike a plane",
         [&](DrawList& list, float x) {
             list.AddRect({0, 0, 100, 100}, {.tint = kBlue});
             // One corner differs in colour and alpha from the other three, so the two triangles
             // of the quad shade differently and the place of their shared diagonal matters.
             list.AddQuads(quad({x, 40}, {x, 50}, {x + 8, 50}, {x + 8, 40}, Color32(255, 0, 0, 80)));
         },
         1},
    };
    for (const auto& [name, draw, resolves] : cases) {
        float x = 10;
        // The sketch refers to variables of this turn of the loop, so it has to be destroyed
        // before the turn ends.
        Sketch* sketch = Sketch::Add([&](DrawList& list) { draw(list, x); });
        GetGraphics().SetDrawing(true);
        camera->SetBackgroundColor(kWhite);
        RunFrames();

        // A move by 7 whole pixels keeps the upright rectangles on pixel edges in the cases that
        // need it.
        x = 17;
        RunFrames();
        EXPECT_EQ(Stats().resolves, resolves) << name;
        const Picture inPart{GetGraphics().Capture()};
        for (const Color clear : {kGreen, kWhite}) {
            camera->SetBackgroundColor(clear);
            RunFrames();
        }
        // A whole frame goes through the samples in each case, also where the partial one did
        // without.
        EXPECT_EQ(Stats().resolves, 1) << name;
        EXPECT_EQ(inPart.bitmap.pixels, Picture{GetGraphics().Capture()}.bitmap.pixels) << name;
        DestroyImmediate(sketch->GetNode());
    }
}

TEST_F(SceneRenderingTest, ChangesApartAreDrawnInBoxesOfTheirOwnAndLookDrawnWhole) {
    float x = 10;
    Sketch::Add([&](DrawList& list) {
        list.AddShape({.rect = {0, 0, 100, 100}, .radii = Vec4(20)}, {.tint = kBlue});
        list.AddShape({.rect = {x, 10.3f, 10.5f, 10}, .radii = Vec4(3)}, {.tint = kRed.WithAlpha(0.7f)});
        list.AddShape({.rect = {50, 60, 30, 30}, .radii = Vec4(15)}, {.tint = kGreen});
        // The white shape mirrors the red one: as x grows from 10 to 13.5 it moves left, from 79.5
        // to 76, so the two changes lie in opposite corners.
        list.AddShape({.rect = {100 - x - 10.5f, 80.2f, 10.5f, 10}, .radii = Vec4(3)}, {.tint = kWhite});
    });
    GetGraphics().SetDrawing(true);
    RunFrames();
    // Taking the part here makes the next one count from this frame; otherwise it would be the
    // whole screen.
    GetGraphics().TakeChangedPart({100, 100});

    x = 13.5f;
    RunFrames();
    EXPECT_EQ(Stats().resolves, 2) << "a box at each corner";
    const auto part = GetGraphics().TakeChangedPart({100, 100});
    ASSERT_TRUE(part);
    // Over both frames the shapes span 10..90 across and 10.3..90.2 up. Two pixels more on each
    // side, rounded outwards, give 8..92 and 8..93.
    EXPECT_EQ(part->box, (PixelBox{8, 8, 92, 93})) << "what the window is shown takes in both";
    const Picture inParts{GetGraphics().Capture()};
    for (const Color clear : {kGreen, camera->BackgroundColor()}) {
        camera->SetBackgroundColor(clear);
        RunFrames();
    }
    EXPECT_EQ(inParts.bitmap.pixels, Picture{GetGraphics().Capture()}.bitmap.pixels);
}

TEST(ChangedAreaTest, IsAroundTheTrianglesThatMovedOrNothingWhenMoreChanged) {
    // Records a square ten units wide at the given left, made of two triangles that share the
    // vertices 1 and 2. Whether a clear comes first is up to the caller.
    const auto square = [](float left, bool clears = true) {
        Recording recording;
        for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
            recording.vertices.push_back({.position = {left + 10 * corner.x, 20 + 10 * corner.y}});
        }
        // No index refers to this fifth vertex, so it has no place in the picture.
        recording.vertices.push_back({});
        recording.indices = {0, 1, 2, 2, 1, 3};
        if (clears) recording.commands.push_back({.kind = DrawCommand::Kind::Clear, .color = kWhite});
        recording.commands.push_back({.kind = DrawCommand::Kind::Triangles, .indexCount = 6});
        return recording;
    };
    const Recording before = square(5.5f);
    // The squares span 5.5..40 together. One pixel more on each side and rounding outwards give
    // 4..41 across and, from 20..30, 19..31 up.
    EXPECT_EQ(ChangedArea(before, square(30)), (PixelBox{4, 19, 41, 31}));

    Recording unused = before;
    unused.vertices.back().color = Color32(1, 2, 3, 4);
    // An empty box says that nothing visible changed. That is not the same as no box, which asks
    // for a whole frame.
    EXPECT_TRUE(ChangedArea(before, unused)->IsEmpty());

    Recording cleared = square(30);
    cleared.commands.front().color = kRed;
    // Another clear colour shows everywhere the triangles do not cover, so no box around them
    // would do.
    EXPECT_EQ(ChangedArea(before, cleared), std::nullopt);
    Recording fewer = square(30);
    fewer.vertices.pop_back();
    // With a different number of vertices the recordings can't be compared one by one.
    EXPECT_EQ(ChangedArea(before, fewer), std::nullopt);
    EXPECT_EQ(ChangedArea(square(5.5f, false), square(30, false)), std::nullopt) << "it would draw over itself";
}

TEST(ChangedAreaTest, ChangesApartAreBoxesOfTheirOwnAndNearOnesOne) {
    // Squares ten pixels wide at these lefts, in a row.
    const auto squares = [](std::vector<float> lefts) {
        Recording recording;
        recording.commands.push_back({.kind = DrawCommand::Kind::Clear, .color = kWhite});
        for (const float left : lefts) {
            const auto first = static_cast<uint32_t>(recording.vertices.size());
            for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
                recording.vertices.push_back({.position = {left + 10 * corner.x, 20 + 10 * corner.y}});
            }
            // The same two triangles as above, moved on to this square's own four vertices.
            for (const uint32_t corner : {0, 1, 2, 2, 1, 3}) recording.indices.push_back(first + corner);
        }
        recording.commands.push_back(
            {.kind = DrawCommand::Kind::Triangles, .indexCount = static_cast<uint32_t>(recording.indices.size())});
        return recording;
    };
    const struct {
        const char* name;
        std::vector<float> before, after;
        std::vector<PixelBox> areas;
    } cases[] = {
        {"both moved, far apart", {0, 170}, {2, 182}, {{-1, 19, 13, 31}, {169, 19, 193, 31}}},
        {"both moved, near", {0, 20}, {2, 22}, {{-1, 19, 33, 31}}},
        {"one moved", {0, 170}, {0, 182}, {{169, 19, 193, 31}}},
    };
    for (const auto& [name, before, after, areas] : cases) {
        EXPECT_EQ(ChangedAreas(squares(before), squares(after)), areas) << name;
    }
    std::vector<float> many, moved;
    for (int i = 0; i < 6; ++i) {
        many.push_back(i * 100.0f);
        moved.push_back(i * 100.0f + 1);
    }
    // Six moves, 100 apart, would each be a box by distance alone. Joined they reach from -1 to
    // 512, one past the last square's right side at 511.
    EXPECT_EQ(ChangedAreas(squares(many), squares(moved)), (std::vector<PixelBox>{{-1, 19, 512, 31}}))
        << "so many are drawn as one";
}

/// Graphics whose device notes the screen's areas that were read.
class PresentTest : public EngineTest {
public:
    class Device : public NullDevice {
    public:
        explicit Device(std::vector<PixelBox>& read) : _read(read) {}
        Bitmap ReadPixels(const RenderTexturePtr& target, const PixelBox& area) override {
            // Noted before the read is passed on, so that a test can tell how much was read and
            // whether anything was.
            _read.push_back(area);
            return NullDevice::ReadPixels(target, area);
        }

    private:
        // Belongs to the fixture: the device itself is owned by the Graphics, and a test could not
        // reach a list kept inside it.
        std::vector<PixelBox>& _read;
    };

    PresentTest() {
        Screen::SetMetrics({.size = {100, 100}, .scale = 1, .dpi = 160});
        Node::Create("Camera")->AddComponent<Camera>()->SetBackgroundColor(Color::Black());
        // The sketch reads the fixture's x at each frame, so setting x is all a test does to move
        // the square.
        Sketch::Add([this](DrawList& list) { list.AddRect({x, 20, 10, 10}, {.tint = kRed}); });
        graphics.SetDrawing(true);
    }

    // Runs a frame and takes what changed since the last present, for a window of the given size.
    // No value means that the window has to be shown whole; an empty box means that there is
    // nothing to show.
    std::optional<PixelBox> FrameThenPart(Vec2Int window = {100, 100}) {
        RunFrames();
        const auto part = graphics.TakeChangedPart(window);
        if (!part) return std::nullopt;
        // The pixels must be exactly as many as the box has, with top above bottom.
        EXPECT_EQ(Vec2Int(part->pixels.width, part->pixels.height),
                  Vec2Int(part->box.right - part->box.left, part->box.top - part->box.bottom));
        return part->box;
    }

    float x = 10;
    // Has to stay declared before graphics: the device refers to it, and members are destroyed in
    // reverse order.
    std::vector<PixelBox> read;
    Graphics graphics{std::make_unique<Device>(read)};
};

TEST_F(PresentTest, APartIsWhatChangedSinceTheLastPresent) {
    EXPECT_EQ(FrameThenPart(), (PixelBox{0, 0, 100, 100})) << "nothing was presented before";
    x = 30;
    // The square covered 10..20 and now 30..40, so the box spans both with a pixel around them.
    EXPECT_EQ(FrameThenPart(), (PixelBox{9, 19, 41, 31})) << "where the square was and is";
    EXPECT_EQ(read.back(), (PixelBox{9, 19, 41, 31}));
    const size_t reads = read.size();
    EXPECT_TRUE(FrameThenPart()->IsEmpty());
    EXPECT_EQ(read.size(), reads) << "nothing to read";

    // Frames that were not presented add up.
    x = 50;
    RunFrames();
    x = 70;
    // From 30 over 50 to 70: the box starts at the place last presented, not at the one of the
    // frame before.
    EXPECT_EQ(FrameThenPart(), (PixelBox{29, 19, 81, 31}));

    x = 60;
    EXPECT_EQ(FrameThenPart({200, 200}), std::nullopt) << "a window of another size is shown all of it";
    // The change to 60 was not shown by the refused part. This present shows it, after which no
    // part is left.
    graphics.Present({200, 200});
    EXPECT_TRUE(FrameThenPart()->IsEmpty()) << "the whole present showed the change";
}

TEST_F(SceneRenderingTest, ARenderTextureIsTransparentAndAntialiased) {
    Camera* board = AddBoardCamera();
    AddTriangle(kRed)->GetNode()->SetLayer(kBoardLayer);
    ShowOverBlue(board->TargetTexture());

    const Picture picture = RenderFrame();
    EXPECT_THAT(picture.At(20, 20), IsColor(kRed));
    EXPECT_THAT(picture.At(80, 80), IsColor(kBlue));
    // The diagonal cuts this pixel in half. Red that was mixed with the transparent black and then
    // weighted again by its alpha would be about 64 here, not 128.
    EXPECT_THAT(picture.At(49, 50), IsColor({128, 0, 128, 255})) << "the edge is half covered, with no dark fringe";

    // The texture's contents go, and the sketch that still draws it adds nothing over the blue.
    board->TargetTexture()->Release();
    EXPECT_THAT(RenderFrame().At(20, 20), IsColor(kBlue));
}

TEST_F(SceneRenderingTest, ARenderTextureKeepsWhatItsCameraSawInFramesThatWereNotDrawn) {
    Camera* board = AddBoardCamera();
    SpriteRenderer* square = AddSquare(kRed, 4);
    square->GetNode()->SetLayer(kBoardLayer);
    ShowOverBlue(board->TargetTexture());
    // Drawing was not turned on, so the camera sees the red square in a frame that reaches no
    // screen.
    RunFrames();
    board->SetEnabled(false);
    square->SetColor(kGreen);
    RunFrames(2);
    // The square is green by now, but the disabled camera has not looked again, so the texture
    // shows the red from the undrawn frame.
    EXPECT_THAT(RenderFrame().At(50, 50), IsColor(kRed));

    // Called by hand, the camera renders although it is disabled.
    board->Render();
    EXPECT_THAT(RenderFrame().At(50, 50), IsColor(kGreen));
}

TEST_F(SceneRenderingTest, ARenderTextureWiderThanTheScreenDrawsBesideItAndKeepsWhatItsCameraDoesNotClear) {
    // Twice the screen's width: the board camera shows -10..10 across, at ten pixels to the unit.
    Camera* board = AddBoardCamera();
    const RenderTexturePtr texture = RenderTexture::Create(200, 100, 2);
    board->SetTargetTexture(texture);
    SpriteRenderer* square = AddSquare(kRed, 2);
    square->GetNode()->SetLayer(kBoardLayer);
    // At ten pixels to the unit around the middle, 100, the square covers 170..190 of the texture,
    // wholly beyond the screen's width.
    square->GetNode()->SetLocalPosition({8, 0});
    SpriteRenderer* onScreen = AddSquare(kGreen, 4);

    RenderFrame();
    Picture drawn{GetGraphics().Capture(texture)};
    EXPECT_THAT(drawn.At(180, 50), IsColor(kRed));
    // The green square covers 30..70 on the screen. Were both drawn to the same place without
    // care, it would show up here.
    EXPECT_EQ(drawn.At(60, 50).a, 0) << "nothing of the screen's drawing";

    // Drawn again, beside the screen's drawing, the square moving within the part beyond the screen's width.
    square->GetNode()->SetLocalPosition({6, 0});
    onScreen->GetNode()->SetLocalPosition({-2, -2});
    RenderFrame();
    drawn = {GetGraphics().Capture(texture)};
    EXPECT_THAT(drawn.At(150, 50), IsColor(kRed));
    // The old place is transparent again, since the camera still clears, also in the part that the
    // screen does not have.
    EXPECT_EQ(drawn.At(185, 50).a, 0);

    // The square moves on; the camera no longer clears, so where it was stays red, as the screen moves its own square.
    board->SetClearMode(CameraClear::Nothing);
    square->GetNode()->SetLocalPosition({-8, 0});
    onScreen->GetNode()->SetLocalPosition({2, 2});
    const Picture screen = RenderFrame();
    drawn = {GetGraphics().Capture(texture)};
    EXPECT_THAT(drawn.At(150, 50), IsColor(kRed));
    // The square now covers 10..30, while its former place around 160 keeps its red.
    EXPECT_THAT(drawn.At(20, 50), IsColor(kRed));
    EXPECT_EQ(drawn.At(60, 50).a, 0);
    EXPECT_THAT(screen.At(70, 70), IsColor(kGreen));
    // The texture's camera no longer clears, but the screen's does: the green square's former
    // place is white.
    EXPECT_THAT(screen.At(35, 35), IsColor(kWhite));
}

TEST_F(SceneRenderingTest, TheSharedSamplesGrowForAWiderRenderTextureAndAreNotMadeAgainOnceItGoes) {
    // A win screen's board, wider than the screen, comes and goes with its screen, and the next one is as wide.
    MeshRenderer* onScreen = AddTriangle(kGreen);
    Camera* board = AddBoardCamera();
    AddTriangle(kRed)->GetNode()->SetLayer(kBoardLayer);
    // Draws one frame with a board of the given width, or without a board for 0, and returns the
    // bytes of samples that were made in that frame.
    const auto frame = [&](int boardWidth) {
        board->SetEnabled(boardWidth > 0);
        board->SetTargetTexture(boardWidth > 0 ? RenderTexture::Create(boardWidth, 100, 2) : nullptr);
        // The screen changes in each, so that it draws through the samples.
        onScreen->GetNode()->SetLocalScale({-onScreen->GetNode()->LocalScale().x, 1});
        RenderFrame();
        return Stats().sampleBytes;
    };
    constexpr size_t kBytesPerPixel = 4 * 4;
    // The first frame makes samples for 100x100 pixels. The next needs 200 across and makes them
    // anew, for its full size and not for the difference.
    EXPECT_EQ(frame(100), 100 * 100 * kBytesPerPixel);
    EXPECT_EQ(frame(200), 200 * 100 * kBytesPerPixel);
    // The driver would keep the larger buffer's storage, freed, beside a smaller one made for the screen alone.
    for (int frames = 0; frames < 3; ++frames) EXPECT_EQ(frame(0), 0u);
    EXPECT_EQ(frame(200), 0u);
    // 150 fits into the 200 that are kept, so nothing is made for it either.
    EXPECT_EQ(frame(150), 0u);
}

TEST_F(SceneRenderingTest, ARenderTextureShownMuchSmallerWithTrilinearFilteringAveragesItsLines) {
    // Thin dark lines every eight pixels, as a board's arrows are in a miniature of it.
    Camera* board = AddBoardCamera();
    AddSquare(kWhite, 10)->GetNode()->SetLayer(kBoardLayer);
    for (int line = 0; line < 13; ++line) {
        SpriteRenderer* stripe = AddSquare(Color::Black(), 1);
        stripe->SetSize({0.1f, 10});
        // -4.95 is the centre of pixel 0, and 0.8 units are 8 pixels: each stripe fills exactly
        // one column, from 0 to 96.
        stripe->GetNode()->SetLocalPosition({-4.95f + 0.8f * static_cast<float>(line), 0});
        stripe->GetNode()->SetLayer(kBoardLayer);
    }
    // Trilinear from the start, and, as a board's miniature on the win screen, only once it was drawn and shown at
    // its own filter: it keeps what it showed and gains its smaller levels.
    for (const bool wasShownFirst : {false, true}) {
        SCOPED_TRACE(wasShownFirst ? "made trilinear after it was shown" : "trilinear from the start");
        const RenderTexturePtr texture = RenderTexture::Create(100, 100, 2);
        board->SetTargetTexture(texture);
        Sketch* miniature =
            Sketch::Add([texture](DrawList& list) { list.AddRect({0, 0, 12.5f, 12.5f}, {.texture = texture}); });
        if (wasShownFirst) RenderFrame();
        // Set after the first frame in one of the two runs, when the texture already has its
        // contents and no new drawing of the board is due.
        texture->SetFilter(FilterMode::Trilinear);
        const Picture picture = RenderFrame();
        // The outermost pixels of the miniature are left out, as its rim mixes with what surrounds
        // it.
        for (int y = 2; y < 10; ++y) {
            for (int x = 2; x < 10; ++x) {
                const int red = picture.At(x, y).r;
                // One dark column in eight leaves about 223 on average. A pixel that took a single
                // texel would be 0 on a line or 255 beside it, both outside the range.
                EXPECT_THAT(red, testing::AllOf(testing::Ge(170), testing::Le(253)))
                    << "at " << x << ", " << y << ": each pixel shows its share of the lines, none lost or whole";
            }
        }
        // The next run draws its miniature in the same place, so this one has to go.
        DestroyImmediate(miniature->GetNode());
    }
}

TEST_F(SceneRenderingTest, OverridesAndOwnMaterialsLeaveTheSharedMaterialAlone) {
    // The shader shows its property above y 0 and the renderer's own colour below, so one square
    // tells both whether the property arrived and whether the colour was kept.
    const MaterialPtr glow = Material::Create(Shader::Create("Glow", R"(
        uniform vec4 _GlowColor;
        vec4 Shade(vec4 texel, vec4 color) { return vWorld.y > 0.0 ? _GlowColor : color; })"));
    glow->SetColor("_GlowColor", kRed);
    std::vector<SpriteRenderer*> squares;
    for (const float x : {-3.0f, 0.0f, 3.0f}) {
        squares.push_back(AddSquare(Color::Black(), 2));
        squares.back()->GetNode()->SetPosition({x, 0});
        squares.back()->SetSharedMaterial(glow);
    }
    // Three ways to the same property: an override on the renderer, a material of the renderer's
    // own, and the shared one, which must keep its red for the third square.
    squares[0]->Properties().SetColor("_GlowColor", kGreen);
    squares[1]->OwnMaterial()->SetColor("_GlowColor", kBlue);

    const Picture picture = RenderFrame();
    EXPECT_THAT(picture.At(20, 55), IsColor(kGreen));
    EXPECT_THAT(picture.At(50, 55), IsColor(kBlue));
    EXPECT_THAT(picture.At(80, 55), IsColor(kRed));
    EXPECT_THAT(picture.At(80, 45), IsColor(Color::Black()));
}

TEST_F(SceneRenderingTest, AMeshTakesMoreVerticesThanSixteenBitsAndRefusesBadIndices) {
    const MeshPtr mesh = AddTriangle(kRed)->GetMesh();
    // The first 70,000 vertices all lie at the origin and serve to push the visible three past
    // what 16 bits can count. An index cut to 16 bits would turn 70,000 into 4,464, a point at the
    // origin, and nothing would appear.
    std::vector<Vec2> vertices(70'000);
    vertices.insert(vertices.end(), {{5, 5}, {-5, 5}, {5, -5}});
    mesh->SetVertices(vertices);
    mesh->SetColors(std::vector(vertices.size(), kBlue));
    // There are 70,003 vertices, so 70,002 is the last valid index.
    EXPECT_THROW(mesh->SetIndices(std::array{0, 1, 70'003}), std::out_of_range);
    EXPECT_THROW(mesh->SetIndices(std::array{0, 1, -1}), std::out_of_range);
    mesh->SetIndices(std::array{70'000, 70'001, 70'002});
    EXPECT_THAT(RenderFrame().At(80, 80), IsColor(kBlue));

    // Three vertices remain while the indices still start at 70,000. Shrinking is accepted, and
    // the mesh is then not drawn.
    mesh->SetVertices(std::span(vertices).last(3));
    EXPECT_THAT(RenderFrame().At(80, 80), IsColor(kWhite));
}

TEST_F(SceneRenderingTest, AMeshWrittenInPlaceIsDrawnAsWrittenAndKeepsItsCounts) {
    const MeshPtr mesh = AddTriangle(kRed)->GetMesh();
    // The mesh is drawn once first, so the writes below change one that is already in use.
    RenderFrame();
    // The triangle turns to the lower right half, partly blue, and then collapses to nothing.
    mesh->WriteVertices(1, std::array{Vec2(6, 6)}, std::array{kBlue});
    mesh->WriteIndices(0, std::array{2, 1, 0});
    // The corners are now -5, -5 and 6, 6 and 5, -5: the bounds follow the written vertex without
    // a call to SetVertices.
    EXPECT_EQ(mesh->GetBounds(), Rect(-5, -5, 11, 11));
    Picture picture = RenderFrame();
    EXPECT_THAT(picture.At(20, 70), IsColor(kWhite));
    EXPECT_THAT(picture.At(70, 40), testing::Not(IsColor(kWhite)));

    // A write must end within the existing count: two vertices from 2 on would need a fourth,
    // three indices from 1 on a fourth as well. The index 3 fits by place, but names a vertex that
    // does not exist.
    EXPECT_THROW(mesh->WriteVertices(2, std::array{Vec2(0), Vec2(0)}, {}), std::out_of_range);
    EXPECT_THROW(mesh->WriteIndices(1, std::array{0, 0, 0}), std::out_of_range);
    EXPECT_THROW(mesh->WriteIndices(0, std::array{3}), std::out_of_range);
    mesh->WriteIndices(0, std::array{0, 0, 0});
    EXPECT_THAT(RenderFrame().At(70, 40), IsColor(kWhite));
    // Collapsing the triangle hides it without shrinking the mesh.
    EXPECT_EQ(mesh->Indices().size(), 3u);
}

TEST_F(SceneRenderingTest, ARendererUnderACanvasIsDrawnAmongItsGraphicsUnlessSorted) {
    // The sketch needs the square and the square needs the sketch's node as its parent, so the
    // pointer is captured by reference and filled in before the first frame.
    SpriteRenderer* square = nullptr;
    Sketch* canvas = Sketch::Add([&](DrawList& list) {
        list.PushClip({0, 0, 50, 100});
        list.AddRenderer(*square);
        list.AddRect({0, 0, 100, 50}, {.tint = kBlue});
    });
    square = AddSquare(kRed, 200, canvas->GetNode());

    const Picture among = RenderFrame();
    // Within the clip the renderer lies under the blue, which the list adds after it. White at 75,
    // 75 shows that it is not drawn a second time outside the canvas.
    EXPECT_THAT(among.At(25, 75), IsColor(kRed));
    EXPECT_THAT(among.At(25, 25), IsColor(kBlue));
    EXPECT_THAT(among.At(75, 75), IsColor(kWhite));

    square->SetSortingOrder(1);
    // With an order of its own the renderer leaves the canvas: neither the clip nor the blue holds
    // it back, and at 200 units it covers the whole view.
    EXPECT_THAT(RenderFrame().bitmap.pixels, testing::Each(IsColor(kRed)));
}

TEST_F(SceneRenderingTest, ALineRunsOverTheCameraBackground) {
    const MaterialPtr gradient = Material::Create(Shader::LinearGradient());
    gradient->SetColor("_StartColor", kRed);
    gradient->SetColor("_EndColor", kBlue);
    camera->SetBackgroundMaterial(gradient);
    auto* line = Node::Create("Line")->AddComponent<LineRenderer>();
    line->start = {{-3, -3}, kGreen};
    line->end = {{3, 3}, kGreen};

    const Picture picture = RenderFrame();
    EXPECT_THAT(picture.At(0, 99), IsColor(kRed));
    EXPECT_THAT(picture.At(99, 0), IsColor(kBlue));
    // The line ends at 3, 3, which is pixel 80. That 81 is still green shows that its end reaches
    // a little past the point.
    EXPECT_THAT(picture.At(81, 81), IsColor(kGreen));
}

}  // namespace
}  // namespace veltrix::test
