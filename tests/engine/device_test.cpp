/*
 * Checks what the engine learns about the machine it runs on: the language worked out from locale
 * variables, and a Device that hands back the values, clock and seed it was given. Everything is
 * passed in, so results don't depend on the real environment.
 */
#include <gtest/gtest.h>

#include "engine/device/device.hpp"

namespace {

using namespace tovik::engine;

TEST(DeviceLanguage, ComesFromTheFirstSetLocaleVariable) {
  struct Case {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* expected;
  };
  // The first value neither null nor empty wins, in the order of the fields. It is cut at "_", "."
  // or "@" and lowercased, so "sr@latin" gives "sr"; "C", "POSIX" and nothing set give "en".
  const Case cases[] = {
      {nullptr, nullptr, "es_ES.UTF-8", "es"},
      {nullptr, nullptr, "en_GB.UTF-8", "en"},
      {"en_US", nullptr, "es_MX.UTF-8", "en"},
      {"", "pt_BR", "en_US", "pt"},
      {"", "", "fr", "fr"},
      {nullptr, nullptr, "EN_us", "en"},
      {nullptr, nullptr, "DE_de", "de"},
      {nullptr, nullptr, "C.UTF-8", "en"},
      {nullptr, nullptr, "POSIX", "en"},
      {nullptr, nullptr, "sr@latin", "sr"},
      {nullptr, nullptr, nullptr, "en"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(languageFromLocale(c.lcAll, c.lcMessages, c.lang), c.expected)
        << (c.lcAll ? c.lcAll : "-") << " " << (c.lcMessages ? c.lcMessages : "-") << " " << (c.lang ? c.lang : "-");
  }
}

TEST(Device, ReportsWhatItWasGivenAndASettableClock) {
  DeviceInfo info;
  info.platform = "linux";
  info.displayWidth = 640;
  info.displayHeight = 1136;
  info.density = 2.0;
  info.language = "es";
  std::int64_t now = 1700000000;
  // The clock captures now by reference, so adding 600 below moves the device's time.
  Device device(info, [&] { return now; });
  EXPECT_EQ(device.platformName(), "linux");
  EXPECT_EQ(device.displayWidth(), 640);
  EXPECT_EQ(device.displayHeight(), 1136);
  EXPECT_EQ(device.density(), 2.0);
  EXPECT_EQ(device.language(), "es");
  EXPECT_EQ(device.epochSeconds(), 1700000000);
  now += 600;
  EXPECT_EQ(device.epochSeconds(), 1700000600);
  device.setClock({});
  EXPECT_GT(device.epochSeconds(), 1700000000);
}

TEST(Device, RandomSourceIsSeededAndShared) {
  DeviceInfo info;
  info.seed = 7;
  Device a(info), b(info);
  tovik::Random& shared = a.random();
  EXPECT_EQ(&shared, &a.random());
  // Equal seeds must give equal sequences, so both devices draw once in each round to stay in
  // step.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(a.random().range(1, 7), b.random().range(1, 7));
}

TEST(Device, QuitRequestIsRememberedAndAnnouncedOnce) {
  Device device(DeviceInfo{});
  int announced = 0;
  device.onQuit([&] { ++announced; });
  EXPECT_FALSE(device.quitRequested());
  device.requestQuit();
  device.requestQuit();
  EXPECT_TRUE(device.quitRequested());
  EXPECT_EQ(announced, 1);
}

}  // namespace
