// The friends band of a linked player: how far up to four Facebook friends got on this
// level, as the game server reports it. The rows are kept in `res` for the won screen.
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/log.hpp"
#include "engine/portable/json.hpp"
#include "engine/settings/settings.hpp"
#include "flow/lienzo.hpp"
#include "flow/transjugar/transjugar.hpp"
#include "shell/data/api.hpp"
#include "shell/data/formato.hpp"
#include "shell/data/game.hpp"
#include "shell/servicios/fotos_amigos.hpp"

namespace tovik::flow {

namespace {

constexpr Par kSinAmigos{
    "Wow! Tal parece que vas en un nivel sin competencia, NINGUNO DE TUS AMIGOS HA LLEGADO HASTA AQUI!",
    "Wow! It's look like you let your Facebook's friends behind, THERE'S NOT ANY FRIEND AT THIS LEVEL! "};
constexpr int kFilasMostradas = 4;
// The band's middle in the title group, which sits 84 above the panel.
constexpr double kCentroBanda = 115 + 84;

std::string comoTexto(const nlohmann::json& valor) {
  if (valor.is_string()) return valor.get<std::string>();
  if (valor.is_number_integer()) return std::to_string(valor.get<std::int64_t>());
  if (valor.is_number()) return std::to_string(std::int64_t(valor.get<double>()));
  return "0";
}

}  // namespace

// The score of a row in the unit of the level's mode, and its colour.
std::pair<std::string, engine::Color> textoPuntaje(int modo, const nlohmann::json& score, int idioma) {
  const std::string crudo = comoTexto(score);
  const std::string agrupado = formato(crudo);
  switch (modo) {
    case 2:
      return {idioma == 2 ? crudo + " TCoins." : agrupado + " TMonedas.", lienzo::rgb(250, 220, 6)};
    case 3:
      return {agrupado + " COMBOS", lienzo::rgb(18, 230, 250)};
    case 4:
      return {std::string(Par{"Racha de ", "Streak of "}(idioma)) + agrupado, lienzo::rgb(181, 191, 255)};
    default:
      return {"$ " + agrupado, lienzo::rgb(6, 250, 6)};
  }
}

void Transjugar::pedirRankingNivel() {
  const auto& cuenta = context().settings.apiAccount;
  const std::vector<std::string> valores{cuenta.usuario, cuenta.password, std::to_string(game().levelcompleto),
                                         game().idfacebook};
  const auto consulta = api::consulta(api::kNivelesRanking, valores);
  if (!consulta) return;
  engine::HttpRequest pedido;
  pedido.url = context().settings.address(api::kNivelesRanking.ruta) + "?" + *consulta;
  const int visita = visita_;
  request(std::move(pedido), [this, visita](const engine::HttpReply& r) { conRankingNivel(r, visita); });
}

void Transjugar::conRankingNivel(const engine::HttpReply& r, int visita) {
  if (!turnoTarjeta().esActual(visita) || master().actual != "transjugar") {
    log::info("level ranking: cuando llegue se habia ido");
    return;
  }
  if (r.isError || r.body.empty()) return;
  // The rows stay in the record: a reply nested past what a save can hold is refused
  // like any other broken one, or every later save would fail.
  auto filas = json::decode(r.body);
  if (!filas) {
    log::warn("nivelesranking.php: the reply is not JSON (or nests too deep)");
    game().res.reset();
    return;
  }
  game().res = *filas;
  dibujarRankingNivel(filas->is_array() ? *filas : nlohmann::json::array());
}

void Transjugar::dibujarRankingNivel(const nlohmann::json& filas) {
  auto& d = display();
  auto grupo = d.newGroup(*titulo_);
  grupo->name = "level ranking";
  const int idioma = game().idioma;
  if (filas.empty()) {
    grupo->y = -100;
    transition(grupo, {.time = 600, .y = 0});
    const std::string nota(kSinAmigos(idioma));
    // Above the band's middle: the free video badge may stand at its lower right.
    lienzo::texto(d, *grupo, nota, {.tamano = 11, .x = 161, .y = kCentroBanda - 11, .color = lienzo::rgb(90, 90, 90), .caja = 300});
    lienzo::texto(d, *grupo, nota, {.tamano = 11, .x = 160, .y = kCentroBanda - 12, .color = lienzo::rgb(240, 240, 240), .caja = 300});
    return;
  }
  const int n = std::min<int>(int(filas.size()), kFilasMostradas);
  for (int i = 0; i < n; ++i) {
    const auto& fila = filas[std::size_t(i)];
    if (!fila.is_object()) continue;
    const double x = 20 + (i / 2) * 150 * game().RATIOX;
    const double y = kCentroBanda - 20 + (i % 2) * 40;
    lienzo::texto(d, *grupo, std::to_string(i + 1) + ". ", {.tamano = 12, .x = x, .y = y});

    const std::string id = fila.contains("idfacebook") ? comoTexto(fila["idfacebook"]) : "0";
    // From the shared cache, swapped in when it arrives while the card is up.
    auto ranura = shell::servicios::ranuraFacebook(d, *grupo, context().fotos, id, 30);
    ranura->x = x + 26;
    ranura->y = y;
    auto marco = d.newImageRect(*grupo, "carillafotos.png", 34, 34);
    marco->x = x + 26;
    marco->y = y;

    const std::string nombre = fila.contains("nombre") ? comoTexto(fila["nombre"]) : "";
    lienzo::texto(d, *grupo, nombre, {.tamano = 11, .x = x + 46, .y = y - 7, .color = lienzo::rgb(80, 80, 80),
                              .alinear = engine::TextAlign::Left});
    lienzo::texto(d, *grupo, nombre, {.tamano = 11, .x = x + 45, .y = y - 8, .color = lienzo::rgb(240, 240, 240),
                              .alinear = engine::TextAlign::Left})
        ->name = "level ranking name";
    const auto [puntaje, color] = textoPuntaje(game().modo, fila.contains("score") ? fila["score"] : nlohmann::json(0), idioma);
    lienzo::texto(d, *grupo, puntaje, {.tamano = 11, .x = x + 45, .y = y + 8, .color = color,
                               .alinear = engine::TextAlign::Left});
  }
}

}  // namespace tovik::flow
