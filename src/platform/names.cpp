// Interned name table.
#include "platform/names.h"

#include <deque>
#include <unordered_map>

namespace hr {
namespace {

struct NameTable {
  std::deque<std::string> names;  // deque: stable addresses for the views used as keys
  std::unordered_map<std::string_view, NameId> ids;
};

NameTable& table() {
  static NameTable t;
  return t;
}

}  // namespace

NameId intern(std::string_view name) {
  auto& t = table();
  if (auto it = t.ids.find(name); it != t.ids.end()) return it->second;
  const NameId id = static_cast<NameId>(t.names.size());
  t.names.emplace_back(name);
  t.ids.emplace(t.names.back(), id);
  return id;
}

const std::string& name_of(NameId id) {
  auto& t = table();
  static const std::string unknown;
  return id < t.names.size() ? t.names[id] : unknown;
}

}  // namespace hr
