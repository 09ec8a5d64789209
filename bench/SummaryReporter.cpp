/*
 * Keeps one run for each job, size and side as Google Benchmark reports them, then prints from
 * these the comparison tables, first as aligned text and then as Markdown. ReportRuns fills
 * m_runs; Finalize and PrintMarkdown only read it, so a run reported after Finalize would be
 * missing from the tables. A side that was not measured travels through the helpers as a number
 * that is not positive, which Duration and Ratio turn into "-", so a table can be printed from a
 * partial run, such as a filtered one.
 */
#include "SummaryReporter.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace oxel_bench {
namespace {

using Sides = std::map<std::string, benchmark::BenchmarkReporter::Run>;

// Wall time of one job; -1 where the side was not measured.
double Seconds(const Sides& sides, const char* side) {
    const auto found = sides.find(side);
    if (found == sides.end()) return -1;
    // The adjusted time is per iteration in the run's own unit, and the multiplier says how many
    // of that unit make a second: 250 in microseconds gives 250 / 1e6 = 0.00025. Sides registered
    // with different units can therefore be compared.
    return found->second.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(found->second.time_unit);
}

// 0 where the side or its counter is missing.
double Counter(const Sides& sides, const char* side, const char* name) {
    const auto found = sides.find(side);
    if (found == sides.end()) return 0;
    const auto counter = found->second.counters.find(name);
    return counter == found->second.counters.end() ? 0 : counter->second.value;
}

// Ours beside the host's own on one thread; beside the JSON library alone on threads.
double InTurns(const Sides& sides) {
    // A counter that is absent reads as 0, so the maximum picks the one the run carries. With
    // neither the result is 0, which Finalize skips and InTurnsRatio prints as "-".
    return std::max(Counter(sides, "InTurns", "ours_per_host"), Counter(sides, "InTurns", "ours_per_floor"));
}

// "-" where a side was not measured; the page writes the micro sign.
std::string Duration(double seconds, const char* micro = "us") {
    char text[32];
    // Catches the -1 of Seconds as well as a time of 0. The limits below are tested before
    // rounding: 0.0000025 prints as "2.50 us", but 0.0000009996 still counts as nanoseconds and
    // prints as "1000 ns".
    if (seconds <= 0) return "-";
    if (seconds < 1e-6) {
        std::snprintf(text, sizeof text, "%.0f ns", seconds * 1e9);
    } else if (seconds < 1e-3) {
        std::snprintf(text, sizeof text, "%.2f %s", seconds * 1e6, micro);
    } else if (seconds < 1.0) {
        std::snprintf(text, sizeof text, "%.2f ms", seconds * 1e3);
    } else {
        std::snprintf(text, sizeof text, "%.3f s", seconds);
    }
    return text;
}

// The console tables keep the plain "us" because printf pads by bytes, and the micro sign takes
// two in UTF-8, which would shift the columns. Markdown cells need no padding.
std::string PageDuration(double seconds) { return Duration(seconds, "\u00b5s"); }

// "-" where a side was not measured for this job.
std::string Ratio(double numerator, double denominator, const char* format = "%.2f") {
    // Both operands are tested because two missing sides would otherwise divide -1 by -1 and show
    // a believable 1.00.
    if (numerator <= 0 || denominator <= 0) return "-";
    char text[16];
    std::snprintf(text, sizeof text, format, numerator / denominator);
    return text;
}

// The value is a ratio already; dividing it by 1 only borrows the "-" for a missing one and the
// formatting.
std::string InTurnsRatio(const Sides& sides) { return Ratio(InTurns(sides), 1, "%.3f"); }

// A whole number with thousands separators, as the page writes them: 1,302,063.
std::string Thousands(double value) {
    // Adding a half before the cast, which cuts off the fraction, rounds to the nearest whole
    // number; this holds for values from 0 up.
    std::string digits = std::to_string(static_cast<long long>(value + 0.5));
    // Works from the right, so an inserted comma never moves the places still to come: 1302063
    // becomes 1302,063 with at = 7, then 1,302,063 with at = 4. Stopping at 3 keeps 100 from
    // getting a leading comma.
    for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
    return digits;
}

bool IsHostile(const std::string& job) { return job.rfind("Hostile", 0) == 0; }
// Looks for the suffix that ReportRuns adds to the job's name; the two spellings must stay the
// same.
bool OnThreads(const std::string& job) { return job.find(" threads") != std::string::npos; }
bool HasBothSides(const Sides& sides) { return Seconds(sides, "Ours") > 0 && Seconds(sides, "Floor") > 0; }

}  // namespace

// Called once for each group of finished runs, so m_runs grows over many calls. With repetitions
// the single runs are passed over and only their median is kept.
void SummaryReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // Google Benchmark's median of the repetitions, or its one run when there was one.
        const bool kept = run.run_type == Run::RT_Aggregate ? run.aggregate_name == "median" : run.repetitions <= 1;
        // "FaceDeltaWrite/Ours/10000" holds the job, the side and the entry count;
        // the phantom benchmarks have no count and write one record.
        const std::string& function = run.run_name.function_name;
        const std::size_t slash = function.find('/');
        if (!kept || run.error_occurred || slash == std::string::npos) continue;
        // The name is cut at its first slash, and the arguments come apart from it. std::stoll
        // reads the leading digits alone, so of several arguments only the first would count, and
        // it throws when the text does not begin with a number.
        Key key{function.substr(0, slash), run.run_name.args.empty() ? 1 : std::stoll(run.run_name.args)};
        // On threads the thread count takes the place of the entry count: eight threads give the
        // key {"FaceDeltaRead threads", 8}. Runs of one job that differ only in entries would then
        // share a key, and the last one reported would stay.
        if (!run.run_name.threads.empty()) key = Key{key.first + " threads", run.threads};
        m_runs[key][function.substr(slash + 1)] = run;
    }
}

void SummaryReporter::Finalize() {
    ConsoleReporter::Finalize();
    std::ostream& out = GetOutputStream();
    char line[360];
    out << "\nMedian wall time of one record. floor: the JSON library alone; host: the host's own operations "
           "alone;\nsax: the JSON library's SAX parser with an empty handler; parse: its parse into a document "
           "alone;\nstrlen: strlen of the text\n";
    // The column widths repeat those of the row format below; change both together.
    std::snprintf(line, sizeof line, "%-20s %8s %11s %10s %10s %10s %10s %9s %9s %9s %9s %10s\n", "job", "entries",
                  "text bytes", "ours", "floor", "ours/floor", "host", "ours/host", "sax/floor", "parse/fl",
                  "strlen/fl", "ours MiB/s");
    out << line;
    // The map's order sorts by job name and then by number, so 64 entries come before 100.
    for (const auto& [key, sides] : m_runs) {
        if (!HasBothSides(sides)) continue;
        // The init capture is needed because C++17 does not let a lambda capture a structured
        // binding by its name.
        const auto side = [&sides = sides](const char* name) { return Seconds(sides, name); };
        const double textBytes = Counter(sides, "Ours", "text_bytes");
        // HasBothSides has made sure that our time is above 0, so the throughput can divide by it:
        // 1,048,576 bytes in 0.01 s give 100.0 MiB/s. The other sides are optional and may show
        // "-".
        std::snprintf(line, sizeof line, "%-20s %8lld %11.0f %10s %10s %10s %10s %9s %9s %9s %9s %10.1f\n",
                      key.first.c_str(), key.second, textBytes, Duration(side("Ours")).c_str(),
                      Duration(side("Floor")).c_str(), Ratio(side("Ours"), side("Floor")).c_str(),
                      Duration(side("Host")).c_str(), Ratio(side("Ours"), side("Host")).c_str(),
                      Ratio(side("Sax"), side("Floor")).c_str(), Ratio(side("Parse"), side("Floor")).c_str(),
                      Ratio(side("Strlen"), side("Floor")).c_str(), textBytes / side("Ours") / (1024.0 * 1024.0));
        out << line;
    }
    // Cost per entry at 1,000,000 entries against at 10,000, per side.
    for (const auto& [key, small] : m_runs) {
        // Each job is met here once, at its 10,000 entry key, and looks up its partner of
        // 1,000,000; a job without both sizes gets no line.
        const auto large = m_runs.find(Key{key.first, 1000000});
        if (key.second != 10000 || large == m_runs.end() || !HasBothSides(small) || !HasBothSides(large->second)) {
            continue;
        }
        const auto growth = [&small = small, &large](const char* name) {
            const double a = Seconds(small, name);
            const double b = Seconds(large->second, name);
            // 1.00 means that cost grows in step with the entries. From 1 ms at 10,000 to 150 ms
            // at 1,000,000 the cost per entry goes from 1e-7 s to 1.5e-7 s, which gives 1.50. The
            // -1 for a missing side becomes "-" in Ratio.
            return a <= 0 || b <= 0 ? -1.0 : (b / 1e6) / (a / 1e4);
        };
        std::snprintf(line, sizeof line,
                      "%s: cost per entry at 1000000 / at 10000 entries: ours %.2f, host %s, floor %.2f; "
                      "ours / host %s\n",
                      key.first.c_str(), growth("Ours"), Ratio(growth("Host"), 1).c_str(), growth("Floor"),
                      Ratio(growth("Ours"), growth("Host")).c_str());
        out << line;
    }
    bool inTurnsHeading = false;
    // The heading waits for the first row, so that a run without such timings prints no empty
    // table.
    for (const auto& [key, sides] : m_runs) {
        if (InTurns(sides) <= 0) continue;
        if (!inTurnsHeading) {
            out << "\nOurs / the host's own operations, timed in turns in one loop: the median of the iterations' "
                   "ratios\n(the median of the repetitions). \"threads\": ours / the JSON library alone, every "
                   "thread taking\neach side at the same time, by the number of threads\n";
            std::snprintf(line, sizeof line, "%-20s %8s %10s\n", "job", "entries", "ours/other");
            out << line;
            inTurnsHeading = true;
        }
        std::snprintf(line, sizeof line, "%-20s %8lld %10.3f\n", key.first.c_str(), key.second, InTurns(sides));
        out << line;
    }
    PrintMarkdown(out);
}

void SummaryReporter::PrintMarkdown(std::ostream& out) const {
    out << "\nThe tables of docs/benchmarks.md, medians of the repetitions:\n\n"
           "| job | entries | text bytes | ours | JSON library alone | ours / JSON library | host's own "
           "| ours / host's own | in turns |\n"
           "|---|---:|---:|---:|---:|---:|---:|---:|---:|\n";
    for (const auto& [key, sides] : m_runs) {
        // Jobs on threads are left out because their key holds a number of threads, which would
        // appear here as entries.
        if (IsHostile(key.first) || OnThreads(key.first) || !HasBothSides(sides)) continue;
        const double ours = Seconds(sides, "Ours");
        out << "| " << key.first << " | " << Thousands(static_cast<double>(key.second)) << " | "
            << Thousands(Counter(sides, "Ours", "text_bytes")) << " | " << PageDuration(ours) << " | "
            << PageDuration(Seconds(sides, "Floor")) << " | " << Ratio(ours, Seconds(sides, "Floor")) << " | "
            << PageDuration(Seconds(sides, "Host")) << " | " << Ratio(ours, Seconds(sides, "Host")) << " | "
            << InTurnsRatio(sides) << " |\n";
    }
    out << "\n| hostile text | text bytes | ours | the JSON library's parse | ours / parse | host's own "
           "| ours / host's own |\n"
           "|---|---:|---:|---:|---:|---:|---:|\n";
    for (const auto& [key, sides] : m_runs) {
        if (!IsHostile(key.first) || !HasBothSides(sides)) continue;
        const double ours = Seconds(sides, "Ours");
        // IsHostile has matched the prefix, so the cut always falls inside the name. The row shows
        // no entry count, so two sizes of one hostile job could be told apart only by their text
        // bytes.
        out << "| " << key.first.substr(std::string("Hostile").size()) << " | "
            << Thousands(Counter(sides, "Ours", "text_bytes")) << " | " << PageDuration(ours) << " | "
            << PageDuration(Seconds(sides, "Floor")) << " | " << Ratio(ours, Seconds(sides, "Floor")) << " | "
            << PageDuration(Seconds(sides, "Host")) << " | " << Ratio(ours, Seconds(sides, "Host")) << " |\n";
    }
    out << "\n| threads | ours, reads per second | JSON library alone, reads per second "
           "| ours / JSON library, in turns |\n"
           "|---:|---:|---:|---:|\n";
    for (const auto& [key, sides] : m_runs) {
        // Unlike the tables above, this one does not ask for both sides; a rate that is missing
        // shows as "-".
        if (!OnThreads(key.first)) continue;
        const auto rate = [&sides = sides](const char* side) {
            const double perSecond = Counter(sides, side, "items_per_second");
            return perSecond > 0 ? Thousands(perSecond) : std::string("-");
        };
        out << "| " << key.second << " | " << rate("Ours") << " | " << rate("Floor") << " | " << InTurnsRatio(sides)
            << " |\n";
    }
    // The reader's stages, which only oxel_bench_reader_stages measures.
    bool stagesHeading = false;
    for (const auto& [key, sides] : m_runs) {
        // Each count is 0 or 1 in a map, so the sum is 0 only where no stage was measured for this
        // key.
        if (sides.count("Recognise") + sides.count("RecogniseInTurns") + sides.count("FillInTurns") == 0) continue;
        if (!stagesHeading) {
            out << "\n| entries | recogniser alone | recogniser / host's own, in turns "
                   "| filling / host's own, in turns |\n|---:|---:|---:|---:|\n";
            stagesHeading = true;
        }
        // The recogniser alone is also registered at 1,000,000 entries, where the stages in turns
        // are not, so that row ends in two "-".
        out << "| " << Thousands(static_cast<double>(key.second)) << " | " << PageDuration(Seconds(sides, "Recognise"))
            << " | " << Ratio(Counter(sides, "RecogniseInTurns", "ours_per_host"), 1, "%.3f") << " | "
            << Ratio(Counter(sides, "FillInTurns", "ours_per_host"), 1, "%.3f") << " |\n";
    }
}

}  // namespace oxel_bench
