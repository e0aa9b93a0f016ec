/*
 * Packs a source folder, running just the jobs whose earlier results no longer hold. Run plans and
 * runs the source jobs, then the atlases, which are grouped from the sprites those jobs produced,
 * then looks for clashing outputs and deletes files that no job makes any more. _before is the
 * manifest found on disk and stays fixed; _after grows from records that are carried over and from
 * jobs that run. Worker threads write the shared results only under _mutex, while planning and
 * clean-up run on one thread between them.
 */
#include "packer/Packer.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <functional>
#include <set>
#include <thread>

#include <fmt/format.h>

#include "packer/Manifest.h"
#include "packer/Recipes.h"
#include "packer/SourceTree.h"
#include "packer/SpriteRecipes.h"

namespace Kovra::Packing {

namespace {

namespace fs = std::filesystem;

struct Step {
    std::string Name;
    std::function<void(Job&)> Recipe;
};

/// The state of one pack: the manifest that it found and the one that it is making.
class Packer {
public:
    explicit Packer(const PackOptions& options)
        : _options(options),
          _sources(options.Source, options.Base),
          _before(LoadManifest(options.Output)) {}

    PackReport Run() {
        RunAll(PlanSources());
        RunAll(PlanAtlases());
        CheckForClashes();
        const bool hasRemoved = RemoveOrphans();
        if (hasRemoved || !_packed.empty() || !_failures.empty()) {
            SaveManifest(_options.Output, _after);
        }
        return {{_packed.begin(), _packed.end()}, ErrorLines()};
    }

private:
    bool IsOverlay() const { return !_options.Base.empty(); }

    std::vector<Step> PlanSources() {
        std::vector<Step> steps;
        for (const std::string& source : _sources.List()) steps.push_back({source, PackSource});
        if (!IsOverlay()) steps.push_back({"Font", PackFonts});
        // The test has a side effect: a step dropped here has its record carried over to _after,
        // where PlanAtlases finds it.
        std::erase_if(steps, [this](const Step& step) { return KeepIfCurrent(step.Name); });
        return steps;
    }

    std::vector<Step> PlanAtlases() {
        // An overlay's atlases must not hide those that the base's sprites lie in.
        const std::string folder = IsOverlay() ? "Atlas/Overlay/" : "Atlas/";
        std::map<std::string, std::vector<std::string>> atlases;
        for (const auto& [name, record] : _after) {
            // A failed sprite is left out. If a group has no sprite left, its atlas is not planned
            // and RemoveOrphans deletes its old files.
            if (std::ranges::count(record.Outputs, RasterName(name)) && !_failures.contains(name)) {
                atlases[folder + AtlasGroup(name)].push_back(name);
            }
        }
        std::vector<Step> steps;
        for (const auto& [atlas, svgs] : atlases) {
            // A new sprite is not among the old inputs, so unchanged hashes alone would miss it.
            // HadSprites goes first because KeepIfCurrent stores the old inputs in _after, and
            // they would stay there if the new run failed.
            if (HadSprites(atlas, svgs) && KeepIfCurrent(atlas)) continue;
            steps.push_back({atlas, [svgs = svgs](Job& job) { PackAtlas(job, svgs); }});
        }
        return steps;
    }

    bool HadSprites(const std::string& atlas, const std::vector<std::string>& svgs) const {
        const auto known = _before.find(atlas);
        return known != _before.end() && std::ranges::all_of(svgs, [&](const std::string& svg) {
                   return known->second.Inputs.contains(svg);
               });
    }

    /// Carries a job's record over if its inputs are unchanged and its outputs are still there.
    bool KeepIfCurrent(const std::string& name) {
        const auto known = _before.find(name);
        // Empty inputs mark a job that failed, clashed or comes from another recipe version; it
        // runs again.
        if (known == _before.end() || known->second.Inputs.empty()) return false;
        for (const auto& [input, hash] : known->second.Inputs) {
            if (_sources.Hash(input) != hash) return false;
        }
        for (const std::string& output : known->second.Outputs) {
            if (!exists(_options.Output / output)) return false;
        }
        _after.insert(*known);
        return true;
    }

    void RunAll(const std::vector<Step>& steps) {
        std::atomic<size_t> next = 0;
        const size_t cores = std::max(1u, std::thread::hardware_concurrency());
        std::vector<std::jthread> workers;
        while (workers.size() < std::min(cores, steps.size())) {
            workers.emplace_back([&] {
                // Each index goes to one worker only. The jthreads join when workers is destroyed,
                // so RunAll returns after the last step, and next outlives them because it was
                // declared before.
                for (size_t index; (index = next++) < steps.size();) RunStep(steps[index]);
            });
        }
    }

    void RunStep(const Step& step) {
        Job job(step.Name, _sources, _options.Output);
        try {
            step.Recipe(job);
            const std::scoped_lock lock(_mutex);
            _after[step.Name] = job.Record();
            _packed.insert(step.Name);
        } catch (const std::exception& error) {
            const std::scoped_lock lock(_mutex);
            // Inputs stay empty, so the next pack tries again; the outputs written so far are
            // listed, so a later pack can remove them.
            _after[step.Name].Outputs = job.Record().Outputs;
            _failures[step.Name] = error.what();
        }
    }

    /// A resource path has neither case nor extension, so two outputs may not differ by those
    /// alone.
    void CheckForClashes() {
        std::map<std::string, std::string> makers;
        for (auto& [name, record] : _after) {
            for (const std::string& output : record.Outputs) {
                std::string path = WithExtension(output);
                for (char& letter : path) letter = std::tolower(static_cast<unsigned char>(letter));
                // "Ui/Icon.png" and "ui/icon.json" both come down to "ui/icon"; the later job name
                // is the one reported.
                const auto [first, isNew] = makers.try_emplace(path, name);
                if (isNew) continue;
                _failures[name] = fmt::format("makes the same resource as {}", first->second);
                // Either may have written last, so whichever stays has to be made again.
                record.Inputs.clear();
                _after[first->second].Inputs.clear();
            }
        }
    }

    bool RemoveOrphans() const {
        std::set<std::string_view> wanted;
        for (const auto& [name, record] : _after) {
            wanted.insert(record.Outputs.begin(), record.Outputs.end());
        }
        bool hasRemoved = false;
        for (const auto& [name, record] : _before) {
            for (const std::string& output : record.Outputs) {
                // A file that has moved from one job to another is still wanted and stays.
                if (!wanted.contains(output)) hasRemoved |= fs::remove(_options.Output / output);
            }
        }
        return hasRemoved;
    }

    /// A fault in a module fails all its users alike, and is told once.
    std::vector<std::string> ErrorLines() const {
        std::vector<std::string> lines;
        std::set<std::string_view> told;
        for (const auto& [name, message] : _failures) {
            if (!told.insert(message).second) continue;
            // Lua's messages already begin with the path and line, so the job's name is put in
            // front only where it is missing. The source folder added below makes each line start
            // with a path.
            std::string line = message.starts_with(name + ":") ? message : name + ": " + message;
            std::ranges::replace(line, '\n', ' ');
            lines.push_back((_options.Source / line).string());
        }
        return lines;
    }

    const PackOptions& _options;
    SourceTree _sources;
    const Manifest _before;
    std::mutex _mutex;
    Manifest _after;
    std::set<std::string> _packed;
    std::map<std::string, std::string> _failures;
};

}  // namespace

PackReport Pack(const PackOptions& options) {
    return Packer(options).Run();
}

}  // namespace Kovra::Packing
