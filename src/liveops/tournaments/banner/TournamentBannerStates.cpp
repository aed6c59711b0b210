/*
 * Builds and drives the looks of a tournament banner: Active, Completed and Locked, along with the
 * rank chip, special icon and progress pill they contain. Each look's Compose lays out nodes and
 * fills the member references, and Configure then binds it to a banner view and fills it from the
 * current tournament, so Compose has to run first. Active and Completed share one layout and the
 * same description and rank code. Locked shows progress towards a launch condition, counts up from
 * the value last shown, and, once the conditions are passed, plays an unlock and asks the banner
 * view to switch state.
 */
#include "liveops/tournaments/banner/TournamentBannerStates.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "engine/assets/Sprites.h"
#include "engine/text/Icons.h"
#include "engine/tween/Tweens.h"
#include "liveops/banners/views/BannerPlayButton.h"
#include "liveops/tournaments/TournamentsController.h"
#include "liveops/tournaments/banner/TournamentUiBannerView.h"
#include "liveops/tournaments/banner/TournamentsUiHelpers.h"
#include "liveops/tournaments/event/TournamentEvent.h"
#include "liveops/tournaments/event/TournamentsEventController.h"
#include "liveops/tournaments/gradual/TournamentsGradualLaunchController.h"
#include "liveops/tournaments/resources/TournamentsPresentation.h"
#include "liveops/tournaments/ui/TournamentsUiController.h"
#include "localization/Localized.h"
#include "themes/ThemeManager.h"

namespace veltrix::tournaments {

namespace tween = engine::tween;
using animations::DefaultCurve;
using animations::EaseOut;
using ui_helpers::FormatScore;
using ui_helpers::IsArabic;
using ui_helpers::Translate;

namespace {

// What the theme colours; the template's own colours stand for a theme that lacks a key.
const Color kBannerText = Color::White();
constexpr std::string_view kTextKey = "tn_banner_text";
constexpr std::string_view kButtonTextKey = "tn_banner_button_text";
constexpr std::string_view kBadgeKey = "tn_banner_badge";
// The diameter of the cup's circle; KeepCupClearOfRank computes with it, so the drawn size and the
// sum have to stay the same.
constexpr float kCupHalo = 56;
// Serves twice: as the chip's distance from the banner's top left corner, and as the margin kept
// at the right when the cup is moved.
constexpr float kRankInset = 10;
/// Between the place chip and the cup's halo.
constexpr float kRankGap = 6;

/// The banner's texts keep their own alpha, so that a dimmed line stays dimmed in any theme.
ThemedColorData Themed(Graphic* graphic, std::string_view key, bool useAlpha = false) {
    return {graphic, std::string(key), useAlpha};
}

int32_t GetScore(TournamentEvent& tournament) {
    // The calibrated score needs both a finished calibration and leaderboards; if either is
    // missing, the calibration score for one leaderboard is used.
    return tournament.IsCalibrated() && tournament.HasLeaderboards()
               ? tournament.GetCalibratedScore()
               : tournament.GetCalibrationScoreForOneLeaderboard();
}

}  // namespace

// ---- Parts -------------------------------------------------------------------------------------------------------

void TournamentUiBannerSpecialIcon::SetIconState(SpecialIconType type, std::shared_ptr<Sprite> sprite) {
    // None hides the whole node and leaves the old sprite in place, as nobody sees it.
    GetNode()->SetActive(type != SpecialIconType::None);
    if (type == SpecialIconType::None) return;
    if (_image) _image->SetSprite(std::move(sprite));
    // The shadow picture is drawn from the star sprite, so it would not fit under any other icon.
    if (_imageShadow) _imageShadow->GetNode()->SetActive(type == SpecialIconType::Star);
}

ui::Element TournamentsBannerContentRanked::Template() {
    return ui::View<TournamentsBannerContentRanked>(&TournamentsBannerContentRanked::Compose);
}

// Lays out two badges, one with a trophy and one plain pill. ConfigureState shows one of them at a
// time.
ui::Element TournamentsBannerContentRanked::Compose() {
    const ui::TextOptions badgeText{.size = 15, .weight = FontWeight::Heavy, .color = kBannerText, .wrap = false};
    return ui::Element("Ranked")
        .Add(
            ui::Element("TrophyBadge")
                .Add(ui::Picture(themes::ThemeManager::GetSpriteStatic("tn_veltrix_btn")).Into(_rankedBadgeTrophyImage),
                     ui::Text("", badgeText)
                         .Into(_rankedBadgeTrophyText)
                         .With<localization::LocalizedRichFont>(localization::ProjectFontStyle::BodyBold)
                         .Into(_rankedBadgeWithTrophiesRichFont))
                .Into(_rankedBadgeWithTrophiesRt),
            ui::Pill(Color::White().WithAlpha(0.24f))
                .Add(ui::Text("", badgeText)
                         .Into(_rankedBadgeText)
                         .With<localization::LocalizedRichFont>(localization::ProjectFontStyle::BodyBold)
                         .Into(_rankedBadgeRichFont))
                .Into(_rankedBadgeRt))
        .Finish([this](Node&) {
            // The badge's size is its own; only the face follows the language.
            _rankedBadgeWithTrophiesRichFont->needUpdateFontStyleSettings = false;
            _rankedBadgeRichFont->needUpdateFontStyleSettings = false;
        });
}

void TournamentsBannerContentRanked::ConfigureState(const TournamentEvent& tournament) {
    // A single leaderboard decides the type by itself; with none or several, the total score type
    // is used for the trophies.
    const LeaderboardType type = tournament.Leaderboards && tournament.Leaderboards->size() == 1
                                     ? tournament.Leaderboards->front().type
                                     : LeaderboardType::total_score;
    // The length of this list is the number of places that get a trophy.
    const std::vector<RankData> ranks = CreateRanksData(TrophiesOf(tournament, type), _ranksInfo);
    const int32_t place = tournament.GetPlayerRank(0);
    // Without a row on the first board there is no place to show.
    GetNode()->SetActive(place >= 0);
    if (place < 0) return;
    // Places count from zero, the text from one. With three ranks, place 2 reads "3" on a trophy,
    // and place 3 reads "4" on the plain pill.
    const std::string text = std::to_string(place + 1);
    const bool prize = place < static_cast<int32_t>(ranks.size());
    _rankedBadgeWithTrophiesRt->SetActive(prize);
    _rankedBadgeRt->SetActive(!prize);
    if (prize) {
        const RankData& rank = ranks[static_cast<size_t>(place)];
        _rankedBadgeTrophyText->SetColor(rank.Color);
        _rankedBadgeTrophyImage->SetSprite(Sprites::Get(rank.RankSprite));
        localization::ShowText(_rankedBadgeTrophyText, text);
        _rankedBadgeWithTrophiesRichFont->Start();
        // The trophy badge has a fixed width, unlike the pill below, which grows with its number.
        GetNode()->SetWidth(_rankedBadgeWithTrophiesWidth);
        return;
    }
    _rankedBadgeText->SetColor(_rankedBadgeTextColor);
    localization::ShowText(_rankedBadgeText, text);
    // Measured in the language's font, which the engine would give it only after this frame.
    _rankedBadgeRichFont->Start();
    // KeepCupClearOfRank reads this width, so it has to be set before the cup is placed.
    GetNode()->SetWidth(std::max(_rankedBadgeMinWidth, _rankedBadgeText->PreferredWidth() + _rankedBadgeTextPaddingsX));
}

// May be called again with new counts: the flag keeps the font subscription single. The font is
// started first because the text is measured on the way.
void TournamentUiBannerLockedButtonConfigurator::Configure(uint32_t actual, uint32_t target) {
    if (_font) _font->Start();
    SetText(actual, target);
    // A target of zero gives an empty slider instead of a division by zero; 3 of 12 gives 0.25.
    SetSliderValue(target ? static_cast<float>(actual) / static_cast<float>(target) : 0.f);
    if (_font && !std::exchange(_isSubscribed, true)) {
        // A change of font alters the text's width, so the pill is measured again.
        _font->Changed.Subscribe(this, &TournamentUiBannerLockedButtonConfigurator::UpdateSize);
    }
    UpdateSize();
}

void TournamentUiBannerLockedButtonConfigurator::Unsubscribe() {
    // The flag is cleared even if the font is gone, so a later Configure can subscribe anew.
    if (std::exchange(_isSubscribed, false) && _font) _font->Changed.UnsubscribeAll(this);
}

void TournamentUiBannerLockedButtonConfigurator::SetText(uint32_t actual, uint32_t target) {
    const std::string mask = Translate("tournaments_gradual_popup_criterion_mask");
    localization::ShowText(_text, ui_helpers::FormatText(mask, std::to_string(actual), std::to_string(target)));
    // The count grows a digit as it runs up, so the pill follows its text.
    UpdateSize();
}

void TournamentUiBannerLockedButtonConfigurator::SetSliderValue(float value) {
    // The fill is switched off at exactly zero, so that no piece of it shows in an empty track.
    if (_sliderFill) _sliderFill->SetActive(value != 0);
    _slider->SetValueWithoutNotify(value);
}

void TournamentUiBannerLockedButtonConfigurator::UpdateSize() {
    // The width is read once and given to both nodes: the pill gets it plus its padding, the text
    // gets it bare.
    const float width = _text->PreferredWidth();
    GetNode()->SetWidth(width + _additionalSize);
    _text->GetNode()->SetWidth(width);
}

// ---- TournamentBannerStateBase -----------------------------------------------------------------------------------

void TournamentBannerStateBase::Configure(TournamentUiBannerView& banner) {
    // The looks call this before their own setup, because CurrentTournament and the text code read
    // the two pointers set here.
    BannerController = &banner;
    TournamentsController = TournamentsController::Instance();
    for (const Ref<localization::LocalizedRichTextField>& field : _localizedFonts)
        if (field) field->Start();
    if (_themedColors) _themedColors->Initialize();
}

// A result that is not null also proves that TournamentsController is set; callers rely on this
// when they dereference it afterwards.
TournamentEvent* TournamentBannerStateBase::CurrentTournament() const {
    return TournamentsController ? TournamentsController->CurrentTournament() : nullptr;
}

// ---- Active and Completed ----------------------------------------------------------------------------------------

ui::Element TournamentUiBannerStateActive::Template() {
    return ui::View<TournamentUiBannerStateActive>(&TournamentUiBannerStateActive::Compose);
}

ui::Element TournamentUiBannerStateCompleted::Template() {
    return ui::View<TournamentUiBannerStateCompleted>(&TournamentUiBannerStateCompleted::Compose);
}

// Composes both looks, with _stateName as the switch. Completed has neither timer slot nor button,
// so those references stay unset and code that serves both looks has to test them.
ui::Element TournamentUiBannerStateActive::Compose() {
    const bool completed = _stateName == "Completed";
    const ui::TextOptions title{.size = 17, .weight = FontWeight::Heavy, .color = kBannerText, .wrap = false};
    const ui::TextOptions small{.size = 13, .weight = FontWeight::SemiBold, .color = kBannerText.WithAlpha(0.85f)};
    ui::Element icon = ui::Circle(kCupHalo, Color::White().WithAlpha(0.22f))
                           .Add(ui::Icon("emoji_events", 32, Color::White()))
                           .Top(14)
                           .Name("Cup")
                           .Into(_cup);
    // Active keeps the band from 98 to 116 for the timer slot and puts this row at 118; Completed
    // has no timer, so the row moves up to 98.
    ui::Element description =
        ui::Row({.spacing = 4},
                ui::Element("SpecialIcon")
                    .Size(16)
                    .Add(ui::Picture(themes::ThemeManager::GetSpriteStatic("tn_veltrix_star"),
                                     Color::Black().WithAlpha(0.2f))
                             .Offset(0, -1)
                             .Into(_specialIconShadow),
                         ui::Picture(themes::ThemeManager::GetSpriteStatic("tn_veltrix_star_banner"))
                             .Into(_specialIconImage))
                    .With<TournamentUiBannerSpecialIcon>()
                    .Into(_specialIcon),
                ui::Text("", small).Into(_description))
            .Top(completed ? 98 : 118)
            .Height(18);
    // Only the Active look has a button.
    ui::Element button = banners::BannerPlayButton::AtFoot(
                             ui::Pill(Color::White())
                                 .Add(ui::Text(ui::Localized("tournaments_banner_play"),
                                               {.size = 15, .weight = FontWeight::Bold, .color = Color::Hex(0x7B4FE0)})
                                          .Into(_buttonText)))
                             .Into(_targetGraphic)
                             .Into(_buttonCanvasGroup)
                             .Into(_buttonRt);
    return ui::Element(completed ? "Completed" : "Active")
        .Add(icon, ui::Text(ui::Localized("tournaments_title"), title).Top(76).Height(22).Into(_titleText),
             ui::When(!completed, ui::Element("TimerSlot").Top(98).Height(18)), description,
             completed ? ui::Element("Empty").Hidden() : button,
             ui::Circle(14, Color::Hex(0xFF4D5E))
                 .Name("Badge")
                 .At(Align::TopRight, {-10, -10})
                 .Hidden()
                 .Into(_badgeContainer),
             TournamentsBannerContentRanked::Template()
                 .Size(32, 26)
                 .At(Align::TopLeft, {kRankInset, -kRankInset})
                 .Hidden()
                 .Into(_contentRanked),
             ui::Element("Default").Size(0).Into(_contentDefault))
        .Into(_canvasGroup)
        .With<TournamentsThemedColorList>()
        .Into(_themedColors)
        .Finish([this](Node&) {
            // The list is filled at the end of the build, when the references above have been set;
            // the base Configure then initializes the colours from it.
            _themedColors->elements = {Themed(_titleText, kTextKey), Themed(_description, kTextKey),
                                       Themed(_badgeContainer->GetComponent<Graphic>(), kBadgeKey, true)};
            // The Completed look adds no button and so has no button text to colour.
            if (_buttonText) _themedColors->elements.push_back(Themed(_buttonText, kButtonTextKey, true));
        });
}

// Icon and pictures are built as separate nodes, so SetIconState has nothing to draw on until this
// has joined them.
void TournamentBannerStateBase::BindSpecialIcon(TournamentUiBannerSpecialIcon* icon, Image* image, Image* shadow) {
    if (!icon) return;
    icon->_image = image;
    icon->_imageShadow = shadow;
}

void TournamentUiBannerStateActive::Configure(TournamentUiBannerView& banner) {
    TournamentBannerStateBase::Configure(banner);
    if (!banner.TitleKey().empty()) localization::ShowLocalized(_titleText, banner.TitleKey());
    // The binding comes before UpdateState, which sets the icon through UpdateDescription.
    BindSpecialIcon(_specialIcon, _specialIconImage, _specialIconShadow);
    UpdateState();
}

void TournamentUiBannerStateActive::UpdateState() {
    UpdateBadge();
    UpdateDescription(false);
    UpdateContent();
}

void TournamentUiBannerStateActive::UpdateBadge() {
    if (!_badgeContainer) return;
    TournamentEvent* tournament = CurrentTournament();
    // The badge is hidden when there is no tournament, not left as it was.
    _badgeContainer->SetActive(tournament && tournament->NeedShowBannerBadge());
}

// Fills the score line and its icon. The banner's own key wins over the one in the settings; with
// no key, no tournament or a locked one, the line is emptied and the icon hidden.
void TournamentUiBannerStateActive::UpdateDescription(bool completed) {
    if (!_description) return;
    TournamentEvent* tournament = CurrentTournament();
    // The bundle's banner may name its own text.
    const std::string& key = BannerController && !BannerController->ScoreKey().empty() ? BannerController->ScoreKey()
                             : TournamentsController ? TournamentsController->Settings().BannerDescKey
                                                     : std::string();
    // Only the Completed look can be held back here: it shows no score until the gradual launch
    // conditions have been passed.
    const bool locked =
        completed && tournament && !tournament->Data->Progress().HasFlag(TournamentFlags::GradualConditionsPassed);
    if (key.empty() || !tournament || locked) {
        if (_specialIcon) _specialIcon->SetIconState(SpecialIconType::None, nullptr);
        localization::ShowText(_description, "");
        return;
    }
    // Completed takes the calibrated score directly, while Active may still be calibrating and
    // lets GetScore choose.
    const int32_t score = completed ? tournament->GetCalibratedScore() : GetScore(*tournament);
    // Unshaped: the label shapes Arabic and its digits itself, and a text fixed here would be turned twice.
    const std::string text = ui_helpers::FormatText(Translate(key), FormatScore(score));
    if (_specialIcon) {
        // The bundle's star without its border, or the cup only where income modifiers give one.
        std::shared_ptr<Sprite> sprite;
        // TournamentsController needs no test here, since a tournament was found through it.
        // Without a UI controller the icon is hidden.
        const TournamentsUiController* ui = TournamentsController->UiController();
        const SpecialIconType type = ui ? ui->GetSpecialIconSprite(sprite, false) : SpecialIconType::None;
        _specialIcon->SetIconState(type, sprite);
    }
    localization::ShowText(_description, text);
}

void TournamentUiBannerStateActive::UpdateContent() {
    TournamentEvent* tournament = CurrentTournament();
    // A layout without a rank part always shows the default content.
    if (!_contentRanked) {
        if (_contentDefault) _contentDefault->SetActive(true);
        return;
    }
    // Without leaderboards there is nothing to rank, and both parts keep the visibility they had.
    if (!tournament || !tournament->HasLeaderboards()) return;
    const bool ranked = TournamentsController->GetIsRankOnBannerEnabled();
    if (_contentDefault) _contentDefault->SetActive(!ranked);
    _contentRanked->GetNode()->SetActive(ranked);
    // This comes after the activation above because ConfigureState may hide the chip again when
    // the player has no place.
    if (ranked) _contentRanked->ConfigureState(*tournament);
    // Last, because the chip's width and visibility are settled only now.
    KeepCupClearOfRank();
}

void TournamentUiBannerStateActive::KeepCupClearOfRank() {
    if (!_cup) return;
    // A narrow banner (a small phone's) has no room for the chip left of a centred cup: the cup moves right, just
    // clear of the chip, rather than sit under it.
    const Node* chip = _contentRanked ? _contentRanked->GetNode() : nullptr;
    // A hidden chip takes no room, which brings the cup back to the centre.
    const float chipEnd = chip && chip->IsActiveInHierarchy() ? kRankInset + chip->Width() + kRankGap : 0;
    const float width = GetNode()->Width();
    // With a width of 120 and a chip of 32, the chip's end is 10 + 32 + 6 = 48 and the centred cup
    // starts at 32, so it moves by 16. At a width of 100 it would need 26, but the limit of 22 -
    // 10 = 12 keeps it inside the right margin. The inner max holds the upper bound at zero or
    // more, as std::clamp needs bounds in order.
    const float shift =
        std::clamp(chipEnd - (width - kCupHalo) / 2, 0.0f, std::max(0.0f, (width - kCupHalo) / 2 - kRankInset));
    _cup->SetAnchoredPosition({shift, _cup->AnchoredPosition().y});
}

void TournamentUiBannerStateActive::DoSwitchStateAnimation() {
    if (_buttonCanvasGroup) _buttonCanvasGroup->SetAlpha(0);
    if (_titleText) _titleText->SetAlpha(0);
    if (_buttonRt) _buttonRt->SetLocalScale({0.75f, 0.75f});
    // An earlier run is stopped first, so that two sequences do not drive the same alpha and
    // scale.
    _sequence.Kill();
    _sequence = Sequence::Create(this);
    constexpr float kAt = 1.4f;
    constexpr float kDuration = 0.3f;
    _sequence.Insert(kAt, tween::Fade(_titleText, 1, kDuration).SetEase(DefaultCurve()))
        .Insert(kAt, tween::Fade(_buttonCanvasGroup, 1, kDuration).SetEase(DefaultCurve()));
    if (_buttonRt) _sequence.Insert(kAt, tween::Scale(_buttonRt.Get(), 1, kDuration).SetEase(DefaultCurve()));
}

// Does not go through UpdateState: the description is asked for in its completed form, and neither
// the banner's title key nor the badge is applied here.
void TournamentUiBannerStateCompleted::Configure(TournamentUiBannerView& banner) {
    TournamentBannerStateBase::Configure(banner);
    BindSpecialIcon(_specialIcon, _specialIconImage, _specialIconShadow);
    if (!CurrentTournament()) return;
    UpdateDescription(true);
    UpdateContent();
}

// ---- Locked ------------------------------------------------------------------------------------------------------

ui::Element TournamentUiBannerStateLocked::Template() {
    return ui::View<TournamentUiBannerStateLocked>(&TournamentUiBannerStateLocked::Compose);
}

// Lays out the lock, the condition's title and the progress pill. The pill's parts are only
// collected here; Configure hands them to its configurator.
ui::Element TournamentUiBannerStateLocked::Compose() {
    const ui::TextOptions title{.size = 14, .weight = FontWeight::Bold, .color = kBannerText};
    ui::Element slider =
        ui::Pill(Color::White().WithAlpha(0.22f))
            .Add(ui::ProgressTrack({.color = Color::White(), .track = Color::White().WithAlpha(0.25f), .thickness = 6})
                     .Left(10)
                     .Right(10)
                     .Bottom(5)
                     .Height(6)
                     .Into(_slider),
                 ui::Text("", {.size = 13, .weight = FontWeight::Bold, .color = kBannerText, .wrap = false})
                     .Top(3)
                     .Height(16)
                     .Into(_sliderText)
                     .With<localization::LocalizedRichFont>(localization::ProjectFontStyle::BodyBold)
                     .Into(_sliderFont))
            .Bottom(12)
            .Height(34)
            .Width(96)
            .With<TournamentUiBannerLockedButtonConfigurator>()
            .Into(_sliderConfigurator)
            .Into(_sliderGroup);
    return ui::Element("Locked")
        .Add(ui::Circle(56, Color::White().WithAlpha(0.22f))
                 .Top(14)
                 .Add(ui::Icon("lock", 30, Color::White()).Into(_graphicsForHide))
                 .Into(_lockerRt)
                 .Into(_lockerCg),
             ui::Text("", title)
                 .Left(12)
                 .Right(12)
                 .Top(72)
                 .Height(44)
                 .Into(_titleText)
                 .With<localization::LocalizedRichTextField>(localization::StringKey{},
                                                             localization::ProjectFontStyle::BodyBold)
                 .Into(_titleRich),
             slider, ui::Fill(Color::Clear()).Into(_targetGraphic).IgnoreInput())
        .Into(_canvasGroup)
        .With<TournamentsThemedColorList>()
        .Into(_themedColors)
        .Finish([this](Node&) {
            _themedColors->elements = {Themed(_titleText, kTextKey), Themed(_sliderText, kTextKey)};
            // The base Configure starts the fonts in this list. The slider's font is not in it,
            // because the configurator starts that one itself.
            _localizedFonts = {_titleRich};
            // The banner's sizes stand; only the faces follow the language.
            _sliderFont->needUpdateFontStyleSettings = false;
            _titleRich->needUpdateFontStyleSettings = false;
        });
}

void TournamentUiBannerStateLocked::Configure(TournamentUiBannerView& banner) {
    TournamentBannerStateBase::Configure(banner);
    // Kept for the animations, which compare it with the current tournament before they use it.
    _ev = CurrentTournament();
    // The configurator works on nodes it did not build, so its references are filled before the
    // first call to it.
    auto& slider = *_sliderConfigurator;
    slider._font = _sliderFont;
    slider._text = _sliderText;
    slider._slider = _slider;
    slider._sliderFill = _slider->FillNode();
    slider._cg = _sliderGroup;
    if (!_ev) return;
    const auto [condition, target, current] =
        TournamentsController->EventController()->GradualLaunchController().GetConditionCount(0);
    SetTitle(condition);
    // Starts from the value last shown to the player, not from the current one, so that
    // DoShowAnimation has a distance to run.
    slider.Configure(GradualShownValue(*_ev, condition), target);
}

void TournamentUiBannerStateLocked::SetTitle(uint32_t conditionId) {
    // The condition's id is part of the key, and a banner type is added at the end: condition 2
    // with type "wide" gives "tournaments_gradual_2_banner_text_wide".
    std::string key = fmt::format("tournaments_gradual_{}_banner_text", conditionId);
    if (BannerController && !BannerController->BannerType().empty()) key += "_" + BannerController->BannerType();
    if (_titleRich) {
        // With the rich field the key is handed over untranslated; the plain label gets the
        // finished text.
        _titleRich->SetKeyProperty(localization::StringKey(key));
    } else {
        localization::ShowText(_titleText, Translate(key));
    }
}

void TournamentUiBannerStateLocked::OnUnsubscribe() {
    if (_sliderConfigurator) _sliderConfigurator->Unsubscribe();
}

void TournamentUiBannerStateLocked::SetFocus(bool focused) {
    _isFocus = focused;
    DoAnimationIfNeeded();
}

// Focus and readiness may come in either order, so both are tested each time.
void TournamentUiBannerStateLocked::DoAnimationIfNeeded() {
    if (_isFocus && _isReadyForAnimation) DoShowAnimation();
}

// Chooses between the unlock, a plain count and nothing. If 3 was shown last and the count is now
// 5 of 10, the slider runs from 3 to 5; if the conditions are passed and the unlock has not been
// shown, the unlock plays instead.
void TournamentUiBannerStateLocked::DoShowAnimation() {
    // The pointers are compared before _ev is dereferenced, since the tournament may have changed
    // after Configure.
    if (!_ev || !TournamentsController || _ev != CurrentTournament()) return;
    TournamentsGradualLaunchController& gradual = TournamentsController->EventController()->GradualLaunchController();
    const auto [condition, target, current] = gradual.GetConditionCount(0);
    const TournamentsEventProgressData& progress = _ev->Data->Progress();
    const uint32_t start = GradualShownValue(*_ev, condition);
    if (gradual.IsConditionsExist() && progress.HasFlag(TournamentFlags::GradualConditionsPassed) &&
        !progress.HasFlag(TournamentFlags::GradualBannerAnimationShown)) {
        DoStateChangeAnimation(target, start);
    } else if (start != current) {
        // Equal values mean that the player has seen this count already, so nothing moves.
        DoSliderAnimation(condition, target, current, start);
    }
}

// The text shows whole steps while the slider moves smoothly: 3.4 of 10 reads 3 and fills 0.34.
void TournamentUiBannerStateLocked::ShowValue(float value, uint32_t target) {
    const auto rounded = static_cast<uint32_t>(std::nearbyint(value));
    _sliderConfigurator->SetText(rounded, target);
    _sliderConfigurator->SetSliderValue(target ? value / static_cast<float>(target) : 0.f);
}

void TournamentUiBannerStateLocked::DoSliderAnimation(uint32_t conditionId, uint32_t target, uint32_t actual,
                                                      uint32_t start) {
    // The value is stored at once, so that the slider runs from it only once.
    RememberGradualShownValue(*_ev, conditionId, actual);
    // The running sequence is stopped so that only one at a time writes the text and the slider.
    _sequence.Kill();
    _sequence = Sequence::Create(this);
    _sequence.Append(tween::Float(this, static_cast<float>(start), static_cast<float>(actual), kSliderProgressDuration,
                                  [this, target](float value) { ShowValue(value, target); })
                         .SetEase(Ease::InOutSine));
}

// Runs the count up to the target, not to the current value, because the conditions have been
// passed. From 1.15 seconds the pill, lock and title shrink and fade.
void TournamentUiBannerStateLocked::DoStateChangeAnimation(uint32_t target, uint32_t start) {
    _sequence.Kill();
    _sequence = Sequence::Create(this);
    // In Arabic the title's horizontal scale ends at -0.75. A label mirrored by a negative scale
    // thus keeps its direction, where a positive target would turn it over on the way.
    const float rtl = IsArabic() ? -1.f : 1.f;
    Node* slider = _sliderConfigurator->GetNode();
    // The count ends at 0.96 seconds, so the full slider stands for a moment before the fades
    // begin at 1.15 and end at 1.45.
    _sequence
        .Insert(0, tween::Float(this, static_cast<float>(start), static_cast<float>(target), 0.96f,
                                [this, target](float value) { ShowValue(value, target); })
                       .SetEase(Ease::Linear))
        .Insert(1.15f, tween::Fade(_sliderConfigurator->Group(), 0, 0.3f).SetEase(EaseOut()))
        .Insert(1.15f, tween::Scale(slider, 0.75f, 0.3f).SetEase(EaseOut()))
        .Insert(1.15f, tween::Scale(_lockerRt.Get(), 0.75f, 0.3f).SetEase(EaseOut()))
        .Insert(1.15f, tween::Scale(_titleText->GetNode(), Vec2{0.75f * rtl, 0.75f}, 0.3f).SetEase(EaseOut()))
        .Insert(1.15f, tween::Fade(_lockerCg, 0, 0.3f).SetEase(EaseOut()))
        .Insert(1.15f, tween::Fade(_titleText, 0, 0.3f).SetEase(DefaultCurve()))
        .InsertCallback(1.4f, {this,
                               [this] {
                                   for (const Ref<Graphic>& graphic : _graphicsForHide)
                                       if (graphic) graphic->SetEnabled(false);
                               }})
        .OnKill({this, &TournamentUiBannerStateLocked::OnUnlockSequenceKilled});
    // Called right after the sequence is set up, not at its end; the delay in the Active look's
    // own animation leaves time for this one.
    if (BannerController) BannerController->DoSwitchStateAnimation();
}

// Runs when the sequence is killed, so an unlock that was cut short also counts as shown.
void TournamentUiBannerStateLocked::OnUnlockSequenceKilled() {
    // The tournament may have gone while the unlock played.
    if (!_ev || _ev != CurrentTournament()) return;
    _ev->Data->Progress().SetFlag(TournamentFlags::GradualAnimationShown);
    // DoShowAnimation tests this flag, so the unlock is not chosen again for this tournament.
    _ev->Data->Progress().SetFlag(TournamentFlags::GradualBannerAnimationShown);
    // The change is announced after both flags are set, so whoever reacts to it finds them
    // together.
    _ev->Data->OnProgressChanged();
}

}  // namespace veltrix::tournaments
