#pragma once

#include "screens/menu/me/MeWindowView.h"
#include "ui/framework/windows/AbstractWindowController.h"

namespace veltrix::screens {

/// The profile and settings hub. The game's adapter gives its rows; the window spawns them, lays them out, and opens
/// one row's page: beside the list on tablets, sliding over it on phones.
class MeWindowController final : public ui::AbstractWindowController<MeWindowView>, public ui::IOpen<MeWindowSettings> {
public:
    std::string ScreenId() const override;
    void Open(MeWindowSettings settings) override;

    /// Made on first use; null without a toast template.
    kit::ToastController* ToastInstance() const { return _view->ToastInstance(); }
    MeWindowElementModel* CurrentModel() const { return _currentModel.get(); }
    const std::vector<MeWindowElementModelPtr>& Models() const { return _models; }

    /// Presses the row: its own action, the click, and its page.
    void TryShowContent(const MeWindowElementModelPtr& model);
    void OnContentBackClick();
    void Back();

private:
    void OnInit() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnShow(bool playAnimation, Action onComplete) override;
    void OnHide(bool playAnimation, Action onComplete) override;
    void OnOrientationChanged(ui::QuilScreenOrientation orientation) override;
    void OnFinalize() override;

    void OnRequestUpdateLayout();
    void OnInnerPress(MeWindowElementModel& model);
    void OpenOnTablet(const MeWindowElementModelPtr& model);
    void OpenOnPhone(const MeWindowElementModelPtr& model);
    void SpawnContentIfNeeded(MeWindowElementModel& model);
    void SetHeader(const MeWindowElementModel& model);
    void OpenElementIfNeeded();
    void UpdateOrientation();
    void OnThemeChanged();
    void SpawnElements(const MeWindowElementsSettings& settings);
    void DespawnElement(const MeWindowElementModelPtr& model);
    MeWindowElementModelPtr ModelOf(const MeWindowElementModel& model) const;
    const MeWindowElementContentPaddingSettings* PaddingOf(const MeWindowElementModelPtr& model) const;

    MeWindowElementModelPtr _currentModel;
    std::unique_ptr<MeWindowGroupsController> _groupsController;
    std::shared_ptr<IMeWindowAppStateSender> _appStateSender;
    std::vector<kit::TabBarButtonType> _tabBarButtons;
    bool _shouldReopenContent = true;
    std::string _screenId;
    MeWindowLayoutSettings _layoutSettings;
    MeWindowElementsSettings _settings;
    std::vector<MeWindowElementModelPtr> _models;
    RoutineHandle _orientationRoutine;
    bool _currentModelSubscribed = false;
    bool _isSubscribed = false;
};

}  // namespace veltrix::screens
