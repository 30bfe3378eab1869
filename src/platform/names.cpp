// Interned name table.
#include "platform/names.h"

#include <deque>
#include <ostream>
#include <unordered_map>

namespace hr {

namespace detail {
// Gives each new string the next index of a table that only grows, so an id finds its text by
// position and a map leads from text to id.
const std::string empty_name;
}

namespace {

struct NameTable {
  std::deque<std::string> names;  // deque: stable addresses for the views used as keys
  std::unordered_map<std::string_view, NameId> ids;
  NameTable() {
    names.emplace_back();
    ids.emplace(names.back(), 0);
  }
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
  // The key must view the stored copy, since the caller's text may not outlive this call.
  t.ids.emplace(t.names.back(), id);
  return id;
}

const std::string& name_of(NameId id) { return *detail::interned_text(id); }

const std::string* detail::interned_text(NameId id) {
  auto& t = table();
  // An id never handed out reads as the empty text.
  return id < t.names.size() ? &t.names[id] : &empty_name;
}

std::ostream& operator<<(std::ostream& out, const Name& name) { return out << name.str(); }

}  // namespace hr
