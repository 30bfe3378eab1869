// Loading libraries at run time through the system's dynamic loader.
#include "platform/loaded_library.h"

#include <dlfcn.h>

namespace hr {

LoadedLibrary::LoadedLibrary(const char* soname) : m_soname(soname) {
  m_handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  if (!m_handle) {
    const char* why = dlerror();
    m_error = "cannot load " + m_soname + (why ? std::string(": ") + why : std::string());
  }
}

void* LoadedLibrary::symbol(const char* name) {
  if (!m_handle) return nullptr;
  void* f = dlsym(m_handle, name);
  if (!f && m_error.empty()) m_error = m_soname + " has no " + name;
  return f;
}

}  // namespace hr
