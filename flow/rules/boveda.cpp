/*
 * Reads the server's time from a reply and derives from it whether the video and the vault are
 * offered. Both keep their pace through a stored last time in the game, where 0 means no wait is
 * pending. A check can itself change the vault's stored time, while entering starts a new wait.
 */
#include "flow/rules/boveda.hpp"

#include <cmath>

namespace tovik::flow {

std::optional<std::int64_t> horaServidor(const nlohmann::json& respuesta) {
  if (!respuesta.is_object()) return std::nullopt;
  auto it = respuesta.find("0");
  if (it == respuesta.end() || !it->is_number()) return std::nullopt;
  if (it->is_number_float()) {
    const double segundos = it->get<double>();
    // The bounds come before the cast because converting a double outside the int64 range is
    // undefined; below 9.0e15 a double still holds whole seconds exactly.
    if (!std::isfinite(segundos) || segundos <= 0 || segundos > 9.0e15) return std::nullopt;
    return std::int64_t(std::floor(segundos));
  }
  // Parsed non-negative integers are stored as unsigned, so they need their own upper check before
  // becoming signed.
  if (it->is_number_unsigned()) {
    const auto segundos = it->get<std::uint64_t>();
    if (segundos > std::uint64_t(INT64_MAX)) return std::nullopt;
    return std::int64_t(segundos);
  }
  const auto segundos = it->get<std::int64_t>();
  if (segundos <= 0) return std::nullopt;
  return segundos;
}

bool videoGratisVisible(const Game& game, std::int64_t ahora) {
  if (game.levelcompleto <= 3) return false;
  return !game.fechaultimagratis || ahora > *game.fechaultimagratis + kEsperaVideo;
}

void resultadoVideo(Game& game, std::int64_t ahora, std::optional<std::string_view> resultado) {
  if (!resultado) {
    game.fechaultimagratis = ahora;
  } else if (*resultado == "error") {
    game.fechaultimagratis = 0;
  } else if (*resultado == "incompleto") {
    // Backdating by 3600 leaves 3600 of the 7200 s that videoGratisVisible waits for.
    game.fechaultimagratis = ahora - 3600;
  }
}

EsperaBoveda esperaBoveda(std::int64_t segundosRestantes) {
  if (segundosRestantes <= 0) return {};
  // Adding 59 before dividing rounds up: 3601 s becomes 61 minutes, shown as 1 h 1 min.
  const std::int64_t minutosTotales = (segundosRestantes + 59) / 60;
  return {minutosTotales / 60, minutosTotales % 60};
}

std::string textoEsperaBoveda(const EsperaBoveda& espera, int idioma) {
  const std::string h = std::to_string(espera.horas);
  const std::string m = std::to_string(espera.minutos);
  if (idioma == 2) return "Wait " + h + " hours " + " " + m + " minutes ";
  return "Espera " + h + " horas " + " " + m + " minutos ";
}

EstadoBoveda revisarBoveda(Game& game, std::int64_t ahora) {
  EstadoBoveda estado;
  if (game.levelcompleto <= 28) return estado;
  estado.hayBoton = true;
  if (!game.ultimaboveda) {
    estado.avisoPrimeraVez = true;
  } else {
    const std::int64_t restante = kEsperaBoveda - (ahora - *game.ultimaboveda);
    if (restante > 0) {
      estado.espera = esperaBoveda(restante);
      return estado;
    }
  }
  // Zero keeps the vault open: pulsarBoveda skips its wait until entrarBoveda stores a new time.
  // The field now holds a value too, so the first-time notice is not raised again.
  game.ultimaboveda = 0;
  estado.abierta = true;
  return estado;
}

PulsarBoveda pulsarBoveda(const Game& game, bool enLinea, std::optional<std::int64_t> ahora) {
  // A time of 0 counts as no time. The game is const here, so on Entrar the caller still has to
  // record the entry through entrarBoveda.
  if (!enLinea || !ahora || *ahora == 0) return PulsarBoveda::SinConexion;
  const std::int64_t ultima = game.ultimaboveda.value_or(0);
  if (ultima > 0 && *ahora - ultima <= kEsperaBoveda) return PulsarBoveda::Esperar;
  return PulsarBoveda::Entrar;
}

void entrarBoveda(Game& game, std::int64_t ahora) { game.ultimaboveda = ahora; }

std::optional<RevisionHora> revisarHoraServidor(Game& game, const nlohmann::json& respuesta) {
  auto ahora = horaServidor(respuesta);
  if (!ahora) return std::nullopt;
  RevisionHora r;
  r.ahora = *ahora;
  r.videoGratis = videoGratisVisible(game, *ahora);
  r.boveda = revisarBoveda(game, *ahora);
  return r;
}

}  // namespace tovik::flow
