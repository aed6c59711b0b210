/*
 * Builds a scrolling-page style window with a column of widgets and plays their animations one
 * after another. Compose creates the column and keeps it in _list, Open creates the widgets inside
 * it and stores them in _widgets, and AnimateFrom walks that list through completion callbacks.
 * SampleWallets is separate and only makes data for callers to pass to Open.
 */
#include "driver/samples/widgets/WidgetsHost.h"

#include "ui/framework/windows/WindowsManager.h"
#include "ui/kit/Kit.h"

namespace veltrix::driver {

using namespace widgets;

std::shared_ptr<QuilWalletsWidgetData> WidgetsHost::SampleWallets(int count) {
    // A caller gets the first rows, so reordering them changes what the smaller samples show.
    const struct {
        const char* icon;
        int start;
        int amount;
    } samples[] = {{kit::art::kCoin, 990, 250},
                   {kit::art::kHeart, 8, 15},
                   {kit::art::kGift, 0, 3},
                   {kit::art::kChest, 41, 7},
                   {kit::art::kHint.picture, 12'400, 1200}};

    const auto data = std::make_shared<QuilWalletsWidgetData>(QuilWidgetId{1, 0, 0});
    data->fullScreenWidth = Screen::Width() / Screen::Scale();
    data->getWindowsManager = {Owner::Forever(), [] { return ui::WindowsManager::Current(); }};
    data->clickSound = [] { kit::PlayClick(); };
    uint32_t id = 0;
    // The count must lie between 0 and 5, the number of rows; a larger one is undefined behaviour
    // in first(). Ids start at 1 because of the increment before use.
    for (const auto& [icon, start, amount] : std::span(samples).first(count)) {
        data->walletsData.push_back(QuilWalletDataPair::Standard(std::make_shared<QuilWalletData>(
            QuilWalletData{.id = {1, 1, ++id}, .icon = ui::Art(icon).Load(), .startAmount = start, .amount = amount})));
    }
    return data;
}

ui::Element WidgetsHost::Compose() {
    // At the top: the collect screen's buttons and badges take the lower half, and its backdrop lets chips show.
    return ui::Box(
        ui::Panel({.gradient = kit::kBlueGradient}),
        ui::InSafeArea(ui::Column({.spacing = 12, .align = Align::Top})
                           .Left(20)
                           .Right(20)
                           .MaxWidth(420)
                           .Top(60)
                           .Bottom(24)
                           .Into(_list),
                       kit::CloseButton(kit::PlainWhite).At(Align::TopRight, {-8, -8}).OnTap({this, [this] {
                                                                                                  _manager->Back();
                                                                                              }})));
}

void WidgetsHost::Open(std::vector<QuilWidgetDataPair> pairs) {
    for (const QuilWidgetDataPair& pair : pairs) {
        // The column in _list is the parent, so Compose must have run before Open.
        const Ref widget = pair.widgetTemplate.Instantiate<AbstractWidgetController>(_list);
        widget->Initialize(pair.data);
        widget->OnScreenShow();
        widget->Subscribe();
        // Starts hidden, and is shown only if the widget's own state asks for it. A hidden widget
        // still joins _widgets and gets its turn in the animation.
        widget->Hide();
        if (widget->GetWidgetStateOnShow()) widget->Show();
        _widgets.push_back(widget);
    }
    CallAfter(0.5, {this, [this] { AnimateFrom(0); }});
}

// Each widget's completion callback starts the next index, so a widget that never reports its end
// stops the chain. An index equal to the size ends it, which also covers an empty list.
void WidgetsHost::AnimateFrom(size_t index) {
    if (index < _widgets.size()) _widgets[index]->LaunchAnimation({this, [this, index] { AnimateFrom(index + 1); }});
}

}  // namespace veltrix::driver
