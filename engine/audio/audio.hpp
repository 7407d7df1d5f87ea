#pragma once
// Sounds on numbered channels, like the mobile engine's audio library: effects on
// channels 1-29, the soundtrack on 30, the stage theme, story, arrest and rain on 31.
// Audio keeps the channel rules (reserved channels, free-channel choice, completion
// callbacks, volumes) once; SdlAudio and HeadlessAudio only drive a device or a record.
// Every public call is made on the event thread; completions arrive through the
// EventQueue, in a later frame, also when the device reports them on its own thread.
#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/event_queue.hpp"

namespace tovik::engine {

inline constexpr int kAudioChannels = 31;
inline constexpr int kFirstEffectsChannel = 1;
inline constexpr int kLastEffectsChannel = 29;
inline constexpr int kSoundtrackChannel = 30;
inline constexpr int kMusicChannel = 31;
inline constexpr int kLoopForever = -1;

struct SoundHandle {
  int id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const SoundHandle&) const = default;
};

struct AudioCompletion {
  int channel = 0;
  SoundHandle sound;
  bool completed = false;  // false when stopped, faded out, replaced or never started
};

struct PlayOptions {
  int channel = 0;      // 0: the first free unreserved effects channel
  int loops = 0;        // extra repeats; kLoopForever repeats until stopped
  int fadeInMs = 0;
  int durationMs = 0;   // 0: play to the end; else cut after this long
  std::function<void(const AudioCompletion&)> onComplete;
};

class Audio {
 public:
  Audio(std::filesystem::path soundFolder, EventQueue& events);
  virtual ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // Names are relative to the sound folder (the resource folder) and kept byte for byte.
  // A missing or unreadable file still gives a handle: it plays silently, logged once.
  SoundHandle loadSound(std::string_view file);
  // Long music; decoded like a sound here, since two music channels can play at once.
  SoundHandle loadStream(std::string_view file);
  // Stops the channels playing it, then frees it.
  void dispose(SoundHandle sound);

  // The channel it plays on, or 0 when it does not play (no free channel, bad channel,
  // disposed or missing sound; onComplete then still runs, with completed false).
  int play(SoundHandle sound, PlayOptions options = {});
  // Channel 0: every channel.
  void stop(int channel = 0);
  void fadeOut(int channel, int timeMs);
  // Channel 0 is the master volume. Volumes run from 0 to 1.
  void setVolume(int channel, float volume);
  float volume(int channel) const;
  // Channels 1..count are left out of the free-channel choice (0 frees them all).
  void reserveChannels(int count);
  int reservedChannels() const { return reserved_; }
  bool isChannelActive(int channel) const;
  // The channel a play without a channel would take now, or 0.
  int findFreeChannel() const;

  // Called once per frame with the frame clock; HeadlessAudio ends its sounds here.
  virtual void update(std::int64_t nowMs) { (void)nowMs; }

 protected:
  // Called by the device, on any thread, when the sound of a channel has ended.
  void deviceFinished(int channel);
  const std::string& fileOf(SoundHandle sound) const;

 private:
  virtual bool deviceLoad(int id, const std::filesystem::path& file, bool stream) = 0;
  virtual void deviceFree(int id) = 0;
  virtual bool devicePlay(int channel, int id, const PlayOptions& options) = 0;
  virtual void deviceHalt(int channel) = 0;
  virtual void deviceFadeOut(int channel, int timeMs) = 0;
  virtual void deviceVolume(int channel, float volume) = 0;

  struct Loaded {
    std::string file;
    bool playable = false;
  };
  struct Playing {
    SoundHandle sound;
    std::function<void(const AudioCompletion&)> onComplete;
    bool stopped = false;
  };

  SoundHandle load(std::string_view file, bool stream);
  void delivered(int channel, std::uint64_t generation);
  void fail(const PlayOptions& options, SoundHandle sound);
  bool validChannel(int channel) const { return channel >= 1 && channel <= kAudioChannels; }

  std::filesystem::path soundFolder_;
  EventQueue& events_;
  std::map<int, Loaded> sounds_;
  int nextSoundId_ = 1;
  int reserved_ = 0;
  std::array<float, kAudioChannels + 1> volumes_{};
  // A play's generation tells its completion apart from the next play's on the same channel.
  std::array<std::atomic<std::uint64_t>, kAudioChannels + 1> generation_{};
  std::map<std::pair<int, std::uint64_t>, Playing> playing_;
  // Completions posted before destruction find it expired and do nothing.
  std::shared_ptr<Audio*> self_;
};

}  // namespace tovik::engine
