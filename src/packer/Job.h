#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Kovra::Packing {

class SourceTree;

/// What one job read and wrote. Its outputs are good for as long as its inputs keep their hashes.
struct JobRecord {
    std::map<std::string, std::uint64_t> Inputs;
    std::vector<std::string> Outputs;
};

/// One run of a recipe. A recipe reaches files only through its job, which so learns what the
/// result depends on.
class Job {
public:
    Job(std::string name, SourceTree& sources, std::filesystem::path output);
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;
    ~Job();

    /// The source being packed, or the atlas being assembled.
    const std::string& Name() const { return _name; }
    const JobRecord& Record() const { return _record; }

    /// Notes a source as an input, whether or not it exists, and says where it is.
    std::filesystem::path Use(const std::string& source);
    std::string Read(const std::string& source);

    void Write(const std::string& output, std::string_view bytes);

    /// Reads what an earlier job wrote. The caller uses the sources that it was made from.
    std::string ReadOutput(const std::string& output) const;

    /// A path for a tool's intermediate file, removed with the job.
    std::filesystem::path Scratch(std::string_view fileName);

private:
    std::string _name;
    SourceTree& _sources;
    std::filesystem::path _output;
    std::filesystem::path _scratch;
    JobRecord _record;
};

}  // namespace Kovra::Packing
