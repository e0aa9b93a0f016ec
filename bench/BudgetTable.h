#pragma once

#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace Kovra {

/// One line of the table.
struct Figure {
    std::string What;
    /// Left out, it is the running benchmark's own time per iteration, in its own unit.
    std::optional<double> Measured;
    std::string Unit;
    /// The most that may be measured. A figure without one is only for information.
    std::optional<double> Budget;
};

/// Prints the figures that the benchmarks report, each against its budget. A benchmark that
/// reports none is printed as the library prints it.
class BudgetTable : public benchmark::ConsoleReporter {
public:
    BudgetTable() : ConsoleReporter(OO_None) {}

    /// For the running benchmark. Replaces its earlier figure of that name.
    static void Report(Figure figure);

    /// Figures over their budgets, and benchmarks that failed.
    int MissCount() const { return _missCount; }

    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;

private:
    void Print(const Figure& figure);

    static inline std::vector<Figure> _reported;
    int _missCount = 0;
};

}  // namespace Kovra
