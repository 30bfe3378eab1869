// Interned names: strings the engine compares often (method names, unit states, clip and frame event
// names) become small integers.
#pragma once

#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <string>
#include <string_view>

namespace hr {

using NameId = uint32_t;

// The same string always gives the same id for the life of the process. The empty string is id 0.
NameId intern(std::string_view name);
const std::string& name_of(NameId id);

namespace detail {
// The interned text of an id; the address stays valid for the life of the process.
const std::string* interned_text(NameId id);
extern const std::string empty_name;
}  // namespace detail

// A name held as its id: copies, assignments between names and comparisons of two names are one
// integer, and the text is always at hand for traces, saves and string hooks. Made from text (a
// literal, a template field), it interns once; per-frame code keeps names made once (static
// constants) so that nothing is hashed then.
class Name {
 public:
  Name() = default;  // the empty name
  Name(std::string_view text) : Name(from_id(intern(text))) {}
  Name(const char* text) : Name(std::string_view(text)) {}
  Name(const std::string& text) : Name(std::string_view(text)) {}
  static Name from_id(NameId id) {
    Name n;
    n.m_id = id;
    n.m_text = detail::interned_text(id);
    return n;
  }

  // A state set to the one it already has (every frame, in many rules) is not looked up again.
  Name& operator=(std::string_view text) {
    if (std::string_view(*m_text) != text) *this = Name(text);
    return *this;
  }
  Name& operator=(const char* text) { return *this = std::string_view(text); }
  Name& operator=(const std::string& text) { return *this = std::string_view(text); }

  NameId id() const { return m_id; }
  const std::string& str() const { return *m_text; }
  const char* c_str() const { return m_text->c_str(); }
  size_t size() const { return m_text->size(); }
  bool empty() const { return m_id == 0; }
  void clear() { *this = Name(); }
  operator std::string_view() const { return *m_text; }

  friend bool operator==(const Name& a, const Name& b) { return a.m_id == b.m_id; }
  friend bool operator==(const Name& a, NameId b) { return a.m_id == b; }
  // Against text: the lengths first, so a literal costs a load and a fixed-size compare, no hashing.
  friend bool operator==(const Name& a, std::string_view b) { return std::string_view(*a.m_text) == b; }
  friend bool operator==(const Name& a, const char* b) {
    const size_t n = std::char_traits<char>::length(b);
    return a.m_text->size() == n && std::memcmp(a.m_text->data(), b, n) == 0;
  }
  friend bool operator==(const Name& a, const std::string& b) { return *a.m_text == b; }

 private:
  NameId m_id = 0;
  const std::string* m_text = &detail::empty_name;
};

std::ostream& operator<<(std::ostream& out, const Name& name);

}  // namespace hr
