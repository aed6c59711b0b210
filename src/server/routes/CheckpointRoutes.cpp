#include "core/files/Directory.h"
#include "core/files/File.h"
#include "core/files/Path.h"
#include "core/hashing/Crc32Algorithm.h"
#include "server/Backend.h"

namespace veltrix::server {

namespace {

Response ReceiveCheckpoint(const std::string& dataFolder, const Request& request) {
    const auto file = request.form.find("file");
    const auto declaredCrc = request.form.find("crc");
    if (file == request.form.end() || declaredCrc == request.form.end()) return Response::Text("missing field", 400);

    const std::string crc = std::to_string(core::Crc32Algorithm::Compute(file->second.data));
    if (crc != AsText(declaredCrc->second.data)) return Response::Text("crc mismatch", 400);

    if (!dataFolder.empty()) {
        const std::string path = core::Path::Combine(dataFolder, "checkpoints", crc + ".zip");
        core::Directory::CreateParentOf(path);
        core::File::WriteAtomically(path, file->second.data);
    }
    return Response::Status(200);
}

}  // namespace

void AddCheckpointRoutes(Backend& backend) {
    backend.router.Post("/checkpoint",
                        [&backend](const Request& request) { return ReceiveCheckpoint(backend.dataFolder, request); });
}

}  // namespace veltrix::server
