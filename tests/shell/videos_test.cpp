// Rewarded videos: what each way a video can go pays, which thank-you dialogs it shows,
// and that the offering screen hears one outcome only.
#include <gtest/gtest.h>

#include "servicios_fixture.hpp"
#include "shell/servicios/videos_recompensa.hpp"

namespace tovik::testing {
namespace {

class VideosTest : public ServiciosTest {
 protected:
  VideosTest() { videos.instalar("app-id"); }
  engine::ScriptedRewardedVideo servicio;
  shell::servicios::VideosRecompensa videos{context, servicio};
};

TEST_F(VideosTest, EachOutcomePaysItsCoinsAndReportsOnce) {
  struct Case {
    const char* what;
    engine::VideoOutcome outcome;
    int coins;
    std::vector<std::string> dialogs;  // titles, bottom first
    std::string result;
  };
  // Two payments add up here: 120 for watching to the end and 280 for the call to action. Both
  // together give 400, and a video closed early but followed by a download still pays the 280.
  const Case cases[] = {
      {"watched to the end", {.completed = true}, 120, {"Gracias"}, ""},
      {"watched and downloaded", {.completed = true, .callToAction = true}, 400, {"Gracias", "Muchas Gracias"}, ""},
      {"closed early", {.completed = false}, 0, {}, "incompleto"},
      {"closed early, then downloaded", {.completed = false, .callToAction = true}, 280, {"Muchas Gracias"},
       "incompleto"},
      {"could not start", {.startError = true, .response = "no fill"}, 0, {"Error!"}, "error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    master.aviso();
    game.coins = 1000;
    servicio.script({c.outcome});
    std::vector<shell::VideoResult> heard;
    master.VIDEOGRATIS([&](const shell::VideoResult& r) { heard.push_back(r); });
    EXPECT_EQ(master.rewarded, 1);
    EXPECT_EQ(game.coins, 1000 + c.coins);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].phase, c.result);
    EXPECT_EQ(heard[0].completed, c.result.empty());
    EXPECT_FALSE(master.CALLBACKVIDEO);
    for (const auto& title : c.dialogs) EXPECT_TRUE(ui.findText(title)) << title;
    // The row closed early expects false here although the row before it ended with two dialogs
    // open, so the rows depend on the aviso call at the top of the loop.
    EXPECT_EQ(master.dialogoabierto, !c.dialogs.empty());
  }
  EXPECT_EQ(servicio.appId(), "app-id");
}

TEST_F(VideosTest, AStartErrorWithoutResponseEndsTheTextAtTheSentence) {
  for (int idioma : {1, 2}) {
    master.aviso();
    game.idioma = idioma;
    servicio.script({{.startError = true}});
    master.VIDEOGRATIS({});
    const char* esperado = idioma == 1 ? "Hubo algún error, inténtalo más tarde. " : "There was an error, try it later. ";
    EXPECT_TRUE(ui.findText(esperado)) << esperado;
  }
}

TEST_F(VideosTest, ALateCallToActionPaysButIsNotReportedAgain) {
  // Optional, so that a callback that was not called differs from one that reported the empty
  // phase of a completed video.
  std::optional<std::string> heard;
  master.VIDEOGRATIS([&](const shell::VideoResult& r) { heard = r.phase; });
  EXPECT_EQ(heard, "");
  videos.evento({engine::VideoEventType::End, false, {}, false, true});  // a late call to action
  // 120 for the finished video plus 280 for the late call to action, the same sum as when both
  // arrive together.
  EXPECT_EQ(game.coins, 400);
  EXPECT_EQ(heard, "");  // heard once only
}

}  // namespace
}  // namespace tovik::testing
