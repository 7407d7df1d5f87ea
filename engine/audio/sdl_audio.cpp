/*
 * Plays sounds through the one mixer device of the process. Loading only queues a file with the
 * ChunkLoader, and the first play takes the decoded chunk from it, so a file that cannot be
 * decoded shows up at play time and not at load. The mixer's finish callback finds its way back to
 * the object through openDevice, which is why a second SdlAudio refuses to open while one is
 * active. openAudio picks this device or the headless one.
 */
#include "engine/audio/sdl_audio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>

#include "engine/audio/headless_audio.hpp"
#include "engine/log.hpp"

namespace tovik::engine {
namespace {

// The mixer's callback is a plain function: it finds the one open device here.
std::atomic<SdlAudio*> openDevice{nullptr};

// Adding a half rounds to the nearest step instead of cutting off: with the maximum of 128, a
// volume of 0.7 gives 89.6 + 0.5, so 90.
int mixerVolume(float volume) { return int(volume * MIX_MAX_VOLUME + 0.5f); }

}  // namespace

// Each failure undoes the steps before it and returns with opened_ still false, which the
// destructor and the load, free, play and volume calls check.
SdlAudio::SdlAudio(std::filesystem::path soundFolder, EventQueue& events) : Audio(std::move(soundFolder), events) {
  if (openDevice.load()) {
    tovik::log::error("audio: the mixer is already open");
    return;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    tovik::log::warn(std::string("audio: no audio subsystem: ") + SDL_GetError());
    return;
  }
  Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    tovik::log::warn(std::string("audio: cannot open the device: ") + Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  // Mixer channels count from 0, so one extra lets game channel numbers pass through unchanged.
  Mix_AllocateChannels(kAudioChannels + 1);
  loader_ = std::make_unique<ChunkLoader>();
  // Set before the callback is registered, so a finish report always finds the device.
  openDevice = this;
  Mix_ChannelFinished(&SdlAudio::channelFinished);
  opened_ = true;
}

SdlAudio::~SdlAudio() {
  // An object that never opened must leave the mixer alone: it may belong to another one.
  if (!opened_) return;
  // Unhooked before the halt, so stopping the channels sends no finish reports into an object
  // being destroyed. The halt comes before the chunks are freed because playing channels still
  // read them.
  Mix_ChannelFinished(nullptr);
  Mix_HaltChannel(-1);
  openDevice = nullptr;
  loader_.reset();  // frees every chunk while the mixer is still open
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::channelFinished(int channel) {
  if (SdlAudio* device = openDevice.load()) device->deviceFinished(channel);
}

bool SdlAudio::deviceLoad(int id, const std::filesystem::path& file, bool stream) {
  (void)stream;
  if (!opened_) return false;
  files_[id] = file.string();
  loader_->request(id, file.string());
  // True means queued, not decoded.
  return true;
}

void SdlAudio::deviceFree(int id) {
  if (!opened_) return;
  loader_->forget(id);
  files_.erase(id);
}

bool SdlAudio::devicePlay(int channel, int id, const PlayOptions& options) {
  std::string error;
  Mix_Chunk* chunk = opened_ ? loader_->take(id, &error) : nullptr;
  if (!chunk) {
    const std::string& file = files_[id];
    tovik::log::once("decode:" + file, "audio: cannot decode " + file + ": " + error + "; it stays silent");
    return false;
  }
  // The mixer takes -1 as no time limit.
  int ticks = options.durationMs > 0 ? options.durationMs : -1;
  int played = options.fadeInMs > 0 ? Mix_FadeInChannelTimed(channel, chunk, options.loops, options.fadeInMs, ticks)
                                    : Mix_PlayChannelTimed(channel, chunk, options.loops, ticks);
  // With a given channel number the mixer returns that number, or -1 on failure.
  if (played != channel) tovik::log::warn("audio: the mixer did not play " + files_[id] + ": " + Mix_GetError());
  return played == channel;
}

// The mixer calls channelFinished for a halted channel itself, so nothing is reported here.
void SdlAudio::deviceHalt(int channel) { Mix_HaltChannel(channel); }

void SdlAudio::deviceFadeOut(int channel, int timeMs) { Mix_FadeOutChannel(channel, timeMs); }

void SdlAudio::deviceVolume(int channel, float volume) {
  if (!opened_) return;
  // Channel 0 never carries a sound; its volume is the master volume over all the others.
  if (channel == 0) {
    Mix_MasterVolume(mixerVolume(volume));
  } else {
    Mix_Volume(channel, mixerVolume(volume));
  }
}

std::unique_ptr<Audio> openAudio(std::filesystem::path soundFolder, EventQueue& events, bool headless) {
  if (!headless) {
    // The folder is copied here, not moved, because the fallback below still needs it when the
    // device does not open.
    auto device = std::make_unique<SdlAudio>(soundFolder, events);
    if (device->opened()) return device;
    tovik::log::warn("audio: no audio device; sounds are recorded, not heard");
  }
  return std::make_unique<HeadlessAudio>(std::move(soundFolder), events);
}

}  // namespace tovik::engine
