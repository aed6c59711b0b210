#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/base/Bytes.h"

struct sqlite3;

namespace veltrix::server {

/// A parameter or a column's value.
using SqlValue = std::variant<std::nullptr_t, int64_t, double, std::string, Bytes>;

/// One row of a query's result, its columns in the order selected.
struct SqlRow {
    std::vector<SqlValue> columns;

    bool IsNull(size_t column) const { return std::holds_alternative<std::nullptr_t>(columns.at(column)); }
    /// These throw when the column holds another type.
    int64_t Int(size_t column) const { return std::get<int64_t>(columns.at(column)); }
    double Real(size_t column) const { return std::get<double>(columns.at(column)); }
    const std::string& Text(size_t column) const { return std::get<std::string>(columns.at(column)); }
    const Bytes& Blob(size_t column) const { return std::get<Bytes>(columns.at(column)); }
};

/// The database failed, not the request: routes let it through, and the router answers 500.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The database cannot keep or give records for now: another process holds it, or its folder or disk takes no
/// writes. Nothing of the request was kept; the router answers 503 with a time to ask again, so that clients keep
/// what they sent and send it later.
class StoreUnavailable : public StoreError {
public:
    using StoreError::StoreError;
};

/// The players' records that outlive the server: one SQLite database. Player values only ever travel as parameters
/// ("?1", "?2"...), never inside the text of a statement. Any thread may call it; calls run one at a time.
///
/// Only a file that was read and found damaged is set aside (as "<file>.damaged", and a new one begins). One that
/// another process holds is waited for: until it frees, every call throws `StoreUnavailable`. One that can be read but
/// not written (a read-only folder or file) is read as it is, and what would write to it throws `StoreUnavailable`.
/// Both are tried again, at most once a second, until the database opens for writing.
class Store {
public:
    /// Opens the database in the file, creating it and its folder; an empty path keeps one in memory only.
    explicit Store(std::filesystem::path file = {});
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    const std::filesystem::path& File() const { return _file; }

    /// Brings a module's tables up to date: runs the steps that have not yet run on this database, in order, each in
    /// a transaction with the record of it. Steps are only ever appended, since a database may hold any prefix of them.
    /// While the database cannot be written, the steps wait for it, and calls throw `StoreUnavailable` meanwhile.
    void Migrate(std::string_view module, std::initializer_list<std::string_view> steps);

    /// Runs the work in one transaction: all of its writes land, or none when it throws. Nested calls may fail alone.
    template <class Work>
    std::invoke_result_t<Work> Transaction(Work&& work) {
        const std::lock_guard lock(_mutex);
        if (_depth == 0) Ready();
        const std::string savepoint = Begin();
        try {
            if constexpr (std::is_void_v<std::invoke_result_t<Work>>) {
                work();
                Commit(savepoint);
            } else {
                auto result = work();
                Commit(savepoint);
                return result;
            }
        } catch (...) {
            Rollback(savepoint);
            throw;
        }
    }

    /// Runs one statement and gives the number of rows that it changed.
    int64_t Execute(std::string_view sql, std::initializer_list<SqlValue> parameters = {});
    std::vector<SqlRow> Query(std::string_view sql, std::initializer_list<SqlValue> parameters = {});
    /// The first row, if any.
    std::optional<SqlRow> QueryOne(std::string_view sql, std::initializer_list<SqlValue> parameters = {});

private:
    enum class Access { None, Read, Write };
    enum class Health { Sound, Damaged, Held, Unreadable };

    /// Opens the file for writing if it can, else for reading; sets a damaged one aside.
    void Connect();
    /// Reconnects when the database is not yet writable and a second has passed; throws when it cannot be used.
    void Ready();
    void Open(int flags, const std::string& name);
    Health Check();
    bool SetDamagedFileAside();
    void Prepare();
    void RunMigrations();
    void Run(std::string_view sql);
    std::vector<SqlRow> Step(std::string_view sql, std::initializer_list<SqlValue> parameters, bool wantsRows);
    [[noreturn]] void Fail(std::string_view what, int code);
    void Close();

    std::string Begin();
    void Commit(const std::string& savepoint);
    void Checkpoint();
    void Rollback(const std::string& savepoint);

    const std::filesystem::path _file;
    std::recursive_mutex _mutex;
    sqlite3* _database = nullptr;
    int _depth = 0;
    Access _access = Access::None;
    /// The extended code of the last failure.
    int _lastCode = 0;
    std::string _unavailable;
    std::chrono::steady_clock::time_point _lastConnect;
    /// The modules whose steps wait for a writable database, with all of their steps.
    std::vector<std::pair<std::string, std::vector<std::string>>> _migrations;
};

}  // namespace veltrix::server
