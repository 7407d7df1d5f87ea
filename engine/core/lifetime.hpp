#pragma once
// A token that late callbacks check before they run. A scene (or any owner) keeps a
// Lifetime; timers, transitions and network replies hold only a weak view of it, so
// once the owner is gone (or has ended() it) their callbacks become no-ops.
#include <functional>
#include <memory>
#include <utility>

namespace tovik::engine {

class Lifetime {
 public:
  Lifetime() : alive_(std::make_shared<char>(0)) {}
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;
  ~Lifetime() = default;

  // Ends the lifetime early (a scene that is left but not yet destroyed).
  void end() { alive_.reset(); }
  bool alive() const { return bool(alive_); }
  std::weak_ptr<const void> token() const { return alive_; }

  // Wraps fn so that calling it after the owner is gone does nothing.
  template <class Fn>
  auto guard(Fn fn) const {
    return [token = token(), fn = std::move(fn)](auto&&... args) mutable {
      if (token.expired()) return;
      fn(std::forward<decltype(args)>(args)...);
    };
  }

 private:
  std::shared_ptr<char> alive_;
};

}  // namespace tovik::engine
