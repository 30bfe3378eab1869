// Tests of the settings store: typed values across reopening, free unchanged writes, atomic
// batches (also across a crash), write failures, and recovery from bad or unwritable files.
#include "platform/settings_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "platform/log.h"

namespace hr {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, since the iterators meet at once; callers
// see no error.
std::string read_bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary, so it is flushed and closed by the end of the statement and the bytes
// can be read back on return. Parent folders are not made here; the caller must have them ready.
void write_bytes(const fs::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs SQL on a file through a plain connection, as another program would.
void raw_sql(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  // A failed ASSERT returns from this helper only, and the calling test carries on.
  ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  // SQLite allocates the message only on failure. Otherwise the pointer stays null, which
  // sqlite3_free accepts.
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

std::string save_key(int i) { return "无尽存档_单位x" + std::to_string(i); }

// A store of `count` keys, closed cleanly so that everything is in the one file.
void write_save(const fs::path& file, int count) {
  // The batch is declared after the store, so it is destroyed first and commits while the store is
  // still open.
  auto store = SettingsStore::open(file);
  SettingsStore::Batch batch(*store);
  for (int i = 0; i < count; ++i) store->set_int(save_key(i), i);
}

// Looks only for the path text within captured lines, so clear the log before the step under test
// or an older line could match.
bool logged_error_naming(const fs::path& file) {
  for (const auto& line : log_captured())
    if (line.find(file.string()) != std::string::npos) return true;
  return false;
}

// Gives each test its own folder and an empty captured log. The process id in the folder name
// keeps test processes running side by side apart.
class SettingsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Parameterised test names contain slashes, which would otherwise turn into nested folders.
    for (char& c : name)
      if (c == '/') c = '_';
    m_dir = fs::temp_directory_path() / ("hedgerow-settings-" + std::to_string(getpid()) + "-" + name);
    // An earlier run that died before TearDown may have left a folder under the same process id
    // and name.
    fs::remove_all(m_dir);
    fs::create_directories(m_dir);
    // A folder that does not exist yet: open() has to make it.
    m_file = m_dir / "用户数据" / "settings.db";
    log_capture(true);
    log_clear_captured();
  }
  void TearDown() override {
    log_capture(false);
    log_clear_captured();
    fs::remove_all(m_dir);
  }

  // Finds the files the store has set aside, by name prefix: rfind with position 0 can match only
  // at the start. The parent folder must exist, or the iterator throws.
  std::vector<fs::path> aside_files() const {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(m_file.parent_path()))
      if (e.path().filename().string().rfind("settings.db.corrupt-", 0) == 0) out.push_back(e.path());
    return out;
  }

  fs::path m_dir;
  fs::path m_file;
};

TEST_F(SettingsStoreTest, EachTypeSurvivesReopening) {
  using V = std::variant<std::string, int, float>;
  // The values sit at the edges of each type: an empty string, a string of three bytes with a zero
  // in the middle, the smallest float, an infinity, NaN, both ends of int, and an empty key.
  const std::vector<std::pair<std::string, V>> cases = {
      {"关卡", std::string("无尽_三阶段2")},
      {"随机", std::string()},
      {"带零", std::string("a\0b", 3)},
      {"音效量", 0.35f},
      {"极小", std::numeric_limits<float>::denorm_min()},
      {"无穷", -std::numeric_limits<float>::infinity()},
      {"非数", std::numeric_limits<float>::quiet_NaN()},
      {"无尽模式_卡槽1", -1},
      {"最小", INT_MIN},
      {"最大", INT_MAX},
      {"", 7},
  };
  {
    auto store = SettingsStore::open(m_file);
    ASSERT_TRUE(store->persistent());
    EXPECT_EQ(store->recovery_message(), "");
    for (const auto& [key, value] : cases) {
      // get_if returns null for the types not held, so exactly one of the three setters runs for
      // each value.
      if (auto* s = std::get_if<std::string>(&value)) store->set_string(key, *s);
      if (auto* i = std::get_if<int>(&value)) store->set_int(key, *i);
      if (auto* f = std::get_if<float>(&value)) store->set_float(key, *f);
    }
  }
  // The first store was closed at the end of its block, so these values can come only from the
  // file.
  auto store = SettingsStore::open(m_file);
  EXPECT_EQ(store->recovery_message(), "");
  for (const auto& [key, value] : cases) {
    SCOPED_TRACE(key);
    if (auto* s = std::get_if<std::string>(&value)) {
      // The defaults "?" and 99 are not among the stored values, so a lost key cannot pass for a
      // kept one.
      EXPECT_EQ(store->get_string(key, "?"), *s);
    } else if (auto* i = std::get_if<int>(&value)) {
      EXPECT_EQ(store->get_int(key, 99), *i);
    } else if (std::isnan(std::get<float>(value))) {
      // NaN is unequal even to itself, so it needs its own check.
      EXPECT_TRUE(std::isnan(store->get_float(key, 99)));
    } else {
      EXPECT_EQ(store->get_float(key, 99), std::get<float>(value));
    }
  }
  // What was loaded compares equal to what the game writes again.
  for (const auto& [key, value] : cases) {
    if (auto* s = std::get_if<std::string>(&value)) store->set_string(key, *s);
    if (auto* i = std::get_if<int>(&value)) store->set_int(key, *i);
    if (auto* f = std::get_if<float>(&value); f && !std::isnan(*f)) store->set_float(key, *f);
  }
  // The count belongs to this store object and does not include work done by the earlier one, so
  // zero means that none of the rewrites above reached the disk.
  EXPECT_EQ(store->disk_writes(), 0u);
}

TEST_F(SettingsStoreTest, AbsentKeysAndKeysOfAnotherTypeAnswerTheDefault) {
  auto store = SettingsStore::open_in_memory();
  EXPECT_FALSE(store->persistent());
  store->set_string("关卡", "5");
  store->set_int("Level", 3);
  store->set_float("音效量", 0.5f);

  struct Case {
    const char* key;
    std::string as_string;
    int as_int;
    float as_float;
  };
  // Each row gives the answer expected from all three getters. The string "5" read as an int must
  // give -1, not 5: values are not converted between types.
  const Case cases[] = {
      {"不存在", "默认", -1, 1.0f},
      {"关卡", "5", -1, 1.0f},
      {"Level", "默认", 3, 1.0f},
      {"音效量", "默认", -1, 0.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(store->get_string(c.key, "默认"), c.as_string);
    EXPECT_EQ(store->get_int(c.key, -1), c.as_int);
    EXPECT_EQ(store->get_float(c.key, 1.0f), c.as_float);
    // Wrapping the key in std::string compares the text; two char pointers would compare
    // addresses.
    EXPECT_EQ(store->has(c.key), std::string(c.key) != "不存在");
  }

  // A write of another type replaces the key.
  store->set_int("关卡", 9);
  EXPECT_EQ(store->get_string("关卡", "默认"), "默认");
  EXPECT_EQ(store->get_int("关卡", -1), 9);
}

TEST_F(SettingsStoreTest, RemovalsAreKeptOnDisk) {
  {
    auto store = SettingsStore::open(m_file);
    for (const char* key : {"关卡", "随机", "无尽存档"}) store->set_int(key, 1);
    store->remove("关卡");
    EXPECT_FALSE(store->has("关卡"));
    EXPECT_EQ(store->get_int("关卡", 5), 5);
    // Taken after the real removal, so that only the removal of an absent key is measured.
    const auto writes = store->disk_writes();
    store->remove("从未写过");
    EXPECT_EQ(store->disk_writes(), writes);
  }
  {
    auto store = SettingsStore::open(m_file);
    EXPECT_FALSE(store->has("关卡"));
    EXPECT_TRUE(store->has("随机"));
    EXPECT_TRUE(store->has("无尽存档"));
    store->remove_all();
    // Two keys were left, yet clearing them counts as one write, and opening the file counted as
    // none.
    EXPECT_EQ(store->disk_writes(), 1u);
    EXPECT_FALSE(store->has("随机"));
  }
  auto store = SettingsStore::open(m_file);
  EXPECT_FALSE(store->has("随机"));
  EXPECT_FALSE(store->has("无尽存档"));
}

TEST_F(SettingsStoreTest, UnchangedWritesTouchNoDisk) {
  auto store = SettingsStore::open(m_file);
  store->set_float("音效量", 0.5f);
  store->set_int("Level", 2);
  store->set_string("关卡", "前院白天");
  // A plain float comparison would call NaN changed every time, so the loop below would write on
  // each pass unless the store treats NaN as equal to NaN.
  store->set_float("非数", std::nanf(""));

  // SQLite's own count of commits by other connections, seen from a second connection.
  sqlite3* watcher = nullptr;
  ASSERT_EQ(sqlite3_open(m_file.string().c_str(), &watcher), SQLITE_OK);
  // The number means something only when compared with an earlier reading on the same connection,
  // so the watcher stays open throughout. Finalizing the statement each time leaves no read
  // pending when the store writes.
  auto data_version = [&] {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(watcher, "PRAGMA data_version", -1, &stmt, nullptr);
    sqlite3_step(stmt);
    const auto v = sqlite3_column_int64(stmt, 0);
    sqlite3_finalize(stmt);
    return v;
  };
  const auto version = data_version();
  const auto writes = store->disk_writes();

  for (int frame = 0; frame < 100; ++frame) {
    store->set_float("音效量", 0.5f);
    store->set_int("Level", 2);
    store->set_string("关卡", "前院白天");
    store->set_float("非数", std::nanf(""));
    store->remove("从未写过");
  }
  store->begin_batch();
  store->set_int("Level", 3);
  store->set_int("Level", 2);  // back as it was: the batch has nothing to write
  store->commit_batch();
  EXPECT_EQ(store->disk_writes(), writes);
  EXPECT_EQ(data_version(), version);

  // A real change must move both measures, which shows that the equalities above were not the
  // result of counters that never move.
  store->set_float("音效量", 0.6f);
  EXPECT_EQ(store->disk_writes(), writes + 1);
  EXPECT_NE(data_version(), version);
  sqlite3_close(watcher);
}

TEST_F(SettingsStoreTest, NestedBatchesAreOneTransaction) {
  {
    auto store = SettingsStore::open(m_file);
    store->begin_batch();
    store->set_int("无尽存档_单位数", 300);
    {
      // The inner batch ends with this block while the outer one is still open, so its end must
      // not write anything.
      SettingsStore::Batch inner(*store);
      for (int i = 0; i < 300; ++i) store->set_int(save_key(i), i);
    }
    EXPECT_EQ(store->disk_writes(), 0u);
    EXPECT_EQ(store->get_int(save_key(299), -1), 299);  // reads see the open batch
    store->commit_batch();
    // All 301 keys went to disk as a single write.
    EXPECT_EQ(store->disk_writes(), 1u);

    // Leaving a batch by an exception puts back every key it touched.
    try {
      // Covers the three kinds of change to undo: an altered value, a removed key and a new key.
      // Stack unwinding destroys the batch before the catch block runs.
      SettingsStore::Batch batch(*store);
      store->set_int(save_key(0), 1000);
      store->remove(save_key(1));
      store->set_string("新键", "x");
      throw std::runtime_error("save failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(store->get_int(save_key(0), -1), 0);
    EXPECT_EQ(store->get_int(save_key(1), -1), 1);
    EXPECT_FALSE(store->has("新键"));
    EXPECT_EQ(store->disk_writes(), 1u);
  }
  auto store = SettingsStore::open(m_file);
  EXPECT_EQ(store->get_int("无尽存档_单位数", -1), 300);
  // ASSERT stops at the first wrong key instead of reporting up to 300 of them.
  for (int i = 0; i < 300; ++i) ASSERT_EQ(store->get_int(save_key(i), -1), i) << i;
}

TEST_F(SettingsStoreTest, AnUnfinishedBatchIsLostWholeByACrashOrAClose) {
  // The fast style forks here, so the child inherits m_file. The threadsafe style would run the
  // binary again, and SetUp would pick another folder from the new process id, leaving this
  // process nothing to read.
  GTEST_FLAG_SET(death_test_style, "fast");
  constexpr int kKeys = 300;
  // The old save is committed, the new one is half written when the game dies.
  EXPECT_EXIT(
      {
        auto store = SettingsStore::open(m_file);
        store->begin_batch();
        for (int i = 0; i < kKeys; ++i) store->set_int(save_key(i), i);
        store->commit_batch();
        store->begin_batch();
        for (int i = 0; i < kKeys; ++i) store->set_int(save_key(i), 1000 + i);
        store->set_string("新键", "x");
        std::raise(SIGKILL);
      },
      ::testing::KilledBySignal(SIGKILL), "");
  {
    // The kill ran no destructors, so this open meets whatever the dead process left. The values
    // tell the saves apart: key 7 is 7 in the committed save, 1007 in the killed batch and 2007 in
    // the one below.
    auto store = SettingsStore::open(m_file);
    EXPECT_EQ(store->recovery_message(), "");
    for (int i = 0; i < kKeys; ++i) ASSERT_EQ(store->get_int(save_key(i), -1), i) << i;
    EXPECT_FALSE(store->has("新键"));

    // Never committed: the store is destroyed at the end of the block with the batch still open,
    // and the old values must survive that too.
    store->begin_batch();
    for (int i = 0; i < kKeys; ++i) store->set_int(save_key(i), 2000 + i);
  }
  auto store = SettingsStore::open(m_file);
  for (int i = 0; i < kKeys; ++i) ASSERT_EQ(store->get_int(save_key(i), -1), i) << i;
}

TEST_F(SettingsStoreTest, AFailedWriteIsLoggedOnceAndUndone) {
  // The size limit and the ignored signal apply to a whole process, so they are set in a forked
  // child. Without ignoring SIGXFSZ, the first write over the limit would kill the child instead
  // of returning an error.
  GTEST_FLAG_SET(death_test_style, "fast");
  // A file size limit of zero makes every write to the file fail, as a full disk would.
  EXPECT_EXIT(
      {
        std::signal(SIGXFSZ, SIG_IGN);
        auto store = SettingsStore::open(m_file);
        store->set_int("无尽_当前波数", 1);
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit none = old;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
        log_clear_captured();

        std::string faults;
        store->set_int("无尽_当前波数", 2);
        {
          SettingsStore::Batch batch(*store);
          store->set_int("无尽存档", 1);
          store->remove("无尽_当前波数");
        }
        if (store->get_int("无尽_当前波数", -1) != 1) faults += "a failed write stayed in memory; ";
        if (store->has("无尽存档")) faults += "a failed batch stayed in memory; ";
        if (store->write_error().empty()) faults += "no write error; ";
        if (log_captured().size() != 1 || !logged_error_naming(m_file))
          faults += "not logged once with the file; ";

        setrlimit(RLIMIT_FSIZE, &old);
        store->set_int("无尽_当前波数", 3);
        if (!store->write_error().empty()) faults += "write error kept after a good write; ";
        if (!faults.empty()) {
          // Expectations that fail in a child do not reach the parent's results, so faults are
          // gathered as text and reported through the exit code and stderr.
          std::fprintf(stderr, "%s\n", faults.c_str());
          std::_Exit(1);
        }
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  // The child left through _Exit without closing its store, so the 3 is here only because the
  // write was committed when it was made.
  auto store = SettingsStore::open(m_file);
  EXPECT_EQ(store->get_int("无尽_当前波数", -1), 3);
  EXPECT_FALSE(store->has("无尽存档"));
}

// One way to spoil a settings file: make builds it at the given path, and moved_aside tells
// whether the store should keep a copy and report it.
struct BadFileCase {
  const char* name;
  std::function<void(const fs::path&)> make;
  bool moved_aside;
};

TEST_F(SettingsStoreTest, ABadFileIsReportedMovedAsideAndReplaced) {
  const BadFileCase cases[] = {
      {"garbage", [](const fs::path& f) { write_bytes(f, std::string(5000, '\x5a') + "not a database"); },
       true},
      {"truncated",
       [](const fs::path& f) {
         write_save(f, 600);
         const std::string bytes = read_bytes(f);
         // Makes sure the cut to 8192 bytes loses more than half of the file. The start survives,
         // so it still begins like a real database.
         ASSERT_GT(bytes.size(), 16384u);
         write_bytes(f, bytes.substr(0, 8192));
       },
       true},
      {"another program's database",
       [](const fs::path& f) {
         // A sound SQLite file with foreign tables: being readable is not enough for the store to
         // accept it.
         raw_sql(f,
                 "CREATE TABLE scores (name TEXT, points INTEGER);"
                 "INSERT INTO scores VALUES ('a', 1);");
       },
       true},
      {"malformed entry",
       [](const fs::path& f) {
         write_save(f, 3);
         // Only key 1 is spoilt, but the whole file is set aside, so key 0 is expected to be gone
         // as well.
         raw_sql(f, "UPDATE settings SET kind = 9 WHERE key = '" + save_key(1) + "'");
       },
       true},
      {"empty file", [](const fs::path& f) { write_bytes(f, ""); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh folder for each case, so that aside_files counts only what this case produced.
    fs::remove_all(m_file.parent_path());
    fs::create_directories(m_file.parent_path());
    c.make(m_file);
    // Taken before the store opens the file, to check later that the copy set aside is the same
    // byte for byte.
    const std::string bytes = read_bytes(m_file);
    log_clear_captured();

    {
      auto store = SettingsStore::open(m_file);
      ASSERT_TRUE(store->persistent());
      EXPECT_FALSE(store->has(save_key(0)));
      const auto aside = aside_files();
      if (c.moved_aside) {
        EXPECT_NE(store->recovery_message().find(m_file.string()), std::string::npos)
            << store->recovery_message();
        EXPECT_TRUE(logged_error_naming(m_file));
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(read_bytes(aside[0]), bytes);
      } else {
        EXPECT_EQ(store->recovery_message(), "");
        EXPECT_TRUE(aside.empty());
      }
      store->set_string("关卡", "无尽_一阶段1");
    }
    auto store = SettingsStore::open(m_file);
    // The replacement must be a good file in its own right: the second open has nothing to report
    // and finds the new value.
    EXPECT_EQ(store->recovery_message(), "");
    EXPECT_EQ(store->get_string("关卡"), "无尽_一阶段1");
  }
}

TEST_F(SettingsStoreTest, AMovedAsideFileIsNeverOverwritten) {
  fs::create_directories(m_file.parent_path());
  for (const char* garbage : {"first garbage", "second garbage", "third garbage"}) {
    write_bytes(m_file, std::string(4096, '!') + garbage);
    // The returned store is dropped at the end of the statement, so the file is closed before the
    // next round overwrites it.
    SettingsStore::open(m_file);
  }
  std::set<std::string> kept;
  // Cutting off the 4096 filler bytes leaves the text that differs between rounds. A set is used
  // because folder listing order is unspecified; an overwritten copy would show as a missing
  // element.
  for (const auto& p : aside_files()) kept.insert(read_bytes(p).substr(4096));
  EXPECT_EQ(kept, (std::set<std::string>{"first garbage", "second garbage", "third garbage"}));
}

TEST_F(SettingsStoreTest, AnUnwritableLocationFallsBackToMemory) {
  // A regular file stands where the first case needs a folder.
  write_bytes(m_dir / "一个文件", "x");
  const fs::path cases[] = {
      m_dir / "一个文件" / "下层" / "settings.db",  // the folder cannot be made
      "/proc/self/hedgerow-settings.db",            // the folder refuses new files, even to root
  };
  for (const auto& file : cases) {
    SCOPED_TRACE(file.string());
    log_clear_captured();
    auto store = SettingsStore::open(file);
    EXPECT_FALSE(store->persistent());
    EXPECT_NE(store->recovery_message().find(file.string()), std::string::npos) << store->recovery_message();
    EXPECT_TRUE(logged_error_naming(file));
    store->set_int("音效量", 1);
    // The store must still work for the session, although nothing can be kept on disk.
    EXPECT_EQ(store->get_int("音效量"), 1);
    EXPECT_FALSE(fs::exists(file));
  }
}

}  // namespace
}  // namespace hr
