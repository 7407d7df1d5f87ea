#pragma once
// Texts of the modules no screen opens, in both languages, beside the rules that use them.
#include <string_view>

#include "flow/rules/texto.hpp"

namespace tovik::legacy {

using flow::Par;

// The more-levels screen; its Spanish writes "esperanos" where the level card's twin
// writes "espéranos".
inline constexpr Par kNivelesNuevos{
    "Wow! Vas muy lejos, esperanos un poco, ya estamos terminando los próximos niveles... cosas nuevas vendrán!",
    "Wow! your are at the end for this moment, but we are working so hard on the next levels...give us just few "
    "days please!"};
inline constexpr int kEsperaNivelesNuevosMs = 10000;

// The Facebook log-in test scene: one language only.
inline constexpr std::string_view kPruebaAmigos = "Amigos";
inline constexpr std::string_view kPruebaIniciando = "ah";
inline constexpr std::string_view kPruebaSesion = "Sesion iniciada";
inline constexpr std::string_view kPruebaError = "hubo un error intentelo denuevo";

}  // namespace tovik::legacy
