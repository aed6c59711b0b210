/*
 * Builds two kinds of reward page for the slider popups: one whose art is requested from the
 * awards, and one with a counter chip over a picture handed to it. In both, Template names the
 * nodes, Bind finds them again by those names, and ShowAndGetHeight applies the page's data before
 * the base page measures the text. The award page goes from spinner to art or placeholder as the
 * answer arrives, and keeps a hold on the sprite that has to be given back to the awards.
 */
#include "liveops/events_ui/common/CommonRewardSliderPages.h"

#include "engine/base/Format.h"
#include "engine/text/Icons.h"
#include "liveops/awards/AwardsManager.h"
#include "liveops/events_ui/common/CommonEventsWidgets.h"
#include "localization/Localized.h"
#include "themes/ThemeManager.h"
#include "themes/Themed.h"
#include "ui/kit/loading/LoadingPage.h"

namespace veltrix::events_ui {

namespace {

using enum EventsCoreThemeColorKey;

constexpr float kCounterHeight = 28;

/// The pattern with its count; a pattern that is not one (it is data) stays as it came.
std::string FillCount(const std::string& pattern, const std::string& count) {
    try {
        return engine::Format(pattern, count);
    } catch (const std::invalid_argument&) {
        return pattern;
    }
}

// White stands in when the theme has no colour for the key, which leaves a tinted sprite in its
// own colours.
Color GlobalColor(EventsCoreThemeColorKey key) {
    return themes::ThemeManager::GetColorStatic(key).value_or(Color::White());
}

}  // namespace

bool ProvideAwardThumbnail(uint32_t awardId, Callback<const SpritePtr&> onSuccess, Action onFailed) {
    awards::AwardsManager* manager = awards::AwardsManager::Instance();
    if (!manager) return false;
    // The request itself has no owner that can end it, so the answer still arrives after the page
    // is gone and the sprite can be given back.
    manager->ProvideSprite(awardId, awards::AwardResourceType::Thumbnail,
                           {Owner::Forever(),
                            [onSuccess = std::move(onSuccess)](const SpritePtr& sprite) {
                                if (onSuccess) return onSuccess(sprite);
                                // The manager is looked up again because it may have gone between
                                // the request and the answer.
                                if (auto* awards = awards::AwardsManager::Instance()) awards->ReleaseSprite(sprite);
                            }},
                           std::move(onFailed));
    return true;
}

ui::Element CommonRewardSliderPageAward::Template(std::string localizationKey, Look look,
                                                  CommonInProcessKey inProcess) {
    // The tallest of the three states sets the height, so swapping spinner, sign and art never
    // resizes the page. The default look gives max(120, 56, 48) = 120.
    const float height = std::max({look.awardSize.y, look.noWifiSize.y, look.spinnerSize.y});
    const ui::Element picture =
        // The award's art keeps its sides in a mirrored layout.
        ui::Box(ui::Picture(SpritePtr()).Size(look.awardSize.x, look.awardSize.y).Name("Award").NeverMirrored(),
                CommonEventsSpinner(look.spinnerSize.x, ui::Themed(look.colorKeySpinner)).Name("Spinner").Hidden())
            .Name("Picture");
    return CommonSliderPage::Template<CommonRewardSliderPageAward>(picture, height, std::move(localizationKey), look,
                                                                   std::move(inProcess));
}

void CommonRewardSliderPageAward::Bind() {
    CommonSliderPage::Bind();
    if (Node* award = GetNode()->Find("Picture/Award")) _awardImage = award->GetComponent<Image>();
    _spinner = GetNode()->Find("Picture/Spinner");
    // The picture starts without a sprite, so it stays hidden until Place gives it one.
    if (_awardImage) _awardImage->GetNode()->SetActive(false);
}

float CommonRewardSliderPageAward::ShowAndGetHeight(float width, const std::any& data) {
    // Data of another type, or none, yields null here: nothing is requested and the picture area
    // stays as it was.
    if (const auto* awardId = std::any_cast<uint32_t>(&data)) {
        // The spinner goes up before the request, since an answer given during the call would hide
        // it; the other way round it would cover the finished picture.
        ShowSpinner();
        if (!ProvideAwardThumbnail(*awardId, {this, &CommonRewardSliderPageAward::ShowAward},
                                   {this, &CommonRewardSliderPageAward::ShowPlaceholder})) {
            ShowPlaceholder();
        }
    }
    return CommonSliderPage::ShowAndGetHeight(width, {});
}

void CommonRewardSliderPageAward::ShowSpinner() {
    _isShowSkeleton = true;
    if (_awardImage) _awardImage->GetNode()->SetActive(false);
    if (_spinner) _spinner->SetActive(true);
}

void CommonRewardSliderPageAward::HideSpinner() {
    _isShowSkeleton = false;
    if (_spinner) _spinner->SetActive(false);
}

void CommonRewardSliderPageAward::ShowAward(const SpritePtr& sprite) {
    if (!_awardImage) return;
    // Every answer is one hold of its picture: the one shown before goes back, and so does a second hold of the same.
    if (_isShowAward) {
        if (auto* awards = awards::AwardsManager::Instance()) awards->ReleaseSprite(_award);
    }
    // When the same sprite arrives twice there are two holds; the release above drops one, and
    // this assignment keeps the other.
    _award = sprite;
    _isShowAward = true;
    if (_isShowSkeleton) HideSpinner();
    _isShowPlaceholder = false;
    Place(_look.awardSize, sprite, Color::White());
}

// A failure leaves _award and _isShowAward alone: a sprite received earlier is still held, and
// goes back on the next ShowAward or in OnDestroy.
void CommonRewardSliderPageAward::ShowPlaceholder() {
    if (!_awardImage) return;
    _isShowPlaceholder = true;
    if (_isShowSkeleton) HideSpinner();
    Place(_look.noWifiSize, IconSprite("wifi_off"), GlobalColor(_look.colorKeyNoWifi));
}

// Art and sign share one image, so size, sprite and colour are all set each time; otherwise the
// art could keep the sign's size or tint.
void CommonRewardSliderPageAward::Place(Vec2 size, SpritePtr sprite, Color color) {
    Node* node = _awardImage->GetNode();
    node->SetSize(size);
    _awardImage->SetSprite(std::move(sprite));
    _awardImage->SetColor(color);
    node->SetActive(true);
}

CommonRewardSliderPageAward::Display CommonRewardSliderPageAward::Shown() const {
    // The order matters because the flags overlap. A new request over shown art has both skeleton
    // and award set, and a failure after it has placeholder and award set; the later state has to
    // win.
    if (_isShowSkeleton) return Display::Skeleton;
    if (_isShowPlaceholder) return Display::Placeholder;
    if (_isShowAward) return Display::Award;
    return Display::None;
}

void CommonRewardSliderPageAward::OnDestroy() {
    if (!_isShowAward) return;
    // Clearing the flag along with the release keeps the hold from being given back twice.
    _isShowAward = false;
    if (auto* awards = awards::AwardsManager::Instance()) awards->ReleaseSprite(_award);
    _award = nullptr;
    if (_awardImage) _awardImage->SetSprite(nullptr);
}

ui::Element CommonRewardSliderPageCounted::Template(std::string localizationKey, ui::Element picture,
                                                    float pictureHeight, Look look, CommonInProcessKey inProcess) {
    const ui::Element chip = ui::Pill(ui::Themed(um_ev_core_popup_counter_bg))
                                 .Add(ui::Text("", {.size = 15,
                                                    .weight = FontWeight::Heavy,
                                                    .color = ui::Themed(um_ev_core_popup_counter_text),
                                                    .align = TextAlignment::Center})
                                          .Name("Text"))
                                 .Name("Counter")
                                 .Size(look.minWidth, kCounterHeight)
                                 .At(Align::Bottom);
    return CommonSliderPage::Template<CommonRewardSliderPageCounted>(ui::Box(std::move(picture), chip).Name("Picture"),
                                                                     pictureHeight, std::move(localizationKey), look,
                                                                     std::move(inProcess));
}

void CommonRewardSliderPageCounted::Bind() {
    CommonSliderPage::Bind();
    _counterRoot = GetNode()->Find("Picture/Counter");
    if (Node* text = GetNode()->Find("Picture/Counter/Text")) _counterText = text->GetComponent<Label>();
}

float CommonRewardSliderPageCounted::ShowAndGetHeight(float width, const std::any& data) {
    if (const auto* count = std::any_cast<std::string>(&data); count && _counterRoot && _counterText) {
        localization::ShowText(_counterText, *count);
        const float text = _counterText->PreferredSize().x;
        // With the default look, a text 10 wide needs 10 + 16 = 26 and gets the minimum 38, while
        // one 30 wide gets 46.
        _counterRoot->SetWidth(std::max(_look.minWidth, text + _look.offsets));
        // A text such as "{0} coins" tells the count too.
        if (Text().find("{0}") != std::string::npos) ShowDescription(FillCount(Text(), *count));
    }
    // Measured last, because a filled-in count can wrap the description onto another line.
    // ShowDescription leaves the stored text alone, so the pattern keeps its "{0}".
    return CommonSliderPage::ShowAndGetHeight(width, {});
}

float CommonRewardSliderPageCounted::CounterWidth() const {
    return _counterRoot ? _counterRoot->Width() : 0;
}

}  // namespace veltrix::events_ui
