/*
 * Keeps the channel rules above a device that loads, plays and halts. Each play takes a new
 * generation number on its channel, and its record stays under that pair until its end is
 * delivered. Stopping marks the record and tells the device; the device's report then posts an
 * event, which removes the record and runs the callback. A replaced sound and its successor can
 * thus both have records, and each callback hears of its own end.
 */
#include "engine/audio/audio.hpp"

#include <algorithm>

#include "engine/log.hpp"

namespace tovik::engine {

Audio::Audio(std::filesystem::path soundFolder, EventQueue& events)
    : soundFolder_(std::move(soundFolder)), events_(events), self_(std::make_shared<Audio*>(this)) {
  // Slot 0 is the master volume. The device is not told here, since a virtual call cannot reach a
  // derived class that is not yet built.
  volumes_.fill(1.0f);
}

Audio::~Audio() = default;

SoundHandle Audio::loadSound(std::string_view file) { return load(file, false); }
SoundHandle Audio::loadStream(std::string_view file) { return load(file, true); }

SoundHandle Audio::load(std::string_view file, bool stream) {
  // Ids are not reused, so the handle of a disposed sound does not match a later one, and 0 stays
  // the empty handle.
  int id = nextSoundId_++;
  std::filesystem::path path = soundFolder_ / std::string(file);
  std::error_code error;
  // The entry is made even when loading fails, so play can skip a silent sound without the warning
  // it gives for an unknown handle.
  Loaded& loaded = sounds_[id];
  loaded.file = std::string(file);
  // With the error code, a file system error counts as no file instead of throwing.
  loaded.playable = std::filesystem::is_regular_file(path, error) && deviceLoad(id, path, stream);
  if (!loaded.playable) {
    tovik::log::once("sound:" + loaded.file, "audio: cannot load sound \"" + loaded.file + "\"; it stays silent");
  }
  return SoundHandle{id};
}

void Audio::dispose(SoundHandle sound) {
  auto found = sounds_.find(sound.id);
  if (found == sounds_.end()) return;
  for (auto& [key, playing] : playing_) {
    // An older generation is a play already replaced; halting the channel for it would cut off the
    // newer sound. Records already marked as stopped are not passed over, because a sound still
    // fading must be halted before it is freed.
    if (playing.sound == sound && key.second == generation_[key.first]) {
      playing.stopped = true;
      deviceHalt(key.first);
    }
  }
  if (found->second.playable) deviceFree(sound.id);
  sounds_.erase(found);
}

const std::string& Audio::fileOf(SoundHandle sound) const {
  static const std::string none;
  auto found = sounds_.find(sound.id);
  return found == sounds_.end() ? none : found->second.file;
}

int Audio::findFreeChannel() const {
  // With 5 channels reserved the search starts at 6. From 29 reserved on, nothing is left to
  // search and the result is 0.
  for (int channel = std::max(kFirstEffectsChannel, reserved_ + 1); channel <= kLastEffectsChannel; ++channel) {
    if (!isChannelActive(channel)) return channel;
  }
  return 0;
}

bool Audio::isChannelActive(int channel) const {
  // A stopped or fading sound keeps its channel active until its completion is delivered, so the
  // free-channel choice passes it by.
  return validChannel(channel) && playing_.count({channel, generation_[channel].load()}) > 0;
}

void Audio::fail(const PlayOptions& options, SoundHandle sound) {
  if (!options.onComplete) return;
  // Posted rather than called, so the caller's callback does not run inside play. Channel 0 tells
  // it that nothing started.
  events_.post([alive = std::weak_ptr<Audio*>(self_), callback = options.onComplete, sound] {
    if (alive.lock()) callback(AudioCompletion{0, sound, false});
  });
}

int Audio::play(SoundHandle sound, PlayOptions options) {
  auto found = sounds_.find(sound.id);
  if (found == sounds_.end() || !found->second.playable) {
    if (found == sounds_.end()) tovik::log::warn("audio: play of a sound that is not loaded");
    fail(options, sound);
    return 0;
  }
  int channel = options.channel == 0 ? findFreeChannel() : options.channel;
  if (!validChannel(channel)) {
    if (options.channel == 0) {
      tovik::log::once("audio:no-free-channel", "audio: no free effects channel; a sound was skipped");
    } else {
      tovik::log::warn("audio: no channel " + std::to_string(options.channel));
    }
    fail(options, sound);
    return 0;
  }
  // This must come before the new generation, because stop finds the record by the channel's
  // current number. If 4 is playing, a finish reported during the halt carries 4, and the new
  // sound is recorded under 5.
  stop(channel);  // a new sound replaces the old one, whose callback learns it was stopped
  std::uint64_t generation = ++generation_[channel];
  // The record is made only once the device accepts, so a failed play leaves the channel free. The
  // callback is moved out of options after this, since fail still needs it.
  if (!devicePlay(channel, sound.id, options)) {  // the device logs why
    fail(options, sound);
    return 0;
  }
  playing_[{channel, generation}] = Playing{sound, std::move(options.onComplete), false};
  tovik::trace::emit("sound", std::to_string(channel) + " " + found->second.file);
  return channel;
}

void Audio::stop(int channel) {
  if (channel == 0) {
    for (int c = 1; c <= kAudioChannels; ++c) stop(c);
    return;
  }
  if (!validChannel(channel)) return;
  auto found = playing_.find({channel, generation_[channel].load()});
  if (found == playing_.end() || found->second.stopped) return;
  // The record is only marked; delivered erases it later and reports completed as false.
  found->second.stopped = true;
  deviceHalt(channel);
}

void Audio::fadeOut(int channel, int timeMs) {
  if (channel == 0) {
    for (int c = 1; c <= kAudioChannels; ++c) fadeOut(c, timeMs);
    return;
  }
  if (!validChannel(channel)) return;
  auto found = playing_.find({channel, generation_[channel].load()});
  if (found == playing_.end() || found->second.stopped) return;
  // Marked when the fade begins, so the sound counts as not completed even if the fade runs its
  // full length.
  found->second.stopped = true;
  if (timeMs <= 0) {
    deviceHalt(channel);
  } else {
    deviceFadeOut(channel, timeMs);
  }
}

void Audio::setVolume(int channel, float volume) {
  // validChannel would refuse 0, which is the master volume here.
  if (channel < 0 || channel > kAudioChannels) return;
  volume = std::clamp(volume, 0.0f, 1.0f);
  volumes_[channel] = volume;
  deviceVolume(channel, volume);
}

float Audio::volume(int channel) const {
  if (channel < 0 || channel > kAudioChannels) return 0;
  return volumes_[channel];
}

// This limits only the automatic choice; a play that names a reserved channel still gets it.
void Audio::reserveChannels(int count) { reserved_ = std::clamp(count, 0, kAudioChannels); }

void Audio::deviceFinished(int channel) {
  if (!validChannel(channel)) return;
  // This can run on the device's thread, so it reads only the atomic generation and leaves
  // playing_ to the posted event.
  std::uint64_t generation = generation_[channel].load();
  events_.post([alive = std::weak_ptr<Audio*>(self_), channel, generation] {
    if (auto audio = alive.lock()) (*audio)->delivered(channel, generation);
  });
}

void Audio::delivered(int channel, std::uint64_t generation) {
  auto found = playing_.find({channel, generation});
  // A second report for the same play finds no record and does nothing.
  if (found == playing_.end()) return;
  // Moved out and erased before the callback runs, so the callback can start a new sound on this
  // channel and finds it free.
  Playing ended = std::move(found->second);
  playing_.erase(found);
  if (ended.onComplete) ended.onComplete(AudioCompletion{channel, ended.sound, !ended.stopped});
}

}  // namespace tovik::engine
