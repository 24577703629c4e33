#include "prints.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <chrono>
#include <fstream>
#include <sstream>

#include "common/forms/preview.h"
#include "records/installation.h"
#include "sample/sample_register.h"
#include "screen_table.h"
#include "support/driver.h"

namespace vurevidi::bench {
namespace {

using benchmark::State;
using test::Driver;

constexpr const char* printArgument = "--print-memory-of";

/// The long documents of the movable register, each as a clerk prints it whole.
struct LongPrint {
    const char* name;
    const char* screen;
    std::vector<const char*> clicks;
    /// The question that the last click asks, if any.
    const char* question = nullptr;
};

const std::map<std::string, LongPrint>& longPrints() {
    static const std::map<std::string, LongPrint> prints{
        {"cards", {"甲式財產卡", "yb4", {"甲式財產卡", "全部列印", "開始列印"}}},
        {"ledger", {"明細分類帳卡", "yb5", {"全部列印"}, "確認列印全部"}},
        {"list", {"財產明細清冊", "yb5", {"財產明細清冊", "全部列印"}, "確認列印全部"}},
    };
    return prints;
}

/// Opens the screen, asks for the whole document and leaves it with the desktop.
const Document& documentOf(Driver& clerk, const LongPrint& print) {
    clerk.open(menuScreens().byName.at(print.screen));
    for (std::size_t click = 0; click < print.clicks.size(); ++click) {
        if (click + 1 == print.clicks.size() && print.question) clerk.expect(print.question);
        clerk.click(print.clicks[click]);
    }
    return clerk.printed();
}

void paintFirstPage(const Document& document) {
    QImage page(1200, 850, QImage::Format_RGB32);
    QPainter painter(&page);
    document.paint(painter, 0, 4);
}

/// The sample register of the size under test, made once.
const Path& registerOf(const State& state) {
    static std::map<std::int64_t, test::ScratchFolder> folders;
    const auto [place, isNew] = folders.try_emplace(state.range(0));
    if (isNew) writeSampleRegister(place->second.path(), int(state.range(0)));
    return place->second.path();
}

double statusMiB(const char* field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        std::istringstream fields(line);
        std::string name;
        double kibibytes = 0;
        if (fields >> name >> kibibytes && name == field) return kibibytes / 1024;
    }
    return 0;
}

/// Peak and lasting memory of one print, in a process of its own: "before after peak".
std::vector<double> memoryOf(const std::string& print, const Path& folder, const Path& pdf) {
    std::string printed;
    runProgram("/proc/self/exe", {printArgument, print, folder.string(), pdf.string()},
               [&](std::string_view out) { printed += out; });
    std::istringstream figures(printed);
    std::vector<double> read(3);
    for (double& figure : read) {
        if (!(figures >> figure)) throw Error(printed);
    }
    return read;
}

/// The screen makes the document, then it is written to a PDF page by page, as the clerk's print to a file
/// does. The counters give the time from the click to the painted first page, pages a second, the peak of a
/// process that also opens and closes the preview, and what that process still holds once the screen is
/// closed, beside what it held with the screen open before the print.
void printToPdf(State& state, const std::string& name) {
    const LongPrint& print = longPrints().at(name);
    const Path& folder = registerOf(state);
    const test::ScratchFolder output;
    const Path pdf = output.path() / "out.pdf";
    int pages = 0;
    {
        Driver clerk(folder);
        const auto start = std::chrono::steady_clock::now();
        const Document document = documentOf(clerk, print);
        paintFirstPage(document);
        const std::chrono::duration<double, std::milli> firstPage = std::chrono::steady_clock::now() - start;
        state.counters["first_page_ms"] = firstPage.count();
        pages = document.pageCount();
        for (auto _ : state) document.writePdf(pdf);
        while (clerk.isOpen()) delete WorkScreen::front();
    }
    state.SetLabel(print.name);
    state.counters["pages"] = pages;
    state.counters["pages_per_s"] = benchmark::Counter(pages, benchmark::Counter::kIsIterationInvariantRate);
    try {
        const std::vector<double> memory = memoryOf(name, folder, pdf);
        state.counters["before_MiB"] = memory[0];
        state.counters["after_MiB"] = memory[1];
        state.counters["peak_MiB"] = memory[2];
    } catch (const Error& error) {
        state.SkipWithError(error.what());
    }
}

void print_cards(State& state) {
    printToPdf(state, "cards");
}
void print_ledger(State& state) {
    printToPdf(state, "ledger");
}
void print_list(State& state) {
    printToPdf(state, "list");
}

BENCHMARK(print_cards)
    ->Arg(10'000)
    ->Arg(100'000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(print_ledger)
    ->Arg(10'000)
    ->Arg(100'000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(print_list)->Arg(10'000)->Arg(100'000)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

bool isPrintMemoryRun(int argc, char** argv) {
    return argc == 5 && std::string_view(argv[1]) == printArgument;
}

int printMemory(char** argv) {
    const Path folder = argv[3], pdf = argv[4];
    double before = 0;
    {
        Driver clerk(folder);
        clerk.open(menuScreens().byName.at(longPrints().at(argv[2]).screen));
        before = statusMiB("VmRSS:");
        delete WorkScreen::front();
        {
            const Document document = documentOf(clerk, longPrints().at(argv[2]));
            clerk.desktop.prints.clear();
            {
                PreviewDialog preview(document);
                preview.show();
                paintFirstPage(document);
            }
            document.writePdf(pdf);
        }
        while (clerk.isOpen()) delete WorkScreen::front();
        clerk.root.closeAll();
    }
    // As the screen's print does once its document is gone.
    returnFreedMemory();
    std::printf("%f %f %f\n", before, statusMiB("VmRSS:"), statusMiB("VmHWM:"));
    return 0;
}

}  // namespace vurevidi::bench
