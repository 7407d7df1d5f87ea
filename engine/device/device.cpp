/*
 * Turns locale settings into a language code and fills gaps in the device's settings with the
 * system's language and clock.
 */
#include "engine/device/device.hpp"

#include <chrono>
#include <cstdlib>

namespace tovik::engine {

std::string languageFromLocale(const char* lcAll, const char* lcMessages, const char* lang) {
  std::string_view locale;
  for (const char* value : {lcAll, lcMessages, lang}) {
    if (value && *value) {
      locale = value;
      break;
    }
  }
  // Without a separator find_first_of gives npos and the whole value is kept: "PT_br" ends as
  // "pt", "fr" stays "fr".
  std::string_view code = locale.substr(0, locale.find_first_of("_.@-"));
  if (code.empty() || code == "C" || code == "POSIX") return "en";
  std::string lower;
  for (char c : code) lower += char((c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c);
  return lower.starts_with("en") ? "en" : lower;
}

std::string systemLanguage() {
  return languageFromLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

std::int64_t systemEpochSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// random_ reads info_.seed because info has been moved from, so info_ must stay declared before
// random_.
Device::Device(DeviceInfo info, Clock clock)
    : info_(std::move(info)), clock_(clock ? std::move(clock) : Clock(systemEpochSeconds)), random_(info_.seed) {
  if (info_.language.empty()) info_.language = systemLanguage();
}

void Device::setClock(Clock clock) { clock_ = clock ? std::move(clock) : Clock(systemEpochSeconds); }

void Device::requestQuit() {
  if (quit_) return;
  // Set before the callback, so a requestQuit() from inside it returns at once.
  quit_ = true;
  if (onQuit_) onQuit_();
}

}  // namespace tovik::engine
