// The tutorial level `jugartutorial`: the play scene's frame and board with the
// tutorial's rules (seven colours, no hazards or power-up coins, values without the
// booster, streaks one shorter and unpaid, no idle hints, unlimited shuffles, a clock
// that never runs), a level label at 0, the target "Aprender!", "Saltar" on the clock,
// an inert bomb in the pause panel, and the guide on top. It saves nothing; every way
// out clears the guide's objective banner.
#include "engine/app/app.hpp"
#include "engine/device/device.hpp"
#include "play/jugar2/jugar2.hpp"
#include "play/jugar2/textos.hpp"
#include "shell/data/game.hpp"
#include "shell/data/objetivos.hpp"
#include "shell/progreso/anuncios.hpp"
#include "shell/scene_registry.hpp"
#include "variants/guia.hpp"
#include "variants/tutorial.hpp"

namespace tovik::variants {

play::ReglasRonda reglasTutorial() {
  play::ReglasRonda r;
  r.colores = 7;
  r.factorUnlock = false;
  r.largoExtra = 0;
  r.pagaBonos = false;
  r.cuentaMetas = false;
  r.peligros = false;
  r.caidaCambiante = true;  // and land plain
  r.poderes = false;
  r.pistasOciosas = false;
  r.barajes = play::TipoBarajes::SinLimite;
  r.drenajeBarra = 2;
  r.reloj = play::TipoReloj::Quieto;
  r.avisoPrisa = false;
  r.espera = {.normal = 1000, .primera = 1400, .primeraAndroid = 1000};
  r.pausa = play::TipoPausa::Tutorial;
  r.masDiezTarde = 1000;
  return r;
}

namespace {

constexpr play::ParTexto kAprender{"Aprender!", "Learn!"};
constexpr play::ParTexto kSaltar{"Saltar", "Skip"};

class Jugartutorial : public play::Jugar2 {
 public:
  explicit Jugartutorial(shell::AppContext& c) : Jugar2(c, reglasTutorial()) {}

  void build(const shell::SceneParams& params) override {
    Jugar2::build(params);
    hud().muestraNivel(0);
    escribeMeta();
    vistaTablero().pistasConFlecha();
    vistaTablero().brilloAlRecoger(100, 0);
    guia_ = std::make_unique<Guia>(pincel(), pincel().capa("AY", false), hud(),
                                   Guia::Ronda{.billetes = [this] { return partida().estado().dineroronda; },
                                               .pista = [this] { partida().ronda().damePista(1); },
                                               .premio = [this] { premio(); },
                                               .entrega = [this] { sal("transjugar"); }});
  }

 private:
  void meta(const std::string&, int rgb) override {
    rgb_ = rgb;
    escribeMeta();
  }
  void escribeMeta() { hud().meta(play::elige(kAprender, idiomaAhora()), rgb_); }
  void alArrancar() override {
    arrancado_ = true;
    hud().rotulaReloj(play::elige(kSaltar, idiomaAhora()));
  }
  void alPausar(bool pausado) override {
    if (guia_) guia_->oculta(pausado);
  }
  void alCambiarIdioma() override {
    escribeMeta();
    if (arrancado_) hud().rotulaReloj(play::elige(kSaltar, idiomaAhora()));
    if (guia_) guia_->escribe();
  }
  void alSalir() override { shell::calculoobjetivos::LIMPIA(context()); }
  std::string destinoRepetir() override { return "jugartutorial"; }

  // Objective 1, once: its banner shows above the scene.
  void premio() {
    Game& g = game();
    if (g.objetivos.size() > 0 && g.objetivos[0] != 0) return;
    shell::calculoobjetivos::calculo(context(), objetivos::Llamada{.nivel = std::nullopt, .tutorial = true});
    if (!g.objetivos.empty()) g.objetivos[0] = 1;
  }
  int idiomaAhora() { return game().idioma == 2 ? 2 : 1; }

  std::unique_ptr<Guia> guia_;
  int rgb_ = 0x35c6fa;
  bool arrancado_ = false;
};

}  // namespace

TOVIK_SCENE("jugartutorial", Jugartutorial)

}  // namespace tovik::variants
