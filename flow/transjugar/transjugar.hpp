#pragma once
// `transjugar`, the level card before every level: it sets the level up in the record,
// introduces police and rain, hands a starving player to the vending machine, shows a
// gift, then its panel (goal, difficulty, hunger, free video, vault) and starts the
// round with PLAY.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/audio/audio.hpp"
#include "flow/rules/apertura.hpp"
#include "flow/rules/boveda.hpp"
#include "flow/rules/papas.hpp"
#include "flow/transjugar/boton.hpp"
#include "shell/scene.hpp"

namespace tovik::flow {

// A level score as the friends band shows it in the level's mode, with its colour.
std::pair<std::string, engine::Color> textoPuntaje(int modo, const nlohmann::json& score, int idioma);

// Which visit of the card is the current one: kept for the whole run, since each visit
// builds a fresh scene.
TurnoTarjeta& turnoTarjeta();

class Transjugar : public shell::Scene {
 public:
  using Scene::Scene;
  void build(const shell::SceneParams& params) override;

  // The server time of this visit, once its reply has come.
  std::optional<std::int64_t> horaServidor() const { return hora_; }

 private:
  // Opening.
  void finDeNiveles();
  void capas();
  void caminataPolicia();
  void pantallaRegalo(int kind);

  // The panel, in its order of building.
  void construirPanelTarjeta();
  void ofertaExtraTiempo(bool abrirAyuda);
  void pedirHoraServidor();
  void botonBoveda();
  void titulo();
  void bandas();
  void bannerObjetivo();
  void senales();
  void panelInfo();
  void lineaObjetivo();
  void botones();
  void bandaAmigos();
  void entrada();

  // Replies and touches.
  void conHoraServidor(const engine::HttpReply& reply, int visita);
  void pedirRankingNivel();
  void conRankingNivel(const engine::HttpReply& reply, int visita);
  void dibujarRankingNivel(const nlohmann::json& filas);
  // The friends band's social entries and the fries requests.
  void botonConectar(engine::Group& banda);
  void conectar();
  void iconoComida();
  void pedirSolicitudes(bool abrirDespues);
  void conSolicitudes(const engine::HttpReply& reply, bool abrirDespues);
  void contadorRegalos();
  void tocarRegalo();
  void dialogoPapas();
  void filaPapas(engine::Group& lista, std::size_t i, const std::shared_ptr<std::vector<bool>>& elegidos);
  void listoPapas(const std::vector<bool>& elegidos);
  void borrarSolicitud(const std::string& id, bool regalo);
  void racionRecibida();
  void bajarPendientes();
  void mostrarVideoGratis(std::int64_t ahora);
  void aplicarBoveda(const EstadoBoveda& estado);
  void avisoPrimeraBoveda();
  void pulsarBotonBoveda();
  void pulsarPlay();
  void trasPlay();
  void animacionPapas(int papas);
  void salirA(const std::string& escena);
  void clic();

  bool enLinea_ = false;
  bool saliendo_ = false;  // PLAY, menu, buy or the vault has been pressed: the card's buttons are dead
  int visita_ = 0;
  std::optional<std::int64_t> hora_;
  engine::SoundHandle sonidoClic_;

  std::shared_ptr<engine::Group> banner_, panel_, titulo_, overlay_, regalo_;
  std::shared_ptr<engine::Group> senales_, info_;
  Boton botonBoveda_, botonBuy_;
  engine::Handle<engine::Text> esperaBoveda_;
  engine::Handle<engine::Text> hambre_;
  engine::Handle<engine::Group> conectar_, iconoComida_, contador_, dialogoPapas_;
  engine::Handle<engine::Text> cuentaRegalos_;
  std::vector<papas::Solicitud> solicitudes_;  // the last fetched fries requests
  int pendientes_ = 0;
  bool papasAbierto_ = false;  // the fries dialog has been opened on this card
  engine::Handle<engine::Image> resaltoExtra_;
};

}  // namespace tovik::flow
