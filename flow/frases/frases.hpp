#pragma once
// The quote screens ("frases1" Spanish, "frases2" English): one saying with its author
// beside the hero's portrait while the round's results go to the servers, then one
// button to the cut-scene, the won screen or the lost screen.
#include <cstdint>
#include <optional>

#include "shell/scene.hpp"

namespace tovik::flow {

// The round's score as the tally hands it over; nothing for a value that is not a number.
std::optional<std::int64_t> valorEntregado(const shell::SceneArg& valor);

class Frases : public shell::Scene {
 public:
  // `idiomaModulo`: 1 for the Spanish screen, 2 for the English one.
  Frases(shell::AppContext& context, int idiomaModulo) : Scene(context), idiomaModulo_(idiomaModulo) {}
  void build(const shell::SceneParams& params) override;

 private:
  void pasoEnLinea();
  void mostrar();
  void jugar();

  int idiomaModulo_;
  bool pasado_ = false;
  std::optional<std::int64_t> valor_;
  bool saliendo_ = false;
};

// The online step's requests, made on the app's own HTTP client: they are not cancelled
// when the screen is left, and their replies touch no display object, only the cache.
void enviarResultados(shell::AppContext& context, bool pasado, std::optional<std::int64_t> valor);

}  // namespace tovik::flow
