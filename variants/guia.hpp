#pragma once
// The tutorial's guide `AY`: an overlay over the tutorial's board in which the guide
// talks the player through eleven steps in a band at the bottom. While he talks the
// board is dimmed and blocked; he waits for the first bills, then 400 more, then 500
// more, shows move hints in steps 2 and 3, points at the shuffle button and the two
// counters, and at step 11 awards the tutorial's objective and hands over 5 s later.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "play/jugar2/hud.hpp"
#include "play/jugar2/pincel.hpp"

namespace tovik::variants {

// Step text n (1 on) in `idioma`; none where that language's list has no entry.
std::optional<std::string> textoGuia(int paso, int idioma);
// The step counter: "PASO 0/9" for step 1 in Spanish, "STEP10/9" for step 11 in English.
std::string contadorGuia(int paso, int idioma);

class Guia {
 public:
  struct Ronda {
    std::function<std::int64_t()> billetes;  // round bills now
    std::function<void()> pista;             // DAMEPISTA(1)
    std::function<void()> premio;            // step 11: the tutorial's objective
    std::function<void()> entrega;           // 5 s after step 11: on to the level card
  };
  // `capa` the overlay on top of the scene; `hud` the top bar it points at.
  Guia(play::Pincel& pincel, play::Grp capa, play::Hud& hud, Ronda ronda);

  int paso() const { return paso_; }
  bool dentro() const { return dentro_; }
  void oculta(bool si);  // the pause panel hides the overlay
  void escribe();        // the step's text again, in the language now

 private:
  void muestra(int n);
  void siguiente();
  void entra();
  void sale();
  void espera(std::int64_t meta, std::function<void()> luego);
  void apunta(double x, double y, double giro);
  void pulsa(const play::Txt& contador);
  std::string texto() const;

  play::Pincel& p_;
  play::Grp capa_;
  play::Hud& hud_;
  Ronda ronda_;
  std::shared_ptr<engine::Rect> velo_;
  play::Obj raton_, siguiente_, flecha_;
  play::Txt contador_, texto_, sombra_;
  int paso_ = 0;
  bool despedible_ = false;  // step 4: the first press sends the guide aside
  bool dentro_ = true;
  std::int64_t rrr_ = 0;
  engine::TweenId pistas_ = 0;
};

}  // namespace tovik::variants
