// The README's option and settings tables against the program's own tables:
// every option and setting the program knows is listed, and none it does
// not know.

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/Settings.h"

namespace hs {
namespace {

using Row = std::vector<std::string>;  // the cells of one table row

// The rows under the table whose header line is `header`, without the rule line.
std::vector<Row> ReadmeTable(const std::string& header) {
    // The path starts from the source folder fixed at build time, so the test does not depend on
    // where it is run. A file that cannot be opened gives no rows, which the callers report as a
    // missing table.
    std::ifstream in(std::string(HORNSNAKE_SOURCE_DIR) + "/README.md");
    std::vector<Row> rows;
    std::string line;
    bool inside = false;
    while (std::getline(in, line)) {
        if (!inside) {
            // The whole line has to match, spaces included; the header itself is not kept as a
            // row.
            inside = line == header;
            continue;
        }
        // The first line that does not begin with a bar ends the table.
        if (line.empty() || line[0] != '|') break;
        if (line.rfind("|---", 0) == 0) continue;
        Row cells;
        // Without the leading bar there is no empty first cell: "| a | b |" gives " a " and " b ".
        // The spaces stay in the cells, and a bar inside a cell would split it.
        std::stringstream s(line.substr(1));
        for (std::string cell; std::getline(s, cell, '|');) cells.push_back(cell);
        rows.push_back(cells);
    }
    return rows;
}

// The first word of every `quoted` span in a cell.
std::vector<std::string> QuotedWords(const std::string& cell) {
    std::vector<std::string> words;
    // A cell with `--profile folder` and `-h` gives --profile and -h. An opening quote without a
    // partner ends the search.
    for (size_t open = cell.find('`'); open != std::string::npos; open = cell.find('`', open + 1)) {
        size_t close = cell.find('`', open + 1);
        if (close == std::string::npos) break;
        std::string span = cell.substr(open + 1, close - open - 1);
        words.push_back(span.substr(0, span.find(' ')));
        // Goes on behind the closing quote, so that it is not taken for the next opening one.
        open = close;
    }
    return words;
}

TEST(ReadmeTablesTest, TheOptionTableListsEveryOptionAndNoOther) {
    const std::vector<Row> rows = ReadmeTable("| Option | Meaning |");
    ASSERT_FALSE(rows.empty()) << "no option table in README.md";
    std::set<std::string> listed;
    for (const Row& row : rows)
        for (const std::string& word : QuotedWords(row[0])) listed.insert(word);
    std::set<std::string> known;
    for (const OptionEntry& e : OptionTable()) {
        known.insert(std::string(e.name));
        // An alias counts as a name of its own, so the README has to quote it in the first column
        // too.
        if (!e.alias.empty()) known.insert(std::string(e.alias));
    }
    for (const std::string& name : known) EXPECT_TRUE(listed.count(name)) << name << " is missing from the README";
    for (const std::string& name : listed) EXPECT_TRUE(known.count(name)) << "the README lists " << name << ", the program does not";
}

TEST(ReadmeTablesTest, TheSettingsTableListsEverySettingWithItsDefault) {
    const std::vector<Row> rows = ReadmeTable("| Key | Default | Meaning |");
    ASSERT_FALSE(rows.empty()) << "no settings table in README.md";
    const Settings defaults;
    std::set<std::string> listed;
    for (const Row& row : rows) {
        // The cells are read by index below, so a row of another width has to stop the test here.
        ASSERT_EQ(row.size(), 3u);
        for (const std::string& name : QuotedWords(row[0])) {
            listed.insert(name);
            const SettingEntry* entry = nullptr;
            for (const SettingEntry& e : SettingTable())
                if (e.name == name) entry = &e;
            if (!entry) {
                ADD_FAILURE() << "the README lists the setting " << name << ", the program does not";
                // There is no entry to compare the default and the meaning with, so the remaining
                // names are checked instead.
                continue;
            }
            const std::string shown = entry->Show(defaults);
            // An empty default is written as the word empty at the very start of the cell, after
            // its one space. Any other default only has to occur somewhere in the cell.
            if (shown.empty()) EXPECT_EQ(row[1].find(" empty"), 0u) << name << ": " << row[1];
            else EXPECT_NE(row[1].find(shown), std::string::npos) << name << ": " << row[1];
            EXPECT_EQ(row[2].find("no effect yet") != std::string::npos, !entry->noEffectYet.empty())
                << name << ": " << row[2];
        }
    }
    // The other direction: settings of the program that no row has named.
    for (const SettingEntry& e : SettingTable())
        EXPECT_TRUE(listed.count(std::string(e.name))) << e.name << " is missing from the README";
}

}  // namespace
}  // namespace hs
