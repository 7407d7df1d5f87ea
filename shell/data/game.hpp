#pragma once
// The player's saved record: every field under its file key, with the values of a
// fresh record. Lists are 0-based here (entry 1 of the game's tables is index 0).
// Fields that do not exist until a screen writes them are std::optional, so an absent
// field stays absent in the file. Ids that are 0 until linked are texts, empty meaning 0.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace tovik {

struct InvitacionesFb {
  std::int64_t total = 0;
  std::vector<std::string> invitados;
  bool operator==(const InvitacionesFb&) const = default;
};

// Level modifiers: [0] no power-up coins, [1] colour-changing coins, [2] blocks, [3] and
// [4] unused by the level card; `piedras` only on levels with blocks.
struct Dificultad {
  std::vector<int> valores = std::vector<int>(5, 0);
  std::optional<std::vector<int>> piedras;
  bool operator==(const Dificultad&) const = default;
};

struct Game {
  // Identity and account.
  std::string usuario = "invitado";  // "invitado": a guest
  std::string contrasena;            // secret; empty: none yet (0)
  std::string nombre = "INVITADO";
  std::string nacionalidad;

  // Social links.
  std::string idfacebook;                   // empty: not linked (0)
  std::optional<std::string> access_token;  // secret
  std::optional<std::vector<std::string>> amigosaexluir;
  std::string idtwitter;  // empty: not linked (0)
  std::optional<InvitacionesFb> totalinvitacionesfb = InvitacionesFb{};
  int invitaciones = 0;
  std::vector<int> social = std::vector<int>(5, 0);

  // Money and progress.
  std::int64_t coins = 0;
  std::int64_t totalfortuna = 0;
  std::int64_t riqueza = 0;
  int levelcompleto = 1;
  int prestige = 1;
  std::vector<std::int64_t> record = std::vector<std::int64_t>(4, 0);
  std::vector<int> objetivos = std::vector<int>(21, 0);
  int bombas = 3;
  int sustento = 8;
  int papas = 0;
  int papaspedidas = 0;

  // Shop ownership.
  int negocios = 0;
  int totalnegocios = 0;
  std::vector<int> listanegocios = std::vector<int>(20, 0);
  std::vector<std::int64_t> Rnegocios = std::vector<std::int64_t>(24, 0);
  std::vector<std::int64_t> Mnegocios = std::vector<std::int64_t>(24, 0);
  int lacasa = 0;
  std::vector<int> lujoslista = std::vector<int>(16, 0);
  std::int64_t lujosM = 0;
  std::int64_t lujosB = 0;
  std::vector<int> Sfondos{1, 0, 0, 0, 0, 0};
  int fondo = 1;
  std::vector<int> Slatas{1, 0, 0, 0, 0, 0};
  int lata = 2;  // can number + 1
  std::vector<int> unlock = std::vector<int>(8, 0);
  std::vector<int> Sventajas = std::vector<int>(8, 0);
  std::vector<int> deshabilitado = std::vector<int>(8, 0);
  int probabilidadespecial = 140;
  std::vector<int> valorllenado{1, 1, 2, 2, 3};
  int paquetemoneda = 1;
  std::vector<int> Spaquetemonedas{1, 0, 0};
  bool NOADDS = false;
  std::string listaautos;
  std::string listaropa;

  // Level settings and round state.
  int modo = 1;
  std::int64_t target = 16000;
  Dificultad dificultad;
  std::optional<int> NOEP;
  std::optional<int> vcolores;
  std::optional<int> policia;
  std::optional<std::vector<int>> limitepolicia;
  std::optional<int> agua;
  std::optional<std::int64_t> ValorASubir;
  std::optional<nlohmann::json> res;  // the server's score rows, kept as they came
  std::optional<bool> arrestado;
  std::optional<std::int64_t> fechaarresto;
  std::vector<int> REGALO = std::vector<int>(10, 0);

  // Tutorial and help flags. The help flags count by presence only.
  int tutorialbasico = 0;
  bool menuayudasayuda = false;
  bool storemostradoayuda = false;
  bool latasayudamostrada = false;
  bool bombasayuda = false;
  bool lujosayudasayuda = false;
  bool motivacionafb1 = false;
  bool motivacionafb2 = false;
  bool motivacionafb3 = false;
  bool publicidadayuda = false;
  bool ayudaextratime = false;
  bool infodelluvia = false;
  bool infodearresto = false;
  std::optional<int> viocinemapolicia;
  std::optional<int> frase;
  std::optional<bool> nuncamas;
  std::optional<int> intentos;
  std::optional<bool> rate;

  // Timers (seconds).
  std::optional<std::int64_t> ultimaboveda;
  std::optional<std::int64_t> fechaultimagratis;
  std::optional<std::int64_t> agregasustentopornecesidad;

  // Settings and screen.
  int idioma = 1;  // 1 Spanish, 2 English
  int efectos = 1;
  int musica = 1;
  std::optional<double> maxefectos;
  std::optional<double> maxmusica;
  std::string SUF;
  double RATIOX = 1;
  double RATIOY = 1;

  // Kept and carried, read by little or nothing.
  int nivel = 1;
  std::optional<std::int64_t> fecha;
  int twitter = 0;
  int facebook = 0;
  int ropa = 0;
  std::optional<int> casa;
  std::int64_t ultimafecha = 0;
  std::int64_t id = 0;
  std::string cliente;
  int promo = 0;
  std::vector<int> tutorial = std::vector<int>(8, 0);
  std::vector<int> tutorialstore = std::vector<int>(6, 0);
  std::optional<int> falsas;
  std::optional<int> onfire;
  std::optional<std::string> gamethriveid;
  std::optional<std::string> gamethrivetoken;

  // Keys this build does not know, kept so a newer build's file round-trips.
  nlohmann::json otros = nlohmann::json::object();

  bool operator==(const Game&) const = default;
};

// The one guest test: `usuario` "invitado" or "0", or empty (an absent field reads as
// "invitado").
bool esInvitado(std::string_view usuario);
inline bool esInvitado(const Game& game) { return esInvitado(game.usuario); }

// The fresh record of a first run: `fecha` is now; English only when the system's
// language preference is exactly "en".
Game recordNuevo(std::int64_t ahora, std::string_view idiomaDelSistema);

// The file's JSON of the record: every field but the two secrets, plus the kept unknown keys.
nlohmann::json archivoJson(const Game& game);

struct Lectura {
  Game game;
  std::vector<std::string> clavesMalas;  // keys whose value had the wrong type (fresh value kept)
  bool traiaSecretos = false;            // the file still held a secret: save soon to move it out
};
// A record read from the file's JSON; fields missing from it keep their fresh values.
// Nothing when the JSON is not an object.
std::optional<Lectura> leerArchivo(const nlohmann::json& archivo);

// The two secrets, kept apart from the file in the platform's protected storage.
struct Secretos {
  std::optional<std::string> contrasena;  // nothing: none yet
  std::optional<std::string> access_token;
  bool operator==(const Secretos&) const = default;
};
Secretos secretos(const Game& game);
// Puts back what the protected storage held; a secret it lacks leaves the field as it is.
void ponerSecretos(Game& game, const Secretos& guardados);

// The prefix of the large images for this screen; an Android density, when known and
// in the table, decides over the pixel size.
std::string sufijoHD(int anchoPx, int altoPx, std::optional<std::string_view> densidadAndroid = std::nullopt);

}  // namespace tovik
