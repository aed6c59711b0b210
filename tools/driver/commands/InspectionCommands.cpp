#include <nlohmann/json.hpp>

#include "desktop/DesktopPlatform.h"
#include "desktop/overlays/OverlayHost.h"
#include "driver/BoardPlay.h"
#include "driver/Command.h"
#include "driver/Sample.h"
#include "engine/base/Problems.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"

namespace veltrix::driver {
namespace {

double Percentile(std::vector<double>& values, double share) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return values[CeilToInt(values.size() * share) - 1];
}

void Shot(Driver& driver, Arguments& arguments, Json&) {
    driver.GetHost().Screenshot(arguments.Rest("file"));
}

void Stats(Driver& driver, Arguments& arguments, Json& answer) {
    const int frames = RoundToInt(arguments.Seconds() / Driver::kFrameSeconds);
    Graphics& graphics = driver.GetHost().GetGraphics();
    // Catch up first, so that a still screen is not charged for the frames that ran unseen.
    graphics.Capture();
    graphics.SetDrawing(true);

    std::vector<double> cpu;
    int drawn = 0;
    int drawCalls = 0;
    for (int i = 0; i < frames; ++i) {
        const FrameStats frame = driver.Step();
        cpu.push_back(frame.cpuMilliseconds);
        drawn += frame.wasDrawn;
        drawCalls = std::max(drawCalls, frame.drawCalls);
    }
    graphics.SetDrawing(false);

    answer["frames"] = frames;
    answer["framesDrawn"] = drawn;
    answer["cpuMsP50"] = Percentile(cpu, 0.5);
    answer["cpuMsP99"] = Percentile(cpu, 0.99);
    answer["drawCallsMax"] = drawCalls;
    answer["nodes"] = Scenes::NodeCount();
    answer["tweens"] = tween::ActiveCount();
}

void ListProblems(Driver&, Arguments&, Json& answer) {
    answer["problems"] = Problems::All();
}

/// The sample that this run opened last.
struct LastSample {
    const Sample* sample = nullptr;
};

void Open(Driver& driver, Arguments& arguments, Json& answer) {
    if (arguments.HasMore()) {
        const Sample& sample = Sample::Find(arguments.Word("id"));
        // Start-up changes the scene, which would take the sample with it.
        WaitForStartUp(driver);
        // What the sample before left over the game would keep it from taking input.
        const Sample* before = std::exchange(Engine::State<LastSample>().sample, &sample);
        if (before && before->close) before->close();
        desktop::OverlayHost& overlays = desktop::DesktopPlatform::Current().Overlays();
        while (const desktop::Overlay* top = overlays.Top()) overlays.Close(std::string(top->id));
        sample.open(driver);
        driver.Step();
        return;
    }
    answer["ids"] = Json::array();
    for (const auto& [id, sample] : Sample::All()) answer["ids"].push_back(id);
}

const Command kCommands[] = {{"shot", Shot}, {"stats", Stats}, {"problems", ListProblems}, {"open", Open}};

}  // namespace
}  // namespace veltrix::driver
