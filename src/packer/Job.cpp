/*
 * Gives a recipe its file access and logs it on the way: sources go into the record with their
 * hash, outputs once they are written. The packer compares that record later to see whether the
 * job has to run again.
 */
#include "packer/Job.h"

#include <cstdlib>

#include "engine/core/Error.h"
#include "packer/SourceTree.h"

namespace Kovra::Packing {

namespace fs = std::filesystem;

Job::Job(std::string name, SourceTree& sources, fs::path output)
    : _name(std::move(name)), _sources(sources), _output(std::move(output)) {}

Job::~Job() {
    // A destructor must not throw, so a failed clean-up is let go.
    std::error_code ignored;
    if (!_scratch.empty()) fs::remove_all(_scratch, ignored);
}

fs::path Job::Use(const std::string& source) {
    _record.Inputs[source] = _sources.Hash(source);
    return _sources.Locate(source);
}

std::string Job::Read(const std::string& source) {
    return ReadWholeFile(Use(source));
}

void Job::Write(const std::string& output, std::string_view bytes) {
    WriteWholeFile(_output / output, bytes);
    _record.Outputs.push_back(output);
}

std::string Job::ReadOutput(const std::string& output) const {
    return ReadWholeFile(_output / output);
}

fs::path Job::Scratch(std::string_view fileName) {
    if (_scratch.empty()) {
        // mkdtemp fills in the X's within this string, which then holds the folder's real name.
        std::string pattern = fs::temp_directory_path() / "kovra-pack-XXXXXX";
        if (!mkdtemp(pattern.data())) throw Error("cannot make the folder {}", pattern);
        _scratch = pattern;
    }
    return _scratch / fileName;
}

}  // namespace Kovra::Packing
