// The settings store's typed reads over files it did not write. The first byte picks the shape:
// odd, the rest is the file's bytes as they are (garbage, a torn page, another database); even,
// the rest is rows put into a well-formed store, each any kind and any stored type, then every
// key is read with every getter.
#include <sqlite3.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/settings_store.h"
#include "scratch.h"

namespace {

// Bytes read from the front of the input, zero once it runs out.
struct Reader {
  const uint8_t* data;
  size_t size;
  uint8_t byte() {
    if (size == 0) return 0;
    --size;
    return *data++;
  }
  std::string text(size_t most) {
    const size_t n = std::min<size_t>(byte() % (most + 1), size);
    std::string s(reinterpret_cast<const char*>(data), n);
    data += n;
    size -= n;
    return s;
  }
  int64_t number() {
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v = v << 8 | byte();
    return static_cast<int64_t>(v);
  }
};

// Writes up to 16 rows; `keys` gets every text key written.
void write_rows(const std::filesystem::path& file, Reader in, std::vector<std::string>& keys) {
  sqlite3* db = nullptr;
  if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) {
    sqlite3_close(db);
    return;
  }
  sqlite3_exec(db,
               "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID;"
               "PRAGMA application_id = 1212436055; PRAGMA user_version = 1;",
               nullptr, nullptr, nullptr);
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO settings VALUES (?, ?, ?)", -1, &insert, nullptr);
  for (int row = 0; row < 16 && in.size > 0; ++row) {
    const std::string key = in.text(24);
    const uint8_t shape = in.byte();
    if (shape & 0x80) sqlite3_bind_int64(insert, 1, in.number());  // a key that is not text
    else sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    keys.push_back(key);
    sqlite3_bind_int64(insert, 2, (shape & 0x40) ? in.number() : shape % 4);
    switch ((shape >> 2) % 5) {
      case 0: {
        const std::string v = in.text(64);
        sqlite3_bind_text(insert, 3, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        break;
      }
      case 1: sqlite3_bind_int64(insert, 3, in.number()); break;
      case 2: {
        const int64_t bits = in.number();
        double v;
        std::memcpy(&v, &bits, sizeof v);
        sqlite3_bind_double(insert, 3, v);
        break;
      }
      case 3: sqlite3_bind_null(insert, 3); break;
      case 4: {
        const std::string v = in.text(16);
        sqlite3_bind_blob(insert, 3, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        break;
      }
    }
    sqlite3_step(insert);
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  sqlite3_close(db);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  hr::log_set_min_level(hr::LogLevel::Error);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const auto dir = hr::fuzz::scratch_dir() / "settings";
  std::filesystem::remove_all(dir);  // also the files a bad store was moved aside to
  std::filesystem::create_directories(dir);
  const auto file = dir / "settings.db";
  std::vector<std::string> keys = {"", "关卡"};
  if (data[0] & 1) hr::fuzz::write_file(file, data + 1, size - 1);
  else write_rows(file, Reader{data + 1, size - 1}, keys);

  auto store = hr::SettingsStore::open(file);
  for (const std::string& key : keys) {
    (void)store->has(key);
    (void)store->get_string(key, "d");
    (void)store->get_int(key, -7);
    (void)store->get_float(key, 0.5f);
  }
  // A store that came up must take a write and read it back.
  store->set_int("模糊", 3);
  if (store->get_int("模糊") != 3) __builtin_trap();
  return 0;
}
