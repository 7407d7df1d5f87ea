// The services in start-up order against the real local server: a first run fetches
// the level file and every image and reaches the story with no file placed by hand;
// `VIDEOGRATIS`, the rain, the back key and the push handler are all attached.
#include <gtest/gtest.h>

#include "servicios_fixture.hpp"
#include "shell/servicios/servicios.hpp"
#include "shell/startup/imagenes_hd.hpp"
#include "shell/startup/splash.hpp"

#ifdef TOVIK_SERVER_BIN
#include "server/proceso_servidor.hpp"
#endif

namespace tovik::testing {
namespace {

#ifdef TOVIK_SERVER_BIN
TEST_F(ServiciosTest, AFirstRunInStartUpOrderReachesTheStory) {
  pruebas::ProcesoServidor server;
  engine::HttpClient cliente{ui.app().events()};
  vigilar(cliente);
  shell::AppContext context{ui.app(), master, game, audio, cliente, files, settings, device, secrets, tables};
  settings.server = "http://127.0.0.1:" + std::to_string(server.puerto()) + "/";
  shell::Splash splash{ui.app(), game};
  auto video = std::make_unique<engine::ScriptedRewardedVideo>();
  auto push = std::make_unique<engine::ScriptedPush>();
  auto* pushDoble = push.get();
  shell::servicios::Servicios servicios(
      context, splash,
      {std::move(video), std::move(push), std::make_unique<engine::MemoryLocalNotifications>([this] { return ahora; })});

  servicios.instalarVideos();
  servicios.archivoDeNiveles();
  splash.mostrar();
  master.totaladescargar = 11;
  servicios.imagenes();
  servicios.textos(master.internet());
  EXPECT_TRUE(ui.findText("Espera unos segundos..."));
  servicios.instalarTeclaAtrasYLluvia(nullptr);
  servicios.instalarCicloDeVida(nullptr);
  servicios.instalarPush();
  servicios.registrarAmigos();
  servicios.invitablesMasTarde();

  EXPECT_TRUE(master.VIDEOGRATIS && master.animaciondelluvia && master.DEJADELLOVER && master.preparaquitarwebview);
  ui.back();  // during the splash: nothing
  EXPECT_EQ(master.actual, "");
  ASSERT_TRUE(hasta([&] { return !construidas.empty(); }));
  EXPECT_EQ(construidas, (std::vector<std::string>{"historia"}));
  EXPECT_TRUE(files.exists("zidevuda.json"));
  for (auto name : shell::kImagenesHD) EXPECT_TRUE(files.exists(std::string(name))) << name;
  EXPECT_FALSE(ui.findText("Espera unos segundos..."));

  game.coins = 0;
  EXPECT_TRUE(pushDoble->receive({"", {{"incrementomonedas", "50"}}, true}));
  EXPECT_EQ(game.coins, 50);
}
#endif

}  // namespace
}  // namespace tovik::testing
