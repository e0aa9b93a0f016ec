/*
 * Reads raw interleaved floats into memory, edits them in place and writes them back in the same
 * headerless layout, so a saved file can be loaded again. The edits work on one shared sample
 * vector and count in frames of two samples, which keeps left and right in step. Levels are
 * relative to the loudest sample, found by a fresh scan whenever one is needed.
 */
#include "packer/Waveform.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Error.h"
#include "packer/SourceTree.h"

namespace Kovra::Packing {

namespace {

/// Of the peak: 46 dB below it.
constexpr float InaudibleShare = 0.005f;
// A two-hundredth of a second: 44100 / 200 gives 220 whole frames.
constexpr size_t FadeFrames = Waveform::Rate / 200;

}  // namespace

Waveform Waveform::Load(const std::filesystem::path& rawFile) {
    const std::string bytes = ReadWholeFile(rawFile);
    Waveform waveform;
    // Bytes left over after the last whole float are dropped, so 10 bytes give 2 samples.
    waveform._samples.resize(bytes.size() / sizeof(float));
    if (waveform._samples.empty()) throw Error("the sound is empty");
    std::memcpy(waveform._samples.data(), bytes.data(), waveform._samples.size() * sizeof(float));
    return waveform;
}

void Waveform::Save(const std::filesystem::path& rawFile) const {
    WriteWholeFile(
        rawFile, {reinterpret_cast<const char*>(_samples.data()), _samples.size() * sizeof(float)});
}

double Waveform::Seconds() const {
    return static_cast<double>(_samples.size()) / (Rate * Channels);
}

// The shorter sound counts as silence past its end. Sums aren't limited, so the peak may pass 1
// until `Normalise` runs.
void Waveform::Mix(const Waveform& other) {
    _samples.resize(std::max(_samples.size(), other._samples.size()));
    for (size_t i = 0; i < other._samples.size(); ++i) _samples[i] += other._samples[i];
}

void Waveform::Normalise(double peakDecibels) {
    const float peak = Peak();
    // Must come before the division by the peak below.
    if (peak < 1e-5f) throw Error("the sound is silent");
    // With a peak of 0.5 and a target of -20 dB the gain is 0.1 / 0.5 = 0.2.
    const auto gain = static_cast<float>(std::pow(10.0, peakDecibels / 20) / peak);
    for (float& sample : _samples) sample *= gain;
}

void Waveform::FoldIntoLoop(double seconds) {
    // At least one frame, so the modulo below never divides by 0. One second is 88200 samples.
    const size_t length = std::max(1L, std::lround(seconds * Rate)) * Channels;
    // The length is even, so a sample stays in its channel: 88201 lands on 1. A tail longer than
    // the loop wraps round repeatedly.
    for (size_t i = length; i < _samples.size(); ++i) _samples[i % length] += _samples[i];
    // Also pads a sound that is shorter than the loop with silence.
    _samples.resize(length);
}

void Waveform::TrimTail() {
    const float threshold = Peak() * InaudibleShare;
    size_t end = _samples.size();
    while (end > 0 && std::abs(_samples[end - 1]) <= threshold) --end;
    // Rounds up to a whole frame, so that a cut after a left sample keeps its right one.
    const size_t frames = (end + Channels - 1) / Channels;
    _samples.resize(frames * Channels);
    // Runs backwards from the last sample, whose factor is 0, up to 219/220. A silent sound has
    // been trimmed to nothing by now, and the loop doesn't run.
    for (size_t i = 0; i < std::min(frames, FadeFrames) * Channels; ++i) {
        const size_t frame = i / Channels;
        _samples[_samples.size() - 1 - i] *= static_cast<float>(frame) / FadeFrames;
    }
}

float Waveform::Peak() const {
    float peak = 0;
    for (const float sample : _samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

}  // namespace Kovra::Packing
