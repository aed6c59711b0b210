#pragma once

#include "liveops/awards/screen/AwardsRows.h"
#include "ui/kit/buttons/QuilAnimatedButton.h"

namespace veltrix::awards {

class AwardsMetaManager;

/// A row that fills the tab (manual size) or is as high as its texts (auto size).
struct EmptyRowData {
    EmptyRowData() = default;
    explicit EmptyRowData(float height) : IsAutoSize(false), Height(height) {}

    bool IsAutoSize = true;
    float Height = 0;
};

struct RetryRowData {
    RetryRowData() = default;
    explicit RetryRowData(Action updateScrollAction) : UpdateScrollAction(std::move(updateScrollAction)) {}
    RetryRowData(Action updateScrollAction, float height)
        : UpdateScrollAction(std::move(updateScrollAction)), IsAutoSize(false), Height(height) {}

    /// The tab's rebuild.
    Action UpdateScrollAction;
    bool IsAutoSize = true;
    float Height = 0;
};

enum class RetryRowState : int32_t { None = 0, Loading = 1, Error = 2, Offline = 3 };

/// Where the texts of a full-tab row go.
struct InfoRowLayout {
    float spaceBeforeText = 109;
    float spaceBetweenTexts = 8;
    float autoSizeYOffset = 72;
    float manualSizePercent = 0.42f;
    float xOffset = 16;
    float manualSizeXPreferred = 295;

    /// The horizontal size delta of the central block in a row `parentWidth` wide.
    float BlockWidthDelta(bool isAutoSize, float parentWidth) const;
    /// The block's top and the row's height for a block `blockHeight` high.
    std::pair<float, float> Place(bool isAutoSize, float total, float blockHeight) const;
};

/// No trophies yet.
class EmptyRowView final : public AScrollerRowItem {
public:
    static ui::Element Template();

    /// Raised when an auto-sized row finds that it needs another height.
    Event<float> HeightMeasured;

    void SetupView(const EmptyRowData& data);
    Node* CentralBlock() const { return _centralBlock; }
    Label* Title() const { return _title; }
    Label* Description() const { return _description; }
    Node* Icon() const { return _icon; }

private:
    ui::Element Compose();

    Ref<Label> _title;
    Ref<Label> _description;
    Ref<Node> _icon;
    Ref<Node> _centralBlock;
    InfoRowLayout _layout;
};

/// The catalog is missing: the network's state, a loader while the catalog comes, and a retry button.
class RetryRowView final : public AScrollerRowItem {
public:
    static ui::Element Template();

    Event<float> HeightMeasured;

    void SetupView(const RetryRowData& data);
    RetryRowState State() const { return _state; }
    Node* CentralBlock() const { return _centralBlock; }
    Label* Title() const { return _title; }
    Label* Description() const { return _description; }
    Node* Icon() const { return _icon; }
    Node* LoaderContent() const { return _loaderContent; }
    Node* RetryButton() const { return _retryButton ? _retryButton->GetNode() : nullptr; }
    void ClickRetry() { OnRetryClick(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnRectSizeChanged() override;

private:
    ui::Element Compose();
    AwardsMetaManager* MetaManager() const;
    void ShowState(RetryRowState state);
    void Layout();
    void LayoutButton();
    void OnLabelChanged();
    void OnRetryClick();
    void OnCatalogUpdateStart();
    void OnCatalogUpdated(bool success);

    Ref<Node> _retryContent;
    Ref<Node> _loaderContent;
    Ref<Label> _title;
    Ref<Label> _description;
    Ref<Node> _icon;
    Ref<Node> _centralBlock;
    Ref<kit::QuilAnimatedButton> _retryButton;
    InfoRowLayout _layout{.spaceBeforeText = 83};
    float _spaceBetweenDescAndButton = 24;
    float _buttonPaddings = 16;
    float _buttonMinSize = 72;
    std::optional<RetryRowData> _retryRowData;
    RetryRowState _state = RetryRowState::None;
    Ref<AwardsManager> _manager;
    bool _isCatalogWasRequested = false;
    bool _isInternalSubscribed = false;
};

}  // namespace veltrix::awards
