#pragma once
// Audio on SDL2_mixer. Game channel n is mixer channel n (32 are allocated, 0 unused).
// The mixer reports finished channels on its own thread; Audio posts them on. Files are
// decoded in the background from the moment they are loaded (ChunkLoader): a play waits
// only for a sound the decoder has not finished yet.
#include <map>
#include <memory>

#include "engine/audio/audio.hpp"
#include "engine/audio/chunk_loader.hpp"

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
  std::unique_ptr<ChunkLoader> loader_;
  std::map<int, std::string> files_;  // loaded sound id -> file, for the log
};

// The device when there is one, else the headless record (logged).
std::unique_ptr<Audio> openAudio(std::filesystem::path soundFolder, EventQueue& events, bool headless);

}  // namespace tovik::engine
