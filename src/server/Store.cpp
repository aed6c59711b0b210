#include "server/Store.h"

#include <memory>

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/base/Log.h"

namespace veltrix::server {

namespace fs = std::filesystem;

namespace {

constexpr int kBusyMilliseconds = 5000;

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
    try {
        if (!_file.empty() && _file.has_parent_path()) fs::create_directories(_file.parent_path());
        Open();
        if (!IsSound()) {
            SetDamagedFileAside();
            Open();
        }
        // Each commit reaches the disk before it returns, and a killed process leaves the last one whole.
        Run("PRAGMA journal_mode = WAL");
        Run("PRAGMA synchronous = FULL");
    } catch (const std::exception& error) {
        // The game's own back end must start even on a folder that it cannot write; its records then last a run.
        Log::Error(fmt::format("The players' records stay in memory: {}", error.what()));
        sqlite3_close(_database);
        _database = nullptr;
        sqlite3_open(":memory:", &_database);
    }
    Run("PRAGMA foreign_keys = ON");
    Run("CREATE TABLE IF NOT EXISTS migrations (module TEXT PRIMARY KEY, steps INTEGER NOT NULL)");
}

Store::~Store() {
    sqlite3_close(_database);
}

void Store::Open() {
    sqlite3_close(_database);
    _database = nullptr;
    const std::string name = _file.empty() ? ":memory:" : _file.string();
    if (sqlite3_open_v2(name.c_str(), &_database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        Fail(fmt::format("Cannot open {}", name));
    }
    sqlite3_extended_result_codes(_database, 1);
    sqlite3_busy_timeout(_database, kBusyMilliseconds);
}

bool Store::IsSound() {
    try {
        const std::optional<SqlRow> check = QueryOne("PRAGMA quick_check");
        if (!check || check->IsNull(0) || check->Text(0) != "ok") return false;
        // The check passes a schema whose text was garbled into other names; the start reads this table.
        if (QueryOne("SELECT 1 FROM sqlite_master WHERE name = 'migrations'"))
            Query("SELECT module, steps FROM migrations");
        return true;
    } catch (const StoreError&) {
        return false;
    }
}

void Store::SetDamagedFileAside() {
    sqlite3_close(_database);
    _database = nullptr;
    Log::Warning(
        fmt::format("{} is damaged: it is kept as {}.damaged, and a new one begins", _file.string(), _file.string()));
    for (const std::string_view suffix : {"", "-wal", "-shm"}) {
        const fs::path part = _file.string() + std::string(suffix);
        std::error_code error;
        if (fs::exists(part, error)) fs::rename(part, part.string() + ".damaged");
    }
}

void Store::Migrate(std::string_view module, std::initializer_list<std::string_view> steps) {
    const std::lock_guard lock(_mutex);
    const std::optional<SqlRow> record =
        QueryOne("SELECT steps FROM migrations WHERE module = ?1", {std::string(module)});
    const size_t done = record ? static_cast<size_t>(record->Int(0)) : 0;
    if (done > steps.size()) {
        Log::Warning(fmt::format("The records of {} are {} steps ahead of this server", module, done - steps.size()));
    }
    for (size_t step = done; step < steps.size(); ++step) {
        Transaction([&] {
            Run(steps.begin()[step]);
            Execute(
                "INSERT INTO migrations (module, steps) VALUES (?1, ?2)"
                " ON CONFLICT (module) DO UPDATE SET steps = excluded.steps",
                {std::string(module), static_cast<int64_t>(step + 1)});
        });
    }
}

int64_t Store::Execute(std::string_view sql, std::initializer_list<SqlValue> parameters) {
    const std::lock_guard lock(_mutex);
    Step(sql, parameters, false);
    return sqlite3_changes64(_database);
}

std::vector<SqlRow> Store::Query(std::string_view sql, std::initializer_list<SqlValue> parameters) {
    const std::lock_guard lock(_mutex);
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
    throw StoreError(fmt::format("{}: {}", sql, text));
}

std::vector<SqlRow> Store::Step(std::string_view sql, std::initializer_list<SqlValue> parameters, bool wantsRows) {
    sqlite3_stmt* prepared = nullptr;
    const char* rest = nullptr;
    if (sqlite3_prepare_v2(_database, sql.data(), static_cast<int>(sql.size()), &prepared, &rest) != SQLITE_OK) {
        Fail(sql);
    }
    const Statement statement(prepared, &sqlite3_finalize);
    if (rest != sql.data() + sql.size() && std::string_view(rest).find_first_not_of(" \n;") != std::string_view::npos) {
        throw StoreError(fmt::format("One statement at a time: {}", sql));
    }
    int index = 1;
    for (const SqlValue& parameter : parameters) {
        if (Bind(prepared, index++, parameter) != SQLITE_OK) Fail(sql);
    }

    std::vector<SqlRow> rows;
    for (;;) {
        const int result = sqlite3_step(prepared);
        if (result == SQLITE_DONE) return rows;
        if (result != SQLITE_ROW) Fail(sql);
        if (!wantsRows) continue;
        SqlRow& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(prepared); ++column) {
            row.columns.push_back(ColumnValue(prepared, column));
        }
    }
}

void Store::Fail(std::string_view what) const {
    throw StoreError(fmt::format("{}: {}", what, sqlite3_errmsg(_database)));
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
