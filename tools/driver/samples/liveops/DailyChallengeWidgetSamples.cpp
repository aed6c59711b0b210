/*
 * Shows a year of numbered days in the daily challenge's scroll controller, apart from the
 * calendar, together with the module's moving, rotating and gradient decorations. Compose builds
 * the page and binds the list; Awake then gives the list its row template and one WeekData per
 * week. The template id ties a week's data to the row that shows it, and each number ends up in a
 * DayChip as a std::any holding an int.
 */
#include <fmt/format.h>

#include "driver/Sample.h"
#include "driver/Windows.h"
#include "liveops/daily_challenge/calendar/DailyThemeColorKey.h"
#include "liveops/daily_challenge/widgets/DailyChallengeDecorations.h"
#include "liveops/daily_challenge/widgets/DailyChallengeScrollController.h"
#include "liveops/daily_challenge/widgets/DailyChallengeScrollRow.h"
#include "themes/Palette.h"
#include "themes/Themed.h"
#include "ui/framework/Windows.h"
#include "ui/kit/Kit.h"

namespace veltrix::driver {
namespace {

using namespace daily_challenge;

// 52 weeks cover 364 days, so day 365 needs a 53rd row. That row is not cut at the year's end: it
// runs from 365 to 371.
constexpr int kWeekCount = 53;
// Joins WeekData::GetTemplateId to the entry in `_templates`; both must use the same id or a week
// has no row to be shown in.
constexpr int kRowTemplate = 2;

/// A day of the year in a week's row.
class DayChip final : public DailyChallengeAbstractScrollRowElement {
public:
    static ui::Element Template() { return ui::View<DayChip>(&DayChip::Compose); }

    // The cast throws std::bad_any_cast for anything but an int, so the row data must hold plain
    // ints and not, say, strings or unsigned values.
    void SetData(const std::any& data) override { _number->SetText(fmt::format("{}", std::any_cast<int>(data))); }

private:
    ui::Element Compose() {
        // The label starts empty and gets its number in SetData, through the reference bound here.
        return ui::Circle(40, ui::Themed(DailyThemeColorKey::back_calendar_month))
            .Add(ui::Text("", {.size = 15,
                               .weight = FontWeight::Bold,
                               .color = ui::Themed(DailyThemeColorKey::text_calendar_day_unlocked)})
                     .Into(_number));
    }

    Ref<Label> _number;
};

/// The days of one week, numbered through the year.
struct WeekData final : DailyChallengeAbstractRowData {
    // Weeks count from 0 and days from 1: week 0 holds 1 to 7, week 1 holds 8 to 14.
    explicit WeekData(int week) {
        for (int day = 1; day <= 7; ++day) Data.emplace_back(week * 7 + day);
    }
    // The chip's 40 plus the row's padding of 8 on either side. Change it together with DayChip
    // and WeekRow, or the rows overlap or drift apart.
    float GetCellSize() const override { return 56; }
    int GetTemplateId() const override { return kRowTemplate; }
};

// The row is built in code, so the fields that DailyChallengeScrollRow works with are wired by
// hand. The row's own node is the parent of its cells. The layout group is expected to be there
// already from ui::Row, while the layout element is added if absent.
ui::Element WeekRow() {
    return ui::Row({.spacing = 4, .padding = {8, 8}})
        .With<DailyChallengeScrollRow>()
        .Set<DailyChallengeScrollRow>([](DailyChallengeScrollRow& row) {
            row._cellViewTemplate = DayChip::Template();
            row._cellParent = row.GetNode();
            row._layoutGroup = row.GetNode()->GetComponent<HorizontalLayoutGroup>();
            row._layoutElement = row.GetNode()->GetOrAddComponent<LayoutElement>();
            row._itemSize = SerializedFloat(40, 48);
            row._layoutGroupSettings = SerializedLayoutGroupSettings(kit::LayoutGroupSettings{.spacing = 6},
                                                                     kit::LayoutGroupSettings{.spacing = 12});
        });
}

/// The year's weeks as rows of the daily challenge's scroll controller, under a header that slides in with a turning
/// star and a band in the calendar's gradient colours.
class DailyChallengeRowsPage final : public ui::AbstractWindowViewController {
public:
    static ui::Element Template() { return ui::View<DailyChallengeRowsPage>(&DailyChallengeRowsPage::Compose); }

    std::string ScreenId() const override { return "dc_scroll_rows"; }

private:
    ui::Element Compose() {
        ui::Element band = ui::Fill(Color::White())
                               .With<ui::UIGradient>()
                               .With<DailyThemedGradient>()
                               .Set<DailyThemedGradient>([](DailyThemedGradient& gradient) {
                                   // The keys are stored as names, not enum values. Apply comes
                                   // last so that it finds both of them set.
                                   gradient._key1 = EnumName(DailyThemeColorKey::bg_gradient_top);
                                   gradient._key2 = EnumName(DailyThemeColorKey::bg_gradient_bottom);
                                   gradient.Apply();
                               })
                               .Name("Band");
        // At 45 degrees a second the star takes 8 seconds for a full turn. The mover's offset of
        // 80 is larger than the header's height of 64.
        ui::Element header =
            ui::Box(ui::Row({.spacing = 12, .padding = {16, 0}},
                            ui::Icon("star", 32, palette::kGold)
                                .With<DailyChallengeRotatingScript>()
                                .Set<DailyChallengeRotatingScript>(
                                    [](DailyChallengeRotatingScript& turn) { turn._degreePerSecond = 45; })
                                .Name("Star"),
                            ui::Text("A year, a week to a row", {.size = 20, .weight = FontWeight::Heavy}).Flex()))
                .Height(64)
                .With<DailyChallengeMovingObject>()
                .Set<DailyChallengeMovingObject>([](DailyChallengeMovingObject& mover) { mover._offset = 80; })
                .Name("Header");
        // The band comes first, so it lies behind the content and outside the safe area's insets.
        // The list flexes to take the height that the header leaves.
        return ui::Box(band, ui::InSafeArea({}, ui::Column({.spacing = 8}, header,
                                                           kit::RecyclingList({.spacing = 4})
                                                               .Flex()
                                                               .With<DailyChallengeScrollController>()
                                                               .Into(_rows)
                                                               .Name("Weeks"))));
    }

    void Awake() override {
        // Templates go in before the data, because the rows for that data are made from them.
        _rows->_templates = {{kRowTemplate, WeekRow()}};
        std::vector<CellDataPtr> weeks;
        for (int week = 0; week < kWeekCount; ++week) weeks.push_back(std::make_shared<WeekData>(week));
        _rows->SetData(std::move(weeks), 0, false);
    }

    Ref<DailyChallengeScrollController> _rows;
};

const Sample kRows("dc_scroll_rows", [](Driver& driver) {
    Windows(driver).Open<DailyChallengeRowsPage>();
    WaitForScreen(driver, "dc_scroll_rows");
});

}  // namespace
}  // namespace veltrix::driver
