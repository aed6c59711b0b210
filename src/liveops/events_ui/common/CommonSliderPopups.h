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
    void SetText(const std::string& text);
    /// The text as set, before any value of the page's own fills it.
    const std::string& Text() const { return _text; }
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
    float _additionalHeight;
    uint32_t _eventId = 0;
};

enum class CommonSliderButtonStates { None = 0, Next = 1, Done = 2 };

/// Turns a page's key into its text.
using SlideTranslation = std::function<std::string(const std::string& key)>;

struct CommonSliderPopupSettings : CommonPopupSettingsBase {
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
    /// What the claim told of here holds back from the game's counters; its hide ends that hold and no other.
    events::RewardsHold hold = events::kNoRewardsHold;
};
struct CommonTutorialPopupSettings : CommonSliderPopupSettings {};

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

/// The viewer's top and bottom offsets and the popup's height.
struct SliderPlacement {
    float title, viewerTop, viewerBottom, popupHeight;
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
    Ref<kit::DragListener> _dragListener;
    Ref<kit::QuilPaginator> _paginator;
    Ref<kit::QuilAnimatedButton> _button;
    kit::PageRow _row;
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
