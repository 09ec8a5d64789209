// The console reporter, followed by what its lines lack: for each job and
// size, our time beside the JSON library's alone and beside the host's own
// operations alone, their ratios, the limits that no reader goes below (a
// SAX parser with an empty handler, strlen of the text) as ratios to the
// floor, our throughput, and how cost per entry grows with the size of the
// map; then ours beside the host's own timed in turns; last, the same
// figures as the Markdown tables of docs/benchmarks.md, rows ready to paste,
// and in oxel_bench_reader_stages the table of the reader's stages.
// Every figure is Google Benchmark's own median of the repetitions, or its
// one run when there was one.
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
    void PrintMarkdown(std::ostream& out) const;

    // Job ("FaceDeltaWrite") and entry count to each side's run ("Ours", "Floor", "Host", "Sax", "Parse", "Strlen",
    // "InTurns", or a stage: "Recognise", "RecogniseInTurns", "FillInTurns"); for runs on threads, the job with
    // " threads" and the number of threads.
    using Key = std::pair<std::string, long long>;
    using Sides = std::map<std::string, Run>;
    std::map<Key, Sides> m_runs;
};

}  // namespace oxel_bench
