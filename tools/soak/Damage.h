#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veltrix::soak {

enum class Damage {
    Delete,
    Garble,  ///< Bytes throughout the file are overwritten, the same ones each time.
    Cut,     ///< Only the first half is left, as after a write that stopped.
    Flip,    ///< A byte of a record's copy flipped anywhere, as a failing disk leaves it; its seal must tell.
};

Damage ParseDamage(std::string_view name);
std::string_view DamageName(Damage damage);
void DamageFile(const std::filesystem::path& file, Damage damage);

/// Every file under the folder, relative to it, in order.
std::vector<std::filesystem::path> FilesUnder(const std::filesystem::path& folder);

struct DamageOptions {
    /// Plays this many levels first, so that saves and downloads exist.
    int levels = 3;
    /// 0 tries every file; else that many, picked by the seed.
    int files = 0;
    uint64_t seed = 1;
    /// Only this damage, and no full disk; else every damage.
    std::optional<Damage> only;
    std::filesystem::path workFolder;
    std::filesystem::path faultFolder;
};

/// Damages each saved or cached file in turn, in each way, and then fills the disk: every time the game must start
/// and play. Gives the number of faults, each written as a recording.
int RunDamage(const DamageOptions& options);

}  // namespace veltrix::soak
