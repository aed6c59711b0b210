#pragma once

#include <functional>

#include "engine/ui/builder/Element.h"
#include "ui/framework/windows/WindowContracts.h"

namespace veltrix::engine {
class BundleTemplate;
}

namespace veltrix::ui {

/// A recipe for a tree of nodes, with the type of the component on its root. The default one is "none".
class UiTemplate {
public:
    using Builder = std::function<Node*(Node* parent)>;

    UiTemplate() = default;
    UiTemplate(TypeKey type, Builder builder, QuilScreenOrientation orientation = QuilScreenOrientation::Everything);

    /// `UiTemplate::Of<ShopView>([skin] { return ShopView::Template(skin); })`. It is asked anew for each instance.
    template <class T>
    static UiTemplate Of(std::function<Element()> layout,
                         QuilScreenOrientation orientation = QuilScreenOrientation::Everything) {
        return FromLayout(TypeKey::Of<T>(), std::move(layout), orientation);
    }

    /// The type's own `static Element Template()`.
    template <class T>
    static UiTemplate Of() {
        return Of<T>([] { return T::Template(); });
    }

    /// A downloaded template that makes a `T`; none for null.
    template <class T>
    static UiTemplate FromBundle(std::shared_ptr<const BundleTemplate> source,
                                 QuilScreenOrientation orientation = QuilScreenOrientation::Everything) {
        return FromBundle(TypeKey::Of<T>(), std::move(source), orientation);
    }

    explicit operator bool() const { return _builder != nullptr; }
    /// Copies of one template are equal.
    bool operator==(const UiTemplate& other) const { return _builder == other._builder; }

    TypeKey Type() const { return _type; }
    QuilScreenOrientation Orientation() const { return _orientation; }
    /// Whether it makes that type or one derived from it.
    bool Matches(TypeKey type) const { return _builder && _type.DerivesFrom(type); }

    /// A new tree; null for none.
    Node* Instantiate(Node* parent) const { return _builder ? (*_builder)(parent) : nullptr; }

    /// The `T` on the root of a new tree; null, and no tree, when it makes something else.
    template <class T>
    T* Instantiate(Node* parent) const {
        Node* root = Instantiate(parent);
        T* component = root ? root->GetComponent<T>() : nullptr;
        if (!component) DestroyImmediate(root);
        return component;
    }

private:
    static UiTemplate FromLayout(TypeKey type, std::function<Element()> layout, QuilScreenOrientation orientation);
    static UiTemplate FromBundle(TypeKey type, std::shared_ptr<const BundleTemplate> source,
                                 QuilScreenOrientation orientation);

    TypeKey _type;
    std::shared_ptr<const Builder> _builder;
    QuilScreenOrientation _orientation = QuilScreenOrientation::Everything;
};

}  // namespace veltrix::ui
