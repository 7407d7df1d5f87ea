#pragma once
// Puts on screen what the objectives decided: one banner group per call of `calculo`,
// its banners stacked downwards, and the unlock pop-ups above them. Everything is a
// layer of its own on top of the stage, above `pantalla` and the dialog layer, so it
// outlives the scene that raised it and stays until closed (or, for the latest banners,
// until LIMPIA). One object for the whole run, built by the start-up and shared; the
// scenes reach it through their AppContext with calculoobjetivos::calculo / LIMPIA.
#include <map>
#include <vector>

#include "engine/core/lifetime.hpp"
#include "shell/data/objetivos.hpp"
#include "shell/progreso/banner_objetivo.hpp"
#include "shell/progreso/entorno.hpp"

namespace tovik::shell {

class Anuncios {
 public:
  explicit Anuncios(progreso::Entorno entorno);
  explicit Anuncios(AppContext& context) : Anuncios(progreso::Entorno::de(context)) {}
  ~Anuncios();
  Anuncios(const Anuncios&) = delete;
  Anuncios& operator=(const Anuncios&) = delete;

  // `calculo` on the record, then its awards on screen. The group is returned for the
  // callers that look at it; none needs to place anything.
  objetivos::GrupoDeBanners calculo(const objetivos::Llamada& llamada);
  // Draws a group the shared rules have just returned.
  void mostrar(const objetivos::GrupoDeBanners& grupo);
  // Stops every banner light so far, removes the latest call's banners still shown and
  // starts the banner rows again at the top. Pop-ups and older banners stay.
  void LIMPIA();

  objetivos::CalculoObjetivos& reglas() { return reglas_; }
  // The banners still on screen, by id.
  std::vector<int> abiertos() const { return reglas_.abiertos(); }

  // The one built for this app (the latest, while one lives), or nothing.
  static Anuncios* de(const engine::App& app);

 private:
  void cerrar(int id);  // by the banner's own button
  void quitar(int id);

  progreso::Entorno entorno_;
  objetivos::CalculoObjetivos reglas_;
  std::map<int, progreso::BannerEnPantalla> banners_;
  std::vector<engine::TweenId> luces_;  // every light timer started, in order
  engine::Lifetime lifetime_;
};

// The module's two operations as every caller uses them.
namespace calculoobjetivos {
// Runs the rules on the record and shows the awards. Before the start-up has built
// the shared Anuncios the awards still reach the record (logged), unannounced.
objetivos::GrupoDeBanners calculo(AppContext& context, const objetivos::Llamada& llamada);
void LIMPIA(AppContext& context);
}  // namespace calculoobjetivos

}  // namespace tovik::shell
