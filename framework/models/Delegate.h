// Delegate: a callable that can be compared, so handlers can be removed again by
// value (the notice bus and the event manager need this). Two delegates are equal
// when they call the same function on the same object. A delegate does not own its
// object: it must stay registered no longer than the object lives. Copying is free.
//
//   auto d = Delegate<void(int)>::Bind<&Screen::OnCoins>(this);   // member function
//   auto f = Delegate<void(int)>(&OnCoinsChanged);                 // free function
//   auto l = Delegate<void(int)>::Of(m_onCoins);                   // a callable member
#pragma once
#include <utility>

namespace Tessera {

template <class Signature>
class Delegate;

template <class R, class... A>
class Delegate<R(A...)> {
 public:
  using FreeFunction = R (*)(A...);

  Delegate() = default;
  Delegate(FreeFunction fn) : m_free(fn), m_call(fn ? &CallFree : nullptr) {}  // NOLINT: implicit on purpose

  template <auto Method, class C>
  static Delegate Bind(C* object) {
    Delegate d;
    d.m_target = object;
    d.m_key = &s_methodKey<Method>;
    d.m_call = [](const Delegate& self, A... args) -> R {
      return (static_cast<C*>(self.m_target)->*Method)(std::forward<A>(args)...);
    };
    return d;
  }

  // A callable object kept by the caller (a lambda member, a functor); compared by address.
  template <class F>
  static Delegate Of(F& callable) {
    Delegate d;
    d.m_target = &callable;
    d.m_key = &s_callableKey<F>;
    d.m_call = [](const Delegate& self, A... args) -> R {
      return (*static_cast<F*>(self.m_target))(std::forward<A>(args)...);
    };
    return d;
  }

  R operator()(A... args) const { return m_call(*this, std::forward<A>(args)...); }
  explicit operator bool() const { return m_call != nullptr; }
  bool operator==(const Delegate& o) const {
    return m_target == o.m_target && m_key == o.m_key && m_free == o.m_free;
  }

 private:
  static R CallFree(const Delegate& self, A... args) { return self.m_free(std::forward<A>(args)...); }

  // One distinct address per bound method / callable type identifies the function.
  template <auto Method>
  static constexpr char s_methodKey = 0;
  template <class F>
  static constexpr char s_callableKey = 0;

  void* m_target = nullptr;
  const void* m_key = nullptr;
  FreeFunction m_free = nullptr;
  R (*m_call)(const Delegate&, A...) = nullptr;
};

}  // namespace Tessera
