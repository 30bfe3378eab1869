// Shared libraries loaded when first needed rather than with the program: the sound mixer, the SVG
// rasteriser and the font lookup bring many libraries of their own that most runs never touch.
#pragma once

#include <string>

namespace hr {

// One library, loaded by the constructor and kept for the life of the process (its functions may
// be called from anywhere, at any time, until the end).
class LoadedLibrary {
 public:
  explicit LoadedLibrary(const char* soname);
  LoadedLibrary(const LoadedLibrary&) = delete;
  LoadedLibrary& operator=(const LoadedLibrary&) = delete;

  // Sets `function` to the library's `name`; null when it has none (error() then says so).
  template <class F>
  void get(F*& function, const char* name) {
    function = reinterpret_cast<F*>(symbol(name));
  }
  // Empty while the library and every function asked for were found; else the first fault.
  const std::string& error() const { return m_error; }

 private:
  void* symbol(const char* name);

  void* m_handle = nullptr;
  std::string m_soname;
  std::string m_error;
};

// The table of functions `Api` that `fill(library, api)` takes from `soname`, made on the first
// call and kept; null, with the reason in `error`, when the library or any function is missing.
// One table per Api type. Safe on any thread.
template <class Api, class Fill>
const Api* load_api(const char* soname, Fill fill, std::string& error) {
  static std::string failure;
  static const Api* const api = [&]() -> const Api* {
    static LoadedLibrary library(soname);
    static Api table;
    fill(library, table);
    failure = library.error();
    return failure.empty() ? &table : nullptr;
  }();
  if (!api) error = failure;
  return api;
}

}  // namespace hr
