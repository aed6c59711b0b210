/*
 * Fills one leaderboard row: rank or medal, avatar, name, score, and where they apply a nickname
 * button and a prize gift. The helpers at the top turn a tournament's data into what a row reads,
 * such as seen ranks, the medal of each decorated place and the avatar a place wins. The row is
 * given its config first and a user afterwards; each refresh then sets the rank, creates or
 * removes the optional parts, lays everything out from the right edge and applies the theme's
 * colours. Rows are recycled, so each refresh must undo what an earlier user left behind.
 * Rank-change animations run on a second rank layer, which the next refresh hides again.
 */
#include "liveops/tournaments/leaderboards/LeaderboardPlayerEntry.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Sprites.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Ui.h"
#include "liveops/tournaments/TournamentsAwards.h"
#include "liveops/tournaments/TournamentsConstants.h"
#include "liveops/tournaments/TournamentsController.h"
#include "liveops/tournaments/backend/BackendControllerBase.h"
#include "liveops/tournaments/event/TournamentEvent.h"
#include "liveops/tournaments/leaderboards/LeaderboardEntryGift.h"
#include "liveops/tournaments/leaderboards/PlayerEntryFontsProvider.h"
#include "liveops/tournaments/leaderboards/TournamentsLeaderboardsScreen.h"
#include "liveops/tournaments/leaderboards/TournamentsScreensHost.h"
#include "liveops/tournaments/leaderboards/TournamentsThemedHelpers.h"
#include "localization/Localized.h"
#include "localization/fonts/RichFontsControllerBase.h"
#include "themes/Themed.h"

namespace veltrix::tournaments {

namespace {

using constants::kPlayerNamePostfix;
constexpr std::string_view kYouPointerKey = "tournaments_leaderboards_you_pointer";
// The layout reads this distance back through the score's anchored position, so a change here also
// shifts the icon, the gift and the nickname button, which are placed from the score leftwards.
constexpr float kScoreRight = 16;
constexpr float kRankFadeDuration = 0.4f;
constexpr float kSizeStar = 20;
constexpr float kSizeCup = 16;

// An index outside the list gives -1, as does a negative one: with two values, index 1 gives the
// second and index 2 gives -1.
int32_t At(const std::vector<int32_t>& values, int32_t index) {
    return index >= 0 && index < static_cast<int32_t>(values.size()) ? values[static_cast<size_t>(index)] : -1;
}

/// The language's face of a row's text, bold or regular.
const localization::RichFont* RowFont(const PlayerEntryConfig* config, bool bold) {
    // The config's own fonts take precedence, and their answer is final: a null from them does not
    // fall through to the shared controller. The result may be null, which callers must accept.
    if (config && config->Fonts) return config->Fonts->GetRichFont(bold);
    const localization::RichFontsControllerBase* fonts = localization::RichFontsControllerBase::Instance();
    return fonts ? fonts->GetFont(bold ? PlayerEntryFontsProvider::BoldFontStyle
                                       : PlayerEntryFontsProvider::DefaultFontStyle)
                 : nullptr;
}

/// The face carries its weight; without one the label's own font is drawn bold or regular.
void ApplyRowFont(Label& label, const localization::RichFont* font, bool bold) {
    TextStyle style = label.Style();
    style.bold = !(font && font->asset) && bold;
    label.SetStyle(style);
    localization::ApplyRichFont(label, font);
}

}  // namespace

// The difference has no sign, so a climb from 7 to 3 and a fall from 3 to 7 both give 4. This form
// sets no scores.
LeaderboardsOpenData::LeaderboardsOpenData(int32_t oldRank, int32_t newRank)
    : OldRank(oldRank), NewRank(newRank), Diff(std::abs(newRank - oldRank)) {}

// The difference is computed from the two rank members, not from parameters, so both ranks must
// stay declared before it in the class, as members are initialised in order of declaration. A
// board without a seen rank enters with -1, so a new rank of 4 then gives a difference of 5.
LeaderboardsOpenData::LeaderboardsOpenData(const TournamentEvent& tournament, int32_t board)
    : OldRank(SeenRank(tournament, board)),
      OldScore(SeenScore(tournament, board)),
      NewRank(tournament.GetPlayerRank(board)),
      NewScore(tournament.GetPlayerScore(board)),
      Diff(std::abs(NewRank - OldRank)) {}

// Gives -1 both when the tournament has no data and when the board lies outside the list of seen
// ranks, so callers cannot tell the two apart.
int32_t SeenRank(const TournamentEvent& tournament, int32_t board) {
    return tournament.Data ? At(tournament.Data->Progress().SeenPlayerRanks, board) : -1;
}

int32_t SeenScore(const TournamentEvent& tournament, int32_t board) {
    return tournament.Data ? At(tournament.Data->Progress().SeenPlayerScores, board) : -1;
}

// Returns a reference into the tournament's map, so it must not outlive that entry. The empty list
// is static because a type without trophies still needs something lasting to refer to.
const std::vector<TrophyInfo>& TrophiesOf(const TournamentEvent& tournament, LeaderboardType type) {
    static const std::vector<TrophyInfo> kNone;
    const auto found = tournament.AvailableTrophies.find(type);
    return found == tournament.AvailableTrophies.end() ? kNone : found->second;
}

namespace {

// Null covers two cases, a host without avatars and a board type without an entry, so the callers
// need a single check. A list that is found may still be empty.
const std::vector<TournamentsAvatarInfo>* AvatarsOf(const TournamentEvent& tournament, LeaderboardType type) {
    if (!ITournamentsScreensHost::Get().HasAvatars()) return nullptr;
    const auto found = tournament.AvailableAvatars.find(type);
    return found == tournament.AvailableAvatars.end() ? nullptr : &found->second;
}

}  // namespace

// The place counts from zero, like a row's index. The first avatar in the list that accepts it
// wins, so list order decides if two ranges overlap. The pointer leads into the tournament's own
// list and is valid only as long as that list is unchanged.
const TournamentsAvatarInfo* AvatarFor(const TournamentEvent& tournament, LeaderboardType type, int32_t place) {
    const std::vector<TournamentsAvatarInfo>* avatars = AvatarsOf(tournament, type);
    if (!avatars || place < 0) return nullptr;
    const auto avatar = std::ranges::find_if(
        *avatars, [place](const TournamentsAvatarInfo& info) { return info.IsAvailableFor(place); });
    return avatar == avatars->end() ? nullptr : &*avatar;
}

// Takes the first avatar of the list whatever place it belongs to; null when there is none.
const TournamentsAvatarInfo* AvatarOfBoard(const TournamentEvent& tournament, LeaderboardType type) {
    const std::vector<TournamentsAvatarInfo>* avatars = AvatarsOf(tournament, type);
    return avatars && !avatars->empty() ? &avatars->front() : nullptr;
}

// Builds one element per decorated place, so that a row's zero-based index looks up its medal
// directly and the size of the list tells where decoration ends.
std::vector<RankData> CreateRanksData(const std::vector<TrophyInfo>& trophies, const std::vector<RankInfo>& infos) {
    std::vector<RankData> ranks;
    int32_t place = 0;
    for (const TrophyInfo& trophy : trophies) {
        const auto info = std::ranges::find(infos, trophy.TrophyType, &RankInfo::type);
        // The place counter does not move for a trophy without a matching info, so its places fall
        // to the next trophy that has one.
        if (info == infos.end()) continue;
        // The counter carries on from the trophy before, which makes MaxPlace an upper bound and
        // not a count. Bounds of 1, 3 and 10 give one, two and seven elements. The trophies must
        // come in rising order, since one whose bound is already reached adds nothing.
        for (; place < trophy.MaxPlace; ++place) {
            ranks.push_back({info->type, info->sprite, info->color, trophy.AwardResourceId});
        }
    }
    return ranks;
}

// CreateRanksData finds an entry by its trophy type, so the order here has no effect, while a type
// left out of such a list gets no decorated places.
std::vector<RankInfo> DefaultRanksInfo() {
    return {{TrophyType::Gold, "tn_rank_gold", Color::Hex(0x8A5A00)},
            {TrophyType::Silver, "tn_rank_silver", Color::Hex(0x4A5563)},
            {TrophyType::Bronze, "tn_rank_bronze", Color::Hex(0x6E3A12)},
            {TrophyType::Copper, "tn_rank_copper", Color::Hex(0x5A2A1A)}};
}

// The controller is kept as a plain pointer and read again on each colour update, so it must
// outlive the theme. Null is allowed and counts as no maintenance.
LeaderboardPlayerEntryTheme::LeaderboardPlayerEntryTheme(const TournamentsMaintenanceController* maintenance)
    : _maintenance(maintenance) {
    UpdateColors();
}

// The maintenance state is stored together with the colours. A change of either reaches the rows
// only after this has run again and the theme has been applied to them anew.
void LeaderboardPlayerEntryTheme::UpdateColors() {
    _isMaintenance = _maintenance && _maintenance->IsOnMaintenance();
    _entryTitleColor = TournamentsColor("tn_player");
    _entryTitleHighlightedColor = TournamentsColor("tn_player_highlighted");
    _entryTitleOutdatedColor = TournamentsColor("tn_player_outdated");
    _entrySelectorColor = TournamentsColor("tn_player_selector");
    _entryDividerColor = TournamentsColor("tn_player_divider");
}

// The order of the checks matters: the player's own row stays highlighted during maintenance,
// while other rows turn to the outdated colour then, even the top ones that are normally
// highlighted.
Color LeaderboardPlayerEntryTheme::SelectTitleColor(const LeaderboardPlayerEntryView& row) const {
    if (row.IsPlayer()) return _entryTitleHighlightedColor;
    if (_isMaintenance) return _entryTitleOutdatedColor;
    return row.IsHighlighted() ? _entryTitleHighlightedColor : _entryTitleColor;
}

// Reads the row's player, highlight and rank flags, so it has to run after SetRank has set them
// for the current user.
void LeaderboardPlayerEntryTheme::ApplyThemed(LeaderboardPlayerEntryView& row) const {
    const Color title = SelectTitleColor(row);
    if (row._username) row._username->SetColor(title);
    if (row._score) row._score->SetColor(title);
    if (row._highlighterImage) row._highlighterImage->SetColor(_entrySelectorColor);
    if (row._dividerImage) row._dividerImage->SetColor(_entryDividerColor);
    // A decorated place keeps its medal's colour.
    if (!row.IsRanked()) {
        if (row._rankText) row._rankText->SetColor(title);
        if (row._rankTextAnimated) row._rankTextAnimated->SetColor(title);
    }
}

std::string PlayerEntryConfig::FormatScore(int32_t score) {
    return localization::FormatNumber(score);
}

// Measures against the width the label has at this moment, with the fraction dropped. The label
// must therefore have its final offsets before the call, which is why UpdateLayout sets them
// first.
std::string PlayerEntryConfig::FormatName(const Label& label, const LeaderboardUserData& user) const {
    const int maxWidth = static_cast<int>(label.GetNode()->Width());
    if (user.IsPlayer()) return GetTextForPlayer(maxWidth, label);
    return GetTrunkedName(user.Name(), maxWidth, label);
}

// The nickname is used only if a provider exists, allows a change and has a name to give. If one
// of these fails, the localized pointer text is returned, and that one is not shortened to the
// width.
std::string PlayerEntryConfig::GetTextForPlayer(int maxWidth, const Label& label) const {
    std::string nickname;
    if (NicknameProvider && NicknameProvider->CanChangeNickname() && NicknameProvider->TryGetNickname(nickname)) {
        return GetTrunkedName(nickname, maxWidth, label);
    }
    return localization::Localize(std::string(kYouPointerKey));
}

std::string PlayerEntryConfig::GetTrunkedName(const std::string& name, int maxWidth, const Label& label) {
    return TournamentsTextUtils::GetTrunkedUsername(name, std::string(kPlayerNamePostfix), maxWidth, &label);
}

namespace {

// Folds a missing controller, a missing avatar controller and one without avatars into a single
// null, so a row need not tell them apart.
TournamentsAvatarController* Avatars() {
    const TournamentsController* controller = TournamentsController::Instance();
    TournamentsAvatarController* avatars = controller ? controller->AvatarController() : nullptr;
    return avatars && avatars->HasAvatars() ? avatars : nullptr;
}

}  // namespace

ui::Element PlayerAvatarViewDefault::Template(float size) {
    return ui::View<PlayerAvatarViewDefault>(&PlayerAvatarViewDefault::Compose).Size(size);
}

// The picture's node is bound twice, as the image and as the content, so the offsets set in Show
// move the picture within the circle and leave the circle itself alone.
ui::Element PlayerAvatarViewDefault::Compose() {
    return ui::Circle(0, Color::White())
        .Into(_innerBackgroundImage)
        .Add(ui::Picture().Inset().Name("Avatar").Into(_avatarImage).Into(_content));
}

// The stage is ignored by this view. The default picture is drawn in the colours of an empty
// avatar until SetAvatar brings a loaded one.
void PlayerAvatarViewDefault::Init(int32_t, std::shared_ptr<Sprite> defaultAvatar, bool isPlayer) {
    Show(std::move(defaultAvatar), false, isPlayer);
}

void PlayerAvatarViewDefault::SetAvatar(std::shared_ptr<Sprite> sprite, bool isPlayer) {
    Show(std::move(sprite), true, isPlayer);
}

void PlayerAvatarViewDefault::Show(std::shared_ptr<Sprite> sprite, bool loaded, bool isPlayer) {
    _avatarImage->SetSprite(std::move(sprite));
    _innerBackgroundImage->SetColor(
        TournamentsColor(loaded ? "tn_player_avatar_inner_background" : "tn_player_empty_avatar_inner_background"));
    _avatarImage->SetColor(TournamentsColor(loaded ? "tn_player_avatar" : "tn_player_empty_avatar"));
    // The player's picture sits a little inside its background, which shows as a ring.
    const float inset = isPlayer ? 1 : 0;
    // Both offsets are written even when the inset is 0, because a recycled view may have shown
    // the player before. For the player, 1 on each side makes the picture 2 narrower and 2 lower
    // than its background.
    _content->SetOffsetMin({inset, inset});
    _content->SetOffsetMax({-inset, -inset});
}

ui::Element LeaderboardPlayerEntryChangeNicknameButton::Template() {
    return ui::View<LeaderboardPlayerEntryChangeNicknameButton>(&LeaderboardPlayerEntryChangeNicknameButton::Compose)
        .Size(kSize);
}

ui::Element LeaderboardPlayerEntryChangeNicknameButton::Compose() {
    // The area hangs from the button's right edge across its height; `SetButtonWidth` stretches it over the name.
    return ui::Box(
        ui::Icon("edit", kSize, ui::Themed("tn_description")).Name("Icon").IgnoreInput(),
        ui::Box().Name("Area").Right(0).Top(0).Bottom(0).Width(kSize).BlockInput().Into(_buttonRt).Into(_button));
}

void LeaderboardPlayerEntryChangeNicknameButton::SetState(bool on) {
    GetNode()->SetActive(on);
    // The row switches the button on at each refresh, so without this step every refresh would add
    // another handler and one tap would be answered several times. It drops all subscribers, not
    // just this one.
    _button->Clicked.Clear();
    if (on) _button->Clicked.Subscribe(this, &LeaderboardPlayerEntryChangeNicknameButton::OnButtonClick);
}

void LeaderboardPlayerEntryChangeNicknameButton::SetButtonWidth(float width) {
    _buttonRt->SetSizeDelta({width, _buttonRt->SizeDelta().y});
    // Only the vertical parts change here: the horizontal offsets are read back after the new
    // width is set, so they already include it and must not be read earlier.
    _buttonRt->SetOffsetMin({_buttonRt->OffsetMin().x, _buttonOffsetY});
    _buttonRt->SetOffsetMax({_buttonRt->OffsetMax().x, -_buttonOffsetY});
}

ui::Element LeaderboardPlayerEntryView::Template() {
    return ui::View<LeaderboardPlayerEntryView>(&LeaderboardPlayerEntryView::Compose).Height(kHeight);
}

// The group sits on the box that holds both the picture and the number, so one alpha fades them
// together. The row builds two such layers in the same spot, which lets a rank change cross-fade
// in place.
ui::Element LeaderboardPlayerEntryView::RankLayer(Ref<Image>& image, Ref<Label>& text, Ref<CanvasGroup>& group) {
    return ui::Box(ui::Picture().Size(40).Into(image),
                   ui::Text("", {.size = 15, .weight = FontWeight::Bold, .wrap = false}).Into(text))
        .Size(44, 44)
        .Into(group);
}

ui::Element LeaderboardPlayerEntryView::Compose() {
    // The cell itself is placed by the list; its content slides during a rank change.
    return ui::Box(
        ui::Box(
            ui::Panel({.color = ui::Themed("tn_player_selector"), .radius = 14})
                .Inset({8, 2})
                .Into(_highlighter)
                .Into(_highlighterImage),
            RankLayer(_rankImage, _rankText, _rankGroup).At(Align::Left, {14, 0}),
            RankLayer(_rankImageAnimated, _rankTextAnimated, _rankGroupAnimated).At(Align::Left, {14, 0}),
            ui::Text("", {.size = 15, .align = TextAlignment::Left, .wrap = false, .shrink = 1})
                .Name("Nickname")
                .Left(kDefaultMinOffset.x)
                .Right(-kDefaultMaxOffset.x)
                .Height(kDefaultMaxOffset.y - kDefaultMinOffset.y)
                .Into(_username),
            ui::Picture().Size(kSizeStar).At(Align::Right, {-kScoreRight, 0}).Name("SpecialIcon").Into(_specialIcon),
            ui::Text("", {.size = 15, .align = TextAlignment::Right, .wrap = false, .shrink = 1})
                .Name("Score")
                .At(Align::Right, {-kScoreRight, 0})
                .Size(96, 24)
                .Into(_score),
            ui::Fill(ui::Themed("tn_player_divider"))
                .Height(1)
                .Left(16)
                .Right(16)
                .Bottom(0)
                .Name("Divider")
                .Into(_divider)
                .Into(_dividerImage))
            .Name("Content")
            .Inset()
            .Into(_content));
}

// The config is kept by pointer and read by later refreshes and animations, so it must outlive its
// use by the row. It has to be set before a user is configured, or the row gets no medals, gift or
// themed colours. The icon is the same for every user and is therefore set up just once.
void LeaderboardPlayerEntryView::SetConfig(const PlayerEntryConfig* config) {
    _config = config;
    if (!_specialIconConfigured) ConfigureSpecialIcon();
}

void LeaderboardPlayerEntryView::ConfigureSpecialIcon() {
    // Set before the host is asked, so that an answer of no icon also counts and is not requested
    // again.
    _specialIconConfigured = true;
    std::shared_ptr<Sprite> sprite;
    const SpecialIconType type = ITournamentsScreensHost::Get().GetSpecialIconSprite(sprite);
    _specialIcon->GetNode()->SetActive(type != SpecialIconType::None);
    if (type == SpecialIconType::None) return;
    _specialIcon->SetSprite(sprite);
    _specialIcon->GetNode()->SetSize(Vec2(type == SpecialIconType::Cup ? kSizeCup : kSizeStar));
}

void LeaderboardPlayerEntryView::ConfigureEntryView(int32_t index, const LeaderboardUserData& user, bool hasDivider) {
    _index = index;
    _user = user;
    // Marks avatar requests made for the earlier user as stale. Any change of user has to pass
    // here, or a late picture could land on the wrong row.
    ++_userVersion;
    _hasDivider = hasDivider;
    UpdateView();
}

// The order of steps matters. SetRank comes first because the gift and the theme read its flags;
// the avatar, gift and button must exist before UpdateLayout, which reserves their room; and a
// manual score comes last, since it replaces the user's own score and needs a layout of its own.
void LeaderboardPlayerEntryView::UpdateView() {
    if (!_user) return;
    SetRank(_index, _user->IsPlayer());
    localization::ShowText(_score, PlayerEntryConfig::FormatScore(_user->GetActualScore()));
    CreateAndInitializeAvatar();
    CreateAndInitializeChangeNicknameButton(_user->IsPlayer());
    UpdateLayout();
    _highlighter->SetActive(_isPlayer);
    _divider->SetActive(_hasDivider);
    if (_config && _config->Theme) _config->Theme->ApplyThemed(*this);
    if (_isManualScore) SetScore(_manualScore, _manualScoreMax);
}

// The index counts from zero: with ten decorated places, 9 is ranked and 10 is not. Without a
// config no place is ranked and there is no gift.
void LeaderboardPlayerEntryView::SetRank(int32_t index, bool isPlayer) {
    _index = index;
    const int32_t ranked = _config ? static_cast<int32_t>(_config->RanksData.size()) : 0;
    _isRanked = index >= 0 && index < ranked;
    _isPlayer = isPlayer;
    _isHighlighted = isPlayer || index < PlayerEntryConfig::HighlightedEntriesCount;
    _hasGiftToReceive = _config && _config->Tournament && AvatarFor(*_config->Tournament, _config->Type, index);
    SetRankLayer(*_rankImage, *_rankText, _isRanked, index);
    // A finished medal animation leaves the second layer visible and the first one hidden. Now
    // that the first layer shows the current place, the two swap back without a visible jump.
    _rankGroup->SetAlpha(1);
    _rankGroupAnimated->SetAlpha(0);
    ApplyFonts();
}

// The medal list is read without a check, so a caller may pass ranked as true only with a config
// set and the index inside the list. An undecorated place keeps the text colour it had, which the
// caller must then replace. The text is one higher than the index: 0 shows as 1.
void LeaderboardPlayerEntryView::SetRankLayer(Image& image, Label& text, bool ranked, int32_t index) {
    image.SetEnabled(ranked);
    if (ranked) {
        const RankData& rank = _config->RanksData[static_cast<size_t>(index)];
        image.SetSprite(Sprites::Get(rank.RankSprite));
        text.SetColor(rank.Color);
    }
    localization::ShowText(&text, std::to_string(index + 1));
}

// The weights follow different flags: the rank is bold for the player and for decorated places,
// the score and the name for highlighted rows. SetRank must have updated these flags before.
void LeaderboardPlayerEntryView::ApplyFonts() {
    ApplyRowFont(*_rankText, RowFont(_config, _isPlayer || _isRanked), _isPlayer || _isRanked);
    const localization::RichFont* scoreFont = RowFont(_config, _isHighlighted);
    ApplyRowFont(*_score, scoreFont, _isHighlighted);
    // The nickname takes the settings' name font, at the score's size.
    TextStyle name = _username->Style();
    const FontPtr& nameFont = _config && _config->Fonts ? _config->Fonts->GetEngineFont(_isHighlighted) : FontPtr();
    // Without the settings' face the label keeps the font it has.
    if (nameFont) {
        name.font = nameFont;
        name.bold = false;
    }
    if (scoreFont && scoreFont->asset) {
        name.size = static_cast<float>(scoreFont->fontSize);
        name.maxSize = name.size;
    }
    _username->SetStyle(name);
    // Middle-right in Arabic, middle-left otherwise: the window is mirrored in Arabic and a label in it swaps its
    // alignment, so left here is drawn right there (set right, it would be drawn left).
    _username->SetAlignment(TextAlignment::Left);
}

void LeaderboardPlayerEntryView::SetScore(int32_t current, int32_t max) {
    // The values are remembered because UpdateView first writes the user's own score and then
    // calls this again, so a refresh in the middle of a count does not lose it.
    _isManualScore = true;
    _manualScore = current;
    _manualScoreMax = max;
    localization::ShowText(_score, PlayerEntryConfig::FormatScore(current));
    // Room for the wider of the two, so that a score that counts down never runs into the parts beside it.
    UpdateLayout(PlayerEntryConfig::FormatScore(std::max(current, max)));
}

// Works from the score leftwards, with the special icon, the gift and the nickname button in that
// order, and gives the name what is left. An empty argument measures the text now shown; otherwise
// the given text decides the width, so the neighbours stay still while the score changes.
void LeaderboardPlayerEntryView::UpdateLayout(const std::string& widestScore) {
    const float scoreWidth =
        std::ceil(widestScore.empty() ? _score->PreferredWidth() : _score->PreferredSize(widestScore).x);
    _score->GetNode()->SetWidth(std::max(scoreWidth, 24.0f));
    // Right-anchored, so negative.
    const float scoreX = _score->GetNode()->AnchoredPosition().x;
    // Grows by the width and gaps of each part placed to the left of the score, so a part that is
    // absent or switched off takes no room.
    float reserved = 0;
    if (_specialIcon->GetNode()->IsActiveSelf()) {
        Node& icon = *_specialIcon->GetNode();
        icon.SetAnchoredPosition({-(scoreWidth + kSpecialIconPaddingToRight - scoreX), icon.AnchoredPosition().y});
        reserved = icon.Width() + kSpecialIconPaddingToLeft + kSpecialIconPaddingToRight;
    }
    const bool withGift = _gift && _gift->IsActive();
    if (withGift) {
        Node& gift = *_gift->GetNode();
        // The gift's pivot is its centre, so half its width is added. With a gift 32 wide, 26
        // reserved, a score of 40, a gap of 6 and the score at -16, the centre lies at -(16 + 26 +
        // 40 + 6 + 16) = -104, and its right edge 88 from the row's edge.
        gift.SetAnchoredPosition(
            {-(gift.Width() / 2 + reserved + scoreWidth + kGiftPaddingToRight - scoreX), gift.AnchoredPosition().y});
        reserved += gift.Width() + kGiftPaddingToRight;
    }
    const bool withButton = _changeNicknameButton && _changeNicknameButton->IsActive();
    if (withButton) {
        Node& button = *_changeNicknameButton->Rect();
        button.SetAnchoredPosition(
            {-(button.Width() / 2 + reserved + scoreWidth + kButtonChangeNicknamePaddingToRight - scoreX),
             button.AnchoredPosition().y});
        reserved += button.Width() + kButtonChangeNicknamePaddingToRight;
    }
    // One gap in front of the name is enough, whether the gift, the button or both stand beside
    // it.
    if (withGift || withButton) reserved += kNicknamePaddingToRight;
    Node& name = *_username->GetNode();
    const float avatar = _avatarView ? _avatarView->Rect()->Width() + kAvatarPaddingToRight : 0;
    name.SetOffsetMin({avatar + kDefaultMinOffset.x, kDefaultMinOffset.y});
    // The distance is summed as a positive number and then takes the sign of the default offset. A
    // score of 40 with 70 reserved and a default of -20 gives -130.
    name.SetOffsetMax(
        {(scoreWidth + reserved + std::abs(kDefaultMaxOffset.x)) * (kDefaultMaxOffset.x < 0 ? -1.0f : 1.0f),
         kDefaultMaxOffset.y});
    // Must follow the new offsets, since the name is shortened to the width that the label has
    // now.
    if (_user) localization::ShowText(_username, _config ? _config->FormatName(*_username, *_user) : _user->Name());
    if (!withButton) return;
    // A short name pulls the button to its end.
    // A little slack, so that the measured width never cuts the name that it measured.
    const float shown =
        std::ceil(static_cast<float>(TournamentsTextUtils::GetTextWidth(_username, _username->Text()))) + 2;
    const float room = name.Width();
    // Both the button and the name's right edge move by the unused room, so the gap between them
    // stays the same. A label 120 wide with a name that needs 82 shifts both by 38 to the left.
    if (room > shown) {
        Node& button = *_changeNicknameButton->Rect();
        const Vec2 at = button.AnchoredPosition();
        button.SetAnchoredPosition({at.x - (room - shown), at.y});
        name.SetOffsetMax({name.OffsetMax().x - (room - shown), name.OffsetMax().y});
    }
    // Sized once the name has its width: sized before, as the button is placed, it would keep the name's earlier
    // width whenever the name fills its label, and the tap target would miss part of the name or reach past it.
    UpdateChangeNicknameButtonInnerSize();
}

void LeaderboardPlayerEntryView::UpdateChangeNicknameButtonInnerSize() {
    if (!_changeNicknameButton || !_changeNicknameButton->IsActive()) return;
    // The area hangs from the button's right edge, so button, gap and name together make it reach
    // the name's left end: 20, 8 and 82 give 110.
    _changeNicknameButton->SetButtonWidth(_changeNicknameButton->Rect()->Width() + kNicknamePaddingToRight +
                                          _username->GetNode()->Width());
}

// The button exists only on the player's row and while the provider allows a change. A recycled
// row that now shows somebody else destroys it, and the pointer is cleared so that the layout no
// longer counts it.
void LeaderboardPlayerEntryView::CreateAndInitializeChangeNicknameButton(bool isPlayer) {
    const bool enabled = _config && _config->NicknameProvider && _config->NicknameProvider->CanChangeNickname();
    if (!enabled || !isPlayer) {
        if (_changeNicknameButton) Destroy(_changeNicknameButton->GetNode());
        _changeNicknameButton = nullptr;
        return;
    }
    if (!_changeNicknameButton) {
        // UpdateLayout adds half the button's width to its position, which holds only with this
        // centred pivot.
        _changeNicknameButton = ui::Build<LeaderboardPlayerEntryChangeNicknameButton>(
            _content.Get(),
            LeaderboardPlayerEntryChangeNicknameButton::Template().At(Align::Right).Pivot({0.5f, 0.5f}));
    }
    _changeNicknameButton->Initialize({this, &LeaderboardPlayerEntryView::OnChangeNickname});
    _changeNicknameButton->SetState(true);
}

// Without avatars an existing view is removed, so that the name moves back to the left edge. Both
// paths end with the gift, which does not depend on the avatar view.
void LeaderboardPlayerEntryView::CreateAndInitializeAvatar() {
    TournamentsAvatarController* avatars = Avatars();
    if (!avatars) {
        if (_avatarView) Destroy(_avatarView->GetNode());
        _avatarView = nullptr;
        CreateAndInitializeGift();
        return;
    }
    if (!_avatarView) {
        if (ui::Element element = avatars->GetAvatarViewTemplate()) {
            Node* node = element.At(Align::Left, {kDefaultMinOffset.x, 0}).Build(_content.Get());
            _avatarView = node ? node->GetComponent<PlayerAvatarView>() : nullptr;
            // A template without the expected component is of no use to the row. Its node is
            // removed, or each refresh would leave another one behind.
            if (node && !_avatarView) Destroy(node);
        }
    }
    if (_avatarView) {
        const bool isPlayer = _user->IsPlayer();
        // The default picture goes in before the request, so that it cannot cover a loaded one and
        // a recycled row does not show the previous user's face while it waits.
        _avatarView->Init(avatars->GetUserStage(_user->Name(), isPlayer), avatars->GetDefaultAvatarSprite(), isPlayer);
        avatars->LoadAvatar(_user->Name(), isPlayer, _user->AvatarId(), this,
                            {this, [this, isPlayer, version = _userVersion](AvatarSprite sprite) {
                                 // The row may show another user by now.
                                 if (_avatarView && version == _userVersion) _avatarView->SetAvatar(sprite, isPlayer);
                             }});
    }
    CreateAndInitializeGift();
}

void LeaderboardPlayerEntryView::OnHide() {
    if (_gift) _gift->OnHide();
    if (_avatarView) _avatarView->OnHide();
}

void LeaderboardPlayerEntryView::HidePopover() {
    if (_gift) _gift->HidePopover();
}

void LeaderboardPlayerEntryView::Start() {
    // Configured before its first frame, the row laid out with the template's sizes.
    if (_user) UpdateLayout();
}

void LeaderboardPlayerEntryView::OnDestroy() {
    _wasDestroyed = true;
    kit::RecyclingCell::OnDestroy();
}

// A gift that is not due is switched off and kept, so a recycled row can use it again; the layout
// leaves no room for an inactive one.
void LeaderboardPlayerEntryView::CreateAndInitializeGift() {
    const TournamentsAvatarInfo* avatar =
        _config && _config->Tournament ? AvatarFor(*_config->Tournament, _config->Type, _index) : nullptr;
    if (!avatar) {
        if (_gift) _gift->SetState(false);
        return;
    }
    InitializeGift(*avatar);
}

// Reads the config without a check, so callers must have made sure that there is one.
void LeaderboardPlayerEntryView::InitializeGift(const TournamentsAvatarInfo& avatar) {
    if (!_gift) {
        _gift = ui::Build<LeaderboardPlayerEntryGift>(
            _content.Get(), LeaderboardPlayerEntryGift::Template().At(Align::Right).Pivot({0.5f, 0.5f}));
    }
    _gift->Initialize(_config->OverrideSorting, _config->SortingOrder, _config->ScreenView);
    // Comes before the avatar id, because setting the id may start a load, and retries after a
    // failed one run only while the gift is active.
    _gift->SetState(true);
    _gift->SetAvatarId(avatar.Id);
    // While the promotion is due, the fly-in reveals the gift.
    const TournamentsLeaderboardsScreenView* screen = _config->ScreenView;
    const bool promotion =
        ITournamentsScreensHost::Get().IsPromotionPopupOnTop() || (screen && screen->CanShowPromotionPopup());
    _gift->SetAlpha(promotion && screen && screen->CanPlayFlyAnimation() ? 0 : 1);
    // Relies on SetRank having checked the index against the medal list. An undecorated place
    // passes 0 and so clears the medal of an earlier place.
    _gift->SetMedalId(_isRanked ? _config->RanksData[static_cast<size_t>(_index)].MedalId : 0);
}

bool LeaderboardPlayerEntryView::HasGiftAvatarSprite() const {
    return _gift && _gift->HasAvatarSprite();
}

std::shared_ptr<Sprite> LeaderboardPlayerEntryView::GetGiftAvatarSprite() const {
    return _gift ? _gift->GetAvatarSprite() : nullptr;
}

// Gives the gift's centre whatever its pivot is. With a pivot x of 1, a width of 32 and a scale of
// 2, the correction is (0.5 - 1) * 32 * 2 = -32. A row without a gift answers with its own
// position.
Vec2 LeaderboardPlayerEntryView::GetGiftPosition() const {
    if (!_gift) return GetNode()->Position();
    const Node& node = *_gift->GetNode();
    return node.Position() + (Vec2(0.5f, 0.5f) - node.Pivot()) * node.Size() * node.LossyScale();
}

void LeaderboardPlayerEntryView::AppendGiftAppearAnimation(Sequence& sequence) {
    if (_gift) _gift->AppendGiftStateAnimation(true, true, sequence);
}

void LeaderboardPlayerEntryView::AppendGiftScaleAnimation(Sequence& sequence) {
    if (_gift) _gift->AppendGiftScaleAnimation(sequence);
}

// The sequence comes back empty when there is no tournament or when the gift's state stays the
// same and no fade from zero is asked for, so callers can always add it to their own.
Sequence LeaderboardPlayerEntryView::CreateGiftStateChangeAnimation(int32_t newPlace, bool fromZeroFade) {
    Sequence sequence = Sequence::Create(this);
    if (!_config || !_config->Tournament) return sequence;
    const TournamentsAvatarInfo* avatar = AvatarFor(*_config->Tournament, _config->Type, newPlace);
    const bool newState = avatar != nullptr;
    if (newState && !_gift) {
        // It appears through the animation.
        InitializeGift(*avatar);
        // Runs while the new gift is still active, as the layout places active gifts only.
        // Switching it off afterwards lets the state check below see a change and animate it.
        UpdateLayout();
        _gift->SetState(false);
    }
    if (_gift && (_gift->IsActive() != newState || fromZeroFade)) {
        _gift->AppendGiftStateAnimation(newState, fromZeroFade, sequence, {this, [this] { UpdateLayout(); }});
    }
    return sequence;
}

// The layout formats the name again, so this is enough to show a new nickname. Other rows do not
// depend on it.
void LeaderboardPlayerEntryView::UpdateNickname() {
    if (_isPlayer) UpdateLayout();
}

void LeaderboardPlayerEntryView::EnableItem(bool enabled) {
    GetNode()->SetActive(enabled);
}

// The second layer is filled with the new place at once, when the tween is created and not when it
// plays, while the first layer still holds the old place. After the fade the second layer stays in
// view until SetRank resets both.
Tween LeaderboardPlayerEntryView::CreateMedalStateChangeAnimation(int32_t newPlace, bool fromZeroFade) {
    const bool ranked = _config && newPlace >= 0 && newPlace < static_cast<int32_t>(_config->RanksData.size());
    SetRankLayer(*_rankImageAnimated, *_rankTextAnimated, ranked, newPlace);
    // SetRankLayer colours decorated places only, so without this the number could keep the medal
    // colour of an earlier animation.
    if (!ranked && _config && _config->Theme) _rankTextAnimated->SetColor(_config->Theme->SelectTitleColor(*this));
    ApplyRowFont(*_rankTextAnimated, RowFont(_config, ranked), ranked);
    const Easing ease(animations::DefaultAnimationCurve());
    Sequence fade = Sequence::Create(this);
    if (fromZeroFade) {
        // The old rank disappears at once and only the new one fades in; in the other case both
        // fades run side by side over the same 0.4 s.
        _rankGroup->SetAlpha(0);
        fade.Append(tween::Fade(_rankGroupAnimated.Get(), 1, kRankFadeDuration).SetEase(ease));
    } else {
        fade.Append(tween::Fade(_rankGroup.Get(), 0, kRankFadeDuration).SetEase(ease));
        fade.Join(tween::Fade(_rankGroupAnimated.Get(), 1, kRankFadeDuration).SetEase(ease));
    }
    return fade;
}

void LeaderboardPlayerEntryView::OnChangeNickname() {
    // The nickname provider's click: the host is the module's UI controller in the game, which opens the popup only
    // over a tournaments screen, as the provider asks it to; screens shown without that controller have their own.
    ITournamentsScreensHost::Get().OpenChangeNicknamePopup("tr_screen");
}

}  // namespace veltrix::tournaments
