#include "common/report/layout_file.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "common/value/embedded.h"
#include "common/value/error.h"

namespace vurevidi::paper {
namespace {

template <class Type>
Type valueOf(const toml::node& node, std::string_view key) {
    const auto value = node.value<Type>();
    if (!value) failOnKey(key);
    return *value;
}

std::vector<const toml::node*> itemsOf(const toml::node* node) {
    if (!node) return {};
    if (!node->is_array()) return {node};
    std::vector<const toml::node*> items;
    for (const toml::node& item : *node->as_array()) items.push_back(&item);
    return items;
}

template <class Type>
std::vector<Type> valuesOf(const toml::node* node, std::string_view key) {
    std::vector<Type> values;
    for (const toml::node* item : itemsOf(node)) values.push_back(valueOf<Type>(*item, key));
    return values;
}

/// Every number of a layout is a length, a size or a count that some paper can hold.
double measured(double number, std::string_view key) {
    if (!(std::abs(number) <= largestMeasure)) failOnKey(key);
    return number;
}

const toml::table& tableOf(const toml::node& node, std::string_view key) {
    if (!node.is_table()) failOnKey(key);
    return *node.as_table();
}

/// Far more than any layout needs.
constexpr std::uint64_t largestFile = 256 * 1024;
constexpr std::size_t longestLineage = 32;

/// A layout's name is a path below the paper folder, or the name of a carried layout: never one that leads
/// out of the folder. Written with `\` or `/`, it is given with `/`.
std::string layoutName(const std::string& written) {
    std::string name;
    const auto refuse = [&] {
        throw Error("「" + written + "」不是報表格式的名稱：只能指 paper 資料夾裡的格式");
    };
    std::size_t start = 0;
    do {
        const std::size_t end = std::min(written.find_first_of("/\\", start), written.size());
        const std::string_view part = std::string_view(written).substr(start, end - start);
        if (part.empty() || part == "." || part == ".." || part.find(':') != part.npos) refuse();
        (name += name.empty() ? "" : "/") += part;
        start = end + 1;
    } while (start <= written.size());
    return name;
}

std::string contentsOf(const std::string& file, const Path& paperFolder) {
    if (!paperFolder.empty()) {
        const Path own = disk().resolve(paperFolder, file);
        if (disk().exists(own)) {
            if (disk().size(own) > largestFile)
                throw Error("「" + file + "」大於 " + std::to_string(largestFile / 1024) +
                            " KB，不是報表格式");
            return disk().read(own);
        }
    }
    for (const auto& [name, contents] : embedded::paper()) {
        if (folded(name) == folded(file)) return std::string(contents);
    }
    throw Error("找不到檔案「" + file + "」");
}

toml::table parsed(const std::string& name, const Path& paperFolder) {
    const std::string file = name + std::string(layoutExtension);
    try {
        return toml::parse(contentsOf(file, paperFolder));
    } catch (const toml::parse_error& error) {
        throw Error("「" + file + "」第 " + std::to_string(error.source().begin.line) + " 行有誤（" +
                    std::string(error.description()) + "）");
    }
}

/// Tables are merged key by key; everything else is replaced.
void overlay(toml::table& base, const toml::table& variant) {
    for (const auto& [key, node] : variant) {
        toml::table* inherited = base.get_as<toml::table>(key);
        if (inherited && node.is_table()) {
            overlay(*inherited, *node.as_table());
        } else {
            node.visit([&](const auto& value) { base.insert_or_assign(key, value); });
        }
    }
}

/// A column is called by its head or an upper level of it, a statement's row by its first cells.
bool isCalled(std::string_view line, std::string_view name) {
    std::string withoutOptions;
    if (line.starts_with("[[")) {
        withoutOptions = line;
        takeOptions(withoutOptions, "[[", "]]");
        line = withoutOptions;
    }
    if (!line.starts_with(name)) return false;
    const std::size_t rest = line.find_first_not_of(' ', name.size());
    return rest == line.npos || line[rest] == '|' || line[rest] == '/';
}

/// The columns and rows of a layout while its changes are made, each read and written back once.
class ChangedLines {
public:
    explicit ChangedLines(toml::table& layout) : layout_(layout) {}

    /// Makes one of the changes "drop", "replace", "before" and "after" to the first run of lines of that
    /// name.
    void change(std::string_view kind, std::string_view name, const Strings& added) {
        const auto isMeant = [&](const std::string& line) { return isCalled(line, name); };
        for (Strings& lines : {std::ref(columns_), std::ref(rows_)}) {
            const auto first = std::ranges::find_if(lines, isMeant);
            if (first == lines.end()) continue;
            const auto end = std::find_if_not(first, lines.end(), isMeant);
            const auto at = kind == "before" ? first : kind == "after" ? end : lines.erase(first, end);
            lines.insert(at, added.begin(), added.end());
            changed_[&lines == &rows_] = true;
            return;
        }
        throw Error(std::string(kind) + " 找不到欄或列「" + std::string(name) + "」");
    }

    void writeBack() {
        for (const bool isRows : {false, true}) {
            if (!changed_[isRows]) continue;
            toml::array lines;
            for (const std::string& line : isRows ? rows_ : columns_) lines.push_back(line);
            layout_.insert_or_assign(isRows ? "rows" : "columns", std::move(lines));
        }
    }

private:
    toml::table& layout_;
    Strings columns_ = valuesOf<std::string>(layout_.get("columns"), "columns");
    Strings rows_ = valuesOf<std::string>(layout_.get("rows"), "rows");
    bool changed_[2] = {false, false};
};

void makeChanges(toml::table& layout) {
    if (!layout.contains("before") && !layout.contains("after") && !layout.contains("replace") &&
        !layout.contains("drop")) {
        return;
    }
    ChangedLines lines(layout);
    for (const std::string_view kind : {"before", "after", "replace"}) {
        if (!layout.contains(kind)) continue;
        const toml::table changes = tableOf(*layout.get(kind), kind);
        layout.erase(kind);
        for (const auto& [name, added] : changes)
            lines.change(kind, name, valuesOf<std::string>(&added, kind));
    }
    for (const std::string& name : valuesOf<std::string>(layout.get("drop"), "drop"))
        lines.change("drop", name, {});
    layout.erase("drop");
    lines.writeBack();
}

/// Each end of a written list of bases, once: a base named again is already merged, and the later wins.
Strings lastOfEach(const Strings& bases) {
    Strings once;
    for (auto base = bases.rbegin(); base != bases.rend(); ++base) {
        if (!std::ranges::count(once, *base)) once.insert(once.begin(), *base);
    }
    return once;
}

/// The layouts read for one report. Each file is read and merged with its bases once, however many layouts
/// name it, so that the cost grows with the files and not with the ways between them.
class Lineage {
public:
    explicit Lineage(const Path& paperFolder) : paperFolder_(paperFolder) {}

    const toml::table& merged(const std::string& written) {
        const std::string name = layoutName(written);
        if (const auto done = done_.find(folded(name)); done != done_.end()) return done->second;
        if (std::ranges::count(open_, folded(name))) throw Error("「" + name + "」延伸了自己");
        if (open_.size() == longestLineage)
            throw Error("「" + name + "」的延伸超過 " + std::to_string(longestLineage) + " 層");
        open_.push_back(folded(name));

        const toml::table own = parsed(name, paperFolder_);
        toml::table layout;
        for (const std::string& base : lastOfEach(valuesOf<std::string>(own.get("extends"), "extends")))
            overlay(layout, merged(base));
        overlay(layout, own);
        layout.erase("extends");
        makeChanges(layout);

        open_.pop_back();
        return done_[folded(name)] = std::move(layout);
    }

private:
    Path paperFolder_;
    std::map<std::string, toml::table> done_;
    /// Those being merged now, which none of their bases may name again.
    Strings open_;
};

}  // namespace

toml::table readLayoutFile(const std::string& name, const Path& paperFolder) {
    return Lineage(paperFolder).merged(name);
}

void failOnKey(std::string_view key) {
    throw Error("設定「" + std::string(key) + "」的值有誤");
}

Keys::Keys(const toml::table& table, std::initializer_list<std::string_view> known) : table_(table) {
    for (const auto& [key, node] : table) {
        if (!std::ranges::count(known, key.str()))
            throw Error("沒有這樣的設定「" + std::string(key.str()) + "」");
    }
}

std::string Keys::text(std::string_view key) const {
    return find(key) ? valueOf<std::string>(*find(key), key) : "";
}

double Keys::number(std::string_view key, double otherwise) const {
    return find(key) ? measured(valueOf<double>(*find(key), key), key) : otherwise;
}

bool Keys::flag(std::string_view key, bool otherwise) const {
    return find(key) ? valueOf<bool>(*find(key), key) : otherwise;
}

Strings Keys::texts(std::string_view key) const {
    return valuesOf<std::string>(find(key), key);
}

std::vector<double> Keys::numbers(std::string_view key) const {
    std::vector<double> numbers = valuesOf<double>(find(key), key);
    for (const double number : numbers) measured(number, key);
    return numbers;
}

std::vector<const toml::table*> Keys::tables(std::string_view key) const {
    std::vector<const toml::table*> tables;
    for (const toml::node* item : itemsOf(find(key))) tables.push_back(&tableOf(*item, key));
    return tables;
}

std::map<std::string, std::string> Keys::namedTexts(std::string_view key) const {
    std::map<std::string, std::string> texts;
    for (const toml::table* table : tables(key)) {
        for (const auto& [name, node] : *table) texts.emplace(name.str(), valueOf<std::string>(node, name));
    }
    return texts;
}

}  // namespace vurevidi::paper
