/*
 * Builds the share bar's four texts, each in a Facebook or Twitter wording. A language code of 2
 * selects English and every other value falls back to Spanish. The wording functions pass their
 * pieces to one joiner, which puts the level and the fortune between them. The fortune reaches the
 * joiner already as text, so each public function decides whether it is grouped or plain.
 */
#include "flow/tally/textos_compartir.hpp"

#include "shell/data/formato.hpp"

namespace tovik::flow::compartir {
namespace {

// Takes the fortune as a string because callers differ in how they write it. For level 7 and
// fortune "1500" the result is a, "7", b, "1500", c with nothing added between, so the pieces must
// carry their own spaces and the "$".
std::string unir(std::string_view a, int nivel, std::string_view b, const std::string& fortuna, std::string_view c) {
  return std::string(a) + std::to_string(nivel) + std::string(b) + fortuna + std::string(c);
}

}  // namespace

std::string vistaFacebook(int nivel, std::int64_t fortuna, int idioma) {
  if (idioma == 2) {
    return unir("I did it!! passed level ", nivel, " On TOVIK! My fortune value is about $", formato(fortuna),
                " And you? Available free on Apple Store and Google Play...");
  }
  return unir("Acabo de pasar el nivel ", nivel, " de TOVIK! Tengo una fortuna valorada  en $", formato(fortuna),
              " y tu? Disponible en Apple Store y Google Play Gratis...");
}

std::string posteoFacebook(int nivel, std::int64_t fortuna, int idioma, std::string_view handle) {
  if (idioma == 2) {
    return unir("I did it!! passed level ", nivel, " playing TOVIK! My fortune value is about $", formato(fortuna),
                " And you? follow them on twitter " + std::string(handle) + " on Apple Store and Google Play free....");
  }
  return unir("Acabo de pasar el nivel ", nivel, " de TOVIK! Tengo una fortuna valorada en $", formato(fortuna),
              " y tu? siguelos " + std::string(handle) + " Disponible en Apple Store y Google Play Gratis...");
}

namespace {
// Shared by the preview and the tweet so that their wording cannot drift apart; only the fortune's
// digits differ.
std::string twitter(int nivel, const std::string& fortuna, int idioma, std::string_view handle) {
  if (idioma == 2) {
    return unir("I did it!! passed level ", nivel, " On TOVIK! my fortune is $", fortuna,
                " And you? follow them " + std::string(handle) + " ");
  }
  return unir("Acabo de pasar el nivel ", nivel, " de TOVIK! mi fortuna es $", fortuna,
              " y tu? siguelos " + std::string(handle) + " ");
}
}  // namespace

std::string vistaTwitter(int nivel, std::int64_t fortuna, int idioma, std::string_view handle) {
  return twitter(nivel, formato(fortuna), idioma, handle);
}

std::string tweet(int nivel, std::int64_t fortuna, int idioma, std::string_view handle) {
  return twitter(nivel, std::to_string(fortuna), idioma, handle);
}

}  // namespace tovik::flow::compartir
