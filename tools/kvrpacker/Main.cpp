/*
 * Command-line packer that turns a data folder into one .kvr file. Pack takes the description from
 * a JSON file or builds it from the folder, lets PackFolder assemble the bytes and writes them
 * under the package name. Errors are thrown up to main, which prints them and exits with 1.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "core/files/Directory.h"
#include "core/files/File.h"
#include "core/files/SafePath.h"
#include "kvrpacker/KVRDataPacker.h"
#include "kvrpacker/PackFolder.h"

using namespace veltrix;

namespace {

void Pack(const std::string& dataFolder, const std::string& outputFolder, const std::string& contentFile) {
    // Without a description file, the folder is described on the spot and nothing is written into
    // it.
    const std::optional<net::KvrContentData> content =
        contentFile.empty() ? kvrpacker::KVRDataPacker().Describe(dataFolder)
                            : net::KvrContentData::FromJson(core::File::ReadAllText(contentFile));
    if (!content) throw std::runtime_error(contentFile + " is not a content description");

    // Packed before the output folder is created, so a failure here leaves no trace there.
    const Bytes package = kvrpacker::PackFolder(dataFolder, *content);
    core::Directory::Create(outputFolder);
    // The package name may come from a description file, so it is joined through SafePath.
    core::File::WriteAtomically(core::SafePath::Combine(outputFolder, content->packageName + ".kvr"), package);
}

}  // namespace

int main(int argc, char** argv) {
    std::string dataFolder;
    std::string outputFolder;
    std::string contentFile;
    CLI::App app("Packs a folder of files into OUTPUT/<package name>.kvr");
    app.add_option("-i", dataFolder, "The folder to pack")->required();
    app.add_option("-o", outputFolder, "The output folder")->required();
    app.add_option("-c", contentFile, "The content description; by default every file is packed");
    // The macro returns from main by itself when parsing fails or help is asked for.
    CLI11_PARSE(app, argc, argv);

    try {
        Pack(dataFolder, outputFolder, contentFile);
        return 0;
    } catch (const std::exception& error) {
        // The front end shows what comes on standard output.
        fmt::print("{}\n", error.what());
        return 1;
    }
}
