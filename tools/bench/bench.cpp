// Measures the program's heavy work on sample registers of 10,000 and 100,000 holdings, in real time.
// Every iteration starts with no table in memory, except in `save`, which works on an open screen.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QPainter>
#include <chrono>
#include <fstream>
#include <sstream>

#include "depreciation/engine/builders.h"
#include "depreciation/government/run.h"
#include "depreciation/government/year_end.h"
#include "depreciation/schoolfund/month_end.h"
#include "depreciation/schoolfund/statements.h"
#include "depreciation/software/statements.h"
#include "floors.h"
#include "foundation/reports.h"
#include "prints.h"
#include "private/periodic_reports.h"
#include "records/installation.h"
#include "records/movable.h"
#include "reports/periodic/statement.h"
#include "reports/periodic/statement_options.h"
#include "sample/sample_register.h"
#include "screen_table.h"
#include "shell/backup.h"
#include "software_register.h"
#include "support/driver.h"

namespace vurevidi::bench {
namespace {

using benchmark::State;
using test::Driver;
using Work = std::function<void()>;

constexpr const char* peakArgument = "--peak-of";
constexpr const char* runsArgument = "--write-runs";

const worksheet::ChosenMonth december = worksheet::ChosenMonth::of("114", 12);

/// Waits until the disk holds all that was written, so that the files a benchmark sets up are not still
/// being written while the work that follows is timed.
void settleDisk() {
    ::sync();
}

/// The sample register of the size under test, made once.
const Path& registerOf(const State& state) {
    static std::map<std::int64_t, test::ScratchFolder> folders;
    const auto [place, isNew] = folders.try_emplace(state.range(0));
    if (isNew) {
        writeSampleRegister(place->second.path(), int(state.range(0)));
        settleDisk();
    }
    return place->second.path();
}

/// Times `work`; `tidy` runs before each go, outside the clock.
void measure(State& state, const Work& tidy, const Work& work) {
    for (auto _ : state) {
        state.PauseTiming();
        tidy();
        state.ResumeTiming();
        work();
    }
}

/// Tries each candidate, then measures the slowest and names it.
void measureSlowest(State& state, const Work& tidy, const std::map<std::string, Work>& candidates) {
    std::map<std::chrono::nanoseconds, std::string> byTime;
    for (const auto& [name, work] : candidates) {
        tidy();
        const auto start = std::chrono::steady_clock::now();
        work();
        byTime[std::chrono::steady_clock::now() - start] = name;
    }
    const std::string& slowest = byTime.rbegin()->second;
    state.SetLabel(slowest);
    measure(state, tidy, candidates.at(slowest));
}

void closeScreens(Driver& clerk) {
    while (clerk.isOpen()) delete WorkScreen::front();
    clerk.desktop.prints.clear();
    clerk.root.closeAll();
}

void read_floor(State& state) {
    const Path folder = registerOf(state) / "d1";
    for (auto _ : state) readPlainly(folder);
}

void batch(State& state) {
    DataRoot root(registerOf(state));
    measure(
        state, [&] { root.closeAll(); },
        [&] {
            const depreciation::IndexedRegister assets(root, WorkArea::General);
            benchmark::DoNotOptimize(折舊計算_批次(assets, december.period.end));
        });
}

void month_end_floor(State& state) {
    RecordingFiles files;
    {
        DataRoot root(registerOf(state), files);
        schoolfund::runMonthEnd(root, december);
    }
    std::optional<test::ScratchFolder> target;
    measure(
        state, [&] { target.emplace(); }, [&] { files.replayPlainly(target->path()); });
}

void month_end(State& state) {
    DataRoot root(registerOf(state));
    measure(
        state, [&] { root.closeAll(); }, [&] { schoolfund::runMonthEnd(root, december); });
    // The highest of the whole process so far, so an upper bound.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MiB"] = double(usage.ru_maxrss) / 1024;
}

/// The sample register as a local government's, with a residual of a tenth.
void writeGovernmentRegister(const Path& folder, int holdings) {
    writeSampleRegister(folder, holdings);
    DataRoot root(folder);
    updateSettings(root, [](Settings& settings) {
        settings.地 = true;
        settings.百分比 = 0.1_dec;
    });
}

/// The sample register of the size under test as a local government's, made once.
const Path& governmentRegisterOf(const State& state) {
    static std::map<std::int64_t, test::ScratchFolder> folders;
    const auto [place, isNew] = folders.try_emplace(state.range(0));
    if (isNew) {
        writeGovernmentRegister(place->second.path(), int(state.range(0)));
        settleDisk();
    }
    return place->second.path();
}

/// A government unit's whole run of the period that ends with December: the register read once, the worksheet
/// of each month, and everything that the run writes.
void runGovernment(DataRoot& root, government::PeriodKind kind, int months) {
    const worksheet::ChosenMonth chosen{
        .year = december.year,
        .month = december.month,
        .period = {(Month(december.period.start) + 1 - months).firstDay(), december.period.end}};
    government::runDepreciation(root, kind, chosen);
}

void measureGovernmentRun(State& state, government::PeriodKind kind, int months) {
    DataRoot root(governmentRegisterOf(state));
    measure(
        state, [&] { root.closeAll(); }, [&] { runGovernment(root, kind, months); });
}

void government_month(State& state) {
    measureGovernmentRun(state, government::PeriodKind::month, 1);
}
void government_quarter(State& state) {
    measureGovernmentRun(state, government::PeriodKind::quarter, 3);
}
void government_half_year(State& state) {
    measureGovernmentRun(state, government::PeriodKind::halfYear, 6);
}

/// The year end of the year that December ends: December's worksheet and everything that it writes.
void government_year_end(State& state) {
    DataRoot root(governmentRegisterOf(state));
    measure(
        state, [&] { root.closeAll(); },
        [&] { government::runYearEnd(root, december.period.end.rocYear()); });
}

/// A software register of the size under test, made once.
const Path& softwareRegisterOf(const State& state) {
    static std::map<std::int64_t, test::ScratchFolder> folders;
    const auto [place, isNew] = folders.try_emplace(state.range(0));
    if (isNew) {
        writeSoftwareRegister(place->second.path(), int(state.range(0)));
        settleDisk();
    }
    return place->second.path();
}

/// The software balance table of December: the register read, the amortisation at the end of November and of
/// December, the month's workbook and the statement's lines.
void software_month(State& state) {
    DataRoot root(softwareRegisterOf(state));
    measure(
        state, [&] { root.closeAll(); },
        [&] { benchmark::DoNotOptimize(software::balanceTableReport(root, december.period.end)); });
}

/// The backup set of the register under test, made once.
const Path& backupOf(const State& state) {
    static std::map<std::int64_t, test::ScratchFolder> folders;
    const auto [place, isNew] = folders.try_emplace(state.range(0));
    if (isNew) {
        DataRoot root(registerOf(state));
        shell::backUp(root, place->second.path(), systemTime());
        settleDisk();
    }
    return place->second.path();
}

void restore(State& state) {
    const Path& backup = backupOf(state);
    DataRoot root(registerOf(state));
    measure(
        state, [] {},
        [&] {
            if (const auto failed = shell::restore(root, backup).failedUpgrade)
                state.SkipWithError(failed->c_str());
        });
}

/// A copy of the register whose batches and holdings lack the field that the newest layouts added, so that
/// the login's upgrades change every one of them.
const Path& olderInstallationOf(const State& state) {
    static std::map<std::int64_t, test::ScratchFolder> folders;
    const auto [place, isNew] = folders.try_emplace(state.range(0));
    if (isNew) {
        using std::filesystem::copy_options;
        std::filesystem::copy(registerOf(state), place->second.path(),
                              copy_options::recursive | copy_options::overwrite_existing);
        DataRoot root(place->second.path());
        for (const WorkArea area : workAreas) {
            for (const auto& [table, added] :
                 {std::pair{batchTable.path(area), "註"}, std::pair{holdingTable.path(area), "來源"}}) {
                root.change(table, [&](Dbf& stored) {
                    FieldSpecs fields = stored.fields();
                    std::erase_if(fields, [&](const FieldSpec& field) { return field.name == added; });
                    stored.restructure(fields);
                });
                root.closeAll();
            }
        }
        settleDisk();
    }
    return place->second.path();
}

/// The highest memory of one piece of work, in a process of its own: "restore", "upgrade" or one of
/// `peakRuns`.
double peakMiBOf(const std::string& work, const Path& folder, const Path& backup) {
    std::string printed;
    runProgram("/proc/self/exe", {peakArgument, work, folder.string(), backup.string()},
               [&](std::string_view out) { printed += out; });
    if (printed.find_first_not_of("0123456789.\n") != std::string::npos) throw Error(printed);
    return std::stod(printed);
}

/// The runs whose peak memory is measured, each in a process of its own, on the register it needs.
struct PeakRun {
    const Path& (*registerOf)(const State&);
    std::function<void(DataRoot&)> run;
};

const std::map<std::string, PeakRun>& peakRuns() {
    using government::PeriodKind;
    static const std::map<std::string, PeakRun> runs{
        {"batch",
         {registerOf,
          [](DataRoot& root) {
              const depreciation::IndexedRegister assets(root, WorkArea::General);
              benchmark::DoNotOptimize(折舊計算_批次(assets, december.period.end));
          }}},
        {"month_end", {registerOf, [](DataRoot& root) { schoolfund::runMonthEnd(root, december); }}},
        {"government_month",
         {governmentRegisterOf, [](DataRoot& root) { runGovernment(root, PeriodKind::month, 1); }}},
        {"government_quarter",
         {governmentRegisterOf, [](DataRoot& root) { runGovernment(root, PeriodKind::quarter, 3); }}},
        {"government_half_year",
         {governmentRegisterOf, [](DataRoot& root) { runGovernment(root, PeriodKind::halfYear, 6); }}},
        {"government_year_end",
         {governmentRegisterOf,
          [](DataRoot& root) { government::runYearEnd(root, december.period.end.rocYear()); }}},
        {"software_month",
         {softwareRegisterOf,
          [](DataRoot& root) {
              benchmark::DoNotOptimize(software::balanceTableReport(root, december.period.end));
          }}},
    };
    return runs;
}

/// The peak of each run in a process of its own, and the highest of them as a multiple of the month end's.
void peak_memory(State& state) {
    for (auto _ : state) {
        try {
            double monthEnd = 0, highest = 0;
            for (const auto& [name, run] : peakRuns()) {
                const double peak = peakMiBOf(name, run.registerOf(state), "");
                state.counters[name + "_MiB"] = peak;
                if (name == "month_end") {
                    monthEnd = peak;
                } else {
                    highest = std::max(highest, peak);
                }
            }
            state.counters["highest_over_month_end"] = highest / monthEnd;
        } catch (const Error& error) {
            state.SkipWithError(error.what());
        }
    }
}

/// A restore holds one piece of a file at a time, and the tables that the upgrades then read.
void restore_memory(State& state) {
    const Path& backup = backupOf(state);
    const Path& folder = registerOf(state);
    for (auto _ : state) {
        try {
            state.counters["restore_peak_MiB"] = peakMiBOf("restore", folder, backup);
            state.counters["month_end_peak_MiB"] = peakMiBOf("month_end", folder, backup);
            state.counters["upgrade_peak_MiB"] = peakMiBOf("upgrade", olderInstallationOf(state), backup);
        } catch (const Error& error) {
            state.SkipWithError(error.what());
        }
    }
    std::uint64_t largest = 0, archives = 0;
    for (const char* archived : {"dbf", "d1", "d2", "d3", "d4", "old"}) {
        for (const auto& entry : std::filesystem::directory_iterator(folder / archived))
            largest = std::max<std::uint64_t>(largest, entry.file_size());
    }
    for (const auto& entry : std::filesystem::directory_iterator(backup)) {
        archives += entry.file_size();
    }
    constexpr double mebibyte = 1 << 20;
    state.counters["largest_table_MiB"] = double(largest) / mebibyte;
    state.counters["archives_MiB"] = double(archives) / mebibyte;
}

/// Writes the register that a run of `peakRuns` works on into `folder`, so that what two builds write can be
/// compared file by file: `bench --register-for month_end DIR 10000`, then `bench --peak-of month_end DIR
/// ''`.
int writeRegisterFor(const std::string& work, const Path& folder, int holdings) {
    const auto run = peakRuns().find(work);
    if (run == peakRuns().end()) return 2;
    std::filesystem::create_directories(folder);
    if (run->second.registerOf == registerOf) writeSampleRegister(folder, holdings);
    if (run->second.registerOf == governmentRegisterOf) writeGovernmentRegister(folder, holdings);
    if (run->second.registerOf == softwareRegisterOf) writeSoftwareRegister(folder, holdings);
    return 0;
}

/// Runs one piece of work in this fresh process and prints its peak memory.
int printPeak(const std::string& work, const Path& folder, const Path& backup) {
    {
        DataRoot root(folder);
        if (work == "restore") {
            if (const auto failed = shell::restore(root, backup).failedUpgrade) {
                std::printf("%s\n", failed->c_str());
                return 1;
            }
        }
        if (const auto run = peakRuns().find(work); run != peakRuns().end()) run->second.run(root);
        if (work == "upgrade") upgradeAfterLogin(root);
    }
    // The resource usage would also count the memory of the process that started this one.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        std::istringstream fields(line);
        std::string name;
        double kibibytes = 0;
        if (fields >> name >> kibibytes && name == "VmHWM:") std::printf("%f\n", kibibytes / 1024);
    }
    return 0;
}

/// Makes a register of 10,000 holdings for each run of `peakRuns` in a folder of its name below `folder`, and
/// runs it there, so that what each writes can be compared byte for byte with what another build writes
/// (`diff -r`).
int writeRuns(const Path& folder) {
    for (const auto& [name, run] : peakRuns()) {
        const Path place = folder / name;
        if (const int failed = writeRegisterFor(name, place, 10'000)) return failed;
        DataRoot root(place);
        run.run(root);
    }
    return 0;
}

void open_screen(State& state) {
    Driver clerk(registerOf(state));
    clerk.files.waitsForDisk = true;
    std::map<std::string, Work> screens;
    for (const auto& [name, factory] : menuScreens().byName) {
        screens[name] = [&clerk, factory = factory] { clerk.open(factory); };
    }
    measureSlowest(
        state, [&] { closeScreens(clerk); }, screens);
}

/// Built and broken into pages. The periodic statements cover a whole year.
void statement(State& state) {
    DataRoot root(registerOf(state));
    const worksheet::Rows computed = schoolfund::runMonthEnd(root, december);
    const auto paginate = [&](Report report) {
        benchmark::DoNotOptimize(Document(std::move(report), root.pathOf("paper")).pageCount());
    };
    std::map<std::string, Work> statements;
    for (const periodic::StatementOption& option : periodic::statementOptions()) {
        statements["periodic " + std::to_string(option.number)] = [&] {
            paginate(periodic::buildStatement(
                root, {.option = option.number, .period = {Date::roc(114, 1, 1), december.period.end}}));
        };
    }
    for (const schoolfund::StatementOption& option : schoolfund::statementOptions()) {
        statements["school fund " + std::to_string(option.number)] = [&] {
            paginate(std::get<Report>(schoolfund::makeStatement(
                root, computed, {option.number, december.period, december.period.end})));
        };
    }
    measureSlowest(
        state, [&] { root.closeAll(); }, statements);
}

/// A private school's year at cost: the detail table and each of its statements, broken into pages.
void private_periodic(State& state) {
    DataRoot root(registerOf(state));
    const Period year{Date::roc(114, 1, 1), december.period.end};
    using private_school::ReportOption;
    measure(
        state, [&] { root.closeAll(); },
        [&] {
            const private_school::DetailRows detail = private_school::calculateDetail(root, year, year.end);
            for (const ReportOption option : {ReportOption::Balance, ReportOption::ChangeList,
                                              ReportOption::ClassList, ReportOption::ClassListWithFunding}) {
                Report report = private_school::periodicReport(root, {option, year}, detail).value();
                benchmark::DoNotOptimize(Document(std::move(report), root.pathOf("paper")).pageCount());
            }
        });
}

/// The foundation's six reports of a year, from reading the register to the saved work tables.
void foundation_reports(State& state) {
    DataRoot root(registerOf(state));
    const foundation::Period year{Date::roc(114, 1, 1), december.period.end, december.period.end};
    measure(
        state, [&] { root.closeAll(); }, [&] { foundation::buildReports(root, year); });
}

/// From the opening of the screen to the painted page.
void first_page(State& state) {
    Driver clerk(registerOf(state));
    measure(
        state, [&] { closeScreens(clerk); },
        [&] {
            clerk.open(menuScreens().byName.at("yc1"));
            for (const char* step : {"盤點", "使用單位", "全部", "全部日期範圍", "預覽", "開始列印"})
                clerk.click(step);
            QImage page(1200, 850, QImage::Format_RGB32);
            QPainter painter(&page);
            clerk.printed().paint(painter, 0, 4);
        });
    state.counters["pages"] = clerk.printed().pageCount();
}

/// The click on 正確存檔, until the rows are on the disk and the page shows them.
void save(State& state) {
    Driver clerk(registerOf(state));
    clerk.files.waitsForDisk = true;
    clerk.open(menuScreens().byName.at("ya2"));
    clerk.click("編號查詢");
    clerk.type("txt編號", "314010103");
    const Work enter = [&] {
        clerk.click("新增財產");
        clerk.pick("來源區分", "校務基金");
        clerk.type("財產總價", "25000");
        clerk.expect("確認正確存檔??");
    };
    measure(state, enter, [&] { clerk.click("正確存檔"); });
}

void onBothRegisters(benchmark::internal::Benchmark* measured) {
    measured->Arg(10'000)->Arg(100'000)->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(read_floor)->Apply(onBothRegisters);
BENCHMARK(batch)->Apply(onBothRegisters);
BENCHMARK(month_end_floor)->Apply(onBothRegisters);
BENCHMARK(month_end)->Apply(onBothRegisters);
BENCHMARK(government_month)->Apply(onBothRegisters);
BENCHMARK(government_quarter)->Apply(onBothRegisters);
BENCHMARK(government_half_year)->Apply(onBothRegisters);
BENCHMARK(government_year_end)->Apply(onBothRegisters);
BENCHMARK(software_month)->Apply(onBothRegisters);
BENCHMARK(open_screen)->Apply(onBothRegisters);
BENCHMARK(statement)->Apply(onBothRegisters);
BENCHMARK(private_periodic)->Apply(onBothRegisters);
BENCHMARK(foundation_reports)->Apply(onBothRegisters);
BENCHMARK(first_page)->Apply(onBothRegisters);
BENCHMARK(restore)->Apply(onBothRegisters);
BENCHMARK(restore_memory)->Apply(onBothRegisters)->Iterations(1);
BENCHMARK(peak_memory)->Apply(onBothRegisters)->Iterations(1);
// Last, since it adds to the registers.
BENCHMARK(save)->Apply(onBothRegisters);

}  // namespace
}  // namespace vurevidi::bench

int main(int argc, char** argv) {
    if (argc == 5 && std::string_view(argv[1]) == vurevidi::bench::peakArgument)
        return vurevidi::bench::printPeak(argv[2], argv[3], argv[4]);
    if (argc == 5 && std::string_view(argv[1]) == "--register-for")
        return vurevidi::bench::writeRegisterFor(argv[2], argv[3], std::stoi(argv[4]));
    if (argc == 3 && std::string_view(argv[1]) == vurevidi::bench::runsArgument)
        return vurevidi::bench::writeRuns(argv[2]);
    if (vurevidi::bench::isPrintMemoryRun(argc, argv)) {
        std::vector<char*> arguments(argv, argv + argc);
        const auto application = vurevidi::test::startOffScreen(argc, argv);
        return vurevidi::bench::printMemory(arguments.data());
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    const auto application = vurevidi::test::startOffScreen(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
