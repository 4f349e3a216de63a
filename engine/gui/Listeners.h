// Listeners: a list of callbacks with ids, safe to change from inside a callback
// (a listener added during Invoke runs from the next Invoke on; one removed during
// Invoke does not run afterwards).
#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace Engine {

template <class... Args>
class Listeners {
 public:
  using Fn = std::function<void(Args...)>;
  int Add(Fn fn) {
    int id = m_next++;
    m_items.push_back({id, std::move(fn), true});
    return id;
  }
  void Remove(int id) {
    for (auto& item : m_items) {
      if (item.id == id) item.alive = false;
    }
    if (m_depth == 0) Compact();
  }
  void Clear() {
    for (auto& item : m_items) item.alive = false;
    if (m_depth == 0) Compact();
  }
  std::size_t Count() const {
    std::size_t n = 0;
    for (const auto& item : m_items) n += item.alive ? 1 : 0;
    return n;
  }
  void Invoke(Args... args) {
    ++m_depth;
    const std::size_t n = m_items.size();
    for (std::size_t i = 0; i < n && i < m_items.size(); ++i) {
      if (m_items[i].alive) {
        Fn fn = m_items[i].fn;  // the list may grow while it runs
        fn(args...);
      }
    }
    if (--m_depth == 0) Compact();
  }

 private:
  struct Item {
    int id;
    Fn fn;
    bool alive;
  };
  void Compact() {
    std::erase_if(m_items, [](const Item& i) { return !i.alive; });
  }
  std::vector<Item> m_items;
  int m_next = 1;
  int m_depth = 0;
};

}  // namespace Engine
