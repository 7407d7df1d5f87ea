#pragma once
// The older social modules on a headless shell: the scripted Facebook plug-in, the run's
// module table, and a loopback server that records every request and answers each
// path with what the test set (the game server's scripts and Graph alike).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/facebook_plugin.hpp"
#include "flow/historia_fixture.hpp"
#include "legacy/modulos.hpp"
#include "server/proceso_servidor.hpp"
#include "shell/app_shell_fixture.hpp"

namespace tovik::testing {

class LegadosTest : public AppShellTest {
 protected:
  LegadosTest() {
    settings.server = servidor.direccion();
    settings.facebookAppId = "1234567890123";
    settings.apiAccount = {"tovikapp", "clave-api"};
    settings.olderApiAccount = {"tovikviejo", "clave-vieja"};
    context.facebook = &facebook;
    context.legados = &modulos;
    game.usuario = "jugadorprueba1";
    game.nombre = "Yo";
    game.idfacebook = "100000000000001";
  }
  bool esperar(const std::function<bool()>& listo) { return ui.deliverUntil(listo); }
  // A screenshot checked for being written; kept in $TOVIK_LEGADOS when that is set.
  void captura(const std::string& nombre) {
    const char* carpeta = std::getenv("TOVIK_LEGADOS");
    const auto ruta = carpeta ? std::filesystem::path(carpeta) / (nombre + ".png") : ui.documentsDir() / (nombre + ".png");
    EXPECT_TRUE(ui.screenshot(ruta)) << nombre;
  }
  // Every request recorded on `ruta` so far, once `n` of them have come.
  std::vector<PedidoGrabado> pedidosA(const std::string& ruta, std::size_t n) {
    std::vector<PedidoGrabado> out;
    esperar([&] { return std::size_t(servidor.cuantos(ruta)) >= n; });
    for (const auto& p : servidor.pedidos())
      if (p.ruta == ruta) out.push_back(p);
    return out;
  }
  void tocar(const std::shared_ptr<engine::DisplayObject>& o) {
    ASSERT_TRUE(o);
    const auto p = o->contentPosition();
    ui.tap(p.x, p.y);
  }
  // The queries of the requests the client logged for `ruta` ("tovik/x.php"): long
  // ones too, which a loopback server refuses before it records them.
  static std::vector<std::string> enviados(const LogCapture& registro, const std::string& ruta) {
    std::vector<std::string> out;
    for (const auto& l : registro.lines()) {
      if (l.find("http: ") == std::string::npos) continue;
      const auto en = l.find("/" + ruta + "?");
      if (en != std::string::npos) out.push_back(l.substr(en + ruta.size() + 2));
    }
    return out;
  }
  // How many values of keys starting with `clave` a query holds, and how many commas (%2C) `clave`'s value has.
  static std::size_t cuentaClaves(const std::string& consulta, const std::string& prefijo) {
    std::size_t n = 0;
    for (std::size_t i = consulta.find(prefijo); i != std::string::npos; i = consulta.find(prefijo, i + 1))
      n += i == 0 || consulta[i - 1] == '&';
    return n;
  }
  static std::size_t comas(const std::string& consulta) {
    std::size_t n = 0;
    for (std::size_t i = consulta.find("%2C"); i != std::string::npos; i = consulta.find("%2C", i + 1)) ++n;
    return n;
  }
  // A Graph friends list of n friends with ids 200000000000000 + k.
  static nlohmann::json amigos(int n, const std::function<bool(int)>& juega) {
    nlohmann::json data = nlohmann::json::array();
    for (int k = 1; k <= n; ++k)
      data.push_back({{"id", std::to_string(200000000000000LL + k)}, {"first_name", "Amigo" + std::to_string(k)},
                      {"installed", juega(k)}});
    return {{"data", data}};
  }

  ServidorGrabador servidor;
  engine::ScriptedFacebookPlugin facebook;
  legacy::Modulos modulos{context};
};

// The same against the real game server (its scripts, its Facebook stand-in).
class LegadosRealTest : public LegadosTest {
 protected:
  LegadosRealTest() {
    settings.server = "http://127.0.0.1:" + std::to_string(real.puerto()) + "/";
    settings.apiAccount = {pruebas::CuentaApiPrueba::usuario, pruebas::CuentaApiPrueba::password};
    settings.olderApiAccount = {pruebas::CuentaApiPrueba::usuarioViejo, pruebas::CuentaApiPrueba::passwordViejo};
  }
  pruebas::ProcesoServidor real;
};

}  // namespace tovik::testing
