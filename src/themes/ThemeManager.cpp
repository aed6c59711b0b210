/*
 * Finds themed colours, sprites and states for the current theme and spreads the news when it
 * changes. The static look-ups ask the instance's catalogue first, then the providers in the order
 * they were registered. A change runs from `SetTheme` through the data controller, which saves it,
 * to `ThemeChanged`, which tells the providers and then raises the event.
 */
#include "themes/ThemeManager.h"

#include "engine/base/Problems.h"
#include "engine/scene/Engine.h"

namespace veltrix::themes {

namespace {

// Kept apart from any one manager, so providers and listeners can be added before `Init`.
struct ThemeStatics {
    Ref<ThemeManager> instance;
    std::vector<Ref<IThemeProvider>> providers;
    Event<> themeChanged;
};

ThemeStatics& Statics() {
    return Engine::State<ThemeStatics>();
}

/// `ask` suits the manager and the providers alike. A miss is reported as a missing `kind`, if there is one.
template <class Ask>
auto LookUp(const ThemeKey& key, Ask ask, std::string_view kind) -> decltype(ask(*Statics().instance)) {
    // Without an instance even the registered providers are not asked, and no miss is reported.
    if (!Statics().instance) return std::nullopt;
    if (auto value = ask(*Statics().instance)) return value;
    for (const IThemeProvider* provider : Statics().providers) {
        if (auto value = provider ? ask(*provider) : std::nullopt) return value;
    }
    // An empty `kind` is how a caller asks for silence; a key that is empty or "None" is silent
    // too.
    if (!kind.empty() && !key.IsNone()) Problems::ReportMissing(kind, key.text);
    return std::nullopt;
}

}  // namespace

ThemeManager::ThemeManager() : _dataController({this, &ThemeManager::ThemeChanged}) {}

// `Load` sets the id without calling back, hence no event. The instance is set last, so static
// look-ups cannot reach this manager through it before its id and catalogue are in place.
void ThemeManager::Init(std::shared_ptr<const ThemesCatalog> catalog, core::IDataProvider* migrationSource) {
    _dataController.Load(migrationSource);
    _catalog = std::move(catalog);
    Statics().instance = this;
}

ThemeManager* ThemeManager::Instance() {
    return Statics().instance;
}

std::vector<std::string> ThemeManager::GetThemeNames() const {
    std::vector<std::string> names;
    // A theme without a name still takes a place, as an empty text, so that an index in the list
    // equals the theme's id.
    for (int id = 0; _catalog && id < _catalog->Count(); ++id) names.push_back(_catalog->GetThemeName(id).value_or(""));
    return names;
}

std::optional<Color> ThemeManager::GetColor(const ThemeKey& key) const {
    return _catalog ? _catalog->GetColor(Theme(), key.text) : std::nullopt;
}

std::shared_ptr<Sprite> ThemeManager::GetSprite(const ThemeKey& key) const {
    return GetSpriteExtended(key).value_or(ThemeSprite()).sprite;
}

std::optional<ThemeSprite> ThemeManager::GetSpriteExtended(const ThemeKey& key) const {
    return _catalog ? _catalog->GetSpriteExtended(Theme(), key.text) : std::nullopt;
}

std::optional<bool> ThemeManager::GetState(const ThemeKey& key) const {
    return _catalog ? _catalog->GetState(Theme(), key.text) : std::nullopt;
}

int ThemeManager::ThemeStatic() {
    return Instance() ? Instance()->Theme() : -1;
}

void ThemeManager::SetThemeStatic(int themeId) {
    if (Instance()) Instance()->SetTheme(themeId);
}

// An instance without a catalogue gives 0, which tells it from no instance at all.
int ThemeManager::ThemeCount() {
    if (!Instance()) return -1;
    return Instance()->_catalog ? Instance()->_catalog->Count() : 0;
}

std::optional<std::string> ThemeManager::ThemeName() {
    const ThemeManager* manager = Instance();
    return manager && manager->_catalog ? manager->_catalog->GetThemeName(ThemeStatic()) : std::nullopt;
}

std::optional<Color> ThemeManager::GetColorStatic(const ThemeKey& key, bool isOptional) {
    // `key.text` suits both kinds of source: a provider takes a string, and the manager turns it
    // back into a `ThemeKey`.
    return LookUp(key, [&](const auto& source) { return source.GetColor(key.text); }, isOptional ? "" : "colour");
}

std::shared_ptr<Sprite> ThemeManager::GetSpriteStatic(const ThemeKey& key, bool isOptional) {
    return GetSpriteExtendedStatic(key, isOptional).value_or(ThemeSprite()).sprite;
}

std::optional<ThemeSprite> ThemeManager::GetSpriteExtendedStatic(const ThemeKey& key, bool isOptional) {
    const auto ask = [&](const auto& source) { return source.GetSpriteExtended(key.text); };
    return LookUp(key, ask, isOptional ? "" : "sprite");
}

std::optional<bool> ThemeManager::GetStateStatic(const ThemeKey& key) {
    // States have no `isOptional`: a missing one is never reported, and the caller has to handle
    // an empty answer.
    return LookUp(key, [&](const auto& source) { return source.GetState(key.text); }, "");
}

void ThemeManager::RegisterThemeProvider(IThemeProvider* provider) {
    auto& providers = Statics().providers;
    // A provider already in the list keeps its place, so it is asked and told once, and its rank
    // among the others does not change.
    if (provider && std::find(providers.begin(), providers.end(), provider) == providers.end()) {
        providers.push_back(provider);
    }
}

bool ThemeManager::UnregisterThemeProvider(IThemeProvider* provider) {
    return std::erase(Statics().providers, provider) > 0;
}

Event<>& ThemeManager::OnThemeChanged() {
    return Statics().themeChanged;
}

void ThemeManager::ThemeChanged(int themeId) {
    // When the id has no name in the catalogue, the providers are not told and keep the theme they
    // had; the event is raised all the same.
    if (const auto name = _catalog ? _catalog->GetThemeName(themeId) : std::nullopt) {
        // Loops over a copy, because a provider may register or unregister one while it is being
        // told, which would upset a loop over the list itself.
        for (IThemeProvider* provider : std::vector(Statics().providers)) {
            if (provider) provider->ThemeChanged(*name);
        }
    }
    // Raised after the providers have switched, so listeners that look values up again get those
    // of the new theme.
    InvokeThemeChange();
}

}  // namespace veltrix::themes
