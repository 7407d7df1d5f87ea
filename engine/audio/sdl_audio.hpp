#pragma once
// Audio on SDL2_mixer. Game channel n is mixer channel n (32 are allocated, 0 unused).
// The mixer reports finished channels on its own thread; Audio posts them on.
#include <map>
#include <memory>

#include "engine/audio/audio.hpp"

struct Mix_Chunk;

namespace tovik::engine {

class SdlAudio final : public Audio {
 public:
  // Opens the audio device; check opened() and fall back to HeadlessAudio without one.
  SdlAudio(std::filesystem::path soundFolder, EventQueue& events);
  ~SdlAudio() override;
  bool opened() const { return opened_; }

 private:
  bool deviceLoad(int id, const std::filesystem::path& file, bool stream) override;
  void deviceFree(int id) override;
  bool devicePlay(int channel, int id, const PlayOptions& options) override;
  void deviceHalt(int channel) override;
  void deviceFadeOut(int channel, int timeMs) override;
  void deviceVolume(int channel, float volume) override;

  static void channelFinished(int channel);

  bool opened_ = false;
  std::map<int, Mix_Chunk*> chunks_;
};

// The device when there is one, else the headless record (logged).
std::unique_ptr<Audio> openAudio(std::filesystem::path soundFolder, EventQueue& events, bool headless);

}  // namespace tovik::engine
