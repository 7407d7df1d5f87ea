/*
 * Shows a saying, sends the round's results and then offers the button that moves on. build() lays
 * out the texts in a transparent group and sets a 500 ms timer; that timer calls
 * enviarResultados() and then mostrar(), which fades the group in and adds the button leading to
 * jugar(). The sending works from copied values and the app's context, so it goes ahead even if
 * the player has already left, while the display steps are guarded by the scene's life.
 */
#include "flow/frases/frases.hpp"

#include <cmath>
#include <utility>

#include "engine/audio/audio.hpp"
#include "engine/http/http_client.hpp"
#include "engine/log.hpp"
#include "engine/portable/json.hpp"
#include "engine/settings/api_query.hpp"
#include "engine/settings/settings.hpp"
#include "flow/lienzo.hpp"
#include "flow/rules/frases.hpp"
#include "shell/data/game.hpp"
#include "shell/scene_registry.hpp"
#include "shell/sync/sincronizacion.hpp"
#include "shell/table_files.hpp"

namespace tovik::flow {
namespace {

constexpr const char* kClic = "toviksounds/Fx1 - Botones.mp3";

// Fetches the app's scores and replaces the cached table. A failed request, a body that is not
// JSON or an unusable file name leaves the cache as it was. The game and the tables are held by
// plain pointer and must outlive the reply.
void pedirPuntajesDeLaApp(shell::AppContext& context, const std::string& token) {
  const auto& ajustes = context.settings;
  engine::HttpRequest pedido;
  pedido.url = ajustes.facebookGraphBase() + "v2.0/" + ajustes.facebookAppId + "/scores";
  pedido.query.add("access_token", token);
  Game* game = &context.game;
  shell::TableFiles* tablas = &context.tables;
  context.http.request(std::move(pedido), [game, tablas](const engine::HttpReply& r) {
    if (r.isError) return;  // the earlier cache stays
    // A failed decode becomes a discarded value, so the one test below covers it.
    auto cuerpo = json::decode(r.body).value_or(nlohmann::json::value_t::discarded);
    if (cuerpo.is_discarded()) {
      log::warn("app scores: the reply is not JSON; the cache stays");
      return;
    }
    const auto archivo = archivoPuntajes(*game);
    if (!archivo) {
      log::warn("scores cache: the user name cannot name a file");
      return;
    }
    if (!tablas->saveTable(cuerpo, *archivo)) log::warn("scores cache could not be written");
  });
}

}  // namespace

// Whole numbers pass unchanged and fractions round down: 12.9 gives 12 and -0.5 gives -1. Null,
// text and booleans give nothing.
std::optional<std::int64_t> valorEntregado(const shell::SceneArg& valor) {
  if (valor.is_number_integer()) return valor.get<std::int64_t>();
  if (valor.is_number()) return static_cast<std::int64_t>(std::floor(valor.get<double>()));
  return std::nullopt;
}

void enviarResultados(shell::AppContext& context, bool pasado, std::optional<std::int64_t> valor) {
  const Game& game = context.game;
  // envioFrases() decides what is due; the code below just carries it out, and without
  // subirRegistro it stops before any request.
  const auto envio = envioFrases(game, context.master.internet(), pasado, valor);
  if (!envio.subirRegistro) {
    log::info("quote screen: offline, nothing is sent");
    return;
  }
  shell::sync::update(context);
  const auto& ajustes = context.settings;
  if (envio.puntaje) {
    engine::HttpRequest pedido;
    pedido.method = engine::HttpMethod::Post;
    pedido.url = ajustes.script("nivelesinsertar.php");
    pedido.query = engine::apiQuery(ajustes.apiAccount);
    pedido.query.add("idfacebook", game.idfacebook)
        .add("nombre", game.nombre)
        .add("nivel", envio.puntaje->nivel)
        .add("valor", envio.puntaje->valor);
    context.http.request(std::move(pedido), [](const engine::HttpReply&) {});  // not read
  }
  // Needs both a score to post and a token; the app's scores are asked for only after this post
  // has been answered.
  if (envio.puntajeFacebook && game.access_token) {
    // Copied because the reply comes later, when the game's own token may have changed.
    const std::string token = *game.access_token;
    engine::HttpRequest pedido;
    pedido.method = engine::HttpMethod::Post;
    pedido.url = ajustes.facebookGraphBase() + "v2.0/me/scores";
    pedido.query.add("score", *envio.puntajeFacebook).add("access_token", token);
    shell::AppContext* c = &context;
    context.http.request(std::move(pedido), [c, token](const engine::HttpReply& r) {
      // Any body, an error body included, leads on to the app scores.
      if (r.body.empty() || !pedirPuntajesApp(token)) return;
      pedirPuntajesDeLaApp(*c, token);
    });
  }
}

void Frases::build(const shell::SceneParams& params) {
  // Anything but a boolean true counts as not passed.
  pasado_ = params.second.is_boolean() && params.second.get<bool>();
  valor_ = valorEntregado(params.third);
  group().alpha = 0;

  // Sayings are numbered from 1, hence the n - 1 in the lookup.
  const int n = siguienteFrase(game());
  const Frase& f = frases()[std::size_t(n - 1)];
  const std::string saying(f.texto(idiomaModulo_));
  const double rx = game().RATIOX, ry = game().RATIOY;
  auto& d = display();
  const std::string fuente = "Aller_BdIt";

  auto retrato = d.newImageRect(group(), "consejotiy.png", 240, 278);
  retrato->name = "advice portrait";
  retrato->x = 120;
  retrato->y = 370 * ry;
  auto texto = lienzo::texto(d, group(), saying,
                             {.tamano = 18, .x = 160 * rx, .y = 100 * ry, .caja = 300, .fuente = fuente});
  texto->name = "saying";
  // The author moves down 30 units per step that pasosAutor() gives for the saying: 3 steps put it
  // at 190 before scaling by ry.
  auto autor = lienzo::texto(d, group(), std::string(f.autor(idiomaModulo_)),
                             {.tamano = 10, .x = 110, .y = (100 + 30 * pasosAutor(saying)) * ry, .caja = 200,
                              .fuente = fuente});
  autor->name = "author";

  // The engine's own timer: cancelling the game's timers does not stop the uploads.
  shell::AppContext* c = &context();
  // Copies, because the timer may fire after this scene is gone and must not read its fields.
  const bool pasado = pasado_;
  const auto valor = valor_;
  auto mostrarSiSigue = guard([this] { mostrar(); });
  app().engineTimers().performWithDelay(500, [c, pasado, valor, mostrarSiSigue]() mutable {
    enviarResultados(*c, pasado, valor);
    mostrarSiSigue();  // a screen already left builds nothing more
  });
}

void Frases::mostrar() {
  engine::Handle<engine::Group> g(groupPtr());
  auto boton = display().newImageRect(group(), "btnplay.png", 40, 40);
  boton->name = "play button";
  boton->x = 290 * game().RATIOX;
  boton->y = 458 * game().RATIOY;
  // Hidden until the 300 ms fade of the group ends.
  boton->isVisible = false;
  engine::Handle<engine::Image> hb(boton);
  engine::TweenParams fundido{.time = 300, .alpha = 1.0, .onComplete = guard([hb] {
                                if (auto b = hb.lock()) b->isVisible = true;
                              })};
  // This tween runs on the engine's timers, so it is tied to the scene's lifetime here.
  fundido.owner = lifetime();
  app().engineTimers().to(groupPtr(), std::move(fundido));
  lienzo::alSoltar(*boton, [this] { jugar(); });
}

// The first tap wins; later ones return before playing the sound or leaving again.
void Frases::jugar() {
  if (saliendo_ || left()) return;
  saliendo_ = true;
  auto& audio = context().audio;
  if (game().efectos == 1) {
    auto clic = audio.loadSound(kClic);
    audio.stop(11);
    engine::PlayOptions o;
    o.channel = 11;
    o.fadeInMs = 300;
    engine::Audio* a = &audio;
    // The click may still be playing when the scene goes, so the callback captures the audio and
    // the sound but not the scene, and frees the sound at the end.
    o.onComplete = [a, clic](const engine::AudioCompletion&) { a->dispose(clic); };
    audio.play(clic, std::move(o));
  }
  leaveTo(std::string(destinoTrasFrase(pasado_, game().levelcompleto)));
}

namespace {
// Fixes the language number, leaving a constructor that takes just the context.
class Frases1 : public Frases {
 public:
  explicit Frases1(shell::AppContext& c) : Frases(c, 1) {}
};
class Frases2 : public Frases {
 public:
  explicit Frases2(shell::AppContext& c) : Frases(c, 2) {}
};
TOVIK_SCENE("frases1", Frases1)
TOVIK_SCENE("frases2", Frases2)
}  // namespace

}  // namespace tovik::flow
