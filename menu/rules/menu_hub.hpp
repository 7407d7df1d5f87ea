#pragma once
// The title menu's own rules: its texts and the volume sliders' one mapping between
// a knob's height and a volume, used both to place a knob for the saved volume and to
// read a drag (two rules that disagreed made the knob jump on the first move).
#include "flow/rules/texto.hpp"

namespace tovik::menu {

inline constexpr flow::Par kTocaParaJugar{"!TOCA LA PANTALLA PARA JUGAR!", "!TOUCH THE SCREEN TO PLAY!"};
// The language button names the other language.
inline constexpr flow::Par kOtroIdioma{"English", "Español"};

// The profile panel's title and account buttons, the logout's texts, the playing-as banner.
inline constexpr flow::Par kTituloPerfil{"Reporte Buro de Crédito Tovik!", "Tovik Credit Bureau Report!"};
inline constexpr flow::Par kBotonRegistrar{"REGISTRAR", "SIGN IN"};
inline constexpr flow::Par kBotonIniciar{"INICIAR SESION", "LOGIN"};
inline constexpr flow::Par kBotonCerrarSesion{"CERRAR SESION", "LOGOUT"};
inline constexpr flow::Par kCerrandoSesion{"Cerrando Sesión...", "Cerrando Sesión..."};
inline constexpr flow::Par kDesconectadoTitulo{"Desconectado", "Disconected"};
inline constexpr flow::Par kDesconectadoTexto{
    "Puede que tus últimos avances no se actualicen en tu cuenta si cierras sesión sin internet, aún así deseas "
    "cerrar tu sesión?",
    "Your progress may be not update if you  logout without internet conection, you still want to logout?"};
inline constexpr flow::Par kJugandoComo{"Jugando como: ", "Playing as: "};
inline constexpr flow::Par kNombreInvitado{"INVITADO", "GUEST"};

// A knob's track in design units: its top end (full volume) and its bottom end (silence).
inline constexpr double kPerillaArriba = 396;
inline constexpr double kPerillaAbajo = 462;

// The volume for a knob at design height `y`: 1 at the top end, 0 at the bottom end,
// within 5 % of either end exactly 1 or 0.
double volumenDePerilla(double y);
// Where a knob stands for volume `v` (clamped to 0..1).
double perillaDeVolumen(double v);
// A finger at `y` keeps the knob within its track.
double perillaSigue(double y);

}  // namespace tovik::menu
