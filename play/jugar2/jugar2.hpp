#pragma once
// The play scene `jugar2`: one timed round on the 7 by 7 board. The rules live in a
// Partida (board, clock, time-up, police, water); the scene builds the layers and the
// HUD, turns touches into the model's inputs, advances the model each frame and draws
// what it reports. Timers and transitions of its own go through the scene's helpers and
// die with it; the one step that must outlive it is the arrest (arresto.hpp).
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/display.hpp"
#include "play/jugar2/sonidos.hpp"
#include "play/model/poderes/poderes.hpp"
#include "play/model/partida.hpp"
#include "shell/scene.hpp"

namespace tovik::engine {
class Slider;
}

namespace tovik::play {

// The design space of the board: cell centres, the frame's bottom edge B.
struct GeometriaTablero {
  static constexpr double kCelda = 44;
  static constexpr double kArriba = 110;  // the frame's top edge
  static double x(int c) { return 160 + (c - 4) * kCelda; }
  static double y(int r) { return kArriba + kCelda / 2 + (r - 1) * kCelda; }
  static constexpr double kAbajo = kArriba + 7 * kCelda;  // B
  // The cell under a point of the board layer, if any.
  static std::optional<Celda> celda(double px, double py);
};

class Jugar2 : public shell::Scene {
 public:
  explicit Jugar2(shell::AppContext& context);
  ~Jugar2() override;
  void build(const shell::SceneParams& params) override;
  bool guardaRonda() const override { return true; }

  // For tests and the tally: the rules of this visit.
  Partida& partida() { return *partida_; }
  const Sonidos& sonidos() const { return sonidos_; }
  int HaciaDondeSalir() const { return haciaDondeSalir_; }

  // Filled by the power-up rules: throws the bomb of the given level (the stock's is 5).
  std::function<void(int nivel)> lanzaBomba;
  // Board effects the power-up rules call.
  void efectoColores();
  void tiemblaTablero(int pasos, bool parar = false);
  void chorreoPintura(double escala, engine::Color color);

 private:
  using Obj = std::shared_ptr<engine::DisplayObject>;
  using Txt = std::shared_ptr<engine::Text>;
  using Grp = std::shared_ptr<engine::Group>;

  // construction (jugar2.cpp)
  void creaCapas();
  void creaFondo();
  void creaBarra();
  void creaLata();
  void creaPartida(const shell::SceneParams& params);
  void cuadro(double nowMs);
  Grp capa(const std::string& nombre, bool centrada);
  Txt texto(engine::Group& g, const std::string& s, double x, double y, double size,
            engine::Color color = {1, 1, 1, 1}, engine::TextAlign align = engine::TextAlign::Center);
  Obj imagen(engine::Group& g, const std::string& file, double w, double h, double x, double y,
             engine::ImageFolder folder = engine::ImageFolder::Resource);
  void escribeContadores();
  void escribeEtiquetas();
  // ways out
  void sal(const std::string& destino);
  void arresto();

  // board (jugar2_tablero.cpp)
  void dibujaEventos(const std::vector<Event>& eventos);
  Obj creaMoneda(int c, int r, int tipo, int look, double y);
  void pintaMoneda(engine::DisplayObject& m, int tipo, int look);
  bool tocaTablero(const engine::TouchEvent& e);
  void vuelaALata(const Obj& moneda);
  void popup(const std::string& texto, double y);

  // round events (jugar2_sucesos.cpp)
  void dibujaSucesos(const std::vector<SucesoPartida>& sucesos);
  void apurate();
  void masDiez();
  void cuentaPolicias(int n);
  void placa(int c, int r);
  void finalLlamada(int k);
  void finalQuinta();
  void decision();
  void preparaAgua();

  // pause, panels and the confirm dialog (jugar2_pausa.cpp)
  void creaPanelPausa();
  void creaDialogo();
  bool tocaBoton(const std::string& nombre, const engine::TouchEvent& e, engine::DisplayObject& obj);
  void pausa();
  void reanuda(bool conSonido);
  void armaAyudaExtra();
  void quitaAyudaExtra();
  void muestraDialogo(int hacia);
  void si(const engine::TouchEvent& e);
  void cambiaIdioma();
  void volumen(int id, int valor);
  void bombaDeReserva();

  // board effects (jugar2_efectos.cpp)
  void efectoRayo();
  void brillo(int c, int r);
  void escombros(double x, double y, int n);
  engine::TweenId temblor_ = 0;

  int idioma();
  double W() { return contentWidth(); }
  double H() { return contentHeight(); }

  Random& rng_;
  std::unique_ptr<Partida> partida_;
  Sonidos sonidos_;
  double inicioMs_ = 0;
  std::optional<double> suspendidoDesde_;
  int primeravez_ = 0;

  // layers, back to front
  std::shared_ptr<engine::Rect> hotspot_;
  Obj fondo_;
  Obj lata_;
  Grp colores_, tablero_, barra_;
  std::array<Grp, 8> efectos_{};  // shots, rockets, bomb, paint, drips, debris, two spare
  Grp personajes_, iconosIzq_, iconosDer_, ayudaExtra_, panelPausa_, ocultaFin_, dialogo_, cohetes_;
  Grp policia_;
  std::shared_ptr<engine::Rect> atenuador_;
  Obj tiempoFuera_;

  // HUD
  Obj relojImg_;
  Txt reloj_, dinero_, monedas_, objetivo_, objetivoSombra_, nivel_, nivelSombra_, meta_, barajar_;
  Obj barajarBoton_;
  Txt contadorPolicia_;
  double relojX_ = 0;

  // board sprites by cell; the marker and the sights
  std::array<std::array<Obj, 8>, 8> celdas_{};
  Obj marcador_;
  std::vector<Obj> miras_;

  // pause panel
  Txt tituloPausa_, tituloSombra_, nota_, idiomaTxt_, pregunta_, linea1_, linea2_, siTxt_, noTxt_;
  std::shared_ptr<engine::Slider> slider_, slider2_;
  Obj iconoEfectos_, iconoMusica_;
  Txt bombasTxt_, tituloAyuda_, textoAyuda_;
  Obj bomba_;
  int haciaDondeSalir_ = 0;
  bool reanudando_ = false;
  engine::TweenId respiracion_ = 0;

  // power-ups (jugar2_especiales.cpp)
  especiales::ConfigEspeciales configEspeciales();
  void creaEspeciales();
  void anchoBarra(double ancho);
  void escuchaSacudidas();
  void dejaEspeciales();
  void guardaRegalos();
  void personaje(int quien, int x, int y, int ms, int delay);
  void dibujaEspeciales(const std::vector<especiales::EventoEspecial>& eventos);
  std::unique_ptr<especiales::Especiales> especiales_;
  std::array<Obj, 5> iconos_{};
  std::shared_ptr<engine::Rect> barraTaladro_;
  Obj bombaGrande_, paleta_;
  std::vector<Obj> cohetesPuestos_;
  engine::ListenerId acelerometro_ = 0;

  // water
  Obj agua_, agua2_;
  bool decidido_ = false;
  bool saliendo_ = false;
};

}  // namespace tovik::play
