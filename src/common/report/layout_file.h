#pragma once

#include <toml++/toml.h>

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "common/report/notation.h"
#include "common/table/files.h"

namespace vurevidi::paper {

inline constexpr std::string_view layoutExtension = ".toml";

/// A layout's keys laid over those of its bases, with its changes to their columns and rows made.
toml::table readLayoutFile(const std::string& name, const Path& paperFolder);

/// Typed reading of one table of a layout file. An absent key reads as blank; an unknown key, a value of
/// the wrong type or a number beyond `largestMeasure` throws `Error`.
class Keys {
public:
    Keys(const toml::table& table, std::initializer_list<std::string_view> known);

    const toml::node* find(std::string_view key) const { return table_.get(key); }
    std::string text(std::string_view key) const;
    double number(std::string_view key, double otherwise = 0) const;
    bool flag(std::string_view key, bool otherwise = false) const;
    /// A single item counts as a list of one.
    Strings texts(std::string_view key) const;
    std::vector<double> numbers(std::string_view key) const;
    std::vector<const toml::table*> tables(std::string_view key) const;
    std::map<std::string, std::string> namedTexts(std::string_view key) const;

private:
    const toml::table& table_;
};

[[noreturn]] void failOnKey(std::string_view key);

}  // namespace vurevidi::paper
