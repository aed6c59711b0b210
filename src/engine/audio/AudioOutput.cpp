/*
 * Keeps the output in the engine's state. Setting another destroys the one before, so the unowned
 * pointer from `Output` must not be kept.
 */
#include "engine/audio/AudioOutput.h"

#include "engine/scene/Engine.h"

namespace veltrix::engine {
namespace {

struct OutputSlot {
    std::unique_ptr<IAudioOutput> output;
};

}  // namespace

IAudioOutput* Audio::Output() {
    return Engine::State<OutputSlot>().output.get();
}

void Audio::SetOutput(std::unique_ptr<IAudioOutput> output) {
    Engine::State<OutputSlot>().output = std::move(output);
}

}  // namespace veltrix::engine
