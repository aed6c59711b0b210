#include "liveops/daily_challenge/result/DailyChallengeGameResultScreen.h"

#include <cmath>

#include "core/extensions/ComponentExt.h"
#include "core/screen/ScreenUtils.h"
#include "engine/scene/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Ui.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutElement.h"
#include "liveops/daily_challenge/DailyChallengeContext.h"
#include "liveops/daily_challenge/calendar/DailyThemeColorKey.h"
#include "liveops/daily_challenge/model/AnimationConstants.h"
#include "liveops/daily_challenge/model/DailyChallengeController.h"
#include "liveops/daily_challenge/model/DateTimeExtensions.h"
#include "liveops/daily_challenge/result/DailyChallengeResultArt.h"
#include "liveops/daily_challenge/result/DailyChallengeResultLayout.h"
#include "liveops/daily_challenge/widgets/DailyChallengeDecorations.h"
#include "localization/controller/ILocalizationController.h"
#include "themes/ThemeManager.h"
#include "themes/Themed.h"
#include "ui/framework/windows/layout/SafeAreaContent.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/wallet/QuilWalletsWidgetData.h"

namespace veltrix::daily_challenge {

namespace {

// The module's presets of the opening, the hide and the widgets' entry.
constexpr float kShowFadeDuration = animation::kWinScreenShowFade.Duration;
constexpr float kHidePauseDuration = animation::kWinScreenHidePause.Duration;
constexpr float kHideDuration = animation::kWinScreenHide.Duration;
constexpr float kWidgetsHideSpeed = animation::kWinScreenWidgetsHideSpeed;
constexpr float kWidgetsShowDelay = animation::kWinScreenWidgetsShowDelay;
constexpr float kWidgetsFadeDuration = animation::kWinScreenWidgetsFade.Duration;
constexpr float kWidgetsShowOffset = animation::kWinScreenWidgetsShowOffset;
constexpr float kWidgetsShowSpeed = animation::kWinScreenWidgetsShowSpeed;
constexpr float kWidgetsShowPause = animation::kWinScreenWidgetsShowPause;
constexpr float kScrollToWidgetDuration = animation::kWinScreenScrollToWidget.Duration;
constexpr float kIsolatedAnimationsSubscribeDelay = animation::kWinScreenIsolatedAnimationsSubscribeDelay;
constexpr int kFadeSortingIndexOffset = 3;
constexpr int kButtonsSortingIndexOffset = 4;
constexpr int kWalletWidgetSortingOffset = 5;
constexpr float kTabletWidgetWidth = 375;
constexpr float kMinPreviewScale = 0.4f;
constexpr float kShortScreenHeight = 700;
/// Tablets keep the column of a large phone.
constexpr float kMaxContentWidth = 520;
constexpr float kRaysAlphaThreshold = 0.01f;
constexpr auto kRaysColorKey = DailyThemeColorKey::win_screen_rays_color;

}  // namespace

// ---- Template -------------------------------------------------------------------------------------------------------

ui::Element DailyChallengeGameResultScreen::ComposeCommon(ui::Element title, ui::Element buttons) {
    _statusBarStyle = core::StatusBarStyle::Light;
    // Short phones keep room for the strip and two buttons under the preview.
    const bool isShort = Screen::Size().y / Screen::Scale() < kShortScreenHeight;
    const float previewSide = kit::ByDevice(isShort ? 140.0f : 220.0f, 280.0f);

    ui::Element rays = DailyChallengeRays::Template().Into(_parts.rays);
    ui::Element raysParent =
        ui::Box(rays).Name("Rays").Size(kit::ByDevice(900.0f, 1500.0f)).At(Align::Center).IgnoreInput();
    ui::Element preview =
        // A picture of the board, which is the same in every language.
        ui::Box(ui::Picture().Inset({16, 16, 16, 16}).NeverMirrored().Into(_parts.levelPreviewImage))
            .Name("Preview")
            .Background({.color = ui::Themed("dc_result_preview_bg"), .radius = 24, .shadow = ui::kSoftShadow})
            .Size(previewSide)
            .Into(_parts.levelPreview);
    ui::Element star = DailyChallengeStar::Template(52).Name("Star").At(Align::Center);
    ui::Element progress = ui::Row({.spacing = 0, .padding = {32, 0, 32, 0}},
                                   ui::ProgressTrack({.value = 1,
                                                      .color = ui::Themed("dc_result_progress_fill"),
                                                      .track = ui::Themed("dc_result_progress_track")})
                                       .Height(12)
                                       .Flex(1)
                                       .Into(_parts.progressBar),
                                   ui::Box(star).Name("StarArea").Size(52).Into(_parts.progressBarRect))
                               .Name("Progress")
                               .Height(52);
    ui::Element strip =
        ui::Scroll(
            {.elastic = true},
            ui::Column({.spacing = 0, .padding = {16, 0, 16, 16}, .align = Align::Top}).Into(_parts.scrollContent))
            .Name("Widgets")
            .Flex(1)
            .Into(_parts.scroll);
    const auto gradient = [](std::string_view name, Align place) {
        return ui::Element(std::string(name))
            .Background({.color = ui::Themed("dc_result_background"), .radius = 0})
            .Height(24)
            .Left(0)
            .Right(0)
            .At(place)
            .IgnoreInput()
            .With<Canvas>();
    };
    ui::Element content =
        ui::Column(
            {.spacing = 16, .padding = {24, 16, 24, 16}, .align = Align::Top},
            ui::Element("DynamicSpace")
                .Height(0)
                .With<DailyChallengeWinScreenWidgetsDependentLayoutElement>(
                    DailyChallengeWinScreenWidgetsDependentLayoutElement::Settings(
                        kit::LayoutElementSettings{.minHeight = 8, .flexibleHeight = 0}),
                    DailyChallengeWinScreenWidgetsDependentLayoutElement::Settings(
                        kit::LayoutElementSettings{.minHeight = 24, .flexibleHeight = 1}))
                .Into(_parts.widgetsDependentElements),
            title, ui::Box(preview).Name("PreviewFrame").Height(previewSide).Into(_parts.levelPreviewFrame), progress,
            ui::Box(
                strip, gradient("TopGradient", Align::Top).Into(_parts.topGradient).Into(_parts.canvasGradientTop),
                gradient("BottomGradient", Align::Bottom).Into(_parts.bottomGradient).Into(_parts.canvasGradientBottom))
                .Name("Strip")
                .Flex(1),
            ui::Box(buttons)
                .Name("Buttons")
                .HugHeight()
                .With<Canvas>()
                .Into(_parts.buttonsGroup)
                .Into(_parts.canvasButtons))
            .Inset()
            .MaxWidth(kMaxContentWidth);

    return ui::Box(ui::Panel({.gradient = kit::kBlueGradient}).Name("Background"),
                   raysParent.Into(_parts.raysParent).Into(_parts.raysGroup),
                   ui::InSafeArea(content.Into(_parts.windowParent)).Into(_parts.rect),
                   DailyChallengeBurst::Template().Into(_parts.burst),
                   ui::Fill(ui::Themed("dc_result_background"))
                       .Name("Fade")
                       .IgnoreInput()
                       .With<Canvas>()
                       .Into(_parts.foregroundFade)
                       .Into(_parts.canvasFade));
}

// ---- Life -----------------------------------------------------------------------------------------------------------

void DailyChallengeGameResultScreen::OnInit() {
    _sound = DailyChallengeContext::GetInstance<DailyChallengeSoundController>();
    _controller = DailyChallengeContext::GetInstance<DailyChallengeController>();
    if (_parts.windowParent) _topScrollPosition = _parts.windowParent->WorldRect().Max().y;
}

void DailyChallengeGameResultScreen::Open(DailyChallengeGameResultScreenSettings settings) {
    _settings = std::move(settings);
    ApplySorting();
}

void DailyChallengeGameResultScreen::ApplySorting() {
    const bool overrideSorting = _settings->ui.overrideSorting;
    const int order = _settings->ui.sortingIndex;
    const auto sort = [overrideSorting](Canvas* canvas, int sortingOrder) {
        if (!canvas) return;
        canvas->SetOverrideSorting(overrideSorting);
        canvas->SetSortingOrder(sortingOrder);
    };
    sort(GetNode()->GetOrAddComponent<Canvas>(), order);
    for (Canvas* canvas :
         {_parts.canvasFade.Get(), _parts.canvasGradientTop.Get(), _parts.canvasGradientBottom.Get()}) {
        sort(canvas, order + kFadeSortingIndexOffset);
    }
    sort(_parts.canvasButtons.Get(), order + kButtonsSortingIndexOffset);
}

void DailyChallengeGameResultScreen::ShowLogic(Action onComplete) {
    AbstractWindowViewController::ShowLogic(std::move(onComplete));
    if (_parts.buttonCollect) _parts.buttonCollect->SetInteractable(false);
    InternalSubscribe();
    if (!_needPlayShowAnimation) {
        GetNode()->SetActive(true);
        for (const auto& widget : _widgets) {
            if (!widget->IsLive()) continue;
            widget->Show();
            widget->OnScreenShow();
        }
        GetNode()->SetAsLastSibling();
        UpdateWidgetStates();
        return;
    }

    _needPlayShowAnimation = false;
    for (const auto& graphic : _parts.hiddenElements) {
        if (graphic) graphic->SetColor(graphic->GetColor().WithAlpha(1));
    }
    for (const auto& group : _parts.hiddenGroups) {
        if (group) group->SetAlpha(1);
    }
    _showSequence.Kill();
    _showSequence = Sequence::Create(this);
    UpdateDynamicEmptySpace();

    const auto ui = _settings ? _settings->ui : DailyChallengeGameResultScreenSettings::UiData{};
    if (_parts.foregroundFade) {
        _parts.foregroundFade->SetColor(_parts.foregroundFade->GetColor().WithAlpha(ui.needFadeOnStart ? 1 : 0));
        if (ui.needFadeOnStart) {
            _showSequence.Join(animation::WithEase(tween::Fade(_parts.foregroundFade, 0, kShowFadeDuration),
                                                   animation::kWinScreenShowFade));
        }
    }
    // One burst, placed from the screen's top in its own points, serves both orientations for the window's life.
    if (_parts.burst) _parts.burst->SetActive(ui.needParticles && !_burstDisabled);
    if (ui.needParticles) {
        if (_sound) _sound->PlaySound(DailyChallengeSoundType::CupScreenAnimation);
        if (auto* burst = _parts.burst ? _parts.burst->GetComponent<DailyChallengeBurst>() : nullptr) burst->Play();
    }

    const Color raysColor = themes::ColorOf(kRaysColorKey);
    if (_parts.raysParent) _parts.raysParent->SetActive(ui.needShowRays);
    if (ui.needShowRays && _parts.raysGroup) {
        _parts.raysGroup->SetAlpha(0);
        _showSequence.Join(animation::WithEase(tween::Fade(_parts.raysGroup, raysColor.a, kHidePauseDuration),
                                               animation::kWinScreenHidePause));
        // The group carries the colour's alpha; each ray's own alpha is the per-frame one, full while the star
        // stands still, so the colour's alpha is not applied twice.
        for (const auto& ray : _parts.rays) {
            if (ray) ray->SetColor(raysColor.WithAlpha(1));
        }
    }

    LoadPreview();
    UpdateWidgets();
    if (_parts.progressBarRect) _raysParentStartY = _parts.progressBarRect->WorldRect().Center().y;
    core::DelayFrames(this, {this, &DailyChallengeGameResultScreen::ReanchorRays}, 2);
    core::DelayFrames(this, {this, &DailyChallengeGameResultScreen::ReanchorRays}, 3);
}

void DailyChallengeGameResultScreen::ReanchorRays() {
    if (!_parts.raysParent || !_parts.progressBarRect || !_parts.levelPreview) return;
    _parts.raysParent->SetPosition(_parts.progressBarRect->WorldRect().Center());
    _raysParentStartY = _parts.raysParent->Position().y;
}

void DailyChallengeGameResultScreen::LoadPreview() {
    auto* previews = DailyChallengeContext::GetInstance<IDailyChallengeLevelPreviewProvider>();
    if (!previews || !_settings || !_parts.levelPreviewImage) return;
    previews->GetWinScreenLevelPreview(_settings->month,
                                       {this, [this](const std::shared_ptr<engine::Sprite>& sprite) {
                                            _preview = sprite;
                                            if (_parts.levelPreviewImage) {
                                                _parts.levelPreviewImage->SetSprite(sprite);
                                                // Without a picture the card stays blank.
                                                _parts.levelPreviewImage->SetEnabled(sprite != nullptr);
                                            }
                                        }});
}

void DailyChallengeGameResultScreen::PlayShow(Action showLogic, Action onComplete) {
    if (_isWidgetAnimationStarted) {
        showLogic();
        onComplete();
        return;
    }
    _isWidgetAnimationStarted = true;
    showLogic();
    _isWidgetAnimationInProgress = true;
    if (_parts.progressBar && _settings) {
        // Our bar is a track with a value, filled along its length: no size to work out across it.
        if (auto* bar = _parts.progressBar->GetComponent<Slider>()) {
            bar->SetValue(std::clamp(_settings->ui.progress, 0.0f, 1.0f));
        }
    }
    CalculateScrollGradientsAlpha();
    _pendingShowComplete = onComplete;
    const bool waitForWidgets = _settings && _settings->subscribeOnWidgetAnimationComplete;
    ShowWidgetsAnimation({this,
                          [this, waitForWidgets, onComplete] {
                              if (!waitForWidgets && _manager && _manager->GetTop() == this) onComplete();
                          }},
                         {this, [this, waitForWidgets, onComplete] {
                              _isWidgetAnimationInProgress = false;
                              if (waitForWidgets) {
                                  onComplete();
                              } else if (IsSubscribed() && _manager) {
                                  _manager->SetOnEscape({this, &DailyChallengeGameResultScreen::OnBack});
                              }
                              SubscribeWidgets();
                          }});
}

void DailyChallengeGameResultScreen::OnSubscribe() {
    if (_isWidgetAnimationInProgress) {
        if (_manager) _manager->SetOnEscape(Action([] {}));
        if (_settings && _settings->subscribeOnWidgetAnimationComplete) {
            Unsubscribe();
            return;
        }
        SubscribeCollect();
        return;
    }
    if (_manager) _manager->SetOnEscape({this, &DailyChallengeGameResultScreen::OnBack});
    SubscribeCollect();
    SubscribeWidgets();
}

void DailyChallengeGameResultScreen::OnUnsubscribe() {
    UnsubscribeCollect();
    UnsubscribeWidgets();
}

void DailyChallengeGameResultScreen::SubscribeCollect() {
    if (!_parts.buttonCollect) return;
    _parts.buttonCollect->SetInteractable(true);
    _parts.buttonCollect->Clicked.UnsubscribeAll(this);
    _parts.buttonCollect->Clicked.Subscribe(this, &DailyChallengeGameResultScreen::NextLevel);
}

void DailyChallengeGameResultScreen::UnsubscribeCollect() {
    if (!_parts.buttonCollect) return;
    _parts.buttonCollect->SetInteractable(false);
    _parts.buttonCollect->Clicked.UnsubscribeAll(this);
}

void DailyChallengeGameResultScreen::NextLevel() {
    if (IsCollectHeld()) return;
    if (_controller) _controller->DisableAutorotation();
    _isOkButtonClicked = true;
    PlayClick();
    Unsubscribe();
    Hide(false, true);
}

void DailyChallengeGameResultScreen::OnBack() {
    if (IsSubscribed() && IsShown() && !_isWidgetAnimationInProgress) NextLevel();
}

void DailyChallengeGameResultScreen::PlayHide(Action hideLogic, Action onComplete) {
    _hideSequence.Kill();
    _hideSequence = Sequence::Create(this);
    const bool animate = _isOkButtonClicked && _settings && _settings->ui.needHideAnimation;
    if (!animate) {
        hideLogic();
        OnHidden();
        onComplete();
        return;
    }
    if (_parts.scrollContent) {
        const Vec2 position = _parts.scrollContent->AnchoredPosition();
        const float length = std::hypot(position.x, position.y);
        _hideSequence.Append(tween::AnchorPos(_parts.scrollContent.Get(), {0, 0}, length / kWidgetsHideSpeed)
                                 .SetEase(animation::kWinScreenWidgetsHideEase));
    }
    _hideSequence.AppendInterval(kHideDuration);
    const auto fade = [this](const auto& target) {
        if (target)
            _hideSequence.Join(animation::WithEase(tween::Fade(target, 0, kHideDuration), animation::kWinScreenHide));
    };
    for (const auto& graphic : _parts.hiddenElements) fade(graphic);
    for (const auto& group : _parts.hiddenGroups) fade(group);
    if (_settings->ui.needShowRays) fade(_parts.raysGroup);
    for (const auto& widget : _widgets) {
        if (widget->IsLive()) fade(Ref<CanvasGroup>(widget->Group()));
    }
    _hideSequence.InsertCallback(kHidePauseDuration + kHideDuration, {this, [this, hideLogic, onComplete] {
                                                                          hideLogic();
                                                                          OnHidden();
                                                                          onComplete();
                                                                      }});
}

void DailyChallengeGameResultScreen::HideLogic(Action onComplete) {
    KillAllSequences();
    InternalUnsubscribe();
    for (const auto& widget : _widgets) {
        if (!widget->IsLive()) continue;
        widget->OnHide.UnsubscribeAll(this);
        widget->Hide();
        widget->OnScreenHide();
    }
    AbstractWindowViewController::HideLogic(std::move(onComplete));
    if (_parts.burst) _parts.burst->SetActive(false);
}

void DailyChallengeGameResultScreen::OnHidden() {
    KillAllSequences();
}

void DailyChallengeGameResultScreen::KillAllSequences() {
    for (Sequence* sequence : {&_widgetShowSequence, &_showSequence, &_hideSequence}) {
        // Completing first applies the end state and runs the remaining callbacks.
        const Sequence running = *sequence;
        *sequence = nullptr;
        if (running.IsActive()) running.Kill(true);
    }
}

void DailyChallengeGameResultScreen::OnUnload() {
    InternalUnsubscribe();
    KillAllSequences();
}

void DailyChallengeGameResultScreen::OnDestroy() {
    InternalUnsubscribe();
    KillAllSequences();
    if (_preview) {
        if (auto* previews = DailyChallengeContext::GetInstance<IDailyChallengeLevelPreviewProvider>();
            previews && _settings) {
            previews->UnloadSprite(_settings->month, _preview);
        }
        _preview = nullptr;
    }
    AbstractWindowViewController::OnDestroy();
}

void DailyChallengeGameResultScreen::AfterShow() {
    AbstractWindowViewController::AfterShow();
    CalculateScrollGradientsAlpha();
}

void DailyChallengeGameResultScreen::OnOrientationChanged(ui::QuilScreenOrientation orientation) {
    AbstractWindowViewController::OnOrientationChanged(orientation);
    SetScrollToStart();
    UpdateDynamicEmptySpace();
    // The burst was laid out for the other way up; it stays off for good.
    _burstDisabled = true;
    if (_parts.burst) _parts.burst->SetActive(false);
}

void DailyChallengeGameResultScreen::InternalSubscribe() {
    if (_isInternalSubscribed) return;
    if (_settings && _settings->internalSubscribe) {
        _settings->internalSubscribe({this, &DailyChallengeGameResultScreen::WidgetTerminationRequest});
    }
    _isInternalSubscribed = true;
}

void DailyChallengeGameResultScreen::InternalUnsubscribe() {
    if (!_isInternalSubscribed) return;
    if (_settings && _settings->internalUnsubscribe) {
        _settings->internalUnsubscribe({this, &DailyChallengeGameResultScreen::WidgetTerminationRequest});
    }
    _isInternalSubscribed = false;
}

void DailyChallengeGameResultScreen::ShowWinScreenButtons(float duration, const Curve& curve) {
    FadeButtons(1, duration, curve);
}

void DailyChallengeGameResultScreen::HideWinScreenButtons(float duration, const Curve& curve) {
    FadeButtons(0, duration, curve);
}

void DailyChallengeGameResultScreen::FadeButtons(float alpha, float duration, const Curve& curve) {
    _buttonsSequence.Kill();
    _buttonsSequence = Sequence::Create(this);
    if (!_parts.buttonsGroup) return;
    CanvasGroup* group = _parts.buttonsGroup.Get();
    const float from = group->Alpha();
    _buttonsSequence.Append(tween::Float(group, 0, 1, duration, [group, from, alpha, curve](float t) {
                                group->SetAlpha(from + (alpha - from) * curve.Evaluate(t));
                            }).SetEase(Ease::Linear));
}

// ---- Per frame ------------------------------------------------------------------------------------------------------

void DailyChallengeGameResultScreen::Update() {
    CalculateScrollGradientsAlpha();
    CalculateRaysAlpha();
    CalculateLevelPreviewScale();
    UpdateRaysPosition();
}

void DailyChallengeGameResultScreen::UpdateRaysPosition() {
    if (!_parts.raysParent || !_parts.progressBarRect) return;
    const Vec2 position = _parts.raysParent->Position();
    _parts.raysParent->SetPosition({position.x, _parts.progressBarRect->WorldRect().Center().y});
}

void DailyChallengeGameResultScreen::CalculateScrollGradientsAlpha() {
    if (!_parts.scroll || !_parts.scrollContent) return;
    const Node* viewport = _parts.scroll->Viewport() ? _parts.scroll->Viewport() : _parts.scroll->GetNode();
    const float height = _parts.scrollContent->Height();
    const auto setAlpha = [](const Ref<CanvasGroup>& group, float alpha) {
        if (group && group->Alpha() != alpha) group->SetAlpha(alpha);
    };
    if (height < viewport->Height()) {
        _parts.scroll->SetVertical(false);
        setAlpha(_parts.topGradient, 0);
        setAlpha(_parts.bottomGradient, 0);
        return;
    }
    _parts.scroll->SetVertical(true);
    const float v = _parts.scroll->VerticalNormalizedPosition();
    setAlpha(_parts.topGradient, std::clamp((1 - v) * height / kAlphaStep, 0.0f, 1.0f));
    setAlpha(_parts.bottomGradient, std::clamp(v * height / kAlphaStep, 0.0f, 1.0f));
}

void DailyChallengeGameResultScreen::CalculateRaysAlpha() {
    if (!_parts.raysParent || _parts.rays.empty() || !_parts.rays.front()) return;
    const float alpha = 1 - std::min(std::abs(_raysParentStartY - _parts.raysParent->Position().y), 1.0f);
    if (std::abs(alpha - _cachedRaysAlpha) <= kRaysAlphaThreshold) return;
    _cachedRaysAlpha = alpha;
    const Color first = _parts.rays.front()->GetColor();
    for (const auto& ray : _parts.rays) {
        if (ray) ray->SetColor(first.WithAlpha(alpha));
    }
}

void DailyChallengeGameResultScreen::CalculateLevelPreviewScale() {
    if (!_parts.levelPreviewFrame || !_parts.levelPreview) return;
    const Rect frame = _parts.levelPreviewFrame->WorldRect();
    const float height = frame.height;
    const float scale = std::clamp(_topScrollPosition - frame.y + height / 3 - height, kMinPreviewScale, 1.0f);
    _parts.levelPreview->SetLocalScale({scale, scale});
}

StarCorners DailyChallengeGameResultScreen::GetStarRectTransformCorners() const {
    // The screen is drawn on a screen-space canvas: a camera's projection (the board's, in the game scene) would put
    // the star far off the calendar and give its mask a hole wider than the screen.
    if (!_parts.progressBarRect) return StarCorners{};
    const std::array<Vec2, 2> corners = DailyChallengeUiUtils::GetScreenCorners(*_parts.progressBarRect);
    return {corners[0], corners[1]};
}

// ---- Texts and analytics --------------------------------------------------------------------------------------------

void DailyChallengeGameResultScreen::PlayClick() const {
    if (_sound) _sound->PlayClick();
}

DateTime DailyChallengeGameResultScreen::LevelDate() const {
    return _controller ? _controller->LastRequestedLevelDate : DateTime::MinValue();
}

std::string DailyChallengeGameResultScreen::LevelId() const {
    IDailyChallengeAppStateSender* sender = _controller ? _controller->AppStateSender() : nullptr;
    return sender ? sender->LevelId() : std::string();
}

std::vector<std::string> DailyChallengeGameResultScreen::GetWidgetsForAnalytics() const {
    std::vector<std::string> names;
    if (!_settings) return names;
    for (const auto& widget : _widgets) {
        if (widget->IsLive()) names.push_back(widget->Transform()->Name());
    }
    return names;
}

// ---- The strip ------------------------------------------------------------------------------------------------------

void DailyChallengeGameResultScreen::UpdateWidgets() {
    if (!_settings || !_parts.scrollContent) return UpdateWidgetLayout(false);
    Node* content = _parts.scrollContent.Get();
    const int before = static_cast<int>(content->ChildCount());
    bool hasWidgets = false;
    const auto addSpacer = [this, content] {
        Node* spacer = ui::Element("Spacer").Height(kSpaceBetweenWidgets).Build(content);
        _emptySpaces.emplace_back(spacer);
    };
    const auto place = [this, content, &hasWidgets](const std::shared_ptr<DailyChallengeWidgetAdapterBase>& adapter) {
        adapter->CreateInstance(content);
        adapter->Initialize();
        hasWidgets = adapter->GetWidgetStateOnShow() || hasWidgets;
        adapter->Hide();
        if (CanvasGroup* group = adapter->Group()) group->SetAlpha(0);
        adapter->OnShow.Subscribe(this, &DailyChallengeGameResultScreen::OnWidgetStateChanged);
        adapter->OnHide.Subscribe(this, &DailyChallengeGameResultScreen::OnWidgetStateChanged);
        if (core::ScreenUtils::IsTablet() && adapter->Transform()) {
            if (auto* element = adapter->Transform()->GetComponent<LayoutElement>()) {
                // Less the strip column's two side paddings of 16.
                element->SetPreferredWidth(kTabletWidgetWidth - 32);
                element->SetFlexibleWidth(-1);
            }
        }
    };

    const std::vector<DailyChallengeWidgetPair> pairs =
        _settings->widgets ? _settings->widgets() : std::vector<DailyChallengeWidgetPair>();
    int position = 0;
    for (const DailyChallengeWidgetPair& pair : pairs) {
        if (!pair.widget) continue;
        const widgets::WidgetDataPtr& data = pair.widget->data;
        if (data && data->analyticsData) data->analyticsData->widgetPosition = ++position;
        auto adapter = std::make_shared<DailyChallengeWidgetAdapter>(pair.widget->widgetTemplate, data, pair.priority);
        place(adapter);
        if (auto* wallet = dynamic_cast<widgets::QuilWalletsWidgetData*>(data.get())) {
            if (_settings->ui.overrideWidgetSorting) {
                const Canvas* canvas = GetNode()->GetComponent<Canvas>();
                wallet->sortingIndex = (canvas ? canvas->SortingOrder() : 0) + kWalletWidgetSortingOffset;
                wallet->isOverrideSorting = canvas && canvas->OverridesSorting();
            }
            wallet->showWinScreenButtons = {this, &DailyChallengeGameResultScreen::ShowWinScreenButtons};
            wallet->hideWinScreenButtons = {this, &DailyChallengeGameResultScreen::HideWinScreenButtons};
        }
        addSpacer();
        _widgets.push_back(std::move(adapter));
    }
    const std::vector<DailyChallengeWidgetPairLegacy> legacy =
        _settings->widgetsLegacy ? _settings->widgetsLegacy() : std::vector<DailyChallengeWidgetPairLegacy>();
    for (size_t i = 0; i < legacy.size(); ++i) {
        auto adapter = std::make_shared<DailyChallengeWidgetLegacyAdapter>(legacy[i].widgetTemplate, legacy[i].data,
                                                                           legacy[i].priority);
        place(adapter);
        if (i + 1 < legacy.size()) addSpacer();
        _widgets.push_back(std::move(adapter));
    }

    std::ranges::stable_sort(_widgets, {}, &DailyChallengeWidgetAdapterBase::Priority);
    int k = 0;
    for (size_t n = 0; n < _widgets.size(); ++n) {
        if (!_widgets[n]->IsLive()) continue;
        _widgets[n]->Transform()->SetSiblingIndex(before + k);
        if (n < _emptySpaces.size() && _emptySpaces[n]) {
            _emptySpaces[n]->SetSiblingIndex(before + k + 1);
            k += 2;
        } else {
            k += 1;
        }
    }
    UpdateWidgetLayout(hasWidgets);
    Layout::RebuildNow(content);
}

void DailyChallengeGameResultScreen::UpdateWidgetLayout(bool hasWidgets) {
    for (const auto& element : _parts.widgetsDependentElements) {
        if (element) element->SetHasWidgets(hasWidgets);
    }
    if (_parts.scroll) _parts.scroll->SetEnabled(hasWidgets);
    if (!hasWidgets && _parts.scrollContent) _parts.scrollContent->SetAnchoredPosition({0, 0});
    for (const auto& space : _parts.dynamicEmptySpaces) {
        if (space) space->Init(hasWidgets);
    }
}

void DailyChallengeGameResultScreen::UpdateDynamicEmptySpace() {
    core::DelayFrames(this, {this, &DailyChallengeGameResultScreen::UpdateDynamicEmptySpaceNow}, 2);
}

void DailyChallengeGameResultScreen::UpdateDynamicEmptySpaceNow() {
    for (const auto& space : _parts.dynamicEmptySpaces) {
        if (space) space->UpdateHeight();
    }
}

void DailyChallengeGameResultScreen::OnWidgetStateChanged() {
    bool anyActive = false;
    for (size_t n = 0; n < _widgets.size(); ++n) {
        const auto& widget = *_widgets[n];
        if (!widget.IsLive()) continue;
        const bool active = widget.Transform()->IsActiveSelf();
        anyActive = anyActive || active;
        if (n < _emptySpaces.size() && _emptySpaces[n] && _emptySpaces[n]->IsActiveSelf() != active) {
            _emptySpaces[n]->SetActive(active);
        }
    }
    UpdateWidgetLayout(anyActive);
    UpdateDynamicEmptySpace();
    if (_parts.scrollContent) Layout::RebuildNow(_parts.scrollContent.Get());
}

void DailyChallengeGameResultScreen::UpdateWidgetStates() {
    if (!_settings || !_settings->widgets) return;
    const std::vector<DailyChallengeWidgetPair> pairs = _settings->widgets();
    if (pairs.empty()) return;
    std::vector<DailyChallengeWidgetAdapter*> gone;
    for (const auto& widget : _widgets) {
        auto* current = dynamic_cast<DailyChallengeWidgetAdapter*>(widget.get());
        if (!current || !current->Data()) continue;
        const bool listed = std::ranges::any_of(pairs, [current](const DailyChallengeWidgetPair& pair) {
            return pair.widget && pair.widget->data && pair.widget->data->id == current->Data()->id;
        });
        if (!listed) gone.push_back(current);
    }
    if (gone.empty()) return;
    for (auto* widget : gone) widget->Hide();
    OnWidgetStateChanged();
}

void DailyChallengeGameResultScreen::WidgetTerminationRequest(const widgets::QuilWidgetId& id) {
    for (const auto& widget : _widgets) {
        if (widget->IsLive()) widget->OnWidgetTerminationRequest(id);
    }
    OnWidgetStateChanged();
    SetScrollToStart();
}

void DailyChallengeGameResultScreen::SubscribeWidgets() {
    if (_isWidgetAnimationSubscribed) return;
    for (const auto& widget : _widgets) widget->Subscribe();
    _isWidgetAnimationSubscribed = true;
}

void DailyChallengeGameResultScreen::UnsubscribeWidgets() {
    if (!_isWidgetAnimationSubscribed) return;
    for (const auto& widget : _widgets) widget->Unsubscribe();
    _isWidgetAnimationSubscribed = false;
}

void DailyChallengeGameResultScreen::ShowWidgetsAnimation(Action onSubscribe, Action onFinallyDone) {
    if (_controller) _controller->DisableAutorotation();
    _widgetShowSequence.Kill();
    _widgetShowSequence = Sequence::Create(this);
    float at = kWidgetsShowDelay;
    for (const auto& widget : _widgets) {
        if (!widget->IsLive()) continue;
        widget->Show();
        if (CanvasGroup* group = widget->Group()) {
            group->SetAlpha(0);
            _widgetShowSequence.Insert(at, animation::WithEase(tween::Fade(group, 1, kWidgetsFadeDuration).From(0),
                                                               animation::kWinScreenWidgetsFade));
        }
        if (Node* content = widget->ContentParent()) {
            const float y = content->AnchoredPosition().y;
            _widgetShowSequence.Insert(at, tween::AnchorPosY(content, y, kWidgetsShowOffset / kWidgetsShowSpeed)
                                               .From(y - kWidgetsShowOffset)
                                               .SetEase(animation::kWinScreenWidgetsShowEase));
        }
        if (widget->HasAnimation() && widget->AnimationType() == kit::WidgetAnimationType::Isolated) {
            _animatedWidgets.push_back(widget);
            at += kWidgetsShowPause;
        } else if (widget->HasAnimation()) {
            // A shared animation plays alongside the others as its widget comes in; nothing waits for its end.
            const std::weak_ptr<DailyChallengeWidgetAdapterBase> shared = widget;
            _widgetShowSequence.InsertCallback(at, {this, [shared] {
                                                        const auto live = shared.lock();
                                                        if (live && live->IsLive()) live->LaunchAnimation({});
                                                    }});
        }
    }
    // The sequence must last until the last entry has begun, even when nothing is tweened.
    _widgetShowSequence.InsertCallback(at, Action([] {}));
    if (!_animatedWidgets.empty()) {
        _widgetShowSequence.AppendCallback(
            {this, [this, onFinallyDone] { PlayWidgetsIsolatedAnimations(onFinallyDone); }});
        _widgetShowSequence.AppendInterval(kIsolatedAnimationsSubscribeDelay);
        _widgetShowSequence.AppendCallback(onSubscribe);
        return;
    }
    _widgetShowSequence.OnComplete({this, [this, onSubscribe, onFinallyDone] {
                                        onSubscribe();
                                        onFinallyDone();
                                        EndWidgetPhase();
                                    }});
}

void DailyChallengeGameResultScreen::EndWidgetPhase() {
    if (_isOkButtonClicked) return;
    if (_controller) _controller->EnableAutorotation();
    if (_settings && _settings->widgetAnimationComplete) _settings->widgetAnimationComplete();
}

void DailyChallengeGameResultScreen::PlayWidgetsIsolatedAnimations(Action onFinallyDone) {
    if (_animatedWidgets.empty()) {
        EndWidgetPhase();
        onFinallyDone();
        return;
    }
    const std::shared_ptr<DailyChallengeWidgetAdapterBase> widget = _animatedWidgets.front();
    const Action next{this, [this, onFinallyDone] { PlayWidgetsIsolatedAnimations(onFinallyDone); }};
    // A widget that is gone would never report its animation's end, and the screen would wait for ever.
    if (!widget->IsLive()) {
        _animatedWidgets.pop_front();
        next();
        return;
    }
    const auto launch = [this, widget, next] {
        if (!_animatedWidgets.empty() && _animatedWidgets.front() == widget) _animatedWidgets.pop_front();
        if (!widget->IsLive()) return next();
        widget->LaunchAnimation(next);
    };
    if (widget->IsNeedFocusForAnimation()) {
        ScrollToWidget(*widget, {this, launch});
    } else {
        launch();
    }
}

void DailyChallengeGameResultScreen::ScrollToWidget(DailyChallengeWidgetAdapterBase& widget, Action onComplete) {
    if (!_parts.scroll) return onComplete();
    ScrollView* scroll = _parts.scroll.Get();
    const float target = GetVerticalNormalizedPositionOnElement(*scroll, widget.Transform());
    tween::ToFloat(
        this, [scroll] { return scroll->VerticalNormalizedPosition(); },
        [scroll](float value) { scroll->SetVerticalNormalizedPosition(value); }, target, kScrollToWidgetDuration)
        .SetEase(animation::kWinScreenScrollToWidget.EaseType)
        .OnComplete(std::move(onComplete));
}

float DailyChallengeGameResultScreen::GetVerticalNormalizedPositionOnElement(const ScrollView& scroll,
                                                                             const Node* target) {
    const Node* view = scroll.Viewport() ? scroll.Viewport() : scroll.GetNode();
    const Rect local = view->LocalRect();
    const Rect bounds = TransformBoundsTo(target, *view);
    const float distance = (local.y + local.height / 2) - bounds.Center().y;
    return std::clamp(scroll.VerticalNormalizedPosition() - NormalizeScrollDistance(scroll, 1, distance), 0.0f, 1.0f);
}

float DailyChallengeGameResultScreen::NormalizeScrollDistance(const ScrollView& scroll, int axis, float distance) {
    const Node* view = scroll.Viewport() ? scroll.Viewport() : scroll.GetNode();
    const Rect local = view->LocalRect();
    const Vec2 size = TransformBoundsTo(scroll.Content(), *view).Size();
    const float room = axis == 0 ? size.x - local.width : size.y - local.height;
    // Content that fits its view has no scroll to share the distance out over.
    if (std::abs(room) < 1e-4f) return 0;
    return distance / room;
}

Rect DailyChallengeGameResultScreen::TransformBoundsTo(const Node* source, const Node& target) {
    if (!source) return {};
    Vec2 min{std::numeric_limits<float>::max()};
    Vec2 max{std::numeric_limits<float>::lowest()};
    for (const Vec2& corner : source->WorldCorners()) {
        const Vec2 point = target.InverseTransformPoint(corner);
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromMinMax(min, max);
}

void DailyChallengeGameResultScreen::SetScrollToStart() {
    core::DelayFrames(this, {this, &DailyChallengeGameResultScreen::ScrollToStartNow}, 1);
}

void DailyChallengeGameResultScreen::ScrollToStartNow() {
    if (_parts.scroll) _parts.scroll->SetVerticalNormalizedPosition(1);
}

}  // namespace veltrix::daily_challenge
