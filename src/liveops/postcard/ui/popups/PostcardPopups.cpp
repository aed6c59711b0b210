/*
 * Builds and runs the postcard event's popup blocks: the need-more-currency window, the locked,
 * finish and promo contents, the award tiles and the tutorial pages. A bundle template names its
 * builder; PopupElement reads that template's parameters and returns the matching element, and
 * RegisterBuilders makes the same names known to the bundle system. A built block first learns its
 * event through SetEventId and is then shown through ShowAndGetHeight, where the contents look up
 * colours and ask for award pictures. Event colours come from EventColor, and a missing one leaves
 * the built look in place. Award sprites are borrowed from the awards manager and have to be given
 * back, so the views that show them keep the sprite until they release it.
 */
#include "liveops/postcard/ui/popups/PostcardPopups.h"

#include <algorithm>
#include <functional>
#include <string>

#include "engine/assets/BundleTemplate.h"
#include "engine/base/Format.h"
#include "engine/text/Icons.h"
#include "engine/tween/Tweens.h"
#include "liveops/awards/AwardsManager.h"
#include "liveops/events_ui/common/CommonEventsThemed.h"
#include "liveops/events_ui/common/CommonRewardSliderPages.h"
#include "liveops/events_ui/core/CommonEventUiSubControllerBase.h"
#include "liveops/events_ui/core/EventsUiAnalytics.h"
#include "liveops/postcard/PostcardController.h"
#include "liveops/postcard/SubControllerLocalization.h"
#include "liveops/postcard/parts/PostcardParts.h"
#include "liveops/postcard/ui/effects/PostcardScreenEffects.h"
#include "liveops/postcard/ui_controller/SubControllerUi.h"
#include "localization/Localized.h"
#include "themes/Palette.h"
#include "themes/ThemeManager.h"
#include "themes/Themed.h"
#include "ui/framework/tween/AnimationUtils.h"
#include "ui/framework/windows/IWindowsManager.h"

namespace veltrix::postcard {

namespace {

using enum events_ui::EventsCoreThemeColorKey;

// With both fallbacks off, a key that the event's theme lacks comes back as no colour instead of a
// substitute, which is how callers know to keep what the template drew.
const events_ui::ThemeLookup kNoFallback{.globalFallback = false, .otherFallback = false};

// Gives no colour when the controller is absent or the key is empty, so callers can pass an
// optional setting straight in and test just the result.
std::optional<Color> EventColor(uint32_t eventId, const std::string& key, std::optional<uint32_t> part = {}) {
    PostcardController* controller = PostcardController::Instance();
    if (!controller || key.empty()) return std::nullopt;
    return controller->Themes().GetColor(eventId, key, kNoFallback, part);
}

// PostcardFinishContent splits its awards by this limit twice, in Template when it builds the rows
// and in ShowAndGetHeight when it sizes the tiles. Both must use the same limit and the same
// spacing, or the tiles would be sized for rows that were not built.
constexpr size_t kAwardsInOneRow = 4;
constexpr float kAwardSpacing = 10;
constexpr float kRewardPicture = 96;
constexpr float kFinishContentRadius = 18;

/// Lets a popup content's "Background" take the event's themed colour under `key`, once its event is set.
std::function<void(Node&)> BackgroundTakesThemedColor(std::string key) {
    // The key is moved into the closure because the closure outlives this call. The colour list is
    // added even when it has no entries, so SetEventId finds a component to initialise whether or
    // not the block has a themed background.
    return [key = std::move(key)](Node& node) {
        std::vector<themes::ThemedColorData> colors;
        Node* background = node.Find("Background");
        if (background && !key.empty())
            colors.push_back({Ref<Graphic>(background->GetComponent<Graphic>()), key, true});
        node.AddComponent<events_ui::CommonEventsThemedColorList>(std::move(colors));
    };
}

// The icon stands in when the package names no picture or the picture did not load. The colour
// applies to the icon alone; a picture keeps its own colours.
ui::Element PictureOr(SpritePtr picture, const char* icon, float size, Color iconColor = Color::White()) {
    // A picture is art, kept as drawn in a mirrored layout.
    if (picture) return ui::Picture(ui::Art(std::move(picture))).Size(size).NeverMirrored().IgnoreInput();
    return ui::Icon(icon, size, iconColor).NeverMirrored().IgnoreInput();
}

// A text without a translation shows its key, as does every text while the controller or its
// localisation is absent, so a label gets something to show instead of an error.
std::string Translate(uint32_t eventId, const std::string& key) {
    PostcardController* controller = PostcardController::Instance();
    SubControllerLocalization* localization = controller ? controller->Localization() : nullptr;
    // The labels shape right-to-left text themselves: a text turned round beforehand would read backwards.
    return localization ? localization->GetTranslation(eventId, key, false, true).value_or(key) : key;
}

// Takes y as a distance down from the top and negates it, since anchored positions grow upwards.
// The x set by the template is kept, and a null node is skipped so that callers can pass on a
// label that was not built.
void Place(Node* node, float y, float height) {
    if (!node) return;
    node->SetAnchoredPosition({node->AnchoredPosition().x, -y});
    node->SetHeight(height);
}

}  // namespace

// The event's own icon needs both the flag and a sprite that loads; failing either, the
// controller's common popup icon is used. The result can still be null, and the callers here then
// leave their image as it is.
SpritePtr PostcardPopupAppIcon(PostcardEvent& event) {
    PostcardController* controller = PostcardController::Instance();
    if (!controller) return nullptr;
    if (SubControllerUi* ui = PostcardParts::Ui(*controller); ui && ui->IsUseCustomPopupIconFromBundle(event)) {
        if (SpritePtr own = ui->GetAppIconScriptableData(event)) return own;
    }
    return controller->AppIconForPopups();
}

// Need-more popup.

PostcardGetMorePopupScaler::Placement PostcardGetMorePopupScaler::ConfigureHeight(float title, float content,
                                                                                  float text) const {
    // Stacks title, content and text from the top, each offset being the previous one plus the
    // block's height and the gap. With gaps of 20, 10, 10 and 150 and heights of 30, 120 and 40,
    // the title stands at 20, the content at 60, the text at 190, and the popup is 380 high. The
    // last gap has to hold both buttons, which hang from the card's bottom edge.
    Placement placement{};
    float y = heightBeforeTitle;
    placement.title = y;
    y += heightBeforeContent + title;
    placement.content = y;
    y += heightBeforeText + content;
    placement.text = y;
    placement.popupHeight = y + heightAfterText + text;
    return placement;
}

ui::Element PostcardGetMorePopupContent::Template(const PostcardGetMorePopupContentSettings& settings,
                                                  SpritePtr picture) {
    // The node names are a contract: "Background" is looked up by the themed-colour step and
    // "AppIcon" by Awake. The app icon starts as empty art and is filled by the window's
    // SetAppIcon once the event is known.
    return ui::Box(ui::Panel({.color = Color::Hex(0xFFF4D6), .radius = 20}).Name("Background").Inset().IgnoreInput(),
                   ui::Row({.spacing = 18}, PictureOr(std::move(picture), "vpn_key", 72),
                           ui::Icon("arrow_forward", 28, Color::Hex(0x8E8E93)),
                           ui::Picture(ui::Art()).Name("AppIcon").Size(72).NeverMirrored().IgnoreInput())
                       .HugWidth())
        .Name("PostcardGetMorePopupContent")
        .Height(settings.Height)
        .Finish(BackgroundTakesThemedColor(settings.ColorKeyBackground))
        .With<PostcardGetMorePopupContent>(settings);
}

void PostcardGetMorePopupContent::Awake() {
    // Tries the direct path first and falls back to a search by name through all images below, so
    // the icon is still found when the row sits elsewhere in the tree. If several images bear the
    // name, the last one found is used.
    if (Node* icon = GetNode()->Find("Row/AppIcon")) _appIcon = icon->GetComponent<Image>();
    if (!_appIcon) {
        for (Image* image : GetNode()->GetComponentsInChildren<Image>(true)) {
            if (image->GetNode()->Name() == "AppIcon") _appIcon = image;
        }
    }
}

void PostcardGetMorePopupContent::SetEventId(uint32_t eventId) {
    CommonPopupContentBase::SetEventId(eventId);
    if (auto* colors = GetNode()->GetComponent<events_ui::CommonEventsThemedColorList>())
        colors->Initialize(Constants::Common::EventTypeId, eventId);
}

ui::Element PostcardGetMorePopupVc::Template() {
    return ui::View<PostcardGetMorePopupVc>(&PostcardGetMorePopupVc::Compose);
}

ui::Element PostcardGetMorePopupVc::Compose() {
    // The three blocks start with no height at the card's top. Their real place is known only
    // after the texts have been set and measured, so ShowLogic moves them.
    const auto pinned = [](ui::Element element) {
        return std::move(element).Top(0).Left(kSideInset).Right(kSideInset).Height(0);
    };
    const ui::Element main =
        EventButton(_buttonMain, {um_ev_core_popup_btn_bg, um_ev_core_popup_btn_text, um_ev_core_popup_btn_shadow})
            .Bottom(82)
            .Left(kSideInset)
            .Right(kSideInset);
    // The second choice in the pale look of the events' other second buttons, so that its text reads.
    const ui::Element second =
        EventButton(_buttonSecond, {um_ev_core_popup_btn_ok_bg, um_ev_core_popup_btn_ok_text, {}})
            .Bottom(24)
            .Left(kSideInset)
            .Right(kSideInset);
    return Frame(Card()
                     .Add(pinned(Title()).Into(_title), pinned(ui::Element("Content")).Into(_contentHolder),
                          pinned(ui::Text("", {.size = 16, .color = ui::Themed(um_ev_core_popup_text)})).Into(_text),
                          main, second)
                     .Into(_card));
}

std::string PostcardGetMorePopupVc::ScreenId() const {
    return std::string(kScreenId);
}

// Reports go under the name given with this opening, while ScreenId stays the fixed name of the
// window itself. An empty name in the settings falls back to the fixed one.
std::string PostcardGetMorePopupVc::AnalyticsScreen() const {
    return _settings.ScreenId.empty() ? std::string(kScreenId) : _settings.ScreenId;
}

// Fills the common settings from a blank value, so nothing of an earlier opening survives in a
// field left unset here. This has to come before BeginOpen and the button binding, which are both
// handed the result.
void PostcardGetMorePopupVc::Open(PostcardGetMorePopupSettings settings) {
    _settings = std::move(settings);
    _base = {};
    _base.screenId = _settings.ScreenId;
    _base.eventType = Constants::Common::EventTypeId;
    _base.analyticsEventMeta = _settings.AnalyticsEventMeta;
    _base.segment = _settings.Segment;
    _base.additions = _settings.Additions;
    _base.openPlacement = _settings.OpenPlacement;
    _base.isOverrideSorting = _settings.IsOverrideSorting;
    _base.sortingIndex = _settings.SortingIndex;
    _base.onOpen = _settings.OnOpen;
    _base.soundClick = _settings.SoundClick;
    // Sorting, the screen analytics and the width, as every event popup opens.
    BeginOpen(_base, AnalyticsScreen());
    // The window is cached and may open again for another event: a block kept from before would show its art.
    if (_content) Destroy(_content->GetNode());
    _content = nullptr;
    // Lets ShowLogic make a block for this opening. Were the flag left set, no new one would be
    // made and the popup would show with an empty content area.
    _isContentCreated = false;
    BindEventButton(_buttonMain, _base);
    BindEventButton(_buttonSecond, _base);
    EndOpen();
}

// Works in a fixed order: the content first, because its settings name the text keys, then the
// texts, whose heights the scaler needs, then the placing of all three and the card's height. The
// base show runs last, so that it starts from the finished layout.
void PostcardGetMorePopupVc::ShowLogic(Action onComplete) {
    const uint32_t eventId = _settings.AnalyticsEventMeta.eventId;
    const float inner = InnerWidth();
    float content = 0;
    if (!_isContentCreated && _contentHolder) {
        // The package's template is preferred; without one, the built-in block is made from
        // default settings.
        Node* made = _settings.PopupContentTemplate ? _settings.PopupContentTemplate->Instantiate(_contentHolder)
                                                    : PostcardGetMorePopupContent::Template({}).Build(_contentHolder);
        // A template that yields no node, or a node without this component, leaves the content
        // null. Its height then counts as 0 and the texts below come from default settings.
        _content = made ? made->GetComponent<PostcardGetMorePopupContent>() : nullptr;
        if (_content) {
            _content->SetEventId(eventId);
            ++_contentsMade;
        }
        // Set even if no content came out, so that another ShowLogic within the same opening
        // neither retries nor adds a second block to the holder.
        _isContentCreated = true;
    }
    if (_content) content = _content->ShowAndGetHeight(inner);
    const PostcardGetMorePopupContentSettings texts =
        _content ? _content->Settings() : PostcardGetMorePopupContentSettings{};
    // SetText returns the height that the text takes at this width, so the labels must hold their
    // final wording before ConfigureHeight is called.
    const float title = SetText(_title, Translate(eventId, texts.TitleKey), inner);
    const float text = SetText(_text, GetMoreText(texts), inner);
    if (_buttonMain) _buttonMain->SetText(Translate(eventId, texts.MainButtonKey));
    if (_buttonSecond) _buttonSecond->SetText(Translate(eventId, "common_cancel"));
    SetAppIcon();
    _placement = _scaler.ConfigureHeight(title, content, text);
    Place(_title ? _title->GetNode() : nullptr, _placement.title, title);
    Place(_contentHolder, _placement.content, content);
    Place(_text ? _text->GetNode() : nullptr, _placement.text, text);
    if (_card) _card->SetHeight(_placement.popupHeight);
    CommonEventCorePopupVcBase::ShowLogic(std::move(onComplete));
}

std::string PostcardGetMorePopupVc::GetMoreText(const PostcardGetMorePopupContentSettings& texts) const {
    const uint32_t eventId = _settings.AnalyticsEventMeta.eventId;
    std::string text = Translate(eventId, texts.TextKey);
    // The count line needs an event to ask for the balance, a price above 0 and a key for its
    // wording; lacking any of these, the plain text stands alone.
    if (!_settings.Ev || _settings.Price == 0 || texts.CountKey.empty()) return text;
    // Says how far the keys fall short, so the player knows how many wins to go.
    const uint32_t held = _settings.Ev->Progress().Currency().CurrentBalance();
    // The translation gets the two amounts and not their difference: with a price of 5 and 3 keys
    // held it is filled with 5, then 3. The finished line goes above the main text.
    const std::string count = engine::Format(Translate(eventId, texts.CountKey), _settings.Price, held);
    return count + "\n" + text;
}

std::string PostcardGetMorePopupVc::MainButtonText() const {
    return _buttonMain && _buttonMain->Text() ? _buttonMain->Text()->Text() : std::string();
}

void PostcardGetMorePopupVc::SetAppIcon() {
    // Runs after the content has been made, as the image belongs to it. Without an icon the
    // content keeps the empty art of its template.
    if (!_content || !_settings.Ev || !_content->AppIconImage()) return;
    if (SpritePtr icon = PostcardPopupAppIcon(*_settings.Ev)) _content->AppIconImage()->SetSprite(std::move(icon));
}

// Reports the press, plays the sound and then calls the handler itself, whereas cancel leaves its
// handling to the shared Press. The button's node is handed on as a start point for the level's
// animation, and is an empty reference if the button was not built.
void PostcardGetMorePopupVc::OnMainButtonPressed() {
    events_ui::EventsUiAnalytics::ScreenAction(_settings.AnalyticsEventMeta, AnalyticsScreen(),
                                               events_ui::ScreenActionType::play, _settings.Segment,
                                               _settings.Additions);
    _settings.SoundClick();
    // The level start takes the player on; the popup stays until the game scene covers it.
    _settings.OnMainPressed(_buttonMain ? Ref<Node>(_buttonMain->GetNode()) : Ref<Node>());
}

void PostcardGetMorePopupVc::OnSecondButtonPressed() {
    Press("cancel", _settings.OnSecondPressed);
}

void PostcardGetMorePopupVc::OnSubscribe() {
    if (_buttonMain) _buttonMain->Clicked.Subscribe({this, &PostcardGetMorePopupVc::OnMainButtonPressed});
    if (_buttonSecond) _buttonSecond->Clicked.Subscribe({this, &PostcardGetMorePopupVc::OnSecondButtonPressed});
    // The back key does the same as the cancel button, so leaving either way is reported as
    // "cancel" and runs the same callback.
    SetBackKey({this, &PostcardGetMorePopupVc::OnSecondButtonPressed});
}

// Undoes OnSubscribe step by step. The window is kept and opened again, so a handler left behind
// could run twice on a single tap after the next opening.
void PostcardGetMorePopupVc::OnUnsubscribe() {
    if (_buttonMain) _buttonMain->Clicked.UnsubscribeAll(this);
    if (_buttonSecond) _buttonSecond->Clicked.UnsubscribeAll(this);
    SetBackKey({});
}

void PostcardGetMorePopupVc::AfterHide() {
    // The caller hears of the closing only when IsRealHide confirms it, so a hide of another sort
    // does not trigger what should follow a closed popup. The callback runs before the base
    // finishes its own clean-up.
    if (IsRealHide()) _settings.OnClosed();
    CommonEventCorePopupVcBase::AfterHide();
}

// Locked popup content.

ui::Element PostcardGradualLaunchLockedPopupContent::Template(
    const PostcardGradualLaunchLockedPopupContentSettings& settings, SpritePtr picture) {
    return ui::Box(ui::Panel({.color = Color::Hex(0xE9E8FB), .radius = 20}).Name("Background").Inset().IgnoreInput(),
                   PictureOr(std::move(picture), "lock", 88))
        .Name("PostcardGradualLaunchLockedPopupContent")
        .Height(settings.Height)
        .Finish(BackgroundTakesThemedColor(settings.ColorKeyBackground))
        .With<PostcardGradualLaunchLockedPopupContent>(settings);
}

// The base takes the id first; the colour list added by the template's finishing step then looks
// up the event's colours.
void PostcardGradualLaunchLockedPopupContent::SetEventId(uint32_t eventId) {
    CommonPopupContentBase::SetEventId(eventId);
    if (auto* colors = GetNode()->GetComponent<events_ui::CommonEventsThemedColorList>())
        colors->Initialize(Constants::Common::EventTypeId, eventId);
}

// Award view.

PostcardAwardSprites PostcardAwardSprites::Of(const PostcardFinishContentSettings& settings,
                                              const std::function<SpritePtr(const std::string&)>& load) {
    // Resolves a name in two steps: the built-in icons first, then the package's loader. A package
    // picture that shares its name with a built-in icon is therefore not reached. An empty name,
    // or no loader for an unknown one, gives no sprite.
    const auto sprite = [&load](const std::string& name) -> SpritePtr {
        if (name.empty()) return nullptr;
        if (engine::HasIcon(name)) return engine::IconSprite(name);
        return load ? load(name) : nullptr;
    };
    return {sprite(settings.NoWifiSprite), sprite(settings.SpinnerSprite)};
}

ui::Element PostcardAwardView::Template(uint32_t stageId, const PostcardFinishContentSettings& settings,
                                        PostcardAwardSprites sprites) {
    // Awake looks these children up by name. The spinner and the failure panel start hidden and
    // the award starts as empty art, so an untouched tile shows nothing until TryShowAward is
    // called.
    return ui::Box(ui::Panel({.color = Color::Hex(0xF2F2F7), .radius = 16}).Name("LoadFailedBg").Inset().Hidden(),
                   ui::Picture(ui::Art()).Name("Award").Size(settings.AwardSize.x, settings.AwardSize.y).IgnoreInput(),
                   ui::Icon("autorenew", 32, Color::Hex(0x8E8E93)).Name("Spinner").Hidden())
        .Name("PostcardAwardView")
        .Size(settings.AwardSize.x, settings.AwardSize.y)
        .With<PostcardAwardView>(stageId, settings, std::move(sprites));
}

void PostcardAwardView::Awake() {
    if (Node* award = GetNode()->Find("Award")) _awardImage = award->GetComponent<Image>();
    _spinner = GetNode()->Find("Spinner");
    _loadFailedBg = GetNode()->Find("LoadFailedBg");
}

// The tile and its award take the new size outright, while the no-connection and spinner pictures
// can only shrink. At 60 by 60, a no-connection picture of 80 by 64 becomes 60 by 60 and one of 40
// by 40 stays. The stored sizes are used by the next Place, so this has to run before an award is
// asked for.
void PostcardAwardView::SetAwardSize(Vec2 size) {
    _settings.AwardSize = size;
    GetNode()->SetSize(size);
    if (_awardImage) _awardImage->GetNode()->SetSize(size);
    _settings.NoWifiSize = {std::min(_settings.NoWifiSize.x, size.x), std::min(_settings.NoWifiSize.y, size.y)};
    _settings.SpinnerSize = {std::min(_settings.SpinnerSize.x, size.x), std::min(_settings.SpinnerSize.y, size.y)};
}

// One image serves the spinner art, the no-connection sign and the award in turn, so size, sprite
// and colour change together; otherwise the tint or size of one state would carry over into the
// next.
void PostcardAwardView::Place(Vec2 size, SpritePtr sprite, Color color) {
    if (!_awardImage) return;
    _awardImage->GetNode()->SetSize(size);
    _awardImage->SetSprite(std::move(sprite));
    _awardImage->SetColor(color);
}

// The spinner goes up before the request, because the manager might answer within the call.
// Started afterwards, it would cover an award that is already there. Without a manager the tile
// goes straight to its placeholder.
void PostcardAwardView::TryShowAward(PostcardEvent& event) {
    const uint32_t awardId = event.EventAwardsController().GetAwardId(_stageId);
    ShowSpinner();
    awards::AwardsManager* manager = awards::AwardsManager::Instance();
    if (!manager) return ShowPlaceholder();
    manager->ProvideSprite(awardId, awards::AwardResourceType::Thumbnail, {this, &PostcardAwardView::ShowAward},
                           {this, &PostcardAwardView::ShowPlaceholder});
}

void PostcardAwardView::ShowSpinner() {
    _isShowSkeleton = true;
    if (_loadFailedBg) _loadFailedBg->SetActive(true);
    Place(_settings.SpinnerSize, _sprites.spinner,
          themes::ThemeManager::GetColorStatic(_settings.ColorKeySpinner).value_or(Color(0, 0, 0, 0)));
    // The image is switched off while the separate spinner node turns. HideSpinner or ShowAward
    // has to switch it on again, or whatever is placed later would stay invisible.
    if (_awardImage) _awardImage->SetEnabled(false);
    if (_spinner) {
        _spinner->SetActive(true);
        // One turn takes 0.6 seconds at an even speed, so the endless loop shows no jerk where it
        // starts over. The tween is kept in a field for HideSpinner to stop, and is linked to the
        // tile's node.
        _spin = tween::Rotate(_spinner, -360, 0.6f).SetEase(Ease::Linear).SetLoops(-1).SetRealTime().SetLink(GetNode());
    }
}

// Ends the waiting state as a whole: it stops the turning, hides the spinner and the panel behind
// it, and switches the award image back on. Callers that need the panel afterwards must show it
// again themselves.
void PostcardAwardView::HideSpinner() {
    _isShowSkeleton = false;
    _spin.Kill();
    if (_spinner) _spinner->SetActive(false);
    if (_loadFailedBg) _loadFailedBg->SetActive(false);
    if (_awardImage) _awardImage->SetEnabled(true);
}

void PostcardAwardView::ShowPlaceholder() {
    // An answer from the manager that arrives after OnDestroy is dropped here, as it is in
    // ShowAward.
    if (_isDestroyed) return;
    _isShowPlaceholder = true;
    if (_isShowSkeleton) HideSpinner();
    Place(_settings.NoWifiSize, _sprites.noWifi,
          themes::ThemeManager::GetColorStatic(_settings.ColorKeyNoWifi).value_or(Color(0, 0, 0, 0)));
    // Comes after HideSpinner, which hides this same panel; the other way round, the sign would
    // stand without its background.
    if (_loadFailedBg) _loadFailedBg->SetActive(true);
}

void PostcardAwardView::ShowAward(const SpritePtr& sprite) {
    if (_isDestroyed) return;
    // Painting ahead is for a tile that is still waiting under its spinner. In the other cases,
    // such as a sprite arriving after the placeholder was shown, the award is revealed at once.
    if (!_isShowSkeleton || !_awardImage || !sprite) return Reveal(sprite);
    // The picture is painted on the workers at the size at which it shows, drawn blank meanwhile under the turning
    // spinner, so that the frame that opens the popup waits for none of its awards.
    _award = sprite;
    Place(_settings.AwardSize, sprite, Color::White());
    _awardImage->SetEnabled(true);
    // Made on first need and used again for later awards, so the tile carries a single painter.
    if (!_paintAhead) _paintAhead = GetNode()->AddComponent<engine::PaintAhead>();
    _paintAhead->Paint({_awardImage.Get()}, {this, [this, sprite] { Reveal(sprite); }});
}

// Leaves whichever state came before, spinner or placeholder, and then places the award in white
// so that its own colours show. It serves both the direct path and the end of the painting.
void PostcardAwardView::Reveal(const SpritePtr& sprite) {
    _isShowAward = true;
    if (_isShowSkeleton) HideSpinner();
    if (_isShowPlaceholder) {
        _isShowPlaceholder = false;
        if (_loadFailedBg) _loadFailedBg->SetActive(false);
    }
    _award = sprite;
    Place(_settings.AwardSize, sprite, Color::White());
}

void PostcardAwardView::HideAward() {
    // Drops pending painting first; its callback would otherwise reveal a sprite that has just
    // been given back.
    if (_paintAhead) _paintAhead->Drop();
    _isShowAward = false;
    // The release depends on a sprite being held, and the field is cleared right after, so calling
    // HideAward twice returns the sprite once.
    if (awards::AwardsManager* manager = awards::AwardsManager::Instance(); manager && _award)
        manager->ReleaseSprite(_award);
    _award = nullptr;
    if (_awardImage) _awardImage->SetSprite(nullptr);
}

PostcardAwardView::Display PostcardAwardView::Shown() const {
    // Several flags can be set at once, so the order decides: the award wins over the placeholder
    // and the placeholder over the spinner. After HideAward, with neither of the others set, the
    // answer is None.
    if (_isShowAward) return Display::Award;
    if (_isShowPlaceholder) return Display::Placeholder;
    if (_isShowSkeleton) return Display::Skeleton;
    return Display::None;
}

void PostcardAwardView::OnDestroy() {
    // One still being painted holds the manager's sprite too.
    if (_isShowAward || _award) HideAward();
    // Set last, after the sprite has gone back, and read by the manager's callbacks to ignore late
    // answers.
    _isDestroyed = true;
}

// Finish and promo contents.

ui::Element PostcardFinishContent::Template(Kind kind, const PostcardFinishContentSettings& settings, SpritePtr picture,
                                            PostcardAwardSprites sprites) {
    // The built-in lookup is used when both sprites are missing. If just one came in, it is kept
    // and the other stays empty.
    if (!sprites.noWifi && !sprites.spinner) sprites = PostcardAwardSprites::Of(settings);
    // More than four awards take two rows, so that each stays large enough to make out.
    const size_t count = settings.AwardStages.size();
    // Rounds up, so the first row takes the odd award: 7 awards give rows of 4 and 3, while 4 stay
    // in one row. With no awards this is 0, which does no harm as a loop step because the loop
    // below is not entered.
    const size_t perRow = count > kAwardsInOneRow ? (count + 1) / 2 : count;
    ui::Element awards = ui::Column({.spacing = kAwardSpacing}).Name("Awards").HugWidth().HugHeight();
    if (kind == Kind::FinishWin) {
        for (size_t first = 0; first < count; first += perRow) {
            ui::Element row = ui::Row({.spacing = kAwardSpacing}).HugWidth().HugHeight();
            for (size_t i = first; i < std::min(count, first + perRow); ++i) {
                row.Add(PostcardAwardView::Template(settings.AwardStages[i], settings, sprites));
            }
            awards.Add(std::move(row));
        }
    }
    // The backdrop is as round as its frame: square corners would show outside it.
    return ui::Box(ui::Panel({.color = Color::White(), .radius = kFinishContentRadius})
                       .Name("Gradient")
                       .Inset()
                       .IgnoreInput()
                       .With<ui::UIGradient>(Color::Hex(0x8E8CF0), Color::Hex(0x5856D6), 0),
                   ui::Panel({.color = Color::White().WithAlpha(0.6f), .radius = kFinishContentRadius, .stroke = 3})
                       .Name("Frame")
                       .Inset()
                       .IgnoreInput(),
                   kind == Kind::FinishWin && !settings.AwardStages.empty()
                       ? awards
                       : PictureOr(std::move(picture), "redeem", 96))
        .Name("PostcardFinishContent")
        .Height(settings.Height)
        .Clip()
        .Finish([kind, key = settings.ColorKeyFrame](Node& node) {
            // The win block's frame takes the event's colour through its themed list, keeping its own alpha.
            Node* frame = node.Find("Frame");
            // The other kinds get no list here, as ApplyColors tints their frames directly. An
            // empty key adds none either, and the frame keeps its built white.
            if (kind != Kind::FinishWin || !frame || key.empty()) return;
            node.AddComponent<PostcardThemedColorList>(
                std::vector<themes::ThemedColorData>{{Ref<Graphic>(frame->GetComponent<Graphic>()), key}});
        })
        .With<PostcardFinishContent>(kind, settings);
}

void PostcardFinishContent::Awake() {
    if (Node* gradient = GetNode()->Find("Gradient")) _gradient = gradient->GetComponent<ui::UIGradient>();
    if (Node* frame = GetNode()->Find("Frame")) _frame = frame->GetComponent<Graphic>();
}

void PostcardFinishContent::SetEventId(uint32_t eventId) {
    CommonPopupContentBase::SetEventId(eventId);
    // Looked up at the first call and then remembered. Blocks built without a list find nothing
    // and go on without one.
    if (!_themedColorList) _themedColorList = GetNode()->GetComponent<PostcardThemedColorList>();
    if (_themedColorList) _themedColorList->SetEventId(eventId);
}

// Each kind has its own rule: the win block is left alone, the finish block needs both gradient
// colours and takes a frame colour if there is one, and the promo block needs all three.
void PostcardFinishContent::ApplyColors() {
    // The win block's colours are its template's and its themed list's.
    if (_kind == Kind::FinishWin) return;
    const uint32_t id = EventId();
    const auto top = EventColor(id, _settings.ColorKeyTop, 0u);
    const auto bottom = EventColor(id, _settings.ColorKeyBottom, 0u);
    // Both ends or neither: a single themed end would be blended with a built-in colour that was
    // chosen for another pair.
    if (!top || !bottom) return;
    if (_kind == Kind::Promo) {
        // A promo block without its frame colour keeps its template's look whole.
        const auto frame = EventColor(id, _settings.ColorKeyFrame);
        // Returns before the gradient is touched, which is what keeps the promo block from ending
        // up half themed.
        if (!frame) return;
        if (_frame) _frame->SetColor(*frame);
    }
    if (_gradient) {
        _gradient->color1 = *top;
        _gradient->color2 = *bottom;
        _gradient->SetEnabled(true);
        // Called after both colours are written, so that the refresh works from the new pair.
        _gradient->ManualUpdate();
    }
    if (_kind == Kind::Finish && _frame && !_settings.ColorKeyFrame.empty()) {
        if (const auto frame = EventColor(id, _settings.ColorKeyFrame)) _frame->SetColor(*frame);
    }
}

float PostcardFinishContent::ShowAndGetHeight(float width) {
    ApplyColors();
    if (const size_t count = _settings.AwardStages.size(); _kind == Kind::FinishWin && count > 0) {
        const size_t rows = count > kAwardsInOneRow ? 2 : 1;
        // The same rounding up as in Template: 5 awards in 2 rows give (5 + 1) / 2 = 3 to a row.
        const size_t perRow = (count + rows - 1) / rows;
        // The side that a number of tiles can have in the given room, after one spacing at either
        // end and one between neighbours. Three tiles in 320 get (320 - 20 - 20) / 3, about 93;
        // two rows in a height of 200 get (200 - 20 - 10) / 2 = 85.
        const auto fit = [](float room, size_t items) {
            return (room - 2 * kAwardSpacing - kAwardSpacing * float(items - 1)) / float(items);
        };
        // The tightest limit decides, so the tiles stay square and do not outgrow their set size.
        // With a set size of 96 and the two results above, each tile is 85 wide and high.
        const float side = std::min({_settings.AwardSize.x, fit(width, perRow), fit(_settings.Height, rows)});
        for (PostcardAwardView* view : GetNode()->GetComponentsInChildren<PostcardAwardView>(true)) {
            view->SetAwardSize({side, side});
        }
    }
    if (_kind == Kind::FinishWin) {
        PostcardController* controller = PostcardController::Instance();
        // The requests start after the tiles have been resized, because the award is placed and
        // painted at the stored size. If the event is unknown, nothing is asked for and the tiles
        // stay empty.
        if (PostcardEvent* event = controller ? controller->GetEvent(EventId()) : nullptr) {
            for (PostcardAwardView* view : GetNode()->GetComponentsInChildren<PostcardAwardView>(true)) {
                view->TryShowAward(*event);
            }
        }
    }
    // The block's height does not depend on the number of awards: the tiles are fitted to it, not
    // the other way round.
    return _settings.Height;
}

void PostcardFinishContent::OnDestroy() {
    // Gives back the awards on show. A tile's own OnDestroy may run as well, but HideAward has
    // cleared its sprite by then, so nothing is released twice.
    for (PostcardAwardView* view : GetNode()->GetComponentsInChildren<PostcardAwardView>(true)) {
        if (view->IsShowingAward()) view->HideAward();
    }
}

ui::Element PostcardPromoWithGradientContent::Template(const PostcardPromoWithGradientContentSettings& settings,
                                                       SpritePtr picture) {
    return ui::Box(ui::Panel({.color = Color::Hex(0x5856D6), .radius = 20}).Name("Background").Inset().IgnoreInput(),
                   PictureOr(std::move(picture), "redeem", 120))
        .Name("PostcardPromoWithGradientContent")
        .Height(settings.Height)
        .With<PostcardPromoWithGradientContent>(settings);
}

// The height is fixed, so the width is not used. The background is tinted at each showing, and if
// the event has no such colour the panel keeps the one it has.
float PostcardPromoWithGradientContent::ShowAndGetHeight(float) {
    if (Node* background = GetNode()->Find("Background")) {
        if (const auto color = EventColor(EventId(), _settings.BackgroundColorKeyTop)) {
            background->GetComponent<Graphic>()->SetColor(*color);
        }
    }
    return _settings.Height;
}

// Tutorial.

ui::Element PostcardTutorialStep1::Template(const PostcardTutorialStep1Settings& settings, SpritePtr picture) {
    // "Hand" and "Cell" are the two nodes that Awake looks up and OnEnable animates; without
    // either, the page stays a still picture. The page's height of 140 is repeated in the call
    // that wraps it as a slider page.
    const ui::Element page =
        ui::Box(ui::Panel({.color = Color::Hex(0xE9E8FB), .radius = 18}).Inset().IgnoreInput(),
                PictureOr(std::move(picture), "grid_view", 96),
                ui::Panel({.color = Color::Hex(0xFFC93C), .radius = 8}).Name("Cell").Size(30).IgnoreInput(),
                ui::Icon("touch_app", 44, Color::Hex(0x1C1C1E)).Name("Hand").Size(44).IgnoreInput())
            .Name("Step1")
            .Size(200, 140)
            .With<PostcardTutorialStep1>(settings);
    return events_ui::CommonSliderPage::Template(settings.TextKey, page, 140);
}

void PostcardTutorialStep1::Awake() {
    if (Node* hand = GetNode()->Find("Hand")) _hand = hand->GetComponent<Image>();
    if (Node* cell = GetNode()->Find("Cell")) _cell = cell->GetComponent<Image>();
}

float PostcardTutorialStep1::LoopDuration() const {
    const auto& s = _settings;
    return s.DurationFadeOn + 3 * s.DurationMove + std::max(s.DurationScaleClick, s.DurationCellFadeOn) +
           std::max(s.DurationScaleClick, s.DurationFadeOff) + s.DurationFadeOff;
}

// Resets scale, alpha and position before building the sequence, because OnDisable may have
// stopped the last one halfway.
void PostcardTutorialStep1::OnEnable() {
    if (!_hand || !_cell) return;
    const auto& s = _settings;
    PostcardController* controller = PostcardController::Instance();
    const bool mirrored =
        s.FixHandOnArabic && controller && controller->Localization() && controller->Localization()->IsArabic();
    const float sign = mirrored ? -1.0f : 1.0f;
    Node* hand = _hand->GetNode();
    hand->SetLocalScale({sign, 1});
    // The sign belongs in both click targets: mirrored, with a scale of 0.8, the hand goes from -1
    // to -0.8 and back to -1. Without it the hand would turn over in the middle of the click.
    const Vec2 click(sign * s.HandScale.x, s.HandScale.y);
    // Each keeps its own tint, fading from clear: the built-in hand is a dark glyph, which white would lose on the
    // pale page.
    _hand->SetColor(_hand->GetColor().WithAlpha(0));
    _cell->SetColor(_cell->GetColor().WithAlpha(0));
    hand->SetAnchoredPosition(s.HandPos0);
    const Curve ease = ui::AnimationUtils::StandardCurve();
    _animation = Sequence::Create(GetNode());
    _animation.SetLink(GetNode());
    // The hand appears, makes three moves, presses while the cell lights up, releases while the
    // cell fades, and disappears. Since the round ends with the hand clear, its jump back to the
    // first position on restart is not seen.
    _animation.Append(tween::Fade(_hand, 1, s.DurationFadeOn).SetEase(ease))
        .Append(tween::AnchorPos(hand, s.HandPos1, s.DurationMove).SetEase(ease))
        .Append(tween::AnchorPos(hand, s.HandPos2, s.DurationMove).SetEase(ease))
        .Append(tween::AnchorPos(hand, s.HandPos3, s.DurationMove).SetEase(ease))
        .Append(tween::Scale(hand, click, s.DurationScaleClick).SetEase(ease))
        .Join(tween::Fade(_cell, 1, s.DurationCellFadeOn).SetEase(ease))
        .Append(tween::Scale(hand, {sign, 1}, s.DurationScaleClick).SetEase(ease))
        .Join(tween::Fade(_cell, 0, s.DurationFadeOff).SetEase(ease))
        .Append(tween::Fade(_hand, 0, s.DurationFadeOff).SetEase(ease))
        .SetLoops(-1, LoopType::Restart);
}

void PostcardTutorialStep1::OnDisable() {
    // A new sequence is built at every enabling, so the old one has to end here; otherwise two
    // would pull at the same hand.
    _animation.Kill();
    _animation = nullptr;
}

void PostcardTutorialStep1::OnDestroy() {
    _animation.Kill();
}

void PostcardTutorialPageWithAppIcon::SetEventId(uint32_t eventId) {
    CommonSliderPage::SetEventId(eventId);
    PostcardController* controller = PostcardController::Instance();
    PostcardEvent* event = controller ? controller->GetEvent(eventId) : nullptr;
    // "Picture" is the name that PopupElement gives the art of this page. The image may sit on
    // that node or below it. Without an event or an icon, the art from the template stays.
    if (Node* picture = event ? GetNode()->Find("Picture") : nullptr) {
        if (auto* image = picture->GetComponentInChildren<Image>(true)) {
            if (SpritePtr icon = PostcardPopupAppIcon(*event)) image->SetSprite(std::move(icon));
        }
    }
}

// Passes CheckIsInProcess to the base along with the second key, so the base can ask whether the
// event is still under way when it chooses the wording.
PostcardEventRewardSliderPage::PostcardEventRewardSliderPage(std::string key, float additionalHeight,
                                                             std::string keyInProcess)
    : CommonInProcessSliderPage(std::move(key), additionalHeight, std::move(keyInProcess), &CheckIsInProcess) {}

// Finds the two nodes by the names given in PopupElement. Art built from the page's own picture
// bears neither name, which leaves both fields null and makes ShowAndGetHeight skip the award
// request.
void PostcardEventRewardSliderPage::Bind() {
    CommonInProcessSliderPage::Bind();
    // Both stand inside the page's picture frame.
    for (Image* image : GetNode()->GetComponentsInChildren<Image>(true)) {
        if (image->GetNode()->Name() == "Award") _award = image;
    }
    for (Label* label : GetNode()->GetComponentsInChildren<Label>(true)) {
        if (label->GetNode()->Name() == "Fallback") _fallback = label->GetNode();
    }
}

float PostcardEventRewardSliderPage::ShowAndGetHeight(float width, const std::any& data) {
    // An award page is handed the award's id.
    // Without the picture the page keeps its fallback sign.
    if (const uint32_t* awardId = std::any_cast<uint32_t>(&data); awardId && _award) {
        events_ui::ProvideAwardThumbnail(*awardId, {this, &PostcardEventRewardSliderPage::ShowAward}, {});
    }
    return CommonInProcessSliderPage::ShowAndGetHeight(width, data);
}

void PostcardEventRewardSliderPage::ShowAward(const SpritePtr& sprite) {
    if (!sprite) return;
    // A page shown again receives another sprite, so the one held from before goes back first. The
    // new one is stored before the image is checked, so that OnDestroy can return it even if it
    // could not be shown.
    GiveBackAward();
    _shown = sprite;
    if (!_award) return;
    _award->SetSprite(sprite);
    _award->GetNode()->SetActive(true);
    if (_fallback) _fallback->SetActive(false);
}

// Clears the field after the release, so that a later call, such as the one from OnDestroy, has
// nothing left to return.
void PostcardEventRewardSliderPage::GiveBackAward() {
    if (auto* awards = awards::AwardsManager::Instance(); awards && _shown) awards->ReleaseSprite(_shown);
    _shown = nullptr;
}

void PostcardEventRewardSliderPage::OnDestroy() {
    GiveBackAward();
    if (_award) _award->SetSprite(nullptr);
}

// Pairs a wording with the same check that the postcard's own reward page uses, for the
// framework's reward pages to take.
events_ui::CommonInProcessKey PostcardInProcessKey(std::string keyInProcess) {
    return {std::move(keyInProcess), &PostcardEventRewardSliderPage::CheckIsInProcess};
}

bool PostcardEventRewardSliderPage::CheckIsInProcess(uint32_t eventId) {
    PostcardController* controller = PostcardController::Instance();
    PostcardEvent* event = controller ? controller->GetEvent(eventId) : nullptr;
    // An event that is not found counts as not in process, so its page falls back to the ordinary
    // wording.
    return event && !event->Progress().IsComplete();
}

// Themed list.

void PostcardThemedColorList::SetEventId(uint32_t eventId) {
    // The id is stored and not just passed on, so that each later OnApply can look the colours up
    // again for the same event.
    _eventId = eventId;
    OnApply();
}

void PostcardThemedColorList::OnApply() {
    // Id 0 means that no event has been set yet; until then the graphics keep the colours of their
    // template.
    if (_eventId == 0) return;
    for (const themes::ThemedColorData& element : Elements()) {
        if (!element.target) continue;
        // Without its alpha the colour keeps the graphic's own.
        if (const auto color = EventColor(_eventId, element.key.text)) element.Show(*color);
    }
}

// Templates.

namespace {

// Chooses by the template's builder name and reads the parameters as the settings type of that
// branch. Each name handled here also has to stand in RegisterBuilders, or the bundle system
// cannot build it.
ui::Element PopupElement(const engine::BundleTemplate& source) {
    const std::string& builder = source.BuilderName();
    // An empty name gives no picture without asking the assets, and PictureOr then draws the icon
    // of the branch.
    const auto picture = [&source](const std::string& name) -> SpritePtr {
        return name.empty() ? nullptr : source.Assets().LoadSprite(name);
    };
    if (builder == "PostcardGetMorePopupContent") {
        const auto settings = ReadTemplateParameters<PostcardGetMorePopupContentSettings>(source);
        return PostcardGetMorePopupContent::Template(settings, picture(settings.Picture));
    }
    if (builder == "PostcardGradualLaunchLockedPopupContent") {
        const auto settings = ReadTemplateParameters<PostcardGradualLaunchLockedPopupContentSettings>(source);
        return PostcardGradualLaunchLockedPopupContent::Template(settings, picture(settings.Picture));
    }
    if (builder == "PostcardFinishContent" || builder == "PostcardFinishPopupContentWin" ||
        builder == "PostcardPromoContent") {
        const auto settings = ReadTemplateParameters<PostcardFinishContentSettings>(source);
        // The three names share one settings type and one class; the kind alone sets apart their
        // layout and the way they are coloured.
        const auto kind = builder == "PostcardPromoContent"            ? PostcardFinishContent::Kind::Promo
                          : builder == "PostcardFinishPopupContentWin" ? PostcardFinishContent::Kind::FinishWin
                                                                       : PostcardFinishContent::Kind::Finish;
        // The same loader serves the main picture and the tiles' two small sprites, so those can
        // also come from this package.
        return PostcardFinishContent::Template(kind, settings, picture(settings.Picture),
                                               PostcardAwardSprites::Of(settings, picture));
    }
    if (builder == "PostcardPromoWithGradientContent") {
        const auto settings = ReadTemplateParameters<PostcardPromoWithGradientContentSettings>(source);
        return PostcardPromoWithGradientContent::Template(settings, picture(settings.Picture));
    }
    if (builder == "PostcardTutorialStep1") {
        const auto settings = ReadTemplateParameters<PostcardTutorialStep1Settings>(source);
        return PostcardTutorialStep1::Template(settings, picture(settings.Picture));
    }
    if (builder == "PostcardTutorialPage" || builder == "PostcardTutorialPageWithAppIcon") {
        const auto settings = ReadTemplateParameters<PostcardTutorialPageSettings>(source);
        ui::Element art = PictureOr(picture(settings.Picture), "apps", 96);
        // Both tutorial pages draw the same art. The plain one keeps it, while the other names it
        // "Picture" so that SetEventId can find it and put the app icon there.
        if (builder == "PostcardTutorialPage") {
            return events_ui::CommonSliderPage::Template(settings.TextKey, std::move(art), 120);
        }
        return events_ui::CommonSliderPage::Template<PostcardTutorialPageWithAppIcon>(std::move(art).Name("Picture"),
                                                                                      120, settings.TextKey);
    }
    if (builder == "PostcardEventRewardSliderPage") {
        const auto settings = ReadTemplateParameters<PostcardRewardSliderPageSettings>(source);
        // A page without a picture of its own shows the award it is handed, once that has loaded.
        ui::Element art = settings.Picture.empty()
                              ? ui::Box(ui::Icon("redeem", 96, palette::kBlue).Name("Fallback").IgnoreInput(),
                                        ui::Picture(ui::Art()).Name("Award").Inset().Hidden().IgnoreInput())
                                    .Size(kRewardPicture, kRewardPicture)
                              : PictureOr(picture(settings.Picture), "redeem", kRewardPicture, palette::kBlue);
        return events_ui::CommonSliderPage::Template<PostcardEventRewardSliderPage>(
            std::move(art), settings.AdditionalHeight, settings.LocalizationKey, settings.LocalizationKeyInProcess);
    }
    // The framework's pages, as the map's: an award's picture with its spinner and no-connection sign, and a count.
    if (builder == "PostcardEventRewardSliderPageAward") {
        const auto settings = ReadTemplateParameters<PostcardRewardSliderPageSettings>(source);
        return events_ui::CommonRewardSliderPageAward::Template(
            settings.LocalizationKey, events_ui::CommonRewardSliderPageAward::kDefaultLook,
            PostcardInProcessKey(settings.LocalizationKeyInProcess));
    }
    if (builder == "PostcardEventRewardSliderPageCounted") {
        const auto settings = ReadTemplateParameters<PostcardRewardSliderPageSettings>(source);
        return events_ui::CommonRewardSliderPageCounted::Template(
            settings.LocalizationKey, PictureOr(picture(settings.Picture), "redeem", kRewardPicture, palette::kBlue),
            kRewardPicture, events_ui::CommonRewardSliderPageCounted::kDefaultLook,
            PostcardInProcessKey(settings.LocalizationKeyInProcess));
    }
    // An unknown name gives an empty element, which BuildPopupTemplate tests for and turns into a
    // null node.
    return {};
}

Node* BuildPopupTemplate(const engine::BundleTemplate& source, Node* parent) {
    ui::Element element = PopupElement(source);
    return element ? element.Build(parent) : nullptr;
}

}  // namespace

// Hands over the same PopupElement that the registered builders use, so a template looks the same
// whether it is taken as an element or instantiated under a node.
ui::Element PostcardPopupTemplates::ElementOf(std::shared_ptr<const engine::BundleTemplate> source) {
    return events_ui::CommonEventUiSubControllerBase::RootElement(std::move(source), &PopupElement);
}

void PostcardPopupTemplates::RegisterBuilders() {
    for (const char* name : {"PostcardGetMorePopupContent", "PostcardGradualLaunchLockedPopupContent",
                             "PostcardFinishContent", "PostcardFinishPopupContentWin", "PostcardPromoContent",
                             "PostcardPromoWithGradientContent", "PostcardTutorialStep1", "PostcardTutorialPage",
                             "PostcardTutorialPageWithAppIcon", "PostcardEventRewardSliderPage",
                             "PostcardEventRewardSliderPageAward", "PostcardEventRewardSliderPageCounted"}) {
        // Names that already have a builder are passed over, so this can be called again, and a
        // builder registered earlier under one of these names stays in force.
        if (!engine::BundleTemplate::HasBuilder(name))
            engine::BundleTemplate::RegisterBuilder(name, &BuildPopupTemplate);
    }
}

}  // namespace veltrix::postcard
