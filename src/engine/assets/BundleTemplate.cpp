/*
 * Turns a template from a bundle into a tree of nodes by running the builder that its type names.
 * Builders live in a registry in the engine's state and are looked up at each `Instantiate`, so
 * one may be registered after the template was loaded. While it runs, a builder reads its
 * parameters through the getters and may instantiate further templates, which the registry's
 * nesting count limits. The bundle's own record notes the finished outermost trees, and `Revoke`
 * stops a template from making more.
 */
#include "engine/assets/BundleTemplate.h"

#include <map>

#include <nlohmann/json.hpp>

#include "engine/assets/Sprites.h"
#include "engine/base/Problems.h"
#include "engine/scene/Engine.h"

namespace veltrix::engine {
namespace {

/// Builders may instantiate the templates that their parameters name, so a bundle could make one contain itself.
constexpr int kMaxNesting = 8;
constexpr double kMaxNumber = 1e9;

// `nesting` counts the builder calls now in progress, across all templates. The transparent
// comparison lets a `string_view` be looked up without making a string.
struct Registry {
    std::map<std::string, BundleTemplate::Builder, std::less<>> builders;
    int nesting = 0;
};

}  // namespace

void BundleTemplate::RegisterBuilder(std::string name, Builder builder) {
    Engine::State<Registry>().builders[std::move(name)] = builder;
}

bool BundleTemplate::HasBuilder(std::string_view name) {
    return Engine::State<Registry>().builders.contains(name);
}

// The parameters must not be null, since the getters dereference them unchecked.
BundleTemplate::BundleTemplate(Bundle assets, const BundleAsset& asset, std::shared_ptr<const Json> parameters)
    : _assets(std::move(assets)), _name(asset.name), _builderName(asset.type), _parameters(std::move(parameters)) {}

Node* BundleTemplate::Instantiate(Node* parent) const {
    if (_revoked) {
        Problems::Report("Template " + _name + " is of a bundle that was unloaded");
        return nullptr;
    }
    Registry& registry = Engine::State<Registry>();
    const auto builder = registry.builders.find(_builderName);
    if (builder == registry.builders.end()) {
        Problems::ReportMissing("template", _builderName);
        return nullptr;
    }
    // Eight builder calls may be in progress at once; the ninth finds the count at 8 and makes
    // nothing.
    if (registry.nesting == kMaxNesting) {
        Problems::Report("Template " + _name + " is nested too deeply");
        return nullptr;
    }
    Node* root = nullptr;
    ++registry.nesting;
    // The decrement below relies on `Guarded` holding back what the builder throws; an exception
    // that got past would leave the count too high for good. After a throw `root` is still null.
    Guarded([&] { root = builder->second(*this, parent); });
    --registry.nesting;
    // Only the outermost tree is noted: destroying it takes the nested ones along.
    if (root && registry.nesting == 0) {
        std::vector<Ref<Node>>& trees = _assets._loaded->trees;
        std::erase_if(trees, [](const Ref<Node>& tree) { return !tree; });
        trees.emplace_back(root);
    }
    return root;
}

// Holders of the template keep a valid object, whose `Instantiate` now reports and gives null. The
// parameters stay readable.
void BundleTemplate::Revoke() const {
    _revoked = true;
    _assets.Unload();
}

// If the parameters are JSON but no object, such as an array, `find` finds nothing and the
// fallback is given.
std::string BundleTemplate::GetText(const std::string& key, std::string fallback) const {
    const auto value = _parameters->find(key);
    return value != _parameters->end() && value->is_string() ? value->get<std::string>() : std::move(fallback);
}

float BundleTemplate::GetNumber(const std::string& key, float fallback) const {
    const auto value = _parameters->find(key);
    if (value == _parameters->end() || !value->is_number()) return fallback;
    // Clamping comes before the cast, because a double beyond float's range has no defined
    // conversion: 1e300 becomes 1e9.
    return static_cast<float>(Clamp(value->get<double>(), -kMaxNumber, kMaxNumber));
}

bool BundleTemplate::GetFlag(const std::string& key, bool fallback) const {
    const auto value = _parameters->find(key);
    return value != _parameters->end() && value->is_boolean() ? value->get<bool>() : fallback;
}

Color BundleTemplate::GetColor(const std::string& key, Color fallback) const {
    return Color::Parse(GetText(key)).value_or(fallback);
}

// The bundle's own sprite goes before a built-in one of the same name. The choice falls on whether
// the manifest lists it, so a listed sprite that fails to decode gives null, not the built-in one.
SpritePtr BundleTemplate::GetSprite(const std::string& key) const {
    const std::string name = GetText(key);
    if (name.empty()) return nullptr;
    return _assets.Find(name, AssetKind::Sprite) ? _assets.LoadSprite(name) : Sprites::Get(name);
}

}  // namespace veltrix::engine
