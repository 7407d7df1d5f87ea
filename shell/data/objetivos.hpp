#pragma once
// The player's 21 objectives and the free unlocks that come with levels: `calculo`
// decides flags, unlocks and what is announced; the banners and pop-ups only draw the
// group it returns. Objectives pay nothing.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "shell/data/game.hpp"

namespace tovik::objetivos {

// Levels at which each item unlocks, in item order (cans 1-6, stages 1-6, booster kinds 1-8:
// ratamillonaria, bombola, destruyemisil, sumatiempo, pistas, pistolero, RoloSpecial, Taladro).
inline constexpr std::array<int, 6> kNivelLatas{1, 48, 84, 112, 140, 180};
inline constexpr std::array<int, 6> kNivelFondos{1, 12, 50, 120, 165, 206};
inline constexpr std::array<int, 8> kNivelVentajas{3, 30, 18, 41, 64, 78, 10, 5};
inline constexpr int kNegociosEnTabla = 24;

// What a caller hands to `calculo` (a purchase is recorded in the record before the call).
struct Llamada {
  std::int64_t billetes = 0;  // the round's own bills; 0 outside a round
  std::optional<int> nivel;   // `levelcompleto` after a passed round; absent or 0 otherwise
  std::int64_t monedas = 0;   // the round's own coins; 0 outside a round
  bool tutorial = false;      // end of the tutorial
  bool negocio = false;       // after a business purchase
  bool desbloqueo = false;    // after any other purchase: opens the everything-unlocked test
};

struct Banner {
  int id;    // unique for the run
  int flag;  // objective flag 1..10
  int fila;  // place in the banner count: it stands 100 units below row 0
};

enum class TipoPopUp { Lata, Escenario, Ventaja };
struct PopUp {
  TipoPopUp tipo;
  int item;  // can or stage 1..6, booster kind 1..8
  bool operator==(const PopUp&) const = default;
};

// What one call announced, in award order.
struct GrupoDeBanners {
  std::vector<Banner> banners;
  std::vector<PopUp> popups;
  bool vacio() const { return banners.empty() && popups.empty(); }
};

class CalculoObjetivos {
 public:
  // Runs the objective and unlock steps on `game` and returns this call's group, which
  // becomes the latest group.
  GrupoDeBanners calculo(Game& game, const Llamada& llamada);
  // Clears the latest group: returns the ids of its banners still shown (for the screen
  // to remove) and starts the banner count again at 0. Pop-ups are left alone.
  std::vector<int> LIMPIA();
  // A banner closed by its own button; the count does not go down.
  void cerrado(int bannerId);

  int cuenta() const { return cuenta_; }
  // Ids of the banners still shown, of every group.
  std::vector<int> abiertos() const { return abiertos_; }

 private:
  int cuenta_ = 0;
  int siguienteId_ = 1;
  std::optional<std::vector<int>> ultimoGrupo_;  // banner ids of the latest call
  std::vector<int> abiertos_;
};

}  // namespace tovik::objetivos
