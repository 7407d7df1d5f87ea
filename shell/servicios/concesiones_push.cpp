/*
 * Turns the additional data of a push into changes to the game record and turns repeats away.
 * recibir drives it all: it loads the remembered list on first use, builds a key for the
 * notification, looks it up with yaRecibido, applies the valid values, then writes the list and
 * the record. recibidos_ runs from oldest to newest and has a file of its own, so it outlasts a
 * restart.
 */
#include "shell/servicios/concesiones_push.hpp"

#include <charconv>
#include <cmath>
#include <functional>
#include <utility>

#include "engine/device/device.hpp"
#include "engine/log.hpp"
#include "engine/settings/settings.hpp"
#include "shell/data/game.hpp"
#include "shell/table_files.hpp"

namespace tovik::shell::servicios {
namespace {

std::optional<double> comoNumero(const nlohmann::json& valor) {
  if (valor.is_number()) return valor.get<double>();
  if (!valor.is_string()) return std::nullopt;
  const std::string& texto = valor.get_ref<const std::string&>();
  if (texto.empty() || texto.size() > 32) return std::nullopt;
  double d = 0;
  // from_chars skips no blanks, takes no plus sign and stops at the first character it cannot use.
  // The end test below therefore accepts "25" but refuses "25x", " 25" and "+25".
  auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), d);
  if (error != std::errc() || fin != texto.data() + texto.size()) return std::nullopt;
  return d;
}

// Adds a granted amount to the record's field for the key.
void sumar(Game& game, std::string_view clave, std::int64_t valor) {
  // The casts to int lose nothing, since recibir has already held both of those amounts to 100.
  if (clave == "incrementosustento") game.sustento += int(valor);
  if (clave == "incrementomonedas") game.coins += valor;
  if (clave == "incrementofortuna") game.totalfortuna += valor;
  if (clave == "incrementobombaspausa") game.bombas += int(valor);
}

}  // namespace

std::optional<std::int64_t> valorPush(const nlohmann::json& valor, std::int64_t minimo, std::int64_t maximo) {
  if (valor.is_number_integer()) {
    // Compared as unsigned first, because a value beyond the signed 64-bit range would not survive
    // the conversion below. This relies on maximo not being negative.
    if (valor.is_number_unsigned() && valor.get<std::uint64_t>() > std::uint64_t(maximo)) return std::nullopt;
    auto n = valor.get<std::int64_t>();
    if (n < minimo || n > maximo) return std::nullopt;
    return n;
  }
  auto d = comoNumero(valor);
  // Whole values in decimal form count: 5.0 and "5" give 5, while 5.5 gives nothing. from_chars
  // also reads "inf" and "nan", hence the finite test.
  if (!d || !std::isfinite(*d) || *d != std::floor(*d)) return std::nullopt;
  // The range is tested before the cast, as converting a double that does not fit the integer is
  // undefined.
  if (*d < double(minimo) || *d > double(maximo)) return std::nullopt;
  return std::int64_t(*d);
}

void ConcesionesPush::instalar() {
  servicio_.init(context_.settings.pushAppId, context_.settings.pushSenderId,
                 lifetime_.guard([this](const engine::PushNotification& n) { recibir(n); }));
  servicio_.onIds(lifetime_.guard([this](const std::string& jugador, const std::string& ficha) {
    context_.game.gamethriveid = jugador;
    context_.game.gamethrivetoken = ficha;
  }));
}

void ConcesionesPush::cargarRecibidos() {
  if (cargados_) return;
  // Set before reading, so a missing or unusable file is tried once and not at every notification.
  cargados_ = true;
  auto tabla = context_.tables.loadTable(kArchivoRecibidos);
  if (!tabla || !tabla->is_array()) return;
  for (const auto& e : *tabla) {
    if (!e.is_object() || !e.contains("clave") || !e["clave"].is_string()) continue;
    recibidos_.push_back({e["clave"].get<std::string>(), e.value("hora", std::int64_t(0)), e.value("conId", false)});
  }
}

void ConcesionesPush::guardarRecibidos() {
  while (recibidos_.size() > kRecibidosGuardados) recibidos_.pop_front();
  nlohmann::json tabla = nlohmann::json::array();
  for (const auto& r : recibidos_) tabla.push_back({{"clave", r.clave}, {"hora", r.hora}, {"conId", r.conId}});
  if (!context_.tables.saveTable(tabla, kArchivoRecibidos)) log::warn("push: the granted list could not be saved");
}

bool ConcesionesPush::yaRecibido(const Recibido& nuevo) const {
  for (const auto& r : recibidos_) {
    if (r.clave != nuevo.clave) continue;
    // With an id, an earlier entry of any age counts. Without one, an entry at 1000 blocks a
    // repeat at 4599, as 3599 < 3600, but not one at 4600.
    if (nuevo.conId || nuevo.hora - r.hora < kVentanaSinId) return true;
  }
  return false;
}

bool ConcesionesPush::recibir(const engine::PushNotification& n) {
  const auto& datos = n.additionalData;
  if (datos.is_null()) return false;
  if (!datos.is_object()) {
    log::warn("push: additional data is not an object; ignored");
    return false;
  }
  cargarRecibidos();
  Recibido este;
  este.hora = context_.device.epochSeconds();
  if (auto id = datos.find("id"); id != datos.end() && (id->is_string() || id->is_number_integer())) {
    // The prefixes keep keys made from ids apart from those made from content. The number 7 and
    // the text "7" both give "id:7".
    este.clave = "id:" + (id->is_string() ? id->get<std::string>() : id->dump());
    este.conId = true;
  } else {
    este.clave = "sin:" + std::to_string(std::hash<std::string>{}(n.message + "\n" + datos.dump()));
  }
  if (yaRecibido(este)) {
    log::warn("push: notification delivered again; not granted twice");
    return false;
  }

  Game& game = context_.game;
  bool concedido = false;
  for (const Concesion& c : kConcesiones) {
    auto it = datos.find(std::string(c.clave));
    if (it == datos.end()) continue;
    auto valor = valorPush(*it, 1, c.maximo);
    // A bad value costs only its own key; the other keys of the same notification are still
    // granted.
    if (!valor) {
      log::warn("push: " + std::string(c.clave) + " = " + it->dump() + " is not a whole number from 1 to " +
                std::to_string(c.maximo) + "; skipped");
      continue;
    }
    sumar(game, c.clave, *valor);
    concedido = true;
  }
  if (auto it = datos.find("regalo"); it != datos.end()) {
    if (auto tipo = valorPush(*it, kRegaloMinimo, kRegaloMaximo)) {
      game.REGALO[9] = int(*tipo);
      game.REGALO[8] = 0;
      concedido = true;
    } else {
      log::warn("push: regalo = " + it->dump() + " is not a power-up kind from 2 to 8; skipped");
    }
  }
  // Remembered even when nothing was granted. The list is written before the record, so a stop
  // between the two writes can lose a grant but not repeat it.
  recibidos_.push_back(este);
  guardarRecibidos();
  if (!context_.tables.saveGame(game)) log::error("push: the record could not be saved");
  return concedido;
}

}  // namespace tovik::shell::servicios
