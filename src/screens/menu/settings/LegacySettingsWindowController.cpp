/*
 * Puts two lists, the setting switches and the option rows, into one scroll, and adds analytics
 * for the combined window. The wrap treats the option rows as its base content and forwards life
 * cycle calls to the settings list as well, because the base works with a single content. Layout
 * has a fixed order: both lists settle their heights, then UpdatePositions stacks them and sizes
 * the scrolled node. The controller hides the Settings option row and reports auto-lock changes
 * and some row taps.
 */
#include "screens/menu/settings/LegacySettingsWindowController.h"

#include "game_services/Constants.h"
#include "game_services/analytics/SettingsAnalytics.h"
#include "ui/kit/layout/RectTransformExt.h"
#include "ui/kit/layout/TableContentWrapScrollHandler.h"

namespace veltrix::screens {

using game_services::SettingsAnalytics;

ui::Element LegacySettingsContentWrap::Template() {
    return ui::View<LegacySettingsContentWrap>([](LegacySettingsContentWrap& wrap) {
        wrap._viewportLayoutSettings.emplace(kit::RectTransformSettings{.anchorMin = {0, 0}, .anchorMax = {1, 1}});
        // The shared box starts with height 0, and UpdatePositions sizes it once the lists have
        // their heights. `_content` holds the options list, so Content(), and with it the view's
        // row events, refers to the option rows and not to the switches.
        const ui::Element both = ui::Box(SettingsTableContent::Template().Into(wrap._settingsContent),
                                         OptionsTableContent::Template().Into(wrap._content))
                                     .Left(0)
                                     .Right(0)
                                     .Top(0)
                                     .Height(0)
                                     .Into(wrap._scrollContentRect);
        return ui::Box(ui::Scroll({}, both)
                           .With<kit::TableContentWrapScrollHandler>()
                           .Into(wrap._scrollHandler)
                           .Into(wrap._scrollViewport));
    });
}

void LegacySettingsContentWrap::OnInit(const std::any& data) {
    OptionsTableContentWrap::OnInit(data);
    _settingsContent->OnInit(data);
}

void LegacySettingsContentWrap::OnSubscribe() {
    OptionsTableContentWrap::OnSubscribe();
    _settingsContent->OnSubscribe();
}

void LegacySettingsContentWrap::OnUnsubscribe() {
    OptionsTableContentWrap::OnUnsubscribe();
    _settingsContent->OnUnsubscribe();
}

void LegacySettingsContentWrap::ShowLogic() {
    OptionsTableContentWrap::ShowLogic();
    _settingsContent->ShowLogic();
    // This comes last because it reads both heights, and the settings list gets its height from
    // its own ShowLogic just above.
    UpdatePositions();
}

void LegacySettingsContentWrap::HideLogic() {
    OptionsTableContentWrap::HideLogic();
    _settingsContent->HideLogic();
}

void LegacySettingsContentWrap::OnUnload() {
    OptionsTableContentWrap::OnUnload();
    _settingsContent->OnUnload();
}

void LegacySettingsContentWrap::OnOrientationChanged() {
    OptionsTableContentWrap::OnOrientationChanged();
    _settingsContent->OnOrientationChanged();
}

void LegacySettingsContentWrap::MarkLayoutDirty() {
    OptionsTableContentWrap::MarkLayoutDirty();
    _settingsContent->MarkLayoutDirty();
}

void LegacySettingsContentWrap::ApplyRegionCustomizedView(platform::QuilRegion region, bool updateImmediately) {
    OptionsTableContentWrap::ApplyRegionCustomizedView(region, updateImmediately);
    _settingsContent->ApplyRegionCustomizedView(region, false);
}

void LegacySettingsContentWrap::OnRegionHasChanged(platform::QuilRegion region) {
    OptionsTableContentWrap::OnRegionHasChanged(region);
    _settingsContent->ApplyRegionCustomizedView(region, false);
}

void LegacySettingsContentWrap::LateUpdate() {
    if (!IsLayoutDirty) return;
    UpdateScrollViewport();
    if (Content().IsLayoutDirty()) Content().UpdateLayout();
    if (_settingsContent->IsLayoutDirty()) _settingsContent->UpdateLayout();
    // A list may have laid itself out already in its own late update and cleared its flag. The
    // positions still have to follow its new height, so this does not depend on either list's
    // flag.
    UpdatePositions();
    IsLayoutDirty = false;
}

// With `_spacing` at 24 - 2 * 16 = -8, a settings node 232 high puts the options node at 224. The
// inner margins then leave 16 + 16 - 8 = 24 between the lists. With options 332 high, the scrolled
// node becomes 232 - 8 + 332 = 556.
void LegacySettingsContentWrap::UpdatePositions() {
    const float settingsHeight = _settingsContent->GetNode()->Height();
    Node& options = *Content().GetNode();
    kit::SetInsetFromParentEdgeWithCurrentAnchors(options, kit::Edge::Top, settingsHeight + _spacing);
    Layout::SetSize(*_scrollContentRect, Axis::Vertical, settingsHeight + _spacing + options.Height());
    if (_scrollHandler) _scrollHandler->UpdateScrollAvailability();
}

ui::Element LegacySettingsWindowView::Template() {
    return ui::View<LegacySettingsWindowView>([](LegacySettingsWindowView& view) {
        return view.Compose("options_title", LegacySettingsContentWrap::Template());
    });
}

LegacySettingsWindowController::LegacySettingsWindowController()
    : _userProfileManager(core::ProjectContext::GetInstance<game_data::UserProfileManager>()) {}

// SettingsWindowController returns the same id, so code that goes by screen ids cannot tell the
// two windows apart.
std::string LegacySettingsWindowController::ScreenId() const {
    return game_services::constants::screen_id::kSettings;
}

void LegacySettingsWindowController::Open(LegacySettingsData) {}

void LegacySettingsWindowController::OnInit() {
    OptionsWindowControllerBase::OnInit();
    // The switches are right above it.
    Content().SetItemActive(OptionsButtonType::Settings, false);
}

void LegacySettingsWindowController::OnSubscribe() {
    OptionsWindowControllerBase::OnSubscribe();
    if (_userProfileManager)
        _userProfileManager->IsAutolockChanged.Subscribe(this, &LegacySettingsWindowController::OnAutolockChanged);
    _view->TableItemClick.Subscribe(this, &LegacySettingsWindowController::OnLegacyItemClick);
}

void LegacySettingsWindowController::OnUnsubscribe() {
    if (_userProfileManager) _userProfileManager->IsAutolockChanged.UnsubscribeAll(this);
    OptionsWindowControllerBase::OnUnsubscribe();
}

void LegacySettingsWindowController::OnAutolockChanged(bool isOn) {
    SettingsAnalytics::SendSettingsAction(isOn ? SettingsAnalytics::kAutolockOn : SettingsAnalytics::kAutolockOff);
}

// Taps on the switches do not arrive here, as the view listens to the option rows' ItemClick; that
// is why the item can be read as an OptionsButtonType. Rows not listed send nothing from here.
void LegacySettingsWindowController::OnLegacyItemClick(TableItem item) {
    switch (item.As<OptionsButtonType>()) {
        case OptionsButtonType::Help: return SettingsAnalytics::SendSettingsAction(SettingsAnalytics::kHelp);
        case OptionsButtonType::About: return SettingsAnalytics::SendSettingsAction(SettingsAnalytics::kAbout);
        case OptionsButtonType::PrivacyRights:
            return SettingsAnalytics::SendSettingsAction(SettingsAnalytics::kPrivacyRights);
        case OptionsButtonType::PrivacyPreferences:
            return SettingsAnalytics::SendSettingsAction(SettingsAnalytics::kPrivacyPreferences);
        default: return;
    }
}

}  // namespace veltrix::screens
