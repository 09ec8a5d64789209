// The console reporter, followed by the table that matters: for each job
// and size, our time beside the JSON library's alone and beside the host's
// own operations alone, their ratios, the limits that no reader goes below
// (a SAX parser with an empty handler, strlen of the text) as ratios to the
// floor, our throughput, and how cost per entry grows with the size of the map;
// then ours beside the host's own timed in turns; last, the same figures as
// the Markdown tables of docs/benchmarks.md, rows ready to paste.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace oxel_bench {

class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    struct Measurements {
        std::vector<double> secondsPerIteration;
        // The library's own median over repetitions, when only aggregates are reported.
        double medianSeconds = -1;
        double textBytes = 0;
        // Reads per second of all threads together, for the runs on threads.
        double itemsPerSecond = 0;
    };
    static double MedianOf(const Measurements& measurements);
    void PrintMarkdown(std::ostream& out) const;

    // Job ("FaceDeltaWrite") and entry count to side ("Ours", "Floor", "Host", "Sax", "Strlen");
    // for runs on threads, the job with " threads" and the number of threads.
    using Key = std::pair<std::string, long long>;
    std::map<Key, std::map<std::string, Measurements>> m_measured;
    // The ratios of the sides timed in turns (InTurns.h), per repetition;
    // the library's median instead, when only aggregates are reported.
    struct InTurns {
        std::vector<double> ratios;
        double median = -1;
    };
    std::map<Key, InTurns> m_inTurns;
};

}  // namespace oxel_bench
