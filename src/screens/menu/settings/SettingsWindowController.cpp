#include "screens/menu/settings/SettingsWindowController.h"

#include <algorithm>

#include "core/container/ProjectContext.h"
#include "game_data/profiles/UserProfileManager.h"
#include "game_services/Constants.h"
#include "game_services/analytics/SettingsAnalytics.h"
#include "game_services/feedback/HapticController.h"

namespace veltrix::screens {

using core::ProjectContext;
using game_services::SettingsAnalytics;
using Profile = game_data::UserProfileManager;

namespace {

struct Preference {
    SettingsButtonType type;
    bool (Profile::*get)() const;
    void (Profile::*set)(bool);
    Event<bool> Profile::* changed;
    const char* onAction;
    const char* offAction;
};

constexpr Preference kPreferences[] = {
    {SettingsButtonType::Sound, &Profile::IsSound, &Profile::SetIsSound, &Profile::IsSoundChanged,
     SettingsAnalytics::kSoundOn, SettingsAnalytics::kSoundOff},
    {SettingsButtonType::Music, &Profile::IsMusic, &Profile::SetIsMusic, &Profile::IsMusicChanged,
     SettingsAnalytics::kMusicOn, SettingsAnalytics::kMusicOff},
    {SettingsButtonType::AutoLock, &Profile::IsAutolock, &Profile::SetIsAutolock, &Profile::IsAutolockChanged,
     SettingsAnalytics::kAutolockOn, SettingsAnalytics::kAutolockOff},
    {SettingsButtonType::Vibration, &Profile::IsVibration, &Profile::SetIsVibration, &Profile::IsVibrationChanged,
     SettingsAnalytics::kVibrationOn, SettingsAnalytics::kVibrationOff},
};

}  // namespace

ui::Element SettingsTableContent::Template() {
    return ui::View<SettingsTableContent>([](SettingsTableContent& content) {
        using enum SettingsButtonType;
        using Tint = themes::CommonThemeColor;
        return content.ComposeList(
            {{TableCell::ToggleRow(Sound, {"settings_sound", "volume_up", Tint::QuilBlue}),
              TableCell::ToggleRow(Music, {"settings_music", "music_note", Tint::QuilIndigo}),
              TableCell::ToggleRow(Vibration, {"settings_vibration", "vibration", Tint::QuilOrange}),
              TableCell::ToggleRow(AutoLock, {"settings_auto_lock", "screen_lock_portrait", Tint::QuilGray})}});
    });
}

void SettingsTableContent::ShowLogic() {
    if (auto* profile = ProjectContext::GetInstance<Profile>()) {
        _followingProfile.emplace();
        for (const Preference& preference : kPreferences) {
            (profile->*preference.changed).Subscribe(&*_followingProfile, [this, type = preference.type](bool isOn) {
                SetItemValue(type, isOn, /*animated=*/true);
                if (type != SettingsButtonType::Vibration || !isOn) return;
                if (auto* haptics = ProjectContext::GetInstance<game_services::HapticController>())
                    haptics->Play(platform::HapticPattern::Selection);
            });
            SetItemValue(preference.type, (profile->*preference.get)(), /*animated=*/false);
        }
    }
    TableWindowContent::ShowLogic();
}

void SettingsTableContent::HideLogic() {
    _followingProfile.reset();
    TableWindowContent::HideLogic();
}

void SettingsTableContent::OnItemClickInternal(TableItem type) {
    kit::PlayClick();
    const std::optional<bool> wasOn = GetItemValue(type);
    auto* profile = ProjectContext::GetInstance<Profile>();
    if (!wasOn || !profile) return;
    const auto* preference = std::ranges::find(kPreferences, type.As<SettingsButtonType>(), &Preference::type);
    if (preference == std::end(kPreferences)) throw std::out_of_range("itemType");
    (profile->*preference->set)(!*wasOn);
    SettingsAnalytics::SendSettingsAction((profile->*preference->get)() ? preference->onAction : preference->offAction);
}

ui::Element SettingsWindowView::Template() {
    return ui::View<SettingsWindowView>(
        [](SettingsWindowView& view) { return view.Compose("options_settings", SettingsTableContent::Template()); });
}

std::string SettingsWindowController::ScreenId() const {
    return game_services::constants::screen_id::kSettings;
}

}  // namespace veltrix::screens
