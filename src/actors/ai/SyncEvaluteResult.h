#pragma once

#include <mutex>

#include "actors/ai/evaluator/EvaluateResult.h"

namespace Kovra {

/// A result that several threads may read and write.
class SyncEvaluteResult {
public:
    using Result = GeneticAlgorism::Evalute::EvaluateResult;

    void SetEvaluteResult(Result result) {
        const std::scoped_lock lock(_mutex);
        _result = std::move(result);
    }

    Result GetEvaluteResult() const {
        const std::scoped_lock lock(_mutex);
        return _result;
    }

private:
    mutable std::mutex _mutex;
    Result _result;
};

}  // namespace Kovra
