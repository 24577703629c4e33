#include <toml++/toml.h>
#include <QImage>
#include <QPainter>

#include <random>
#include <sstream>

#include "common/report/printing.h"
#include "support/fuzzing.h"

namespace vurevidi::test {
namespace {

/// The pieces of the notation that a damaged layout is made of.
const std::vector<std::string> words = {
    "{",
    "}",
    "[",
    "]",
    "|",
    " | ",
    "$1",
    "$9",
    "^ | ",
    "< | ",
    "\n",
    "'",
    "\"",
    ",",
    "(",
    ")",
    "-",
    "99999",
    "extends = '_list'\n",
    "extends = ['_card', '_voucher']\n",
    "let.x = 'x + x'\n",
    "let.品名 = '品名 + 品名'\n",
    " when ",
    "[[shade]] ",
    "[[0.01mm]] ",
    "[barcode 10mm] ",
    "[picture] ",
    "[spread] ",
    "[500pt] ",
    "{page}",
    "{pages}",
    "{group_pages}",
    "{sum(數量)}",
    "{running(單價)}",
    "{last(品名)}",
    "replace(品名, '個', '個個')",
    "join(' ', 品名, 品名)",
    ":n2",
    ":words",
    ":z9",
    "fill = true\n",
    "drop = ['名稱']\n",
    "total = ''\n",
    "groups = [{ by = '使用', head = '{使用}', total = '小計', page = true }]\n",
    "page_by = 'row'\n",
    "labels = { across = 3, down = 9, size = [70, 30], gap = [0, 0] }\n",
    "row_height = 0.001\n",
    "margins = [0, 0, 0, 0]\n",
    "paper = [10, 10]\n",
    "seals = ['{accountant}']\n",
    "link = ['編號']\n",
    "div(1, 0, 2)",
    "round(單價, 36)",
    "1e30 * 1e30",
    "rows = ['a | b']\n",
    "footer = '{page} | when page'\n",
};

/// Seeds that reach each part of the notation. The layouts that once crashed or held up the report writer are
/// kept with the other targets' inputs, in fixtures/fuzz/layouts.
std::vector<FuzzInput> seeds() {
    std::vector<FuzzInput> seeds;
    for (std::string& layout : filesOf(fixture("layouts/seeds"))) seeds.push_back({std::move(layout)});
    return seeds;
}

/// Every value of a layout that is not a table or a list.
void collectValues(toml::node& node, std::vector<toml::node*>& values) {
    if (auto* table = node.as_table()) {
        for (auto&& [key, child] : *table) collectValues(child, values);
    } else if (auto* array = node.as_array()) {
        for (toml::node& child : *array) collectValues(child, values);
    } else {
        values.push_back(&node);
    }
}

/// Most inputs stay valid TOML, so that the damage reaches the notation of rows, cells and formulas: a few of
/// the layout's values are changed, and the layout is written out again. The rest are damaged as text.
FuzzInput mutatedLayout(const FuzzInput& seed, unsigned run) {
    std::minstd_rand random(run * 7907 + 3);
    if (random() % 3 == 0) return {mutatedText(seed.at(0), run, words)};
    toml::table layout;
    try {
        layout = toml::parse(seed.at(0));
    } catch (const toml::parse_error&) {
        return {mutatedText(seed.at(0), run, words)};
    }
    std::vector<toml::node*> values;
    collectValues(layout, values);
    for (int changes = 1 + int(random() % 3); changes > 0; --changes) {
        toml::node& value = *values[random() % values.size()];
        if (auto* text = value.as_string()) {
            const toml::node* other = values[random() % values.size()];
            std::string changed =
                random() % 2 && other->is_string() ? **other->as_string() + " " + text->get() : text->get();
            *text = mutatedText(changed, unsigned(random()), words);
        } else if (auto* integer = value.as_integer()) {
            *integer = std::array<std::int64_t, 6>{0, -1, 1, 255, 1 << 30, INT64_MAX}[random() % 6];
        } else if (auto* number = value.as_floating_point()) {
            *number = std::array<double, 7>{0, -1, 1e-9, 0.5, 1e6, NAN, INFINITY}[random() % 7];
        } else if (auto* flag = value.as_boolean()) {
            *flag = !flag->get();
        }
    }
    std::ostringstream written;
    written << layout;
    return {written.str()};
}

using LayoutFuzz = Printing;

// A damaged layout makes its report fail with a message, and never crashes, hangs or exhausts the memory.
TEST_F(LayoutFuzz, ADamagedLayoutIsRefusedOrPrinted) {
    Report report{"", numberedItems(7), {{"gg", "第一聯"}}};
    report.lines = RowSet(numberedItems(4));
    const auto read = [&](const FuzzInput& layout) {
        const Document document = print(layout.at(0), report);
        document.text();
        QImage image(60, 80, QImage::Format_RGB32);
        QPainter painter(&image);
        document.paint(painter, document.pageCount() - 1, 0.25);
    };
    // A seed that is refused would leave the fuzzing on the paths of refusal.
    for (const FuzzInput& seed : seeds()) EXPECT_NO_THROW(read(seed)) << seed.at(0);
    const FuzzOutcome outcome = fuzz("layouts", seeds(), "報表格式「trial」", read, mutatedLayout);
    EXPECT_GT(outcome.taken, 0);
}

}  // namespace
}  // namespace vurevidi::test
