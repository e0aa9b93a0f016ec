#include "packer/SoundRecipes.h"

#include <cstdlib>
#include <iterator>
#include <optional>
#include <sstream>

#include "engine/core/Error.h"
#include "packer/Job.h"
#include "packer/SourceTree.h"
#include "packer/Tool.h"
#include "packer/Waveform.h"

namespace Kovra::Packing {

namespace {

using Words = std::vector<std::string>;

constexpr const char* SoundFont = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";

// Peaks in decibels of full scale. Music and three effects, all at their peaks, stay below it.
constexpr double MusicPeak = -9;
constexpr double EffectPeak = -14;
/// sox clips at full scale, so a mix goes into its effects well below that.
constexpr double MasterInputPeak = -18;

/// Runs sox from `input` (a raw file, or "-n" for none) to `output` through `effects`.
void RunSox(const std::string& input, const Words& output, const Words& effects = {}) {
    // -R makes noise the same on every run.
    Words command{"sox",
                  "-R",
                  "-V1",
                  "-r",
                  std::to_string(Waveform::Rate),
                  "-c",
                  std::to_string(Waveform::Channels),
                  input};
    command.insert(command.end(), output.begin(), output.end());
    command.insert(command.end(), effects.begin(), effects.end());
    RunTool(command);
}

std::string SaveScratch(Job& job, const Waveform& sound) {
    const std::filesystem::path file = job.Scratch("input.f32");
    sound.Save(file);
    return file;
}

Waveform ApplyEffects(Job& job, const std::string& input, const Words& effects) {
    const std::filesystem::path result = job.Scratch("result.f32");
    RunSox(input, {result}, effects);
    return Waveform::Load(result);
}

void WriteOgg(Job& job, Waveform& sound, double peak) {
    sound.Normalise(peak);
    const std::filesystem::path ogg = job.Scratch("sound.ogg");
    RunSox(SaveScratch(job, sound), {"-C", "4", ogg});
    job.Write(WithExtension(job.Name(), ".ogg"), ReadWholeFile(ogg));
}

/// The number after `prefix` on the first line that starts with it.
std::optional<double> FindSetting(const std::string& text, const std::string& prefix) {
    const size_t at = ("\n" + text).find("\n" + prefix);
    if (at == text.npos) return std::nullopt;
    double number = 0;
    if (std::istringstream(text.substr(at + prefix.size(), 32)) >> number) return number;
    throw Error("\"{}\" needs a number", prefix);
}

bool HasLength(const Words& effects) {
    return effects.size() > 1 && effects[0] == "synth" && std::atof(effects[1].c_str()) > 0;
}

Waveform Synthesise(Job& job) {
    const std::filesystem::path midi = job.Scratch("score.mid");
    const std::filesystem::path played = job.Scratch("played.f32");
    // abc2midi carries on after a mistake, such as a bar of the wrong length, and reports success.
    std::istringstream report(RunTool({"abc2midi", job.Use(job.Name()), "-o", midi}));
    for (std::string line; std::getline(report, line);) {
        if (line.starts_with("Error") || line.starts_with("Warning")) throw Error("{}", line);
    }
    if (!exists(midi)) throw Error("the file holds no tune");
    if (!std::filesystem::exists(SoundFont)) {
        throw Error("{} is missing; scripts/setup installs it", SoundFont);
    }
    // Decoding only the samples that are played saves seconds on each score.
    RunTool({"fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-o",
             "synth.default-soundfont=", "-o", "synth.lock-memory=0", "-r",
             std::to_string(Waveform::Rate), "-T", "raw", "-O", "float", "-F", played, SoundFont,
             midi});
    return Waveform::Load(played);
}

}  // namespace

void PackScore(Job& job) {
    const std::string score = job.Read(job.Name());
    const std::optional<double> loopBeats = FindSetting(score, "%%loop ");
    Waveform sound = Synthesise(job);
    if (loopBeats) {
        const std::optional<double> tempo = FindSetting(score, "Q:1/4=");
        if (!tempo || *tempo <= 0) throw Error("a loop needs its tempo, written as Q:1/4=120");
        const double seconds = *loopBeats * 60 / *tempo;
        if (seconds <= 0 || seconds > sound.Seconds()) throw Error("%%loop does not fit the tune");
        sound.FoldIntoLoop(seconds);
    } else {
        sound.TrimTail();
    }
    WriteOgg(job, sound,
             FindSetting(score, "%%peak ").value_or(loopBeats ? MusicPeak : EffectPeak));
}

void PackSoxRecipe(Job& job) {
    const std::string recipe = job.Read(job.Name());
    Waveform sound;
    std::istringstream lines(recipe);
    int lineNumber = 1;
    for (std::string line; std::getline(lines, line); ++lineNumber) {
        std::istringstream words(line.substr(0, line.find("# ")));
        std::string keyword;
        words >> keyword;
        const Words effects(std::istream_iterator<std::string>(words), {});
        try {
            if (keyword == "layer") {
                // Without a length sox would write silence until the disk is full.
                if (!HasLength(effects)) throw Error("a layer starts with synth and its seconds");
                sound.Mix(ApplyEffects(job, "-n", effects));
            } else if (keyword == "master") {
                sound.Normalise(MasterInputPeak);
                sound = ApplyEffects(job, SaveScratch(job, sound), effects);
            } else if (!keyword.empty() && keyword != "peak") {
                throw Error("\"{}\" is not layer, master or peak", keyword);
            }
        } catch (const Error& error) {
            throw Error("line {}: {}", lineNumber, error.what());
        }
    }
    sound.TrimTail();
    WriteOgg(job, sound, FindSetting(recipe, "peak ").value_or(EffectPeak));
}

}  // namespace Kovra::Packing
