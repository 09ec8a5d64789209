#include "SummaryReporter.h"

#include "InTurns.h"

#include <cstdio>
#include <iostream>
#include <string>

namespace oxel_bench {
namespace {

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

// "-" where a side was not measured for this job.
std::string Ratio(double numerator, double denominator) {
    if (numerator <= 0 || denominator <= 0) return "-";
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", numerator / denominator);
    return text;
}

std::string MaybeDuration(double seconds) { return seconds > 0 ? Duration(seconds) : "-"; }

// A whole number with thousands separators, as the page writes them: 1,302,063.
std::string Thousands(double value) {
    std::string digits = std::to_string(static_cast<long long>(value + 0.5));
    for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
    return digits;
}

// The page's durations: as Duration, with the micro sign.
std::string PageDuration(double seconds) {
    if (seconds <= 0) return "-";
    std::string text = Duration(seconds);
    const std::size_t us = text.find(" us");
    if (us != std::string::npos) text.replace(us, 3, " \u00b5s");
    return text;
}

bool IsHostile(const std::string& job) { return job.rfind("Hostile", 0) == 0; }
bool OnThreads(const std::string& job) {
    constexpr char kSuffix[] = " threads";
    constexpr std::size_t kLength = sizeof kSuffix - 1;
    return job.size() > kLength && job.compare(job.size() - kLength, kLength, kSuffix) == 0;
}

}  // namespace

double SummaryReporter::MedianOf(const Measurements& measurements) {
    return measurements.medianSeconds >= 0 ? measurements.medianSeconds
                                           : oxel_bench::MedianOf(measurements.secondsPerIteration);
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
        if (side == "InTurns") {
            // Beside the host's own on one thread; beside the JSON library
            // alone on as many threads as the run has, kept by that count.
            auto ratio = run.counters.find("ours_per_host");
            if (ratio == run.counters.end()) {
                ratio = run.counters.find("ours_per_floor");
                if (ratio == run.counters.end()) continue;
                job += " threads";
                entries = run.threads;
            }
            InTurns& inTurns = m_inTurns[Key{job, entries}];
            if (median) {
                inTurns.median = ratio->second.value;
            } else {
                inTurns.ratios.push_back(ratio->second.value);
            }
            continue;
        }
        // Runs on several thread counts, kept by the count as the in-turns ones are.
        if (!run.run_name.threads.empty()) {
            job += " threads";
            entries = run.threads;
        }
        Measurements& measurements = m_measured[Key{job, entries}][side];
        const double seconds = run.GetAdjustedRealTime() * SecondsPerUnit(run.time_unit);
        if (median) {
            measurements.medianSeconds = seconds;
        } else {
            measurements.secondsPerIteration.push_back(seconds);
        }
        const auto textBytes = run.counters.find("text_bytes");
        if (textBytes != run.counters.end()) measurements.textBytes = textBytes->second.value;
        const auto items = run.counters.find("items_per_second");
        if (items != run.counters.end() && (median || measurements.itemsPerSecond == 0)) {
            measurements.itemsPerSecond = items->second.value;
        }
    }
}

void SummaryReporter::Finalize() {
    ConsoleReporter::Finalize();
    std::ostream& out = GetOutputStream();
    // Per job, the cost per entry of each side at each size, for the growth lines.
    std::map<std::string, std::map<long long, std::map<std::string, double>>> perEntry;
    char line[360];
    out << "\nMedian wall time of one record. floor: the JSON library alone; host: the host's own operations "
           "alone;\nsax: the JSON library's SAX parser with an empty handler; parse: its parse into a document "
           "alone;\nstrlen: strlen of the text\n";
    std::snprintf(line, sizeof line, "%-20s %8s %11s %10s %10s %10s %10s %9s %9s %9s %9s %10s\n", "job", "entries",
                  "text bytes", "ours", "floor", "ours/floor", "host", "ours/host", "sax/floor", "parse/fl",
                  "strlen/fl", "ours MiB/s");
    out << line;
    for (const auto& measured : m_measured) {
        const Key& key = measured.first;
        const auto& sides = measured.second;
        const auto side = [&sides](const char* name) {
            const auto found = sides.find(name);
            return found == sides.end() ? -1.0 : MedianOf(found->second);
        };
        const double ours = side("Ours");
        const double floor = side("Floor");
        if (ours <= 0 || floor <= 0) continue;
        const double host = side("Host");
        const auto entries = static_cast<double>(key.second);
        for (const char* name : {"Ours", "Floor", "Host"}) {
            if (side(name) > 0) perEntry[key.first][key.second][name] = side(name) / entries;
        }
        const double textBytes = sides.find("Ours")->second.textBytes;
        std::snprintf(line, sizeof line, "%-20s %8lld %11.0f %10s %10s %10s %10s %9s %9s %9s %9s %10.1f\n",
                      key.first.c_str(), key.second, textBytes, Duration(ours).c_str(), Duration(floor).c_str(),
                      Ratio(ours, floor).c_str(), MaybeDuration(host).c_str(), Ratio(ours, host).c_str(),
                      Ratio(side("Sax"), floor).c_str(), Ratio(side("Parse"), floor).c_str(),
                      Ratio(side("Strlen"), floor).c_str(), textBytes / ours / (1024.0 * 1024.0));
        out << line;
    }
    for (const auto& [job, sizes] : perEntry) {
        const auto small = sizes.find(10000);
        const auto large = sizes.find(1000000);
        if (small == sizes.end() || large == sizes.end()) continue;
        const auto growth = [&](const char* name) {
            const auto a = small->second.find(name);
            const auto b = large->second.find(name);
            return a == small->second.end() || b == large->second.end() ? -1.0 : b->second / a->second;
        };
        std::snprintf(line, sizeof line,
                      "%s: cost per entry at 1000000 / at 10000 entries: ours %.2f, host %s, floor %.2f; "
                      "ours / host %s\n",
                      job.c_str(), growth("Ours"), Ratio(growth("Host"), 1).c_str(), growth("Floor"),
                      Ratio(growth("Ours"), growth("Host")).c_str());
        out << line;
    }
    if (!m_inTurns.empty()) {
        out << "\nOurs / the host's own operations, timed in turns in one loop: the median of the iterations' "
               "ratios\n(the median of the repetitions). \"threads\": ours / the JSON library alone, every thread "
               "taking\neach side at the same time, by the number of threads\n";
        std::snprintf(line, sizeof line, "%-20s %8s %10s\n", "job", "entries", "ours/other");
        out << line;
        for (const auto& [key, inTurns] : m_inTurns) {
            const double ratio = inTurns.median >= 0 ? inTurns.median : oxel_bench::MedianOf(inTurns.ratios);
            std::snprintf(line, sizeof line, "%-20s %8lld %10.3f\n", key.first.c_str(), key.second, ratio);
            out << line;
        }
    }
    PrintMarkdown(out);
}

void SummaryReporter::PrintMarkdown(std::ostream& out) const {
    const auto side = [](const std::map<std::string, Measurements>& sides, const char* name) {
        const auto found = sides.find(name);
        return found == sides.end() ? -1.0 : MedianOf(found->second);
    };
    const auto inTurns = [this](const Key& key) {
        const auto found = m_inTurns.find(key);
        if (found == m_inTurns.end()) return -1.0;
        return found->second.median >= 0 ? found->second.median : oxel_bench::MedianOf(found->second.ratios);
    };
    const auto ratioInTurns = [](double ratio) {
        if (ratio <= 0) return std::string("-");
        char text[16];
        std::snprintf(text, sizeof text, "%.3f", ratio);
        return std::string(text);
    };
    out << "\nThe tables of docs/benchmarks.md, medians of the repetitions:\n\n"
           "| job | entries | text bytes | ours | JSON library alone | ours / JSON library | host's own "
           "| ours / host's own | in turns |\n"
           "|---|---:|---:|---:|---:|---:|---:|---:|---:|\n";
    for (const auto& [key, sides] : m_measured) {
        if (IsHostile(key.first) || OnThreads(key.first)) continue;
        const double ours = side(sides, "Ours");
        const double floor = side(sides, "Floor");
        if (ours <= 0 || floor <= 0) continue;
        const double host = side(sides, "Host");
        out << "| " << key.first << " | " << Thousands(static_cast<double>(key.second)) << " | "
            << Thousands(sides.find("Ours")->second.textBytes) << " | " << PageDuration(ours) << " | "
            << PageDuration(floor) << " | " << Ratio(ours, floor) << " | " << PageDuration(host) << " | "
            << Ratio(ours, host) << " | " << ratioInTurns(inTurns(key)) << " |\n";
    }
    out << "\n| hostile text | text bytes | ours | the JSON library's parse | ours / parse | host's own "
           "| ours / host's own |\n"
           "|---|---:|---:|---:|---:|---:|---:|\n";
    for (const auto& [key, sides] : m_measured) {
        if (!IsHostile(key.first)) continue;
        const double ours = side(sides, "Ours");
        const double floor = side(sides, "Floor");
        if (ours <= 0 || floor <= 0) continue;
        out << "| " << key.first.substr(std::string("Hostile").size()) << " | "
            << Thousands(sides.find("Ours")->second.textBytes) << " | " << PageDuration(ours) << " | "
            << PageDuration(floor) << " | " << Ratio(ours, floor) << " | " << PageDuration(side(sides, "Host")) << " | "
            << Ratio(ours, side(sides, "Host")) << " |\n";
    }
    out << "\n| threads | ours, reads per second | JSON library alone, reads per second "
           "| ours / JSON library, in turns |\n"
           "|---:|---:|---:|---:|\n";
    for (const auto& measured : m_measured) {
        const Key& key = measured.first;
        if (!OnThreads(key.first)) continue;
        const auto& sides = measured.second;
        const auto rate = [&sides](const char* name) {
            const auto found = sides.find(name);
            return found == sides.end() || found->second.itemsPerSecond <= 0 ? std::string("-")
                                                                             : Thousands(found->second.itemsPerSecond);
        };
        out << "| " << key.second << " | " << rate("Ours") << " | " << rate("Floor") << " | "
            << ratioInTurns(inTurns(key)) << " |\n";
    }
}

}  // namespace oxel_bench
