/*
 * Joins the given string tables into one and writes it as language files, a string pack or both;
 * with neither option the run is only a check. Every table is parsed before any output is written,
 * so a malformed one ends the run with exit code 1 and leaves earlier output as it was.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "core/files/File.h"
#include "core/files/Path.h"
#include "localization/Constants.h"
#include "string_packer/StringPack.h"

using namespace veltrix;
using namespace veltrix::localization;

namespace {

StringTable Read(const std::string& path) {
    try {
        return StringTable::Parse(core::File::ReadAllText(path));
    } catch (const std::exception& error) {
        // The parser gets only the text, so the path is added here to tell which table failed.
        throw std::runtime_error(path + ": error:\n" + error.what());
    }
}

StringTable Merge(const std::vector<std::string>& paths) {
    StringTable merged;
    for (const std::string& path : paths) {
        StringTable table = Read(path);
        // Moves over only the rows whose keys are new, so what stays in `table` is just the
        // duplicates, which the loop below reports. With "ok" in tables A and B, in that order,
        // A's row is kept and B's draws the warning.
        merged.rows.merge(table.rows);
        for (const auto& [key, row] : table.rows) {
            fmt::print(stderr, "{}: warning: \"{}\" is in an earlier table too, which wins\n", path, key);
        }
    }
    return merged;
}

void WriteLanguageFiles(const StringTable& table, const std::string& folder) {
    // One index picks both the file's name and the table's column, so the two must share one
    // order.
    for (size_t column = 0; column < kShippedLanguages.size(); ++column) {
        const std::string name = fmt::format("{}{}", kShippedLanguages[column].code, constants::kBinaryExtension);
        core::File::WriteAtomically(core::Path::Combine(folder, name), table.ToBinaryForm(column));
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> tables;
    std::vector<std::string> checked;
    std::string languagesFolder;
    std::string pack;
    bool hashKeys = false;
    CLI::App app("Checks string tables, and joins them into language files or a string pack");
    app.add_option("tables", tables, "The tables to join")->required();
    app.add_option("--languages", languagesFolder, "Writes a file for each language into this folder");
    app.add_option("--pack", pack, "Writes a string pack to this package file");
    app.add_flag("--hash-keys", hashKeys, "The pack holds hashes in place of keys");
    app.add_option("--check", checked, "Further tables, which are only checked");
    CLI11_PARSE(app, argc, argv);

    try {
        // The result is dropped, as a malformed table throws.
        for (const std::string& path : checked) Read(path);
        const StringTable table = Merge(tables);
        if (!languagesFolder.empty()) WriteLanguageFiles(table, languagesFolder);
        if (!pack.empty()) {
            core::File::WriteAtomically(
                pack, string_packer::PackStrings(table, hashKeys ? AlpkvKeyMode::Hash : AlpkvKeyMode::String));
        }
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
