// Type descriptions and the component registry.
#include "platform/reflect.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/component.h"

namespace hr {

// Gathers field descriptions on each type and keeps one process-wide table from type name to
// description; a name clash in either aborts the process, while looking up an unknown name just
// gives null.
void TypeInfo::add_field(FieldInfo field) {
  for (auto& f : m_fields) {
    if (f.name == field.name) {
      std::fprintf(stderr, "fatal: field %s declared twice on %s\n", field.name.c_str(), m_name.c_str());
      std::abort();
    }
  }
  m_fields.push_back(std::move(field));
}

ComponentRegistry& ComponentRegistry::instance() {
  static ComponentRegistry registry;
  return registry;
}

void ComponentRegistry::add(const TypeInfo& type) {
  // Only the address is kept, so the TypeInfo must outlive its use through the table.
  auto [it, fresh] = m_types.emplace(type.name(), &type);
  // Adding the same TypeInfo twice changes nothing; a different one under a taken name is fatal.
  if (!fresh && it->second != &type) {
    std::fprintf(stderr, "fatal: component type %s registered twice\n", type.name().c_str());
    std::abort();
  }
}

const TypeInfo* ComponentRegistry::find(std::string_view name) const {
  auto it = m_types.find(std::string(name));
  return it == m_types.end() ? nullptr : it->second;
}

std::vector<std::string> ComponentRegistry::names() const {
  std::vector<std::string> out;
  for (auto& [name, type] : m_types) out.push_back(name);
  // Sorted by name, so callers do not depend on the table's own order.
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace hr
