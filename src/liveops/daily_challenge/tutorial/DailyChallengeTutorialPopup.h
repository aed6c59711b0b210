#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/framework/Windows.h"
#include "ui/kit/paging/MultiTranslateRich.h"
#include "ui/kit/paging/PageRow.h"

namespace veltrix::engine {
class Label;
}

namespace veltrix::kit {
class DragListener;
class QuilPaginator;
class QuilSliderMover;
}  // namespace veltrix::kit

namespace veltrix::daily_challenge {

class DailyChallengeSoundController;

/// One slide: a picture over a text whose key it carries.
class DailyChallengeTutorialSliderPage final : public Component {
public:
    DailyChallengeTutorialSliderPage(std::string localizationKey, float additionalHeight, bool updateLogoSize = false)
        : _localizationKey(std::move(localizationKey)),
          _additionalHeight(additionalHeight),
          _updateLogoSize(updateLogoSize) {}

    /// `picture` goes above the text and is `pictureHeight` high. With `updateLogoSize`, a picture stretched over the
    /// slide gives up the text's height at the bottom.
    static ui::Element Template(std::string localizationKey, ui::Element picture, float pictureHeight,
                                bool updateLogoSize = false);

    const std::string& LocalizationKey() const { return _localizationKey; }
    void SetText(const std::string& text);
    /// The text's height at that width, with the picture's room.
    float ShowAndGetHeight(float width) const;

    Ref<Node> _logoRect;
    Ref<Label> _description;

private:
    std::string _localizationKey;
    float _additionalHeight;
    bool _updateLogoSize;
};

/// The slides that the tutorial shows, in order.
struct DailyChallengeTutorialPages {
    std::vector<std::function<ui::Element()>> Pages;

    /// The game's: the calendar, a day's star, and the month's cup.
    static DailyChallengeTutorialPages Default();
};

struct DailyChallengeTutorialSettings {
    DailyChallengeTutorialPages Pages = DailyChallengeTutorialPages::Default();
    /// Clamped to the slides.
    int32_t StartIndex = 0;
};

enum class CommonTutorialButtonStates : int32_t { None, Next, Done };

/// "dc_tutorial": slides that follow the finger, their dots, and one button that reads "continue" until the last slide
/// and then "OK", which closes. Back goes one slide back and never closes.
class DailyChallengeTutorialPopupVc final : public ui::AbstractWindowViewController,
                                            public ui::IOpen<DailyChallengeTutorialSettings> {
public:
    static constexpr const char* kScreenId = "dc_tutorial";

    DailyChallengeTutorialPopupVc();
    ~DailyChallengeTutorialPopupVc() override;

    static ui::Element Template();

    std::string ScreenId() const override { return kScreenId; }
    void Open(DailyChallengeTutorialSettings settings) override;

    int SlidesCount() const { return _slidesCount; }
    int CurrentSlideIndex() const;
    void MoveToNextSlide();
    void MoveToPreviousSlide();
    /// Set by the popup's own hide; an after-hide clears the pages only while it is set.
    bool IsRealHide() const { return _isRealHide; }
    void SetIsRealHide(bool isRealHide) { _isRealHide = isRealHide; }
    /// The area the slides pass through.
    Node* Viewer() const { return _viewer; }

private:
    ui::Element Compose();
    void ShowLogic(Action onComplete) override;
    void HideLogic(Action onComplete) override;
    void AfterHide() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnActiveButtonPressed();
    void OnPageChange(int from, int to);
    void OnPaginatorClick(bool forward);
    void ShowSlide(int index);
    std::string GetTranslation(const std::string& key) const;
    float PageWidth() const;

    Ref<Label> _title;
    Ref<Node> _viewer;
    Ref<Node> _strip;
    Ref<kit::DragListener> _dragListener;
    Ref<kit::QuilPaginator> _paginator;
    Ref<Button> _button;
    Ref<Label> _buttonLabel;
    kit::MultiTranslateRich<CommonTutorialButtonStates> _buttonText;
    kit::PageRow _row;
    std::unique_ptr<kit::QuilSliderMover> _mover;

    DailyChallengeTutorialSettings _settings;
    DailyChallengeSoundController* _sound = nullptr;
    int _slidesCount = 0;
    bool _isRealHide = false;
};

}  // namespace veltrix::daily_challenge
