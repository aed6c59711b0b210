#include "liveops/tournaments/ui/TournamentsPopupsContent.h"

#include "engine/assets/Bundle.h"
#include "engine/assets/BundleTemplate.h"
#include "engine/ui/Ui.h"
#include "liveops/tournaments/TournamentsController.h"
#include "liveops/tournaments/event/TournamentsEventController.h"
#include "liveops/tournaments/resources/TournamentsResourceLoader.h"
#include "liveops/tournaments/ui/TournamentsUiPopupWrappers.h"
#include "localization/Localized.h"
#include "themes/Themed.h"
#include "ui/kit/popups/PopupBlock.h"

namespace veltrix::tournaments {

namespace {

const engine::Bundle* OpenBundle(const TournamentsController& controller) {
    TournamentsEventController* events = controller.EventController();
    return events ? events->ResourcesLoader().OpenBundle().get() : nullptr;
}

template <class T>
std::shared_ptr<T> Settings(const TournamentsController& controller, const std::string& path) {
    const engine::Bundle* bundle = OpenBundle(controller);
    return bundle && !path.empty() ? bundle->LoadSettings<T>(path) : nullptr;
}

const TournamentsBundleDataSettings* BundleSettings(const TournamentsController& controller) {
    TournamentsEventController* events = controller.EventController();
    if (!events) return nullptr;
    const auto& data = events->ResourcesLoader().BundleDataController();
    return data.CurrentBundleData() ? &data.CurrentBundleData()->Settings : nullptr;
}

/// A picture of a fixed height between a popup's title and its text.
class TournamentsPictureBlock final : public kit::PopupBlock {
public:
    void Configure(const std::any&) override {}
    float GetHeight() const override { return Height; }

    float Height = 0;
};

Node* PictureBlock(const BundleTemplate& source, Node* parent) {
    const float height = source.GetNumber("height", 150);
    return ui::View<TournamentsPictureBlock>([&](TournamentsPictureBlock& block) {
               block.Height = height;
               return ui::Box(ui::Circle(height, ui::Themed("tn_widget_glow")),
                              ui::Picture(source.GetSprite("picture")).Size(height * 0.7f));
           })
        .Build(parent);
}

/// A slide of the tutorial window: its picture over its text.
Node* Slide(const BundleTemplate& source, Node* parent) {
    const std::string key = source.GetText("text", source.GetText("title"));
    return ui::Column({.spacing = 16},
                      ui::Box(ui::Circle(150, ui::Themed("tn_widget_glow")),
                              ui::Picture(source.GetSprite("picture")).Size(104)),
                      ui::Text(ui::Localized(key), {.size = 16, .color = ui::Themed("tn_description")}))
        .Build(parent);
}

Node* AwardCard(const BundleTemplate& source, Node* parent) {
    return TournamentsAwardSliderPage::Template(source.GetSprite("frame"), source.GetColor("color", Color::White()))
        .Build(parent);
}

}  // namespace

std::shared_ptr<TournamentsPopupsPagesScriptable> TournamentsUiAssets::PopupsPages(
    const TournamentsController& controller) {
    const TournamentsBundleDataSettings* bundle = BundleSettings(controller);
    return bundle ? Settings<TournamentsPopupsPagesScriptable>(controller, bundle->PopupsScriptablePath) : nullptr;
}

std::shared_ptr<TournamentsNextTimePopupScriptable> TournamentsUiAssets::NextTime(
    const TournamentsController& controller) {
    const TournamentsBundleDataSettings* bundle = BundleSettings(controller);
    return bundle ? Settings<TournamentsNextTimePopupScriptable>(controller, bundle->NextTimePopupContentPath)
                  : nullptr;
}

std::shared_ptr<TournamentsTutorialPagesScriptable> TournamentsUiAssets::TutorialPages(
    const TournamentsController& controller) {
    const TournamentsBundleDataSettings* bundle = BundleSettings(controller);
    return bundle ? Settings<TournamentsTutorialPagesScriptable>(controller, bundle->TutorialScriptablePath) : nullptr;
}

std::shared_ptr<engine::Sprite> TournamentsUiAssets::Sprite(const TournamentsController& controller,
                                                            const std::string& path) {
    const engine::Bundle* bundle = OpenBundle(controller);
    return bundle && !path.empty() ? bundle->LoadSprite(path) : nullptr;
}

std::shared_ptr<const engine::BundleTemplate> TournamentsUiAssets::LoadTemplate(const TournamentsController& controller,
                                                                                const std::string& path) {
    RegisterTemplates();
    const engine::Bundle* bundle = OpenBundle(controller);
    return bundle && !path.empty() ? bundle->LoadTemplate(path) : nullptr;
}

ui::UiTemplate TournamentsUiAssets::MaintenanceContent(const TournamentsController& controller) {
    RegisterTemplates();
    TournamentsEventController* events = controller.EventController();
    if (!events) return {};
    const auto& data = events->ResourcesLoader().BundleDataController();
    if (!data.CurrentBundleData()) return {};
    return ui::UiTemplate::FromBundle<kit::PopupBlock>(data.CurrentBundleData()->MaintenancePopupContent);
}

void TournamentsUiAssets::RegisterTemplates() {
    // The builders belong to the engine's run, which a restart begins anew.
    if (BundleTemplate::HasBuilder("TournamentsAwardPage")) return;
    BundleTemplate::RegisterBuilder("TournamentsAwardPage", &AwardCard);
    BundleTemplate::RegisterBuilder("TournamentsMaintenanceContent", &PictureBlock);
    BundleTemplate::RegisterBuilder("TournamentsTutorialPage", &Slide);
    BundleTemplate::RegisterBuilder("TournamentsNextTimePage", &Slide);
}

}  // namespace veltrix::tournaments
