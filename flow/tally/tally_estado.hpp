#pragma once
// The state of one tally (module `001` while it runs): its layers, texts, timers,
// sounds and requests, and the share bar built at the end of a pass credit.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio.hpp"
#include "engine/core/lifetime.hpp"
#include "engine/display/display.hpp"
#include "engine/http/http_client.hpp"
#include "engine/time/tween_manager.hpp"
#include "flow/rules/cierre.hpp"
#include "play/jugar2/cierre_ronda.hpp"
#include "shell/app_context.hpp"

namespace tovik::flow::tally {

// The share reward is granted once per tally, also by a success after the tally went.
struct Premio {
  bool concedido = false;
};

class Tally {
 public:
  Tally(shell::AppContext& context, const play::ResultadoRonda& ronda);
  ~Tally();
  Tally(const Tally&) = delete;
  Tally& operator=(const Tally&) = delete;

  std::shared_ptr<engine::Group> construir();
  void stop();

 private:
  friend class BarraCompartir;
  // Timers and transitions of the tally, listed for stop(); none outlives it.
  engine::TweenId timer(double ms, std::function<void()> fn, int veces = 1);
  engine::TweenId mover(const std::shared_ptr<engine::DisplayObject>& o, engine::TweenParams p);
  void sonar(const std::string& archivo, int canal, int fadeIn = 0);
  std::shared_ptr<engine::Text> letra(engine::Group& g, const std::string& t, double tam, double x, double y,
                                      engine::Color color, bool izquierda = false);

  void columnas();
  void panelTotales();
  void fusion();
  void records(int fase);
  void badge(double x, double y);
  void desenlace();
  void creditoPase();
  void cierreFallo();
  void barraConsejo();
  void botonJugar(engine::Group& g, double y);
  void decoracion();
  void brillito();  // one sparkle by the fortune emblem
  void alinearSaldo(const engine::Handle<engine::Text>& etiqueta, const engine::Handle<engine::Text>& saldo,
                    const engine::Handle<engine::Text>& sombra);
  void mostrarSaldos(std::int64_t monedas, std::int64_t billetes);
  void saltoMonedas(double escala);  // the coins balance pops
  void salir();

  shell::AppContext& c_;
  Game& game_;
  play::ResultadoRonda ronda_;
  Cierre cierre_;
  Valores valores_;
  bool pasado_ = false;
  bool enLinea_ = false;
  std::optional<Credito> credito_;
  std::int64_t coins0_ = 0, fortuna0_ = 0;  // the balances at the call, shown before the credit
  double ancho_ = 320, alto_ = 480, dx_ = 0, dy_ = 0;

  std::shared_ptr<engine::Group> grupo4_, grupo3_, grupo2_, grupo_;
  std::shared_ptr<engine::Image> fondo_;
  std::shared_ptr<engine::Rect> velo_, relleno_;
  std::array<engine::Handle<engine::Text>, 8> valoresTexto_;
  engine::Handle<engine::Text> totalMonedas_, totalBilletes_, textoCombos_, textoRacha_;
  engine::Handle<engine::Text> etiquetaMonedas_, etiquetaBilletes_;
  engine::Handle<engine::Text> saldoMonedas_, saldoBilletes_, sombraMonedas_, sombraBilletes_;
  engine::Handle<engine::Text> textoBarra_, sombraBarra_;
  engine::Handle<engine::DisplayObject> botonJugar_;

  std::vector<engine::TweenId> TIMERS, TRANSITIONS;
  std::map<std::string, engine::SoundHandle> sonidos_;
  std::vector<engine::RequestId> pedidos_;
  std::shared_ptr<Premio> premio_ = std::make_shared<Premio>();
  std::unique_ptr<class BarraCompartir> compartir_;
  bool saliendo_ = false;
  engine::Lifetime vida_;
};

}  // namespace tovik::flow::tally
