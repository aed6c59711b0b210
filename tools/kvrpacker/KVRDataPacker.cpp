/*
 * Describes a data folder as categories and resources, writes that description as JSON into the
 * folder and runs an external packer on it. PackData chains these steps and stops at the first
 * failure, which it returns as a PackResult. HandleDirectory does the walk for Describe, and
 * RunTool starts the program and collects its output.
 */
#include "kvrpacker/KVRDataPacker.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/files/Directory.h"
#include "core/files/File.h"
#include "core/files/Path.h"
#include "engine/base/Strings.h"
#include "kvrpacker/DataUtils.h"

namespace veltrix::kvrpacker {

using core::Directory;
using core::Path;
using net::KvrContentData;

namespace {

constexpr bool kCompressData = true;
constexpr std::string_view kPackerFileName = "kvrpacker";

// Walks the tree depth first. The relative folder is empty at the root and grows by one name per
// level, so names and paths in the description do not depend on where the data folder lies.
void HandleDirectory(const std::string& folder, const std::string& relativeFolder, KvrContentData& content) {
    net::KvrContentCategory category{relativeFolder};
    for (const std::string& file : Directory::GetFiles(folder)) {
        const std::string relativePath = Path::Combine(relativeFolder, Path::GetFileName(file));
        // Describe adds the description file itself, so one left by an earlier run must not be
        // listed again. The comparison uses the relative path, so a file of that name in a
        // subfolder is still listed.
        if (relativePath == KvrContentData::kFileName) continue;
        // Counted before the next check, so a file with nothing before its extension raises the
        // count but adds no resource.
        ++category.count;
        if (Path::GetFileNameWithoutExtension(file).empty()) continue;
        const std::string extension = Path::GetExtension(file);
        // "ui/icon.png" is named "ui/icon", while its path stays "/ui/icon.png". A file without an
        // extension keeps its relative path as its name.
        const std::string name = extension.empty() ? relativePath : ReplaceAll(relativePath, extension, "");
        content.resources.push_back({name, "/" + relativePath});
    }
    // Added once the count is final, since the list stores a copy, and before the subfolders, so a
    // parent precedes its children.
    content.categories.push_back(category);
    for (const std::string& subfolder : Directory::GetDirectories(folder)) {
        HandleDirectory(subfolder, Path::Combine(relativeFolder, Path::GetFileName(subfolder)), content);
    }
}

/// Runs a program without a shell, so that paths need no quoting.
PackResult RunTool(std::vector<std::string> arguments) {
    // The pointers lead into the strings of `arguments`, which must stay unchanged until the
    // spawn. posix_spawn needs the closing null.
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    std::array<int, 2> pipeEnds;
    // Close-on-exec keeps both pipe ends out of the new program; only the copy made on standard
    // output below survives there.
    if (pipe2(pipeEnds.data(), O_CLOEXEC) != 0) return {false, std::strerror(errno)};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    pid_t child = 0;
    const int spawnError = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end has to be closed before reading, or the loop would never see the end
    // of the output.
    close(pipeEnds[1]);

    std::string output;
    std::array<char, 4096> buffer;
    // Drains the pipe before waiting for the child. The other order could hang: a child that fills
    // the pipe blocks until someone reads. After a failed spawn there is no writer, so the loop
    // ends at once.
    for (ssize_t count; (count = read(pipeEnds[0], buffer.data(), buffer.size())) > 0;) {
        output.append(buffer.data(), count);
    }
    close(pipeEnds[0]);
    if (spawnError != 0) return {false, std::strerror(spawnError)};

    int status = 0;
    // Only a normal exit with code 0 counts as success; death by a signal is a failure. The
    // message holds standard output, as standard error is not redirected.
    const bool succeeded = waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return succeeded ? PackResult{true} : PackResult{false, output};
}

}  // namespace

KvrContentData KVRDataPacker::Describe(const std::string& dataFolder) const {
    KvrContentData content{DataUtils::GetDirectoryName(dataFolder), kCompressData};
    if (!_skipContentFile) {
        content.resources.push_back(
            {std::string(KvrContentData::kResourceName), "/" + std::string(KvrContentData::kFileName)});
    }
    HandleDirectory(dataFolder, "", content);
    return content;
}

PackResult KVRDataPacker::CreateKvrDataContentFileData(const std::string& dataFolder) const {
    if (!Directory::Exists(dataFolder)) return {false, "Wrong KvrData Directory"};
    core::File::WriteAllText(Path::Combine(dataFolder, KvrContentData::kFileName), Describe(dataFolder).ToJson());
    return {true};
}

PackResult KVRDataPacker::PackData(const std::string& toolFolder, const std::string& dataFolder,
                                   const std::string& outputFolder) const {
    // Written before the tool and output folders are checked, so a failure there still leaves the
    // new description in the data folder.
    if (PackResult described = CreateKvrDataContentFileData(dataFolder); !described.success) return described;
    if (!Directory::Exists(toolFolder)) return {false, "Wrong KvrPacker Directory"};

    const std::vector<std::string> files = Directory::GetFiles(toolFolder);
    // By the file's own name: the folder's path may hold the word too, and then every file would match.
    const auto tool = std::ranges::find_if(files, [](const std::string& file) {
        return Path::GetFileName(file).find(kPackerFileName) != std::string::npos;
    });
    if (tool == files.end()) return {false, "Can't Find KvrPacker"};
    if (outputFolder.empty()) return {false, "Output directory was not selected"};

    const std::string contentFile = Path::Combine(dataFolder, KvrContentData::kFileName);
    // These options are the ones that the packer's command line in this folder accepts.
    return RunTool({*tool, "-i", dataFolder, "-o", outputFolder, "-c", contentFile});
}

}  // namespace veltrix::kvrpacker
