#pragma once

#include <memory>
#include <string>

#include "engine/assets/Bundle.h"
#include "engine/base/Color.h"
#include "engine/scene/Node.h"

namespace veltrix::engine {

class BundleTemplate;

using BundleTemplatePtr = std::shared_ptr<const BundleTemplate>;

/// A bundle's recipe for a tree of nodes: the name of a builder that the game has, with parameters for it.
/// It keeps the bundle's content, so it still works after the bundle is unloaded, unless that was with what had been
/// loaded from it.
class BundleTemplate {
public:
    /// Makes the tree under `parent`, which may be null, and gives its root.
    using Builder = Node* (*)(const BundleTemplate& source, Node* parent);

    /// For this run of the engine. A later builder of the same name replaces the earlier.
    static void RegisterBuilder(std::string name, Builder builder);
    static bool HasBuilder(std::string_view name);

    BundleTemplate(Bundle assets, const BundleAsset& asset, std::shared_ptr<const Json> parameters);

    const std::string& Name() const { return _name; }
    const std::string& BuilderName() const { return _builderName; }

    /// A new tree. Null when the builder is unknown or throws, or the bundle was unloaded with what it had loaded,
    /// which goes to `Problems`.
    Node* Instantiate(Node* parent = nullptr) const;

    /// The `T` on the root of a new tree; null, and no tree, when the template makes something else.
    template <class T>
    T* Instantiate(Node* parent = nullptr) const {
        Node* root = Instantiate(parent);
        T* component = root ? root->GetComponent<T>() : nullptr;
        if (!component) DestroyImmediate(root);
        return component;
    }

    // For builders. A parameter that is absent or of another type gives the fallback.

    const Bundle& Assets() const { return _assets; }
    const Json& Parameters() const { return *_parameters; }
    std::string GetText(const std::string& key, std::string fallback = {}) const;
    float GetNumber(const std::string& key, float fallback = 0) const;
    bool GetFlag(const std::string& key, bool fallback = false) const;
    /// Written as "#RRGGBB" or "#RRGGBBAA".
    Color GetColor(const std::string& key, Color fallback = Color::White()) const;
    /// The sprite that the parameter names, from the bundle or else built in; null when the parameter is absent.
    std::shared_ptr<Sprite> GetSprite(const std::string& key) const;

private:
    friend class Bundle;

    /// For `Bundle::Unload` with what was loaded: makes nothing more and lets the content go.
    void Revoke() const;

    // Mutable because templates are shared as constants, while unloading the bundle ends them all the same.
    mutable Bundle _assets;
    mutable bool _revoked = false;
    std::string _name;
    std::string _builderName;
    std::shared_ptr<const Json> _parameters;
};

}  // namespace veltrix::engine
