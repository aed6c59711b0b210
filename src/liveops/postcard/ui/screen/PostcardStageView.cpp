/*
 * Builds and drives one stage card of the postcard screen, and places the screen's main parts for
 * the window's size. `Template` builds a node tree, `Awake` finds its parts again by name, and
 * `Initialize` decides whether the card is complete, playable or locked. A playable card gets one
 * tile per level, kept in level order, and the layout, the next-level search and the purchase
 * count all rely on that order. The win animation and the fades hold tween handles that are
 * stopped when the card is destroyed. The configurator at the end first fits the card's side into
 * the window, then shares out the height left over between the other parts.
 */
#include "liveops/postcard/ui/screen/PostcardStageView.h"

#include <algorithm>
#include <cmath>

#include "core/screen/ScreenUtils.h"
#include "engine/assets/BundleTemplate.h"
#include "engine/base/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Mask.h"
#include "liveops/postcard/PostcardController.h"
#include "liveops/postcard/SubControllerLocalization.h"
#include "localization/Localized.h"
#include "localization/rtl/TransformArabicFixer.h"

namespace veltrix::postcard {

namespace {

using Utils = PostcardAnimationUtils;

constexpr float kDimmedAlpha = 0.2f;
constexpr Color kLockedCover = Color::Hex(0x283070);
constexpr float kFadeDuration = 0.33f;
constexpr float kFrameWidth = 6;
// 6 - 1 = 5, so the card's content reaches one unit under the frame's stroke instead of stopping
// exactly at its inner edge.
constexpr float kCardInset = kFrameWidth - 1;

// Falls back to the key itself when there is no controller, no localization or no translation, so
// a label shows something in each of those cases.
std::string Translate(uint32_t eventId, std::string_view key) {
    PostcardController* controller = PostcardController::Instance();
    SubControllerLocalization* localization = controller ? controller->Localization() : nullptr;
    if (!localization) return std::string(key);
    return localization->GetTranslation(eventId, key, false, true).value_or(std::string(key));
}

// Numbers are converted separately from the text around them, so that the digits can be adapted
// before they are put into the translated pattern. Without localization the plain decimal digits
// are used.
std::string FixNumber(uint32_t value) {
    PostcardController* controller = PostcardController::Instance();
    SubControllerLocalization* localization = controller ? controller->Localization() : nullptr;
    const std::string digits = std::to_string(value);
    return localization ? localization->FixArabicIfNeeded(digits) : digits;
}

}  // namespace

// Counter.

void PostcardStageCounter::Awake() {
    _levelsCount = GetNode()->GetComponentInChildren<Label>(true);
    _canvasGroup = GetNode()->GetOrAddComponent<CanvasGroup>();
}

void PostcardStageCounter::Initialize(uint32_t eventId, std::string key) {
    _eventId = eventId;
    // An empty key leaves the present one in place, so a card whose settings name no counter text
    // keeps the counter's own default.
    if (!key.empty()) _key = std::move(key);
}

void PostcardStageCounter::SetActiveState(bool active) {
    GetNode()->SetActive(active);
}

void PostcardStageCounter::Activate(uint32_t solved, uint32_t total) {
    SetActiveState(true);
    SetupCountProgress(solved, total);
}

void PostcardStageCounter::SetupCountProgress(uint32_t count, uint32_t from) {
    // The translated text is itself the format pattern, with the solved count as its first
    // argument and the total as its second. For 4 solved of 9 it is given "4" and "9" as strings,
    // so the pattern must accept text arguments, not numbers.
    if (!_levelsCount) return;
    // Through the language's label, which sets the reading direction: set plainly, Arabic read back to front.
    localization::ShowText(_levelsCount, engine::Format(Translate(_eventId, _key), FixNumber(count), FixNumber(from)));
}

void PostcardStageCounter::SetupAlphaToCounter(bool isShow, bool withAnimation) {
    // The running fade is finished before a new one starts, so two fades never drive the same
    // alpha together. This also comes before the instant branch below, where a fade still running
    // would overwrite the alpha just set.
    _tween.Complete();
    _tween = nullptr;
    const float target = isShow ? 1 : 0;
    if (!withAnimation) {
        _canvasGroup->SetAlpha(target);
        return;
    }
    _tween = tween::Fade(_canvasGroup, target, kFadeDuration)
                 .SetEase(Ease::OutQuad)
                 .SetRealTime()
                 .OnComplete({this, [this] { _tween = nullptr; }});
}

// Returns a reference, so the empty result needs a static string that outlives the call.
const std::string& PostcardStageCounter::Text() const {
    static const std::string kNone;
    return _levelsCount ? _levelsCount->Text() : kNone;
}

float PostcardStageCounter::Alpha() const {
    return _canvasGroup ? _canvasGroup->Alpha() : 1;
}

// Card.

ui::Element PostcardStageView::Template(const PostcardStageViewSettings& settings, SpritePtr background,
                                        SpritePtr lockedPicture) {
    // This radius shapes several layers: the glow adds 12 to it, and the card subtracts its inset
    // of 5 with a floor of 0. A radius of 24 gives the glow 36 and the card 19, while a radius of
    // 3 gives the card square corners.
    const float radius = settings.CornerRadius;
    const Vec4 margin = settings.OpenLookMargin;
    ui::Element counter =
        ui::Element("Counter")
            .Height(28)
            .HugWidth()
            .At(Align::Top, {0, 34})
            .Background({.color = Color::Hex(0x051242, 0.35f), .radius = ui::kRound})
            .IgnoreInput()
            .Add(ui::Text("", {.size = 15, .weight = FontWeight::Bold, .color = Color::White(), .wrap = false})
                     .Inset({14, 0}))
            .With<PostcardStageCounter>();
    // The names in this tree are the paths that `Awake` looks up, so renaming or moving a node
    // here must be matched there; a part that isn't found is left null and mostly skipped. The
    // glow and the counter are outside "WinRoot" because the win animation scales that node, and
    // they must not grow with it. The frame is added after the card so that it covers the card's
    // edges.
    return ui::Element("PostcardStageView")
        .Size(300)
        .Add(
            ui::When(settings.HasGlow, ui::Panel({.color = Color::White(), .radius = radius + 12, .softness = 24})
                                           .Name("Glow")
                                           .Inset({-24, -24, -24, -24})
                                           .IgnoreInput()),
            ui::Element("WinRoot").Inset().Add(
                ui::When(settings.HasShadow,
                         ui::Panel({.color = Color::Black().WithAlpha(0.22f), .radius = radius, .softness = 14})
                             .Name("Shadow")
                             .Inset({-4, 6, -4, -10})
                             .IgnoreInput()),
                (background ? ui::Picture(ui::Art(background)) : ui::Panel({.color = Color::White(), .radius = radius}))
                    .Name("Background")
                    .Inset()
                    .IgnoreInput(),
                // Cut a little outside the frame's inner edge, so that the picture's corners stay under its rounded
                // ones and no hair of it shows between the frame and the tiles where their edges fall between
                // pixels. The tiles lie on parts of the picture, so in a mirrored window the two are turned back
                // together.
                ui::Panel({.color = Color::White(), .radius = std::max(radius - kCardInset, 0.0f)})
                    .Name("Card")
                    .Inset({kCardInset, kCardInset, kCardInset, kCardInset})
                    .Set<Graphic>([](Graphic& shape) { shape.SetRaycastTarget(false); })
                    .Masks(false)
                    .With<localization::TransformArabicFixer>()
                    .Add(ui::Picture().Name("Picture").Inset().IgnoreInput(),
                         // A card not yet reached keeps its picture to itself.
                         ui::Element("Locked").Inset().Hidden().Add(
                             ui::Fill(kLockedCover).Inset().IgnoreInput(),
                             ui::Column({.spacing = 12, .stretch = false},
                                        lockedPicture ? ui::Picture(ui::Art(lockedPicture)).Size(96).IgnoreInput()
                                                      : ui::Icon("lock", 64, Color::White()).IgnoreInput(),
                                        ui::Text("", {.size = 16,
                                                      .weight = FontWeight::Bold,
                                                      .color = Color::White().WithAlpha(0.85f)})
                                            .Name("LockedText")
                                            .Width(220)
                                            .IgnoreInput())
                                 .HugWidth()
                                 .HugHeight()),
                         ui::Element("Unlocked")
                             .Inset({margin.x, margin.y, margin.z, margin.w})
                             .Add(ui::When(settings.HasMissClickButton, ui::Fill(Color::White().WithAlpha(0))
                                                                            .Name("MissClick")
                                                                            .Inset()
                                                                            .Tappable(ControlTransition::None)
                                                                            .With<Button>()),
                                  ui::Element("Grid").Inset())),
                ui::Panel({.color = Color::White(), .radius = radius, .stroke = kFrameWidth})
                    .Name("Frame")
                    .Inset()
                    .IgnoreInput()),
            counter)
        .With<PostcardStageView>(settings);
}

void PostcardStageView::RegisterBuilder() {
    // Makes repeated calls harmless: once a builder has this name, it is not registered again.
    if (engine::BundleTemplate::HasBuilder("PostcardStageView")) return;
    engine::BundleTemplate::RegisterBuilder(
        "PostcardStageView", [](const engine::BundleTemplate& source, Node* parent) {
            PostcardStageViewSettings settings = ReadTemplateParameters<PostcardStageViewSettings>(source);
            // An empty sprite name becomes null, and `Template` then falls back to a plain white
            // panel for the background or a lock icon for the locked picture.
            const auto sprite = [&source](const std::string& name) -> SpritePtr {
                return name.empty() ? nullptr : source.Assets().LoadSprite(name);
            };
            Node* root = Template(settings, sprite(settings.Background), sprite(settings.LockedPicture)).Build(parent);
            return root;
        });
}

// Collects the parts that `Template` created. The glow, the shadow and the miss-click button exist
// only when the settings ask for them, so their fields can stay null and each use has to check.
void PostcardStageView::Awake() {
    Node* node = GetNode();
    _winAnimationRoot = node->Find("WinRoot");
    _cardLockedGO = node->Find("WinRoot/Card/Locked");
    if (_cardLockedGO) {
        // The text lies inside a column that has no name of its own, so it is searched for by its
        // node's name instead of by a full path.
        for (Label* label : _cardLockedGO->GetComponentsInChildren<Label>(true)) {
            if (label->GetNode()->Name() == "LockedText") _lockedText = label;
        }
    }
    _cardUnlockedGO = node->Find("WinRoot/Card/Unlocked");
    _cardFrame = node->Find("WinRoot/Card");
    if (Node* background = node->Find("WinRoot/Background")) _background = background->GetComponent<Image>();
    // Remembers the sprite the background had at the start. The win animation cuts its sheen to
    // this shape even if the image has been given another sprite since.
    if (_background) _backgroundPicture = _background->GetSprite();
    if (Node* picture = node->Find("WinRoot/Card/Picture")) _levelImage = picture->GetComponent<Image>();
    _gridLayout = node->Find("WinRoot/Card/Unlocked/Grid");
    if (Node* counter = node->Find("Counter")) _counter = counter->GetComponent<PostcardStageCounter>();
    _canvasGroup = node->GetOrAddComponent<CanvasGroup>();
    if (Node* miss = node->Find("WinRoot/Card/Unlocked/MissClick")) _missClickButton = miss->GetComponent<Button>();
    if (Node* glow = node->Find("Glow")) {
        _glowImage = glow->GetComponent<Image>();
        // The glow stays inactive until the win animation switches it on, and that animation
        // switches it off again when it completes.
        glow->SetActive(false);
    }
    if (Node* shadow = node->Find("WinRoot/Shadow")) _shadowImage = shadow->GetComponent<Image>();
}

// Sorts the stage into one of three states and returns the tile to select, which is null unless
// the stage is playable and has an unfinished level. Completion is tested first, so a fully solved
// stage shows as complete wherever it stands relative to the current one, and so does an empty
// level list, since 0 equals 0. The event, the controller and the screen settings are kept as
// pointers, so they must outlive their use by this view.
PostcardLevelView* PostcardStageView::Initialize(PostcardController& controller, PostcardEvent& event,
                                                 const std::vector<PostcardLevelProgressData>& stageLevels,
                                                 uint32_t stageNumber, Callback<PostcardLevelView*> onLevelClick,
                                                 Action onMissClick, bool alreadySelected, float cardSize,
                                                 const PostcardEventScreenCreateSettings& screenSettings) {
    _event = &event;
    _controller = &controller;
    _screenSettings = &screenSettings;
    _stageNumber = stageNumber;
    if (_counter) _counter->Initialize(event.EventId(), _settings.CounterKey);
    if (_missClickButton) _missClickButton->Clicked.Subscribe({this, [onMissClick] { onMissClick(); }});
    if (_levelImage) {
        // When the event has no award picture for this stage, the image keeps the sprite it
        // already has.
        if (SpritePtr picture = event.GetCustomAward(stageNumber)) _levelImage->SetSprite(std::move(picture));
    }
    const auto total = static_cast<uint32_t>(stageLevels.size());
    const uint32_t solved = GetSolvedCount(stageLevels, stageLevels.size());
    const uint32_t current = event.Progress().CurrentStageIndex();
    if (solved == total) {
        _state = StageState::Complete;
        if (_counter) _counter->Activate(total, total);
        ShowLocked(false);
        return nullptr;
    }
    // The stage after a finished but not yet advanced current stage opens too.
    if (stageNumber == current || (!alreadySelected && stageNumber > current)) {
        PostcardLevelView* selected = nullptr;
        ConfigureStagePlayable(selected, stageLevels, std::move(onLevelClick), solved, total, cardSize,
                               event.IsThroughProgress());
        return selected;
    }
    _state = StageState::Locked;
    // Through the language's label, which sets the reading direction: set plainly, Arabic read back to front.
    if (_lockedText && !_settings.LockedKey.empty())
        localization::ShowText(_lockedText, Translate(event.EventId(), _settings.LockedKey));
    // A locked card shows its locked text instead of a count, so the counter is switched off
    // altogether, not just faded.
    if (_counter) _counter->SetActiveState(false);
    ShowLocked(true);
    return nullptr;
}

// The cover and the open look are never both active. The grid and the miss-click button belong to
// the open look, so locking the card takes the tiles and their taps away with it.
void PostcardStageView::ShowLocked(bool locked) {
    if (_cardLockedGO) _cardLockedGO->SetActive(locked);
    if (_cardUnlockedGO) _cardUnlockedGO->SetActive(!locked);
    // A dimmed card fades its cover with the rest, and a picture under the cover would show through it.
    if (_levelImage) _levelImage->GetNode()->SetActive(!locked);
}

std::vector<Image*> PostcardStageView::Pictures() const {
    // Entries can be null, so callers must check each one. The image on "WinRoot" is not part of
    // the template: it is the one the win animation adds to clip its sheen, and is looked up here
    // on each call for that reason.
    std::vector<Image*> pictures{_background.Get(), _levelImage.Get()};
    if (_winAnimationRoot) pictures.push_back(_winAnimationRoot->GetComponent<Image>());
    return pictures;
}

// Creates one tile per level and lays them out. `selected` is both input and output: it receives
// the first unfinished tile only if it was null on entry, so a choice made earlier is kept.
void PostcardStageView::ConfigureStagePlayable(PostcardLevelView*& selected,
                                               const std::vector<PostcardLevelProgressData>& stageLevels,
                                               Callback<PostcardLevelView*> onLevelClick, uint32_t solvedCount,
                                               uint32_t totalCount, float cardSize, bool throughProgress) {
    _state = StageState::Playing;
    if (_counter) _counter->Activate(solvedCount, totalCount);
    ShowLocked(false);
    // By this point the card already counts as playing and shows its open look; without settings
    // or a grid it just stays without tiles.
    if (!_screenSettings || !_gridLayout) return;
    for (const PostcardLevelProgressData& level : stageLevels) {
        auto* view = _screenSettings->PostcardLevelViewTemplate.Instantiate<PostcardLevelView>(_gridLayout);
        // A tile that can't be created is left out, and those after it move up one cell, because
        // positions come from the list of views and not from the level data.
        if (!view) continue;
        view->Initialize(level, this, onLevelClick, throughProgress, _screenSettings->WalletAnimationSettings,
                         _screenSettings->WalletSprites.BlickSprite);
        // Kept in level order. `GetNextLevelView` and `GetLevelsToComplete` walk this list from
        // the front and treat it as the order of play.
        _levelViews.emplace_back(view);
        if (!selected && level.state != PostcardLevelState::Complete) selected = view;
    }
    // Has to come after the loop, because the number of tiles per row is worked out from the final
    // tile count.
    ConfigureLevelsLayout(cardSize);
}

// Fills the card as a playable stage with nothing solved: the counter starts at 0 of `totalCount`,
// and the tiles are set up for through progress whatever the event says.
void PostcardStageView::UpdateStageView(PostcardLevelView*& selected,
                                        const std::vector<PostcardLevelProgressData>& stageLevels,
                                        Callback<PostcardLevelView*> onLevelClick, uint32_t totalCount,
                                        float cardSize) {
    ConfigureStagePlayable(selected, stageLevels, std::move(onLevelClick), 0, totalCount, cardSize, true);
}

void PostcardStageView::ConfigureLevelsLayout(float cardSize) {
    if (!_gridLayout || _levelViews.empty()) return;
    const size_t n = _levelViews.size();
    // The grid is square, with its side taken from the tile count: 9 tiles give 3 and 16 give 4.
    // Rounding guards against a root that comes out slightly below the whole number, which a plain
    // cast would cut down by one.
    const auto side = static_cast<size_t>(std::lround(std::sqrt(double(n))));
    if (side == 0) return;
    const Vec4 padding = _settings.GridPadding;
    const float spacing = _settings.GridSpacing;
    // The stretched margins of the open look and of the grid take their share of the card's side.
    const float width = cardSize + (_cardFrame ? _cardFrame->SizeDelta().x : 0) +
                        (_cardUnlockedGO ? _cardUnlockedGO->SizeDelta().x : 0) + _gridLayout->SizeDelta().x;
    // Only the gaps between tiles are taken off, one fewer than the tiles in a row. With a width
    // of 290, 3 tiles and a spacing of 4, this leaves 290 - 8 = 282, and without padding each cell
    // is 94 wide.
    const float inner = width - float(side - 1) * spacing;
    _cellSize = {(inner - (padding.x + padding.z)) / float(side), (inner - (padding.y + padding.w)) / float(side)};
    for (size_t i = 0; i < n; ++i) {
        PostcardLevelView* view = _levelViews[i];
        if (!view) continue;
        // Tiles fill row by row: in a grid of 3, index 5 goes to row 1, column 2.
        const size_t row = i / side;
        const size_t column = i % side;
        Node* node = view->GetNode();
        // Positions are measured from the grid's top left corner to the tile's centre, which is
        // why each has half a cell added and y is negative. With cells of 94 and a spacing of 4,
        // column 1 is centred at 1.5 * 94 + 4 = 145, the middle of a width of 290.
        node->SetAnchors({0, 1}, {0, 1});
        node->SetPivot({0.5f, 0.5f});
        node->SetAnchoredPosition({padding.x + (float(column) + 0.5f) * _cellSize.x + float(column) * spacing,
                                   -(padding.y + (float(row) + 0.5f) * _cellSize.y + float(row) * spacing)});
        // The tile is told its size separately, since the anchors only place it and don't stretch
        // it to the cell.
        view->Resize(_cellSize.x, _cellSize.y);
    }
}

void PostcardStageView::Resize(float cardSize) {
    // Tiles are created only for a playable stage, so complete and locked cards have nothing to
    // lay out again.
    if (_state == StageState::Playing) ConfigureLevelsLayout(cardSize);
}

void PostcardStageView::StartWinAnimation(Action onAnimationFinished,
                                          const PostcardWalletAnimationSettings& animationSettings,
                                          SpritePtr blickSprite) {
    // Stops an earlier run first, so two sequences don't scale the same nodes.
    _winSequence.Kill();
    const float delay = _controller && _controller->PostcardWinDelay() > 0 ? _controller->PostcardWinDelay() : 0;
    Node* root = _winAnimationRoot;
    // With nothing to animate the callback still runs, at once and without the delay, so a caller
    // waiting for it can go on.
    if (!root) return onAnimationFinished();
    const float w = root->Width();
    if (_glowImage) {
        // The glow starts transparent and at half size, so switching it on here causes no visible
        // jump before its tweens begin.
        _glowImage->GetNode()->SetActive(true);
        _glowImage->SetColor(Color::White().WithAlpha(0));
        _glowImage->GetNode()->SetLocalScale(0.5f);
    }
    // Read before the sequence fades the shadow to 0, so that the return half can bring back the
    // same alpha.
    const float shadowAlpha = _shadowImage ? _shadowImage->GetColor().a : 0;
    Ref<Node> blick;
    Ref<Mask> mask;
    Ref<Image> maskImage;
    // The sheen needs both a loaded sprite and a sprite name in the settings; if either is
    // missing, the rest of the animation plays without it.
    if (blickSprite && !animationSettings.BlickSprite.empty()) {
        Node* sheen = Node::Create("BlickAnimation", root);
        sheen->SetLocalScale(1);
        // Everything about the sheen scales with the card's width. On a card 300 wide it is 900 x
        // 225 and moves from (-225, 225) to (225, -225), crossing the card diagonally from top
        // left to bottom right.
        sheen->SetSize({3 * w, 0.75f * w});
        sheen->SetAnchoredPosition({-0.75f * w, 0.75f * w});
        sheen->SetLocalRotation(45);
        auto* image = sheen->AddComponent<Image>();
        image->SetSprite(blickSprite);
        image->SetColor(Color::White().WithAlpha(0.85f));
        image->SetRaycastTarget(false);
        blick = sheen;
        // The sheen is clipped to the card's own shape.
        maskImage = root->GetOrAddComponent<Image>();
        if (_background) {
            maskImage->SetSprite(_backgroundPicture ? _backgroundPicture : _background->GetSprite());
            maskImage->SetSliced(_background->IsSliced());
            maskImage->SetPixelsPerUnitMultiplier(_background->PixelsPerUnitMultiplier());
        }
        mask = root->GetOrAddComponent<Mask>();
        // The image on the root serves only as a clipping shape; drawn, it would add a second
        // background to the card.
        mask->SetShowGraphic(false);
    }
    const Curve& curve = Utils::DefaultCurve();
    _winSequence = Sequence::Create(GetNode());
    // Ties the sequence to the card's node, since its tweens act on that node's children.
    _winSequence.SetLink(GetNode());
    _winSequence.SetEase(Ease::Linear);
    _winSequence.SetFixedStep();
    _winSequence.SetRealTime();
    if (delay > 0) _winSequence.AppendInterval(delay);
    if (_glowImage) {
        _winSequence.Insert(delay, tween::Scale(_glowImage->GetNode(), 1, 1.3f).SetEase(curve));
        _winSequence.Insert(delay, tween::Fade(_glowImage.Get(), 1, 1.3f).SetEase(curve));
    }
    _winSequence.Insert(delay + 0.29f, tween::Scale(root, 1.05f, 1.3f).SetEase(curve));
    if (_shadowImage) _winSequence.Insert(delay + 0.29f, tween::Fade(_shadowImage.Get(), 0, 1.3f).SetEase(curve));
    if (blick) {
        _winSequence.Insert(delay + 0.29f, tween::AnchorPos(blick, {0.75f * w, -0.75f * w}, 1.3f).SetEase(curve));
        _winSequence.Insert(delay + 0.29f, tween::Scale(blick, 1.05f, 1.3f).SetEase(curve));
    }
    // The spring curve is built for the same 5.25 seconds as the tween it eases, so a change to
    // one duration needs the same change in the other.
    _winSequence.Insert(delay + 1.59f,
                        tween::Scale(root, 1, 5.25f).SetEase(Utils::CreateSpringCurve(200, 12, 600, 5.25f)));
    if (_shadowImage) {
        // The shadow and the glow return in 0.3 seconds, and the sheen fades in 0.1, so only the
        // card's spring is still moving after 1.89.
        _winSequence.Insert(delay + 1.59f, tween::Fade(_shadowImage.Get(), shadowAlpha, 0.3f).SetEase(curve));
    }
    if (_glowImage) {
        _winSequence.Insert(delay + 1.59f, tween::Scale(_glowImage->GetNode(), 0.5f, 0.3f).SetEase(curve));
        _winSequence.Insert(delay + 1.59f, tween::Fade(_glowImage.Get(), 0, 0.3f).SetEase(curve));
    }
    if (blick) _winSequence.Insert(delay + 1.59f, tween::Fade(blick->GetComponent<Image>(), 0, 0.1f).SetEase(curve));
    // The callback has its own place on the timeline instead of using completion, which would hold
    // the caller back until the spring has settled.
    _winSequence.InsertCallback(delay + 1.6f, onAnimationFinished);
    Ref<Image> glow = _glowImage;
    // Cleanup waits for the very end. The mask and its image are taken off the root so that the
    // card's children are no longer clipped, and the sheen node, made anew for each run, is
    // destroyed.
    _winSequence.OnComplete({this, [this, blick, mask, maskImage, glow] {
                                 _winSequence = nullptr;
                                 if (mask) Destroy(mask.Get());
                                 if (maskImage) Destroy(maskImage.Get());
                                 if (blick) Destroy(blick.Get());
                                 if (glow) glow->GetNode()->SetActive(false);
                             }});
    // Clears the handle when the sequence is stopped early, the case in which completion doesn't.
    _winSequence.OnKill({this, [this] { _winSequence = nullptr; }});
}

void PostcardStageView::SetUpAlpha(bool isShow) {
    _tween.Complete();
    _tween = nullptr;
    // Input follows the request at once and not the fade, so a card being dimmed stops taking taps
    // immediately. It is set before the early return below, because it must apply even when the
    // alpha already matches.
    _canvasGroup->SetBlocksRaycasts(isShow);
    const float target = isShow ? 1 : kDimmedAlpha;
    // Compared after the old fade was completed, so this sees a settled alpha and not one halfway.
    // The small tolerance stops rounding in the stored value from starting a fade with no visible
    // effect.
    if (std::abs(_canvasGroup->Alpha() - target) < 1e-6f) return;
    _tween = tween::Fade(_canvasGroup, target, kFadeDuration)
                 .SetEase(Ease::OutQuad)
                 .SetRealTime()
                 .SetLink(GetNode())
                 .OnComplete({this, [this] { _tween = nullptr; }});
}

// The counter has a canvas group of its own, so it can be hidden while the card stays fully
// visible.
void PostcardStageView::SetupAlphaToCounter(bool isShow, bool withAnimation) {
    if (_counter) _counter->SetupAlphaToCounter(isShow, withAnimation);
}

float PostcardStageView::Alpha() const {
    return _canvasGroup ? _canvasGroup->Alpha() : 1;
}

// Returns the first unfinished tile in level order, or null when all are complete or the card has
// no tiles.
PostcardLevelView* PostcardStageView::GetNextLevelView() const {
    for (const Ref<PostcardLevelView>& view : _levelViews) {
        if (view && view->Level().state != PostcardLevelState::Complete) return view;
    }
    return nullptr;
}

// Lists the unfinished tiles that the currency pays for, in order, and tells whether that covers
// all of them. It stops at the first one too dear and doesn't look for a cheaper one further on.
// With 5 to spend and prices 2, 0 and 4, it pays 2 and 1, has 2 left, and returns false with the
// first two tiles; with 7 it returns true with all three.
std::pair<bool, std::vector<PostcardLevelView*>> PostcardStageView::GetLevelsToComplete(uint32_t currency) const {
    std::vector<PostcardLevelView*> tiles;
    uint32_t left = currency;
    for (const Ref<PostcardLevelView>& view : _levelViews) {
        if (!view || view->Level().state == PostcardLevelState::Complete) continue;
        // A price of 0 is charged as 1, as the purchase does.
        const uint32_t price = std::max(1u, view->Level().unlockPrice);
        // Tested before the subtraction, because `left` is unsigned and would wrap round to a huge
        // amount.
        if (price > left) return {false, tiles};
        tiles.push_back(view);
        left -= price;
    }
    // Also reached when nothing is left to complete, so true can come with an empty list.
    return {true, tiles};
}

uint32_t PostcardStageView::GetSolvedCount(const std::vector<PostcardLevelProgressData>& levels, size_t count) {
    // A `count` beyond the end is cut to the list's size, so callers may ask for more levels than
    // there are.
    const size_t end = std::min(count, levels.size());
    return static_cast<uint32_t>(std::count_if(levels.begin(), levels.begin() + ptrdiff_t(end), [](const auto& level) {
        return level.state == PostcardLevelState::Complete;
    }));
}

// The tweens' callbacks capture this view, so they are stopped before it goes away.
void PostcardStageView::OnDestroy() {
    _winSequence.Kill();
    _tween.Kill();
}

// Layout.

namespace {

// In the default rounding mode, halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
// `std::round` would give 3 and 4.
float RoundHalfEven(float value) {
    return std::nearbyint(value);
}

// Keeps the node's x, for parts whose sideways position is set elsewhere; `SetPosition` below
// replaces both coordinates.
void SetY(Node* node, float y) {
    if (node) node->SetAnchoredPosition({node->AnchoredPosition().x, y});
}

void SetPosition(Node* node, Vec2 position) {
    if (node) node->SetAnchoredPosition(position);
}

}  // namespace

// The card wants the window's width less a margin on both sides: with margins of 20, a width of
// 390 gives 350. The middle space is taken out of the room beforehand, so the card can't grow into
// it.
void PostcardScreenDynamicConfigurator::PhoneCard(float w, float room, float shares) {
    FitCard(w - 2 * _settings.PhoneConstCardXOffset, room - _settings.PhoneDynamicMiddleSpaceMax, shares);
}

void PostcardScreenDynamicConfigurator::TabletCard(float w, float h, bool landscape, float room, float shares) {
    // Never wider than the window, with a phone's side margins: a wide-but-short share of the height could be.
    FitCard(std::min(h * (landscape ? _settings.TabletLCardPercent : _settings.TabletCardPercent),
                     w - 2 * _settings.PhoneConstCardXOffset),
            room, shares);
}

void PostcardScreenDynamicConfigurator::FitCard(float side, float room, float shares) {
    // The side alone, as a phone's width less its margins, would run the card over the paginator and the play button,
    // or out of the window, on a window shorter than it is wide: the card shrinks to the height there is. Every share
    // keeps a little, which lifts the dots clear of the play pill, a few points taller than its band.
    _cardSize = std::max(std::min(side, room - shares * kLeastShareUnit), 0.0f);
    if (_roots.cardsRoot) _roots.cardsRoot->SetHeight(_cardSize);
}

void PostcardScreenDynamicConfigurator::AvatarBadgePhone(float w) {
    if (!_avatarBadgeRoot) return;
    // Narrow phones get an offset of their own. The top offset used below is the tablet's setting,
    // so changing that setting moves the badge on phones too.
    const float offset =
        w >= kIphoneSeWidthBorder ? _settings.DefaultAvatarBadgeOffset : _settings.PhoneAvatarBadgeIphoneSeOffset;
    SetPosition(_avatarBadgeRoot, {0, -_settings.TabletConstTopOffset - offset});
}

// Places the screen's parts in three layouts: tablet, phone with through progress, and plain
// phone. Each first fits the card, then adds up the fixed bands, and divides the remaining height
// by the sum of the shares to get the size of one share. Negative y values are distances down from
// the top and positive ones are distances up from the bottom. It needs the root's final size, so
// it has to run again whenever the window changes.
void PostcardScreenDynamicConfigurator::Configure(bool isThroughProgress) {
    if (!_roots.root) return;
    const float h = _roots.root->Height();
    const float w = _roots.root->Width();
    const auto& s = _settings;
    // A window taken for a tablet by its shape but under a tablet's size gets the phone's bands. The tablet's fixed
    // bands would leave its card too small to read or tap: 124 points on a window of 400 x 450.
    if (core::ScreenUtils::IsTablet() && std::min(w, h) >= kTabletLeastSide) {
        const bool landscape = core::ScreenUtils::IsLandscape();
        // With through progress the band at the top is as high as the wallet; otherwise it is as
        // high as the timer.
        const float top = isThroughProgress ? s.TabletConstWalletHeight : s.TabletConstTimer;
        float offset = 0;
        float paginatorSpace = 0;
        if (!isThroughProgress) {
            offset = landscape ? s.TabletLConstTimerOffset : s.TabletConstTimerOffset;
            paginatorSpace = landscape ? s.TabletLConstPaginatorSpace : s.TabletConstPaginatorSpace;
        } else {
            offset = landscape ? s.TabletLConstTimerOffsetWallet : s.TabletConstTimerOffsetWallet;
            paginatorSpace = landscape ? s.TabletLConstPaginatorSpaceWallet : s.TabletConstPaginatorSpaceWallet;
        }
        const float topShare = landscape ? s.TabletLDynamicTopSpacePercent : s.TabletDynamicTopSpacePercent;
        const float middleShare = landscape ? s.TabletLDynamicMiddleSpacePercent : s.TabletDynamicMiddleSpacePercent;
        const float bottomShare = landscape ? s.TabletLDynamicBottomSpacePercent : s.TabletDynamicBottomSpacePercent;
        // The room passed here is the height less every fixed band, and the sum for `free` below
        // is the same with the card added. A band added to one has to be added to the other, or
        // the card and the gaps would be worked out from different heights.
        TabletCard(w, h, landscape,
                   h - (top + offset + s.TabletConstTopOffset + s.TabletConstCardHeader + paginatorSpace +
                        s.TabletConstPaginator + s.TabletConstButton),
                   topShare + middleShare + bottomShare);
        SetPosition(isThroughProgress ? _roots.timerRootThroughProgress : _roots.timerRoot,
                    {0, -(offset + s.TabletConstTopOffset)});
        SetY(_roots.walletRoot, -(offset + s.TabletConstTopOffset));
        const float free = h - (top + offset + s.TabletConstTopOffset + s.TabletConstCardHeader + _cardSize +
                                paginatorSpace + s.TabletConstPaginator + s.TabletConstButton);
        const float shares = topShare + middleShare + bottomShare;
        // The height of one share. With 50 free and shares of 3, 4 and 3, it is 5, so the gaps are
        // 15, 20 and 15. Shares that add up to 0 give no gaps instead of a division by zero.
        const float unit = shares > 0 ? free / shares : 0;
        SetPosition(_roots.cardsRoot, {0, -(offset + s.TabletConstTopOffset + s.TabletConstTimer + topShare * unit +
                                            s.TabletConstCardHeader)});
        // Stacked from the bottom: the bottom gap, the button's band, then the middle gap, with
        // the paginator above them.
        SetPosition(_roots.paginatorRoot, {0, (middleShare + bottomShare) * unit + s.TabletConstButton});
        SetPosition(_roots.buttonRoot, {0, bottomShare * unit});
        if (_avatarBadgeRoot) SetPosition(_avatarBadgeRoot, {0, -s.TabletConstTopOffset - s.DefaultAvatarBadgeOffset});
        return;
    }
    if (isThroughProgress) {
        PhoneCard(w,
                  h - (s.PhoneConstWalletTopOffset + s.PhoneConstCardHeader + s.PhoneConstPaginator +
                       s.PhoneConstButton + s.PhoneConstWalletHeight),
                  s.PhoneDynamicTopSpacePercentWallet + s.PhoneDynamicAfterButtonsPercentWallet +
                      s.PhoneDynamicBeforeButtonsPercentWallet);
        // Only this layout also sets the timer root's height, making it as high as the wallet's
        // band.
        if (_roots.timerRootThroughProgress) {
            _roots.timerRootThroughProgress->SetHeight(s.PhoneConstWalletHeight);
            SetPosition(_roots.timerRootThroughProgress, {0, -s.PhoneConstWalletTopOffset});
        }
        SetY(_roots.walletRoot, -s.PhoneConstWalletTopOffset);
        const float free = h - (s.PhoneConstWalletTopOffset + s.PhoneConstCardHeader + s.PhoneConstPaginator +
                                s.PhoneConstButton + _cardSize + s.PhoneConstWalletHeight);
        const float shares = s.PhoneDynamicTopSpacePercentWallet + s.PhoneDynamicAfterButtonsPercentWallet +
                             s.PhoneDynamicBeforeButtonsPercentWallet;
        // The middle space is kept back first and only the rest is shared out: 100 free with a
        // middle space of 40 and shares adding up to 6 gives 10 each. `FitCard` reserved the least
        // unit for each share, so the result drops below that unit only once the card has shrunk
        // to 0.
        const float unit = shares > 0 ? std::max(free - s.PhoneDynamicMiddleSpaceMax, 0.0f) / shares : 0;
        SetPosition(_roots.cardsRoot, {0, -(s.PhoneConstWalletTopOffset + s.PhoneConstWalletHeight +
                                            s.PhoneConstCardHeader + s.PhoneDynamicTopSpacePercentWallet * unit)});
        // Two of the three shares lie below the paginator, one under the button and one above it,
        // with the button's fixed band between them.
        SetPosition(_roots.paginatorRoot,
                    {0, (s.PhoneDynamicAfterButtonsPercentWallet + s.PhoneDynamicBeforeButtonsPercentWallet) * unit +
                            s.PhoneConstButton});
        SetPosition(_roots.buttonRoot, {0, s.PhoneDynamicAfterButtonsPercentWallet * unit});
        AvatarBadgePhone(w);
        return;
    }
    // The lift from the bottom edge is rounded to a whole number, so the button, which is placed
    // by it alone, gets a whole offset: 24.4 becomes 24.
    const float shift = RoundHalfEven(h * s.PhoneDynamicBottomShiftPercent);
    PhoneCard(w,
              h - shift - (s.PhoneConstTopOffset + s.PhoneConstCardHeader + s.PhoneConstPaginator + s.PhoneConstButton),
              s.PhoneDynamicTopSpacePercent + s.PhoneDynamicBottomSpacePercent);
    const float free =
        h - shift -
        (s.PhoneConstTopOffset + s.PhoneConstCardHeader + s.PhoneConstPaginator + s.PhoneConstButton + _cardSize);
    const float shares = s.PhoneDynamicTopSpacePercent + s.PhoneDynamicBottomSpacePercent;
    // Here only two shares divide the rest, one above the card and one between the button and the
    // paginator, because the space under the button is the fixed shift.
    const float unit = shares > 0 ? std::max(free - s.PhoneDynamicMiddleSpaceMax, 0.0f) / shares : 0;
    SetPosition(_roots.cardsRoot,
                {0, -(s.PhoneConstTopOffset + s.PhoneConstCardHeader + s.PhoneDynamicTopSpacePercent * unit)});
    // Built up from the bottom as the shift, the button's band and one share, so the paginator
    // rises with the free height while the button stays put.
    SetPosition(_roots.paginatorRoot, {0, shift + s.PhoneDynamicBottomSpacePercent * unit + s.PhoneConstButton});
    SetPosition(_roots.buttonRoot, {0, shift});
    AvatarBadgePhone(w);
}

}  // namespace veltrix::postcard
