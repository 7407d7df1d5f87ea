#pragma once
// The system alert: a title, a message and one to three buttons; the listener hears
// which button was pressed, once. The result has the shape the game's own dialog uses
// too ({index 1..3, "clicked"}), so one listener can serve both.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/system_layer.hpp"

namespace tovik::engine {

struct AlertResult {
  int index = 0;  // 1-based
  std::string action = "clicked";
};
using AlertListener = std::function<void(const AlertResult&)>;
using AlertId = std::uint64_t;

class Alerts {
 public:
  virtual ~Alerts() = default;
  // No buttons gives one "OK"; buttons past the third are dropped (logged).
  virtual AlertId show(const std::string& title, const std::string& message, std::vector<std::string> buttons,
                       AlertListener listener = {}) = 0;
  // Closes without calling the listener; unknown ids are ignored.
  virtual void dismiss(AlertId id) = 0;
  virtual std::size_t openCount() const = 0;
};

// Keeps the button list to what an alert can show.
std::vector<std::string> alertButtons(std::vector<std::string> buttons);

// Drawn on the system layer, above everything, dimming and blocking what is below.
class DrawnAlerts : public Alerts {
 public:
  // Reads the alerts' faces at once: the first alert, often shown in the frame of a
  // server's reply, does not wait for their files.
  explicit DrawnAlerts(SystemLayer& layer);
  ~DrawnAlerts() override;
  AlertId show(const std::string& title, const std::string& message, std::vector<std::string> buttons,
               AlertListener listener = {}) override;
  void dismiss(AlertId id) override;
  std::size_t openCount() const override { return open_.size(); }

 private:
  void press(AlertId id, int index);
  SystemLayer& layer_;
  struct Open {
    std::shared_ptr<Group> group;
    AlertListener listener;
  };
  std::map<AlertId, Open> open_;
  AlertId nextId_ = 1;
};

// Test double: remembers what was shown; the test presses the buttons.
class ScriptedAlerts : public Alerts {
 public:
  struct Shown {
    AlertId id = 0;
    std::string title, message;
    std::vector<std::string> buttons;
  };
  AlertId show(const std::string& title, const std::string& message, std::vector<std::string> buttons,
               AlertListener listener = {}) override;
  void dismiss(AlertId id) override { open_.erase(id); }
  std::size_t openCount() const override { return open_.size(); }

  const std::vector<Shown>& shown() const { return shown_; }
  // Presses button `index` (1-based) of the newest open alert; false when none is open.
  bool press(int index);

 private:
  std::vector<Shown> shown_;
  std::map<AlertId, AlertListener> open_;
  AlertId nextId_ = 1;
};

}  // namespace tovik::engine
