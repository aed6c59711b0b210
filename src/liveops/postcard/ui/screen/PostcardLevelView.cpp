/*
 * Builds one tile of a postcard stage, shows it by its level's state and plays its selection,
 * sheen and opening animations. Template lays out a named node tree, Awake finds the parts by
 * those names, and Initialize must follow to copy the level's record and set scale, colours and
 * decoration. Selecting pulses the icon or, in through-progress mode, a locker shown in its place.
 * Hiding shrinks the root node, and while that sequence is active the selection methods only stop
 * a running selection.
 */
#include "liveops/postcard/ui/screen/PostcardLevelView.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/BundleTemplate.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Mask.h"

namespace veltrix::postcard {

namespace {

using Utils = PostcardAnimationUtils;

/// How far a closed tile's cover reaches past its cell, in the cell's units of `kCellSide` to its side.
constexpr float kCoverBleed = 1;

Image* ImageOf(Node* node) {
    return node ? node->GetComponent<Image>() : nullptr;
}

// Gives an empty tween for a missing image. Callers test the result before inserting it, so a tile
// without that part still animates the rest.
Tween FadeImage(Image* image, float alpha, float duration) {
    return image ? tween::Fade(image, alpha, duration).SetEase(Utils::DefaultCurve()) : Tween();
}

}  // namespace

// The node names are a contract with Awake, which looks parts up by paths such as All/Root/Icon; a
// renamed or moved node leaves a null reference there, and the methods then skip that part.
// Siblings draw in order, so the cover and shadow come first and the transparent Button, which
// takes the taps, comes last.
ui::Element PostcardLevelView::Template(const PostcardLevelViewTemplateSettings& look,
                                        std::shared_ptr<const PostcardLevelViewSettings> viewSettings,
                                        std::vector<std::pair<int32_t, engine::BundleTemplatePtr>> decorations,
                                        SpritePtr iconSprite) {
    const float radius = look.CornerRadius;
    ui::Element icon = iconSprite ? ui::Picture(ui::Art(iconSprite)).Size(40) : ui::Icon("star", 40, Color::White());
    const ui::Element locker = ui::Element("LockerRoot")
                                   .Size(44, 52)
                                   .IgnoreInput()
                                   .Add(ui::Panel({.color = Color::White(), .radius = 9, .stroke = 5})
                                            .Name("LockerTop")
                                            .Size(26, 30)
                                            .At(Align::Top, {0, 0})
                                            .IgnoreInput(),
                                        ui::Panel({.color = Color::White(), .radius = 8})
                                            .Name("LockerBase")
                                            .Size(40, 30)
                                            .At(Align::Bottom)
                                            .IgnoreInput());
    return ui::Element("PostcardLevelView")
        .Size(kCellSide)
        .Add(ui::Element("All").Size(kCellSide).Add(ui::Element("Root").Inset().Add(
            // The whole cell and a little past it, so that no part of the picture shows round a closed tile, nor
            // between two where their edges fall between pixels; it goes with the tile.
            ui::Fill(Color::White())
                .Name("Cover")
                .Inset({-kCoverBleed, -kCoverBleed, -kCoverBleed, -kCoverBleed})
                .IgnoreInput(),
            ui::Panel({.color = Color::Black().WithAlpha(0.18f), .radius = radius, .softness = 6})
                .Name("Shadow")
                .Inset({-2, 2, -2, -4})
                .IgnoreInput(),
            ui::Panel({.color = Color::White(), .radius = radius}).Name("Background").Inset({2, 2, 2, 2}).IgnoreInput(),
            ui::Panel({.color = Color::White().WithAlpha(0.7f), .radius = radius, .stroke = 2})
                .Name("Border")
                .Inset({2, 2, 2, 2})
                .IgnoreInput(),
            ui::Element("ProgressParent").Inset({6, 6, 6, 6}).Clip().IgnoreInput(),
            std::move(icon).Name("Icon").IgnoreInput(),
            ui::Element("ThroughProgress")
                .Inset()
                .IgnoreInput()
                .Hidden()
                .Add(ui::Panel({.color = Color::White(), .radius = radius})
                         .Name("ThroughProgressBackground")
                         .Inset({2, 2, 2, 2})
                         .IgnoreInput(),
                     locker),
            ui::Fill(Color::White().WithAlpha(0)).Name("Button").Inset().Tappable().With<Button>())))
        .With<PostcardLevelView>(std::move(viewSettings), std::move(decorations));
}

void PostcardLevelView::RegisterBuilder() {
    if (engine::BundleTemplate::HasBuilder("PostcardLevelView")) return;
    engine::BundleTemplate::RegisterBuilder(
        "PostcardLevelView", [](const engine::BundleTemplate& source, Node* parent) {
            const auto look = ReadTemplateParameters<PostcardLevelViewTemplateSettings>(source);
            std::shared_ptr<const PostcardLevelViewSettings> settings =
                source.Assets().LoadSettings<PostcardLevelViewSettings>(look.ViewSettings);
            // Each background id's decoration, made once a tile asks for it.
            std::vector<std::pair<int32_t, engine::BundleTemplatePtr>> decorations;
            // Without settings there are no decorations to load, and the tile's constructor puts
            // default settings in place of the null pointer.
            if (settings) {
                for (const PostcardLevelViewBackgroundSettings& background : settings->Backgrounds) {
                    // A background without a template gets no entry here, so SetBackground later
                    // finds nothing for its id and shows no decoration.
                    if (background.TemplateTransform.empty()) continue;
                    decorations.emplace_back(background.BackgroundId,
                                             source.Assets().LoadTemplate(background.TemplateTransform));
                }
            }
            SpritePtr icon = look.Icon.empty() ? nullptr : source.Assets().LoadSprite(look.Icon);
            return Template(look, std::move(settings), std::move(decorations), std::move(icon)).Build(parent);
        });
}

// The paths are relative to the tile's own node and must match the tree in Template. A failed
// lookup leaves a null reference, which is why the other methods test these members before using
// them.
void PostcardLevelView::Awake() {
    Node* node = GetNode();
    _levelAllGO = node->Find("All");
    _rootRt = node->Find("All/Root");
    _shadowImage = ImageOf(node->Find("All/Root/Shadow"));
    _backgroundImage = ImageOf(node->Find("All/Root/Background"));
    _border = node->Find("All/Root/Border");
    _progressBarParent = node->Find("All/Root/ProgressParent");
    _icon = ImageOf(node->Find("All/Root/Icon"));
    _throughProgressGO = node->Find("All/Root/ThroughProgress");
    _backgroundImageThroughProgress = ImageOf(node->Find("All/Root/ThroughProgress/ThroughProgressBackground"));
    _lockerRootRt = node->Find("All/Root/ThroughProgress/LockerRoot");
    _lockerTopRt = node->Find("All/Root/ThroughProgress/LockerRoot/LockerTop");
    _lockerTop = ImageOf(_lockerTopRt);
    _lockerBase = ImageOf(node->Find("All/Root/ThroughProgress/LockerRoot/LockerBase"));
    if (Node* button = node->Find("All/Root/Button")) {
        _button = button->GetComponent<Button>();
        if (_button) _button->Clicked.Subscribe({this, &PostcardLevelView::OnClick});
    }
}

void PostcardLevelView::OnClick() {
    _onLevelClick(this);
}

// Keeps its own copy of the record, so later changes reach the tile only through MarkComplete or
// another call. Unlocked and Played levels take taps, Locked ones are drawn without taking them,
// and Complete ones are switched off.
void PostcardLevelView::Initialize(const PostcardLevelProgressData& level, PostcardStageView* parent,
                                   Callback<PostcardLevelView*> onLevelClick, bool throughProgress,
                                   const PostcardWalletAnimationSettings& animationSettings, SpritePtr blickSprite) {
    _level = level;
    _parent = parent;
    _onLevelClick = std::move(onLevelClick);
    _animationSettings = animationSettings;
    _blickSprite = std::move(blickSprite);
    _isThroughProgress = throughProgress;
    _isNewLevel = true;
    const PostcardLevelViewSettings& settings = *_viewSettings;
    switch (level.state) {
        case PostcardLevelState::Unlocked:
        case PostcardLevelState::Played:
            if (_levelAllGO) _levelAllGO->SetActive(true);
            if (_border) _border->SetActive(true);
            if (_button) _button->SetInteractable(true);
            // Progress is a float, so zero is tested with a tolerance. A level at 0 counts as new
            // and shows only its icon; one at 0.35 clears _isNewLevel, takes the in-progress icon
            // scale and gets a ring set to 0.35.
            if (std::abs(level.levelProgress) < 1e-6f) {
                _targetScale = Vec2(settings.IconUnlockedScale);
            } else {
                _isNewLevel = false;
                _targetScale = Vec2(settings.IconInProgressScale);
                if (_progressBarParent) {
                    _progressBar =
                        ui::Build<PostcardLevelProgressBar>(_progressBarParent, PostcardLevelProgressBar::Template(56));
                    if (_progressBar) {
                        _progressBar->GetNode()->SetLocalScale(1);
                        _progressBar->Initialize();
                        _progressBar->SetProgress(level.levelProgress);
                    }
                }
            }
            break;
        case PostcardLevelState::Complete:
            // The picture shows through where its levels are done.
            if (_levelAllGO) _levelAllGO->SetActive(false);
            if (_border) _border->SetActive(false);
            // Scale, colours and decoration stay unset for a finished level; ShowClosed fills them
            // in if the tile has to stand again for its opening.
            return;
        case PostcardLevelState::Locked:
            if (_levelAllGO) _levelAllGO->SetActive(true);
            if (_border) _border->SetActive(true);
            if (_button) _button->SetInteractable(false);
            _targetScale = Vec2(settings.IconUnlockedScale);
            break;
        default: return;
    }
    // These steps follow the switch because it chooses the scale and builds the ring, which must
    // exist before ApplyColors can tint it.
    if (_icon) _icon->GetNode()->SetLocalScale(_targetScale);
    ApplyColors(ColorSet(false));
    SetBackground(int32_t(level.backgroundId));
}

// Picks the palette in order: the through-progress set for a selected tile in that mode, the set
// at SelectedItemDifficult for other selected tiles, and otherwise the first entry whose
// Difficulty matches the level. With three entries and a selected position of 5 the third is used,
// and an unmatched difficulty also gets the last. The reference points into the settings or at a
// static, so it outlives the call.
const PostcardLevelViewDifficultySetting& PostcardLevelView::ColorSet(bool selected) const {
    static const PostcardLevelViewDifficultySetting kNone;
    const PostcardLevelViewSettings& settings = *_viewSettings;
    if (selected && _isThroughProgress) return settings.ThroughProgressSelectedLevelSettings;
    // An empty list, or a selected position past its end, would be read out of range; the settings' check reports
    // both, and the tile takes no colours or the last set meanwhile.
    if (settings.Difficulties.empty()) return kNone;
    if (selected) {
        const size_t index = settings.SelectedItemDifficult;
        return index < settings.Difficulties.size() ? settings.Difficulties[index] : settings.Difficulties.back();
    }
    for (const PostcardLevelViewDifficultySetting& entry : settings.Difficulties) {
        if (entry.Difficulty == int32_t(_level.difficulty)) return entry;
    }
    return settings.Difficulties.back();
}

void PostcardLevelView::ApplyColors(const PostcardLevelViewDifficultySetting& colors) {
    if (_backgroundImage) _backgroundImage->SetColor(colors.BackgroundColor);
    if (_icon) _icon->SetColor(colors.MainColor);
    if (_progressBar) {
        _progressBar->SetColor(colors.ProgressBackgroundColor, false);
        _progressBar->SetColor(colors.MainColor, true);
    }
    if (_backgroundImageThroughProgress) {
        _backgroundImageThroughProgress->SetColor(colors.BackgroundColor);
        // The locker takes no colour from the palette. Its parts return to opaque white, which
        // undoes the zero alpha PrepareSelect gives them.
        if (_lockerTop) _lockerTop->SetColor(Color::White());
        if (_lockerBase) _lockerBase->SetColor(Color::White());
    }
}

// The old decoration goes before any lookup, so an id the settings lack, or one without a loaded
// template, leaves the tile with none. If ids repeat, the first entry wins in both lists.
void PostcardLevelView::SetBackground(int32_t backgroundId) {
    if (!_progressBarParent) return;
    if (_instantiatedBackground) Destroy(_instantiatedBackground.Get());
    _instantiatedBackground = nullptr;
    const auto& backgrounds = _viewSettings->Backgrounds;
    const auto entry = std::ranges::find(backgrounds, backgroundId, &PostcardLevelViewBackgroundSettings::BackgroundId);
    if (entry == backgrounds.end()) return;
    const auto made = std::ranges::find(_decorations, entry->BackgroundId, &Decorations::value_type::first);
    if (made == _decorations.end() || !made->second) return;
    _instantiatedBackground = made->second->Instantiate(_progressBarParent);
    // Behind the ring and the sheen.
    if (_instantiatedBackground) _instantiatedBackground->SetAsFirstSibling();
}

// The contents are laid out for an 80-unit cell and only scaled, while the tile's own node takes
// the real size. A 60 by 60 cell gives 60 * 1/80 = 0.75 on both axes.
void PostcardLevelView::Resize(float cellWidth, float cellHeight) {
    if (_levelAllGO) _levelAllGO->SetLocalScale({cellWidth * kRelativeSize, cellHeight * kRelativeSize});
    GetNode()->SetSize({cellWidth, cellHeight});
}

float PostcardLevelView::CellScale() const {
    return _levelAllGO ? _levelAllGO->LocalScale().y : 1;
}

// Kills rather than completes, because completing SelectAnimate's sequence would call Select(true)
// and start a pulse again.
void PostcardLevelView::KillSelection() {
    _selection.Kill();
    _selectionSequence.Kill();
    _selection = nullptr;
    _selectionSequence = nullptr;
}

void PostcardLevelView::Select(bool select) {
    KillSelection();
    if (_hideSequence.IsActive()) return;
    _stopSelectionFlag = false;
    if (_icon) _icon->GetNode()->SetLocalScale(_targetScale);
    if (!select) {
        ApplyColors(ColorSet(false));
        if (_throughProgressGO) _throughProgressGO->SetActive(false);
        // Through-progress mode disables the icon while the locker stands in for it, so
        // deselecting has to enable it again.
        if (_icon) _icon->SetEnabled(true);
        return;
    }
    ApplyColors(ColorSet(true));
    if (_throughProgressGO) _throughProgressGO->SetActive(_isThroughProgress);
    if (_icon) _icon->SetEnabled(!_isThroughProgress);
    StartPulse();
}

// Swings between the base scale and that scale times the settings' factor, without end because the
// loop count is -1: a base of 1 and a factor of 1.2 go 1, 1.2, 1 and so on. Only the locker's
// pulse watches the stop flag; the icon's runs until it is killed.
void PostcardLevelView::StartPulse() {
    const PostcardLevelViewSettings& settings = *_viewSettings;
    const float duration = settings.SelectedAnimationDuration;
    if (!_isThroughProgress) {
        if (!_icon) return;
        _selection = tween::Scale(_icon->GetNode(), _targetScale * settings.SelectedAnimationScale, duration)
                         .SetEase(Ease::InOutCubic)
                         .SetLoops(-1, LoopType::Yoyo)
                         .SetRealTime()
                         .SetLink(GetNode());
        return;
    }
    if (!_lockerRootRt) return;
    _lockerRootRt->SetLocalScale(_targetScale);
    _selection = tween::Scale(_lockerRootRt, _targetScale * settings.ThroughProgressAnimationScale, duration)
                     .SetEase(Ease::Linear)
                     .SetLoops(-1, LoopType::Yoyo)
                     .SetRealTime()
                     .SetLink(GetNode());
    // A stop asked for mid-swing lets the swing end, then the locker settles back.
    _selection.OnStepComplete(
        {this, [this] {
             if (!_stopSelectionFlag) return;
             _selection.Kill();
             // A finite tween back to 1 replaces the endless one, so IsSelectionPulsing stays true
             // until the locker has settled.
             _selection = tween::Scale(_lockerRootRt, 1, _viewSettings->SelectedAnimationDuration).SetLink(GetNode());
             _stopSelectionFlag = false;
         }});
}

// Replaces a hide already under way instead of joining it. The multiplier stretches the shrink: a
// LockerScaleDuration of 0.3 with a multiplier of 2 takes 0.6.
void PostcardLevelView::AnimateHide(int sortingOrder, float durationMultiplier) {
    _selection.Kill();
    _hideSequence.Kill();
    _hideSequence = BuildHideSequence(sortingOrder, durationMultiplier);
    _stopSelectionFlag = true;
}

Sequence PostcardLevelView::BuildHideSequence(int sortingOrder, float durationMultiplier) {
    // The tile gets a canvas of its own for the hide, so that its drawing order can be set apart
    // from the tiles around it. A sortingOrder of 10 with an AdditionalSortingOrder of 5 gives 14.
    Canvas* layer = GetNode()->GetOrAddComponent<Canvas>();
    layer->SetOverrideSorting(true);
    layer->SortAt(sortingOrder + _animationSettings.AdditionalSortingOrder - 1);
    Sequence hide = Sequence::Create(GetNode());
    hide.SetLink(GetNode());
    if (_rootRt) {
        hide.Insert(0, tween::Scale(_rootRt, 0, _animationSettings.LockerScaleDuration * durationMultiplier)
                           .SetEase(Utils::DefaultCurve()));
    }
    hide.OnComplete({this, &PostcardLevelView::FinishHide});
    return hide;
}

// Takes off the canvas BuildHideSequence put on, so the tile no longer overrides its drawing
// order. The locker gets its own zero scale, which stays even when ShowClosed brings the root back
// to 1.
void PostcardLevelView::FinishHide() {
    if (_lockerRootRt) _lockerRootRt->SetLocalScale(0);
    if (Canvas* layer = GetNode()->GetComponent<Canvas>()) Destroy(layer);
}

// Does for a Complete level what Initialize does for a Locked one, since Initialize leaves such a
// tile switched off and without colours. The root returns to 1 because an earlier hide may have
// left it at 0.
void PostcardLevelView::ShowClosed() {
    if (_level.state != PostcardLevelState::Complete) return;
    if (_levelAllGO) _levelAllGO->SetActive(true);
    if (_border) _border->SetActive(true);
    if (_button) _button->SetInteractable(false);
    _targetScale = Vec2(_viewSettings->IconUnlockedScale);
    if (_icon) _icon->GetNode()->SetLocalScale(_targetScale);
    if (_rootRt) _rootRt->SetLocalScale(1);
    ApplyColors(ColorSet(false));
    SetBackground(int32_t(_level.backgroundId));
}

// Shows the tile closed first if that hasn't been done, so there is something to open after the
// delay. A second call kills the waiting one and starts the delay afresh.
void PostcardLevelView::PlayOpen(int sortingOrder, float delay) {
    if (_level.state != PostcardLevelState::Complete) return;
    if (_levelAllGO && !_levelAllGO->IsActiveSelf()) ShowClosed();
    _openDelay.Kill();
    _openDelay = tween::DelayedCall(GetNode(), delay, this, [this, sortingOrder] {
        _openDelay = nullptr;
        // The sheen is a child of the root that AnimateHide shrinks, so it sweeps across the tile
        // and shrinks along with it.
        DoBlickAnimation(1);
        // Slower than a bought tile's: this is the one moment the player sees the level's reward.
        AnimateHide(sortingOrder, kOpenDurationFactor);
    });
}

// The target is measured from where the shackle stands now: at y = 0 with a jump height of 12 it
// goes to 12. Without the node the tween is empty, and HideWithLockerSpring leaves it out.
Tween PostcardLevelView::GetLockerSpringUnlockAnimation() {
    if (!_lockerTopRt) return {};
    const float y = _lockerTopRt->AnchoredPosition().y + _animationSettings.LockerTopJumpHeight;
    return tween::AnchorPosY(_lockerTopRt, y, _animationSettings.LockerTopJumpDuration)
        .SetEase(Utils::SpringCurve())
        .SetLink(GetNode());
}

// The jump starts at 0 and the shrink at kSpringHideDelay, so a shrink of 0.3 ends at 0.6 + 0.3 =
// 0.9. The canvas goes on at once, though, because BuildHideSequence adds it while building and
// not when its sequence starts.
void PostcardLevelView::HideWithLockerSpring(int sortingOrder) {
    _selection.Kill();
    _hideSequence.Kill();
    // The hide is nested in the spring's sequence, so that the shackle's jump plays out under it and completing the
    // one completes the other.
    _hideSequence = Sequence::Create(GetNode());
    _hideSequence.SetLink(GetNode());
    if (Tween jump = GetLockerSpringUnlockAnimation()) _hideSequence.Insert(0, jump);
    _hideSequence.Insert(kSpringHideDelay, BuildHideSequence(sortingOrder, 1));
    _stopSelectionFlag = true;
}

// Sets the values both select animations start from: the locker at half size and the overlay's
// parts transparent. The hide check comes before any of these changes, so a hiding tile keeps its
// look and the caller gives up too.
bool PostcardLevelView::PrepareSelect() {
    KillSelection();
    if (_hideSequence.IsActive()) return false;
    if (_throughProgressGO && _isThroughProgress) _throughProgressGO->SetActive(true);
    if (_lockerRootRt) _lockerRootRt->SetLocalScale(0.5f);
    if (_backgroundImageThroughProgress) {
        _backgroundImageThroughProgress->SetColor(ColorSet(true).BackgroundColor.WithAlpha(0));
    }
    if (_shadowImage) {
        // Kept before it is zeroed, because the animations fade the shadow back to this value and
        // not to 1; Template gives it 0.18.
        _shadowAlpha = _shadowImage->GetColor().a;
        _shadowImage->SetAlpha(0);
    }
    if (_lockerTop) _lockerTop->SetColor(Color::White().WithAlpha(0));
    if (_lockerBase) _lockerBase->SetColor(Color::White().WithAlpha(0));
    return true;
}

// All parts are inserted at 0, so the icon and background fade out over the same time as the
// locker, shadow and overlay come in.
void PostcardLevelView::SelectAnimate() {
    if (!PrepareSelect()) return;
    const float d = _animationSettings.SelectLevelAnimationDuration;
    _selectionSequence = Sequence::Create(GetNode());
    _selectionSequence.SetLink(GetNode());
    if (Tween t = FadeImage(_icon, 0, d)) _selectionSequence.Insert(0, t);
    if (Tween t = FadeImage(_backgroundImage, 0, d)) _selectionSequence.Insert(0, t);
    if (_icon) _selectionSequence.Insert(0, tween::Scale(_icon->GetNode(), 0.5f, d).SetEase(Utils::DefaultCurve()));
    if (_lockerRootRt) _selectionSequence.Insert(0, tween::Scale(_lockerRootRt, 1, d).SetEase(Utils::DefaultCurve()));
    if (Tween t = FadeImage(_shadowImage, _shadowAlpha, d)) _selectionSequence.Insert(0, t);
    for (Image* image : {_backgroundImageThroughProgress.Get(), _lockerTop.Get(), _lockerBase.Get()}) {
        if (Tween t = FadeImage(image, 1, d)) _selectionSequence.Insert(0, t);
    }
    _selectionSequence.OnComplete({this, [this] {
                                       if (_icon) _icon->GetNode()->SetLocalScale(1);
                                       // Select gives the faded icon and background their colours
                                       // back, chooses between icon and locker, and starts the
                                       // pulse.
                                       Select(true);
                                   }});
}

// Splits the change in two: the icon and background leave from 0 over the hide duration, and the
// rest comes in from the show delay. A hide of 0.2 with a delay of 0.3 leaves a gap of 0.1. Unlike
// SelectAnimate it doesn't end in Select(true), so no pulse starts by itself.
void PostcardLevelView::SelectAnimateBatch() {
    if (!PrepareSelect()) return;
    const float hide = _animationSettings.BatchSelectLevelHideDuration;
    const float show = _animationSettings.BatchSelectLevelShowDuration;
    const float delay = _animationSettings.BatchSelectLevelShowDelay;
    _selectionSequence = Sequence::Create(GetNode());
    _selectionSequence.SetLink(GetNode());
    if (Tween t = FadeImage(_icon, 0, hide)) _selectionSequence.Insert(0, t);
    if (Tween t = FadeImage(_backgroundImage, 0, hide)) _selectionSequence.Insert(0, t);
    if (_icon) _selectionSequence.Insert(0, tween::Scale(_icon->GetNode(), 0.5f, hide).SetEase(Utils::DefaultCurve()));
    if (_lockerRootRt) {
        _selectionSequence.Insert(delay, tween::Scale(_lockerRootRt, 1, show).SetEase(Utils::DefaultCurve()));
    }
    if (Tween t = FadeImage(_shadowImage, _shadowAlpha, show)) _selectionSequence.Insert(delay, t);
    for (Image* image : {_backgroundImageThroughProgress.Get(), _lockerTop.Get(), _lockerBase.Get()}) {
        if (Tween t = FadeImage(image, 1, show)) _selectionSequence.Insert(delay, t);
    }
    _selectionSequence.OnComplete({this, [this] {
                                       if (_icon) _icon->GetNode()->SetLocalScale(1);
                                   }});
}

void PostcardLevelView::DoBlickAnimation(float m) {
    // An earlier sheen is completed, not killed, because its completion handler is what removes
    // its node and mask.
    _blickSequence.Complete();
    _blickSequence = nullptr;
    if (!_progressBarParent) return;
    const float w = _progressBarParent->Width();
    Node* blick = Node::Create("BlickAnimation", _progressBarParent);
    blick->SetLocalScale(1);
    // For w = 68, which is Template's 80 less an inset of 6 on both sides, the band is 204 by 34,
    // turned by 45 degrees, and moves diagonally from (-34, 34) to (34, -34).
    blick->SetSize({3 * w, 0.5f * w});
    blick->SetAnchoredPosition({-0.5f * w, 0.5f * w});
    blick->SetLocalRotation(45);
    auto* image = blick->AddComponent<Image>();
    image->SetSprite(_blickSprite);
    image->SetColor(Color::White().WithAlpha(0.3f));
    image->SetRaycastTarget(false);
    Ref<Mask> mask = _levelAllGO ? _levelAllGO->GetOrAddComponent<Mask>() : nullptr;
    _blickSequence = Sequence::Create(GetNode());
    _blickSequence.SetLink(GetNode());
    _blickSequence.Insert(0,
                          tween::AnchorPos(blick, {0.5f * w, -0.5f * w}, _animationSettings.BlickAnimationDuration * m)
                              .SetEase(PostcardAnimationUtils::CreateCurve(_animationSettings.BlickEaseParams)));
    // The delay is multiplied by m like the durations, so the fade keeps its place in the sweep:
    // at m = 2 a delay of 0.2 becomes 0.4.
    _blickSequence.Insert(
        _animationSettings.BlickFadeDelay * m,
        tween::Fade(image, 0, _animationSettings.BlickFadeDuration * m).SetEase(Utils::DefaultCurve()));
    // Held as a Ref so the handler can tell whether the node still exists before destroying it.
    Ref<Node> blickRef = blick;
    _blickSequence.OnComplete({this, [blickRef, mask] {
                                   if (blickRef) Destroy(blickRef.Get());
                                   if (mask) Destroy(mask.Get());
                               }});
}

// Jumps both animations to their end instead of killing them, since their completion handlers do
// the cleanup: the sheen's node and mask, and the hide's canvas.
void PostcardLevelView::TryStopAnimation() {
    _blickSequence.Complete();
    _hideSequence.Complete();
    _blickSequence = nullptr;
    _hideSequence = nullptr;
}

void PostcardLevelView::OnDestroy() {
    // The pulse loops without end, so it is stopped by hand here.
    _selection.Kill();
}

}  // namespace veltrix::postcard
