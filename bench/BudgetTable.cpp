/*
 * Gathers the figures of the running benchmark in a list shared by the whole class, since Report
 * is static and benchmarks don't hold the reporter. When the library hands over the finished run,
 * the list is emptied, gaps are filled from the run's time, and each figure is printed and judged.
 */
#include "BudgetTable.h"

#include <fmt/format.h>

namespace Kovra {

namespace {

void PrintRow(std::string_view what, std::string_view measured, std::string_view budget,
              std::string_view verdict) {
    fmt::print("{:<58}{:>11}{:>10}  {}\n", what, measured, budget, verdict);
    std::fflush(stdout);
}

// Whole numbers and those from 100 up get no decimals, those below 1 get two, the rest one: 500,
// 0.50, 12.3. Only the text is rounded; 16.04 against a budget of 16 prints as 16.0 and still
// misses.
std::string Amount(double value, std::string_view unit) {
    const bool isRound = std::abs(value) >= 100 || value == std::round(value);
    return fmt::format("{:.{}f} {:<2}", value, isRound ? 0 : std::abs(value) < 1 ? 2 : 1, unit);
}

}  // namespace

void BudgetTable::Report(Figure figure) {
    // The library may call a benchmark several times while it looks for an iteration count, so the
    // last call's figure has to win.
    std::erase_if(_reported, [&](const Figure& earlier) { return earlier.What == figure.What; });
    _reported.push_back(std::move(figure));
}

bool BudgetTable::ReportContext(const Context& context) {
    // The base method overridden here would have set this width, which the library's own rows use.
    name_field_width_ = context.name_field_width;
    fmt::print("{} cores, load {:.1f}\n\n", context.cpu_info.num_cpus,
               context.cpu_info.load_avg.empty() ? 0 : context.cpu_info.load_avg.front());
    PrintRow("what", "measured", "budget", "");
    return true;
}

void BudgetTable::ReportRuns(const std::vector<Run>& runs) {
    const Run& run = runs.front();
    // Emptied even when the run failed, or its figures would be printed under the next benchmark.
    std::vector<Figure> figures = std::exchange(_reported, {});
    if (run.error_occurred) ++_missCount;
    if (run.error_occurred || figures.empty()) return ConsoleReporter::ReportRuns(runs);

    for (Figure& figure : figures) {
        if (!figure.Measured) {
            figure.Measured = run.GetAdjustedRealTime();
            figure.Unit = benchmark::GetTimeUnitString(run.time_unit);
        }
        Print(figure);
    }
}

void BudgetTable::Print(const Figure& figure) {
    const std::string measured = Amount(*figure.Measured, figure.Unit);
    if (!figure.Budget) return PrintRow(figure.What, measured, "", "");
    const bool isMet = *figure.Measured <= *figure.Budget;
    _missCount += !isMet;
    PrintRow(figure.What, measured, Amount(*figure.Budget, figure.Unit), isMet ? "met" : "NOT MET");
}

}  // namespace Kovra
