#pragma once
// The rules of the won screen ("002") and the lost screen ("perdio"): the shop tips
// pacing, the status bar and title countdown, the friends' fortune ranking from the
// scores cache, and the won screen's level ticker.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "flow/rules/texto.hpp"
#include "shell/data/game.hpp"

namespace tovik::flow {

enum class PantallaFinal { Gano, Perdio };

// Both screens count round ends in `numjugadas` (kept by the shell for the run): below
// level 50, unless the player turned the tips off, every fourth one opens the shop tips.
// An absent `nuncamas` becomes false. True: open the tips.
bool pasoConsejos(Game& game, int& numjugadas);

struct BarraEstatus {
  double inicio = 0;  // width before the bar grows
  double ancho = 0;   // width it reaches
};
// The progress through the status band on 140 units (144 from level 360). At `prestige`
// 12 or more the won screen starts full and still grows; the lost screen shows a full band.
BarraEstatus barraEstatus(const Game& game, PantallaFinal pantalla);

// The titles the status line shows in turn, every 180 ms: the prestige title first, then
// from the top of the ladder down to the player's status.
std::vector<std::string_view> titulosEstatus(const Game& game);

enum class FuenteRanking { SinConexion, SinVincular, Cache };
// Offline: the offline note. A guest or an unlinked player: the Facebook button (the won
// screen also counts a missing token as unlinked). Else the scores cache is polled.
FuenteRanking fuenteRanking(const Game& game, bool enLinea, PantallaFinal pantalla);

struct FilaRanking {
  int puesto = 0;
  std::string id;
  std::string nombre;  // first name, or "Tu" / "You" in the player's own row
  std::int64_t score = 0;
  bool propia = false;
};
struct Ranking {
  std::vector<FilaRanking> filas;
  int posicion = 0;                    // the player's place; 0 when not looked up or absent
  std::optional<int> resaltada;        // index into `filas` of the highlighted row
  std::optional<int> desplazamiento;   // how far the list scrolls a second later (nothing: it stays)
};
// The ranking from an app scores list (`data` of the scores cache or reply). Entries
// without a user id or a numeric score are left out. The won screen looks the player up
// only in lists above ten; the lost screen always does.
Ranking ranking(const nlohmann::json& lista, const Game& game, PantallaFinal pantalla);

// The won screen's ticker from `res` and `ValorASubir`; nothing when there is no row
// with a name and a numeric score or no value to compare.
std::optional<std::string> textoTicker(const Game& game);

// Where the buttons lead.
std::string_view destinoJugar(const Game& game);  // "transjugar", or "vendingmachine" when starving

inline constexpr Par kSinConexionRanking{"Desconectado!! Necesitas internet para obtener el ranqueo de tus amigos!!!",
                                         "Disconected!!! You need internet to obtain your friends ranking!"};
inline constexpr Par kSinVincular{"Compara tu fortuna con tus amigos de Facebook!",
                                  "Compare your fortune with Facebook's friends!"};
inline constexpr Par kComparando{"Comparando tu fortuna con los amigos de Facebook...",
                                 "Comparing Facebook's friends fortune to make the leaderboard..."};
inline constexpr Par kTu{"Tu", "You"};
inline constexpr Par kTituloGano{"ganaste 02.png", "you win.png"};
inline constexpr Par kTituloPerdio{"perdiste 02.png", "you lose.png"};

}  // namespace tovik::flow
