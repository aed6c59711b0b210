/*
 * Builds and sizes two maintenance notices, a leaderboards panel and a block on the tournament
 * widget. Both look their texts up in the tournament's own translations before the game's, and
 * both take their height from the measured labels with a lower limit. The panel does everything in
 * one Configure call and returns its height. The block splits the work: UpdateTexts has to come
 * before GetHeight or UpdateLayout, or the heights are those of the earlier texts.
 */
#include "liveops/tournaments/ui/TournamentsMaintenanceViews.h"

#include <algorithm>

#include "core/screen/ScreenUtils.h"
#include "engine/ui/Ui.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "liveops/tournaments/TournamentsController.h"
#include "liveops/tournaments/resources/TournamentsPresentation.h"
#include "localization/Localize.h"
#include "localization/Localized.h"
#include "localization/rtl/RichTextExt.h"
#include "themes/Themed.h"

namespace veltrix::tournaments {

namespace {

void ShowTranslation(Label* label, const std::string& key, const TournamentsLocalizationController* texts) {
    // A null `texts` and a key it has no text for end the same way, with an empty string that
    // leads to the fallback.
    std::string text = texts ? texts->GetTranslation(key) : std::string();
    // A bundle without the text still shows the game's own.
    if (text.empty()) text = localization::Localize(key);
    localization::ShowText(label, std::move(text));
}

}  // namespace

// ---- LeaderboardsMaintenancePanel --------------------------------------------------------------------------------

ui::Element LeaderboardsMaintenancePanel::Template() {
    using Panel = LeaderboardsMaintenancePanel;
    return ui::View<Panel>([](Panel& panel) {
        // The row has half of kInnerOffsetsY above and half below, which makes up the whole
        // kInnerOffsetsY that Configure adds to the text; change the two together.
        return ui::Panel(
            {.color = ui::Themed("tn_popup_bg"), .radius = 14},
            ui::Row(
                {.spacing = 12, .padding = {16, kInnerOffsetsY / 2}},
                ui::Circle(36, ui::Themed("tn_maintenance_icon_circle_bg")).Add(ui::Icon("build", 20, Color::White())),
                ui::Text(ui::Localized("tournaments_maintenance_panel_text"),
                         {.size = 14, .color = ui::Themed("tn_description"), .align = TextAlignment::Left})
                    .Flex()
                    .Into(panel._text)));
    });
}

// Settles the width first and the height after it, because the height of wrapped text depends on
// the width. The returned height is the one just set, for the caller to lay out around.
// `widthLimit` matters only on tablets.
float LeaderboardsMaintenancePanel::Configure(float widthLimit) {
    Node& rt = *GetNode();
    // A layout that holds the panel sizes it by its wishes, a free one by its rectangle: both are set.
    LayoutElement* wishes = rt.GetComponent<LayoutElement>();
    // An element already there is reused, so repeated calls don't add a second one.
    if (!wishes) wishes = rt.AddComponent<LayoutElement>();
    if (core::ScreenUtils::IsTablet()) {
        // Centred at the parent's top, and never wider than kTabletWidth however much room the
        // caller offers.
        const float width = std::min(widthLimit, kTabletWidth);
        rt.SetAnchors({0.5f, 1}, {0.5f, 1});
        rt.SetWidth(width);
        wishes->SetPreferredWidth(width);
    } else {
        rt.SetAnchors({0, 1}, {1, 1});
        // With anchors at both sides, 0 means exactly the parent's width. The height is kept only
        // until it is set below.
        rt.SetSizeDelta({0, rt.SizeDelta().y});
        // Overwrites a fixed width that the tablet branch may have set in an earlier call.
        wishes->SetPreferredWidth(-1);
    }
    float textHeight = 0;
    if (_text) {
        _text->SetWrap(true);
        const TournamentsController* controller = TournamentsController::Instance();
        ShowTranslation(_text.Get(), "tournaments_maintenance_panel_text",
                        controller ? controller->LocalizationController() : nullptr);
        textHeight = _text->PreferredHeight();
    }
    // With offsets of 24 and a minimum of 20, say, a text 36 high gives 60 and one of 10 gives 44.
    // Without a label the minimum applies.
    _totalHeight = kInnerOffsetsY + std::max(textHeight, kMinTextHeight);
    rt.SetHeight(_totalHeight);
    wishes->SetPreferredHeight(_totalHeight);
    // The minimum equals the preferred height, so a layout short of room has no leave to squeeze
    // the text.
    wishes->SetMinHeight(_totalHeight);
    return _totalHeight;
}

// ---- WidgetActiveStateMaintenanceContent -------------------------------------------------------------------------

ui::Element WidgetActiveStateMaintenanceContent::Template() {
    using Block = WidgetActiveStateMaintenanceContent;
    // Both labels start empty and get their texts from UpdateTexts.
    return ui::View<Block>([](Block& block) {
        // On the widget's card, lettered as its other states are.
        return ui::Column(
            {.spacing = kSpacingY, .padding = {16, kPaddingY}},
            ui::Text("", {.size = 16, .weight = FontWeight::Bold, .color = Color::White()}).Into(block._header),
            ui::Text("", {.size = 14, .color = Color::White().WithAlpha(0.85f)}).Into(block._description));
    });
}

void WidgetActiveStateMaintenanceContent::UpdateTexts() {
    // The texts are set before the loop below, which works on the lines of what is now shown.
    ShowTranslation(_header.Get(), "tournaments_widget_maintenance_title", _localization);
    ShowTranslation(_description.Get(), "tournaments_widget_maintenance_description", _localization);
    // Wrapped right-to-left text needs its lines turned round once laid out.
    for (Label* text : {_header.Get(), _description.Get()}) {
        if (text) localization::RichTextExt::FixArabicLines(text, localization::IsArabic());
    }
}

// Uses the constants, not the column's present padding and spacing, so the result stays the same
// after UpdateLayout has changed those. A missing label counts as 0, though the spacing is still
// added.
float WidgetActiveStateMaintenanceContent::GetPreferredHeight() const {
    const float header = _header ? _header->PreferredHeight() : 0;
    const float description = _description ? _description->PreferredHeight() : 0;
    return header + description + 2 * kPaddingY + kSpacingY;
}

float WidgetActiveStateMaintenanceContent::GetHeight() const {
    return std::max(GetPreferredHeight(), kMinHeight);
}

void WidgetActiveStateMaintenanceContent::UpdateLayout() {
    const float height = GetHeight();
    // Set even when there is no column to adjust, so the block has its height in either case.
    GetNode()->SetHeight(height);
    auto* column = GetNode()->GetComponent<VerticalLayoutGroup>();
    if (!column) return;
    Insets padding = column->Padding();
    if (_header && GetPreferredHeight() < kMinHeight) {
        // Short texts meet at the middle: the header's bottom edge that much above it, the description's top edge
        // that much below, each text at its own height. The column fits its height to its content, so the bottom
        // padding keeps it at the block's.
        const float description = _description ? _description->PreferredHeight() : 0;
        // For example, at a height of 100 with an offset of 4, a header of 20 and a description of
        // 30, the top is 50 - 4 - 20 = 26, the bottom 50 - 4 - 30 = 16 and the spacing 8. Together
        // 26 + 20 + 8 + 30 + 16 fill the 100 exactly.
        padding.top = height / 2 - kTextsTopBottomOffset - _header->PreferredHeight();
        padding.bottom = height / 2 - kTextsTopBottomOffset - description;
        column->SetSpacing(2 * kTextsTopBottomOffset);
    } else {
        // Written back in full, since an earlier call with short texts may have left the centred
        // values in the column.
        padding.top = kPaddingY;
        padding.bottom = kPaddingY;
        column->SetSpacing(kSpacingY);
    }
    // `padding` is a local copy, so nothing changes until it is handed back; its left and right
    // sides go back untouched.
    column->SetPadding(padding);
}

}  // namespace veltrix::tournaments
