/*
 * Builds and drives the day cells of the daily challenge's calendar, in a form that marks a
 * finished day with a star and a form that shows a picture of its level. SetData is the way in: it
 * stores the day through TakeData, redraws through UpdateState, then sets the ring through
 * UpdateProgress, which needs the redraw to have turned the ring on. What a cell shows follows
 * from three things: the lock, the selection and the day's own progress. Taps and selection
 * changes go back to the owner through callbacks carried in the day's data. Cells can be given
 * another day, so each redraw also undoes what the former day left.
 */
#include "liveops/daily_challenge/calendar/DailyChallengeCalendarDay.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/Sprites.h"
#include "engine/tween/Tweens.h"
#include "liveops/daily_challenge/DailyChallengeContext.h"
#include "liveops/daily_challenge/model/AnimationConstants.h"
#include "liveops/daily_challenge/model/Constants.h"
#include "liveops/daily_challenge/model/DailyChallengeAdapters.h"
#include "themes/Themed.h"

namespace veltrix::daily_challenge {
namespace {

constexpr float kRingSize = 30;
// Stars in the cells are 0.56 of this, so 32 gives 17.92; both cell forms and the win animation
// repeat that factor and have to change together.
constexpr float kDiscSize = 32;

/// Catches taps over the whole cell without drawing anything.
ui::Element HitArea() {
    return ui::Fill(Color(1, 1, 1, 0));
}

}  // namespace

const DailyChallengeNumberSprites& DailyChallengeNumberSprites::Default() {
    // Filled on the first call and shared by all later callers. The array index is the digit
    // itself, which SetDateStyle relies on when it looks sprites up.
    static const DailyChallengeNumberSprites sSprites = [] {
        DailyChallengeNumberSprites sprites;
        for (int digit = 0; digit < 10; ++digit) {
            sprites.NumbersDefaultSprites[digit] = Sprites::Get(fmt::format("dc_calendar/dc_digit_{}", digit));
            sprites.NumbersBoldSprites[digit] = Sprites::Get(fmt::format("dc_calendar/dc_digit_bold_{}", digit));
        }
        return sprites;
    }();
    return sSprites;
}

ui::Element DailyChallengeCalendarDayProgressBar::Template(float size) {
    return ui::View<DailyChallengeCalendarDayProgressBar>([size](DailyChallengeCalendarDayProgressBar& bar) {
               return ui::Box(ui::Picture("dc_calendar/dc_ring").Size(size).Into(bar.ImageProgressBarBack),
                              ui::Picture("dc_calendar/dc_ring")
                                  .Size(size)
                                  .Set<Image>([](Image& image) {
                                      // The fill starts at the top, so a fill of 0 and the dot's
                                      // rotation of 0 describe the same starting point.
                                      // UpdateProgress moves both from there by the same fraction.
                                      image.SetFill({.method = FillMethod::Radial, .origin = FillOrigin::Top});
                                  })
                                  .Into(bar.ImageProgressBar)
                                  .Into(bar.ProgressBarGraphics),
                              ui::Picture("dc_calendar/dc_ring_dot")
                                  .Size(size)
                                  .Into(bar.ImageProgressCircle)
                                  .Into(bar.ProgressBarGraphics))
                   .Size(size)
                   .Into(bar.ContentProgressBar)
                   .IgnoreInput();
           })
        .Size(size)
        .Name("ProgressBar");
}

ui::Element DailyChallengeCompletedDayBehaviour::Template(float size) {
    return ui::View<DailyChallengeCompletedDayBehaviour>([size](DailyChallengeCompletedDayBehaviour& back) {
               return ui::Box(ui::Picture("dc_calendar/dc_disc", ui::Themed("day_progress_unlocked"))
                                  .Size(size)
                                  .Into(back.Background),
                              ui::Picture("dc_calendar/dc_star").Size(size * 0.56f).Into(back.Star))
                   .IgnoreInput();
           })
        .Size(size)
        .Name("CompletedDay");
}

ui::Element DailyChallengeCalendarDayShortBehaviour::Template() {
    return ui::View<DailyChallengeCalendarDayShortBehaviour>([](DailyChallengeCalendarDayShortBehaviour& label) {
               return ui::Text("", {.size = 13, .weight = FontWeight::SemiBold, .wrap = false}).Into(label.Text);
           })
        .Size(40, 20)
        .Name("DayShort");
}

void DailyChallengeCalendarDayAbstractBehaviour::Awake() {
    // A subclass that overrides Awake has to call this one, or its cell never hears taps.
    if (_button) _button->Clicked.Subscribe(this, &DailyChallengeCalendarDayAbstractBehaviour::OnClick);
}

void DailyChallengeCalendarDayAbstractBehaviour::OnDestroy() {
    if (_button) _button->Clicked.UnsubscribeAll(this);
}

// Clears the selection without calling the owner back. On a cell that has no data yet it just
// drops the flag, as UpdateState returns at once.
void DailyChallengeCalendarDayAbstractBehaviour::DisableSelection() {
    _isSelected = false;
    UpdateState();
}

void DailyChallengeCalendarDayAbstractBehaviour::OnClick() {
    // A tap on the selected day does nothing, so tapping again can't deselect it; that is left to
    // DisableSelection.
    if (!_data || _isLocked || _isSelected) return;
    // An unset callback counts as a no: the cell takes taps while the owner supplies IsSubscribe
    // and it returns true.
    if (!_data->IsSubscribe || !_data->IsSubscribe()) return;
    // The owner is told before the flag is set, so during the callback this cell still counts as
    // unselected. If the owner clears selections there, the lines below still leave this cell
    // selected.
    _data->OnClick(*this, true);
    _isSelected = true;
    UpdateState();
}

void DailyChallengeCalendarDayAbstractBehaviour::TakeData(const DailyChallengeCalendarDayData& data, DateTime today,
                                                          bool isSelected) {
    _data = data;
    // Whole dates are compared, so today is open at any hour and tomorrow stays locked even at
    // 23:59. The result is kept until the next SetData; a cell left on screen past midnight does
    // not unlock by itself.
    _isLocked = data.Date.Date() > today.Date();
    // The second argument tells a selection made by the data, false, from a tap, true.
    if (isSelected) _data->OnClick(*this, false);
    _isSelected = isSelected;
}

// Makes the digit images on first need and places them for one or two digits. With two, the first
// has its pivot on its right edge and the second on its left, both at the same point, so they meet
// there whatever their widths.
void DailyChallengeCalendarDayAbstractBehaviour::SetDate(int day) {
    const auto makeDigit = [this](Vec2 pivot) {
        Image* digit = ui::Build<Image>(_numbersParent, ui::Picture().Size(10, 14).IgnoreInput().Name("Digit"));
        digit->GetNode()->SetPivot(pivot);
        digit->GetNode()->SetAnchoredPosition({0, 0});
        return Ref<Image>(digit);
    };
    if (!_num1) _num1 = makeDigit({1, 0.5f});
    if (day > 9) {
        if (!_num2) _num2 = makeDigit({0, 0.5f});
        // A reused cell may have shown a one-digit day, which centres this pivot; going from 7 to
        // 12 has to move it back to the right edge.
        _num1->GetNode()->SetPivot({1, 0.5f});
        _num1->GetNode()->SetAnchoredPosition({0, 0});
        _num2->GetNode()->SetActive(true);
        return;
    }
    _num1->GetNode()->SetPivot({0.5f, 0.5f});
    _num1->GetNode()->SetAnchoredPosition({0, 0});
    if (_num2) _num2->GetNode()->SetActive(false);
}

// Needs SetDate to have run for the same day, since it uses the digit images without checking
// them. Day 27 takes sprites 2 and 7; day 7 leaves the second image alone.
void DailyChallengeCalendarDayAbstractBehaviour::SetDateStyle(int day, bool isBold) {
    const auto& sprites = isBold ? _numbers->NumbersBoldSprites : _numbers->NumbersDefaultSprites;
    const auto show = [](Image& image, const SpritePtr& sprite) {
        image.SetSprite(sprite);
        // Brings sprites of different density to one scale of 100 pixels per unit: a 20 by 28
        // sprite at 200 per unit becomes 10 by 14.
        if (sprite) image.GetNode()->SetSize(sprite->Size() * (100 / sprite->PixelsPerUnit()));
    };
    if (day < 10) {
        show(*_num1, sprites[day]);
        return;
    }
    show(*_num1, sprites[day / 10]);
    show(*_num2, sprites[day % 10]);
}

void DailyChallengeCalendarDayAbstractBehaviour::CalculateDatePosition(int day) {
    const SpritePtr& first = _num1->GetSprite();
    if (!first) return;
    const float w1 = first->Size().x;
    const float w2 = day >= 10 && _num2 && _num2->GetSprite() ? _num2->GetSprite()->Size().x : w1;
    const float x = (w1 - std::max(w1, w2)) / first->PixelsPerUnit() * 100;
    _num1->GetNode()->SetAnchoredPosition({x, 0});
    // The second digit takes the first one's offset, so the two go on touching.
    if (day >= 10 && _num2) _num2->GetNode()->SetAnchoredPosition({x, 0});
}

// The order matters: SetDate makes the images, SetDateStyle gives them sprites, and
// CalculateDatePosition measures those sprites. Open days get the bold digits and locked days the
// default ones, so the lock must be known before this runs.
void DailyChallengeCalendarDayAbstractBehaviour::ApplyDate() {
    const int day = _data->Date.Day();
    SetDate(day);
    SetDateStyle(day, !_isLocked);
    CalculateDatePosition(day);
}

DailyChallengeCalendarDayProgressBar& DailyChallengeCalendarDayAbstractBehaviour::EnsureProgressBar() {
    // Built for the first day under way and then kept, so a cell that never shows one has no ring
    // at all. Code that merely hides the ring tests the instance instead of calling this.
    if (!_progressBarInstance) {
        _progressBarInstance = ui::Build<DailyChallengeCalendarDayProgressBar>(
            GetNode(), DailyChallengeCalendarDayProgressBar::Template(kRingSize));
        _progressBarInstance->GetNode()->SetAsFirstSibling();
    }
    return *_progressBarInstance;
}

void DailyChallengeCalendarDayAbstractBehaviour::UpdateProgress() {
    if (!_data || !_data->IsInProgress() || _isLocked) return;
    DailyChallengeCalendarDayProgressBar& bar = EnsureProgressBar();
    // ColorProgressBar is what turns the ring on, so calling this before the redraw leaves a
    // hidden ring with its old fill.
    if (!bar.ContentProgressBar->IsActiveSelf()) return;
    // Fill and rotation share the clamped value, which keeps the dot at the end of the arc. A
    // progress of 0.25, if under the cap, fills a quarter and turns the dot by -90 degrees.
    const float progress = std::clamp(_data->Progress, 0.0f, constants::kProgressBarMaxProgressValue);
    bar.ImageProgressBar->SetFillAmount(progress);
    bar.ImageProgressCircle->SetLocalRotation(0);
    bar.ImageProgressCircle->SetLocalRotation(-360 * progress);
}

// Also shows the ring, building it if needed, so it is to be called just for an open day under
// way.
void DailyChallengeCalendarDayAbstractBehaviour::ColorProgressBar() {
    const DailyChallengeCalendarDayColorConfig& colors = *_data->ColorConfig;
    DailyChallengeCalendarDayProgressBar& bar = EnsureProgressBar();
    bar.ContentProgressBar->SetActive(true);
    bar.ImageProgressBarBack->SetColor(_isSelected ? colors.ColorProgressBarBackSelected
                                                   : colors.ColorProgressBarBackDefault);
    // Holds the arc and the dot, which thus share one colour; the track behind them has its own
    // pair.
    for (const Ref<Graphic>& graphic : bar.ProgressBarGraphics) {
        if (graphic) graphic->SetColor(_isSelected ? colors.ColorProgressBarSelected : colors.ColorProgressBarDefault);
    }
}

void DailyChallengeCalendarDayAbstractBehaviour::ColorDigits() {
    const DailyChallengeCalendarDayColorConfig& colors = *_data->ColorConfig;
    // Selection outranks the lock: a locked day that the data selects gets the selected colour.
    const Color color = _isSelected ? colors.ColorDaySelected
                        : _isLocked ? colors.ColorDayLocked
                                    : colors.ColorDayUnlocked;
    if (_num1) _num1->SetColor(color);
    if (_num2) _num2->SetColor(color);
}

ui::Element DailyChallengeCalendarDayStarBehaviour::Template() {
    return ui::View<DailyChallengeCalendarDayStarBehaviour>(&DailyChallengeCalendarDayStarBehaviour::Compose)
        .Size(kCellSize)
        .Name("StarDay");
}

ui::Element DailyChallengeCalendarDayStarBehaviour::Compose() {
    // The numbers' element starts empty and SetDate fills it later. The button is the whole box,
    // so the tap target is the cell and not just the digits.
    return ui::Box(HitArea(), ui::Element("Numbers").Size(kCellSize).Into(_numbersParent)).Into(_button);
}

void DailyChallengeCalendarDayStarBehaviour::SetData(const DailyChallengeCalendarDayData& data, DateTime today,
                                                     bool isSelected) {
    TakeData(data, today, isSelected);
    UpdateState();
    UpdateProgress();
}

DailyChallengeCompletedDayBehaviour& DailyChallengeCalendarDayStarBehaviour::EnsureCompletedDay() {
    if (!_completedDayInstance) {
        _completedDayInstance = ui::Build<DailyChallengeCompletedDayBehaviour>(
            GetNode(), DailyChallengeCompletedDayBehaviour::Template(kDiscSize));
        _completedDayInstance->GetNode()->SetSiblingIndex(1);
    }
    return *_completedDayInstance;
}

// An open day under way gets the ring, an open finished day gets the disc and star in place of its
// digits, and the rest show digits alone. A locked day keeps its digits even if its data says it
// is done.
void DailyChallengeCalendarDayStarBehaviour::UpdateState() {
    if (!_data) return;
    ApplyDate();
    const bool done = _data->IsCompletedForDisplay();
    if (_data->IsInProgress() && !_isLocked) {
        if (_completedDayInstance) _completedDayInstance->GetNode()->SetActive(false);
        ColorProgressBar();
    } else {
        if (done && !_isLocked) {
            // The disc has to exist before the last visibility step below, which skips a missing
            // one.
            DailyChallengeCompletedDayBehaviour& back = EnsureCompletedDay();
            back.GetNode()->SetActive(true);
            back.Star->SetColor(_colorCompletedStar);
        }
        if (_progressBarInstance) _progressBarInstance->ContentProgressBar->SetActive(false);
    }
    _numbersParent->SetActive(!done || _isLocked);
    if (_completedDayInstance) _completedDayInstance->GetNode()->SetActive(done && !_isLocked);
    ColorDigits();
}

// Plays there and back within the given time: with a duration of 1, the disc grows and the extra
// star fades in for 0.5, then both return for 0.5.
void DailyChallengeCalendarDayStarBehaviour::ShowWinAnimation(float duration) {
    DailyChallengeCompletedDayBehaviour& back = EnsureCompletedDay();
    Image* star =
        ui::Build<Image>(back.GetNode(), ui::Picture("dc_calendar/dc_star").Size(kDiscSize * 0.56f).IgnoreInput());
    star->GetNode()->SetAsFirstSibling();
    star->SetColor(_colorCompletedStar.WithAlpha(0));
    star->GetNode()->SetActive(true);
    const animation::Preset& preset = animation::kDayShowAnimation;
    animation::WithEase(tween::SizeDelta(back.Background->GetNode(), _winAnimationDaySize, duration / 2), preset)
        .SetLoops(2, LoopType::Yoyo)
        .SetLink(GetNode());
    Node* starNode = star->GetNode();
    animation::WithEase(tween::Fade(star, 1.0f, duration / 2), preset)
        .SetLoops(2, LoopType::Yoyo)
        .SetLink(GetNode())
        .OnComplete({starNode, [starNode] { starNode->SetActive(false); }});
}

ui::Element DailyChallengeCalendarDayImageBehaviour::Template() {
    return ui::View<DailyChallengeCalendarDayImageBehaviour>(&DailyChallengeCalendarDayImageBehaviour::Compose)
        .Size(kCellSize)
        .Name("ImageDay");
}

ui::Element DailyChallengeCalendarDayImageBehaviour::Compose() {
    return ui::Box(HitArea(), ui::Picture("dc_calendar/dc_disc").Size(kDiscSize).Into(_imageSelectionBackCenter),
                   ui::Box(ui::Picture().Size(kDiscSize).Into(_imageCompleted))
                       .Size(kDiscSize)
                       .Into(_completedImageRect)
                       .Masks(false),
                   ui::Picture("dc_calendar/dc_star", ui::Themed("calendar_image_progress"))
                       .Size(kDiscSize * 0.56f)
                       .Into(_starPreviewRect),
                   ui::Element("Numbers").Size(kCellSize).Into(_numbersParent))
        .Into(_button);
}

void DailyChallengeCalendarDayImageBehaviour::Awake() {
    DailyChallengeCalendarDayAbstractBehaviour::Awake();
    // May be null, and the uses below check for it; without a provider a finished day keeps its
    // star.
    _previewProvider = DailyChallengeContext::GetInstance<IDailyChallengeLevelPreviewProvider>();
    _starPreviewRect->SetActive(false);
    _imageCompleted->GetNode()->SetActive(false);
}

void DailyChallengeCalendarDayImageBehaviour::OnDestroy() {
    // Goes first so that the sprite is handed back while the day's data and the image are still
    // there.
    UnloadDayPreviewTexture();
    DailyChallengeCalendarDayAbstractBehaviour::OnDestroy();
}

// False just while a finished day's picture is loaded. OnPreview reports a selected cell again for
// that reason: the picture's arrival changes this answer.
bool DailyChallengeCalendarDayImageBehaviour::UseDefaultSelection() const {
    return !(_data && _data->IsCompletedForDisplay() && _isSpriteSeted);
}

void DailyChallengeCalendarDayImageBehaviour::SetData(const DailyChallengeCalendarDayData& data, DateTime today,
                                                      bool isSelected) {
    // Must come before TakeData: the sprite is returned under the date it was loaded for, and
    // TakeData overwrites that date. The same date keeps its picture, so a plain refresh does not
    // load it again.
    if (_data && _data->Date != data.Date) UnloadDayPreviewTexture();
    TakeData(data, today, isSelected);
    LoadDayPreviewTexture();
    UpdateState();
    // After the redraw, which shows the ring of a day under way: before it, a reused cell's hidden ring would keep
    // the former day's fill.
    UpdateProgress();
}

void DailyChallengeCalendarDayImageBehaviour::LoadDayPreviewTexture() {
    // Nothing to fetch for an unfinished day or one whose picture is already in place. Otherwise
    // the star stands in until the picture comes.
    if (!_data->IsCompletedForDisplay() || _isSpriteSeted) {
        _starPreviewRect->SetActive(false);
        return;
    }
    _imageCompleted->GetNode()->SetActive(false);
    _starPreviewRect->SetActive(true);
    if (!_previewProvider) return;
    // Recorded ahead of the request, so that OnPreview finds it even if the answer comes within
    // the call.
    _previewDate = _data->Date;
    _previewProvider->GetCalendarDayLevelPreview(_data->Date,
                                                 {this, &DailyChallengeCalendarDayImageBehaviour::OnPreview});
}

void DailyChallengeCalendarDayImageBehaviour::OnPreview(const SpritePtr& sprite) {
    // A picture that comes after the cell moved on to another day is not this day's.
    if (!sprite || !_data || _data->Date != _previewDate) return;
    _imageCompleted->SetSprite(sprite);
    _starPreviewRect->SetActive(false);
    _imageCompleted->GetNode()->SetActive(true);
    // Has to be set before the redraw, which shows the picture and hides the disc by this flag.
    _isSpriteSeted = true;
    UpdateState();
    if (_isSelected) _data->OnUpdateSelection(*this, false);
}

void DailyChallengeCalendarDayImageBehaviour::UnloadDayPreviewTexture() {
    // The flag makes repeated calls harmless: once a picture is given back, the next call does
    // nothing until another one arrives.
    if (!_isSpriteSeted) return;
    if (_previewProvider && _data) _previewProvider->UnloadSprite(_data->Date, _imageCompleted->GetSprite());
    _imageCompleted->SetSprite(nullptr);
    _isSpriteSeted = false;
}

// An open finished day with its picture loaded shows the picture alone. Until then it has the disc
// under the star, and an unfinished day has the disc under its digits, with a ring if it is under
// way.
void DailyChallengeCalendarDayImageBehaviour::UpdateState() {
    if (!_data) return;
    ApplyDate();
    const bool done = _data->IsCompletedForDisplay();
    const DailyChallengeCalendarDayColorConfig& colors = *_data->ColorConfig;
    _numbersParent->SetActive(!done || _isLocked);
    _imageSelectionBackCenter->GetNode()->SetActive(!done || !_isSpriteSeted);
    _imageCompleted->GetNode()->SetActive(done && !_isLocked && _isSpriteSeted);
    if (_data->IsInProgress() && !_isLocked) {
        ColorProgressBar();
    } else if (_progressBarInstance) {
        _progressBarInstance->ContentProgressBar->SetActive(false);
    }
    // A selected disc fades to the colour the ring has when not selected, while ColorProgressBar
    // moves the ring to its selected colour, so the two swap roles together.
    animation::WithEase(tween::Tint(_imageSelectionBackCenter,
                                    _isSelected ? colors.ColorProgressBarDefault : colors.ColorCalendarBackground,
                                    animation::kDaySelectedDayFade.Duration),
                        animation::kDaySelectedDayFade)
        .SetLink(GetNode());
    ColorDigits();
}

// Resizes the box around the picture rather than the picture's own node, half the time out and
// half back.
void DailyChallengeCalendarDayImageBehaviour::ShowWinAnimation(float duration) {
    animation::WithEase(tween::SizeDelta(_completedImageRect, _winAnimationDaySelectSize, duration / 2),
                        animation::kDayShowAnimation)
        .SetLoops(2, LoopType::Yoyo)
        .SetLink(GetNode());
}

}  // namespace veltrix::daily_challenge
