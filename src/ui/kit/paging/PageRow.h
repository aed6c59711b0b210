#pragma once

#include "engine/ui/Ui.h"
#include "ui/kit/paging/DragListener.h"

namespace veltrix::kit {

/// A clipped area in which the strip follows the finger, with a `DragListener` on its root. Get both with `Into`.
/// `dragsAtOnce` suits a mover that has a threshold.
ui::Element PageArea(ui::Element strip, bool dragsAtOnce = true);

/// The strip for a `PageRow`.
ui::Element PageStrip();

/// Pages of one width, side by side on a strip.
class PageRow {
public:
    explicit PageRow(Node* strip = nullptr) : _strip(strip) {}

    Node* Strip() const { return _strip; }
    const std::vector<Ref<Node>>& Pages() const { return _pages; }
    int Count() const { return _count; }
    float PageWidth() const { return _pageWidth; }

    /// Sizes the strip, and forgets the pages without destroying them.
    void PrepareViewer(int count, float pageWidth);
    /// Makes a child of the strip its next full-height column.
    void AddPage(Node& page);
    /// Destroys the pages.
    void ClearPages();

private:
    Ref<Node> _strip;
    std::vector<Ref<Node>> _pages;
    int _count = 0;
    float _pageWidth = 0;
};

}  // namespace veltrix::kit
