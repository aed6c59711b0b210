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
    /// `code` is SQLite's extended result code, 0 for a failure that is not the database's own.
    explicit StoreError(const std::string& what, int code = 0) : std::runtime_error(what), _code(code) {}

    int Code() const { return _code; }

private:
    int _code;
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
/// Both are tried again, at most once a second, until the database opens for writing. One whose folder cannot be
/// made, as a file lies where it should be, is not: it is refused until the server starts again.
class Store {
public:
    /// How long a database that cannot be written waits before it is tried again; the calls between are refused.
    static constexpr std::chrono::milliseconds kRetryEvery{1000};

    /// Opens the database in the file, creating it and its folder; an empty path keeps one in memory only.
    explicit Store(std::filesystem::path file = {}, std::chrono::milliseconds retryEvery = kRetryEvery);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    const std::filesystem::path& File() const { return _file; }

    /// Brings a module's tables up to date: runs the steps that have not yet run on this database, in order, each in
    /// a transaction with the record of it. Steps are only ever appended, since a database may hold any prefix of them.
    /// While the database cannot be written, the steps wait for it, and calls throw `StoreUnavailable` meanwhile.
    /// A step that fails of itself is logged, whenever it runs, and the module's later steps wait for the next start:
    /// its routes meet the tables that are missing.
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
    /// What a connection may do, and why it may do no more. Each pair that can be is a row of `kStates`, and only
    /// `Enter` moves from one to another.
    enum class Access { None, Read, Write };
    enum class Health {
        Sound,
        /// Another process holds the file.
        Held,
        /// The file cannot be opened or read for now.
        Unopened,
        /// Read and found damaged, and it cannot be set aside.
        Damaged,
        /// Its folder cannot be made.
        Unusable,
    };
    struct State {
        Access access;
        Health health;
        bool operator==(const State&) const = default;
    };
    struct StateRow;
    static const StateRow& RowOf(State state);

    /// Tries the file: for writing if it can, else for reading; sets a damaged one aside. Then enters what it found.
    void Connect();
    /// One try at the file, and why it is no more than it is.
    std::pair<State, std::string> Attempt();
    /// The one transition: logs a change, closes a connection that gives nothing, and notes the time of the try.
    void Enter(State next, std::string cause);
    /// Reconnects when the state is tried again and the interval has passed; throws when it cannot be used.
    void Ready();
    /// The name that SQLite opens the file by.
    std::string SqliteName();
    void Open(int flags, const std::string& name);
    /// Opens and checks the file; a failure to open is the health it gives, with the cause.
    Health OpenChecked(int flags, const std::string& name, std::string& cause);
    Health Check(std::string& cause);
    bool HasMigrationsTable();
    bool SetDamagedFileAside();
    void Prepare();
    void RunMigrations(Access access);
    void Run(std::string_view sql);
    std::vector<SqlRow> Step(std::string_view sql, std::initializer_list<SqlValue> parameters, bool wantsRows);
    [[noreturn]] void Fail(std::string_view what, int code, std::string_view message = {});
    void Close();

    std::string Begin();
    void Commit(const std::string& savepoint);
    void Checkpoint();
    void Rollback(const std::string& savepoint);

    const std::filesystem::path _file;
    const std::chrono::milliseconds _retryEvery;
    std::recursive_mutex _mutex;
    sqlite3* _database = nullptr;
    /// The file's folder, for a path too long for SQLite to open it by.
    int _folder = -1;
    int _depth = 0;
    State _state{Access::None, Health::Unopened};
    /// Why the state is no more than it is.
    std::string _cause;
    /// Unset until the first try.
    std::optional<std::chrono::steady_clock::time_point> _lastConnect;
    /// The modules whose steps wait for a writable database, with all of their steps.
    std::vector<std::pair<std::string, std::vector<std::string>>> _migrations;
};

}  // namespace veltrix::server
