/*
 * Turns templates from the tournament's resource bundle into popup content, and gives the rest of
 * the tournament UI access to that bundle's pages, sprites and templates. RegisterTemplates ties
 * builder names to the functions here, and each builder reads its texts, numbers and sprites from
 * the template and assembles a node tree. The accessors go through the event controller's resource
 * loader and answer with null or an empty template while something on that path is absent. Those
 * that hand out templates register the builders first, so that the names are known by the time one
 * is built.
 */
#include "liveops/tournaments/ui/TournamentsPopupsContent.h"

#include "engine/assets/Bundle.h"
#include "engine/assets/BundleTemplate.h"
#include "engine/ui/Ui.h"
#include "liveops/tournaments/TournamentsController.h"
#include "liveops/tournaments/avatars/TournamentsAvatarPopups.h"
#include "liveops/tournaments/banner/TournamentUiBannerView.h"
#include "liveops/tournaments/event/TournamentsEventController.h"
#include "liveops/tournaments/leaderboards/TournamentsLayoutComponents.h"
#include "liveops/tournaments/leaderboards/TournamentsThemedHelpers.h"
#include "liveops/tournaments/resources/TournamentsResourceLoader.h"
#include "liveops/tournaments/ui/TournamentsPromoPopups.h"
#include "liveops/tournaments/ui/TournamentsTutorialWindow.h"
#include "liveops/tournaments/ui/TournamentsUiPopupWrappers.h"
#include "localization/Localized.h"
#include "localization/rtl/TransformArabicFixer.h"
#include "ui/kit/Kit.h"
#include "ui/kit/popups/PopupBlock.h"

namespace veltrix::tournaments {

namespace {

// Null when there is no event controller or the loader has no open bundle, so callers must test
// the result before loading from it.
const engine::Bundle* OpenBundle(const TournamentsController& controller) {
    TournamentsEventController* events = controller.EventController();
    return events ? events->ResourcesLoader().OpenBundle().get() : nullptr;
}

/// A picture of a fixed height between a popup's title and its text.
class TournamentsPictureBlock final : public kit::PopupBlock {
public:
    // Nothing arrives through the popup's configuration, because the builder has already set the
    // height and the picture.
    void Configure(const std::any&) override {}
    // Tells the popup how much room to reserve, so it has to match the size the picture is drawn
    // at.
    float GetHeight() const override { return Height; }

    float Height = 0;
};

Node* PictureBlock(const BundleTemplate& source, Node* parent) {
    // One number feeds both the block's reported height and the picture's size. A template without
    // a height gets 150 for both.
    const float height = source.GetNumber("height", 150);
    return ui::View<TournamentsPictureBlock>([&](TournamentsPictureBlock& block) {
               block.Height = height;
               // The bundle's pictures bring their own round backdrop.
               return ui::Box(ui::Picture(source.GetSprite("picture")).Size(height));
           })
        .Build(parent);
}

/// A sprite of the template's bundle, loaded when first shown.
LazySpriteReference LazySprite(const BundleTemplate& source, const std::string& key) {
    const std::string name = source.GetText(key);
    // An empty reference stands for a picture the template does not name.
    if (name.empty()) return {};
    // The lambda keeps its own copy of the assets handle and the name instead of a reference to
    // the template, since it runs after the builder has returned.
    return LazySpriteReference([bundle = source.Assets(), name] { return bundle.LoadSprite(name); });
}

/// A slide of the tutorial window: its title, its picture and its text, which follow the tournament's kind.
Node* Slide(const BundleTemplate& source, Node* parent) {
    const std::string title = source.GetText("title");
    Ref<Label> text;
    Ref<Image> picture;
    // Build fills the text and picture references through Into, so the code that uses them has to
    // come after it. An empty title adds no row to the column.
    Node* root = ui::Column({.spacing = 16, .padding = {24, 0}}, ui::When(!title.empty(), kit::Title(title)),
                            ui::Picture(source.GetSprite("picture")).Size(source.GetNumber("size", 160)).Into(picture),
                            kit::Description(source.GetText("text")).Into(text))
                     .Build(parent);
    // The picture reads the same in every language, though the window mirrors for right-to-left ones.
    if (picture) picture->GetNode()->AddComponent<localization::TransformArabicFixer>();
    auto* slide = root->AddComponent<TutorialSlideConfigurator>();
    // The index tells the configurator which slide this is, and a template without one passes -1.
    slide->Setup(text.Get(), static_cast<int32_t>(source.GetNumber("index", -1)));
    // Without pictures of its own for stars and cups, the slide keeps the one it has.
    if (!source.GetText("stars").empty()) {
        // Passed as lazy references, so neither picture is loaded until it is needed. The test
        // above looks at the stars entry, and a template that names no cup hands over an empty
        // reference for it.
        slide->SetPictures(picture.Get(), LazySprite(source, "stars"), LazySprite(source, "cup"));
    }
    return root;
}

/// The plain promo popup's block: the bundle's picture on a glow of the tournament's main colour.
Node* PromoContent(const BundleTemplate& source, Node* parent) {
    const float height = source.GetNumber("height", 156);
    // The main colour holds from the centre to 0.45 of the way out, then blends into the popup's
    // background at the edge, which hides the rim of the glow. The entries are theme colour names,
    // so the glow follows the tournament's theme.
    const ui::QuilThemesRadialGradientScriptable glow{
        .points = {{0, "tn_main"}, {0.45f, "tn_main"}, {1, "tn_popup_bg"}}};
    return ui::View<TournamentsPromoPopupContent>(
               [&](TournamentsPromoPopupContent& content) {
                   // The layers go from back to front: backdrop, glow, picture. The picture is 16
                   // smaller than the block, so the default height of 156 gives a picture of 140
                   // with 8 of glow on each side.
                   return ui::Box(ui::Panel({.color = Color::Hex(0xEDE7FB), .radius = 20}).Inset().Name("Backdrop"),
                                  ui::Fill(Color::White())
                                      .Size(height)
                                      .Name("Glow")
                                      .Alpha(0.35f)
                                      .With<TournamentsQuilThemedRadialGradientMeshEffect>(glow, true),
                                  ui::Picture(source.GetSprite("picture")).Size(height - 16).Name("Picture"))
                       .Finish([&content](Node& node) {
                           // Runs once the nodes exist, as it looks them up. The backdrop is found
                           // by name, so renaming it above means changing the lookup too.
                           auto* colors = node.AddComponent<TournamentsThemedColorList>();
                           colors->elements = {
                               {node.Find("Backdrop")->GetComponent<Graphic>(), "tn_promotion_background", true}};
                           // Hands the content both themed parts, the colour list and the gradient
                           // effect, so that it can recolour them together.
                           content.Setup(colors,
                                         node.GetComponentInChildren<TournamentsQuilThemedRadialGradientMeshEffect>());
                       });
               },
               height)
        .Build(parent);
}

/// The gradient promo popup's block: the bundle's picture on a soft disc over the popup's gradient.
Node* PromoContentGradient(const BundleTemplate& source, Node* parent) {
    const float height = source.GetNumber("height", 220);
    return ui::View<TournamentsPromoPopupWithGradientContent>(
               [&](TournamentsPromoPopupWithGradientContent& content) {
                   // The sizes step down from the block's height: at the default 220 the disc is
                   // 196 and the picture 164, which leaves a ring of 16 around the picture.
                   return ui::Box(ui::Circle(height - 24, Color::White().WithAlpha(0.16f)).Name("Halo"),
                                  ui::Picture(source.GetSprite("picture")).Size(height - 56).Name("Picture"))
                       .Finish([&content](Node& node) {
                           auto* colors = node.AddComponent<TournamentsThemedColorList>();
                           // The disc is tied to the same theme colour as the plain popup's
                           // backdrop, and is found by the name given above.
                           colors->elements = {
                               {node.Find("Halo")->GetComponent<Graphic>(), "tn_promotion_background", false}};
                           // This variant passes colours alone, since it has no gradient effect of
                           // its own and the window draws the gradient behind it.
                           content.Setup(colors);
                       });
               },
               height)
        .Build(parent);
}

Node* Banner(const BundleTemplate& source, Node* parent) {
    return TournamentUiBannerView::FromBundle(source).Build(parent);
}

/// The medal card, or with "avatar" the won avatar's page.
Node* AwardCard(const BundleTemplate& source, Node* parent) {
    // Frame and colour are read before the choice because both kinds of page take them. White is
    // the fallback when the template gives no colour.
    const SpritePtr frame = source.GetSprite("frame");
    const Color color = source.GetColor("color", Color::White());
    // One registered builder serves both award pages, so this flag in the template decides which
    // component is created. It has to agree with the component type AwardPage asks for.
    if (source.GetFlag("avatar")) return TournamentsAwardPageAvatarView::Template(frame, color).Build(parent);
    return TournamentsAwardSliderPage::Template(frame, color).Build(parent);
}

}  // namespace

// Null without an event controller, as with the two accessors below, so callers need a fallback
// for a missing page set.
std::shared_ptr<TournamentsPopupsPagesScriptable> TournamentsUiAssets::PopupsPages(
    const TournamentsController& controller) {
    TournamentsEventController* events = controller.EventController();
    return events ? events->ResourcesLoader().GetPopupsPagesScriptable() : nullptr;
}

std::shared_ptr<TournamentsNextTimePopupScriptable> TournamentsUiAssets::NextTime(
    const TournamentsController& controller) {
    TournamentsEventController* events = controller.EventController();
    return events ? events->ResourcesLoader().GetNextTimePopupScriptable() : nullptr;
}

std::shared_ptr<TournamentsTutorialPagesScriptable> TournamentsUiAssets::TutorialPages(
    const TournamentsController& controller) {
    TournamentsEventController* events = controller.EventController();
    return events ? events->ResourcesLoader().GetTutorialPopupScriptable() : nullptr;
}

std::shared_ptr<engine::Sprite> TournamentsUiAssets::Sprite(const TournamentsController& controller,
                                                            const std::string& path) {
    const engine::Bundle* bundle = OpenBundle(controller);
    // An empty path counts as no sprite and is not passed on to the bundle.
    return bundle && !path.empty() ? bundle->LoadSprite(path) : nullptr;
}

std::shared_ptr<const engine::BundleTemplate> TournamentsUiAssets::LoadTemplate(const TournamentsController& controller,
                                                                                const std::string& path) {
    // Done before loading, so the template's builder name can be resolved when the caller builds
    // it.
    RegisterTemplates();
    const engine::Bundle* bundle = OpenBundle(controller);
    return bundle && !path.empty() ? bundle->LoadTemplate(path) : nullptr;
}

ui::UiTemplate TournamentsUiAssets::AwardPage(const TournamentsController& controller, bool avatar) {
    RegisterTemplates();
    TournamentsEventController* events = controller.EventController();
    // The raw pointer is used within this call and not kept, because the loader owns the bundle
    // data.
    const auto* data = events ? events->ResourcesLoader().BundleDataController().CurrentBundleData().get() : nullptr;
    if (!data) return {};
    // The component type names what the finished page must carry, which is the avatar view or the
    // medal page that AwardCard creates.
    if (avatar) return ui::UiTemplate::FromBundle<TournamentsAwardPageAvatarView>(data->AwardPageTemplateAvatar);
    return ui::UiTemplate::FromBundle<TournamentsAwardSliderPage>(data->AwardPageTemplate);
}

ui::UiTemplate TournamentsUiAssets::MaintenanceContent(const TournamentsController& controller) {
    RegisterTemplates();
    TournamentsEventController* events = controller.EventController();
    if (!events) return {};
    const auto& data = events->ResourcesLoader().BundleDataController();
    if (!data.CurrentBundleData()) return {};
    // Asks for the base PopupBlock type, which the picture block implements, so the popup can lay
    // the content out without knowing its concrete class.
    return ui::UiTemplate::FromBundle<kit::PopupBlock>(data.CurrentBundleData()->MaintenancePopupContent);
}

// Cheap to call repeatedly, which is why the accessors call it freely. The first name stands for
// the whole set, so a new builder belongs in this list and not in a separate registration
// elsewhere.
void TournamentsUiAssets::RegisterTemplates() {
    // The builders belong to the engine's run, which a restart begins anew.
    if (BundleTemplate::HasBuilder("TournamentsAwardPage")) return;
    BundleTemplate::RegisterBuilder("TournamentsAwardPage", &AwardCard);
    BundleTemplate::RegisterBuilder("TournamentsMaintenanceContent", &PictureBlock);
    // Tutorial pages and next-time pages share one builder, so a change to Slide affects both.
    BundleTemplate::RegisterBuilder("TournamentsTutorialPage", &Slide);
    BundleTemplate::RegisterBuilder("TournamentsNextTimePage", &Slide);
    BundleTemplate::RegisterBuilder("TournamentsPromoContent", &PromoContent);
    BundleTemplate::RegisterBuilder("TournamentsPromoContentGradient", &PromoContentGradient);
    BundleTemplate::RegisterBuilder("TournamentsBanner", &Banner);
}

}  // namespace veltrix::tournaments
