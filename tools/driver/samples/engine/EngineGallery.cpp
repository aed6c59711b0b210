/*
 * Puts the gallery page on a layer of its own and registers it as two samples, plain and mirrored.
 * Open builds the layer around an EngineGallery, whose Compose gathers the tiles and exhibits of
 * the other gallery sources into cards. The layer's root is kept in the engine's state, where
 * Close finds it, both before a new opening and as the samples' closing step.
 */
#include "driver/Sample.h"
#include "driver/samples/engine/GalleryPages.h"

namespace veltrix::driver::gallery {
namespace {

// The tile named Sorting uses 20001, one above this, to lift a circle over the page, so the two
// numbers have to change together.
constexpr int kSortingOrder = 20000;
// The shapes of the emitters and the texture of the camera tile are laid out for a side of 44, so
// a change here calls for a change there as well.
constexpr float kExhibitSize = 44;

/// Everything that the engine can draw, on one page.
class EngineGallery : public Component {
public:
    explicit EngineGallery(bool mirrored) : _mirrored(mirrored) {}

    ui::Element Compose() {
        const ui::Element tiles = ui::Grid({.cell = {56, 0}, .spacing = {0, 6}}, GraphicTiles(), WorldTiles());
        ui::Element page = ui::Column({.spacing = 8, .padding = {16, 12}}, Header(), Card(tiles), Card(TextExhibits()),
                                      Card(ControlExhibits()));
        return ui::Fill(kPale).Add(ui::Scroll({.scrollbar = true}, page.MaxWidth(600)));
    }

private:
    static ui::Element Card(const ui::Element& content) {
        return ui::Column({.padding = 10}, content).Background({.radius = 16});
    }

    ui::Element Header() {
        const ui::TextOptions title{.size = 24, .weight = FontWeight::Heavy, .align = TextAlignment::Left};
        return ui::Row({.spacing = 20}, ui::Text("Engine gallery", title).Flex(),
                       ui::Icon("flip", 24, kBlue).Name("Mirror").OnTap({this, &EngineGallery::Flip}),
                       ui::Icon("close", 24, kBlue).Name("Close").OnTap({this, &EngineGallery::Close}));
    }

    void Awake() override {
        // The page is composed the same way for both samples; the mirrored one is just flipped
        // once at the start.
        if (_mirrored) Flip();
    }

    // Negates the horizontal scale and keeps its size, so a second tap undoes the first: 1 becomes
    // -1, then 1 again.
    void Flip() { GetNode()->SetLocalScale(GetNode()->LocalScale() * Vec2(-1, 1)); }
    // Destroys from the root, so the whole layer goes and not just the page inside it.
    void Close() { Destroy(GetNode()->Root()); }

    bool _mirrored;
};

struct OpenGallery {
    Ref<Node> root;
};

// It lies over every scene and takes every tap until it is closed.
void Close() {
    DestroyImmediate(Engine::State<OpenGallery>().root);
}

void Open(Driver& driver, bool mirrored) {
    Close();
    // A reference, so that the assignment below stores the new root in the state that Close reads.
    Ref<Node>& root = Engine::State<OpenGallery>().root;
    root = ui::Layer(kSortingOrder, ui::View<EngineGallery>(&EngineGallery::Compose, mirrored)).Build(nullptr);
    // Without this a change of scene would take the gallery down with the scene's own nodes.
    root->KeepAcrossScenes();
    // Long enough for the emitters to fill their tiles.
    driver.Wait(1);
}

const Sample kGallery("engine_gallery", [](Driver& driver) { Open(driver, false); }, Close);
const Sample kMirroredGallery("engine_gallery_mirrored", [](Driver& driver) { Open(driver, true); }, Close);

}  // namespace

ui::Element Tile(const char* caption, const ui::Element& exhibit) {
    return ui::Column({.spacing = 2}, ui::Box(exhibit).Size(kExhibitSize),
                      ui::Text(caption, {.size = 10, .color = kSecondary, .wrap = false}))
        .Name(caption);
}

}  // namespace veltrix::driver::gallery
