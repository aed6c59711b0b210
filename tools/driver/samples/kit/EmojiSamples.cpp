#include "driver/Sample.h"
#include "driver/Windows.h"
#include "driver/samples/kit/KitShowcases.h"
#include "engine/scene/Screen.h"
#include "ui/framework/Windows.h"
#include "ui/kit/Kit.h"
#include "ui/kit/emoji/Faces.h"
#include "ui/kit/emoji/QuilEmojiElementVeltrix.h"

namespace veltrix::driver {
namespace {

/// Room for a face with its hands spread as far as its timeline takes them.
constexpr float kFaceCellWidth = 116;
constexpr int kFaceColumns = 4;
constexpr float kPageMaxWidth = 480;

/// All the faces; a tap plays one on the card, in the old look above and the new one below.
class FacesPage : public ui::AbstractWindowViewController {
public:
    static ui::Element Template() { return ui::View<FacesPage>(&FacesPage::Compose); }

    std::string ScreenId() const override { return "kit_faces"; }

    void PlayAll() {
        for (const Ref<kit::QuilEmojiAnimationBase>& face : _faces) {
            face->SaveInitialState();
            face->PlayAnimation({});
        }
    }

    void PlayCards(int id) {
        for (const Ref<kit::QuilEmojiElementVeltrix>& card : _cards) {
            card->SetIsNewEmoji(card == _cards.back());
            const bool isNew = card->IsNewEmoji();
            card->Initialize(kit::QuilEmojiData(id, localization::IsArabic(), localization::Localize("common_got_it"),
                                                isNew ? "" : localization::Localize("common_level", 14), !isNew, false,
                                                true, _stages->Size(), 5, true));
            card->PlayAnimation();
        }
    }

private:
    ui::Element Compose() {
        // On a small phone the cells are narrower than a face's hands, which would reach into the next face.
        const float cellWidth = std::min(Screen::Size().x, kPageMaxWidth) / kFaceColumns;
        const float faceScale = std::min(1.0f, cellWidth / kFaceCellWidth);
        const auto cell = [this, faceScale](int index) {
            return ui::Box(ui::Box(kit::FaceTemplate(index + 1).Into(_faces)).Scale(faceScale))
                .OnTap({this, [this, index] { PlayCards(index + 1); }});
        };
        const auto stage = [this](int) {
            return ui::Element("Stage").Flex().Height(160).Add(kit::QuilEmojiElementVeltrix::Template().Into(_cards));
        };
        return ui::Box(ui::Fill(palette::kPale),
                       ui::InSafeArea(ui::Column({.spacing = 8}, ui::Row(ui::Repeated(2, stage)).Into(_stages),
                                                 ui::Grid({.columns = kFaceColumns, .cell = {0, 88}},
                                                          ui::Repeated(kit::kFaceCount, cell)))
                                          .MaxWidth(kPageMaxWidth)));
    }

    // Once, when it first takes input: a page that comes back from under a popup stays as it is.
    void OnSubscribe() override {
        if (std::exchange(_hasPlayed, true)) return;
        PlayAll();
        PlayCards(1);
    }

    std::vector<Ref<kit::QuilEmojiAnimationBase>> _faces;
    std::vector<Ref<kit::QuilEmojiElementVeltrix>> _cards;
    /// The area of both cards: half a small phone is too narrow for a long word.
    Ref<Node> _stages;
    bool _hasPlayed = false;
};

const Sample kFaces("kit_faces", [](Driver& driver) {
    OpenFaces(Windows(driver));
    WaitForScreen(driver, "kit_faces");
});

}  // namespace

void OpenFaces(ui::WindowsManager& windows) {
    windows.Open<FacesPage>();
}
}  // namespace veltrix::driver
