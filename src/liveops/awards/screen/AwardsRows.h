#pragma once

#include <vector>

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "liveops/awards/AwardsManager.h"
#include "liveops/awards/ui/AwardIconView.h"
#include "ui/framework/effects/gradients/UIGradient.h"
#include "ui/kit/scroll/RecyclingScrollView.h"

namespace veltrix::awards {

/// The pools of the tabs' rows.
enum class AwardsRowKind { Header, Space, Empty, Retry, Challenge, Event };

/// A row of a tab's list. The list sets its height from the tab's answer; a row knows its own.
class AScrollerRowItem : public kit::RecyclingCell {
public:
    float Height() const { return _height; }

protected:
    float _height = 0;
};

/// A year above its awards.
class AwardsTabHeaderRow final : public AScrollerRowItem {
public:
    static constexpr float kHeight = 30;

    static ui::Element Template();

    /// Shaped already, with its side margins. The row takes its text's height.
    void SetText(const std::string& text, float sideMargin);

    Event<float> HeightMeasured;

private:
    ui::Element Compose();

    Ref<Label> _text;
};

/// Air between the rows; the list gives it its height.
class AwardsTabSpaceRow final : public AScrollerRowItem {
public:
    static ui::Element Template();
};

/// A cup's month progress: a track and the line of the share done.
class ProgressBar final : public Component {
public:
    static ui::Element Template(float width);

    void SetProgress(float progress, bool showOnZero);
    void UpdateColors();
    float LineWidth() const;

private:
    ui::Element Compose(float width);

    Ref<Node> _parent;
    Ref<Image> _background;
    Ref<Image> _progressLine;
    float _minimalSize = 6;
};

/// One award of a row: its picture and its texts.
class AwardsCellAbstract : public Component {
public:
    AwardIconView* IconView() const { return _iconView; }
    const AwardPtr& Award() const { return _award; }

    virtual void SetData(const AwardPtr& award) = 0;
    virtual void Deactivate() = 0;

protected:
    /// The icon's layout goes back to the pool, and the next one comes for the parameters.
    AwardIconLayout* TakeLayout(const AwardParams* params);

    Ref<AwardIconView> _iconView;
    AwardPtr _award;
    Ref<AwardsManager> _manager;
};

/// A month's cup: the month, and the days done with a bar or the completed mark; a tap opens the month.
class ChallengeCellView final : public AwardsCellAbstract {
public:
    static constexpr float kIconHeight = 130;

    static ui::Element Template();

    void SetData(const AwardPtr& award) override;
    void Deactivate() override;

    const AwardChallengeModel* AwardChallenge() const;
    bool IsTextShown() const;
    bool IsCompletedMarkShown() const;
    bool IsProgressShown() const;
    const ProgressBar& Bar() const { return *_progressBar; }
    std::string ProgressText() const;
    void Click() { OnClick(); }

protected:
    void OnDestroy() override;

private:
    ui::Element Compose();
    void OnSpriteSet();
    void OnClick();
    /// Texts, marks and bar, which only the picture's arrival shows.
    void HideDetails();

    Ref<Label> _textTitle;
    Ref<Label> _textProgress;
    Ref<ProgressBar> _progressBar;
    Ref<Node> _progressGO;
    Ref<Image> _completedIcon;
    Ref<Image> _completedIconMark;
    Ref<engine::Button> _button;
    Vec2 _anchoredPosInProgress{0, -46};
    Vec2 _anchoredPosDone{0, -24};
};

/// An event's trophy: its title and the day it was won.
class EventCellView final : public AwardsCellAbstract {
public:
    static ui::Element Template();

    void SetData(const AwardPtr& award) override;
    void Deactivate() override;

    bool IsTextShown() const;
    std::string TimeText() const;

protected:
    void OnDestroy() override;

private:
    ui::Element Compose();
    void OnSpriteSet();

    Ref<Label> _textTitle;
    Ref<Label> _textTime;
    bool _rtlLinesWasFixed = false;
};

/// Up to a row's count of cells side by side.
template <class Cell>
class AwardsRowAbstract : public AScrollerRowItem {
public:
    static float GetItemWidth(float total, int count, float space) {
        return (total - space * static_cast<float>(count - 1)) / static_cast<float>(count);
    }

    void SetData(const AwardsRowDataAbstract& row, float maxWidth, Vec2 sideOffsets, float space);
    const std::vector<Ref<Cell>>& Cells() const { return _cells; }
    /// As the row goes back to its pool.
    void ReleaseCells();

protected:
    virtual ui::Element CellTemplate() const = 0;

    /// Given to every cell.
    Vec2 _anchorMax{0, 1};
    Vec2 _anchorMin{0, 0};
    Ref<Node> _contentParent;
    std::vector<Ref<Cell>> _cells;
    int _countInRow = 0;
    float _paddingLeft = 0;
    float _paddingRight = 0;
    float _space = 0;
};

class ChallengeRowView final : public AwardsRowAbstract<ChallengeCellView> {
public:
    static constexpr float kHeight = 206;

    static ui::Element Template();

    void SetData(const AwardsRowDataAbstract& row, float maxWidth, Vec2 sideOffsets, float space);

private:
    ui::Element Compose();
    ui::Element CellTemplate() const override { return ChallengeCellView::Template(); }

    Ref<ui::UIGradient> _gradient;
};

class EventRowView final : public AwardsRowAbstract<EventCellView> {
public:
    static constexpr float kHeight = 172;

    static ui::Element Template();

private:
    ui::Element Compose();
    ui::Element CellTemplate() const override { return EventCellView::Template(); }
};

}  // namespace veltrix::awards
