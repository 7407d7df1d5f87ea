// The files the game downloads from the server, and the server's start and stop.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "server/proceso_servidor.hpp"
#include "shell/data/niveles.hpp"
#include "shell/data/tablas.hpp"

namespace tovik {
namespace {

// One server process serves the whole suite, since these tests only download and leave nothing
// behind for each other. It is held by pointer so that it starts and stops with the suite and not
// with the program's static objects.
class ServidorArchivos : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { servidor_ = new pruebas::ProcesoServidor(); }
  static void TearDownTestSuite() {
    delete servidor_;
    servidor_ = nullptr;
  }
  static pruebas::ProcesoServidor* servidor_;
};
pruebas::ProcesoServidor* ServidorArchivos::servidor_ = nullptr;

// Width and height from a PNG's header chunk; nothing when it is no PNG.
std::optional<std::pair<int, int>> medidasPng(const std::string& bytes) {
  // The size is tested first because the reads below reach byte 23. A PNG starts with 8 signature
  // bytes and a 4-byte chunk length, then the chunk name at 12, the width at 16 and the height at
  // 20.
  if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || bytes.compare(12, 4, "IHDR") != 0) {
    return std::nullopt;
  }
  // PNG stores numbers with the highest byte first: 0, 0, 1, 64 gives 256 + 64 = 320. The cast to
  // unsigned char matters where char is signed, since a byte from 0x80 up would otherwise fill the
  // higher bits with ones.
  auto entero = [&](std::size_t i) {
    return int((unsigned char)bytes[i]) << 24 | int((unsigned char)bytes[i + 1]) << 16 |
           int((unsigned char)bytes[i + 2]) << 8 | int((unsigned char)bytes[i + 3]);
  };
  return std::pair{entero(16), entero(20)};
}

TEST_F(ServidorArchivos, TheLevelFileDecodesIntoTheBuiltInTable) {
  auto r = servidor_->cliente()->Get("/tovik/nuevos8niveles.json");
  ASSERT_TRUE(r);
  ASSERT_EQ(r->status, 200);
  auto texto = tablas::unscramble(r->body);
  ASSERT_TRUE(texto);
  // With exceptions turned off, bad JSON gives a discarded value, which then fails the array
  // check.
  auto filas = nlohmann::json::parse(*texto, nullptr, false);
  ASSERT_TRUE(filas.is_array());
  // Equal sizes are required before the loop, which uses one index for both tables.
  ASSERT_EQ(filas.size(), niveles::tabla().size());
  for (std::size_t i = 0; i < filas.size(); ++i) {
    auto fila = niveles::filaDesdeJson(filas[i]);
    ASSERT_TRUE(fila) << "level " << i + 1;
    EXPECT_EQ(*fila, niveles::tabla()[i]) << "level " << i + 1;
  }
  // Each download draws a new random tail; the table inside stays the same.
  auto otra = servidor_->cliente()->Get("/tovik/nuevos8niveles.json");
  EXPECT_EQ(tablas::unscramble(otra->body), texto);
}

TEST_F(ServidorArchivos, TheElevenImagesAtTheirPrefixSizes) {
  // The blanks are already escaped, as the names go into the request path unchanged.
  const char* nombres[] = {"Cover.png",          "Fondo%201.png",      "Fondo%202.png",     "Fondo%203.png",
                           "Fondo%204.png",      "Fondo%205.png",      "Fondo%206.png",     "boveda.png",
                           "fondoarrestado.png", "cinaarrestado1.png", "cinaarrestado2.png"};
  auto cliente = servidor_->cliente();
  for (const char* nombre : nombres) {
    auto r = cliente->Get((std::string("/tovik/imagenes/") + nombre).c_str());
    ASSERT_TRUE(r) << nombre;
    EXPECT_EQ(r->status, 200) << nombre;
    EXPECT_EQ(medidasPng(r->body), (std::pair{320, 480})) << nombre;
  }
  struct Caso {
    const char* prefijo;
    int ancho, alto;
  };
  // The prefix scales the plain 320 by 480: at 2.5 that is 800 by 1200.
  for (const Caso& c : {Caso{"@2x", 640, 960}, Caso{"@2.5x", 800, 1200}, Caso{"@3x", 960, 1440}}) {
    auto r = cliente->Get((std::string("/tovik/imagenes/") + c.prefijo + "Fondo%203.png").c_str());
    ASSERT_TRUE(r) << c.prefijo;
    EXPECT_EQ(medidasPng(r->body), (std::pair{c.ancho, c.alto})) << c.prefijo;
  }
  // Only the known names at the known prefixes; nothing else of the data folder.
  for (const char* malo : {"Fondo%207.png", "@4xCover.png", "..%2Ftovik.sqlite", "../tovik.sqlite", "Cover.png.tmp",
                           "%40%2Fetc%2Fpasswd"}) {
    // Decoded, "..%2F" is "../" and "%40%2Fetc%2Fpasswd" is "@/etc/passwd", so a path may not slip
    // in behind an escape or behind the "@" that opens a size prefix.
    auto r = cliente->Get((std::string("/tovik/imagenes/") + malo).c_str());
    ASSERT_TRUE(r) << malo;
    EXPECT_EQ(r->status, 404) << malo;
  }
}

// Uses a server of its own because it stops it. The answered request comes first, so the stop is
// tried on a server known to be running.
TEST(ServidorProceso, StopsCleanlyOnSigterm) {
  pruebas::ProcesoServidor servidor;
  EXPECT_EQ(servidor.cliente()->Get("/tovik/fecha.php")->status, 200);
  EXPECT_EQ(servidor.parar(), 0);
}

}  // namespace
}  // namespace tovik
