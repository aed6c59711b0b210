#include "server/Store.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include "engine/base/Log.h"

namespace veltrix::server {

namespace fs = std::filesystem;

namespace {

constexpr int kBusyMilliseconds = 5000;
constexpr int kConnectBusyMilliseconds = 1000;
constexpr int kWrite = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;

/// A failure of the moment, which a later try may not meet: another process holds the file, or the folder or the disk
/// takes no writes. Nothing is judged damaged for these.
bool IsUnavailable(int code) {
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_FULL:
        case SQLITE_IOERR:
        case SQLITE_PERM:
        case SQLITE_NOMEM:
        case SQLITE_PROTOCOL: return true;
        default: return false;
    }
}

/// The file opened for reading only and without locks, for a folder that cannot hold them.
std::string ImmutableUri(const std::string& name) {
    std::string uri = "file:";
    for (const unsigned char c : name) {
        if (std::isalnum(c) || std::string_view("/._-~").find(static_cast<char>(c)) != std::string_view::npos) {
            uri += static_cast<char>(c);
        } else {
            uri += fmt::format("%{:02X}", c);
        }
    }
    return uri + "?immutable=1";
}

/// A file reached through its folder's descriptor: a short name for a path of any length.
constexpr std::string_view kFolderLinks = "/proc/self/fd/";

/// Whether SQLite can open the file by its own path, with room for its journals' suffixes. It makes every name whole
/// and refuses one beyond its limit (512 bytes on Unix), so that a deep data folder could not keep records at all.
bool FitsSqlite(const fs::path& file) {
    std::error_code ignored;
    const std::string whole = fs::absolute(file, ignored).string();
    return whole.size() + std::string_view("-journal").size() <
           static_cast<size_t>(sqlite3_vfs_find(nullptr)->mxPathname);
}

/// The default VFS, but a name through a folder's descriptor is taken as it stands: the default follows that link to
/// the folder's whole path, whose length is what the name is there to avoid.
const char* FolderLinkVfs() {
    static sqlite3_vfs* const base = sqlite3_vfs_find(nullptr);
    static sqlite3_vfs vfs = *base;
    static const bool isRegistered = [] {
        vfs.zName = "veltrix-folder-link";
        vfs.xFullPathname = [](sqlite3_vfs* self, const char* name, int size, char* out) {
            if (!std::string_view(name).starts_with(kFolderLinks)) return base->xFullPathname(self, name, size, out);
            if (std::strlen(name) >= static_cast<size_t>(size)) return SQLITE_CANTOPEN;
            std::strcpy(out, name);
            return SQLITE_OK;
        };
        return sqlite3_vfs_register(&vfs, 0) == SQLITE_OK;
    }();
    // One that failed to register is not found, and the open says so.
    static_cast<void>(isRegistered);
    return vfs.zName;
}

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

SqlValue ColumnValue(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER: return int64_t{sqlite3_column_int64(statement, column)};
        case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
        case SQLITE_TEXT:
            return std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                               sqlite3_column_bytes(statement, column));
        case SQLITE_BLOB: {
            const auto* data = static_cast<const uint8_t*>(sqlite3_column_blob(statement, column));
            return Bytes(data, data + sqlite3_column_bytes(statement, column));
        }
        default: return nullptr;
    }
}

int Bind(sqlite3_stmt* statement, int index, const SqlValue& value) {
    struct Binder {
        sqlite3_stmt* statement;
        int index;
        int operator()(std::nullptr_t) const { return sqlite3_bind_null(statement, index); }
        int operator()(int64_t number) const { return sqlite3_bind_int64(statement, index, number); }
        int operator()(double number) const { return sqlite3_bind_double(statement, index, number); }
        int operator()(const std::string& text) const {
            return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
        }
        int operator()(const Bytes& bytes) const {
            return sqlite3_bind_blob64(statement, index, bytes.data(), bytes.size(), SQLITE_STATIC);
        }
    };
    return std::visit(Binder{statement, index}, value);
}

}  // namespace

struct Store::StateRow {
    State state;
    /// Tried again once the interval has passed since the last try.
    bool isRetried;
    LogLevel level;
    /// What the log says on entering the state, of the file and the cause.
    std::string_view entered;
};

const Store::StateRow& Store::RowOf(State state) {
    using enum Access;
    using enum Health;
    constexpr std::string_view kWaited = "{} cannot be used now, and is waited for: {}";
    static constexpr StateRow kStates[] = {
        {{Write, Sound}, false, LogLevel::Info, "{} is kept again"},
        // A folder that takes no writes cannot hold the file's lock or its journal's index, so the file is read as it
        // lies: nothing can change it through this folder.
        {{Read, Sound},
         true,
         LogLevel::Warning,
         "{} is read as it is and takes no records until it can be written: {}"},
        {{None, Held}, true, LogLevel::Warning, kWaited},
        {{None, Unopened}, true, LogLevel::Warning, kWaited},
        {{None, Damaged}, true, LogLevel::Warning, kWaited},
        // Nothing mends it while the server runs.
        {{None, Unusable}, false, LogLevel::Error, "{} cannot be used until the server starts again: {}"},
    };
    for (const StateRow& row : kStates) {
        if (row.state == state) return row;
    }
    throw std::logic_error("a store state without its row");
}

Store::Store(fs::path file, std::chrono::milliseconds retryEvery) : _file(std::move(file)), _retryEvery(retryEvery) {
    const std::lock_guard lock(_mutex);
    if (!_file.empty()) {
        Connect();
        return;
    }
    Open(kWrite, ":memory:");
    Prepare();
    Enter({Access::Write, Health::Sound}, {});
}

Store::~Store() {
    sqlite3_close(_database);
    if (_folder >= 0) close(_folder);
}

void Store::Close() {
    sqlite3_close(_database);
    _database = nullptr;
}

void Store::Open(int flags, const std::string& name) {
    Close();
    // A link planted at the database's name would carry the players' records, and SQLite's writes, to another file.
    const int result = sqlite3_open_v2(name.c_str(), &_database, flags | SQLITE_OPEN_NOFOLLOW,
                                       _folder >= 0 ? FolderLinkVfs() : nullptr);
    if (result != SQLITE_OK) Fail(fmt::format("Cannot open {}", _file.empty() ? name : _file.string()), result);
    sqlite3_extended_result_codes(_database, 1);
    sqlite3_busy_timeout(_database, kBusyMilliseconds);
}

std::string Store::SqliteName() {
    if (_folder >= 0) close(_folder);
    _folder = -1;
    if (FitsSqlite(_file)) return _file.string();
    // Opened anew at each try, as the folder may have been made again meanwhile.
    const fs::path folder = _file.has_parent_path() ? _file.parent_path() : fs::path(".");
    _folder = open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (_folder < 0) throw StoreUnavailable(fmt::format("Cannot open {}: {}", folder.string(), std::strerror(errno)));
    return fmt::format("{}{}/{}", kFolderLinks, _folder, _file.filename().string());
}

void Store::Connect() {
    auto [next, cause] = Attempt();
    Enter(next, std::move(cause));
}

std::pair<Store::State, std::string> Store::Attempt() {
    using enum Access;
    using enum Health;
    Close();
    std::error_code folderError;
    if (_file.has_parent_path()) fs::create_directories(_file.parent_path(), folderError);
    if (folderError) {
        // Mends a dropped cause: a file where the folder should be was tried every second for ever, and the log
        // gave only the open's "unable to open database file".
        const bool isInTheWay = folderError == std::errc::not_a_directory || folderError == std::errc::file_exists;
        return {{None, isInTheWay ? Unusable : Unopened},
                fmt::format("its folder {} cannot be made: {}", _file.parent_path().string(), folderError.message())};
    }
    std::string name;
    try {
        name = SqliteName();
    } catch (const StoreUnavailable& error) {
        return {{None, Unopened}, error.what()};
    }

    std::string cause;
    Health health = OpenChecked(kWrite, name, cause);
    if (health == Damaged && SetDamagedFileAside()) health = OpenChecked(kWrite, name, cause);
    if (health == Held) return {{None, Held}, "another process holds it"};
    if (health == Damaged) return {{None, Damaged}, "it is damaged and cannot be set aside"};
    if (health == Sound && !sqlite3_db_readonly(_database, "main")) {
        try {
            Prepare();
            RunMigrations(Write);
            return {{Write, Sound}, {}};
        } catch (const StoreError& error) {
            // What the file holds is still read, on a connection that SQLite keeps from writing.
            cause = error.what();
            try {
                Run("PRAGMA query_only = ON");
            } catch (const StoreError& refused) {
                return {{None, Unopened}, refused.what()};
            }
        }
    } else if (health != Sound) {
        std::string readCause;
        health = OpenChecked(SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, ImmutableUri(name), readCause);
        if (health == Damaged) return {{None, Damaged}, "it is damaged and cannot be set aside"};
        if (health != Sound) return {{None, health}, readCause};
    }
    try {
        RunMigrations(Read);
    } catch (const StoreError& error) {
        return {{None, Unopened}, error.what()};
    }
    return {{Read, Sound}, cause.empty() ? "it cannot be written" : cause};
}

void Store::Enter(State next, std::string cause) {
    const bool isFirst = !_lastConnect;
    const bool isChange = isFirst || next != _state;
    _state = next;
    _cause = std::move(cause);
    _lastConnect = std::chrono::steady_clock::now();
    if (next.access == Access::None) Close();
    if (!isChange || (isFirst && next.access == Access::Write)) return;
    Log::Write(RowOf(next).level, fmt::format(fmt::runtime(RowOf(next).entered), _file.string(), _cause));
}

void Store::Ready() {
    if (_file.empty()) return;
    const bool isRetried = RowOf(_state).isRetried || (_state.access == Access::Write && !_migrations.empty());
    if (isRetried && std::chrono::steady_clock::now() - *_lastConnect >= _retryEvery) Connect();
    if (_state.access == Access::None) throw StoreUnavailable(fmt::format("{}: {}", _file.string(), _cause));
    if (!_migrations.empty()) {
        throw StoreUnavailable(fmt::format("{}: the records of {} wait for a writable database", _file.string(),
                                           _migrations.front().first));
    }
}

Store::Health Store::OpenChecked(int flags, const std::string& name, std::string& cause) {
    try {
        Open(flags, name);
    } catch (const StoreError& error) {
        cause = error.what();
        return Health::Unopened;
    }
    // A hold that lasts is waited for by trying again, each call between refused at once.
    sqlite3_busy_timeout(_database, kConnectBusyMilliseconds);
    const Health health = Check(cause);
    sqlite3_busy_timeout(_database, kBusyMilliseconds);
    return health;
}

Store::Health Store::Check(std::string& cause) {
    try {
        const std::vector<SqlRow> check = Step("PRAGMA quick_check", {}, true);
        if (check.empty() || check.front().IsNull(0) || check.front().Text(0) != "ok") return Health::Damaged;
        // The check passes a schema whose text was garbled into other names; the start reads this table.
        if (HasMigrationsTable()) Step("SELECT module, steps FROM migrations", {}, true);
        return Health::Sound;
    } catch (const StoreUnavailable& error) {
        // Only a file that was read is judged: one that another process holds, or that cannot be opened, is not.
        cause = error.what();
        const int code = error.Code() & 0xff;
        return code == SQLITE_BUSY || code == SQLITE_LOCKED ? Health::Held : Health::Unopened;
    } catch (const StoreError&) {
        return Health::Damaged;
    }
}

bool Store::HasMigrationsTable() {
    return !Step("SELECT 1 FROM sqlite_master WHERE name = 'migrations'", {}, true).empty();
}

bool Store::SetDamagedFileAside() {
    Close();
    Log::Warning(
        fmt::format("{} is damaged: it is kept as {}.damaged, and a new one begins", _file.string(), _file.string()));
    for (const std::string_view suffix : {"", "-wal", "-shm"}) {
        const fs::path part = _file.string() + std::string(suffix);
        std::error_code error;
        if (!fs::exists(part, error)) continue;
        fs::rename(part, part.string() + ".damaged", error);
        if (error) {
            Log::Error(fmt::format("{} cannot be set aside: {}", part.string(), error.message()));
            return false;
        }
    }
    return true;
}

void Store::Prepare() {
    if (!_file.empty()) {
        // Each commit reaches the disk before it returns, and a killed process leaves the last one whole.
        Run("PRAGMA journal_mode = WAL");
        Run("PRAGMA synchronous = FULL");
    }
    Run("PRAGMA foreign_keys = ON");
    Run("CREATE TABLE IF NOT EXISTS migrations (module TEXT PRIMARY KEY, steps INTEGER NOT NULL)");
}

void Store::Migrate(std::string_view module, std::initializer_list<std::string_view> steps) {
    const std::lock_guard lock(_mutex);
    _migrations.emplace_back(std::string(module), std::vector<std::string>(steps.begin(), steps.end()));
    if (_state.access == Access::None) return;
    try {
        RunMigrations(_state.access);
    } catch (const StoreUnavailable& error) {
        Log::Warning(fmt::format("The records of {} wait for {}: {}", module, _file.string(), error.what()));
    }
}

void Store::RunMigrations(Access access) {
    while (!_migrations.empty()) {
        const auto& [module, steps] = _migrations.front();
        const std::vector<SqlRow> record = HasMigrationsTable()
                                               ? Step("SELECT steps FROM migrations WHERE module = ?1", {module}, true)
                                               : std::vector<SqlRow>();
        const size_t done = record.empty() ? 0 : static_cast<size_t>(record.front().Int(0));
        if (done > steps.size()) {
            Log::Warning(
                fmt::format("The records of {} are {} steps ahead of this server", module, done - steps.size()));
        }
        if (done < steps.size() && access != Access::Write) return;
        for (size_t step = done; step < steps.size(); ++step) {
            const std::string savepoint = Begin();
            try {
                Run(steps[step]);
                Step(
                    "INSERT INTO migrations (module, steps) VALUES (?1, ?2)"
                    " ON CONFLICT (module) DO UPDATE SET steps = excluded.steps",
                    {module, static_cast<int64_t>(step + 1)}, false);
                Commit(savepoint);
            } catch (const StoreUnavailable&) {
                Rollback(savepoint);
                throw;
            } catch (const StoreError& error) {
                // A step that fails of itself fails again, so the module's routes meet its missing tables, and its
                // later steps wait for a server that mends it. This mends a failure told two ways by when it ran:
                // thrown to the module and logged nowhere, or logged as a database that cannot be written.
                Rollback(savepoint);
                Log::Error(fmt::format("The records of {} cannot be brought up to date: step {} fails: {}", module,
                                       step + 1, error.what()));
                break;
            }
        }
        _migrations.erase(_migrations.begin());
    }
}

int64_t Store::Execute(std::string_view sql, std::initializer_list<SqlValue> parameters) {
    const std::lock_guard lock(_mutex);
    if (_depth == 0) Ready();
    Step(sql, parameters, false);
    const int64_t changed = sqlite3_changes64(_database);
    if (_depth == 0) Checkpoint();
    return changed;
}

std::vector<SqlRow> Store::Query(std::string_view sql, std::initializer_list<SqlValue> parameters) {
    const std::lock_guard lock(_mutex);
    if (_depth == 0) Ready();
    return Step(sql, parameters, true);
}

std::optional<SqlRow> Store::QueryOne(std::string_view sql, std::initializer_list<SqlValue> parameters) {
    std::vector<SqlRow> rows = Query(sql, parameters);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

void Store::Run(std::string_view sql) {
    char* message = nullptr;
    if (sqlite3_exec(_database, std::string(sql).c_str(), nullptr, nullptr, &message) == SQLITE_OK) return;
    const std::string text = message ? message : sqlite3_errmsg(_database);
    sqlite3_free(message);
    Fail(sql, sqlite3_extended_errcode(_database), text);
}

std::vector<SqlRow> Store::Step(std::string_view sql, std::initializer_list<SqlValue> parameters, bool wantsRows) {
    sqlite3_stmt* prepared = nullptr;
    const char* rest = nullptr;
    if (sqlite3_prepare_v2(_database, sql.data(), static_cast<int>(sql.size()), &prepared, &rest) != SQLITE_OK) {
        Fail(sql, sqlite3_extended_errcode(_database));
    }
    const Statement statement(prepared, &sqlite3_finalize);
    if (rest != sql.data() + sql.size() && std::string_view(rest).find_first_not_of(" \n;") != std::string_view::npos) {
        throw StoreError(fmt::format("One statement at a time: {}", sql));
    }
    int index = 1;
    for (const SqlValue& parameter : parameters) {
        if (const int result = Bind(prepared, index++, parameter); result != SQLITE_OK) Fail(sql, result);
    }

    std::vector<SqlRow> rows;
    for (;;) {
        const int result = sqlite3_step(prepared);
        if (result == SQLITE_DONE) return rows;
        if (result != SQLITE_ROW) Fail(sql, sqlite3_extended_errcode(_database));
        if (!wantsRows) continue;
        SqlRow& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(prepared); ++column) {
            row.columns.push_back(ColumnValue(prepared, column));
        }
    }
}

void Store::Fail(std::string_view what, int code, std::string_view message) {
    const std::string text = fmt::format("{}: {}", what,
                                         !message.empty() ? message
                                         : _database      ? sqlite3_errmsg(_database)
                                                          : sqlite3_errstr(code));
    if (IsUnavailable(code)) throw StoreUnavailable(text, code);
    throw StoreError(text, code);
}

std::string Store::Begin() {
    std::string savepoint = fmt::format("level{}", _depth + 1);
    Run("SAVEPOINT " + savepoint);
    ++_depth;
    return savepoint;
}

void Store::Commit(const std::string& savepoint) {
    Run("RELEASE " + savepoint);
    --_depth;
    if (_depth == 0) Checkpoint();
}

void Store::Checkpoint() {
    // The file itself then holds every record kept, for a backup tool or a viewer that copies or reads it alone,
    // without its journal. A reader that holds the journal leaves the rest to the next commit.
    if (_state.access == Access::Write && !_file.empty())
        sqlite3_wal_checkpoint_v2(_database, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

void Store::Rollback(const std::string& savepoint) {
    try {
        Run("ROLLBACK TO " + savepoint);
        Run("RELEASE " + savepoint);
    } catch (const StoreError& error) {
        Log::Error(fmt::format("A failed transaction could not be undone: {}", error.what()));
    }
    --_depth;
}

}  // namespace veltrix::server
