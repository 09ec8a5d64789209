#include "SummaryReporter.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string>

namespace oxel_bench {
namespace {

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double SecondsPerUnit(benchmark::TimeUnit unit) {
    switch (unit) {
        case benchmark::kNanosecond: return 1e-9;
        case benchmark::kMicrosecond: return 1e-6;
        case benchmark::kMillisecond: return 1e-3;
        case benchmark::kSecond: return 1.0;
    }
    return 1.0;
}

std::string Duration(double seconds) {
    char text[32];
    if (seconds < 1e-6) {
        std::snprintf(text, sizeof text, "%.0f ns", seconds * 1e9);
    } else if (seconds < 1e-3) {
        std::snprintf(text, sizeof text, "%.2f us", seconds * 1e6);
    } else if (seconds < 1.0) {
        std::snprintf(text, sizeof text, "%.2f ms", seconds * 1e3);
    } else {
        std::snprintf(text, sizeof text, "%.3f s", seconds);
    }
    return text;
}

// "FaceDeltaWrite/Ours/10000" holds the job, the side and the entry count;
// the phantom benchmarks have no count and write one record.
bool Split(const benchmark::BenchmarkReporter::Run& run, std::string& job, std::string& side, long long& entries) {
    const std::string& function = run.run_name.function_name;
    const std::size_t slash = function.find('/');
    if (slash == std::string::npos) return false;
    job = function.substr(0, slash);
    side = function.substr(slash + 1);
    entries = run.run_name.args.empty() ? 1 : std::stoll(run.run_name.args);
    return true;
}

}  // namespace

double SummaryReporter::MedianOf(const Measurements& measurements) {
    return measurements.medianSeconds >= 0 ? measurements.medianSeconds : Median(measurements.secondsPerIteration);
}

void SummaryReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        std::string job;
        std::string side;
        long long entries = 0;
        if (run.error_occurred || !Split(run, job, side, entries)) continue;
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        if (run.run_type != Run::RT_Iteration && !median) continue;
        Measurements& measurements = m_measured[Key{job, entries}][side];
        const double seconds = run.GetAdjustedRealTime() * SecondsPerUnit(run.time_unit);
        if (median) {
            measurements.medianSeconds = seconds;
        } else {
            measurements.secondsPerIteration.push_back(seconds);
        }
        const auto textBytes = run.counters.find("text_bytes");
        if (textBytes != run.counters.end()) measurements.textBytes = textBytes->second.value;
    }
}

void SummaryReporter::Finalize() {
    ConsoleReporter::Finalize();
    std::ostream& out = GetOutputStream();
    // Per job, our and the floor's cost per entry at each size, for the growth lines.
    std::map<std::string, std::map<long long, std::pair<double, double>>> perEntry;
    char line[256];
    out << "\nMedian wall time of one record; ratio = ours / JSON library alone (the floor)\n";
    std::snprintf(line, sizeof line, "%-15s %9s %12s %11s %11s %6s %10s %14s %9s\n", "job", "entries", "text bytes",
                  "ours", "floor", "ratio", "ours MiB/s", "ours entries/s", "ns/entry");
    out << line;
    for (const auto& [key, sides] : m_measured) {
        const auto ours = sides.find("Ours");
        const auto floor = sides.find("Floor");
        if (ours == sides.end() || floor == sides.end()) continue;
        const double oursSeconds = MedianOf(ours->second);
        const double floorSeconds = MedianOf(floor->second);
        const auto entries = static_cast<double>(key.second);
        perEntry[key.first][key.second] = {oursSeconds / entries, floorSeconds / entries};
        std::snprintf(line, sizeof line, "%-15s %9lld %12.0f %11s %11s %6.2f %10.1f %14.0f %9.1f\n",
                      key.first.c_str(), key.second, ours->second.textBytes, Duration(oursSeconds).c_str(),
                      Duration(floorSeconds).c_str(), oursSeconds / floorSeconds,
                      ours->second.textBytes / oursSeconds / (1024.0 * 1024.0), entries / oursSeconds,
                      oursSeconds / entries * 1e9);
        out << line;
    }
    for (const auto& job : perEntry) {
        const auto small = job.second.find(10000);
        const auto large = job.second.find(1000000);
        if (small == job.second.end() || large == job.second.end()) continue;
        std::snprintf(line, sizeof line, "%s: cost per entry at 1000000 / at 10000 entries = %.2f (floor %.2f)\n",
                      job.first.c_str(), large->second.first / small->second.first,
                      large->second.second / small->second.second);
        out << line;
    }
}

}  // namespace oxel_bench
