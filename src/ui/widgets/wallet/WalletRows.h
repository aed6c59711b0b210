#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace veltrix::widgets {

struct RowSettings {
    /// Between items, and between rows.
    Vec2 space{0, 0};
    int elementsPerRow = 3;
};

/// Centred rows of chips or badges, from the top of their parent down.
class WalletRows {
public:
    /// Makes the rows anew, unless there are just enough for that many items. With `upperInFront`, each row is drawn
    /// over the one below it.
    void Update(Node& parent, int itemCount, const RowSettings& settings, bool upperInFront = false);
    /// Deals the items to the rows at their present sizes, and gives the height of the whole.
    float Arrange(const std::vector<Node*>& items, const RowSettings& settings) const;
    /// What `Arrange` would give.
    float Measure(const std::vector<Node*>& items, const RowSettings& settings) const;

    int Count() const { return static_cast<int>(_rows.size()); }

private:
    std::vector<Ref<Node>> _rows;
};

template <class T>
std::vector<Node*> NodesOf(const std::vector<Ref<T>>& components) {
    std::vector<Node*> nodes;
    for (const Ref<T>& component : components) nodes.push_back(component->GetNode());
    return nodes;
}

}  // namespace veltrix::widgets
