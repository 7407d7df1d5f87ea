// The server's database file as an older run left it.
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "server/almacen.hpp"

namespace tovik {
namespace {

namespace fs = std::filesystem;

class AlmacenViejo : public ::testing::Test {
 protected:
  AlmacenViejo() {
    carpeta_ = fs::temp_directory_path() / ("tovik-almacen-" + std::to_string(std::random_device{}()));
    fs::create_directories(carpeta_);
  }
  ~AlmacenViejo() override {
    std::error_code e;
    fs::remove_all(carpeta_, e);
  }
  fs::path archivo() const { return carpeta_ / servidor::Almacen::kArchivo; }
  fs::path carpeta_;
};

TEST_F(AlmacenViejo, RealLevelValuesAreMovedToWholeNumbersAndTheFileIsClosedToOthers) {
  {
    SQLite::Database viejo(archivo().string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    viejo.exec(
        "CREATE TABLE niveles(idfacebook TEXT NOT NULL, nivel INTEGER NOT NULL, nombre TEXT NOT NULL, "
        "valor REAL NOT NULL, PRIMARY KEY(nivel, idfacebook)) WITHOUT ROWID;"
        "INSERT INTO niveles VALUES('20', 7, 'Amiga', 1200), ('20', 8, 'Amiga', 2.5);");
  }
  fs::permissions(archivo(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                 fs::perms::others_read);

  servidor::Almacen almacen(carpeta_);
  almacen.registrarAmigos("10", {"20"});
  EXPECT_EQ(almacen.ranking(7, "10", 10).at(0).valor.dump(), "1200");
  EXPECT_EQ(almacen.ranking(8, "10", 10).at(0).valor, 2.5);
  almacen.insertarNivel("20", "Amiga", 7, 9007199254740993LL);
  EXPECT_EQ(almacen.ranking(7, "10", 10).at(0).valor.dump(), "9007199254740993");
  EXPECT_EQ(fs::status(archivo()).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
}

}  // namespace
}  // namespace tovik
