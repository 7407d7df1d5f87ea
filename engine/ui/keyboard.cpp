/*
 * Carries SDL input from the event watch to the focused text field or the wheel listeners. watch()
 * turns each event into a small closure in gathered_, and drain(), run by the frame hook, executes
 * them in order of arrival. The mutex guards only that queue; focus and listeners are touched on
 * the engine's thread alone. Focus is held weakly, so a destroyed field does not linger.
 */
#include "engine/ui/keyboard.hpp"

#include <algorithm>

#include "engine/ui/text_field.hpp"

namespace tovik::engine {

Keyboard::Keyboard(App& app) : app_(app) {
  SDL_AddEventWatch(&Keyboard::watch, this);
  hook_ = app_.onFrame([this](double) { drain(); });
  // Reports the text as taken only while some field has the focus.
  textListener_ = app_.input().addTextListener([this](const std::string& utf8) {
    type(utf8);
    return bool(focus_.lock());
  });
}

Keyboard::~Keyboard() {
  // SDL matches a watch by both function and pointer, so these must equal the ones given in the
  // constructor.
  SDL_DelEventWatch(&Keyboard::watch, this);
  app_.removeFrameHook(hook_);
  app_.input().removeListener(textListener_);
  // SDL's video part may already be shut down by now, so it is asked first.
  if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_IsTextInputActive()) SDL_StopTextInput();
}

// Called by SDL as each event is queued; only copies what it needs for the next frame.
int Keyboard::watch(void* self, SDL_Event* event) {
  auto& keyboard = *static_cast<Keyboard*>(self);
  std::function<void()> work;
  switch (event->type) {
    case SDL_TEXTINPUT:
      // The text is copied because the event's buffer does not last until the next frame.
      work = [&keyboard, text = std::string(event->text.text)] { keyboard.type(text); };
      break;
    case SDL_KEYDOWN:
      if (event->key.keysym.sym == SDLK_BACKSPACE) work = [&keyboard] { keyboard.press(EditKey::Backspace); };
      if (event->key.keysym.sym == SDLK_RETURN || event->key.keysym.sym == SDLK_KP_ENTER)
        work = [&keyboard] { keyboard.press(EditKey::Return); };
      break;
    case SDL_MOUSEWHEEL: {
      // Window to content, as the frame loop maps the mouse.
      const ContentArea& area = keyboard.app_.content();
      int ww = 1, wh = 1;
      if (SDL_Window* window = SDL_GetWindowFromID(event->wheel.windowID)) SDL_GetWindowSize(window, &ww, &wh);
      // Mouse positions come in window units: in a window 400 wide over 800 pixels, x = 100
      // becomes pixel 200. The size starts at 1 so that a window that is not found cannot cause a
      // division by zero.
      double px = event->wheel.mouseX * double(area.pixelWidth) / std::max(1, ww);
      double py = event->wheel.mouseY * double(area.pixelHeight) / std::max(1, wh);
      // A flipped wheel reports the opposite sign; negating it keeps positive as up.
      double rows = event->wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event->wheel.y : event->wheel.y;
      WheelEvent wheel{area.toContentX(px), area.toContentY(py), rows};
      work = [&keyboard, wheel] { keyboard.wheel(wheel); };
      break;
    }
    default:
      break;
  }
  if (work) {
    // SDL may call a watch from whichever thread queues the event.
    std::lock_guard lock(keyboard.mutex_);
    keyboard.gathered_.push_back(std::move(work));
  }
  return 0;
}

void Keyboard::drain() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    // Swapping keeps the lock short and lets the work run without it, so work that makes SDL queue
    // another event does not deadlock in watch().
    batch.swap(gathered_);
  }
  for (auto& work : batch) work();
  // A field removed with its scene gives the keyboard back.
  auto field = focus_.lock();
  if (active_ && (!field || field->removed())) setFocus(nullptr);
}

void Keyboard::setFocus(const std::shared_ptr<TextField>& field) {
  auto before = focus_.lock();
  // Comparing active_ as well matters when the field was destroyed: before and field are then both
  // null, yet text input is still on and has to be stopped.
  if (before == field && active_ == bool(field)) return;
  focus_ = field;
  active_ = bool(field);
  // The new focus is stored before either field is told, so focused() is already right inside
  // their handlers.
  if (before && before != field) before->focusChanged(false);
  if (field) field->focusChanged(true);
  if (SDL_WasInit(SDL_INIT_VIDEO)) {
    if (field) {
      SDL_StartTextInput();
    } else {
      SDL_StopTextInput();
    }
  }
}

void Keyboard::type(const std::string& utf8) {
  // A removed field may keep the focus until the next drain(), so it is checked here too.
  if (auto field = focus_.lock(); field && !field->removed()) field->insertText(utf8);
}

void Keyboard::press(EditKey key) {
  auto field = focus_.lock();
  if (!field || field->removed()) return;
  if (key == EditKey::Backspace) field->deleteBackward();
  if (key == EditKey::Return) field->submit();
}

ListenerId Keyboard::addWheelListener(WheelListener listener, Owner owner) {
  wheelListeners_.push_back({nextId_, std::move(listener), std::move(owner)});
  return nextId_++;
}

void Keyboard::removeWheelListener(ListenerId id) {
  std::erase_if(wheelListeners_, [id](const Entry& e) { return e.id == id; });
}

void Keyboard::wheel(const WheelEvent& event) {
  std::erase_if(wheelListeners_, [](const Entry& e) { return !e.owner.alive(); });
  auto listeners = wheelListeners_;  // a listener may add or remove others
  for (auto& entry : listeners) {
    // Checked again because an earlier listener in this same turn may have removed the owner.
    if (entry.owner.alive() && entry.fn(event)) return;
  }
}

}  // namespace tovik::engine
