// The world and country fortune boards on the real tovik-server: a fresh server's seeded
// players, the asker placed at the fortune he reports, a country's own board, and an
// upload that moves a player on both.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "server/consultas.hpp"
#include "server/proceso_servidor.hpp"

namespace tovik {
namespace {

using pruebas::Cambios;
using pruebas::objetivo;

// The server is shared and uploads stay on it, so the order of the tests counts: the upload of 80
// million further down would move the ranks expected by the first test, where 50 million stands at
// position 4 and not 5.
class ServidorTablas : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { servidor_ = new pruebas::ProcesoServidor(); }
  static void TearDownTestSuite() {
    delete servidor_;
    servidor_ = nullptr;
  }
  void SetUp() override { cliente_ = servidor_->cliente(); }

  // A missing reply gives status 0 and a null body, so the status check in the caller fails.
  std::pair<int, nlohmann::json> pedir(const api::Script& script, const Cambios& cambios) {
    const std::string destino = objetivo(script, cambios);
    auto r = script.metodo == api::Metodo::Get ? cliente_->Get(destino.c_str()) : cliente_->Post(destino.c_str());
    if (!r) return {0, nullptr};
    return {r->status, nlohmann::json::parse(r->body, nullptr, false)};
  }
  // Asks for the world board. The fortune is what the player reports now and need not match a
  // stored one; he does not even need an account.
  nlohmann::json mundo(const std::string& jugador, long long fortuna) {
    auto [estado, cuerpo] = pedir(api::kMundial, {{"jugador", jugador}, {"am[0]", jugador},
                                                  {"mifortuna", std::to_string(fortuna)}});
    EXPECT_EQ(estado, 200) << cuerpo;
    return cuerpo;
  }
  nlohmann::json pais(const std::string& jugador, const std::string& nacion, long long fortuna) {
    auto [estado, cuerpo] = pedir(api::kPais, {{"jugador", jugador}, {"am[0]", "12345678"}, {"nacionalidad", nacion},
                                               {"mifortuna", std::to_string(fortuna)}});
    EXPECT_EQ(estado, 200) << cuerpo;
    return cuerpo;
  }
  // Keeps the order of the reply, so tests can compare places as well as names.
  static std::vector<std::string> nombres(const nlohmann::json& filas) {
    std::vector<std::string> v;
    for (const auto& f : filas) v.push_back(f["usuario"]);
    return v;
  }

  static pruebas::ProcesoServidor* servidor_;
  std::unique_ptr<httplib::Client> cliente_;
};
pruebas::ProcesoServidor* ServidorTablas::servidor_ = nullptr;

TEST_F(ServidorTablas, AFreshServerShowsFullBoardsWithTheAskerAtHisPlace) {
  // The position counts from 0: nobody richer gives 0, and four richer players give 4, the fifth
  // row. With 17 richer the asker falls outside the ten rows, but his position is still reported.
  struct Caso {
    long long fortuna;
    long long posicion;  // seeded players richer
    bool entre;          // among the ten rows
  };
  for (Caso c : {Caso{99'000'000, 0, true}, Caso{50'000'000, 4, true}, Caso{5'000'000, 17, false}, Caso{0, 28, false}}) {
    SCOPED_TRACE(c.fortuna);
    auto filas = mundo("jugadornuevo1", c.fortuna);
    ASSERT_EQ(filas.size(), 10u) << "seeded players fill the board";
    // The first row carries the asker's position whether or not he is on the board, and the last
    // row returns the fortune he reported.
    EXPECT_EQ(filas[0]["posicionjugador"], c.posicion);
    EXPECT_EQ(filas[9]["fens"], c.fortuna);
    auto n = nombres(filas);
    const auto propia = std::find(n.begin(), n.end(), "jugadornuevo1");
    EXPECT_EQ(propia != n.end(), c.entre);
    if (c.entre) { EXPECT_EQ(propia - n.begin(), c.posicion) << "his row stands at his rank"; }
    // Neighbours may be equal but never rise, so the board goes from richest to poorest.
    for (std::size_t i = 1; i < filas.size(); ++i) EXPECT_GE(filas[i - 1]["fortuna"], filas[i]["fortuna"]);
  }
  // The same 5 million that ranks 17 in the world ranks 2 in Spain, behind two richer players
  // there.
  auto espana = pais("jugadornuevo1", "Spain", 5'000'000);
  EXPECT_EQ(nombres(espana),
            (std::vector<std::string>{"DonBilletes", "ElRatonRico", "jugadornuevo1", "RatonDeCiudad", "ElNegociante"}));
  EXPECT_EQ(espana[0]["posicionjugador"], 2);
  EXPECT_EQ(espana[0]["nacionalidad"], "Spain");
  auto nadie = pais("jugadornuevo1", "Atlantida del Sur", 10);
  ASSERT_EQ(nadie.size(), 1u) << "a country with nobody else: the asker alone";
  EXPECT_EQ(nadie[0]["posicionjugador"], 0);
}

TEST_F(ServidorTablas, AnUploadMovesAPlayerOnBothBoardsAndHisStoredRowIsNotCountedTwice) {
  Cambios cuenta{{"jugador", "subidortablas1"}, {"nacion", "Narnia"}, {"fortuna", "1000"}, {"sc", "1000"}};
  ASSERT_EQ(pedir(api::kInscribir, cuenta).first, 200);
  // otroenNarnia1 has no account; he is on the board only because he is asking, and 500 puts him
  // below the stored 1000.
  EXPECT_EQ(nombres(pais("otroenNarnia1", "Narnia", 500)), (std::vector<std::string>{"subidortablas1", "otroenNarnia1"}));
  Cambios subida{{"jugador", "subidortablas1"}, {"nacion", "Narnia"}, {"fortuna", "80000000"}, {"sc", "80000000"}};
  ASSERT_EQ(pedir(api::kActualizar, subida).first, 200);
  // Sixty million lies under the uploaded 80, so the upload has to count among the richer players.
  auto filas = mundo("otroenNarnia1", 60'000'000);
  EXPECT_EQ(filas[0]["usuario"], "RataMillonaria");
  EXPECT_EQ(filas[1]["usuario"], "subidortablas1") << "80 M is second in the world now";
  EXPECT_EQ(filas[0]["posicionjugador"], 4) << "three seeded players and the upload are richer than 60 M";
  // Asking as himself at a lower fortune than stored: his stored row does not push him down.
  auto propio = mundo("subidortablas1", 100);
  // He has 80 million stored but reports 100. The 28 are the seeded players, as for a fortune of 0
  // in the first test; counting his own stored row would give 29.
  EXPECT_EQ(propio[0]["posicionjugador"], 28);
  // His is the only account in Narnia, so leaving out his own row puts him first.
  EXPECT_EQ(pais("subidortablas1", "Narnia", 100)[0]["posicionjugador"], 0);
}

TEST_F(ServidorTablas, MalformedValuesAreRefused) {
  // A sign, letters, an exponent and an empty value are all refused, so the fortune must be plain
  // digits.
  for (const char* fortuna : {"-5", "abc", "1e99", ""}) {
    SCOPED_TRACE(fortuna);
    EXPECT_EQ(pedir(api::kMundial, {{"jugador", "jugadornuevo1"}, {"am[0]", "x"}, {"mifortuna", fortuna}}).first, 400);
  }
  EXPECT_EQ(pedir(api::kPais, {{"jugador", "jugadornuevo1"}, {"am[0]", "1"}, {"nacionalidad", ""}, {"mifortuna", "5"}}).first,
            400);
  // The fortune is well formed here, but the request is still refused.
  EXPECT_EQ(pedir(api::kMundial, {{"jugador", "no"}, {"am[0]", "x"}, {"mifortuna", "5"}}).first, 400);
}

}  // namespace
}  // namespace tovik
