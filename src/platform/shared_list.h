// A read-only list that copies share: a template's list of clip names is copied into every
// object made from it, and sharing it makes that copy cost no allocation.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace hr {

template <class T>
class SharedList {
 public:
  SharedList() = default;
  SharedList(std::vector<T> items)  // NOLINT: implicit, so a list is assigned like a vector
      : m_items(items.empty() ? nullptr : std::make_shared<const std::vector<T>>(std::move(items))) {}
  SharedList(std::initializer_list<T> items) : SharedList(std::vector<T>(items)) {}

  const std::vector<T>& items() const { return m_items ? *m_items : empty_list(); }
  operator const std::vector<T>&() const { return items(); }  // NOLINT: read where a vector is taken

  size_t size() const { return items().size(); }
  bool empty() const { return items().empty(); }
  const T& operator[](size_t i) const { return items()[i]; }
  auto begin() const { return items().begin(); }
  auto end() const { return items().end(); }

 private:
  static const std::vector<T>& empty_list() {
    static const std::vector<T> none;
    return none;
  }
  std::shared_ptr<const std::vector<T>> m_items;  // null when empty
};

}  // namespace hr
