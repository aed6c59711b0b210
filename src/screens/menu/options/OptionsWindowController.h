#pragma once

#include "screens/menu/options/OptionsTableContent.h"
#include "screens/menu/options/TableWindow.h"

namespace veltrix::screens {

/// The option rows under a navigation bar.
class OptionsWindowView final : public TableWindowView {
public:
    static ui::Element Template();
};

/// The menu behind the gear of the game window and of the main menu.
class OptionsWindowController final : public ui::AbstractWindowController<OptionsWindowView> {
public:
    /// Slides it up: as a window on phones, as a popup on tablets.
    static void Present(ui::IWindowsManager& windows);

    std::string ScreenId() const override;

private:
    void OnInit() override;
    void OnSubscribe() override;
    void OnDoneClick();
    void OnItemClick(TableItem item);
    void OpenSettingsWindow();
    void OpenAboutWindow();
    /// For the rows that lead out of the game's windows.
    void RunAction(OptionsButtonType type);
};

}  // namespace veltrix::screens
