/*
 * Supplies the kit's popups, sheets, loading screens and bars to two users: the gallery, through a
 * table of showcases, and the driver, through named samples. One plain open function per window
 * fills in its sample content, and both users call that same function. The gallery opens a window
 * over itself, while the driver's samples first close everything and put BarsPage underneath.
 * Buttons in the sample windows mostly just go back, so a window can be closed by hand.
 */
#include "driver/Sample.h"
#include "driver/Windows.h"
#include "driver/samples/kit/KitShowcases.h"
#include "ui/framework/Windows.h"
#include "ui/kit/Kit.h"
#include "ui/kit/loading/LoadingScreen.h"
#include "ui/kit/loading/QuilLoadingScreenController.h"
#include "ui/kit/popups/PopupFrame.h"
#include "ui/kit/popups/slided/SlidedPopUpVc.h"
#include "ui/kit/popups/slider/QuilSliderPageContentSimpleConfigurable.h"
#include "ui/kit/popups/slider/QuilSliderPopupController.h"
#include "ui/kit/popups/text/QuilPopupController.h"
#include "ui/kit/tab_bar/TabBarController.h"
#include "ui/kit/toast/ToastController.h"
#include "ui/kit/transitions/ModalWindowBehaviour.h"
#include "ui/kit/transitions/ModalWindowTransition.h"

namespace veltrix::driver {
namespace {

constexpr const char* kTitle = "common_no_internet_title";
constexpr const char* kText = "common_no_internet_text";
constexpr const char* kOtherText = "common_smth_wrong_popup_text";

// Finds the manager at the time of the tap, so it can serve as a plain callback for windows that
// keep no reference to one.
void GoBack() {
    ui::WindowsManager::Current()->Back();
}

// The disc has the icon's own colour at 12 percent opacity. Its size of 104 is repeated in
// EmblemBlock and has to match there.
ui::Element Emblem(const std::string& icon, Color color) {
    return ui::Circle(104, color.WithAlpha(0.12f)).Add(ui::Icon(icon, 56, color));
}

/// A page with a tab bar and a toast, and the ground under the other samples.
class BarsPage : public ui::AbstractWindowViewController {
public:
    static ui::Element Template() { return ui::View<BarsPage>(&BarsPage::Compose); }

    std::string ScreenId() const override { return "kit_bars"; }

    // The toast is part of this page and not a window of its own, so its lifecycle is driven by
    // hand: first the data, then the subscription, then the entrance. The action given to it plays
    // the exit.
    void ShowToast() {
        _toast->OnInit(
            {localization::Localize(kTitle), localization::Localize(kText), {this, [this] { _toast->PlayHide(); }}});
        _toast->OnSubscribe();
        _toast->PlayShow();
    }

private:
    ui::Element Compose() {
        return ui::Box(ui::Fill(palette::kPale), ui::InSafeArea(kit::TabBarController::Template().Into(_tabBar),
                                                                kit::ToastController::Template().Into(_toast)));
    }

    // The bar gets its buttons before it is subscribed and shown. It relies on Compose having
    // filled _tabBar.
    void OnInit() override {
        using enum kit::TabBarButtonType;
        _tabBar->SetButtons({CustomButton1, Main, DailyChallenge, Me}, Main);
        _tabBar->Subscribe({});
        _tabBar->Show();
    }

    Ref<kit::TabBarController> _tabBar;
    Ref<kit::ToastController> _toast;
};

class FramePopup : public ui::AbstractWindowViewController {
public:
    static ui::Element Template() {
        // The instance is not used, because the content is fixed and both the cross and the button
        // just go back.
        return ui::View<FramePopup>([](FramePopup&) {
            return kit::PopupFrame(
                {.title = kit::PopupTitle(ui::Localized(kTitle)), .close = kit::CloseCross().OnTap(GoBack)},
                Emblem("wifi_off", palette::kRed), kit::PopupText(ui::Localized(kText)),
                kit::Button("common_try_again").OnTap(GoBack));
        });
    }

    std::string ScreenId() const override { return "kit_popup_frame"; }
};

class StepsPopup : public kit::SlidedPopUpVc<kit::PagesSettings> {
public:
    static ui::Element Template() { return ui::View<StepsPopup>(&StepsPopup::Compose); }

    std::string ScreenId() const override { return "kit_slided_popup"; }

private:
    void RequestButtonSound() override { kit::PlayClick(); }
    // Leaves the step in the node's name, where it can be seen in the scene: step 2 reached from
    // page 1 gives Step2From1.
    void SendOnBoardingStep(int step, int fromPage) override {
        GetNode()->SetName(Format("Step{0}From{1}", step, fromPage));
    }
};

class Sheet : public ui::AbstractWindowViewController {
public:
    static ui::Element Template() {
        return ui::View<Sheet>([](Sheet&) {
            const ui::Element message = ui::Column({.spacing = 16, .padding = 24}, Emblem("wifi_off", palette::kBlue),
                                                   kit::Title(kTitle), kit::Button("common_done").OnTap(SlideDown));
            return kit::ModalWindowBehaviour::Around(ui::Box(ui::Fill(palette::kWhite), message));
        });
    }

    // Makes a new transition on each call. Opening and closing both come here, so the sheet leaves
    // with the same kind of movement as it came in with, in the other direction.
    static ui::TransitionPtr Slide(kit::QuilTransitionType type) {
        return std::make_shared<kit::ModalWindowTransition>(type, kit::ModalOpenType::New);
    }

    std::string ScreenId() const override { return "kit_modal"; }

private:
    // Used instead of GoBack, which would pass no transition.
    static void SlideDown() { ui::WindowsManager::Current()->Back(Slide(kit::QuilTransitionType::Back)); }
};

// Icon and colour are copied into the callback, because the block can be built after this function
// has returned.
ui::UiTemplate EmblemBlock(std::string icon, Color color) {
    return kit::SimplePopupBlock::Of(104, [=] { return Emblem(icon, color); });
}

void OpenTextPopup(ui::WindowsManager& windows) {
    windows.Open<kit::QuilPopupController>(
        kit::QuilPopupData{
            .titleKey = kTitle, .textKey = kText, .screenId = "kit_text_popup", .button1Data = {"common_ok", GoBack}},
        true);
}

void OpenChoicePopup(ui::WindowsManager& windows) {
    windows.Open<kit::QuilPopupController>(
        kit::QuilPopupData{.titleKey = "common_smth_wrong_popup_title",
                           .textKey = kOtherText,
                           .screenId = "kit_choice_popup",
                           .customContentTemplate = EmblemBlock("error", palette::kOrange),
                           .button1Data = {"common_try_again", GoBack},
                           .button2Data = {{"common_cancel", GoBack}}},
        true);
}

void OpenSliderPopup(ui::WindowsManager& windows) {
    // The picture is loaded here, before the popup opens, and travels in the page's data.
    const kit::QuilSliderPageContentSimpleConfigurableData chest{
        .contentHeight = 120, .subContentSize = {120, 120}, .imageTyped = ui::Art(kit::art::kChest).Load()};
    windows.Open<kit::QuilSliderPopupController>(
        kit::QuilSliderPopupData{
            .screenId = "kit_slider_popup",
            .pages = {{kText, EmblemBlock("wifi_off", palette::kBlue)},
                      {kOtherText, EmblemBlock("error", palette::kOrange)},
                      {"common_collect", ui::UiTemplate::Of<kit::QuilSliderPageContentSimpleConfigurable>(), chest}},
            .titleKey = kTitle,
            .buttonNextKey = "common_next",
            .buttonDoneKey = "common_done"},
        true);
}

void OpenSlidedPopup(ui::WindowsManager& windows) {
    // The callback copies the two pointers, not the text. This works for string literals, which
    // live as long as the program; a temporary string's characters would be gone by the time the
    // page is built.
    const auto page = [](const char* icon, const char* text) {
        return ui::UiTemplate::Of<Node>([=] {
            return ui::Column({.spacing = 16, .padding = {24, 0}, .align = Align::Top}, Emblem(icon, palette::kPurple),
                              kit::PopupText(ui::Localized(text)));
        });
    };
    windows.Open<StepsPopup>(kit::PagesSettings{{{{1, page("wifi_off", kText)}, {2, page("error", kOtherText)}}}},
                             true);
}

void OpenFramePopup(ui::WindowsManager& windows) {
    windows.Open<FramePopup>(true);
}

void OpenModal(ui::WindowsManager& windows) {
    // The transition comes before the usual last argument, so the sheet slides in instead of using
    // the default entrance.
    windows.Open<Sheet>(Sheet::Slide(kit::QuilTransitionType::Forward), true);
}

void OpenLoading(ui::WindowsManager& windows) {
    // The Action is empty: the sample gives the loading screen nothing to call.
    windows.Open<kit::LoadingScreen>(Action(), true);
}

void OpenKitLoading(ui::WindowsManager& windows) {
    windows.Open<kit::QuilLoadingScreenController>(kit::QuilLoadingScreenData(), true);
}

void OpenBars(ui::WindowsManager& windows) {
    windows.Open<BarsPage>();
}

void OpenToast(ui::WindowsManager& windows) {
    // Open returns the page, so the toast starts at once, without the wait that the kit_toast
    // sample gets from OpenGround.
    windows.Open<BarsPage>()->ShowToast();
}

// The order here is the order of the gallery's buttons. Tab bar and Toast share a screen id
// because both open BarsPage, so an id does not identify a row, but a label does.
const KitShowcase kShowcases[] = {
    {"Text popup", "kit_text_popup", OpenTextPopup},
    {"Choice popup", "kit_choice_popup", OpenChoicePopup},
    {"Popup frame", "kit_popup_frame", OpenFramePopup},
    {"Slider popup", "kit_slider_popup", OpenSliderPopup},
    {"Slided popup", "kit_slided_popup", OpenSlidedPopup},
    {"Modal sheet", "kit_modal", OpenModal},
    {"Tab bar", "kit_bars", OpenBars},
    {"Toast", "kit_bars", OpenToast},
    {"Loading", "loading_screen", OpenLoading},
    {"Kit loading", "quil_loading_screen", OpenKitLoading},
    {"Faces", "kit_faces", OpenFaces},
};

// Closing everything first gives a sample the same start whatever ran before it. The wait lets the
// page become the current screen before a popup or toast goes on top.
BarsPage& OpenGround(Driver& driver) {
    Windows(driver).CloseAll();
    BarsPage* page = Windows(driver).Open<BarsPage>();
    WaitForScreen(driver, "kit_bars");
    return *page;
}

/// Over a page with a tab bar, so that a popup has a screen under it.
Sample::Opener OverGround(void (*open)(ui::WindowsManager&)) {
    // Waits for the ground but not for the window it then opens.
    return [open](Driver& driver) {
        OpenGround(driver);
        open(Windows(driver));
    };
}

// OpenGround serves as the opener as it is; the page it returns is not needed here.
const Sample kTabBar("kit_tab_bar", OpenGround);
const Sample kToast("kit_toast", [](Driver& driver) { OpenGround(driver).ShowToast(); });
// From here down, a sample's name is the same as the screen id of the window it opens. The two
// above differ, as they both show kit_bars.
const Sample kFrame("kit_popup_frame", OverGround(OpenFramePopup));
const Sample kSlider("kit_slider_popup", OverGround(OpenSliderPopup));
const Sample kSlided("kit_slided_popup", OverGround(OpenSlidedPopup));
const Sample kTextPopup("kit_text_popup", OverGround(OpenTextPopup));
const Sample kChoicePopup("kit_choice_popup", OverGround(OpenChoicePopup));
const Sample kModal("kit_modal", OverGround(OpenModal));
const Sample kLoading("loading_screen", OverGround(OpenLoading));
const Sample kQuilLoading("quil_loading_screen", OverGround(OpenKitLoading));

}  // namespace

// Returns a view of the static table, so callers can keep references to its entries. The entries
// hold std::function objects, so call this once the program is running, not from another file's
// static initializer.
std::span<const KitShowcase> KitShowcases() {
    return kShowcases;
}

}  // namespace veltrix::driver
