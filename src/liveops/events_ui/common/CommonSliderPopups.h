#pragma once

#include <any>
#include <functional>

#include "liveops/events/EventsAdapters.h"
#include "liveops/events_ui/common/CommonEventCorePopupVcBase.h"
#include "ui/kit/buttons/QuilAnimatedButton.h"
#include "ui/kit/paging/MultiTranslateRich.h"
#include "ui/kit/paging/PageRow.h"
#include "ui/kit/paging/QuilPaginator.h"
#include "ui/kit/paging/QuilSliderMover.h"

namespace veltrix::events_ui {

/// One page of a slider popup: a text under the event's own part, and the room that part takes.
class CommonSliderPage : public Component {
public:
    /// `picture` goes above the text and is `pictureHeight` high.
    static ui::Element Template(std::string localizationKey, ui::Element picture = {}, float pictureHeight = 0) {
        return Template<CommonSliderPage>(std::move(picture), pictureHeight, std::move(localizationKey));
    }
    /// A page of a derived type, made with the key, the room above the text and then `args`.
    template <class TPage, class... Args>
    static ui::Element Template(ui::Element picture, float pictureHeight, std::string localizationKey, Args&&... args) {
        const float additional = picture ? pictureHeight + kPictureSpacing : 0;
        return Compose(std::move(picture), pictureHeight)
            .With<TPage>(std::move(localizationKey), additional, std::forward<Args>(args)...)
            .template Set<TPage>([](TPage& page) { static_cast<CommonSliderPage&>(page).Bind(); });
    }

    CommonSliderPage(std::string localizationKey, float additionalHeight)
        : _localizationKey(std::move(localizationKey)), _additionalHeight(additionalHeight) {}

    /// The key of the page's text; a page may choose another while its event runs.
    virtual const std::string& LocalizationKey() const { return _localizationKey; }
    virtual void SetEventId(uint32_t eventId) { _eventId = eventId; }
    uint32_t EventId() const { return _eventId; }
    /// With `fixLines` the right-to-left lines are put in reading order once wrapped.
    void SetText(const std::string& text, bool fixLines = false);
    /// The text as set, before any value of the page's own fills it.
    const std::string& Text() const { return _text; }
    bool FixesLines() const { return _fixLines; }
    /// Its height at that width; with a page's own data an event's page may lay out more.
    virtual float ShowAndGetHeight(float width, const std::any& data);
    /// The page is given less room than it asked for: its text ends in an ellipsis where the room ends.
    void CutToRoom();

protected:
    static constexpr float kPictureSpacing = 16;
    /// Finds its parts once it is built.
    virtual void Bind();
    /// Shows a text that the page made of its own, keeping the one it was given.
    void ShowDescription(const std::string& text);

    Ref<Label> _description;

private:
    static ui::Element Compose(ui::Element picture, float pictureHeight);

    std::string _localizationKey;
    std::string _text;
    bool _fixLines = false;
    float _additionalHeight;
    uint32_t _eventId = 0;
};
/// Both popups' pages are text pages alike; a reward page adds to it what it shows.
using CommonSliderPageBase = CommonSliderPage;
using CommonRewardSliderPage = CommonSliderPage;
using CommonTutorialSliderPage = CommonSliderPage;

enum class CommonSliderButtonStates { None = 0, Next = 1, Done = 2 };
using CommonRewardButtonStates = CommonSliderButtonStates;
using CommonTutorialButtonStates = CommonSliderButtonStates;

/// A page's text, and whether it asks for the right-to-left line fix. A plain text asks for none.
struct SlideText {
    SlideText(std::string text, bool fixLines = false) : text(std::move(text)), fixLines(fixLines) {}
    SlideText(const char* text) : SlideText(std::string(text)) {}

    std::string text;
    bool fixLines;
};
/// Turns a page's key into its text.
using SlideTranslation = std::function<SlideText(const std::string& key)>;
using GetRewardSlideTranslation = SlideTranslation;
using GetTutorialSlideTranslation = SlideTranslation;

/// Lays pages of one width side by side on the strip it sits on, fills them and measures them.
template <class TPage>
class CommonSliderBase : public Component {
public:
    int PagesCount() const { return _row.Count(); }
    float PageWidth() const { return _row.PageWidth(); }
    /// The tallest page's.
    float Height() const { return _height; }
    const std::vector<Ref<TPage>>& Pages() const { return _pages; }
    /// Destroys the pages.
    virtual void ClearPages() {
        for (const Ref<TPage>& page : std::exchange(_pages, {})) ClearPageAction(page);
        // A template without a page still made a node on the row.
        _row.ClearPages();
    }

protected:
    virtual ui::Element GetPageTemplate(int index) const = 0;
    virtual float ShowAndGetPageHeight(TPage& page, int) { return page.ShowAndGetHeight(PageWidth(), {}); }
    virtual void ClearPageAction(TPage* page) {
        if (page) DestroyImmediate(page->GetNode());
    }

    void PrepareViewer(int count, float pageWidth) {
        _row = kit::PageRow(GetNode());
        _row.PrepareViewer(count, pageWidth);
        _pages.assign(count, nullptr);
    }
    void CreatePages() {
        _height = 0;
        for (int i = 0; i < PagesCount(); ++i) {
            Node* node = GetPageTemplate(i).Build(GetNode());
            _row.AddPage(*node);
            TPage* page = node->GetComponent<TPage>();
            _pages[i] = page;
            if (page) _height = std::max(_height, ShowAndGetPageHeight(*page, i));
        }
    }

private:
    kit::PageRow _row;
    std::vector<Ref<TPage>> _pages;
    float _height = 0;
};

/// The slider popups' page row: each page gets the event, its translated text, and its own data when there is one.
class CommonSlider final : public CommonSliderBase<CommonSliderPage> {
public:
    /// The tallest page's height.
    float ShowPages(std::vector<ui::Element> pages, SlideTranslation translation, uint32_t eventId, float pageWidth,
                    std::vector<std::any> specificObjects);

private:
    ui::Element GetPageTemplate(int index) const override { return _pages[index]; }
    float ShowAndGetPageHeight(CommonSliderPage& page, int index) override;

    std::vector<ui::Element> _pages;
    SlideTranslation _translation;
    std::vector<std::any> _specificObjects;
    uint32_t _eventId = 0;
};
using CommonRewardSlider = CommonSlider;
using CommonTutorialSlider = CommonSlider;

struct CommonSliderPopupSettings : CommonPopupSettingsBase {
    CommonSliderPopupSettings() = default;
    CommonSliderPopupSettings(std::optional<std::string> screenId, std::string title, std::string buttonNext,
                              std::string buttonDone, std::vector<ui::Element> pages, Action onOpen,
                              Callback<int> onPageChanged, Action onClosed, Action soundClick,
                              SlideTranslation translator, events::AnalyticsEventMeta eventMeta, uint32_t segment,
                              platform::AnalyticsParams additions, int32_t startIndex, bool isOverrideSorting,
                              int32_t sortingIndex, std::vector<std::any> specificPagesObjects,
                              std::string openPlacement, uint32_t eventType)
        : CommonPopupSettingsBase(std::move(screenId), eventType, std::move(eventMeta), segment, std::move(additions),
                                  std::move(openPlacement), isOverrideSorting, sortingIndex, std::move(onOpen),
                                  std::move(onClosed), std::move(soundClick)),
          localizedTitle(std::move(title)),
          localizedButtonNext(std::move(buttonNext)),
          localizedButtonDone(std::move(buttonDone)),
          pagesTemplates(std::move(pages)),
          onPageChanged(std::move(onPageChanged)),
          translator(std::move(translator)),
          startIndex(startIndex),
          specificPagesObjects(std::move(specificPagesObjects)) {}

    std::string localizedTitle;
    std::string localizedButtonNext;
    std::string localizedButtonDone;
    /// Each makes a node whose root carries a `CommonSliderPage`.
    std::vector<ui::Element> pagesTemplates;
    Callback<int> onPageChanged;
    SlideTranslation translator;
    int32_t startIndex = 0;
    /// By page index; shorter than the pages leaves the rest without.
    std::vector<std::any> specificPagesObjects;
};
struct CommonRewardPopupSettings : CommonSliderPopupSettings {
    using CommonSliderPopupSettings::CommonSliderPopupSettings;
    /// What the claim told of here holds back from the game's counters; its hide ends that hold and no other.
    events::RewardsHold hold = events::kNoRewardsHold;
};
struct CommonTutorialPopupSettings : CommonSliderPopupSettings {
    using CommonSliderPopupSettings::CommonSliderPopupSettings;
};

struct CommonRewardPopupScaler {
    float heightBeforeTitle = 32;
    float constHeightWithPaginator = 198;
    float constHeightWithoutPaginator = 162;
    float offsetWithPaginator = 134;
    float offsetWithoutPaginator = 98;
};
struct CommonTutorialPopupScaler {
    float constHeight = 198;
    float heightBeforeTitle = 32;
    float titleMinHeight = 28;
};

/// The title's place and height, the viewer's top and bottom offsets and the popup's height.
struct SliderPlacement {
    float title, titleHeight, viewerTop, viewerBottom, popupHeight;
};
SliderPlacement ConfigureHeight(const CommonRewardPopupScaler& scaler, float title, float pages, bool paginator);
SliderPlacement ConfigureHeight(const CommonTutorialPopupScaler& scaler, float title, float pages, bool paginator);

/// A title, pages that follow the finger, their dots, and one button that reads "next" until the last page and then
/// "done", which closes. The back key goes one page back and never closes.
template <class TSettings, class TScaler>
class CommonSliderPopupVc : public CommonEventCorePopupVcBase, public ui::IOpen<TSettings> {
public:
    std::string ScreenId() const override { return ScreenIdOr(_settings.screenId, DefaultScreenId()); }
    void Open(TSettings settings) override;

    int CurrentSlideIndex() const { return _mover ? _mover->CurrentPageIndex() : 0; }
    int SlidesCount() const { return _slidesCount; }
    const SliderPlacement& Placement() const { return _placement; }
    void MoveToNextSlide() { _mover->MoveToNextSlide(); }
    void MoveToPreviousSlide() { _mover->MoveToPreviousSlide(); }

protected:
    virtual std::string_view DefaultScreenId() const = 0;
    const TSettings& Settings() const { return _settings; }
    ui::Element Compose();
    void ShowLogic(Action onComplete) override;
    void AfterHide() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    void OnButton();
    void OnPageChange(int from, int to);
    void OnPaginatorClick(bool forward) { forward ? MoveToNextSlide() : MoveToPreviousSlide(); }
    void ShowSlide(int index);

    TSettings _settings;
    TScaler _scaler;
    SliderPlacement _placement{};
    int _slidesCount = 0;
    Ref<Label> _title;
    Ref<Node> _viewer;
    Ref<Node> _strip;
    Ref<CommonSlider> _slider;
    Ref<kit::DragListener> _dragListener;
    Ref<kit::QuilPaginator> _paginator;
    Ref<kit::QuilAnimatedButton> _button;
    std::unique_ptr<kit::QuilSliderMover> _mover;
    kit::MultiTranslateRich<CommonSliderButtonStates> _buttonText;
};

class CommonRewardPopupVc final : public CommonSliderPopupVc<CommonRewardPopupSettings, CommonRewardPopupScaler> {
public:
    static ui::Element Template() { return ui::View<CommonRewardPopupVc>(&CommonRewardPopupVc::Compose); }

protected:
    std::string_view DefaultScreenId() const override { return "events_reward_common"; }
    /// The player has been told of the rewards: what their claim held back arrives on the game's counters now.
    void AfterHide() override;
};

class CommonTutorialPopupVc final : public CommonSliderPopupVc<CommonTutorialPopupSettings, CommonTutorialPopupScaler> {
public:
    static ui::Element Template() { return ui::View<CommonTutorialPopupVc>(&CommonTutorialPopupVc::Compose); }

protected:
    std::string_view DefaultScreenId() const override { return "events_tutorial_common"; }
};

}  // namespace veltrix::events_ui
