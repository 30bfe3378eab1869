// Interned names: strings the engine compares often (method names) become small integers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace hr {

using NameId = uint32_t;

// The same string always gives the same id for the life of the process.
NameId intern(std::string_view name);
const std::string& name_of(NameId id);

}  // namespace hr
