#pragma once
// The share bar of a passed round with a connection: the Facebook post and the tweet,
// each confirmed first, and the reward of 100 coins for the first confirmed share.
#include <memory>
#include <string>

#include "engine/display/display.hpp"
#include "engine/platform/twitter_client.hpp"
#include "shell/app_context.hpp"

namespace tovik::flow::tally {

class Tally;
struct Premio;

// The reward, once per tally: true when this call granted it.
bool otorgarPremio(Premio& premio, Game& game);

class BarraCompartir {
 public:
  explicit BarraCompartir(Tally& tally) : t_(tally) {}
  void construir();

 private:
  void alto(bool grande);
  void pregunta(bool facebook);
  void no();
  void siFacebook();
  void siTwitter();
  void publicar(const std::string& mensaje);
  void esperarToken(const std::string& mensaje);
  void hecho(bool facebook);
  void bump();  // the coins balance grows with the reward
  void mostrarJugar(bool visible);
  std::shared_ptr<engine::Group> confirmacion(const std::string& nombre, bool facebook);

  Tally& t_;
  std::shared_ptr<engine::Group> barra_;
  engine::Handle<engine::Rect> arriba_, abajo_;
  engine::Handle<engine::Text> texto_, vista_;
  engine::Handle<engine::DisplayObject> fblogo_, twlogo_;
  std::shared_ptr<engine::Group> gredes2_, gredes_;  // Facebook and Twitter confirmations
  int chequeos_ = 0;
};

}  // namespace tovik::flow::tally
