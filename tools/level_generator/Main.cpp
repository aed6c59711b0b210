/*
 * Command-line tool that loads recipes, generates levels and writes the outputs whose folders were
 * given. A series file switches it to generating only the series in that file; otherwise it makes
 * the core levels and then the extras. Any exception is printed to standard error and ends the run
 * with 1.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "level_generator/LevelGenerator.h"
#include "level_generator/output/Output.h"

int main(int argc, char** argv) {
    using namespace veltrix::level_generator;

    std::string recipeFolder;
    std::string shareFolder;
    std::string sheetFolder;
    std::string descriptionFolder;
    std::string seriesFile;
    CLI::App app("Makes the game's levels from their recipes.");
    app.add_option("recipes", recipeFolder, "The folder of recipes")->required()->check(CLI::ExistingDirectory);
    app.add_option("--share", shareFolder, "Writes the files of the game and of its back end under this folder");
    app.add_option("--sheets", sheetFolder, "Writes contact sheets of all levels, as SVG, into this folder");
    app.add_option("--describe", descriptionFolder, "Writes each core level's JSON description into this folder");
    app.add_option("--series", seriesFile, "Makes a live-ops module's series of this file instead of the core levels")
        ->check(CLI::ExistingFile);
    // Returns from main here on bad arguments or a request for help.
    CLI11_PARSE(app, argc, argv);

    try {
        const Recipes recipes = Recipes::Load(recipeFolder);
        // This mode returns before the core levels are made, and it does not use the share folder.
        if (!seriesFile.empty()) {
            for (const Series& series : Recipes::LoadSeries(seriesFile)) {
                const auto levels = GenerateSeries(recipes, series);
                if (!sheetFolder.empty()) WriteContactSheets(sheetFolder, series.name, levels);
                // Each series gets its own subfolder, so a series "spring" under "out" goes to
                // "out/spring" and series do not mix.
                if (!descriptionFolder.empty()) WriteDescriptions(descriptionFolder + "/" + series.name, levels);
            }
            return 0;
        }
        // The whole core series is generated before the first write, so a level that fails here
        // leaves no output.
        const auto core = GenerateSeries(recipes, recipes.core);
        if (!shareFolder.empty()) WriteCoreLevels(shareFolder, recipes.version, core);
        if (!sheetFolder.empty()) WriteContactSheets(sheetFolder, recipes.core.name, core);
        if (!descriptionFolder.empty()) WriteDescriptions(descriptionFolder, core);
        // Extras are generated and written one series at a time, so a later failure leaves the
        // earlier files in place. Descriptions are written for the core levels only.
        for (const Series& series : recipes.extras) {
            const auto levels = GenerateSeries(recipes, series);
            if (!shareFolder.empty()) WriteExtraLevels(shareFolder, series.name, levels);
            if (!sheetFolder.empty()) WriteContactSheets(sheetFolder, series.name, levels);
        }
    } catch (const std::exception& failure) {
        fmt::print(stderr, "level_generator: {}\n", failure.what());
        return 1;
    }
    return 0;
}
