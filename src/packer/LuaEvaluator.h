#pragma once

#include <string>

namespace Kovra::Packing {

class Job;

struct Evaluation {
    /// Compact, with sorted keys.
    std::string JsonText;
    /// Made with `Scene`, `Object` or `Asset`, as opposed to a bare table of data.
    bool IsDeclared = false;
};

/// Runs the prelude and then the job's source in an interpreter of their own. They can reach other
/// files only through `require`, which makes those inputs of the job.
Evaluation EvaluateLua(Job& job);

/// Throws when the job's source does not compile.
void CheckLuaSyntax(Job& job);

}  // namespace Kovra::Packing
