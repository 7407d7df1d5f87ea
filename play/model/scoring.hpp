#pragma once
// Coin values, the money form and the target texts of the top bar.
#include <string>

namespace tovik::play {

// Money for one cleared coin of `tipo`, times the money booster level when it is 1+.
int valorMoneda(int tipo, int unlock1);
// Comma before the last three digits of the leading run of digits, until nothing
// changes: 1500 -> "1,500", -16000 -> "-16,000".
std::string formato(long long valor);

struct TextoObjetivo {
  std::string texto;
  int color = 0;  // 0xRRGGBB
};
// The top bar's target for the level's mode, in `idioma` (1 Spanish, 2 English).
// `rehecho` is the mode-3 form written after a combo (one blank before the count).
TextoObjetivo textoObjetivo(int modo, int target, int losmultiples, int idioma, bool rehecho = false);
// The streak popup's two lines: "!RACHA de 8" and "+ $ 2,000".
std::string textoRacha(int largo, int idioma);

}  // namespace tovik::play
