// The settings store: typed key-value pairs kept in one SQLite file, read from a copy in memory.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace hr {

// Reads never touch the disk: the whole store is loaded when it opens. A write that changes
// nothing (same type, same value) touches no disk either, so a value set every frame is free.
// Any other write is committed at once in its own transaction, unless a batch is open, in which
// case the whole batch is one transaction at its outermost commit: a crash leaves the old values
// or the new ones, never a mix.
//
// Types are strict: a key holds a string, an int or a float, and a getter of another type answers
// the caller's default, as for an absent key. Writing a key with another type replaces it.
//
// The file is in WAL mode with synchronous=NORMAL: every committed write survives a crash of the
// game; a power cut may lose the last few commits but never tears one. The game reads and writes
// the store from one thread only.
class SettingsStore {
 public:
  // Opens the file, creating it and its directories when absent. Never throws: a file that is
  // not a settings store (garbage, truncated, another program's database, unreadable) is logged,
  // renamed to "<name>.corrupt-YYYYMMDD-HHMMSS" beside it (never over an earlier one) and
  // replaced by an empty store. When no file can be written at all, the store lives in memory
  // only. Either way recovery_message() tells what happened.
  static std::unique_ptr<SettingsStore> open(const std::filesystem::path& file);
  // A store that is never written anywhere (tests, the headless runner).
  static std::unique_ptr<SettingsStore> open_in_memory();

  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;
  // A batch still open here is discarded, as a crash would discard it.
  ~SettingsStore();

  std::string get_string(std::string_view key, std::string_view def = "") const;
  int get_int(std::string_view key, int def = 0) const;
  float get_float(std::string_view key, float def = 0) const;
  // True for a key of any type.
  bool has(std::string_view key) const;

  void set_string(std::string_view key, std::string_view value);
  void set_int(std::string_view key, int value);
  void set_float(std::string_view key, float value);
  void remove(std::string_view key);
  void remove_all();

  // Batches nest; only the outermost commit writes. Reads inside a batch see its writes.
  // cancel_batch() ends one level and dooms the whole batch: at the outermost end nothing of it
  // is written and every key it touched gets its old value back.
  void begin_batch();
  void commit_batch();
  void cancel_batch();

  // Commits on scope exit, or cancels when the scope is left by an exception.
  class Batch {
   public:
    explicit Batch(SettingsStore& store);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    SettingsStore& m_store;
    int m_exceptions;
  };

  // The file behind the store; empty for a store in memory.
  const std::filesystem::path& file() const { return m_file; }
  // False when writes are kept in memory only (open_in_memory, or the fallback of open).
  bool persistent() const { return m_db != nullptr; }
  // What open() had to do (moving a bad file aside, falling back to memory); empty otherwise.
  const std::string& recovery_message() const { return m_recovery; }
  // The fault of the last write to the file; empty once a write succeeds again. A failed write
  // is undone in memory too, so reads keep answering what the file holds.
  const std::string& write_error() const { return m_write_error; }
  // Write transactions sent to the file since open (one per changing write or per batch).
  std::uint64_t disk_writes() const { return m_disk_writes; }

 private:
  using Value = std::variant<std::string, int, float>;
  using ValueMap = std::map<std::string, Value, std::less<>>;
  struct OpenResult;

  explicit SettingsStore(std::filesystem::path file);
  OpenResult open_file();
  OpenResult load();
  void close_file();
  void fall_back_to_memory(const std::string& why);

  const Value* find(std::string_view key) const;
  // Every change goes through here: `value` empty removes the key.
  void change(std::string_view key, std::optional<Value> value);
  void end_batch_level();
  // Writes the keys the batch changed in one transaction, or undoes them in memory on failure.
  void flush();
  bool write_pending(std::string& fault);
  void report_write_failure(const std::string& fault);

  std::filesystem::path m_file;
  sqlite3* m_db = nullptr;
  sqlite3_stmt* m_upsert = nullptr;
  sqlite3_stmt* m_delete = nullptr;

  ValueMap m_values;
  // The value each key had before the open batch first touched it (empty: absent).
  std::map<std::string, std::optional<Value>, std::less<>> m_undo;
  int m_batch_depth = 0;
  bool m_batch_doomed = false;

  std::string m_recovery;
  std::string m_write_error;
  std::uint64_t m_disk_writes = 0;
};

}  // namespace hr
