/*
 * Reads the translation table, a text file with cells parted by bars, into one dictionary per
 * language. The first line that is neither blank nor a comment names the languages, and each later
 * one gives a key and its text in every language, in the same order. A malformed table throws an
 * AssetError, so a pool that is returned has a text for each key in each language.
 */
#include "packages/localization/LocalizationPool.h"

#include <algorithm>
#include <sstream>

#include <fmt/core.h>

#include "engine/core/Errors.h"
#include "engine/core/Resources.h"

namespace hh {
namespace {

std::string CellText(std::string cell) {
    constexpr const char* kBlanks = " \t\r";
    cell.erase(0, cell.find_first_not_of(kBlanks));
    // For a cell of blanks only, the line above has erased everything, and npos + 1 wraps to 0,
    // which is harmless on an empty string.
    cell.erase(cell.find_last_not_of(kBlanks) + 1);
    // Turns a backslash followed by n, as typed in the file, into a real line break.
    for (auto at = cell.find("\\n"); at != std::string::npos; at = cell.find("\\n", at)) cell.replace(at, 2, "\n");
    return cell;
}

std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    std::istringstream stream(line);
    // A bar at the very end adds no cell, so "a|b|" gives two, but "a||b" gives three with an
    // empty one between.
    for (std::string cell; std::getline(stream, cell, '|');) cells.push_back(CellText(cell));
    return cells;
}

}  // namespace

LocalizationPool LocalizationPool::Load() {
    LocalizationPool pool;
    auto& languages = pool.localizationDictionaries;
    std::istringstream file(Resources::Read(kPath));
    int lineNumber = 0;
    for (std::string line; std::getline(file, line);) {
        ++lineNumber;
        if (CellText(line).empty() || line.starts_with('#')) continue;
        const auto cells = Cells(line);
        if (languages.empty()) {
            // The first cell only heads the key column: "key|EN|FR" makes two languages, and each
            // later line then needs three cells.
            for (std::size_t i = 1; i < cells.size(); ++i) languages.emplace_back().language = cells[i];
            continue;
        }
        if (cells.size() != languages.size() + 1 || std::ranges::any_of(cells, &std::string::empty)) {
            throw AssetError(kPath, fmt::format("line {}: expected a key and {} texts", lineNumber, languages.size()));
        }
        for (std::size_t i = 0; i < languages.size(); ++i) {
            if (!languages[i].dictionaries.emplace(cells[0], cells[i + 1]).second) {
                throw AssetError(kPath, fmt::format("line {}: the key {} is given twice", lineNumber, cells[0]));
            }
        }
    }
    // Every other language falls back to English, so without it the game would show blank texts.
    if (std::ranges::none_of(languages, [](const auto& set) { return set.language == "EN"; })) {
        throw AssetError(kPath, "needs a first line of languages with EN among them");
    }
    // The check above has already thrown if there are no languages, so front() exists. Each line
    // of texts fills all languages, so looking at the first is enough.
    if (languages.front().dictionaries.empty()) throw AssetError(kPath, "holds no texts");
    return pool;
}

}  // namespace hh
