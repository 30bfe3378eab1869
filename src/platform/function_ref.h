// A non-owning reference to a callable, for callbacks that run only inside the call that takes
// them: no allocation, unlike std::function, and one indirect call per use.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace hr {

template <class Signature>
class FunctionRef;

template <class R, class... Args>
class FunctionRef<R(Args...)> {
 public:
  FunctionRef() = default;
  // The callable must outlive every call through this reference (a lambda passed as an
  // argument lives until the full expression ends, which is what callers rely on).
  template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, FunctionRef> && std::is_invocable_r_v<R, F&, Args...>)
  FunctionRef(F&& f) noexcept  // NOLINT: implicit, so a lambda can be passed directly
      : m_object(const_cast<void*>(static_cast<const void*>(std::addressof(f)))),
        m_call([](void* o, Args... args) -> R {
          return (*static_cast<std::remove_reference_t<F>*>(o))(std::forward<Args>(args)...);
        }) {}

  explicit operator bool() const { return m_call != nullptr; }
  R operator()(Args... args) const { return m_call(m_object, std::forward<Args>(args)...); }

 private:
  void* m_object = nullptr;
  R (*m_call)(void*, Args...) = nullptr;
};

}  // namespace hr
