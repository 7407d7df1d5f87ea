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

int mixerVolume(float volume) { return int(volume * MIX_MAX_VOLUME + 0.5f); }

}  // namespace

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
  Mix_AllocateChannels(kAudioChannels + 1);
  openDevice = this;
  Mix_ChannelFinished(&SdlAudio::channelFinished);
  opened_ = true;
}

SdlAudio::~SdlAudio() {
  if (!opened_) return;
  Mix_ChannelFinished(nullptr);
  Mix_HaltChannel(-1);
  openDevice = nullptr;
  for (auto& [id, chunk] : chunks_) Mix_FreeChunk(chunk);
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
  Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
  if (!chunk) {
    tovik::log::warn("audio: cannot decode " + file.string() + ": " + Mix_GetError());
    return false;
  }
  chunks_[id] = chunk;
  return true;
}

void SdlAudio::deviceFree(int id) {
  auto found = chunks_.find(id);
  if (found == chunks_.end()) return;
  Mix_FreeChunk(found->second);
  chunks_.erase(found);
}

bool SdlAudio::devicePlay(int channel, int id, const PlayOptions& options) {
  auto found = chunks_.find(id);
  if (found == chunks_.end()) return false;
  int ticks = options.durationMs > 0 ? options.durationMs : -1;
  int played = options.fadeInMs > 0
                   ? Mix_FadeInChannelTimed(channel, found->second, options.loops, options.fadeInMs, ticks)
                   : Mix_PlayChannelTimed(channel, found->second, options.loops, ticks);
  return played == channel;
}

void SdlAudio::deviceHalt(int channel) { Mix_HaltChannel(channel); }

void SdlAudio::deviceFadeOut(int channel, int timeMs) { Mix_FadeOutChannel(channel, timeMs); }

void SdlAudio::deviceVolume(int channel, float volume) {
  if (!opened_) return;
  if (channel == 0) {
    Mix_MasterVolume(mixerVolume(volume));
  } else {
    Mix_Volume(channel, mixerVolume(volume));
  }
}

std::unique_ptr<Audio> openAudio(std::filesystem::path soundFolder, EventQueue& events, bool headless) {
  if (!headless) {
    auto device = std::make_unique<SdlAudio>(soundFolder, events);
    if (device->opened()) return device;
    tovik::log::warn("audio: no audio device; sounds are recorded, not heard");
  }
  return std::make_unique<HeadlessAudio>(std::move(soundFolder), events);
}

}  // namespace tovik::engine
