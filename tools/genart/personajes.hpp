#pragma once
// The cast, drawn from circles and capsules: the mouse hero in several moods and
// outfits, the crow adviser and the policeman.
#include "tools/genart/lienzo.hpp"

namespace tovik::genart {

enum class Animo { Contento, Triste, Enfadado };

struct Atuendo {
  Color ropa;
  bool sombrero = false;  // a top hat for the rich ranks
  bool gorra = false;     // a police cap
  bool antifaz = false;   // the thief's mask
};

// A standing figure filling `zona` (the whole canvas when left out), head on top.
void ratonPersonaje(Lienzo& l, Animo animo, const Atuendo& atuendo);
void ratonPersonaje(Lienzo& l, Animo animo, const Atuendo& atuendo, const Caja& zona);
void cuervo(Lienzo& l, Color plumas);
void policia(Lienzo& l);

}  // namespace tovik::genart
