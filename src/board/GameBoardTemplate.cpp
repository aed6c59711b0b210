/*
 * Builds the node tree of a board when the element from `GameBoardTemplate` is finished.
 * `Assemble` fills one `BoardStage` step by step: the content with its own camera, the interface
 * rect that shows the picture, then the components that need both. The order matters, because each
 * step reads what earlier ones stored in the stage, and `GameBoard` takes the whole stage over at
 * the end.
 */
#include "board/GameBoardTemplate.h"

#include "board/GameBoard.h"
#include "board/camera/BoardOverflowCues.h"
#include "board_view/BoardLayers.h"
#include "board_view/effects/BoardPositionReceiver.h"
#include "engine/base/Enum.h"

namespace veltrix::board {
namespace {

/// Far from the interface, so that nothing of the board can show there.
constexpr Vec2 kContentPosition{1000, 1000};
/// Half the cells that the picture is high when a level starts.
constexpr float kDefaultOrthographicSize = 12;

void BuildContent(BoardStage& stage) {
    stage.content = Node::Create("BoardContent");
    stage.content->SetLayer(board_view::kBoardLayer);
    stage.content->SetLocalPosition(kContentPosition);
    stage.fieldPoints = stage.content->AddComponent<board_view::FieldPointsParameters>();

    stage.camera = Node::Create("BoardCamera", stage.content)->AddComponent<Camera>();
    // The mask names the same layer as the content node. If one changes without the other, the
    // camera draws none of the content.
    stage.camera->SetCullingMask(MaskOfLayer(board_view::kBoardLayer));
    stage.camera->SetBackgroundColor(Color::Clear());
    stage.camera->SetOrthographicSize(kDefaultOrthographicSize);
    stage.camera->SetAspect(1);

    stage.boostersVfx =
        BoostersVfxHolder::Create(*stage.content, stage.camera, MagicWandSettings::Game(), EraserSettings::Game());
}

ui::Element FadeRoot(GameBoardFadeType side, const GameBoardOptions& options, BoardStage& stage) {
    // `Assemble` looks up "LeftFade" and "RightFade" by name, so renaming an enum value also
    // breaks that lookup.
    ui::Element root(EnumName(side) + "Fade");
    switch (side) {
        case GameBoardFadeType::Top: root.Top().Left().Right().Height(options.fadeSize); break;
        case GameBoardFadeType::Bottom: root.Bottom().Left().Right().Height(options.fadeSize); break;
        case GameBoardFadeType::Left: root.Left().Top().Bottom().Width(options.fadeSize); break;
        case GameBoardFadeType::Right: root.Right().Top().Bottom().Width(options.fadeSize); break;
    }
    // The callback holds its own copies of the side and the builder. An empty `buildFade` is
    // skipped, since calling an empty `std::function` throws.
    if (options.buildFade) root.Finish([side, build = options.buildFade](Node& node) { build(node, side); });
    return root.IgnoreInput().Into(stage.fadeGroups);
}

void Assemble(Node& root, const GameBoardOptions& options) {
    BoardStage stage{.fadeSize = options.fadeSize};
    BuildContent(stage);

    const auto fade = [&](GameBoardFadeType side) { return FadeRoot(side, options, stage); };
    // The board sizes both itself.
    ui::Element picture = ui::TextureView().Name("Picture").Size(0).IgnoreInput().Into(stage.picture);
    ui::Element rect = ui::Element("Field").Size(0).BlockInput().Clip();
    Ref<BoardOverflowCues> cues;
    rect.Add(picture.With<board_view::BoardPositionReceiver>(stage.camera.Get()), fade(GameBoardFadeType::Top),
             fade(GameBoardFadeType::Bottom), fade(GameBoardFadeType::Left), fade(GameBoardFadeType::Right),
             BoardOverflowCues::Template().Into(cues));
    stage.rect = rect.Build(&root);

    stage.gestures = stage.rect->AddComponent<GestureHandler>();
    stage.cameraMove = stage.rect->AddComponent<CameraMoveController>(*stage.camera, *stage.rect, *stage.gestures);
    cues->Initialize(*stage.cameraMove);
    // Must follow `Build`, which creates the nodes that `Find` searches for.
    stage.tabletGradient = root.AddComponent<GameBoardIpadGradient>(
        std::vector<Ref<Node>>{stage.rect->Find("LeftFade"), stage.rect->Find("RightFade")});
    root.AddComponent<GameBoard>(std::move(stage));
}

}  // namespace

ui::Element GameBoardTemplate(GameBoardOptions options) {
    // The options are captured by copy, because the element outlives this call.
    return ui::Element("GameBoard").Finish([options](Node& root) { Assemble(root, options); });
}

}  // namespace veltrix::board
