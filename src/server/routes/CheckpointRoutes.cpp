#include "core/files/Directory.h"
#include "core/files/File.h"
#include "core/files/Path.h"
#include "core/hashing/Crc32Algorithm.h"
#include "server/Backend.h"

namespace veltrix::server {

namespace {

std::string FormText(const Request& request, const std::string& name) {
    const auto section = request.form.find(name);
    return section == request.form.end() ? std::string() : std::string(AsText(section->second.data));
}

/// The archive goes to a file of its own, named by its CRC, and then into the index. A crash between the two leaves
/// a file that nothing lists, which the next upload of the same saves lists again.
Response ReceiveCheckpoint(Backend& backend, const Request& request) {
    const auto file = request.form.find("file");
    if (file == request.form.end() || !request.form.contains("crc")) return Response::Text("missing field", 400);

    const std::string crc = std::to_string(core::Crc32Algorithm::Compute(file->second.data));
    if (crc != FormText(request, "crc")) return Response::Text("crc mismatch", 400);
    if (backend.dataFolder.empty()) return Response::Status(200);

    const std::string name = core::Path::Combine("checkpoints", crc + ".zip");
    const std::string path = core::Path::Combine(backend.dataFolder, name);
    try {
        core::Directory::CreateParentOf(path);
        core::File::WriteAtomically(path, file->second.data);
    } catch (const std::exception& error) {
        // A full disk or a read-only folder: the upload was not kept, and the client may send it again.
        throw StoreUnavailable(error.what());
    }
    backend.store.Execute(
        "INSERT INTO checkpoints (crc, file, size, kaid, kuid, app_version, received_at)"
        " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7) ON CONFLICT (crc) DO UPDATE SET kaid = excluded.kaid,"
        " kuid = excluded.kuid, app_version = excluded.app_version, received_at = excluded.received_at",
        {crc, name, static_cast<int64_t>(file->second.data.size()), request.headers.Get("x-quil-kaid"),
         request.headers.Get("x-quil-kuid"), FormText(request, "appVersion"), DateTime::UtcNow().ToUnixSeconds()});
    return Response::Status(200);
}

}  // namespace

void AddCheckpointRoutes(Backend& backend) {
    backend.store.Migrate("checkpoints", {"CREATE TABLE checkpoints (crc TEXT PRIMARY KEY, file TEXT NOT NULL,"
                                          " size INTEGER NOT NULL, kaid TEXT NOT NULL, kuid TEXT NOT NULL,"
                                          " app_version TEXT NOT NULL, received_at INTEGER NOT NULL)"});
    backend.router.Post("/checkpoint",
                        [&backend](const Request& request) { return ReceiveCheckpoint(backend, request); });
}

}  // namespace veltrix::server
