/*
 * Holds the play scene's texts as Spanish and English pairs in a table built at compile time, and
 * hands out one side of a pair by entry number and language.
 */
#include "play/jugar2/textos.hpp"

#include <array>

namespace tovik::play {

namespace {
constexpr std::array<ParTexto, 48> tabla() {
  std::array<ParTexto, 48> t{};
  // Entries start as null pointers; filling them with empty strings first lets textoJugar() build
  // a std::string from an entry not set below, such as 3.
  for (auto& p : t) p = {"", ""};
  t[1] = {"OPCIONES", "OPTIONS"};
  t[2] = {"OPCIONES", "OPTIONS"};
  t[4] = {" TMONEDAS ", " TCOINS "};
  t[10] = {"Seguro deseas Salir?", "Sure you want to QUIT?"};
  t[11] = {"Seguro deseas Repetir?", "Sure want to RESTART?"};
  t[12] = {"Los datos de esta partida", "current data... "};
  t[13] = {" se perderan...", " will be lost!"};
  t[14] = {"SI", "YES"};
  t[15] = {"NO", "NO"};
  t[16] = {"Se lanzan automaticamente", "Those Specials are Launch automatically..."};
  t[17] = {" cuando se llene 100%", " when it's full!"};
  t[18] = {"English", "Espa\xC3\xB1ol"};
  t[19] = {"OBJETIVO ", "TARGET "};
  t[20] = {"NIVEL ", "LEVEL "};
  t[22] = {"AYUDA EXTRA?", "EXTRA HELP?"};
  t[23] = {"!BOOM! Lanza una bomba furiosa y ayudate a pasar el nivel",
           "!BOOM! Launch a Furious Bomb to help you with this level"};
  t[40] = {"!!!APURATE!!!", "!!!HURRY UP!!!"};
  t[42] = {"!RACHA de ", "!STREAK of "};
  t[47] = {"Racha de ", "Streak of "};
  return t;
}
constexpr auto kTabla = tabla();
}  // namespace

std::string textoJugar(int entrada, int idioma) {
  // Entry 0, negatives and anything above 47 give an empty string, so the index below stays inside
  // the table.
  if (entrada < 1 || entrada > 47) return {};
  const ParTexto& p = kTabla[std::size_t(entrada)];
  return idioma == 2 ? p.en : p.es;
}

}  // namespace tovik::play
