/*
 * Runs the benchmarks and exits with 1 on a miss, 2 on unknown arguments.
 */
#include "BudgetTable.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    Kovra::BudgetTable table;
    benchmark::RunSpecifiedBenchmarks(&table);
    return table.MissCount() == 0 ? 0 : 1;
}
