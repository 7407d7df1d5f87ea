#pragma once
// What the power-ups tell the scene, beside the board's own events. Times are model
// milliseconds from the event's `t`; positions are in the 320 by 480 design space.
#include <cstdint>
#include <string>

namespace tovik::play::especiales {

enum class Efecto {
  Medidor,         // a kind; b meter value in tenths (may exceed 10)
  TextoMedidor,    // a kind 4 or 5; texto: the pause panel's percentage
  IconoPulsa,      // a icon 1..4 (bomb, rockets, roller, gunslinger): to 0.5 in 400 ms and back
  IconoImagen,     // a icon; b fill picture 1..10 (10 the full one)
  IconosCrecen,    // b 43: the four icons grow to 0.43 (370 ms); b 40: back to 0.4
  IconosArranque,  // the four icons run their start animation (1200 ms), rest on 10 %
  Flecha,          // a icon: the arrow blinks every 500 ms, 7 times; gone after 3700 ms
  Sonido,          // a channel, b the one taken while a is busy (0 none); texto file
  SonidoPara,      // a channel stops
  OcultaBarras,    // icon bars and can hidden; ms > 0: they fade back (570 ms) after ms; b 1: icons stay hidden
  FondoDestella,   // the flashing background runs while a power-up runs
  Dinero,          // a: the money counter shows this (rat bonus)
  Explosion,       // c,r: a bomb coin's blast sprite (700 ms, then sinks and fades 680 ms)
  RatonEntra,      // a personaje (see Personaje), x,y where it rests; ms the entry
  RatonSale,       // a personaje; ms the exit; x where it goes (0: off the left edge, fading)
  BombaGrande,     // x,y: the big bomb stands here (entry or drag)
  Chispas,         // x,y: two fuse sparks at the bomb
  BombaEstalla,    // the big bomb's burst and explosion at (160, 280); the bomb is gone
  Misil,           // c: a rocket coin's missile flies up its column (270 ms)
  CapaCohetes,     // the rockets layer is emptied
  CohetePuesto,    // a rocket index; x,y
  CuentaCohete,    // a: the countdown shows this
  CohetesVuelan,   // every rocket flies to x -300 (370 ms); the countdown hides
  Disparo,         // c,r: a shot mark
  CapaDisparos,    // the shots layer is emptied; delay from t
  Escenario,       // a: the stage picture's alpha in hundredths
  Salpicadura,     // c,r; a colour: a roller coin's splash falls (370 ms after 500 ms)
  Pintada,         // c,r; a colour: the painted look in that colour's tint
  PinturaFija,     // c,r; a colour: the coin takes the colour and its plain look
  CapaPintura,     // the paint layer is emptied; delay from t
  Paleta,          // a 1 shown, 0 hidden
  Rodillo,         // a colour: the paint sheet, roller and drips of the icon roller
  MasTres,         // the "+3" popup by the clock; a: the clock now
  RelojCongelado,  // a 1 the frozen-clock icon fades in, 0 it fades out; b seconds frozen
  RelojGrande,     // the big frozen clock's flight (1400 ms)
  TaladroBarra,    // a: width in px (0..320, may run past); ms > 0: shrinks to 0 over ms
  TaladroBaja,     // the drill rat drops in and drills (370 ms); ms the drill's length
  TaladroSube,     // the drill rat leaves (370 ms)
  RatonTaladroX,   // x: the drill rat's place after a tilt
  Sacude,          // a shake prompt: ms between blinks, a blinks
  SacudeFin,       // the prompt stops and goes
  Temblor,         // x,y: the board's offset from its rest place
  RatonAuto,       // the auto-play mouse plays its sequence
};

// Who enters or leaves in RatonEntra and RatonSale.
enum Personaje { kRatonBomba = 1, kRatonMisil, kCaraPistolero, kRatonPistolero, kRatonAutomatico };

struct EventoEspecial {
  std::int64_t t = 0;
  Efecto kind = Efecto::Medidor;
  int c = 0, r = 0;
  int a = 0, b = 0;
  int x = 0, y = 0;
  int delay = 0, ms = 0;
  std::string texto{};
};

}  // namespace tovik::play::especiales
