#pragma once
// The game's effects, each a recipe on the small synthesizer, cut to the moment it
// accompanies (a coin into the can lasts less than the 100 ms refill, a count as long as
// the count, the police jingle as long as the police film).
#include "tools/gensound/musica.hpp"
#include "tools/gensound/senal.hpp"

namespace tovik::gensound::efectos {

Senal botones();
Senal transiciones();
Senal compraPropiedad();
Senal lata321();
Senal boardMonedas();
Senal monedaLata(int llenado);  // 0 empty, 1 half, 2 full
Senal conteoBilletes(double segundos);
Senal disparoCierre();
Senal conteoMonedas(double segundos);
Senal entradaRaton();
Senal salidaRaton();
Senal disparos();
Senal mecha();
Senal explosion();
Senal martillo();
Senal misiles();
Senal reloj();
Senal ratonComputadora();
Senal salpicadura();
Senal rodillo();
Senal congelacion();
Senal especialLleno();
Senal hambre();
Senal comiendo();
Senal maquinaExpendedora();
Senal monedasInsuficientes();
Senal combinacion();
Senal swip();
Senal bombaReal();
Senal sirena(double segundos);
Senal pasos(double segundos, double cada);
Senal aguaTocada();
Senal movimientoAgua();
Senal ayuda();
Senal lluvia(double segundos);  // loops: its end runs into its start

}  // namespace tovik::gensound::efectos
