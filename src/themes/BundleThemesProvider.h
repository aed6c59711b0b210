#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Bundle.h"
#include "engine/base/Object.h"
#include "themes/IThemeProvider.h"

namespace veltrix::themes {

/// A themed sprite in a bundle: the name of a sprite of the bundle, or else of a built-in one, as a text or as
/// {"name": "...", "ppu": 2}.
struct ThemeSpriteSetting {
    std::string name;
    float ppu = 1;
};

/// One theme's values by string key.
struct ThemeStringKeysSetting {
    std::map<std::string, Color> colors;
    std::map<std::string, ThemeSpriteSetting> sprites;
    std::map<std::string, bool> states;

    static constexpr auto Schema() {
        return SettingsSchema{Setting("colors", &ThemeStringKeysSetting::colors),
                              Setting("sprites", &ThemeStringKeysSetting::sprites),
                              Setting("states", &ThemeStringKeysSetting::states)};
    }
};

/// The values for the app theme of that name (`Key`), or for any theme that no pair serves (`IsDefault`).
struct ThemePairSetting {
    std::string key;
    bool isDefault = false;
    ThemeStringKeysSetting theme;

    static constexpr auto Schema() {
        return SettingsSchema{Setting("Key", &ThemePairSetting::key),
                              Setting("IsDefault", &ThemePairSetting::isDefault),
                              Setting("Theme", &ThemePairSetting::theme)};
    }
};

/// The settings asset of a bundle's themes:
///
///     {"$type": "ThemesProvider", "themes": [
///         {"Key": "light", "IsDefault": true, "Theme": {
///             "colors": {"um_ev_core_popup_title": "#2E2A3B"},
///             "sprites": {"um_ev_core_popup_bg": "popup_bg", "badge": {"name": "badge", "ppu": 2}},
///             "states": {"um_ev_core_shows_glow": true}}}]}
struct ThemesProviderSettings {
    static constexpr std::string_view kSettingsType = "ThemesProvider";

    std::vector<ThemePairSetting> themes;

    static constexpr auto Schema() { return SettingsSchema{Setting("themes", &ThemesProviderSettings::themes)}; }
};

/// Themed values that a bundle brings, for the app's current theme. Register it with `ThemeManager` to answer what
/// the catalogue does not, or ask it directly, as event screens do. The sprites are loaded with it, so it outlives
/// the bundle.
class BundleThemesProvider final : public Object, public IThemeProvider {
public:
    /// From the `ThemesProvider` settings of that name, set to the app's current theme. Null when there are none.
    static std::shared_ptr<BundleThemesProvider> Load(const Bundle& bundle, std::string_view name);
    /// From a bundle's first `ThemesProvider` settings.
    static std::shared_ptr<BundleThemesProvider> LoadFirst(const Bundle& bundle);
    BundleThemesProvider(const Bundle& bundle, const ThemesProviderSettings& settings);

    /// The first pair of that key, else the first default pair, else none: then nothing is answered.
    void SetTheme(const std::string& themeName);
    /// The key of the pair in use; empty with none.
    const std::string& CurrentKey() const;

    std::optional<Color> GetColor(const std::string& key) const override;
    std::optional<ThemeSprite> GetSpriteExtended(const std::string& key) const override;
    std::optional<bool> GetState(const std::string& key) const override;
    void ThemeChanged(const std::string& themeName) override { SetTheme(themeName); }

private:
    struct Pair {
        std::string key;
        bool isDefault = false;
        ThemeTable table;
    };

    std::vector<Pair> _pairs;
    const Pair* _current = nullptr;
};

}  // namespace veltrix::themes

/// A sprite may be written as its name alone.
template <>
struct veltrix::engine::SettingsCodec<veltrix::themes::ThemeSpriteSetting> {
    static void Read(const SettingsReader& in, themes::ThemeSpriteSetting& value) {
        if (in.IsText()) {
            value = {in.Text()};
            return;
        }
        if (!in.IsObject()) in.Fail("a sprite's name, or an object with \"name\" and \"ppu\"");
        if (const auto name = in.Member("name")) SettingsCodec<std::string>::Read(*name, value.name);
        if (const auto ppu = in.Member("ppu")) SettingsCodec<float>::Read(*ppu, value.ppu);
        in.NoteUnknown({"name", "ppu"});
    }
    static void Write(SettingsWriter out, const themes::ThemeSpriteSetting& value) {
        out.MakeObject();
        out.Member("name").SetText(value.name);
        out.Member("ppu").SetNumber(value.ppu);
    }
};
