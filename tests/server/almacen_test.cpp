// The server's database: the file as an older run left it, and writes from many threads.
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <random>
#include <thread>
#include <vector>

#include "server/almacen.hpp"

namespace tovik {
namespace {

namespace fs = std::filesystem;

// Each test gets a folder of its own; the random number in its name keeps runs at the same time
// from sharing one database file.
class AlmacenTest : public ::testing::Test {
 protected:
  AlmacenTest() {
    carpeta_ = fs::temp_directory_path() / ("tovik-almacen-" + std::to_string(std::random_device{}()));
    fs::create_directories(carpeta_);
  }
  ~AlmacenTest() override {
    // With an error code `remove_all` reports a failure instead of throwing; an exception leaving
    // a destructor would end the whole test program.
    std::error_code e;
    fs::remove_all(carpeta_, e);
  }
  fs::path archivo() const { return carpeta_ / servidor::Almacen::kArchivo; }
  fs::path carpeta_;
};

TEST_F(AlmacenTest, RealLevelValuesAreMovedToWholeNumbersAndTheFileIsClosedToOthers) {
  {
    // The inner block closes this connection before the Almacen below opens the same file.
    SQLite::Database viejo(archivo().string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    // A REAL column hands 1200 back as the double 1200.0, so the "1200" expected below holds only
    // once the value has become a whole number. The 2.5 has no whole form and must come through
    // unchanged.
    viejo.exec(
        "CREATE TABLE niveles(idfacebook TEXT NOT NULL, nivel INTEGER NOT NULL, nombre TEXT NOT NULL, "
        "valor REAL NOT NULL, PRIMARY KEY(nivel, idfacebook)) WITHOUT ROWID;"
        "INSERT INTO niveles VALUES('20', 7, 'Amiga', 1200), ('20', 8, 'Amiga', 2.5);");
  }
  // Group and others can read the file at the start, so the last check passes only if the access
  // was taken away since.
  fs::permissions(archivo(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                 fs::perms::others_read);

  servidor::Almacen almacen(carpeta_);
  almacen.registrarAmigos("10", {"20"});
  EXPECT_EQ(almacen.ranking(7, "10", 10).at(0).valor.dump(), "1200");
  EXPECT_EQ(almacen.ranking(8, "10", 10).at(0).valor, 2.5);
  // This is 2^53 + 1, the first whole number a double cannot hold; passing through one would give
  // 9007199254740992.
  almacen.insertarNivel("20", "Amiga", 7, 9007199254740993LL);
  EXPECT_EQ(almacen.ranking(7, "10", 10).at(0).valor.dump(), "9007199254740993");
  EXPECT_EQ(fs::status(archivo()).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
}

// Writes from many threads share transactions; one that fails is undone alone and only
// its caller hears of it.
TEST_F(AlmacenTest, AFailedWriteAmongManyFailsAloneAndTheOthersLand) {
  servidor::Almacen almacen(carpeta_);
  constexpr int kHilos = 8, kCada = 60;
  std::vector<std::string> amigos;
  for (int h = 0; h < kHilos; ++h) amigos.push_back(std::to_string(100 + h));
  almacen.registrarAmigos("1", amigos);
  std::atomic<int> fallidas{0};
  std::vector<std::thread> hilos;
  for (int h = 0; h < kHilos; ++h) {
    // `h` is copied because the loop goes on changing it. The rest is shared by reference and
    // outlives the threads, which are joined below.
    hilos.emplace_back([&, h] {
      for (int i = 1; i <= kCada; ++i) {
        // NaN is stored as NULL, which the table refuses.
        nlohmann::json valor = i % 5 == 0 ? nlohmann::json(std::nan("")) : nlohmann::json(i);
        try {
          almacen.insertarNivel(amigos[std::size_t(h)], "Amigo", 9, valor);
        } catch (const SQLite::Exception&) {
          ++fallidas;
        }
      }
    });
  }
  for (auto& t : hilos) t.join();
  // Each thread fails at i = 5, 10, ... 60, which is 12 times, so 8 threads give 96.
  EXPECT_EQ(fallidas, kHilos * kCada / 5);
  auto filas = almacen.ranking(9, "1", 50);
  ASSERT_EQ(filas.size(), std::size_t(kHilos));
  // The last write, i = 60, is one of the refused ones, so the value left for each friend is 59.
  for (const auto& f : filas) EXPECT_EQ(f.valor, kCada - 1) << f.idfacebook;
}

}  // namespace
}  // namespace tovik
