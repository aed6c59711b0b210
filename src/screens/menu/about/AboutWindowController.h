#pragma once

#include "screens/menu/options/TableWindow.h"

namespace veltrix::screens {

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

/// The game's version, and links that open in the browser.
class AboutTableContent final : public TableWindowContent {
public:
    static ui::Element Template();

private:
    void OnItemClickInternal(TableItem type) override;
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
