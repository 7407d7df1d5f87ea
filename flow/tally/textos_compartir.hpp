#pragma once
// The texts of the tally's share bar: each message is piece 1 + level + piece 2 +
// fortune + piece 3, with the game's Twitter handle in the post and the tweet.
#include <cstdint>
#include <string>
#include <string_view>

#include "flow/rules/texto.hpp"

namespace tovik::flow::compartir {

inline constexpr Par kInvitacion{"Compártelo y recibe 100 TMonedas extras!", "Share and get 100 extra TCoins!"};
inline constexpr Par kPreguntaFacebook{"Seguro deseas postear esto en tu muro y recibir 100 TMONEDAS adicionales?",
                                       "Sure you want to post this and recive 100 extra TCOINS?"};
inline constexpr Par kPreguntaTwitter{"Seguro deseas twittear esto y recibir 100 TMONEDAS adicionales?",
                                      "Sure you want to tweet this and recive 100 extra TCOINS?"};
inline constexpr Par kHechoFacebook{"POSTEO REALIZADO!", "POSTED DONE CORRECTLY!"};
inline constexpr Par kHechoTwitter{"TWITTEADO CORRECTAMENTE!", "TWITT DONE!"};
inline constexpr std::string_view kError = "ERROR";
inline constexpr std::int64_t kPremio = 100;

// L: the level just passed; F: the fortune, the round's bills included.
std::string vistaFacebook(int nivel, std::int64_t fortuna, int idioma);
std::string posteoFacebook(int nivel, std::int64_t fortuna, int idioma, std::string_view handle);
// The preview groups the fortune; the tweet carries it as plain digits.
std::string vistaTwitter(int nivel, std::int64_t fortuna, int idioma, std::string_view handle);
std::string tweet(int nivel, std::int64_t fortuna, int idioma, std::string_view handle);

}  // namespace tovik::flow::compartir
