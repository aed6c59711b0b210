/*
 * Shows four switches and keeps them in step with the user's profile in both directions. A tap
 * does not move a switch directly: it writes the opposite value to the profile, and the profile's
 * change event moves the switch, so a change made elsewhere takes the same path. One table of
 * member pointers drives reading, writing, subscribing and analytics, in place of a branch per
 * setting. The content listens from show to hide, and rereads the values on show because changes
 * made while it was hidden were not heard.
 */
#include "screens/menu/settings/SettingsWindowController.h"

#include <algorithm>

#include "core/container/ProjectContext.h"
#include "game_data/profiles/UserProfileManager.h"
#include "game_services/Constants.h"
#include "game_services/analytics/SettingsAnalytics.h"
#include "game_services/feedback/HapticController.h"
#include "ui/kit/input/Click.h"

namespace veltrix::screens {

using core::ProjectContext;
using game_services::SettingsAnalytics;
using Profile = game_data::UserProfileManager;
using enum SettingsButtonType;

namespace {

// Holds pointers to members and no profile instance, so the table can be constexpr and is applied
// to the current profile through `->*` or `.*`.
struct Preference {
    SettingsButtonType type;
    bool (Profile::*get)() const;
    void (Profile::*set)(bool);
    Event<bool> Profile::* changed;
    const char* onAction;
    const char* offAction;
};

// A type should appear once, as the lookup on a tap takes the first match. A switch added to
// Table() needs an entry here too, or tapping it throws. The order here has no bearing on the
// order of the rows, which Table() sets.
constexpr Preference kPreferences[] = {
    {Sound, &Profile::IsSound, &Profile::SetIsSound, &Profile::IsSoundChanged, SettingsAnalytics::kSoundOn,
     SettingsAnalytics::kSoundOff},
    {Music, &Profile::IsMusic, &Profile::SetIsMusic, &Profile::IsMusicChanged, SettingsAnalytics::kMusicOn,
     SettingsAnalytics::kMusicOff},
    {AutoLock, &Profile::IsAutolock, &Profile::SetIsAutolock, &Profile::IsAutolockChanged,
     SettingsAnalytics::kAutolockOn, SettingsAnalytics::kAutolockOff},
    {Vibration, &Profile::IsVibration, &Profile::SetIsVibration, &Profile::IsVibrationChanged,
     SettingsAnalytics::kVibrationOn, SettingsAnalytics::kVibrationOff},
};

const TableCellsSettingsLibraryPtr& SettingsTableCellLibrary() {
    using Tint = themes::CommonThemeColor;
    // Built on the first call and shared by the rows from then on, as a local static is
    // initialized once.
    static const TableCellsSettingsLibraryPtr library = MakeCellLibrary({
        {Sound, {"volume_up", Tint::QuilBlue, "settings_sound"}},
        {Music, {"music_note", Tint::QuilIndigo, "settings_music"}},
        {Vibration, {"vibration", Tint::QuilOrange, "settings_vibration"}},
        {AutoLock, {"brightness_3", Tint::QuilGray, "settings_auto_lock"}},
    });
    return library;
}

ui::Element Toggle(SettingsButtonType type, const char* name) {
    return TableCellToggleBase::Template(type, SettingsTableCellLibrary()).Name(name);
}

}  // namespace

ui::Element SettingsTableContent::Table() {
    return TableBase::Template({Toggle(Sound, "SoundRow"), Toggle(Music, "MusicRow"), Toggle(Vibration, "VibrationRow"),
                                Toggle(AutoLock, "AutoLockRow")});
}

ui::Element SettingsTableContent::Template() {
    return TableWindowContentBase::Template<SettingsTableContent>({Table()});
}

void SettingsTableContent::OnInit(const std::any& data) {
    _userProfileManager = ProjectContext::GetInstance<Profile>();
    TableWindowContentBase::OnInit(data);
}

void SettingsTableContent::ShowLogic() {
    SubscribeToUserProfileManager();
    if (_userProfileManager) {
        for (const Preference& preference : kPreferences)
            SetItemValue(preference.type, (_userProfileManager.Get()->*preference.get)(), /*animated=*/false);
    }
    TableWindowContentBase::ShowLogic();
}

void SettingsTableContent::HideLogic() {
    UnsubscribeFromUserProfileManager();
    TableWindowContentBase::HideLogic();
}

void SettingsTableContent::OnUnload() {
    // Repeats what HideLogic does; after a hide, the flag turns this call into a no-op.
    UnsubscribeFromUserProfileManager();
    TableWindowContentBase::OnUnload();
}

void SettingsTableContent::SubscribeToUserProfileManager() {
    if (_isSubscribedToUserProfileManager || !_userProfileManager) return;
    for (const Preference& preference : kPreferences) {
        (_userProfileManager.Get()->*preference.changed).Subscribe(this, [this, type = preference.type](bool isOn) {
            OnPreferenceChanged(type, isOn);
        });
    }
    _isSubscribedToUserProfileManager = true;
}

void SettingsTableContent::UnsubscribeFromUserProfileManager() {
    if (!_isSubscribedToUserProfileManager) return;
    if (_userProfileManager) {
        for (const Preference& preference : kPreferences)
            (_userProfileManager.Get()->*preference.changed).UnsubscribeAll(this);
    }
    _isSubscribedToUserProfileManager = false;
}

void SettingsTableContent::OnPreferenceChanged(SettingsButtonType type, bool isOn) {
    SetItemValue(TableItem(type), isOn, /*animated=*/true);
    // Turning vibration on plays a sample at once, so the user can feel the effect. Turning it
    // off, or changing another switch, stops here.
    if (type != Vibration || !isOn) return;
    if (auto* haptics = ProjectContext::GetInstance<game_services::HapticController>())
        haptics->Play(platform::HapticPattern::Selection);
}

void SettingsTableContent::OnItemClickInternal(TableItem type) {
    kit::PlayClick();
    bool wasOn = false;
    // The old value comes from the row, not from the profile. A type that no table can answer
    // leaves here before the profile is touched.
    if (!GetItemValue(type, wasOn) || !_userProfileManager) return;
    const auto* preference = std::ranges::find(kPreferences, type.As<SettingsButtonType>(), &Preference::type);
    if (preference == std::end(kPreferences)) throw std::out_of_range("itemType");
    Profile& profile = *_userProfileManager;
    (profile.*preference->set)(!wasOn);
    // The value is read back, so the report names what the profile holds after the setter. With
    // Music shown on, `wasOn` is true and SetIsMusic(false) runs; once IsMusic() gives false,
    // kMusicOff is sent.
    SettingsAnalytics::SendSettingsAction((profile.*preference->get)() ? preference->onAction : preference->offAction);
}

ui::Element SettingsWindowView::Template() {
    return ui::View<SettingsWindowView>([](SettingsWindowView& view) {
        // The bar has its buttons only, no title.
        return view.Compose("", SettingsTableContentWrap::Template());
    });
}

std::string SettingsWindowController::ScreenId() const {
    return game_services::constants::screen_id::kSettings;
}

}  // namespace veltrix::screens
