#pragma once

#include <array>
#include <optional>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/Ui.h"
#include "liveops/daily_challenge/calendar/DailyChallengeCalendarViewData.h"

namespace veltrix::daily_challenge {

class IDailyChallengeLevelPreviewProvider;

/// Ten digit pictures in two weights, index = digit.
struct DailyChallengeNumberSprites {
    std::array<SpritePtr, 10> NumbersDefaultSprites;
    std::array<SpritePtr, 10> NumbersBoldSprites;

    /// The calendar's own digits, loaded once.
    static const DailyChallengeNumberSprites& Default();
};

/// What the month page and the calendar window see of a day cell.
class IDailyChallengeCalendarDayBehaviour {
public:
    virtual Node* Rect() const = 0;
    /// Null before the first `SetData`.
    virtual const DailyChallengeCalendarDayData* Data() const = 0;
    virtual void SetData(const DailyChallengeCalendarDayData& data, DateTime today, bool isSelected) = 0;
    virtual void DisableSelection() = 0;
    virtual void ShowWinAnimation(float duration) = 0;
    virtual bool IsSelected() const = 0;
    /// Whether the page's default marker goes behind this cell.
    virtual bool UseDefaultSelection() const = 0;

protected:
    ~IDailyChallengeCalendarDayBehaviour() = default;
};

/// The ring that fills while a day's level is under way.
class DailyChallengeCalendarDayProgressBar final : public Component {
public:
    static ui::Element Template(float size);

    std::vector<Ref<Graphic>> ProgressBarGraphics;
    Ref<Node> ContentProgressBar;
    Ref<Node> ImageProgressCircle;
    Ref<Image> ImageProgressBar;
    Ref<Image> ImageProgressBarBack;
};

/// The disc and star of a completed day.
class DailyChallengeCompletedDayBehaviour final : public Component {
public:
    static ui::Element Template(float size);

    Ref<Image> Background;
    Ref<Image> Star;
};

/// One weekday name of the header.
class DailyChallengeCalendarDayShortBehaviour final : public Component {
public:
    static ui::Element Template();

    Node* Rect() const { return GetNode(); }
    Ref<Label> Text;
};

/// The number of a day, drawn from digit pictures, and what both kinds of cell share.
class DailyChallengeCalendarDayAbstractBehaviour : public Component, public IDailyChallengeCalendarDayBehaviour {
public:
    Node* Rect() const override { return GetNode(); }
    const DailyChallengeCalendarDayData* Data() const override { return _data ? &*_data : nullptr; }
    bool IsSelected() const override { return _isSelected; }
    void DisableSelection() override;
    /// Redraws the cell from its data and flags.
    virtual void UpdateState() = 0;

    Image* Num1() const { return _num1; }
    Image* Num2() const { return _num2; }
    DailyChallengeCalendarDayProgressBar* ProgressBar() const { return _progressBarInstance; }
    /// Taps are honoured only while the data says that the calendar takes input.
    void OnClick();

    static constexpr float kCellSize = 34;

protected:
    void Awake() override;
    void OnDestroy() override;

    void SetDate(int day);
    void SetDateStyle(int day, bool isBold);
    void CalculateDatePosition(int day);
    /// Fills the ring of a day under way; never drawn full.
    void UpdateProgress();
    DailyChallengeCalendarDayProgressBar& EnsureProgressBar();
    void ColorProgressBar();
    void ColorDigits();
    void ApplyDate();
    void TakeData(const DailyChallengeCalendarDayData& data, DateTime today, bool isSelected);

    Ref<Node> _numbersParent;
    Ref<engine::Button> _button;
    Ref<Image> _num1;
    Ref<Image> _num2;
    Ref<DailyChallengeCalendarDayProgressBar> _progressBarInstance;
    const DailyChallengeNumberSprites* _numbers = &DailyChallengeNumberSprites::Default();
    std::optional<DailyChallengeCalendarDayData> _data;
    bool _isSelected = false;
    bool _isLocked = false;
};

/// A day that shows a star on a disc once it is won.
class DailyChallengeCalendarDayStarBehaviour final : public DailyChallengeCalendarDayAbstractBehaviour {
public:
    static ui::Element Template();

    void SetData(const DailyChallengeCalendarDayData& data, DateTime today, bool isSelected) override;
    void ShowWinAnimation(float duration) override;
    bool UseDefaultSelection() const override { return true; }
    void UpdateState() override;

    DailyChallengeCompletedDayBehaviour* CompletedDay() const { return _completedDayInstance; }

private:
    ui::Element Compose();
    DailyChallengeCompletedDayBehaviour& EnsureCompletedDay();

    Color _colorCompletedStar = Color::Hex(0xFFC02D);
    Vec2 _winAnimationDaySize{40, 40};
    Ref<DailyChallengeCompletedDayBehaviour> _completedDayInstance;
};

/// A day that shows its level's picture once it is won.
class DailyChallengeCalendarDayImageBehaviour final : public DailyChallengeCalendarDayAbstractBehaviour {
public:
    static ui::Element Template();

    void SetData(const DailyChallengeCalendarDayData& data, DateTime today, bool isSelected) override;
    void ShowWinAnimation(float duration) override;
    bool UseDefaultSelection() const override;
    void UpdateState() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    ui::Element Compose();
    void LoadDayPreviewTexture();
    void UnloadDayPreviewTexture();
    void OnPreview(const SpritePtr& sprite);

    Ref<Image> _imageCompleted;
    Ref<Node> _starPreviewRect;
    Ref<Node> _completedImageRect;
    Ref<Image> _imageSelectionBackCenter;
    Vec2 _winAnimationDaySelectSize{38, 38};
    IDailyChallengeLevelPreviewProvider* _previewProvider = nullptr;
    bool _isSpriteSeted = false;
    /// The date that the picture in flight was asked for.
    DateTime _previewDate = DateTime::MinValue();
};

}  // namespace veltrix::daily_challenge
