/*
 * Shows a very long list whose row views are reused, together with a header that reports the
 * picked row. The page is the list's data source: Awake connects the two and reloads, and the list
 * then asks the page for the row count, the sizes and a filled row for an index. Taps travel the
 * other way, from a row's button through its event to the page, which writes the header.
 */
#include "driver/Sample.h"
#include "driver/Windows.h"
#include "ui/framework/Windows.h"
#include "ui/kit/Kit.h"
#include "ui/kit/scroll/RecyclingScrollView.h"

namespace veltrix::driver {
namespace {

constexpr int kRowCount = 10'000;

class LongListRow : public kit::RecyclingCell {
public:
    static ui::Element Template() { return ui::View<LongListRow>(&LongListRow::Compose); }

    Ref<Label> title;
    Ref<Label> detail;
    /// With the cell that the row shows at the tap.
    Event<int> picked;

private:
    ui::Element Compose() {
        return ui::Padded({16, 4},
                          ui::Row({.spacing = 12, .padding = {16, 0}},
                                  ui::Circle(36, palette::kBlue).Add(ui::Icon("star", 20, Color::White())),
                                  ui::Column(ui::Text("", {.size = 17, .weight = FontWeight::Bold}).Into(title),
                                             ui::Text("", {.size = 13, .color = palette::kInk}).Into(detail))
                                      .Flex(),
                                  kit::Button("common_ok", kit::Primary, {.size = kit::Small})
                                      .Width(88)
                                      .OnTap({this, [this] { picked.Raise(DataIndex()); }}))
                              .Background({.color = palette::kWhite, .radius = 16}));
    }
};

/// Ten thousand rows, every third one taller, of which only those near the screen have views; a row's button
/// names it in the header.
class LongListPage : public ui::AbstractWindowViewController, public kit::IRecyclingDataSource {
public:
    static ui::Element Template() { return ui::View<LongListPage>(&LongListPage::Compose); }

    std::string ScreenId() const override { return "kit_long_list"; }

    int GetNumberOfCells(const kit::RecyclingScrollView&) override { return kRowCount; }
    // The remainder is zero for indexes 0, 3, 6 and so on, so the rows titled 1, 4 and 7 are 104
    // high and those between them 72.
    float GetCellViewSize(const kit::RecyclingScrollView&, int dataIndex) override { return dataIndex % 3 ? 72 : 104; }

    kit::RecyclingCell* GetCellView(kit::RecyclingScrollView& list, int dataIndex) override {
        // The cast holds because LongListRow's template is the one template this page gives the
        // list.
        auto* row = static_cast<LongListRow*>(list.GetCellView({0, LongListRow::Template()}));
        // A reused row still has its subscription. Without this check each reuse would add
        // another, and one tap would call Picked several times.
        if (!row->picked.HasSubscribers()) row->picked.Subscribe(this, &LongListPage::Picked);
        // Both texts are set on each request, since a reused row still shows those of its former
        // index.
        row->title->SetText(fmt::format("Row {}", dataIndex + 1));
        // The view count is the one at the time of filling, so rows on screen can show different
        // numbers.
        row->detail->SetText(fmt::format("{} views for {} rows", _list->CreatedViewCount(), kRowCount));
        return row;
    }

private:
    ui::Element Compose() {
        return ui::Box(
            ui::Fill(palette::kPale),
            ui::InSafeArea(
                {},
                ui::Column({.spacing = 8},
                           ui::Text("Pick a row", {.size = 20, .weight = FontWeight::Heavy}).Height(48).Into(_header),
                           kit::RecyclingList({.spacing = 4}).Flex().Into(_list))));
    }

    void Awake() override {
        // The source has to be set before the reload, which needs it to ask for rows. Compose must
        // have filled _list by now.
        _list->SetDataSource(this);
        _list->ReloadData();
    }

    void Picked(int dataIndex) { _header->SetText(fmt::format("Row {} picked", dataIndex + 1)); }

    Ref<Label> _header;
    Ref<kit::RecyclingScrollView> _list;
};

const Sample kLongList("kit_long_list", [](Driver& driver) {
    Windows(driver).Open<LongListPage>();
    WaitForScreen(driver, "kit_long_list");
});

}  // namespace
}  // namespace veltrix::driver
