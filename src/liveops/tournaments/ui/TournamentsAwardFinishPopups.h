#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/extensions/ComponentExt.h"
#include "core/runtime/RoutineManager.h"
#include "liveops/tournaments/TournamentsAnalytics.h"
#include "liveops/tournaments/event/TournamentEvent.h"
#include "liveops/tournaments/ui/TournamentsTutorialWindow.h"
#include "localization/Localized.h"

namespace veltrix::tournaments {

class TournamentsAwardSliderPage;

/// What the finish windows of won awards share: the tournament, where they opened, their sorting and what follows
/// their close. The pages are the bundle's award card once per award, listed by their place: a page is filled with
/// the award at its place at every showing.
struct TournamentAwardsPopUpSettings : kit::PagesSettings {
    Ref<TournamentEvent> Tournament;
    std::string Placement;
    bool OverrideSorting = false;
    int32_t SortingOrder = 0;
    Action OnClose;

protected:
    /// The current tournament and the module's popup sorting, and `page` once for each of `count` awards.
    void Prepare(const TournamentsController& controller, std::string placement, Action onClose,
                 const ui::UiTemplate& page, size_t count);
};

/// What the finish window of won medals opens with: one page per medal.
struct TournamentMedalsPopUpSettings : TournamentAwardsPopUpSettings {
    std::vector<uint32_t> Medals;

    bool HasAwards() const { return !Medals.empty(); }
    int32_t GetAwardsCount() const { return static_cast<int32_t>(Medals.size()); }
    bool IsValid() const { return Tournament && HasAwards(); }

    /// A page for each medal, with the bundle's award page.
    static TournamentMedalsPopUpSettings Create(TournamentsController& controller, std::vector<uint32_t> medals,
                                                std::string placement, Action onClose);
};

/// The parts of an award window that its layout places.
struct TournamentsAwardsLayoutParts {
    Ref<Node> root;
    Ref<Node> content;
    Ref<Node> buttonsContainer;
    Ref<Node> description;
    Ref<Node> paginator;
    Ref<Node> scrollView;
    Ref<Label> descriptionText;
    Ref<Label> titleText;
};

/// Sizes an award window's card to its texts: as wide as the screen allows within its limits, and as high as its
/// content height and a line height for each further line of the description and of the title. The pages, the
/// description, the dots and the form's buttons stand where the form's numbers put them on the card.
class TournamentsFinishedWithAwardsLayoutConfigurator {
public:
    virtual ~TournamentsFinishedWithAwardsLayoutConfigurator() = default;

    virtual void ConfigureButtons() {}
    virtual float GetPaginatorY() const = 0;
    virtual float GetDescriptionOffset(bool hasPaginator) const = 0;
    virtual float GetContentHeight(bool hasPaginator) const = 0;

    void Bind(TournamentsAwardsLayoutParts parts) { _parts = std::move(parts); }
    /// Nothing unless the current page has a view.
    void UpdateLayout(int pageViews, bool hasCurrentView);

    float additionalHeightForEveryLine = 20;
    float scrollViewDefaultOffsetTop = 60;
    float preferredWidth = 327;
    float minWidth = 288;
    float paddingLeftRight = 16;

    /// Where the buttons stand on a form that does not place them: on the card's bottom padding.
    static constexpr float kButtonsDefaultPosY = 24;
    /// Where the title stands: under the card's top padding.
    static constexpr float kTitlePosY = 32;

protected:
    const TournamentsAwardsLayoutParts& Parts() const { return _parts; }

private:
    TournamentsAwardsLayoutParts _parts;
};

/// The numbers of one form of the window.
struct TournamentsAwardsLayoutNumbers {
    float paginatorPosY = 0;
    float descriptionOffsetWithPaginator = 84;
    float descriptionOffsetWithoutPaginator = 0;
    float contentHeightWithoutPaginator = 0;
    float contentHeightWithPaginator = 0;
};

class TournamentsAwardsLayoutConfigurator : public TournamentsFinishedWithAwardsLayoutConfigurator {
public:
    explicit TournamentsAwardsLayoutConfigurator(TournamentsAwardsLayoutNumbers numbers) : _numbers(numbers) {}

    float GetPaginatorY() const override { return _numbers.paginatorPosY; }
    float GetDescriptionOffset(bool hasPaginator) const override {
        return hasPaginator ? _numbers.descriptionOffsetWithPaginator : _numbers.descriptionOffsetWithoutPaginator;
    }
    float GetContentHeight(bool hasPaginator) const override {
        return hasPaginator ? _numbers.contentHeightWithPaginator : _numbers.contentHeightWithoutPaginator;
    }

private:
    TournamentsAwardsLayoutNumbers _numbers;
};

/// The medals form: no buttons beside the main one.
struct TournamentsFinishedWithMedalsLayoutConfigurator final : TournamentsAwardsLayoutConfigurator {
    TournamentsFinishedWithMedalsLayoutConfigurator() : TournamentsAwardsLayoutConfigurator({98, 84, 56, 430, 458}) {}
};

/// The avatars form: the main button and "later" under it.
class TournamentsFinishedWithAvatarsLayoutConfigurator final : public TournamentsAwardsLayoutConfigurator {
public:
    TournamentsFinishedWithAvatarsLayoutConfigurator() : TournamentsAwardsLayoutConfigurator({150, 84, 48, 454, 482}) {}

    void SetAdditionalButton(Node* button) { _additionalButton = button; }
    void ConfigureButtons() override;

    float buttonPosY = 16;
    float buttonHeight = 110;

private:
    Ref<Node> _additionalButton;
};

/// The finish windows of won awards: pages by their place in the list, each filled with the award at that place at
/// every showing, and its picture given back when the window hides. `PageView` is the page's award view.
template <class T, class PageView>
class TournamentsFinishedWithAwards : public TournamentsSlidedPopUpVcBase<T> {
    using Base = TournamentsSlidedPopUpVcBase<T>;

public:
    std::string ScreenId() const override { return "tournaments_finish_awards"; }
    bool IsSettingsValid() const override { return Base::IsSettingsValid() && this->Settings().IsValid(); }
    /// The filled pages by their place.
    const std::map<int, Ref<PageView>>& PageViews() const { return _pageViews; }

protected:
    virtual PopupType Type() const = 0;
    virtual void FillPage(PageView& view, int index) = 0;
    virtual void AfterPageHide(PageView&) {}
    virtual void OnPopupClose() {}
    virtual TournamentsFinishedWithAwardsLayoutConfigurator& LayoutConfigurator() = 0;

    /// The title and the description, for the layout.
    kit::SlidedParts Parts(const std::string& titleKey, const std::string& descriptionKey,
                           ui::Element belowButton = {}) {
        return {.title = kit::PopupTitle(ui::Localized(titleKey)).Into(_title),
                .belowPages = kit::PopupText(ui::Localized(descriptionKey)).Into(_description),
                .belowButton = std::move(belowButton)};
    }

    void OnInit() override {
        Base::OnInit();
        LayoutConfigurator().Bind({.root = this->GetNode(),
                                   .content = this->GetNode()->Find("Card"),
                                   .buttonsContainer = this->ButtonsView(),
                                   .description = _description ? _description->GetNode()->Parent() : nullptr,
                                   .paginator = this->DotsView(),
                                   .scrollView = this->PagesView(),
                                   .descriptionText = _description,
                                   .titleText = _title});
    }

    PageView* CurrentPageView() const {
        const auto found = _pageViews.find(this->CurrentSlideIndex());
        return found != _pageViews.end() ? found->second.Get() : nullptr;
    }

    void OnOpen() override {
        if (!IsSettingsValid()) return;
        this->_name = this->Settings().Tournament->Name;
        TournamentsAnalytics::TournamentScreen(this->_name, Type(), this->Settings().Placement,
                                               this->IsOnMaintenance());
    }

    void ShowLogic(Action onComplete) override {
        Base::ShowLogic(std::move(onComplete));
        if (!IsSettingsValid()) return;
        FillPages();
        UpdateLayout();
    }

    void ClosePopUp() override {
        OnPopupClose();
        Base::ClosePopUp();
    }

    void AfterHide() override {
        // Under another popup the window is still shown, and keeps its pages and its close.
        if (this->IsShown()) return Base::AfterHide();
        Action onClose = IsSettingsValid() ? this->Settings().OnClose : Action();
        Base::AfterHide();
        for (auto& [index, view] : _pageViews) {
            if (view) AfterPageHide(*view);
        }
        _pageViews.clear();
        // The window is gone before its caller goes on.
        if (onClose) core::DelayFrames(core::RoutineManager::Instance(), std::move(onClose), 1);
    }

    void SendOnBoardingStep(int step, int fromPage) override {
        this->SendStepAction(Type(), step, fromPage);
        UpdateLayout();
    }

private:
    void FillPages() {
        _pageViews.clear();
        for (int index = 0; index < this->SlidesCount(); ++index) {
            Node* slide = this->SlideAt(index);
            PageView* view = slide ? slide->template GetComponentInChildren<PageView>() : nullptr;
            if (!view || index >= this->Settings().GetAwardsCount()) continue;
            _pageViews[index] = view;
            FillPage(*view, index);
        }
        this->SetHorizontalScroll(_pageViews.size() > 1);
    }

    void UpdateLayout() {
        LayoutConfigurator().UpdateLayout(static_cast<int>(_pageViews.size()), CurrentPageView() != nullptr);
    }

    std::map<int, Ref<PageView>> _pageViews;
    Ref<Label> _title;
    Ref<Label> _description;
};

/// The won medals as a window of pages, one card each, paged by swipes and its button.
class TournamentsFinishedWithMedals final
    : public TournamentsFinishedWithAwards<TournamentMedalsPopUpSettings, TournamentsAwardSliderPage> {
public:
    static ui::Element Template();

protected:
    PopupType Type() const override { return PopupType::tr_event_reward; }
    void FillPage(TournamentsAwardSliderPage& view, int index) override;
    void OnPopupClose() override;
    TournamentsFinishedWithAwardsLayoutConfigurator& LayoutConfigurator() override { return _layout; }

private:
    TournamentsFinishedWithMedalsLayoutConfigurator _layout;
};

}  // namespace veltrix::tournaments
