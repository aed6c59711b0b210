#include "driver/Sample.h"
#include "driver/Windows.h"
#include "ui/framework/Windows.h"
#include "ui/kit/Kit.h"
#include "ui/kit/emoji/Faces.h"
#include "ui/kit/emoji/QuilEmojiElementVeltrix.h"

namespace veltrix::driver {
namespace {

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
            card->Initialize({.emojiId = id,
                              .isArabic = localization::IsArabic(),
                              .text = localization::Localize("common_got_it"),
                              .subText = card->IsNewEmoji() ? "" : localization::Localize("common_level", 14),
                              .showParticles = !card->IsNewEmoji(),
                              .emojiAreaSize = _stages->Size()});
            card->PlayAnimation();
        }
    }

private:
    ui::Element Compose() {
        const auto cell = [this](int index) {
            return ui::Box(kit::FaceTemplate(index + 1).Into(_faces)).OnTap({this, [this, index] {
                                                                                 PlayCards(index + 1);
                                                                             }});
        };
        const auto stage = [this](int) {
            return ui::Element("Stage").Flex().Height(160).Add(kit::QuilEmojiElementVeltrix::Template().Into(_cards));
        };
        return ui::Box(
            ui::Fill(palette::kPale),
            ui::InSafeArea(ui::Column({.spacing = 8}, ui::Row(ui::Repeated(2, stage)).Into(_stages),
                                      ui::Grid({.columns = 4, .cell = {0, 88}}, ui::Repeated(kit::kFaceCount, cell)))
                               .MaxWidth(480)));
    }

    std::vector<Ref<kit::QuilEmojiAnimationBase>> _faces;
    std::vector<Ref<kit::QuilEmojiElementVeltrix>> _cards;
    /// The area of both cards: half a small phone is too narrow for a long word.
    Ref<Node> _stages;
};

const Sample kFaces("kit_faces", [](Driver& driver) {
    FacesPage* page = Windows(driver).Open<FacesPage>();
    WaitForScreen(driver, "kit_faces");
    page->PlayAll();
    page->PlayCards(1);
});

}  // namespace
}  // namespace veltrix::driver
