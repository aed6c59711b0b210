#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/tween/Tween.h"
#include "engine/ui/builder/Element.h"
#include "liveops/tournaments/avatars/TournamentsAvatars.h"
#include "liveops/tournaments/data/LeaderboardData.h"
#include "ui/kit/scroll/RecyclingScrollView.h"

namespace veltrix::engine {
class CanvasGroup;
class Image;
class Label;
}  // namespace veltrix::engine

namespace veltrix::tournaments {

class LeaderboardPlayerEntryGift;
class LeaderboardPlayerEntryView;
class PlayerEntryFontsProvider;
class TournamentEvent;
class TournamentsLeaderboardsScreenView;
class TournamentsMaintenanceController;
class TournamentsNicknameProvider;

/// The player's place and score on one board as last seen and as now. Places are 0-based; -1 is unknown.
struct LeaderboardsOpenData {
    int32_t OldRank = -1;
    int32_t OldScore = -1;
    int32_t NewRank = -1;
    int32_t NewScore = -1;
    int32_t Diff = 0;

    LeaderboardsOpenData(int32_t oldRank, int32_t newRank);
    /// A board beyond the seen lists counts as never seen.
    LeaderboardsOpenData(const TournamentEvent& tournament, int32_t board);
};

/// The seen place of a board, -1 when it was never seen or lies beyond the seen list.
int32_t SeenRank(const TournamentEvent& tournament, int32_t board);
int32_t SeenScore(const TournamentEvent& tournament, int32_t board);
/// The trophies of a board's type, none when it offers none.
const std::vector<TrophyInfo>& TrophiesOf(const TournamentEvent& tournament, LeaderboardType type);

/// The first avatar of a board's type that the place wins, or none.
const TournamentsAvatarInfo* AvatarFor(const TournamentEvent& tournament, LeaderboardType type, int32_t place);
/// The avatar a board's type offers, or none; never without the game's avatar service.
const TournamentsAvatarInfo* AvatarOfBoard(const TournamentEvent& tournament, LeaderboardType type);

/// The decoration the template gives a trophy type.
struct RankInfo {
    TrophyType type = TrophyType::None;
    std::string sprite;
    Color color;
};

/// One decorated place.
struct RankData {
    TrophyType Type = TrophyType::None;
    std::string RankSprite;
    Color Color;
    uint32_t MedalId = 0;
};

/// One decoration for every place that a trophy reaches, indexed by 0-based place.
std::vector<RankData> CreateRanksData(const std::vector<TrophyInfo>& trophies, const std::vector<RankInfo>& infos);
/// Gold, silver, bronze and copper medals.
std::vector<RankInfo> DefaultRanksInfo();

/// The rows' colours, read again when the theme changes.
class LeaderboardPlayerEntryTheme {
public:
    explicit LeaderboardPlayerEntryTheme(const TournamentsMaintenanceController* maintenance);

    void UpdateColors();
    void ApplyThemed(LeaderboardPlayerEntryView& row) const;
    Color SelectTitleColor(const LeaderboardPlayerEntryView& row) const;

private:
    const TournamentsMaintenanceController* _maintenance;
    bool _isMaintenance = false;
    Color _entryTitleColor;
    Color _entryTitleOutdatedColor;
    Color _entryTitleHighlightedColor;
    Color _entrySelectorColor;
    Color _entryDividerColor;
};

/// What every row of one board shares.
struct PlayerEntryConfig {
    static constexpr int32_t HighlightedEntriesCount = 3;

    std::vector<RankData> RanksData;
    std::shared_ptr<LeaderboardPlayerEntryTheme> Theme;
    /// The module's; without it the rows take the language's faces directly and keep their nickname font.
    PlayerEntryFontsProvider* Fonts = nullptr;
    TournamentsNicknameProvider* NicknameProvider = nullptr;
    /// For the avatars that places win.
    Ref<const TournamentEvent> Tournament;
    LeaderboardType Type = LeaderboardType::None;
    TournamentsLeaderboardsScreenView* ScreenView = nullptr;
    /// The gifts' popovers draw above the neighbouring rows at this order.
    bool OverrideSorting = false;
    int32_t SortingOrder = 0;

    static std::string FormatScore(int32_t score);
    /// For the label's width now.
    std::string FormatName(const Label& label, const LeaderboardUserData& user) const;
    std::string GetTextForPlayer(int maxWidth, const Label& label) const;
    static std::string GetTrunkedName(const std::string& name, int maxWidth, const Label& label);
};

/// A row's avatar. The game's avatar service gives the template; this base shows nothing.
class PlayerAvatarView : public Component {
public:
    virtual Node* Rect() const { return GetNode(); }
    /// `stage` is for looks that mark the player's progress.
    virtual void Init(int32_t stage, std::shared_ptr<Sprite> defaultAvatar, bool isPlayer) {
        (void)stage;
        (void)defaultAvatar;
        (void)isPlayer;
    }
    virtual void SetAvatar(std::shared_ptr<Sprite> sprite, bool isPlayer) {
        (void)sprite;
        (void)isPlayer;
    }
    virtual void OnHide() {}
};

/// A round picture on an inner background, in the theme's colours for an empty or a loaded avatar; the player's is
/// framed by a thin ring.
class PlayerAvatarViewDefault final : public PlayerAvatarView {
public:
    static ui::Element Template(float size = 40);

    Node* Rect() const override { return GetNode(); }
    void Init(int32_t stage, std::shared_ptr<Sprite> defaultAvatar, bool isPlayer) override;
    void SetAvatar(std::shared_ptr<Sprite> sprite, bool isPlayer) override;
    Image* AvatarImage() const { return _avatarImage; }
    Node* Content() const { return _content; }

private:
    ui::Element Compose();
    void Show(std::shared_ptr<Sprite> sprite, bool loaded, bool isPlayer);

    Ref<Node> _content;
    Ref<Image> _avatarImage;
    Ref<Image> _innerBackgroundImage;
};

/// The pencil beside the player's nickname. Its clickable area reaches from the button's right edge over the name, and
/// a little above and below the button, so that the name and the button are one tap target.
class LeaderboardPlayerEntryChangeNicknameButton final : public Component {
public:
    static constexpr float kSize = 28;

    static ui::Element Template();

    void Initialize(Action click) { _buttonClick = std::move(click); }
    /// Shown, it has one listener, which runs the stored action; hidden, none.
    void SetState(bool on);
    void SetButtonWidth(float width);
    void OnButtonClick() { _buttonClick(); }
    Node* Rect() const { return GetNode(); }
    /// The clickable area.
    Node* ButtonRect() const { return _buttonRt; }
    engine::Button* GetButton() const { return _button; }
    bool IsActive() const { return GetNode()->IsActiveSelf(); }

private:
    ui::Element Compose();

    Ref<engine::Button> _button;
    Ref<Node> _buttonRt;
    /// Negative: beyond the button.
    float _buttonOffsetY = -10;
    Action _buttonClick;
};

/// One row: place with its medal, nickname, the player's change-nickname button and the score.
class LeaderboardPlayerEntryView final : public kit::RecyclingCell, public ITournamentsAvatarSubscriber {
public:
    static constexpr float kHeight = 56;
    /// Between the nickname and a gift or the change-nickname button beside it.
    static constexpr float kNicknamePaddingToRight = 8;
    static constexpr float kGiftPaddingToRight = 8;
    static constexpr float kButtonChangeNicknamePaddingToRight = 6;
    static constexpr float kSpecialIconPaddingToRight = 4;
    static constexpr float kSpecialIconPaddingToLeft = 4;
    static constexpr float kAvatarPaddingToRight = 8;
    /// The nickname label's offsets from the row's left and right middle, before the parts beside it.
    static constexpr Vec2 kDefaultMinOffset{68, -10};
    static constexpr Vec2 kDefaultMaxOffset{-16, 10};

    static ui::Element Template();

    void SetConfig(const PlayerEntryConfig* config);
    void ConfigureEntryView(int32_t index, const LeaderboardUserData& user, bool hasDivider);
    void UpdateView();
    void SetRank(int32_t index, bool isPlayer);
    /// Shows `current` and keeps room for `max`; later redraws keep it.
    void SetScore(int32_t current, int32_t max);
    void UpdateLayout(const std::string& widestScore = {});
    void UpdateNickname();
    void EnableItem(bool enabled);
    void OnOrientationChanged() { UpdateLayout(); }
    /// At the row's width now: the name is cut to it.
    void RefreshCellView() override { UpdateView(); }
    /// The rank column's cross-fade to the new place.
    Tween CreateMedalStateChangeAnimation(int32_t newPlace, bool fromZeroFade);

    const PlayerEntryConfig* Config() const { return _config; }
    bool IsPlayer() const { return _isPlayer; }
    bool IsRanked() const { return _isRanked; }
    bool IsHighlighted() const { return _isHighlighted; }
    bool HasGiftToReceive() const { return _hasGiftToReceive; }
    bool HasGiftAvatarSprite() const;
    std::shared_ptr<Sprite> GetGiftAvatarSprite() const;
    /// The gift's centre, in world space.
    Vec2 GetGiftPosition() const;
    void AppendGiftAppearAnimation(Sequence& sequence);
    void AppendGiftScaleAnimation(Sequence& sequence);
    /// The gift as the new place has it, for a rank change; empty without avatars.
    Sequence CreateGiftStateChangeAnimation(int32_t newPlace, bool fromZeroFade);
    LeaderboardPlayerEntryGift* Gift() const { return _gift; }
    PlayerAvatarView* AvatarView() const { return _avatarView; }
    bool WasDestroyed() const override { return _wasDestroyed; }
    /// The screen hides: the gift and the avatar view let their pictures go.
    void OnHide();
    /// A scroll closes the gift's popover.
    void OnScrollChanged() { HidePopover(); }
    void HidePopover();
    /// The slot in the list's data that the row shows.
    int32_t Position = 0;
    /// Moves with a replacement, while the cell stays where the list placed it.
    Node* Shifted() const { return _content; }
    const LeaderboardUserData* User() const { return _user ? &*_user : nullptr; }
    Label* Username() const { return _username; }
    Label* Score() const { return _score; }
    Label* RankText() const { return _rankText; }
    /// Made on the player's row while nicknames can be changed, destroyed on any other.
    LeaderboardPlayerEntryChangeNicknameButton* ChangeNickname() const { return _changeNicknameButton; }
    Node* ChangeNicknameButton() const { return _changeNicknameButton ? _changeNicknameButton->Rect() : nullptr; }

private:
    friend class LeaderboardPlayerEntryTheme;

    ui::Element Compose();
    ui::Element RankLayer(Ref<Image>& image, Ref<Label>& text, Ref<CanvasGroup>& group);
    void SetRankLayer(Image& image, Label& text, bool ranked, int32_t index);
    void ApplyFonts();
    void ConfigureSpecialIcon();
    void Start() override;
    void OnDestroy() override;
    void CreateAndInitializeAvatar();
    void CreateAndInitializeGift();
    void InitializeGift(const TournamentsAvatarInfo& avatar);
    void CreateAndInitializeChangeNicknameButton(bool isPlayer);
    void OnChangeNickname();
    void UpdateChangeNicknameButtonInnerSize();

    const PlayerEntryConfig* _config = nullptr;
    std::optional<LeaderboardUserData> _user;
    int32_t _index = 0;
    bool _hasDivider = false;
    bool _isPlayer = false;
    bool _isRanked = false;
    bool _isHighlighted = false;
    bool _isManualScore = false;
    bool _hasGiftToReceive = false;
    int32_t _manualScore = 0;
    int32_t _manualScoreMax = 0;

    Ref<Node> _content;
    Ref<Node> _highlighter;
    Ref<Node> _divider;
    Ref<Image> _highlighterImage;
    Ref<Image> _dividerImage;
    Ref<Image> _rankImage;
    Ref<Label> _rankText;
    Ref<CanvasGroup> _rankGroup;
    Ref<Image> _rankImageAnimated;
    Ref<Label> _rankTextAnimated;
    Ref<CanvasGroup> _rankGroupAnimated;
    Ref<Label> _username;
    Ref<Label> _score;
    Ref<LeaderboardPlayerEntryChangeNicknameButton> _changeNicknameButton;
    Ref<Image> _specialIcon;
    Ref<LeaderboardPlayerEntryGift> _gift;
    Ref<PlayerAvatarView> _avatarView;
    /// Counts the users the row has shown, so that an avatar for an earlier one is dropped.
    uint32_t _userVersion = 0;
    bool _wasDestroyed = false;
    bool _specialIconConfigured = false;
};

}  // namespace veltrix::tournaments
