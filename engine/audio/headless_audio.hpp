#pragma once
// Audio without a device, for tests and headless runs: it records every call and ends
// each sound on update(nowMs) after its length (set per file by tests; the length of a
// sound is unknown without decoding it).
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio.hpp"

namespace tovik::engine {

struct AudioCall {
  std::string action;  // load, stream, free, play, halt, fadeout, volume
  int channel = 0;
  std::string file;
  float volume = 0;  // the channel's volume at a play, the new volume at a volume call
  int loops = 0;
  int fadeMs = 0;      // fade-in of a play, time of a fade-out
  int durationMs = 0;
};

class HeadlessAudio final : public Audio {
 public:
  HeadlessAudio(std::filesystem::path soundFolder, EventQueue& events, int defaultLengthMs = 1000);

  void setLength(const std::string& file, int lengthMs) { lengths_[file] = lengthMs; }
  void update(std::int64_t nowMs) override;

  const std::vector<AudioCall>& calls() const { return calls_; }
  std::vector<AudioCall> plays() const;
  void clearCalls() { calls_.clear(); }

 private:
  bool deviceLoad(int id, const std::filesystem::path& file, bool stream) override;
  void deviceFree(int id) override;
  bool devicePlay(int channel, int id, const PlayOptions& options) override;
  void deviceHalt(int channel) override;
  void deviceFadeOut(int channel, int timeMs) override;
  void deviceVolume(int channel, float volume) override;

  std::string nameOf(int id) const;

  int defaultLengthMs_;
  std::int64_t nowMs_ = 0;
  std::map<std::string, int> lengths_;
  std::map<int, std::string> files_;  // loaded sound id -> file name
  std::map<int, std::optional<std::int64_t>> endsAt_;  // channel -> end time (none: forever)
  std::vector<AudioCall> calls_;
};

}  // namespace tovik::engine
