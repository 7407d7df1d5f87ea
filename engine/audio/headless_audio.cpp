/*
 * Keeps a journal of audio calls and simulates playback against a clock that moves only in update.
 * A load stores the file name under its id, a play looks that name up to find a length and sets an
 * end time for the channel, and update or a halt removes that entry and reports the channel
 * through deviceFinished. Halts and fade-outs work on the same end times, so they affect only
 * channels that are playing.
 */
#include "engine/audio/headless_audio.hpp"

namespace tovik::engine {

HeadlessAudio::HeadlessAudio(std::filesystem::path soundFolder, EventQueue& events, int defaultLengthMs)
    : Audio(std::move(soundFolder), events), defaultLengthMs_(defaultLengthMs) {}

std::string HeadlessAudio::nameOf(int id) const {
  auto found = files_.find(id);
  return found == files_.end() ? std::string() : found->second;
}

bool HeadlessAudio::deviceLoad(int id, const std::filesystem::path& file, bool stream) {
  (void)file;
  files_[id] = fileOf(SoundHandle{id});
  calls_.push_back({stream ? "stream" : "load", 0, files_[id], 0, 0, 0, 0});
  return true;
}

void HeadlessAudio::deviceFree(int id) {
  // Recorded before the erase, since nameOf gives an empty string once the id is gone.
  calls_.push_back({"free", 0, nameOf(id), 0, 0, 0, 0});
  files_.erase(id);
}

bool HeadlessAudio::devicePlay(int channel, int id, const PlayOptions& options) {
  std::string file = nameOf(id);
  calls_.push_back({"play", channel, file, volume(channel), options.loops, options.fadeInMs, options.durationMs});
  auto length = lengths_.find(file);
  std::int64_t once = length == lengths_.end() ? defaultLengthMs_ : length->second;
  std::optional<std::int64_t> end;
  // loops counts the repeats after the first run: a 1000 ms sound started at 500 with loops 2 ends
  // at 500 + 1000 * 3 = 3500. An endless loop leaves the end empty.
  if (options.loops != kLoopForever) end = nowMs_ + once * (std::int64_t(options.loops) + 1);
  // The duration can only shorten a play: 1200 ms would bring that end down to 1700, and it also
  // gives an endless loop an end.
  if (options.durationMs > 0 && (!end || nowMs_ + options.durationMs < *end)) end = nowMs_ + options.durationMs;
  endsAt_[channel] = end;
  return true;
}

void HeadlessAudio::deviceHalt(int channel) {
  calls_.push_back({"halt", channel, {}, 0, 0, 0, 0});
  // An endless sound has an entry too, so halting it reports a finish; halting an idle channel
  // reports none.
  if (endsAt_.erase(channel)) deviceFinished(channel);
}

void HeadlessAudio::deviceFadeOut(int channel, int timeMs) {
  calls_.push_back({"fadeout", channel, {}, 0, 0, timeMs, 0});
  auto found = endsAt_.find(channel);
  // A fade never lengthens a sound: at 2000 with 300 ms left, a 500 ms fade keeps the end at 2300.
  if (found != endsAt_.end() && (!found->second || nowMs_ + timeMs < *found->second)) found->second = nowMs_ + timeMs;
}

void HeadlessAudio::deviceVolume(int channel, float volume) {
  calls_.push_back({"volume", channel, {}, volume, 0, 0, 0});
}

void HeadlessAudio::update(std::int64_t nowMs) {
  nowMs_ = nowMs;
  for (auto it = endsAt_.begin(); it != endsAt_.end();) {
    if (it->second && *it->second <= nowMs) {
      int channel = it->first;
      // Erased before the report, so the channel no longer counts as playing while deviceFinished
      // runs; erase hands back the next entry to go on from.
      it = endsAt_.erase(it);
      deviceFinished(channel);
    } else {
      ++it;
    }
  }
}

std::vector<AudioCall> HeadlessAudio::plays() const {
  std::vector<AudioCall> found;
  for (const auto& call : calls_) {
    if (call.action == "play") found.push_back(call);
  }
  return found;
}

}  // namespace tovik::engine
