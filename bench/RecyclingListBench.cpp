/*
 * Times the frames of a long list that scrolls back and forth. The list takes its row count,
 * heights and cells from `Rows`, which writes each row's text into the label that `Row` binds
 * while it composes itself. The benchmark attaches that source, reloads, lets a few frames pass,
 * then moves the list and times one engine frame per iteration.
 */
#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "engine/render/Graphics.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Ui.h"
#include "ui/kit/scroll/RecyclingScrollView.h"

namespace veltrix {
namespace {

constexpr int kRowCount = 10'000;
constexpr float kFrame = 1.0f / 60;

class Row : public kit::RecyclingCell {
public:
    ui::Element Compose() {
        return ui::Row({.spacing = 8, .padding = {16, 8}}, ui::Icon("star", 24), ui::Text("").Flex().Into(label),
                       ui::Pill(Color::Hex(0x3366FF)).Size(80, 36).Add(ui::Text("Play", {.color = Color::White()})))
            .Background({.color = Color::Hex(0xF1F4FC), .radius = 8});
    }

    // Bound by `Into` in `Compose`, so it can be used only once the row has been composed.
    Ref<Label> label;
};

class Rows : public Component, public kit::IRecyclingDataSource {
public:
    int GetNumberOfCells(const kit::RecyclingScrollView&) override { return kRowCount; }
    // Mixed heights: rows 0, 3, 6 and so on take 96 units, the others 64.
    float GetCellViewSize(const kit::RecyclingScrollView&, int dataIndex) override { return dataIndex % 3 ? 64 : 96; }
    kit::RecyclingCell* GetCellView(kit::RecyclingScrollView& list, int dataIndex) override {
        auto* row = static_cast<Row*>(list.GetCellView({0, ui::View<Row>(&Row::Compose)}));
        // The text depends on the index alone: index 13 gives "Player 14 scored 2947", as 13 *
        // 7919 = 102947.
        row->label->SetText(fmt::format("Player {} scored {}", dataIndex + 1, (dataIndex * 7919) % 100'000));
        return row;
    }
};

/// A 10,000-row list that moves at `speed` units a frame, from one end to the other and back. The aim is at most
/// 1 ms of a frame at the 99th percentile, with views only near the viewport.
void ScrollTenThousandRows(benchmark::State& state) {
    Engine engine;
    Graphics graphics;
    Ref<kit::RecyclingScrollView> list;
    Node* node = ui::Layer(0, kit::RecyclingList({.spacing = 4}).Into(list)).Build(nullptr);
    list->SetDataSource(node->AddComponent<Rows>());
    list->ReloadData();
    // Run before the timing, so that these first frames stay out of the figures.
    for (int i = 0; i < 3; ++i) engine.RunFrame(kFrame);

    const float speed = static_cast<float>(state.range(0));
    float position = 0;
    float direction = 1;
    int mostViews = 0;
    std::vector<double> frames;
    for (auto _ : state) {
        position += direction * speed;
        // At 240 units a frame, going back from 100 gives -140, which is clamped to 0; the next
        // frame moves to 240.
        if (position > list->ScrollSize() || position < 0) {
            direction = -direction;
            position = std::clamp(position, 0.0f, list->ScrollSize());
        }
        const auto start = std::chrono::steady_clock::now();
        list->SetScrollPosition(position);
        engine.RunFrame(kFrame);
        frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        mostViews = std::max(mostViews, list->CreatedViewCount());
    }
    std::sort(frames.begin(), frames.end());
    // Needs the sorted order: of 200 frames it takes index 198.
    state.counters["p99_ms"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
    state.counters["max_ms"] = frames.back();
    state.counters["views"] = mostViews;
    state.counters["rowsPassed"] = static_cast<double>(frames.size()) * speed / 68;
}
BENCHMARK(ScrollTenThousandRows)->Arg(20)->Arg(60)->Arg(240)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace
}  // namespace veltrix
