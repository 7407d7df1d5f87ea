#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/audio/sdl_audio.hpp"
#include "files_scratch_folder.hpp"
#include "support/process_state.hpp"
#include "support/test_app.hpp"

namespace {

using namespace tovik::engine;
using tovik::testing::ScratchFolder;

// Silent MPEG-1 layer III frames (128 kbit/s, 44.1 kHz, 26 ms each): the game's sounds are mp3.
std::string silentMp3(int frames) {
  std::string frame(417, '\0');
  frame[0] = char(0xFF), frame[1] = char(0xFB), frame[2] = char(0x90), frame[3] = char(0x64);
  std::string file;
  for (int i = 0; i < frames; ++i) file += frame;
  return file;
}

// The mixer on SDL's dummy driver: the real device path, the mixer's own thread, no sound card.
TEST(SdlAudio, CompletionFromTheMixerThreadArrivesOnTheEventThread) {
  tovik::testing::ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  ScratchFolder scratch;
  ScratchFolder::put(scratch / "toviksounds/corto.mp3", silentMp3(4));
  ScratchFolder::put(scratch / "toviksounds/roto.mp3", "this is not audio");
  EventQueue events;
  tovik::testing::LogCapture quiet;
  {
    SdlAudio audio(scratch.path(), events);
    if (!audio.opened()) GTEST_SKIP() << "no SDL audio driver";
    SoundHandle broken = audio.loadSound("toviksounds/roto.mp3");
    EXPECT_EQ(audio.play(broken), 0) << "an undecodable file stays silent";

    SoundHandle shortSound = audio.loadSound("toviksounds/corto.mp3");
    std::optional<AudioCompletion> done;
    std::thread::id deliveredOn;
    PlayOptions options;
    options.channel = 12;
    options.onComplete = [&](const AudioCompletion& c) {
      done = c;
      deliveredOn = std::this_thread::get_id();
    };
    ASSERT_EQ(audio.play(shortSound, options), 12);
    ASSERT_TRUE(tovik::testing::deliverUntil(events, [&] { return done.has_value(); }));
    EXPECT_TRUE(done->completed);
    EXPECT_EQ(done->channel, 12);
    EXPECT_EQ(deliveredOn, std::this_thread::get_id());

    done.reset();
    options.loops = kLoopForever;
    ASSERT_EQ(audio.play(shortSound, options), 12);
    audio.stop(12);
    events.drain();
    ASSERT_TRUE(done);
    EXPECT_FALSE(done->completed);
    EXPECT_FALSE(audio.isChannelActive(12));
  }
  events.drain();  // nothing posted after the device closed may run
}

// A file that does not decode, played on the stage theme's channel while the soundtrack
// plays: silence with one log line, however often it is played, and the soundtrack goes on.
TEST(SdlAudio, ABrokenSoundOnOneMusicChannelLogsOnceAndLeavesTheOtherPlaying) {
  tovik::testing::ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  ScratchFolder scratch;
  ScratchFolder::put(scratch / "toviksounds/largo.mp3", silentMp3(400));
  ScratchFolder::put(scratch / "toviksounds/roto.mp3", "this is not audio");
  EventQueue events;
  tovik::testing::LogCapture log;
  {
    SdlAudio audio(scratch.path(), events);
    if (!audio.opened()) GTEST_SKIP() << "no SDL audio driver";
    SoundHandle soundtrack = audio.loadStream("toviksounds/largo.mp3");
    ASSERT_EQ(audio.play(soundtrack, {.channel = kSoundtrackChannel, .loops = kLoopForever, .fadeInMs = 0, .durationMs = 0,
                                      .onComplete = {}}),
              kSoundtrackChannel);
    SoundHandle broken = audio.loadStream("toviksounds/roto.mp3");
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(audio.play(broken, {.channel = kMusicChannel, .loops = 0, .fadeInMs = 0, .durationMs = 0, .onComplete = {}}), 0);
      events.drain();
    }
    EXPECT_TRUE(audio.isChannelActive(kSoundtrackChannel));
    EXPECT_FALSE(audio.isChannelActive(kMusicChannel));
    int mentions = 0;
    for (const auto& line : log.lines()) mentions += line.find("roto.mp3") != std::string::npos;
    EXPECT_EQ(mentions, 1);
  }
  events.drain();
}

// Sounds are decoded in the background: freeing one still queued or being decoded, and
// playing one the decoder has not reached yet, both work.
TEST(SdlAudio, SoundsFreedOrPlayedBeforeTheirDecodingEndsBehave) {
  tovik::testing::ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  ScratchFolder scratch;
  ScratchFolder::put(scratch / "toviksounds/largo.mp3", silentMp3(400));
  EventQueue events;
  tovik::testing::LogCapture quiet;
  {
    SdlAudio audio(scratch.path(), events);
    if (!audio.opened()) GTEST_SKIP() << "no SDL audio driver";
    for (int i = 0; i < 20; ++i) audio.dispose(audio.loadSound("toviksounds/largo.mp3"));
    std::vector<SoundHandle> queued;
    for (int i = 0; i < 8; ++i) queued.push_back(audio.loadSound("toviksounds/largo.mp3"));
    // The last one is still behind the others in the queue: the play decodes it at once.
    EXPECT_EQ(audio.play(queued.back(), {.channel = 3, .loops = 0, .fadeInMs = 0, .durationMs = 0, .onComplete = {}}), 3);
    EXPECT_TRUE(audio.isChannelActive(3));
    for (auto sound : queued) audio.dispose(sound);
    events.drain();  // the halted channel's completion
    EXPECT_FALSE(audio.isChannelActive(3));
  }
  events.drain();
}

}  // namespace
