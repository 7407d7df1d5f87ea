#pragma once
// Which status film the cut-scene plays for a level, and the texts of its films and of
// the ending's credits.
#include <array>
#include <string_view>
#include <variant>

#include "flow/rules/texto.hpp"

namespace tovik::flow::cinema {

// One still ("cinemas/Cinema N.png") with one caption line.
struct Fija {
  int imagen;
  int leyenda;  // 1 to 5
  bool operator==(const Fija&) const = default;
};
// Three stills behind the growing mask, with the flash between the second and third.
struct Tres {
  std::array<int, 3> imagenes;
  double primeraSale;     // the first still starts fading out
  double primeraSaleMs;   // over
  double segundaEntra;    // the second still starts fading in
  double segundaEntraMs;  // over
  bool segundaSeDesvanece;  // fades out from 10500 (else hidden at once at the flash)
  double destello;        // F
  double terceraTrasDestello;
  bool operator==(const Tres&) const = default;
};
struct Final {
  bool operator==(const Final&) const = default;
};
struct Ninguna {
  bool operator==(const Ninguna&) const = default;
};
using Pelicula = std::variant<Fija, Tres, Final, Ninguna>;

// The film for `levelcompleto` when the scene opens without an argument.
Pelicula peliculaPara(int levelcompleto);
// When a three-still film leaves for the won screen: 9 s after its flash.
inline double finDeTres(const Tres& t) { return t.destello + 9000; }

inline constexpr double kFinFija = 8000;
inline constexpr double kFinSinPelicula = 8000;
inline constexpr double kFinDelFinal = 45000;

inline constexpr std::array<Par, 5> kLeyendas{{
    {"Algún día podré cambiarme esta ropa...", "One Day i would like to change my clothes..."},
    {"Me pregunto...Que venderan allá adentro?", "Im guessing what are they selling inside?"},
    {"Quieres un paseo?...", "You want a Ride?..."},
    {"Como quisiera tener un Helicoptero...", "I Would like to have my own helicopter..."},
    {"Esta bien hagamoslo!", "Ok, Let's do it!"},
}};

struct Credito {
  std::string_view nombre;
  std::string_view papel;
};
// Ten members of the team and, last, the closing word under "Orgullo ".
extern const std::array<Credito, 11> kCreditos;
inline constexpr Par kEquipo{"EQUIPO KESSASTUDIO:", "KESSASTUDIO's TEAM:"};
extern const std::string_view kEstudioExterno;
inline constexpr std::string_view kOrgullo = "Orgullo ";

}  // namespace tovik::flow::cinema
