#pragma once

#include "engine/ui/builder/Element.h"
#include "ui/framework/windows/layout/SafeAreaBase.h"

namespace veltrix::ui {

/// Sizes up to four nodes to the insets, so that backgrounds can fill them and layouts can keep clear of them.
class SafeAreaBorders : public SafeAreaBase {
public:
    /// Any may be null.
    struct Borders {
        Ref<Node> top;
        Ref<Node> bottom;
        Ref<Node> left;
        Ref<Node> right;
    };

    explicit SafeAreaBorders(bool autoApply = true) : _autoApply(autoApply) {}

    /// Covers its parent, which should cover the screen, with a bare node along each edge.
    static Element Template();

    Node* Top() const { return _borders.top; }
    Node* Bottom() const { return _borders.bottom; }
    Node* Left() const { return _borders.left; }
    Node* Right() const { return _borders.right; }
    void SetBorders(const Borders& borders) { _borders = borders; }
    /// The node that spans the screen. Without one nothing is applied.
    void SetFullScreen(Node* fullScreen);

    /// The frame check covers it.
    void OnRotate(QuilScreenOrientation) override {}

protected:
    void Start() override;
    std::optional<Vec2> MeasureFullScreen() override;
    void Fit(const Rect& area, Vec2 fullSize) override;

private:
    Element Compose();

    Ref<Node> _fullScreen;
    Borders _borders;
    bool _autoApply;
};

}  // namespace veltrix::ui
