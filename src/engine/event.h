#pragma once
// A multicast event: handlers run in the order they were added; handlers may be
// added or removed while the event is being raised.
#include <functional>
#include <vector>

namespace engine {

template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  int Add(Handler h) {
    int id = next_++;
    handlers_.push_back({id, std::move(h)});
    return id;
  }
  void Remove(int id) {
    for (auto& e : handlers_)
      if (e.id == id) e.id = 0;
  }
  void Clear() { handlers_.clear(); }
  bool Empty() const {
    for (auto& e : handlers_)
      if (e.id) return false;
    return true;
  }

  void Raise(Args... args) {
    // Copy so that changes during the call take effect from the next raise.
    auto snapshot = handlers_;
    for (auto& e : snapshot) {
      if (e.id && IsLive(e.id)) e.fn(args...);
    }
    std::erase_if(handlers_, [](const Entry& e) { return e.id == 0; });
  }

 private:
  struct Entry {
    int id;
    Handler fn;
  };
  bool IsLive(int id) const {
    for (auto& e : handlers_)
      if (e.id == id) return true;
    return false;
  }
  std::vector<Entry> handlers_;
  int next_ = 1;
};

}  // namespace engine
