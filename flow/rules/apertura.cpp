/*
 * Works through the level card's steps on one game record, in an order the steps depend on: the
 * found row's settings go in first, then police and rain run on the same row. A missing row or
 * empty sustenance ends the sequence early.
 */
#include "flow/rules/apertura.hpp"

#include "flow/rules/regalos.hpp"
#include "flow/rules/tarjeta.hpp"

namespace tovik::flow {

AperturaTarjeta abrirTarjeta(Game& game, const std::optional<nlohmann::json>& archivoNiveles, Random& random) {
  AperturaTarjeta apertura;
  const auto busqueda = buscarNivel(archivoNiveles, game.levelcompleto);
  apertura.filaMala = busqueda.filaMala;
  if (!busqueda.fila) {
    apertura.finDeNiveles = true;
    return apertura;
  }
  escribirAjustes(game, *busqueda.fila);
  apertura.policia = pasoPolicia(game, *busqueda.fila);
  apertura.lluvia = pasoLluvia(game, *busqueda.fila);
  if (game.sustento <= 0) {
    apertura.maquinaComida = true;
    return apertura;
  }
  // Needs the police outcome above, since the gift rule is told whether it was the walk.
  apertura.regalo = aplicarRegalo(game, apertura.policia == Policia::Caminata, random);
  return apertura;
}

PanelTarjeta construirPanel(Game& game, bool& ex7) {
  PanelTarjeta panel;
  panel.ayuda = temaDeAyuda(game);
  panel.extraTiempo = ofertaExtraTiempo(game, ex7);
  return panel;
}

}  // namespace tovik::flow
