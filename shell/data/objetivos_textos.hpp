#pragma once
// What the objective banners and the unlock pop-ups say and show, by flag or item.
#include <string>
#include <string_view>

namespace tovik::objetivos {

struct Par {
  std::string_view es;
  std::string_view en;
  std::string_view texto(int idioma) const { return idioma == 2 ? en : es; }
};

struct ContenidoBanner {
  std::string_view imagen;  // drawn at the size below, shown at half scale
  int ancho, alto;
  Par titulo;
};

// The header every banner carries.
inline constexpr Par kEncabezadoBanner{"!! ENHORABUENA!!", "Congrats!!!"};
// Banner of objective flag 1..10 (statuses have none).
const ContenidoBanner& banner(int flag);

inline constexpr Par kTituloLata{"Lata Desbloqueada!", "Can Unlocked!"};
inline constexpr Par kTituloEscenario{"Escenario Desbloqueado!", "Stage Unlocked!"};
inline constexpr Par kTextoEscenario{
    "Has cambiado de estatus social, por eso nos vamos a buscar dinero a otro lugar...",
    "Your social status has changed! We need a new place to make money..."};
inline constexpr Par kTituloVentaja{"Ventaja Desbloqueada!", "Booster Unlocked!"};

// Can 1..6: its line and picture ("lata1.png" ...).
const Par& textoLata(int lata);
std::string imagenLata(int lata);
// Stage 1..6: its picture, named by the stage's background number.
std::string imagenEscenario(int escenario);

struct ContenidoVentaja {
  std::string_view imagen;
  Par parrafo1;
  Par parrafo2;
};
// Booster kind 1..8.
const ContenidoVentaja& ventaja(int kind);

}  // namespace tovik::objetivos
