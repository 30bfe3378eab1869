// The settings store: loading, checking and recovering the SQLite file, and writing changes.
#include "platform/settings_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <ctime>
#include <exception>
#include <limits>
#include <system_error>
#include <utility>

#include "platform/log.h"

namespace hr {
namespace {

namespace fs = std::filesystem;

// Marks the file as ours, so another program's database is never taken for a settings store.
constexpr int kApplicationId = 0x48445257;  // "HDRW"
// Written to user_version by create_sql() and compared in load(): a file already in use that
// carries another number is given up and moved aside, so raising this number alone makes existing
// stores start empty.
constexpr int kLayoutVersion = 1;

// The kind column: which getter a stored value answers.
constexpr int kString = 0;
// These numbers are stored in the rows and matched in load() against the type of the value beside
// them, so renumbering them turns existing rows into malformed entries.
constexpr int kInt = 1;
constexpr int kFloat = 2;

// Builds the table and both marks in one transaction, so they appear together or not at all: a
// table without the application id would be taken for another program's database on the next
// start. The value column has no declared type, so SQLite keeps text, integers and floats as they
// were bound.
std::string create_sql() {
  return "BEGIN IMMEDIATE;"
         "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID;"
         "PRAGMA application_id = " +
         std::to_string(kApplicationId) +
         ";"
         "PRAGMA user_version = " +
         std::to_string(kLayoutVersion) +
         ";"
         "COMMIT;";
}

std::string quoted(const fs::path& file) { return "\"" + file.string() + "\""; }

// The first column of the first row of a statement without parameters.
struct Scalar {
  // SQLITE_OK also when the statement gave no row; number is then 0 and text empty.
  int rc = SQLITE_OK;
  long long number = 0;
  std::string text;
};

// Runs one statement to its first row and folds SQLITE_ROW and SQLITE_DONE into SQLITE_OK, so
// callers test a single code. The text is copied because SQLite's pointer dies with the statement,
// and finalizing the null statement of a failed prepare does nothing.
Scalar query_scalar(sqlite3* db, const char* sql) {
  Scalar out;
  sqlite3_stmt* stmt = nullptr;
  out.rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  if (out.rc == SQLITE_OK) {
    out.rc = sqlite3_step(stmt);
    if (out.rc == SQLITE_ROW) {
      out.number = sqlite3_column_int64(stmt, 0);
      if (auto* t = sqlite3_column_text(stmt, 0)) out.text = reinterpret_cast<const char*>(t);
      out.rc = SQLITE_OK;
    } else if (out.rc == SQLITE_DONE) {
      out.rc = SQLITE_OK;
    }
  }
  sqlite3_finalize(stmt);
  return out;
}

// Where the database was given up: "file.corrupt-20240131-235959", or with "-2", "-3", ...
// when a file of that name is already there.
fs::path aside_name(const fs::path& file) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::string base = file.string() + ".corrupt-" + stamp;
  fs::path name = base;
  // With an error code the check doesn't throw, and an unknown status counts as free, which ends
  // the loop. symlink_status doesn't follow links, so a dangling link also counts as a taken name.
  std::error_code ec;
  for (int n = 2; fs::exists(fs::symlink_status(name, ec)); ++n) name = base + "-" + std::to_string(n);
  return name;
}

// Renames the file and the journals that belong to it; the shared-memory index is only a cache.
bool move_aside(const fs::path& file, fs::path& aside, std::string& fault) {
  aside = aside_name(file);
  std::error_code ec;
  // The database goes first: if this rename fails, the journals are still beside it under their
  // old names and the caller can give up with the set intact.
  fs::rename(file, aside, ec);
  if (ec) {
    fault = ec.message();
    return false;
  }
  // A journal left beside the fresh file would be replayed into it.
  for (const char* suffix : {"-wal", "-journal"}) {
    // The suffix goes after the new name, as in "file.corrupt-20240131-235959-wal", which is where
    // SQLite looks for the journal if the aside file is opened later.
    const fs::path side = file.string() + suffix;
    if (fs::exists(fs::symlink_status(side, ec))) fs::rename(side, aside.string() + suffix, ec);
  }
  fs::remove(file.string() + "-shm", ec);
  return true;
}

// Compares a stored value with an optional one, where null and nullopt both mean "no such key".
// The kind counts: int 1 and float 1.0 differ, and so do the floats 0.0 and -0.0, whose bits are
// not equal.
bool same(const std::variant<std::string, int, float>* a,
          const std::optional<std::variant<std::string, int, float>>& b) {
  if (!a || !b) return !a && !b;
  // Must come before the float comparison, since std::get<float> throws when b holds another kind.
  if (a->index() != b->index()) return false;
  // Bitwise for floats, so that writing NaN twice is still "no change".
  if (auto* f = std::get_if<float>(a))
    return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(*b));
  return *a == *b;
}

}  // namespace

// What an attempt to open the file came to. The kind decides whether open() moves the file aside
// or leaves it in place; the fault is worded to follow the file's name in a message, as in "is
// damaged: ...".
struct SettingsStore::OpenResult {
  enum Kind {
    Ok,
    BadFile,      // the file is there but is no usable settings store: move it aside
    Unavailable,  // nothing wrong with the file, but it cannot be used now (no rights, locked, full)
  };
  Kind kind = Ok;
  std::string fault;
};

SettingsStore::SettingsStore(fs::path file) : m_file(std::move(file)) {}

SettingsStore::~SettingsStore() {
  if (m_batch_depth > 0) {
    log_warning("settings: a batch of " + std::to_string(m_undo.size()) +
                " changed keys was never committed and is discarded");
    // Doomed and set to depth 1, the batch ends in a single call however deeply it was nested: the
    // depth drops to 0 and flush() puts the old values back without writing.
    m_batch_doomed = true;
    m_batch_depth = 1;
    end_batch_level();
  }
  close_file();
}

// The store has an empty path and no database handle; flush() takes the missing handle to mean
// that changes are kept in memory without a write.
std::unique_ptr<SettingsStore> SettingsStore::open_in_memory() {
  return std::unique_ptr<SettingsStore>(new SettingsStore(fs::path()));
}

// Returns a store whatever happens to the file. A bad file is moved aside and the opening tried
// once more, now with the name free for a new file; a file that is merely unavailable stays where
// it is. In both cases the last resort is memory, and m_recovery tells what was done.
std::unique_ptr<SettingsStore> SettingsStore::open(const fs::path& file) {
  std::unique_ptr<SettingsStore> store(new SettingsStore(file));
  std::error_code ec;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  if (ec) {
    store->fall_back_to_memory("its folder cannot be created: " + ec.message());
    return store;
  }
  OpenResult result = store->open_file();
  if (result.kind == OpenResult::BadFile) {
    fs::path aside;
    std::string move_fault;
    if (!move_aside(file, aside, move_fault)) {
      store->fall_back_to_memory(result.fault + ", and it cannot be moved aside: " + move_fault);
      return store;
    }
    const std::string what = "settings file " + quoted(file) + " " + result.fault + "; moved it to " +
                             quoted(aside) + " and started with empty settings";
    log_error(what);
    result = store->open_file();
    if (result.kind != OpenResult::Ok) {
      store->fall_back_to_memory(result.fault);
      // fall_back_to_memory() has just overwritten m_recovery, so the message about the moved file
      // is put back in front of it.
      store->m_recovery = what + "; then " + store->m_recovery;
      return store;
    }
    store->m_recovery = what;
  } else if (result.kind == OpenResult::Unavailable) {
    store->fall_back_to_memory(result.fault);
  }
  return store;
}

void SettingsStore::fall_back_to_memory(const std::string& why) {
  close_file();
  // load() may have stopped partway through the rows; half a set of settings is dropped rather
  // than used.
  m_values.clear();
  m_recovery = "settings file " + quoted(m_file) + " cannot be used (" + why +
               "); settings are kept in memory only and are lost when the game ends";
  log_error(m_recovery);
}

SettingsStore::OpenResult SettingsStore::open_file() {
  m_values.clear();
  const std::string path = m_file.string();
  int rc = sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  OpenResult result = rc == SQLITE_OK ? load() : OpenResult{};
  if (rc != SQLITE_OK) {
    // A file that exists but cannot be opened (a folder, no read rights) is a bad file; one
    // that cannot be created is a folder we may not write to.
    std::error_code ec;
    const bool exists = fs::exists(fs::symlink_status(m_file, ec));
    // The message is taken before close_file() below, because it belongs to the handle. SQLite
    // usually hands out a handle even when opening fails, and that one must be closed too; without
    // a handle the code's general text is used.
    result = {exists ? OpenResult::BadFile : OpenResult::Unavailable,
              std::string("cannot be opened: ") + (m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(rc))};
  }
  if (result.kind != OpenResult::Ok) close_file();
  return result;
}

SettingsStore::OpenResult SettingsStore::load() {
  // Set before the first read, so a lock held by another connection is waited for up to a second
  // before it is reported as SQLITE_BUSY.
  sqlite3_busy_timeout(m_db, 1000);
  // Only a fault of the file itself sends it aside. A file we may only read is never moved: the
  // fault may be ours (a write-ahead index that cannot be made), and its values would be lost.
  const bool read_only = sqlite3_db_readonly(m_db, "main") == 1;
  auto failed = [&](int rc, const char* doing) {
    // Extended codes keep the basic one in the low byte: SQLITE_READONLY_DIRECTORY is 1544, and
    // 1544 & 0xFF is 8, SQLITE_READONLY.
    const int primary = rc & 0xFF;
    const bool file_fault = !read_only && primary != SQLITE_BUSY && primary != SQLITE_LOCKED &&
                            primary != SQLITE_NOMEM && primary != SQLITE_FULL && primary != SQLITE_READONLY &&
                            primary != SQLITE_PERM;
    return OpenResult{file_fault ? OpenResult::BadFile : OpenResult::Unavailable,
                      std::string(doing) + ": " + sqlite3_errmsg(m_db)};
  };
  auto bad = [](std::string fault) { return OpenResult{OpenResult::BadFile, std::move(fault)}; };

  // Every check reads only, so a file given up keeps its bytes as they were.
  const Scalar check = query_scalar(m_db, "PRAGMA quick_check");
  if (check.rc != SQLITE_OK) return failed(check.rc, "cannot be read");
  if (check.text != "ok") return bad("is damaged: " + check.text);
  const Scalar app = query_scalar(m_db, "PRAGMA application_id");
  const Scalar layout = query_scalar(m_db, "PRAGMA user_version");
  const Scalar objects = query_scalar(m_db, "SELECT count(*) FROM sqlite_schema");
  for (const Scalar* s : {&app, &layout, &objects})
    if (s->rc != SQLITE_OK) return failed(s->rc, "cannot be read");
  // A new or empty file has neither objects nor an id. Tables with id 0 belong to someone else,
  // and our id without tables is not fresh either: it fails below for lack of the settings table.
  const bool fresh = objects.number == 0 && app.number == 0;
  if (!fresh && app.number != kApplicationId)
    return bad("is another program's database, not a settings store");
  if (!fresh && layout.number != kLayoutVersion)
    return bad("has an unknown layout (version " + std::to_string(layout.number) + ")");

  if (!fresh) {
    sqlite3_stmt* rows = nullptr;
    int rc = sqlite3_prepare_v2(m_db, "SELECT key, kind, value FROM settings", -1, &rows, nullptr);
    if (rc != SQLITE_OK) return failed(rc, "has no settings table");
    std::string fault;
    while ((rc = sqlite3_step(rows)) == SQLITE_ROW) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(rows, 0));
      // The length comes from SQLite, not from a terminator, so a key with a zero byte inside is
      // read whole.
      std::string key(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(rows, 0)));
      const long long kind = sqlite3_column_int64(rows, 1);
      const int type = sqlite3_column_type(rows, 2);
      if (sqlite3_column_type(rows, 0) != SQLITE_TEXT || sqlite3_column_type(rows, 1) != SQLITE_INTEGER) {
        fault = "has a malformed entry";
      } else if (kind == kString && type == SQLITE_TEXT) {
        const auto* v = reinterpret_cast<const char*>(sqlite3_column_text(rows, 2));
        m_values.emplace(std::move(key),
                         std::string(v, static_cast<std::size_t>(sqlite3_column_bytes(rows, 2))));
      } else if (kind == kInt && type == SQLITE_INTEGER) {
        // An integer outside the range of int is brought to the nearest end: 3000000000 becomes
        // 2147483647.
        const long long v = std::clamp<long long>(
            sqlite3_column_int64(rows, 2), std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        m_values.emplace(std::move(key), static_cast<int>(v));
      } else if (kind == kFloat && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
        m_values.emplace(std::move(key), static_cast<float>(sqlite3_column_double(rows, 2)));
      } else if (kind == kFloat && type == SQLITE_NULL) {
        // SQLite keeps a NaN as NULL.
        m_values.emplace(std::move(key), std::numeric_limits<float>::quiet_NaN());
      } else {
        // One bad row condemns the whole file; the loop stops and the file is moved aside with its
        // rows unchanged.
        fault = "has a malformed entry for key \"" + key + "\"";
      }
      if (!fault.empty()) break;
    }
    // Built before the statement is finalized, while the connection's error message is still that
    // of the step. SQLITE_ROW here means that the loop was left because of a malformed entry,
    // which is reported first.
    const OpenResult step_failure =
        rc == SQLITE_ROW || rc == SQLITE_DONE ? OpenResult{} : failed(rc, "cannot be read");
    sqlite3_finalize(rows);
    if (!fault.empty()) return bad(fault);
    if (step_failure.kind != OpenResult::Ok) return step_failure;
  }

  // Closing the handle while keeping m_values turns the store into a memory one, yet the result is
  // Ok, so open() neither moves the file nor clears the values.
  if (read_only) {
    if (fresh) return {OpenResult::Unavailable, "is read-only"};
    // Its values are good: play with them, but nothing changed now can be kept.
    close_file();
    m_recovery = "settings file " + quoted(m_file) + " is read-only; changes are lost when the game ends";
    log_error(m_recovery);
    return {};
  }

  // The write-ahead log keeps a commit cheap (the volume slider writes every frame while it is
  // dragged) and still atomic; NORMAL syncing loses nothing when the game crashes.
  for (const char* sql : {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = NORMAL"}) {
    // The first steps that may write to the file, hence after all the checks. They go through
    // query_scalar() because setting the journal mode answers with a row.
    const Scalar s = query_scalar(m_db, sql);
    if (s.rc != SQLITE_OK) return failed(s.rc, "cannot be set up");
  }
  if (fresh) {
    const int rc = sqlite3_exec(m_db, create_sql().c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
      OpenResult r = failed(rc, "cannot be created");
      // A script that fails after its BEGIN can leave the transaction open, which autocommit being
      // off reveals. The result is built first, since ROLLBACK replaces the error message.
      if (!sqlite3_get_autocommit(m_db)) sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
      return r;
    }
  }
  // Both statements are kept for the life of the connection and bound anew for each key. If the
  // second cannot be prepared, open_file() calls close_file(), which frees the first.
  int rc = sqlite3_prepare_v2(m_db, "INSERT OR REPLACE INTO settings (key, kind, value) VALUES (?1, ?2, ?3)",
                              -1, &m_upsert, nullptr);
  if (rc == SQLITE_OK)
    rc = sqlite3_prepare_v2(m_db, "DELETE FROM settings WHERE key = ?1", -1, &m_delete, nullptr);
  if (rc != SQLITE_OK) return failed(rc, "cannot be prepared");
  return {};
}

// Finalizes the statements before closing their connection and nulls the pointers, so a second
// call does nothing. m_values is left alone, which the read-only case relies on.
void SettingsStore::close_file() {
  sqlite3_finalize(m_upsert);
  sqlite3_finalize(m_delete);
  m_upsert = m_delete = nullptr;
  if (m_db) sqlite3_close_v2(m_db);
  m_db = nullptr;
}

// The pointer leads into m_values and holds only until that entry is changed or removed.
const SettingsStore::Value* SettingsStore::find(std::string_view key) const {
  auto it = m_values.find(key);
  return it == m_values.end() ? nullptr : &it->second;
}

// A value of another kind counts as missing, here and in the other getters: a key holding the int
// 3 gives `def`. has() is still true for it.
std::string SettingsStore::get_string(std::string_view key, std::string_view def) const {
  const Value* v = find(key);
  const auto* s = v ? std::get_if<std::string>(v) : nullptr;
  return s ? *s : std::string(def);
}

int SettingsStore::get_int(std::string_view key, int def) const {
  const Value* v = find(key);
  const auto* i = v ? std::get_if<int>(v) : nullptr;
  return i ? *i : def;
}

float SettingsStore::get_float(std::string_view key, float def) const {
  const Value* v = find(key);
  const auto* f = v ? std::get_if<float>(v) : nullptr;
  return f ? *f : def;
}

bool SettingsStore::has(std::string_view key) const { return find(key) != nullptr; }

void SettingsStore::set_string(std::string_view key, std::string_view value) {
  // Compared before building a Value, so an unchanged string costs no allocation.
  const Value* v = find(key);
  if (const auto* s = v ? std::get_if<std::string>(v) : nullptr; s && *s == value) return;
  change(key, Value(std::string(value)));
}
void SettingsStore::set_int(std::string_view key, int value) { change(key, Value(value)); }
void SettingsStore::set_float(std::string_view key, float value) { change(key, Value(value)); }
void SettingsStore::remove(std::string_view key) { change(key, std::nullopt); }

// Values are moved, not copied, into the undo record, which is fine because the map is cleared
// straight after. A key already recorded in this batch keeps its older value there.
void SettingsStore::remove_all() {
  if (m_values.empty()) return;
  for (auto& [key, value] : m_values)
    if (m_undo.find(key) == m_undo.end()) m_undo.emplace(key, std::move(value));
  m_values.clear();
  if (m_batch_depth == 0) flush();
}

// The path of the setters and remove(): nullopt means "no such key", so removing an absent key
// compares as equal and ends here. Outside a batch, each change is flushed at once as a
// transaction of its own.
void SettingsStore::change(std::string_view key, std::optional<Value> value) {
  const Value* current = find(key);
  if (same(current, value)) return;
  // Only the first change of a key is recorded. If a batch takes a key from 5 to 6 and then to 7,
  // the record stays 5, which is what a cancel must restore and what the write compares with.
  if (m_undo.find(key) == m_undo.end())
    m_undo.emplace(std::string(key), current ? std::optional<Value>(*current) : std::nullopt);
  if (value) {
    m_values.insert_or_assign(std::string(key), std::move(*value));
  } else {
    m_values.erase(m_values.find(key));
  }
  if (m_batch_depth == 0) flush();
}

void SettingsStore::begin_batch() { ++m_batch_depth; }

void SettingsStore::commit_batch() {
  if (m_batch_depth == 0) {
    log_warning("settings: commit_batch without begin_batch is ignored");
    return;
  }
  end_batch_level();
}

// Dooms the whole nest, not just this level: the values stay changed for readers until the
// outermost batch ends, and then all its changes are undone, even if the outer levels commit.
void SettingsStore::cancel_batch() {
  if (m_batch_depth == 0) {
    log_warning("settings: cancel_batch without begin_batch is ignored");
    return;
  }
  m_batch_doomed = true;
  end_batch_level();
}

void SettingsStore::end_batch_level() {
  if (--m_batch_depth > 0) return;
  flush();
  // Reset after flush(), which reads it; left set, it would undo the next change too.
  m_batch_doomed = false;
}

// Settles the recorded changes: they are kept if there is no file or the write succeeds, else
// m_values is put back from m_undo, so memory and file agree. A doomed batch never reaches the
// disk.
void SettingsStore::flush() {
  if (m_undo.empty()) return;
  std::string fault;
  const bool keep = !m_batch_doomed && (!m_db || write_pending(fault));
  if (!keep) {
    for (auto& [key, before] : m_undo) {
      if (before) {
        m_values.insert_or_assign(key, std::move(*before));
      } else if (auto it = m_values.find(key); it != m_values.end()) {
        m_values.erase(it);
      }
    }
    if (!fault.empty()) report_write_failure(fault);
  } else if (m_db) {
    // Ends a run of failures, so that the next one is logged again.
    m_write_error.clear();
  }
  m_undo.clear();
}

// Writes the keys that differ from their recorded values in one transaction, taking the new values
// from m_values. A key with no value now is deleted. On failure it fills `fault` and leaves the
// undoing in memory to flush().
bool SettingsStore::write_pending(std::string& fault) {
  bool any = false;
  for (const auto& [key, before] : m_undo) any = any || !same(find(key), before);
  if (!any) return true;  // the batch put every key back as it was

  auto exec = [&](const char* sql) {
    return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
  };
  // Counts attempted transactions, failed ones included; a batch without a net change is not
  // counted.
  ++m_disk_writes;
  // IMMEDIATE takes the write lock now, so a busy database shows here and not after some of the
  // keys.
  bool ok = exec("BEGIN IMMEDIATE");
  for (auto it = m_undo.begin(); ok && it != m_undo.end(); ++it) {
    const std::string& key = it->first;
    const Value* now = find(key);
    if (same(now, it->second)) continue;
    sqlite3_stmt* stmt = now ? m_upsert : m_delete;
    // SQLITE_STATIC makes SQLite use these bytes without a copy; they belong to m_undo and
    // m_values, which don't change before the bindings are cleared.
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (now) {
      if (const auto* s = std::get_if<std::string>(now)) {
        sqlite3_bind_int(stmt, 2, kString);
        sqlite3_bind_text(stmt, 3, s->data(), static_cast<int>(s->size()), SQLITE_STATIC);
      } else if (const auto* i = std::get_if<int>(now)) {
        sqlite3_bind_int(stmt, 2, kInt);
        sqlite3_bind_int64(stmt, 3, *i);
      } else {
        const float f = std::get<float>(*now);
        sqlite3_bind_int(stmt, 2, kFloat);
        if (std::isnan(f)) {
          // Together with the kind kFloat, load() reads this NULL back as NaN.
          sqlite3_bind_null(stmt, 3);
        } else {
          sqlite3_bind_double(stmt, 3, f);
        }
      }
    }
    ok = sqlite3_step(stmt) == SQLITE_DONE;
    // The statement must be reset before it can be bound for the next key, also after a failed
    // step.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
  }
  ok = ok && exec("COMMIT");
  if (!ok) {
    fault = sqlite3_errmsg(m_db);
    // A failed BEGIN leaves nothing to roll back, and SQLite ends the transaction itself on some
    // errors, such as a full disk; the fault is saved first because ROLLBACK would replace it.
    if (!sqlite3_get_autocommit(m_db)) exec("ROLLBACK");
  }
  return ok;
}

void SettingsStore::report_write_failure(const std::string& fault) {
  // Once per run of failures: a full disk would otherwise log every frame.
  if (m_write_error.empty())
    log_error("settings file " + quoted(m_file) + ": a write failed (" + fault + "); the change is not kept");
  m_write_error = fault;
}

// Remembers how many exceptions are in flight, so a batch made while the stack is already
// unwinding can still commit: 1 at the start and 1 at the end commits, 1 and then 2 cancels.
SettingsStore::Batch::Batch(SettingsStore& store) : m_store(store), m_exceptions(std::uncaught_exceptions()) {
  m_store.begin_batch();
}

SettingsStore::Batch::~Batch() {
  if (std::uncaught_exceptions() > m_exceptions) {
    m_store.cancel_batch();
  } else {
    m_store.commit_batch();
  }
}

}  // namespace hr
