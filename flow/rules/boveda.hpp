#pragma once
// The two offers paced by the game server's clock: the free video (from level 4, every
// two hours) and the vault (from level 29, every six hours).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "flow/rules/texto.hpp"
#include "shell/data/game.hpp"

namespace tovik::flow {

inline constexpr std::int64_t kEsperaVideo = 7200;
inline constexpr std::int64_t kEsperaBoveda = 21600;

// The server time of "fecha.php": the number under "0"; nothing for any other reply.
std::optional<std::int64_t> horaServidor(const nlohmann::json& respuesta);

// The free-video badge shows from level 4 when no video was watched or more than two
// hours have passed since the last.
bool videoGratisVisible(const Game& game, std::int64_t ahora);

// The video's outcome: watched (no result) restarts the two hours, "error" offers it
// again at once, "incompleto" waits one hour; anything else keeps the time.
void resultadoVideo(Game& game, std::int64_t ahora, std::optional<std::string_view> resultado);

struct EsperaBoveda {
  std::int64_t horas = 0;
  std::int64_t minutos = 0;  // 0 to 59
};
// Seconds left shown as hours and whole minutes, rounded up: 59 s is 0 h 1 min, and
// one second short of six hours is 6 h 0 min.
EsperaBoveda esperaBoveda(std::int64_t segundosRestantes);
std::string textoEsperaBoveda(const EsperaBoveda& espera, int idioma);

struct EstadoBoveda {
  bool hayBoton = false;       // from level 29
  bool abierta = false;
  bool avisoPrimeraVez = false;  // the vault was never announced
  std::optional<EsperaBoveda> espera;  // closed: the countdown
};
// With the server's time: six hours after the last entry the vault opens
// (`ultimaboveda` 0); the first time it is announced and opens at once.
EstadoBoveda revisarBoveda(Game& game, std::int64_t ahora);

enum class PulsarBoveda { SinConexion, Esperar, Entrar };
// The vault button: offline or without a server time, the offline dialog; within six
// hours of the last entry, the wait dialog; else in.
PulsarBoveda pulsarBoveda(const Game& game, bool enLinea, std::optional<std::int64_t> ahora);
// Entering stores the server time as the last entry.
void entrarBoveda(Game& game, std::int64_t ahora);

// The server-time reply of one visit: both checks in order, the video then the vault.
// Nothing when the reply holds no time (then nothing changes).
struct RevisionHora {
  std::int64_t ahora = 0;  // the server time kept for the visit
  bool videoGratis = false;
  EstadoBoveda boveda;
};
std::optional<RevisionHora> revisarHoraServidor(Game& game, const nlohmann::json& respuesta);

// Each visit of the card gets a number, and a reply carries the number of the visit that
// asked, so a reply for an earlier visit (back, menu, the card again) is dropped even
// though the card is the current scene again.
class TurnoTarjeta {
 public:
  int nuevaVisita() { return ++actual_; }
  bool esActual(int visita) const { return visita == actual_; }

 private:
  int actual_ = 0;
};

inline constexpr Par kBotonBoveda{"Bóveda de Quorvito", "Quorvito's Vault"};
inline constexpr std::string_view kBovedaAbierta = "               Entrar!";
inline constexpr Par kAvisoBoveda{
    "Atento porque cada 6 horas podrás entrar a la Bóveda de Quorvito y recolectar la mayor cantidad de TBilletes "
    "que puedas en 20 segundos!",
    "Pay attention! every 6 hours you could get into Quorvito´s vault to collect as TBills as you can in 20 "
    "seconds!"};
inline constexpr Par kEntendido{"Entendido!", "Understood!"};
inline constexpr Par kSinConexionTitulo{"Desconectado", "Disconected"};
inline constexpr Par kSinConexionTexto{"Necesitas conexión a internet para poder acceder a la bóveda!",
                                       "You need internet connection to have access to the vault!"};
inline constexpr Par kSinConexionBoton{"OK", "OK"};
inline constexpr Par kEsperaTitulo{"Espera un Poco más!", "Wait a little more!"};
inline constexpr Par kEsperaTexto{"Recuerda que la bóveda de TBilletes abre cada 6 horas, espera un poco más!",
                                  "Remember that the vault it´s open each 6 hours, wait a little more please!"};
inline constexpr Par kEsperaBoton{"Esperaré", "OK"};
inline constexpr Par kImagenGratis{"gratis.png", "free.png"};

}  // namespace tovik::flow
