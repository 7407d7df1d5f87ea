// Start-up downloads: the level file and the HD images go through a validated download,
// a failed image is retried and never counted, and the story opens 3.5 s after the first
// poll that finds nothing missing.
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <mutex>
#include <optional>

#include "engine/files/file_writer.hpp"
#include "engine/portable/json.hpp"
#include "servicios_fixture.hpp"
#include "shell/data/niveles.hpp"
#include "shell/data/tablas.hpp"
#include "shell/servicios/descarga_validada.hpp"
#include "shell/servicios/descargas_iniciales.hpp"
#include "shell/startup/imagenes_hd.hpp"
#include "shell/startup/splash.hpp"

#ifdef TOVIK_SERVER_BIN
#include "server/proceso_servidor.hpp"
#endif

namespace tovik::testing {
namespace {

using shell::kImagenesHD;
using shell::servicios::DescargasIniciales;

// Builds a level file in the form the server sends it, as scrambled JSON. The generator gets the
// same seed on each call, so equal input gives equal bytes and the tests can compare whole files.
std::string scrambled(const nlohmann::json& value) {
  Random rng(7);
  return tablas::scramble(*json::encode(value), rng);
}

// Puts the downloader and the splash on top of the services fixture. Its "historia" scene notes
// its own construction, which lets a test tell the moment the scene is chosen (master.actual) from
// the later moment it is built (construidas).
class DescargasTest : public ServiciosTest {
 protected:
  DescargasTest() { registry.add("historia", [this](shell::AppContext& c) {
      return std::make_unique<EscenaQueAnota>(c, construidas);
    }); }
  // On disk, as a finished download leaves it: the checks read the file itself.
  void escribir(const std::string& nombre, const std::string& bytes) {
    ASSERT_TRUE(files.write(nombre, bytes));
    ASSERT_TRUE(engine::FileWriter::shared().finish(*files.pathFor(nombre)));
  }
  // The suffix goes in front of the name, as in "@2xFondo 1.png"; left empty, it gives the plain
  // names.
  void todasPresentes(const std::string& suf = "") {
    for (auto name : kImagenesHD) escribir(suf + std::string(name), pngValido());
  }
  // Must be declared before descargas, which takes it in its constructor: members are built in the
  // order of declaration.
  shell::Splash splash{ui.app(), game};
  DescargasIniciales descargas{context, splash};
};

TEST_F(DescargasTest, BodiesAreCheckedBeforeTheyReplaceAFile) {
  // A full copy of the valid list with one field of the fourth row spoiled, so a check that stops
  // at the first rows would wrongly accept it.
  nlohmann::json filaMala = niveles::archivo();
  filaMala[3]["1"] = 9;  // mode 9
  struct Case {
    const char* what;
    std::string bytes;
    bool imagen;
    bool niveles;
  };
  // No body passes both checks. The PNG cut to 60 bytes still has its 8-byte signature and its
  // 25-byte header chunk, so looking at the start of a file is not enough to accept it.
  const Case cases[] = {
      {"a PNG", pngValido(), true, false},
      {"an error page", "<html><body>404 Not Found</body></html>", false, false},
      {"an empty body", "", false, false},
      {"a PNG cut short", pngValido(64, 64).substr(0, 60), false, false},
      {"the server's level file", scrambled(niveles::archivo()), false, true},
      {"the level list unscrambled", *json::encode(niveles::archivo()), false, false},
      {"a level file with a bad row", scrambled(filaMala), false, false},
      {"an empty level list", scrambled(nlohmann::json::array()), false, false},
      {"a level object", scrambled(nlohmann::json{{"1", 1}}), false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    escribir("probe.bin", c.bytes);
    auto path = *files.pathFor("probe.bin");
    EXPECT_EQ(shell::servicios::imagenValida(path), c.imagen);
    EXPECT_EQ(shell::servicios::archivoNivelesValido(path), c.niveles);
  }
}

TEST_F(DescargasTest, StoryOpensAboutFourAndAHalfSecondsAfterTheCheckWithEveryImagePresent) {
  todasPresentes();
  splash.mostrar();
  descargas.imagenes();
  descargas.textos(true);
  EXPECT_EQ(master.totaladescargar, 0);
  EXPECT_EQ(probes, 0);  // nothing to fetch, nothing probed
  EXPECT_FALSE(ui.findByName("download text 1"));
  // The first poll comes about 1 s after the check and the opening 3.5 s after that, so at 4450 ms
  // nothing has happened and at 4550 ms the story is chosen.
  ui.advance(4450);
  EXPECT_EQ(master.actual, "");
  ui.advance(100);
  EXPECT_EQ(master.actual, "historia");
  EXPECT_TRUE(construidas.empty());  // the loading delay comes first
  ui.advance(2000);
  EXPECT_EQ(construidas, (std::vector<std::string>{"historia"}));
  EXPECT_FALSE(ui.findByName("splash"));
}

TEST_F(DescargasTest, ImagesThatArriveLateOpenTheStoryThreeAndAHalfSecondsAfterThePollThatSeesThem) {
  todasPresentes();
  descargas.imagenes();
  // Set after imagenes has made its own count, which would otherwise overwrite it.
  master.totaladescargar = 1;  // one still on its way
  ui.advance(2500);
  master.totaladescargar = 0;  // it arrives between the second and third poll
  // The polls at 1 and 2 s still see one image missing and the one at 3 s sees none, so the story
  // is due at 6.5 s. This stops at 2500 + 500 + 3450 = 6450 ms, just short of it.
  ui.advance(500 + 3450);
  EXPECT_EQ(master.actual, "");
  ui.advance(100);
  EXPECT_EQ(master.actual, "historia");
}

TEST_F(DescargasTest, OfflineWithAnImageMissingAsksForAConnectionAndNeverOpens) {
  online = false;
  todasPresentes();
  ASSERT_TRUE(files.remove("Fondo 3.png"));
  splash.mostrar();
  descargas.imagenes();
  descargas.textos(false);
  EXPECT_EQ(master.totaladescargar, 1);
  ASSERT_TRUE(ui.findText("Necesitamos descargar unas imagenes HD..."));
  EXPECT_TRUE(ui.findText("Consigue Internet y reinicia el juego!"));
  // Far beyond the 4.5 s a complete set needs, so a wait that ignored the missing image would show
  // up here.
  ui.advance(20000);
  EXPECT_EQ(master.actual, "");
  EXPECT_TRUE(ui.findByName("splash"));
}

// A server that answers 404 twice for one image and an error page with 200 once for another.
class DescargasServidorTest : public DescargasTest {
 protected:
  // The routes are set before the server starts, and its address is read after that. The handlers
  // run on the server's threads, which is why they take the mutex before touching the counters or
  // the configurable reply.
  DescargasServidorTest() {
    servidor.rutas().Get("/tovik/imagenes/(.+)", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex);
      std::string nombre = req.matches[1].str();
      // A name not seen before starts at zero in the map, so the first request counts as 1.
      int vez = ++pedidos[nombre];
      if (nombre == "Fondo 1.png" && vez <= 2) {  // httplib hands the path decoded
        res.status = 404;
        res.set_content("<html>404</html>", "text/html");
        return;
      }
      if (nombre == "boveda.png" && vez == 1) {
        // Both the status and the content type claim an image, so only a look at the body can turn
        // this answer down.
        res.set_content("<html>maintenance</html>", "image/png");
        return;
      }
      res.set_content(png, "image/png");
    });
    servidor.rutas().Get("/tovik/nuevos8niveles.json", [this](const httplib::Request&, httplib::Response& res) {
      std::lock_guard lock(mutex);
      res.status = nivelesEstado;
      res.set_content(nivelesCuerpo, "application/json");
    });
    servidor.start();
    settings.server = servidor.base();
  }
  int vecesPedida(const std::string& nombre) {
    std::lock_guard lock(mutex);
    return pedidos[nombre];
  }
  std::string png = pngValido();
  std::mutex mutex;
  std::map<std::string, int> pedidos;
  int nivelesEstado = 200;
  std::string nivelesCuerpo;
  // Declared last so that it is destroyed first, while the mutex, the counters and the bodies its
  // handlers use still exist.
  ServidorDePrueba servidor;
};

TEST_F(DescargasServidorTest, AFailedImageIsRetriedAndNeverCounted) {
  descargas.imagenes();
  // No image has been written in this test, so the count starts at the whole set.
  EXPECT_EQ(master.totaladescargar, 11);
  // Until its good answer comes, the image with two 404s is still counted missing.
  bool contadaDeMas = false;
  ASSERT_TRUE(hasta([&] {
    // Looked at on each pass of the wait: as long as this file is absent the count must stay at 1
    // or more, even while its failed tries come in.
    if (!files.exists("Fondo 1.png") && master.totaladescargar < 1) contadaDeMas = true;
    return master.totaladescargar <= 0;
  }));
  EXPECT_FALSE(contadaDeMas);
  // The wait also ends on a negative count, so this exact check is what catches an image counted
  // twice.
  EXPECT_EQ(master.totaladescargar, 0);
  EXPECT_FALSE(files.exists("Fondo 1.png.descarga"));
  EXPECT_EQ(vecesPedida("Fondo 1.png"), 3);
  EXPECT_EQ(vecesPedida("boveda.png"), 2);
  // Two 404 answers for one image and one false image for the other make three failures; each
  // failure costs one more request, hence the 3 and 2 requests above.
  EXPECT_EQ(descargas.fallos(), 3);
  for (auto name : kImagenesHD) {
    SCOPED_TRACE(std::string(name));
    EXPECT_TRUE(shell::servicios::imagenValida(*files.pathFor(std::string(name))));
    EXPECT_TRUE(files.isExcludedFromBackup(std::string(name)));
  }
}

TEST_F(DescargasServidorTest, OnlyAValidLevelFileReplacesTheKeptOne) {
  const std::string guardado = scrambled(niveles::archivo());
  // One valid row is enough for an acceptable file, and it differs from the kept one, so the bytes
  // on disk tell which of the two won.
  nlohmann::json corto = nlohmann::json::array({niveles::filaJson(*niveles::fila(1))});
  struct Case {
    const char* what;
    int status;
    std::string body;
    bool replaces;
  };
  // The first row sends a valid body with status 500: the status alone must be enough to refuse
  // it. The next two have a good status and a bad body.
  const Case cases[] = {
      {"server error", 500, scrambled(corto), false},
      {"error page with 200", 200, "<html>oops</html>", false},
      {"empty reply", 200, "", false},
      {"a good file", 200, scrambled(corto), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Puts the kept file back for each row, so that no row depends on what the one before it left
    // behind.
    escribir(shell::servicios::kArchivoNiveles, guardado);
    {
      // The inner block frees the lock before the download starts; the handler needs the same
      // mutex, and holding it during the wait would block the reply.
      std::lock_guard lock(mutex);
      nivelesEstado = c.status;
      nivelesCuerpo = c.body;
    }
    // Empty means the callback has not come yet, which a plain bool could not tell apart from an
    // answer of false.
    std::optional<bool> reemplazado;
    descargas.archivoDeNiveles([&](bool r) { reemplazado = r; });
    ASSERT_TRUE(hasta([&] { return reemplazado.has_value(); }));
    EXPECT_EQ(*reemplazado, c.replaces);
    EXPECT_FALSE(files.exists(std::string(shell::servicios::kArchivoNiveles) + ".descarga"));
    auto kept = files.read(shell::servicios::kArchivoNiveles);
    ASSERT_TRUE(kept);
    EXPECT_EQ(*kept == c.body, c.replaces);
    EXPECT_EQ(*kept == guardado, !c.replaces);
  }
}

#ifdef TOVIK_SERVER_BIN
// Built on the plain services fixture because it needs a context with its own client, whose
// lifetime must end before the server's.
TEST_F(ServiciosTest, TheLocalServerGivesEveryImageAtTheDevicePrefixAndTheLevelFile) {
  pruebas::ProcesoServidor server;
  // Our client goes before the server stops, so no open connection holds its shutdown.
  engine::HttpClient cliente{ui.app().events()};
  vigilar(cliente);
  shell::AppContext context{ui.app(), master, game, audio, cliente, files, settings, device, secrets, tables};
  shell::Splash splash{ui.app(), game};
  DescargasIniciales descargas{context, splash};
  settings.server = "http://127.0.0.1:" + std::to_string(server.puerto()) + "/";
  game.SUF = "@2x";
  descargas.archivoDeNiveles();
  descargas.imagenes();
  // The image count says nothing about the level file, so the wait needs both conditions. Neither
  // alone would show that the two downloads are finished.
  ASSERT_TRUE(hasta([&] { return master.totaladescargar == 0 && files.exists("zidevuda.json"); }));
  EXPECT_EQ(descargas.fallos(), 0);
  EXPECT_TRUE(shell::servicios::imagenValida(*files.pathFor("@2xFondo 1.png")));
  // The prefix has to be part of the local name too; a file under the plain name would be one the
  // game does not look for at this scale.
  EXPECT_FALSE(files.exists("Fondo 1.png"));
  EXPECT_TRUE(shell::servicios::archivoNivelesValido(*files.pathFor("zidevuda.json")));
  EXPECT_TRUE(files.isExcludedFromBackup("zidevuda.json"));
}
#endif

}  // namespace
}  // namespace tovik::testing
