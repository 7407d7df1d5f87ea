#pragma once
// The shop's texts in both languages and the ones joined from pieces: the purchase
// confirmation's message, the resell question and the insufficient-funds panel's forms.
#include <cstdint>
#include <string>

#include "flow/rules/texto.hpp"
#include "shop/rules/catalogo.hpp"

namespace tovik::shop {

// Tabs 1..6 in their order: label and hint.
inline constexpr std::array<Par, 6> kPestanas{{{"NEGOCIOS", "BUSINESS"},
                                              {"LUJOS", "LUXURY"},
                                              {"EXTRAS", "EXTRAS"},
                                              {"VENTAJAS", "BOOSTERS"},
                                              {"ESCENARIOS", "STAGES"},
                                              {"LATAS", "CANS"}}};
inline constexpr std::array<Par, 6> kPistas{{
    {"La compra de negocios es una inversión ya que te generan TBilletes y TMonedas en caso de que logres el "
     "objetivo!!!",
     "Buying a business do not affect your fortune, only your TBills!!!"},
    {"Lujos: TRat ama los lujos, por eso te da algunas Tmonedas y Tbilletes por cada uno de ellos al final de cada "
     "partida!",
     "Luxury: TRat love luxury thats why he give you some coins and TBills for each one at the end of every game."},
    {"", ""},
    {"Compra y mejora las ventajas que te permiten acercarte más al objetivo!",
     "Buy or Updgrade your boosters to reach your goal!"},
    {"Varía de lugar! consigue más fortuna por otras calles!!!", "Change the places to beg, there's more coins ahead!!!"},
    {"Las Latas tienen beneficios extras, Pruébalas!!!", "The cans has extra benefits, try all of them!!!"},
}};

inline constexpr Par kTitulo{"TIENDA", "SHOP"};
// The runs of blanks make the words wrap onto their own lines in the cloud.
inline constexpr Par kBienvenida{"        !Bienvenido!          desea comprar?", "!Welcome! Do you want something?"};
inline constexpr Par kBienvenidaOtraVez{"Se le antoja                      algo más?",
                                        "Do You Want                 Something else?"};

// Cards.
inline constexpr Par kRevenderNegocio{"RE-VENDER?", "RE-SELL?"};
inline constexpr Par kProductividad{"Productividad ", "Productivity "};
inline constexpr Par kGanancia{"GANANCIA", "EARNING"};
inline constexpr Par kTBilletesPunto{" TBilletes.", " TBills."};
inline constexpr Par kTMonedasPunto{" TMonedas.", " TCoins."};
inline constexpr Par kComprarLujo{"COMPRAR", "Buy"};
inline constexpr Par kComprarLujoOtraVez{"COMPRAR", "BUY"};  // after a resale
inline constexpr Par kRevenderLujo{"Re-Vender?", "Re-Sell?"};
inline constexpr Par kDesbloquear{"Desbloquear", "UNLOCK"};
inline constexpr Par kMejorar{"MEJORAR", "UPGRADE"};
inline constexpr Par kActivado{"ACTIVADO", "ENABLED"};
inline constexpr Par kDesactivado{"DESACTIVADO", "DISABLED"};
inline constexpr std::string_view kLleno = "FuLL";
inline constexpr Par kSeleccionado{"Seleccionado", "Selected"};
inline constexpr Par kSeleccionar{"Seleccionar", "Select"};
inline constexpr Par kSeDesbloquea{"Se desbloquea en el nivel ", "It will be unlocked at level "};
inline constexpr Par kSinCasa{
    "Necesitas comprar una casa para poder albergar los lujos que compres, los lujos más caros necesitaran de una casa "
    "mejor...",
    "You need to buy a house to keep some luxuries pieces, some luxuries needs a better home..."};

// House pop-up.
inline constexpr Par kCasaTitulo{"Ups! necesitas una casa mejor!", "Ups! you need a better house!"};
inline constexpr Par kCasaTexto{"Este lujo es demasiado importante para tenerlo en una casa como la que tienes...",
                                "This luxury its too importat to keep it in a house like yours..."};
inline constexpr Par kCasaPregunta{"Deseas comprar una casa nueva?", "Do you want to buy a new one?"};

// Purchase confirmation.
inline constexpr Par kConfirmarPregunta{"Seguro deseas hacer esta compra?", "Sure you want to buy this?"};
inline constexpr Par kSi{"Si", "Yes"};
inline constexpr Par kNo{"No", "No"};

// Resell question.
inline constexpr Par kRevenderTitulo{"Realmente quieres Revender?", "Sure to Re-Sell this?"};
inline constexpr Par kRevenderSi{"Re-Vender", "Re-Sell"};
inline constexpr Par kRevenderNo{"Cancelar", "Cancel"};

// Extras tab.
inline constexpr Par kSiguenos{"Síguenos", "Follow Us!"};
inline constexpr Par kInvita{"Invita tus Amigos!", "Invite your Friends!"};
inline constexpr Par kComerAlgo{"Comer Algo!", "Eat something!"};
inline constexpr Par kCambiarBilletes{"CAMBIAR TBILLETES", "TBILLS EXCHANGE"};
inline constexpr Par kTMonedas{"TMonedas", "TCoins"};
inline constexpr Par kTBilletes{"TBilletes", "TBills"};
inline constexpr Par kCambioTexto{
    "Consigue algunas TMonedas comprándolas con tus TBilletes, sacrificarás tu fortuna acumulada pero podrás "
    "desbloquear y mejorar algunos elementos...",
    "Get some TCoins buying it with your TBills, you will sacrifice your Fortune but could unlock and upgrade some "
    "elements..."};
inline constexpr Par kCambioFaltaTitulo{"TBilletes infuficientes!", "TBills missing!"};
inline constexpr Par kCambioFalta{"Para conseguir estas TMonedas necesitas más TBilletes...",
                                  "To obtain this TCoins you need more TBills..."};
inline constexpr Par kTwitterSinConexionTitulo{"DESCONECTADO!", "DISCONECTED!"};
inline constexpr Par kTwitterSinConexion{"Necesitas conexión a internet para acceder a TWITTER!",
                                         "You need internet connection to log into TWITTER!"};
inline constexpr Par kTweet{
    "Descarguen este juego que está asombroso!!! Se llama: Tovik y está disponible en Google Play y Apple Store "
    "gratis!",
    "Download Tovik the game! its very funny, free and available at Google Play and Apple Store!"};

// The item kinds of the action buttons (`tipo`), in the confirmation's dispatch order.
enum class Tipo { Ventaja = 1, Lata = 2, Escenario = 3, Negocio = 4, Lujo = 5, Casa = 6 };

// The confirmation's message for an item about to be bought. `nivel` is the booster's
// level, `casas` the houses owned; `nombre` and `precio` are what the button carries.
std::string mensajeConfirmacion(Tipo tipo, int idioma, const std::string& nombre, const std::string& precio,
                                int nivel = 0, int casas = 0);

// The resell question's message for business or luxury number `numero`.
std::string mensajeReventa(Tipo tipo, int numero, int idioma);

// One form of the insufficient-funds panel.
struct FormaPanel {
  std::string titulo;
  std::string mensaje;
  std::string monto;
  bool billete = true;  // the bill icon, else the coin icon
  bool candado = false;  // the padlock and the unlock-level line
  std::string lineaNivel;
};
FormaPanel formaNegocio(int b, int idioma);
FormaPanel formaLujo(int n, int idioma);
FormaPanel formaCasa(std::int64_t precio, int idioma);
FormaPanel formaVentaja(int k, int nivel, int idioma);
FormaPanel formaEscenario(int i, int idioma);
FormaPanel formaLata(int i, int idioma);

}  // namespace tovik::shop
