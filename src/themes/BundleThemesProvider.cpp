/*
 * Turns a bundle's theme settings into one table per pair and answers look-ups from the pair
 * chosen for the current theme. The constructor fills the tables and then calls `SetTheme`; a
 * later theme change only moves `_current`. That pointer leads into `_pairs`, so the vector must
 * not grow or be reordered once a pair is chosen.
 */
#include "themes/BundleThemesProvider.h"

#include "engine/assets/Sprites.h"
#include "themes/ThemeManager.h"

namespace veltrix::themes {

std::shared_ptr<BundleThemesProvider> BundleThemesProvider::Load(const Bundle& bundle, std::string_view name) {
    const auto settings = bundle.LoadSettings<ThemesProviderSettings>(name);
    return settings ? std::make_shared<BundleThemesProvider>(bundle, *settings) : nullptr;
}

std::shared_ptr<BundleThemesProvider> BundleThemesProvider::LoadFirst(const Bundle& bundle) {
    const auto settings = bundle.LoadFirstSettings<ThemesProviderSettings>();
    return settings ? std::make_shared<BundleThemesProvider>(bundle, *settings) : nullptr;
}

BundleThemesProvider::BundleThemesProvider(const Bundle& bundle, const ThemesProviderSettings& settings) {
    for (const ThemePairSetting& source : settings.themes) {
        // The reference is good for this pass only, as the next `emplace_back` may move the pairs.
        Pair& pair = _pairs.emplace_back(source.key, source.isDefault, ThemeTable{source.key});
        pair.table.colors.insert(source.theme.colors.begin(), source.theme.colors.end());
        pair.table.states.insert(source.theme.states.begin(), source.theme.states.end());
        for (const auto& [key, sprite] : source.theme.sprites) {
            // A sprite of the bundle wins over a built-in one of the same name.
            const SpritePtr loaded = bundle.Find(sprite.name, AssetKind::Sprite) ? bundle.LoadSprite(sprite.name)
                                                                                 : Sprites::Get(sprite.name);
            // A name that gives no sprite adds no entry, so the table holds no null sprite.
            if (loaded) pair.table.sprites[key] = {loaded, sprite.ppu};
        }
    }
    // Comes last because it searches the finished pairs. With no theme name to be had, the empty
    // text normally leads to the default pair.
    SetTheme(ThemeManager::ThemeName().value_or(""));
}

// An exact key wins even when it comes after the default. With a default "light" followed by
// "dark", asking for "dark" first notes "light" and then replaces it, while "sepia" runs to the
// end and keeps "light".
void BundleThemesProvider::SetTheme(const std::string& themeName) {
    _current = nullptr;
    for (const Pair& pair : _pairs) {
        if (pair.key == themeName) {
            _current = &pair;
            return;
        }
        if (pair.isDefault && !_current) _current = &pair;
    }
}

const std::string& BundleThemesProvider::CurrentKey() const {
    // Static because the method returns a reference, which must outlive the call.
    static const std::string kNone;
    return _current ? _current->key : kNone;
}

std::optional<Color> BundleThemesProvider::GetColor(const std::string& key) const {
    return _current ? _current->table.Find(&ThemeTable::colors, key) : std::nullopt;
}

std::optional<ThemeSprite> BundleThemesProvider::GetSpriteExtended(const std::string& key) const {
    return _current ? _current->table.Find(&ThemeTable::sprites, key) : std::nullopt;
}

std::optional<bool> BundleThemesProvider::GetState(const std::string& key) const {
    return _current ? _current->table.Find(&ThemeTable::states, key) : std::nullopt;
}

}  // namespace veltrix::themes
