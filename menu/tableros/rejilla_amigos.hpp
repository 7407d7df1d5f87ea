#pragma once
// The two friends boards' shared parts: the grid of ten slots in two columns (each with
// its backdrop, picture in its frame, rank, name, fortune and an optional "See More"),
// and the friend detail popup that "See More" opens over the scene.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/display/display.hpp"
#include "engine/files/files.hpp"
#include "menu/rules/tablas_amigos.hpp"
#include "shell/servicios/fotos_amigos.hpp"

namespace tovik::menu {

// What differs between the two boards' slots.
struct EstiloRejilla {
  double escalaFoto;
  double rangoX, rangoY;    // from the slot's (X, Y)
  double nombreX, nombreY, fortunaY;  // the name at (nombreX, Y + nombreY), the fortune at (nombreX, Y + fortunaY)
  engine::Color colorNombre;
  bool verMasGrande;        // Twitter's 66 by 18 light control with a pressed look, else Facebook's 46 by 16
};
extern const EstiloRejilla kEstiloTwitter;
extern const EstiloRejilla kEstiloFacebook;

struct EntradaRejilla {
  int casilla = 1;
  std::int64_t rango = 1;
  std::string nombre;
  std::int64_t fortuna = 0;
  bool propia = false;     // the own-row highlight
  bool rangoAzul = false;  // the player's own entry outside the top ten
  bool propiaSuelta = false;  // the player's entry added to the rows: size-14 name, bright green fortune
  shell::servicios::Foto foto;
  bool verMas = false;
  FilaAmigo fila;  // what the popup shows
};

// One slot in `grupo`; a "See More" release calls `alVerMas` with the row. Objects that
// tests touch are named "casilla k", "nombre k", "ver mas k", "foto k".
void dibujarCasilla(engine::Display& d, engine::Group& grupo, const EntradaRejilla& e, const EstiloRejilla& estilo,
                    const std::string& fuente, int idioma, std::function<void(const FilaAmigo&)> alVerMas);

// A friend's cached picture when the picture cache has its file, else the placeholder;
// the boards start no download for friends.
shell::servicios::Foto fotoEnArchivo(const engine::Files& files, shell::servicios::Red red, const std::string& id);

// The friend detail popup, a group named "detalle amigo" in `escena` (content width `w`):
// a dim layer that takes every touch, the box, the title, the eleven lines over the house
// picture when he has one, and the close button "no.png".
void abrirDetalle(engine::Display& d, engine::Group& escena, double w, const FilaAmigo& fila,
                  const std::string& fuente, int idioma);

}  // namespace tovik::menu
