/*
 * Turns coin types and amounts into money values and the Spanish or English texts shown for them,
 * with formato giving the comma form that the other texts build on.
 */
#include "play/model/scoring.hpp"

#include <array>
#include <regex>

#include "play/model/reglas.hpp"

namespace tovik::play {

int valorMoneda(int tipo, int unlock1) { return valorMoneda(ReglasRonda{}, tipo, unlock1); }

int valorMoneda(const ReglasRonda& reglas, int tipo, int unlock1) {
  // Types outside 1 to 9 are worth 0, which also keeps the index inside the table.
  const int v = (tipo >= 1 && tipo <= 9) ? reglas.valores[std::size_t(tipo)] : 0;
  return reglas.factorUnlock && unlock1 >= 1 ? v * unlock1 : v;
}

// The greedy first group puts each new comma left of the last one: 1234567 becomes "1234,567",
// then "1,234,567", and the pass that changes nothing ends the loop.
std::string formato(long long valor) {
  std::string s = std::to_string(valor);
  static const std::regex kPaso("^(-?\\d+)(\\d{3})");
  for (;;) {
    std::string next = std::regex_replace(s, kPaso, "$1,$2", std::regex_constants::format_first_only);
    if (next == s) return s;
    s = next;
  }
}

TextoObjetivo textoObjetivo(int modo, int target, int losmultiples, int idioma, bool rehecho) {
  const bool en = idioma == 2;
  const std::string n = std::to_string(target);
  switch (modo) {
    case 1: return {"$ " + formato(target) + (en ? " TBILLS" : " TBILLETES"), 0x4dff00};
    case 2: return {n + (en ? " TCOINS " : " TMONEDAS "), 0xffff00};
    case 3:
      return {std::string(en ? " Make" : "Logra ") + n + " COMBOS " + (rehecho ? "" : " ") +
                  std::to_string(losmultiples) + "/" + n,
              0x35c6fa};
    // Modes other than 1 to 3 get the streak text.
    default: return {std::string(en ? "Make a " : "Logra una ") + (en ? "Streak of " : "Racha de ") + n, 0x35c6fa};
  }
}

std::string textoRacha(int largo, int idioma) {
  return std::string(idioma == 2 ? "!STREAK of " : "!RACHA de ") + std::to_string(largo) + "\n+ $ " +
         formato(largo * 250LL);
}

}  // namespace tovik::play
