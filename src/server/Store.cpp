#include "server/Store.h"

#include <cctype>
#include <memory>

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/base/Log.h"

namespace veltrix::server {

namespace fs = std::filesystem;

namespace {

constexpr int kBusyMilliseconds = 5000;
constexpr int kConnectBusyMilliseconds = 1000;
/// How often a database that is held or cannot be written is tried again; the calls between are refused at once.
constexpr std::chrono::seconds kReconnectEvery{1};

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
std::string ImmutableUri(const fs::path& file) {
    std::string uri = "file:";
    for (const unsigned char c : file.string()) {
        if (std::isalnum(c) || std::string_view("/._-~").find(static_cast<char>(c)) != std::string_view::npos) {
            uri += static_cast<char>(c);
        } else {
            uri += fmt::format("%{:02X}", c);
        }
    }
    return uri + "?immutable=1";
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

Store::Store(fs::path file) : _file(std::move(file)) {
    const std::lock_guard lock(_mutex);
    if (!_file.empty()) {
        Connect();
        return;
    }
    Open(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, ":memory:");
    Prepare();
    _access = Access::Write;
}

Store::~Store() {
    sqlite3_close(_database);
}

void Store::Close() {
    sqlite3_close(_database);
    _database = nullptr;
    _access = Access::None;
}

void Store::Open(int flags, const std::string& name) {
    Close();
    const int result = sqlite3_open_v2(name.c_str(), &_database, flags, nullptr);
    if (result != SQLITE_OK) Fail(fmt::format("Cannot open {}", _file.empty() ? name : _file.string()), result);
    sqlite3_extended_result_codes(_database, 1);
    sqlite3_busy_timeout(_database, kBusyMilliseconds);
}

void Store::Connect() {
    const Access before = _access;
    const bool isFirst = _lastConnect == std::chrono::steady_clock::time_point();
    std::error_code ignored;
    if (_file.has_parent_path()) fs::create_directories(_file.parent_path(), ignored);

    const auto open = [&](int flags, const std::string& name) {
        try {
            Open(flags, name);
            // A hold that lasts is waited for by trying again, each call between refused at once.
            sqlite3_busy_timeout(_database, kConnectBusyMilliseconds);
            const Health health = Check();
            sqlite3_busy_timeout(_database, kBusyMilliseconds);
            return health;
        } catch (const StoreError& error) {
            _unavailable = error.what();
            return Health::Unreadable;
        }
    };
    constexpr int kWrite = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    Health health = open(kWrite, _file.string());
    if (health == Health::Damaged && SetDamagedFileAside()) health = open(kWrite, _file.string());
    if (health == Health::Sound && !sqlite3_db_readonly(_database, "main")) {
        try {
            Prepare();
            _access = Access::Write;
            RunMigrations();
        } catch (const StoreError& error) {
            _unavailable = error.what();
            _access = Access::None;
        }
    }
    if (_access != Access::Write && health != Health::Held && health != Health::Damaged) {
        // Readable but not writable. A folder that takes no writes cannot hold the file's lock or its journal's
        // index, so the file is read as it lies: nothing can change it through this folder.
        if (health != Health::Sound) health = open(SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, ImmutableUri(_file));
        if (health == Health::Sound) {
            _access = Access::Read;
            if (_unavailable.empty()) _unavailable = "it cannot be written";
            try {
                RunMigrations();
            } catch (const StoreError& error) {
                _unavailable = error.what();
                _access = Access::None;
            }
        }
    }
    if (_access == Access::None) {
        if (health == Health::Held) _unavailable = "another process holds it";
        if (health == Health::Damaged) _unavailable = "it is damaged and cannot be set aside";
        Close();
    }
    _lastConnect = std::chrono::steady_clock::now();

    if (!isFirst && _access == before) return;
    if (_access == Access::Write) {
        if (!isFirst) Log::Info(fmt::format("{} is kept again", _file.string()));
    } else if (_access == Access::Read) {
        Log::Warning(fmt::format("{} is read as it is and takes no records until it can be written: {}", _file.string(),
                                 _unavailable));
    } else {
        Log::Warning(fmt::format("{} cannot be used now, and is waited for: {}", _file.string(), _unavailable));
    }
}

void Store::Ready() {
    if (_file.empty()) return;
    const bool isWhole = _access == Access::Write && _migrations.empty();
    if (!isWhole && std::chrono::steady_clock::now() - _lastConnect >= kReconnectEvery) Connect();
    if (_access == Access::None) throw StoreUnavailable(fmt::format("{}: {}", _file.string(), _unavailable));
    if (!_migrations.empty()) {
        throw StoreUnavailable(fmt::format("{}: the records of {} wait for a writable database", _file.string(),
                                           _migrations.front().first));
    }
}

Store::Health Store::Check() {
    try {
        const std::vector<SqlRow> check = Step("PRAGMA quick_check", {}, true);
        if (check.empty() || check.front().IsNull(0) || check.front().Text(0) != "ok") return Health::Damaged;
        // The check passes a schema whose text was garbled into other names; the start reads this table.
        if (!Step("SELECT 1 FROM sqlite_master WHERE name = 'migrations'", {}, true).empty())
            Step("SELECT module, steps FROM migrations", {}, true);
        return Health::Sound;
    } catch (const StoreUnavailable& error) {
        // Only a file that was read is judged: one that another process holds, or that cannot be opened, is not.
        _unavailable = error.what();
        const int code = _lastCode & 0xff;
        return code == SQLITE_BUSY || code == SQLITE_LOCKED ? Health::Held : Health::Unreadable;
    } catch (const StoreError&) {
        return Health::Damaged;
    }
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
    if (_access == Access::None) return;
    try {
        RunMigrations();
    } catch (const StoreUnavailable& error) {
        Log::Warning(fmt::format("The records of {} wait for {}: {}", module, _file.string(), error.what()));
    }
}

void Store::RunMigrations() {
    while (!_migrations.empty()) {
        const auto& [module, steps] = _migrations.front();
        const bool isRecorded = !Step("SELECT 1 FROM sqlite_master WHERE name = 'migrations'", {}, true).empty();
        const std::vector<SqlRow> record =
            isRecorded ? Step("SELECT steps FROM migrations WHERE module = ?1", {module}, true) : std::vector<SqlRow>();
        const size_t done = record.empty() ? 0 : static_cast<size_t>(record.front().Int(0));
        if (done > steps.size()) {
            Log::Warning(
                fmt::format("The records of {} are {} steps ahead of this server", module, done - steps.size()));
        }
        if (done < steps.size() && _access != Access::Write) return;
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
            } catch (...) {
                // A step that fails of itself fails again: the module's routes meet its missing tables.
                Rollback(savepoint);
                _migrations.erase(_migrations.begin());
                throw;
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
    _lastCode = sqlite3_extended_errcode(_database);
    if (IsUnavailable(_lastCode)) throw StoreUnavailable(fmt::format("{}: {}", sql, text));
    throw StoreError(fmt::format("{}: {}", sql, text));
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

void Store::Fail(std::string_view what, int code) {
    _lastCode = code;
    const std::string message =
        fmt::format("{}: {}", what, _database ? sqlite3_errmsg(_database) : sqlite3_errstr(code));
    if (IsUnavailable(code)) throw StoreUnavailable(message);
    throw StoreError(message);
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
    if (_access == Access::Write && !_file.empty())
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
