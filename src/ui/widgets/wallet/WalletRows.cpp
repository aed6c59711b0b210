/*
 * Splits items into rows centred under a parent and stacks the rows from the top. `Update` has to
 * come first, since `Arrange` and `Measure` only walk the rows it made. `Measure` returns the
 * height that `Arrange` would, but moves nothing.
 */
#include "ui/widgets/wallet/WalletRows.h"

#include <span>

namespace veltrix::widgets {

namespace {

std::span<Node* const> ItemsOfRow(const std::vector<Node*>& items, size_t row, const RowSettings& settings) {
    const size_t perRow = settings.elementsPerRow;
    // Clamped so that a row past the end is empty: five items at two per row give row 2 one item
    // and row 3 none.
    const size_t first = std::min(row * perRow, items.size());
    return std::span(items).subspan(first, std::min(perRow, items.size() - first));
}

Vec2 SizeOfRow(std::span<Node* const> items, float space) {
    if (items.empty()) return {0, 0};
    // Starting one gap below zero leaves gaps only between items: widths 72 and 68 with a gap of 8
    // give 148.
    Vec2 size{-space, 0};
    for (const Node* item : items) size = {size.x + space + item->Width(), std::max(size.y, item->Height())};
    return size;
}

}  // namespace

void WalletRows::Update(Node& parent, int itemCount, const RowSettings& settings, bool upperInFront) {
    // Rounds up, so five items at two per row need three rows and no items need none.
    // `elementsPerRow` must be at least 1.
    const int count = (itemCount + settings.elementsPerRow - 1) / settings.elementsPerRow;
    if (count == Count()) return;

    for (const Ref<Node>& row : std::exchange(_rows, {})) Destroy(row.Get());
    for (int i = 0; i < count; ++i) {
        Node* row = Node::Create("Row", &parent);
        row->SetAnchors({0.5f, 1}, {0.5f, 1});
        row->SetPivot({0.5f, 1});
        // Each lower row goes before the upper ones among the siblings, while `_rows` stays in
        // order from the top.
        if (upperInFront) row->SetAsFirstSibling();
        _rows.emplace_back(row);
    }
}

float WalletRows::Arrange(const std::vector<Node*>& items, const RowSettings& settings) const {
    float y = 0;
    for (size_t i = 0; i < _rows.size(); ++i) {
        Node& row = *_rows[i];
        const std::span<Node* const> rowItems = ItemsOfRow(items, i, settings);
        float x = 0;
        for (Node* item : rowItems) {
            const Vec2 size = item->Size();
            if (item->Parent() != &row) item->SetParent(&row);
            item->SetAnchors({0, 1}, {0, 1});
            item->SetOffsets({x, -size.y}, {x + size.x, 0});
            x += size.x + settings.space.x;
        }
        row.SetSize(SizeOfRow(rowItems, settings.space.x));
        row.SetAnchoredPosition({0, -y});
        y += row.Height() + settings.space.y;
    }
    // Takes off the gap after the last row: two rows of 32 with a gap of 8 reach 80 and return 72.
    return _rows.empty() ? 0 : y - settings.space.y;
}

float WalletRows::Measure(const std::vector<Node*>& items, const RowSettings& settings) const {
    float height = 0;
    for (size_t i = 0; i < _rows.size(); ++i) {
        height += SizeOfRow(ItemsOfRow(items, i, settings), 0).y + (i > 0 ? settings.space.y : 0);
    }
    return height;
}

}  // namespace veltrix::widgets
