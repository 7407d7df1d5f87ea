/*
 * Drives the HeadlessAudio backend through channel choice, play records, end times and volumes,
 * with no real sound files. Loading gives a handle and play returns the channel used, or 0 when
 * nothing plays. The tests move time by hand: each frame first updates the audio clock, then
 * drains the event queue, and only then do completion callbacks reach the list the checks read.
 * Warnings and trace lines are caught through process-wide sinks, set before each test and cleared
 * after it.
 */
#include <gtest/gtest.h>

#include "engine/audio/headless_audio.hpp"
#include "engine/log.hpp"
#include "files_scratch_folder.hpp"

namespace {

using namespace tovik::engine;
using tovik::testing::ScratchFolder;

// The literal is split before the last "a" because a hex escape takes in every hex digit that
// follows, and "a" is one.
const std::string kAccented = "toviksounds/Canci\xc3\xb3n de la ni\xc3\xb1" "a\xcc\x81.mp3";  // ó, ñ, a + combining acute

struct AudioTest : ::testing::Test {
  ScratchFolder scratch;
  EventQueue events;
  // Built from scratch and events, so it must stay declared after both: members are built in this
  // order and destroyed in reverse.
  HeadlessAudio audio{scratch.path(), events};
  std::vector<std::string> warnings;
  std::vector<std::string> trace;
  std::vector<AudioCompletion> completions;

  void SetUp() override {
    // Loading needs the files to exist, but their content is plain text, so lengths cannot come
    // from decoding them.
    for (const std::string& file : {std::string("toviksounds/moneda.mp3"), std::string("toviksounds/tema1.mp3"),
                                    std::string("toviksounds/lluvia.ogg"), kAccented}) {
      ScratchFolder::put(scratch / file, "not decoded here");
    }
    tovik::log::setSink([this](std::string_view, std::string_view line) { warnings.emplace_back(line); });
    tovik::trace::setSink([this](std::string_view line) { trace.emplace_back(line); });
  }
  void TearDown() override {
    // The sinks are global and capture this fixture, so leaving them set would let a later log
    // line write into a destroyed object.
    tovik::log::setSink(nullptr);
    tovik::trace::setSink(nullptr);
  }
  // Channel 0 asks for any free channel; loops counts the repeats after the first play.
  PlayOptions options(int channel = 0, int loops = 0) {
    PlayOptions o;
    o.channel = channel;
    o.loops = loops;
    o.onComplete = [this](const AudioCompletion& c) { completions.push_back(c); };
    return o;
  }
  // One frame at `nowMs`: the clock, then the queue.
  void frame(std::int64_t nowMs) {
    audio.update(nowMs);
    events.drain();
  }
};

TEST_F(AudioTest, FreeChannelsComeFromTheUnreservedEffectsRangeOnly) {
  SoundHandle coin = audio.loadSound("toviksounds/moneda.mp3");
  // Reserving one channel takes channel 1 out of the automatic choice, so the first free one is 2.
  audio.reserveChannels(1);
  EXPECT_EQ(audio.play(coin), 2);
  EXPECT_EQ(audio.play(coin, options(1)), 1) << "a reserved channel can be named";
  EXPECT_EQ(audio.play(coin), 3);
  // Fills the rest of the effects range, so that the next search finds nothing and gives 0.
  for (int expected = 4; expected <= kLastEffectsChannel; ++expected) EXPECT_EQ(audio.play(coin), expected);
  EXPECT_EQ(audio.findFreeChannel(), 0);
  EXPECT_EQ(audio.play(coin, options()), 0) << "never the music channels 30 and 31";
  EXPECT_FALSE(audio.isChannelActive(kSoundtrackChannel));
  EXPECT_FALSE(audio.isChannelActive(kMusicChannel));
  frame(0);
  // Only the refused play has reported by now. The sound on channel 1 also has a callback but is
  // still running, and the other plays were given none.
  ASSERT_EQ(completions.size(), 1u);
  EXPECT_FALSE(completions[0].completed);
  EXPECT_EQ(completions[0].channel, 0);

  frame(1000);  // every effect ends; channel 2 is the first free one again
  EXPECT_EQ(audio.findFreeChannel(), 2);
  // Channel 1 has fallen silent too, so lifting the reservation makes it the first free channel.
  audio.reserveChannels(0);
  EXPECT_EQ(audio.findFreeChannel(), 1);
}

TEST_F(AudioTest, EveryPlayIsRecordedAndTraced) {
  SoundHandle theme = audio.loadStream("toviksounds/tema1.mp3");
  SoundHandle accented = audio.loadSound(kAccented);
  // Volumes belong to the channel and are set before playing; each play record then shows the
  // volume its channel had.
  audio.setVolume(kMusicChannel, 0.4f);
  audio.setVolume(5, 2.0f);  // clamped
  PlayOptions music = options(kMusicChannel, kLoopForever);
  music.fadeInMs = 500;
  EXPECT_EQ(audio.play(theme, music), kMusicChannel);
  PlayOptions cut = options(5);
  cut.durationMs = 300;
  EXPECT_EQ(audio.play(accented, cut), 5);

  auto plays = audio.plays();
  ASSERT_EQ(plays.size(), 2u);
  EXPECT_EQ(plays[0].channel, kMusicChannel);
  EXPECT_EQ(plays[0].file, "toviksounds/tema1.mp3");
  EXPECT_FLOAT_EQ(plays[0].volume, 0.4f);
  EXPECT_EQ(plays[0].loops, kLoopForever);
  EXPECT_EQ(plays[0].fadeMs, 500);
  EXPECT_EQ(plays[1].file, kAccented) << "bytes kept as given";
  EXPECT_FLOAT_EQ(plays[1].volume, 1.0f);
  EXPECT_EQ(plays[1].durationMs, 300);
  // One trace line for each play, in order: "sound", the channel, then the file as it was named
  // when loaded.
  EXPECT_EQ(trace, (std::vector<std::string>{"sound 31 toviksounds/tema1.mp3", "sound 5 " + kAccented}));
}

TEST_F(AudioTest, SoundsEndAfterTheirLengthLoopsOrCut) {
  audio.setLength("toviksounds/moneda.mp3", 400);
  SoundHandle coin = audio.loadSound("toviksounds/moneda.mp3");
  struct Case {
    const char* name;
    int loops;
    int durationMs;
    std::int64_t endsAt;
  };
  // The end is the length times loops + 1, or durationMs if that is set and comes sooner. With a
  // length of 400, two repeats give 400 * 3 = 1200, a cut at 250 gives 250, and a cut at 900
  // changes nothing. Looping forever has no end of its own, so only the cut at 700 stops it.
  const Case cases[] = {
      {"once", 0, 0, 400},
      {"two repeats", 2, 0, 1200},
      {"cut before the end", 0, 250, 250},
      {"cut longer than the sound", 0, 900, 400},
      {"forever, cut", kLoopForever, 700, 700},
  };
  std::int64_t start = 10000;
  for (const auto& c : cases) {
    // Sets the clock before playing, since the end is counted from the time of the last update.
    frame(start);
    completions.clear();
    PlayOptions o = options(7, c.loops);
    o.durationMs = c.durationMs;
    ASSERT_EQ(audio.play(coin, o), 7);
    // One millisecond early the sound must still be active; the next frame lands exactly on its
    // end.
    frame(start + c.endsAt - 1);
    EXPECT_TRUE(completions.empty()) << c.name;
    EXPECT_TRUE(audio.isChannelActive(7)) << c.name;
    frame(start + c.endsAt);
    ASSERT_EQ(completions.size(), 1u) << c.name;
    EXPECT_EQ(completions[0].channel, 7);
    EXPECT_EQ(completions[0].sound, coin);
    EXPECT_TRUE(completions[0].completed) << c.name;
    EXPECT_FALSE(audio.isChannelActive(7)) << c.name;
    // Far past the longest case, 1200 ms, so the clock only moves forward and channel 7 is free
    // again.
    start += 100000;
  }
}

TEST_F(AudioTest, StopFadeAndReplaceReportNotCompleted) {
  SoundHandle rain = audio.loadSound("toviksounds/lluvia.ogg");
  SoundHandle theme = audio.loadSound("toviksounds/tema1.mp3");
  frame(0);
  audio.play(rain, options(kMusicChannel, kLoopForever));
  audio.stop(kMusicChannel);
  EXPECT_TRUE(completions.empty()) << "callbacks run in a later frame";
  frame(10);
  ASSERT_EQ(completions.size(), 1u);
  EXPECT_FALSE(completions[0].completed);

  audio.play(rain, options(kMusicChannel, kLoopForever));
  // The clock stands at 10, so a fade of 1000 ms ends at 1010: the frame at 500 reports nothing
  // new.
  audio.fadeOut(kMusicChannel, 1000);
  frame(500);
  EXPECT_EQ(completions.size(), 1u) << "still fading";
  frame(1010);
  ASSERT_EQ(completions.size(), 2u);
  EXPECT_FALSE(completions[1].completed);

  audio.play(rain, options(kSoundtrackChannel, kLoopForever));
  // Playing on a busy channel replaces its sound: rain reports not completed while theme keeps the
  // channel active.
  audio.play(theme, options(kSoundtrackChannel, kLoopForever));  // the soundtrack restarts
  frame(1020);
  ASSERT_EQ(completions.size(), 3u);
  EXPECT_EQ(completions[2].sound, rain);
  EXPECT_FALSE(completions[2].completed);
  EXPECT_TRUE(audio.isChannelActive(kSoundtrackChannel));

  audio.stop();  // every channel
  frame(1030);
  ASSERT_EQ(completions.size(), 4u);
  EXPECT_EQ(completions[3].sound, theme);
  EXPECT_FALSE(audio.isChannelActive(kSoundtrackChannel));
}

TEST_F(AudioTest, MissingSoundIsSilentAndLoggedOnce) {
  static int run = 0;  // the once-only log is per process, so each run names its own file
  const std::string missing = "toviksounds/nada" + std::to_string(run++) + ".mp3";
  SoundHandle first = audio.loadSound(missing);
  SoundHandle again = audio.loadSound(missing);
  // A missing file still gives a usable handle, so callers need no check of their own; it is play
  // that returns 0.
  EXPECT_TRUE(first);
  EXPECT_EQ(audio.play(first, options()), 0);
  EXPECT_EQ(audio.play(again, options(3)), 0);
  frame(0);
  EXPECT_EQ(completions.size(), 2u) << "callers waiting for the end are not left hanging";
  int mentions = 0;
  // Adds 1 for each warning naming the file; two loads and two plays together must give a single
  // one.
  for (const auto& line : warnings) mentions += line.find(missing) != std::string::npos;
  EXPECT_EQ(mentions, 1);
  EXPECT_TRUE(audio.plays().empty());
  EXPECT_TRUE(trace.empty());
}

TEST_F(AudioTest, BadChannelsAndDisposedSoundsDoNotPlay) {
  SoundHandle coin = audio.loadSound("toviksounds/moneda.mp3");
  // The highest valid channel is 31, so 32 is the first one too many.
  for (int channel : {-1, 32, 99}) EXPECT_EQ(audio.play(coin, options(channel)), 0) << channel;
  EXPECT_EQ(audio.play(coin, options(4)), 4);
  audio.dispose(coin);
  frame(0);
  EXPECT_FALSE(audio.isChannelActive(4)) << "disposing stops its channels";
  EXPECT_EQ(audio.play(coin, options(4)), 0);
  EXPECT_EQ(audio.play(SoundHandle{}, options()), 0);
  frame(1);
  // Three bad channels, the sound stopped by dispose, the play after dispose and the empty handle
  // make six.
  EXPECT_EQ(completions.size(), 6u);
  for (const auto& c : completions) EXPECT_FALSE(c.completed);
}

TEST_F(AudioTest, VolumesPerChannelAndMaster) {
  audio.setVolume(0, 0.5f);
  for (int c = kFirstEffectsChannel; c <= kLastEffectsChannel; ++c) audio.setVolume(c, 0.8f);
  audio.setVolume(kSoundtrackChannel, 0.0f);
  audio.setVolume(kMusicChannel, -1.0f);
  EXPECT_FLOAT_EQ(audio.volume(0), 0.5f);
  // Reads back the channel's own 0.8, not 0.4 as it would be if scaled by the 0.5 set on channel
  // 0.
  EXPECT_FLOAT_EQ(audio.volume(12), 0.8f);
  EXPECT_FLOAT_EQ(audio.volume(kSoundtrackChannel), 0.0f);
  // Clamped from -1 to 0.
  EXPECT_FLOAT_EQ(audio.volume(kMusicChannel), 0.0f);
  EXPECT_FLOAT_EQ(audio.volume(40), 0.0f);
}

}  // namespace
