#pragma once
// The reward notice for invited friends who started to play: its amount and texts.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "legacy/rules/textos.hpp"

namespace tovik::legacy::recompensa {

// The amount a caller gives: a whole number or a text of digits. Anything else (none
// at all, a word, a negative) counts 0, so the notice never fails for want of one.
std::int64_t monto(const nlohmann::json& dado);
// "$ 2,500 TBilletes!" / "$ 2,500TBills!" (the English has no blank before the word).
std::string textoMonto(std::int64_t monto, int idioma);

inline constexpr Par kTitulo{"Enhorabuena!!!", "Congratulations!!!"};
inline constexpr Par kTexto{
    "Algunos de tus amigos de facebook ya están jugando Tovik porque tu los invitaste, te acabas de ganar ",
    "Some of your Facebook Friends are playing Tovik because you invited them, you have earn "};

}  // namespace tovik::legacy::recompensa
