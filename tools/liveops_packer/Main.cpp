/*
 * Packs a live-ops module from the command line and writes the resulting packages to the output
 * folder. Exits with 0 on success and with 1 after printing the error when packing or writing
 * throws.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "core/files/Directory.h"
#include "core/files/File.h"
#include "core/files/Path.h"
#include "liveops_packer/PackModule.h"

int main(int argc, char** argv) {
    using namespace veltrix;

    std::string moduleFolder;
    std::string outputFolder;
    std::string coreRecipes;
    CLI::App app("Packs the packages that a live-ops module's packages.json lists into OUTPUT/<name>.bundle or .kvr");
    app.add_option("module", moduleFolder, "The module's source folder")->required()->check(CLI::ExistingDirectory);
    app.add_option("output", outputFolder, "The folder that the back end serves the module's packages from")
        ->required();
    app.add_option("--levels", coreRecipes, "The core level recipes, whose tiers, shapes and schemes modules use")
        ->required()
        ->check(CLI::ExistingDirectory);
    CLI11_PARSE(app, argc, argv);

    try {
        // All packages are made in memory before the folder is created, so a module that fails to
        // pack leaves the output untouched. A failure while writing can still leave the earlier
        // packages replaced and the later ones not.
        const std::vector<liveops_packer::PackedPackage> packages =
            liveops_packer::PackModule(moduleFolder, coreRecipes);
        core::Directory::Create(outputFolder);
        for (const liveops_packer::PackedPackage& package : packages) {
            core::File::WriteAtomically(core::Path::Combine(outputFolder, package.file), package.bytes);
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "liveops_packer: {}\n", error.what());
        return 1;
    }
    return 0;
}
