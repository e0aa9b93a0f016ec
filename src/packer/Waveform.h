#pragma once

#include <filesystem>
#include <vector>

namespace Kovra::Packing {

/// Stereo sound as interleaved floats, which is also how the sound tools hand it over.
class Waveform {
public:
    static constexpr int Rate = 44100;
    static constexpr int Channels = 2;

    static Waveform Load(const std::filesystem::path& rawFile);
    void Save(const std::filesystem::path& rawFile) const;

    double Seconds() const;

    void Mix(const Waveform& other);

    /// Scales the loudest sample to that many decibels of full scale. Throws on silence.
    void Normalise(double peakDecibels);

    /// Cuts to the length and mixes what rang on past it into the start, where it is heard when the
    /// sound repeats.
    void FoldIntoLoop(double seconds);

    /// Drops the inaudible end, and fades out what comes just before it.
    void TrimTail();

private:
    float Peak() const;

    std::vector<float> _samples;
};

}  // namespace Kovra::Packing
