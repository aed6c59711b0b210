#include "core/files/Directory.h"
#include "core/files/File.h"
#include "core/files/Path.h"
#include "core/hashing/Crc32Algorithm.h"
#include "server/Backend.h"

namespace veltrix::server {

namespace {

/// What the store keeps for one player, and in all. A support upload is a player's saves, a few hundred KB; past a
/// bound an upload is refused with a status that the game's network client does not retry.
constexpr int64_t kMaxUploadsPerPlayer = 8;
constexpr int64_t kMaxBytesPerPlayer = int64_t{64} << 20;
constexpr int64_t kMaxUploads = 4096;
constexpr int64_t kMaxBytes = int64_t{1} << 30;
constexpr int kFull = 403;

std::string FormText(const Request& request, const std::string& name) {
    const auto section = request.form.find(name);
    return section == request.form.end() ? std::string() : std::string(AsText(section->second.data));
}

bool IsWithin(const std::optional<SqlRow>& kept, int64_t size, int64_t maxUploads, int64_t maxBytes) {
    return kept->Int(0) + 1 <= maxUploads && kept->Int(1) + size <= maxBytes;
}

/// The archive goes to a file of its own, named by its CRC, and then into the index, a row for each sender. A crash
/// between the two leaves a file that nothing lists, which the next upload of the same saves lists again.
Response ReceiveCheckpoint(Backend& backend, const Request& request) {
    const auto file = request.form.find("file");
    if (file == request.form.end() || !request.form.contains("crc")) return Response::Text("missing field", 400);

    const Bytes& data = file->second.data;
    const std::string crc = std::to_string(core::Crc32Algorithm::Compute(data));
    if (crc != FormText(request, "crc")) return Response::Text("crc mismatch", 400);
    if (backend.dataFolder.empty()) return Response::Status(200);

    const std::string kuid = request.headers.Get("x-quil-kuid");
    const auto size = static_cast<int64_t>(data.size());
    const std::string name = core::Path::Combine("checkpoints", crc + ".zip");
    const std::string path = core::Path::Combine(backend.dataFolder, name);
    // One transaction, so that two uploads at once cannot both pass a bound that only one fits.
    return backend.store.Transaction([&] {
        // Sent again, as a client does whose answer was lost: it is kept already.
        if (backend.store.QueryOne("SELECT 1 FROM checkpoints WHERE crc = ?1 AND kuid = ?2", {crc, kuid})) {
            return Response::Status(200);
        }
        const bool isListed = backend.store.QueryOne("SELECT 1 FROM checkpoints WHERE crc = ?1", {crc}).has_value();
        try {
            // Another sender's file is never replaced: CRCs are easy to make equal for bytes that differ.
            if (isListed && core::File::Exists(path) && core::File::ReadAllBytes(path) != data) {
                return Response::Text("another checkpoint has this crc", 409);
            }
            if (!IsWithin(backend.store.QueryOne(
                              "SELECT COUNT(*), COALESCE(SUM(size), 0) FROM checkpoints WHERE kuid = ?1", {kuid}),
                          size, kMaxUploadsPerPlayer, kMaxBytesPerPlayer)) {
                return Response::Text("too many checkpoints for this player", kFull);
            }
            if (!isListed &&
                !IsWithin(backend.store.QueryOne("SELECT COUNT(*), COALESCE(SUM(size), 0) FROM"
                                                 " (SELECT MAX(size) AS size FROM checkpoints GROUP BY crc)"),
                          size, kMaxUploads, kMaxBytes)) {
                return Response::Text("too many checkpoints", kFull);
            }
            if (!isListed || !core::File::Exists(path)) {
                core::Directory::CreateParentOf(path);
                core::File::WriteAtomically(path, data);
            }
        } catch (const std::exception& error) {
            // A full disk or a read-only folder: the upload was not kept, and the client may send it again.
            throw StoreUnavailable(error.what());
        }
        backend.store.Execute(
            "INSERT INTO checkpoints (crc, file, size, kaid, kuid, app_version, received_at)"
            " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
            {crc, name, size, request.headers.Get("x-quil-kaid"), kuid, FormText(request, "appVersion"),
             DateTime::UtcNow().ToUnixSeconds()});
        return Response::Status(200);
    });
}

}  // namespace

void AddCheckpointRoutes(Backend& backend) {
    backend.store.Migrate(
        "checkpoints",
        {"CREATE TABLE checkpoints (crc TEXT PRIMARY KEY, file TEXT NOT NULL,"
         " size INTEGER NOT NULL, kaid TEXT NOT NULL, kuid TEXT NOT NULL,"
         " app_version TEXT NOT NULL, received_at INTEGER NOT NULL)",
         // A row for each sender of the same bytes, where the next sender used to take the row over.
         "CREATE TABLE uploads (crc TEXT NOT NULL, file TEXT NOT NULL, size INTEGER NOT NULL, kaid TEXT NOT NULL,"
         " kuid TEXT NOT NULL, app_version TEXT NOT NULL, received_at INTEGER NOT NULL, PRIMARY KEY (crc, kuid));"
         " INSERT INTO uploads SELECT crc, file, size, kaid, kuid, app_version, received_at FROM checkpoints;"
         " DROP TABLE checkpoints; ALTER TABLE uploads RENAME TO checkpoints;"
         " CREATE INDEX checkpoints_by_player ON checkpoints (kuid)"});
    backend.router.Post("/checkpoint",
                        [&backend](const Request& request) { return ReceiveCheckpoint(backend, request); });
}

}  // namespace veltrix::server
