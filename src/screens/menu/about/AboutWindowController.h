#pragma once

#include "screens/menu/options/TableWindow.h"

namespace veltrix::kit {
class TextFitter;
}
namespace veltrix::localization {
class ILocalizationController;
class LocalizedRichFont;
}  // namespace veltrix::localization

namespace veltrix::screens {

// The table kit is one set of types over `TableItem`, which compares a row's integer value: so the page's
// table, cell library, comparer and link button are the kit's own `TableBase`, `MakeCellLibrary` and
// `TableCellButtonBase`, with nothing of their own to add.
enum class AboutCellType : int32_t {
    Undefined,
    AboutGame,
    MoreGames,
    VisitTolvane,
    Facebook,
    TermsOfService,
    PrivacyPolicy,
    Licenses
};

/// The game's name and version line, as a row that shows its version text as a value.
class AboutTableTextBlock final : public TableCellBase, public IValueDisplay<std::string> {
public:
    AboutTableTextBlock() : TableCellBase(AboutCellType::AboutGame) {}

    static ui::Element Template();

    void UpdateLayout() override;
    std::string Value() const override;
    void SetValue(std::string value) override;

    // Filled in by the template.
    float _paddingTop = 20;
    float _paddingBottom = 20;
    float _spacing = 4;
    std::vector<Ref<kit::TextFitter>> _textFitters;
    Ref<Label> _versionText;
    Ref<localization::LocalizedRichFont> _fontComponent;

private:
    void OnSubscribe() override {}
    void OnUnsubscribe() override {}
    void OnSetInteractable(bool) override {}
};

/// The version, and links that open in the browser.
class AboutTableContent final : public TableWindowContentBase {
public:
    static ui::Element Template();

    void OnInit(const std::any& data) override;
    /// The version line first, as the language may have changed.
    void UpdateLayout() override;

private:
    void OnItemClickInternal(TableItem type) override;

    const localization::ILocalizationController* _localizationController = nullptr;
};

class AboutTableContentWrap : public TableContentWrap {
public:
    static ui::Element Template() { return TableContentWrap::Template(AboutTableContent::Template()); }
};

/// The version and the links under a navigation bar.
class AboutWindowView final : public TableWindowView {
public:
    static ui::Element Template();
};

/// The options window's page about the game.
class AboutWindowController final : public OptionsPageController<AboutWindowView> {
public:
    std::string ScreenId() const override;
};

}  // namespace veltrix::screens
