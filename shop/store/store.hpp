#pragma once
// `STORE`, the shop: a header with the bills and coins counters, six tab buttons, the
// shopkeeper with his welcome cloud, and the menu and play buttons. A tab slides up a
// scrolling row of cards (businesses, luxuries and houses, extras, boosters, stages,
// cans), built on its first opening; the close bar brings the start view back. Every
// purchase passes the confirmation, then the economy charges it or the insufficient-
// funds panel says what it lacks. Every way out saves the record and uploads it.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/tween_manager.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/scroll_view.hpp"
#include "shell/scene.hpp"
#include "shop/rules/economia.hpp"
#include "shop/rules/textos.hpp"

namespace tovik::shop {

class Store : public shell::Scene {
 public:
  using Scene::Scene;
  void build(const shell::SceneParams& params) override;

  // How far each tab's row reaches, measured once its cards are built (0 before).
  double anchoContenido(int tab) const { return anchos_[std::size_t(tab)]; }

 protected:
  void alSalir() override;

 private:
  // What an action button carries to the confirmation.
  struct Accion {
    Tipo tipo = Tipo::Negocio;
    int id = 0;
    std::string nombre;
    std::string precio;
  };
  // The pieces of one card that its handler changes later.
  struct Carta {
    Accion accion;
    std::shared_ptr<engine::Group> grupo, marco;
    std::shared_ptr<engine::Button> boton;
    std::shared_ptr<engine::Text> etiqueta, nivel, precio, lineaNivel;
    std::shared_ptr<engine::Image> moneda, candado, desactivado, desbloqueada, brilloAtras, brilloDelante;
    std::vector<std::shared_ptr<engine::Image>> pips;
  };

  // Building.
  void cabecera();
  void vistaInicial();
  void pestanas();
  void vistas();
  void panelSinDinero();
  void construirPestana(int tab);
  void negocios();
  void lujos();
  void areaCasa();
  void fotoCasa();
  void extras();
  void ventajas();
  void premioTwitter(int fila);
  void cambiarmonedas();
  void cambio(int fila, const std::function<void()>& cerrarPopUp);
  void escenariosOLatas(int tab);
  Carta& nuevaCarta(int tab, double x, const char* marco);
  // An action button of a card: released, it goes to the confirmation with card `indice` of `tab`.
  std::shared_ptr<engine::Button> botonAccion(engine::Group& padre, const std::string& nombre, double x, double y,
                                              double ancho, double alto, const std::string& etiqueta, int tab,
                                              int indice, std::string defecto = "unlockstore9.png",
                                              std::string pulsado = {});
  // A veil that takes every touch and a group centred on the screen above it, on top of
  // the scene (or of `padre`).
  struct Modal {
    std::shared_ptr<engine::Rect> velo;
    std::shared_ptr<engine::Group> caja;
  };
  Modal modal(const std::string& nombre, double alfa, engine::Group* padre = nullptr);
  void ponerMarco(Carta& carta, const std::string& archivo, double ancho = 100, double alto = 310);

  // Navigation.
  void abrir(int tab);
  void cerrar();
  void alDesplazar(int tab, const engine::ScrollEvent& e);
  void salir(const std::string& destino);

  // Purchases.
  void seleccionarAntes(int tab, int indice);
  void confirmar(const std::string& mensaje, std::function<void()> alAceptar);
  void negocio(int indice);
  void lujo(int indice);
  void casa();
  void ventaja(int indice);
  void escenarioOLata(int tab, int indice);
  void seleccionar(int tab, int item);
  void abrirPopUpCasa();
  void mostrarPanel(const FormaPanel& forma);
  void cerrarPanel();
  void soltarCandado(const std::shared_ptr<engine::Image>& candado, std::function<void()> despues = {});
  void anunciarObjetivos(const Efecto& e);
  void contadores();
  void sonar(engine::SoundHandle sonido);

  Economia eco_{game()};
  double arriba_ = 0;  // the design space's top inside the content area
  std::shared_ptr<engine::Group> panel_, pestanas_, inicio_, casaArea_;
  std::shared_ptr<engine::Text> titulo_, billetes_, monedas_, bienvenida_, pista_;
  std::shared_ptr<engine::Image> tendero_, nube_, barra_, pulgar_, triangulo_;
  std::shared_ptr<engine::Group> barraCierre_;
  std::shared_ptr<engine::Group> botonesSalida_;
  std::array<std::shared_ptr<engine::ScrollView>, 7> vistas_{};
  std::array<std::shared_ptr<engine::Group>, 7> detras_{}, delante_{};  // content groups per tab
  std::array<bool, 7> construida_{};
  std::array<double, 7> anchos_{};
  std::array<std::vector<Carta>, 7> cartas_;
  std::array<std::shared_ptr<engine::Image>, 7> seleccion_{};  // the selection frame (stages, cans)
  std::shared_ptr<engine::Button> botonCasa_;
  engine::TweenId alternancia_ = 0;  // the house glows
  int cual_ = 0;  // the last tab opened
  bool abierta_ = false;
  bool cerradaUnaVez_ = false;
  bool saliendo_ = false;
  bool confirmando_ = false;
  std::array<bool, 2> enCurso_{};  // a Twitter reward's request under way, by row  // a confirmation or the house pop-up's road to one is under way

  struct Panel {
    std::shared_ptr<engine::Group> grupo;
    std::shared_ptr<engine::Text> titulo, mensaje, monto, lineaNivel;
    std::shared_ptr<engine::Image> billete, moneda, candado;
  } panelDinero_;

  engine::SoundHandle compra_{}, clic_{}, cierre_{};
};

}  // namespace tovik::shop
