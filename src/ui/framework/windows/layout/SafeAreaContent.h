#pragma once

#include "engine/ui/builder/Element.h"
#include "ui/framework/windows/layout/SafeAreaBase.h"

namespace veltrix::ui {

struct SafeAreaOptions {
    /// Without it the area is applied as the component starts.
    bool manualApply = false;
    bool ignoreTop = false;
    bool ignoreBottom = false;
};

/// Fits its node, which starts out covering the screen, between the top and bottom insets.
class SafeAreaContent : public SafeAreaBase {
public:
    explicit SafeAreaContent(SafeAreaOptions options = {}) : _options(options) {}

    /// The insets in canvas units, ignored or not.
    float BottomSafeAreaSize() const { return _bottomSafeAreaSize; }
    float TopSafeAreaSize() const { return _topSafeAreaSize; }

    void OnRotate(QuilScreenOrientation newOrientation) override;

protected:
    void Start() override;
    std::optional<Vec2> MeasureFullScreen() override;
    void Fit(const Rect& area, Vec2 fullSize) override;

private:
    SafeAreaOptions _options;
    QuilScreenOrientation _currentOrientation = QuilScreenOrientation::Nothing;
    float _bottomSafeAreaSize = 0;
    float _topSafeAreaSize = 0;
};

/// A `SafeAreaContent` named "Content" around the children. Its parent should cover the screen.
Element InSafeArea(const SafeAreaOptions& options);
Element InSafeArea(const SafeAreaOptions& options, const Content auto&... children) {
    return InSafeArea(options).Add(children...);
}
Element InSafeArea(const Content auto&... children) {
    return InSafeArea(SafeAreaOptions{}).Add(children...);
}

}  // namespace veltrix::ui
