#pragma once

#include <string>

#include "liveops/tournaments/leaderboards/TournamentsLayoutComponents.h"
#include "ui/framework/Windows.h"

namespace veltrix::engine {
class InputField;
class Label;
}  // namespace veltrix::engine

namespace veltrix::tournaments {

class TournamentsThemedStatesButton;

struct TournamentsChangeNicknamePopupSettings {
    std::string Placement;
};

/// Sizes the card to the screen and grows it with the lines of its title and description.
struct TournamentsChangeNicknamePopupLayoutConfigurator : TournamentsPopupCardLayout {
    TournamentsChangeNicknamePopupLayoutConfigurator() : TournamentsPopupCardLayout{327, 288, 16, 275, 28, 13} {}
};

/// The player types the nickname of the own row. It is kept on the device only.
class TournamentsChangeNicknamePopupVc final : public ui::AbstractWindowViewController,
                                               public ui::IOpen<TournamentsChangeNicknamePopupSettings> {
public:
    static constexpr const char* kScreenId = "tournaments_change_nickname_popup";
    /// Characters the field takes: a name for one row of a leaderboard, which keeps it whole.
    static constexpr int kNicknameCharacterLimit = 32;

    static ui::Element Template();
    /// The one way to open it.
    static TournamentsChangeNicknamePopupVc* OpenPopup(ui::IWindowsManager& windows, const std::string& placement);

    std::string ScreenId() const override { return kScreenId; }
    void Open(TournamentsChangeNicknamePopupSettings settings) override;

    void OnSaveButtonClick();
    void OnCloseButtonClick();
    InputField& Input() const { return *_nicknameInputField; }
    bool CanSave() const;

protected:
    void OnInit() override;
    void ShowLogic(Action onComplete) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    ui::Element Compose();
    void OnValueChanged(const std::string& value);
    void UpdateLayout();
    void SendCloseAnalytics();

    TournamentsChangeNicknamePopupSettings _settings;
    TournamentsChangeNicknamePopupLayoutConfigurator _layout;
    Ref<Node> _slack;
    Ref<Label> _title;
    Ref<Label> _description;
    Ref<InputField> _nicknameInputField;
    Ref<engine::Button> _closeButton;
    Ref<TournamentsThemedStatesButton> _saveButton;
    Ref<Label> _saveButtonText;
};

}  // namespace veltrix::tournaments
