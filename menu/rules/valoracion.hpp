#pragma once
// The rating prompt: when the menu asks for a rating in the app store, what each answer
// does to the record, and where the review page leads. The record's changes are saved
// at its next save point.
#include <string>
#include <string_view>

#include "flow/rules/texto.hpp"

namespace tovik {
struct Game;
}

namespace tovik::menu {

inline constexpr flow::Par kValoraTitulo{"Valora Tovik", "Rate Tovik"};
inline constexpr flow::Par kValoraTexto{
    "Te gusta Tovik? Nos encantaría recibir tu valoración así otros pueden motivarse, es sólo un minuto que piensas?",
    "Do you like Tovik? would you please rate us it´s just a minute?"};
inline constexpr flow::Par kValoraNunca{"No, Nunca", "No, Never"};
inline constexpr flow::Par kValoraClaro{"Si, Claro", "Yes, Of Course"};
inline constexpr flow::Par kValoraLuego{"Luego", "Later"};

// Called at every menu build: true when the prompt is to show now (its counter is then
// back at 0, so a second menu of the same run asks nothing).
bool pedirValoracion(Game& g);

// The dialog's answer by button (1 "No, Nunca", 2 "Si, Claro", 3 "Luego"): true when the
// review page is to open.
bool responderValoracion(Game& g, int boton);

// The review page: the Google Play page on Android (in Spanish with `hl=es`), the App
// Store's reviews page anywhere else.
std::string paginaResena(std::string_view plataforma, int idioma, std::string_view android, std::string_view ios);

// The review page reached an unencrypted address on the maker's site (the redirect
// page's host): the player has rated, and the page is not loaded.
bool esSitioPropio(std::string_view direccion, std::string_view paginaRedireccion);

}  // namespace tovik::menu
