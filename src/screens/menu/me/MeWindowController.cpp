/*
 * Runs the Me window: a list of rows, some of which open a page. Open turns the settings into the
 * models in _models, and a press goes through OnInnerPress and TryShowContent to the phone or the
 * tablet way of opening a page. _currentModel remembers the chosen row, also while the window is
 * hidden, and _currentModelSubscribed is checked before a page is subscribed, because both the
 * window's own subscription and the end of an animation can do it. OnInit must come before Open,
 * since the rows need the groups controller.
 */
#include "screens/menu/me/MeWindowController.h"

#include <algorithm>

#include "core/extensions/ComponentExt.h"
#include "core/screen/ScreenUtils.h"
#include "themes/ThemeManager.h"
#include "ui/framework/windows/IWindowsManager.h"

namespace veltrix::screens {

using core::ScreenUtils;

namespace {

constexpr int kOrientationUpdateFrames = 3;

}  // namespace

std::string MeWindowController::ScreenId() const {
    return _screenId.empty() ? MeWindowSettings::kDefaultScreenId : _screenId;
}

void MeWindowController::OnInit() {
    _groupsController = std::make_unique<MeWindowGroupsController>();
}

// AppStateSender must be set, since it is used here without the null check that later calls make.
// It is stored first because it builds the row settings. Most fields are moved or copied out of
// settings at the top; TabBarPrefab stays in place and is read further down.
void MeWindowController::Open(MeWindowSettings settings) {
    _appStateSender = std::move(settings.AppStateSender);
    _tabBarButtons = std::move(settings.TabBarButtons);
    _screenId = std::move(settings.ScreenId);
    _shouldReopenContent = settings.ShouldReopenContent;
    _layoutSettings = settings.LayoutSettings;
    _view->SetToastPrefab(std::move(settings.ToastPrefab));
    _settings = _appStateSender->GetElementsSettings(*this);
    _view->SetSorting(_layoutSettings.OverrideSorting, _layoutSettings.SortingOrder);
    _view->SpawnTabBar(settings.TabBarPrefab);
    _view->ConfigureWindowLayout(_layoutSettings);
    _view->ConfigureContentLayout(nullptr, _layoutSettings);
    SpawnElements(_settings);
    _view->UpdateControlsSizeAndPosition(_models);
    _view->IsFadeAnimation = _layoutSettings.IsFadeAnimation;
    _view->FadeAnimationDuration = _layoutSettings.FadeAnimationDuration;
    _view->FadeAnimationEase = _layoutSettings.FadeAnimationEase;
}

// Brings _models in line with the list: rows for new settings are added, then rows whose settings
// have left the list are removed. Settings are matched by pointer, so an equal but newly built
// object counts as a different row, and one listed twice gets a single row. If Help and About are
// held and About and Settings are given, Settings is added, Help goes, and About keeps its control
// and page. New rows go to the end of _models whatever their place in the list.
void MeWindowController::SpawnElements(const MeWindowElementsSettings& settings) {
    const auto holds = [this](const MeWindowElementSettingsPtr& element) {
        return std::ranges::any_of(_models, [&](const auto& model) { return model->Settings == element; });
    };
    for (const MeWindowElementSettingsPtr& element : settings.ElementsList) {
        if (holds(element)) continue;
        auto model = std::make_shared<MeWindowElementModel>(
            element, _groupsController.get(), [this](MeWindowElementModel& pressed) { OnInnerPress(pressed); });
        MeWindowControl* control = _view->SpawnControl(*model);
        // The model points to its control before Initialize receives it.
        model->SpawnedControl = control;
        control->Initialize(*model);
        _models.push_back(model);
        _groupsController->Add(model);
    }
    const auto removed = [&](const MeWindowElementModelPtr& model) {
        return std::ranges::find(settings.ElementsList, model->Settings) == settings.ElementsList.end();
    };
    // Loops over a copy, because DespawnElement erases from _models.
    for (const MeWindowElementModelPtr& model : std::vector(_models)) {
        if (removed(model)) DespawnElement(model);
    }
}

void MeWindowController::DespawnElement(const MeWindowElementModelPtr& model) {
    if (MeWindowControl* control = model->SpawnedControl.Get()) {
        control->HideLogic();
        control->Unsubscribe();
        _view->DespawnControl(*model);
    }
    if (AbstractWindowContent* content = model->SpawnedContent.Get()) {
        content->HideLogic();
        content->OnUnsubscribe();
        content->OnUnload();
        _view->DespawnContent(*model);
    }
    // The argument must not refer to an element of _models itself: this erase shifts or destroys
    // those elements while the argument is still needed below. SpawnElements passes an element of
    // its copy.
    std::erase(_models, model);
    _groupsController->Remove(model);
    if (_currentModel == model) {
        _currentModel = nullptr;
        _currentModelSubscribed = false;
    }
}

// Presses arrive with a plain reference, but the animation callbacks need shared ownership to keep
// the model alive. A row that is no longer held gives null, which TryShowContent ignores.
MeWindowElementModelPtr MeWindowController::ModelOf(const MeWindowElementModel& model) const {
    const auto found = std::ranges::find_if(_models, [&](const auto& held) { return held.get() == &model; });
    return found == _models.end() ? nullptr : *found;
}

const MeWindowElementContentPaddingSettings* MeWindowController::PaddingOf(const MeWindowElementModelPtr& model) const {
    return model ? model->Settings->CustomContentPadding.get() : nullptr;
}

void MeWindowController::OnShow(bool playAnimation, Action onComplete) {
    // The heading is reset before OpenElementIfNeeded, which sets it again for a page it opens;
    // the other way round the reset would wipe it.
    _view->SetContentKey({});
    _view->SetContentSeparatorState(true);
    _view->ShowTabBar(_tabBarButtons, kit::TabBarButtonType::Me);
    for (const MeWindowElementModelPtr& model : _models) model->SpawnedControl->ShowLogic();
    OnRequestUpdateLayout();
    OpenElementIfNeeded();
    AbstractWindowController::OnShow(playAnimation, std::move(onComplete));
}

void MeWindowController::OnRequestUpdateLayout() {
    for (const MeWindowElementModelPtr& model : _models) model->SpawnedControl->UpdateLayout();
    // A second loop, so that every row has finished UpdateLayout before the first PostUpdateLayout
    // runs. The view places the rows only after both.
    for (const MeWindowElementModelPtr& model : _models) model->SpawnedControl->PostUpdateLayout();
    _view->UpdateControlsSizeAndPosition(_models);
}

void MeWindowController::OnInnerPress(MeWindowElementModel& model) {
    if (_appStateSender) _appStateSender->OnClickSound();
    TryShowContent(ModelOf(model));
}

// A press on the current row does nothing. On a phone any press is ignored while a row is current,
// which includes the closing slide, as _currentModel is cleared only when that ends.
void MeWindowController::TryShowContent(const MeWindowElementModelPtr& model) {
    if (!model || model == _currentModel) return;
    if (!ScreenUtils::IsTablet()) {
        if (!_currentModel) OpenOnPhone(model);
        return;
    }
    if (_currentModel) {
        // A row that can give no page must not close the one on view.
        if (!model->SpawnedContent && !model->Settings->GetContentPrefabFunc) return;
        if (MeWindowElementModelPtr current = _currentModel; current->SpawnedContent) {
            current->SpawnedControl->Deselect();
            current->SpawnedContent->OnUnsubscribe();
            _currentModelSubscribed = false;
            // The old page hides first and the new one opens from the callback; until then
            // _currentModel is still the old row.
            current->HideContentWithAnimation({this, [this, model] { OpenOnTablet(model); }});
            return;
        }
    }
    OpenOnTablet(model);
}

void MeWindowController::SpawnContentIfNeeded(MeWindowElementModel& model) {
    // A page is made when first needed and then stays with its model through hiding and showing,
    // until DespawnElement removes it.
    if (!model.ShouldSpawnContent()) return;
    model.SpawnedContent = _view->SpawnContent(model);
    model.InitAnimations();
}

void MeWindowController::SetHeader(const MeWindowElementModel& model) {
    _view->SetContentSeparatorState(model.Settings->ShowContentHeaderSeparator);
    _view->SetContentKey(model.Settings->LocalizationKeyContentTitle);
}

void MeWindowController::OpenOnTablet(const MeWindowElementModelPtr& model) {
    _currentModel = model;
    _view->ConfigureContentLayout(PaddingOf(model), _layoutSettings);
    SpawnContentIfNeeded(*model);
    // Such a row stays current for now; OpenElementIfNeeded drops it at the next show.
    if (!model->SpawnedContent) return;
    model->SpawnedControl->Select();
    model->ShowContentWithAnimation({this, [this, model] {
                                         // By the time the animation ends, the window may have
                                         // unsubscribed, another row may be current, or
                                         // OnSubscribe may have subscribed the page already.
                                         if (!_isSubscribed || _currentModel != model || _currentModelSubscribed)
                                             return;
                                         model->SpawnedContent->OnSubscribe();
                                         _currentModelSubscribed = true;
                                     }});
    SetHeader(*model);
}

void MeWindowController::OpenOnPhone(const MeWindowElementModelPtr& model) {
    _currentModel = model;
    _view->ConfigureContentLayout(PaddingOf(model), _layoutSettings);
    SpawnContentIfNeeded(*model);
    if (!model->SpawnedContent) {
        // Left set, it would make TryShowContent refuse every later press on a phone.
        _currentModel = nullptr;
        return;
    }
    _view->PlayShowModalContent({this, [this, model] {
                                     if (_currentModel != model || _currentModelSubscribed) return;
                                     model->SpawnedContent->OnSubscribe();
                                     _currentModelSubscribed = true;
                                 }});
    // The page is shown right away for the slide, but it is subscribed only when the view calls
    // back.
    model->SpawnedContent->ShowLogic();
    SetHeader(*model);
}

// Unsubscribes the page at once, so it no longer reacts while it slides away, and hides it only in
// the callback, so it stays visible until then.
void MeWindowController::OnContentBackClick() {
    if (!_currentModel) return;
    if (_appStateSender) _appStateSender->OnClickSound();
    MeWindowElementModelPtr model = _currentModel;
    if (model->Settings->PressActionContentBack) model->Settings->PressActionContentBack(*model);
    if (model->SpawnedContent) model->SpawnedContent->OnUnsubscribe();
    _currentModelSubscribed = false;
    _view->PlayHideModalContent({this, [this, model] {
                                     if (model->SpawnedContent) model->SpawnedContent->HideLogic();
                                     if (_currentModel == model) _currentModel = nullptr;
                                 }});
}

// Chooses what a show starts with. The remembered page returns if its row is still available and
// is either the default or allowed to reopen; otherwise a tablet opens the default page and a
// phone shows the list. With _shouldReopenContent false, a phone left on the settings page comes
// back to the list.
void MeWindowController::OpenElementIfNeeded() {
    if (_currentModel) {
        const auto& available = _currentModel->Settings->GetControlAvailabilityFunc;
        const bool isDefault = _currentModel->Settings == _settings.DefaultElement;
        // A row without an availability function counts as available.
        if ((available && !available(*_currentModel)) || (!isDefault && !_shouldReopenContent)) _currentModel = nullptr;
    }
    if (_currentModel && _currentModel->SpawnedContent) {
        MeWindowElementModelPtr model = _currentModel;
        if (ScreenUtils::IsTablet()) model->SpawnedControl->Select();
        _view->ShowModalContentImmediately();
        _view->ConfigureContentLayout(PaddingOf(model), _layoutSettings);
        model->SpawnedContent->ShowLogic();
        // If the window is not subscribed yet, the page is left to OnSubscribe, which subscribes
        // it later.
        if (_isSubscribed && !_currentModelSubscribed) {
            model->SpawnedContent->OnSubscribe();
            _currentModelSubscribed = true;
        }
        SetHeader(*model);
        return;
    }
    // A remembered row without a page would hold a tablet's page panel empty, and keep the default page out of it.
    _currentModel = nullptr;
    // A phone's page that is not shown again, or went with its row, must leave the list in view, which its slide had
    // put away.
    if (!ScreenUtils::IsTablet()) _view->HideModalContentImmediately();
    // On a phone a page takes the place of the list, so the default one opens only on a tablet.
    if (!_settings.DefaultElement || !ScreenUtils::IsTablet()) return;
    const auto found = std::ranges::find_if(
        _models, [this](const auto& model) { return model->Settings == _settings.DefaultElement; });
    if (found != _models.end()) TryShowContent(*found);
}

void MeWindowController::OnOrientationChanged(ui::QuilScreenOrientation) {
    _orientationRoutine.Stop();
    _view->ConfigureWindowLayout(_layoutSettings);
    _view->ConfigureContentLayout(PaddingOf(_currentModel), _layoutSettings);
    // The stored layout is updated even for a hidden window; the rows can wait, because OnShow
    // lays them out again.
    if (!_view->GetNode()->IsActiveInHierarchy()) return;
    // Laid out at once and again three frames later, to take in sizes that change in between. The
    // Stop above means that two quick turns leave only one late pass.
    UpdateOrientation();
    _orientationRoutine =
        core::DelayFrames(_view.Get(), {this, &MeWindowController::UpdateOrientation}, kOrientationUpdateFrames);
}

void MeWindowController::UpdateOrientation() {
    OnRequestUpdateLayout();
    if (_currentModel && _currentModel->SpawnedContent) _currentModel->SpawnedContent->OnOrientationChanged();
    _view->UpdateControlsSizeAndPosition(_models);
    _view->ResetScrollPosition();
}

void MeWindowController::Back() {
    // On a phone the first back closes the open page and the next one leaves the window. A tablet
    // shows list and page together, so it leaves at once.
    if (!ScreenUtils::IsTablet() && _currentModel && _currentModel->SpawnedContent) return OnContentBackClick();
    if (_appStateSender) {
        _appStateSender->OnClickSound();
        _appStateSender->OnBack();
    }
}

void MeWindowController::OnThemeChanged() {
    for (const MeWindowElementModelPtr& model : _models) model->SpawnedControl->OnThemeChanged();
}

void MeWindowController::OnSubscribe() {
    _isSubscribed = true;
    if (_appStateSender) _appStateSender->RequestUpdate.Subscribe(this, &MeWindowController::OnRequestUpdateLayout);
    _manager->SetOnEscape({this, &MeWindowController::Back});
    const auto onTab = [this](kit::TabBarButtonType type) {
        if (_appStateSender) _appStateSender->OnTabBarClick(type);
    };
    const auto onSound = [this] {
        if (_appStateSender) _appStateSender->OnClickSound();
    };
    _view->SubscribeControls({this, onTab}, {this, onSound}, {this, &MeWindowController::OnContentBackClick});
    for (const MeWindowElementModelPtr& model : _models) model->SpawnedControl->Subscribe();
    // Catches a page that OnShow brought back before the window was subscribed.
    if (_currentModel && _currentModel->SpawnedContent && !_currentModelSubscribed) {
        _currentModel->SpawnedContent->OnSubscribe();
        _currentModelSubscribed = true;
    }
    themes::ThemeManager::OnThemeChanged().Subscribe(this, &MeWindowController::OnThemeChanged);
}

void MeWindowController::OnUnsubscribe() {
    // Clearing this also keeps a tablet page whose show animation is still running from being
    // subscribed when it ends.
    _isSubscribed = false;
    if (_appStateSender) _appStateSender->RequestUpdate.UnsubscribeAll(this);
    _manager->SetOnEscape({});
    for (const MeWindowElementModelPtr& model : _models) model->SpawnedControl->Unsubscribe();
    if (_currentModel && _currentModel->SpawnedContent && _currentModelSubscribed) {
        _currentModel->SpawnedContent->OnUnsubscribe();
        _currentModelSubscribed = false;
    }
    themes::ThemeManager::OnThemeChanged().UnsubscribeAll(this);
}

void MeWindowController::OnHide(bool playAnimation, Action onComplete) {
    // Rows and page are put away only after the hide animation, so they stay visible during it.
    // _currentModel is kept, so that OpenElementIfNeeded can bring its page back.
    const auto then = [this, onComplete] {
        if (onComplete) onComplete();
        _view->HideTabBar();
        for (const MeWindowElementModelPtr& model : _models) model->SpawnedControl->HideLogic();
        if (_currentModel && _currentModel->SpawnedContent) {
            _currentModel->SpawnedControl->Deselect();
            // OnUnsubscribe may have done this already; the flag prevents a second call.
            if (_currentModelSubscribed) _currentModel->SpawnedContent->OnUnsubscribe();
            _currentModelSubscribed = false;
            _currentModel->SpawnedContent->HideLogic();
        }
    };
    AbstractWindowController::OnHide(playAnimation, {this, then});
}

void MeWindowController::OnFinalize() {
    // The late layout pass must not run on a finalized window.
    _orientationRoutine.Stop();
}

}  // namespace veltrix::screens
