/*
 * Turns a recipe's tones into 16-bit samples. Each tone is read and checked, then added into one
 * shared buffer of doubles, which grows to the end of the latest tone. Only when all are mixed is
 * the loudest sample known, and the whole is scaled to the recipe's peak. So gains matter only
 * relative to each other: doubling each of them gives the same clip.
 */
#include "sound_synth/Synthesizer.h"

#include <numbers>

#include <nlohmann/json.hpp>

namespace veltrix::sound_synth {

namespace {

constexpr int kSampleRate = 44100;
constexpr double kMaxSeconds = 60;
/// A shorter rise or fall is heard as a click.
constexpr double kMinAttack = 0.003;
constexpr double kRelease = 0.015;

struct Tone {
    bool isTriangle;
    double start;
    double length;
    double hertz;
    double endHertz;
    double gain;
    double attack;
    double decay;
};

Tone ReadTone(const Json& json) {
    const std::string wave = json.value("wave", "sine");
    if (wave != "sine" && wave != "triangle") throw std::invalid_argument("Unknown wave " + wave);
    const auto hertz = json.at("hz").get<double>();
    const Tone tone{.isTriangle = wave == "triangle",
                    .start = json.value("at", 0.0),
                    .length = json.at("length").get<double>(),
                    .hertz = hertz,
                    .endHertz = json.value("toHz", hertz),
                    .gain = json.value("gain", 1.0),
                    .attack = std::max(json.value("attack", 0.005), kMinAttack),
                    .decay = json.value("decay", 4.0)};
    // `Mix` relies on this: a negative start could not become an index, a zero length would divide
    // by zero, and the limit bounds the buffer.
    if (tone.start < 0 || tone.length <= 0 || tone.start + tone.length > kMaxSeconds)
        throw std::invalid_argument("A tone's time is out of range");
    if (tone.hertz <= 0 || tone.endHertz <= 0) throw std::invalid_argument("A tone needs a positive frequency");
    return tone;
}

/// A smooth step from 0 to 1.
double Rise(double progress) {
    return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(progress, 0.0, 1.0));
}

void Mix(const Tone& tone, std::vector<double>& mix) {
    const auto first = static_cast<size_t>(tone.start * kSampleRate);
    // The extra sample reaches the tone's end: 0.5 s gives 22051 samples, the last at 0.5 s, where
    // the release has come down to 0.
    const auto count = static_cast<size_t>(tone.length * kSampleRate) + 1;
    mix.resize(std::max(mix.size(), first + count));
    double phase = 0;
    for (size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        const double progress = time / tone.length;
        const double envelope =
            Rise(time / tone.attack) * std::exp(-tone.decay * progress) * Rise((tone.length - time) / kRelease);
        const double sine = std::sin(phase);
        mix[first + i] += tone.gain * envelope * (tone.isTriangle ? std::asin(sine) * 2 / std::numbers::pi : sine);
        // Adding up the phase keeps the wave continuous while the pitch glides by equal ratios:
        // from 440 to 880 Hz it passes about 622 Hz halfway.
        phase += 2 * std::numbers::pi * tone.hertz * std::pow(tone.endHertz / tone.hertz, progress) / kSampleRate;
    }
}

}  // namespace

AudioClip Synthesize(std::string name, const Json& recipe) {
    const double peak = recipe.value("peak", 0.4);
    if (peak <= 0 || peak >= 1) throw std::invalid_argument("The peak must lie between 0 and 1");

    std::vector<double> mix;
    for (const Json& tone : recipe.at("tones")) Mix(ReadTone(tone), mix);
    double loudest = 0;
    for (const double sample : mix) loudest = std::max(loudest, std::abs(sample));
    // Covers an empty list of tones too, and keeps the scaling below from dividing by zero.
    if (loudest == 0) throw std::invalid_argument("The recipe is silent");

    std::vector<int16_t> samples;
    // With a peak of 0.4 the loudest sample becomes 13107 or -13107.
    for (const double sample : mix)
        samples.push_back(static_cast<int16_t>(std::lround(sample / loudest * peak * INT16_MAX)));
    return AudioClip(std::move(name), kSampleRate, 1, std::move(samples));
}

}  // namespace veltrix::sound_synth
