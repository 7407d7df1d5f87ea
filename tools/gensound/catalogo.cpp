/*
 * Builds the one list that ties each sound's file name to the function that makes it. Entries hold
 * recipes, not samples: nothing is synthesised until a caller runs `hace` with a soundfont path.
 * Effects ignore that path and yield mono, while scores are rendered through it. A few entries are
 * written out by hand because they mix a score with a synthesised effect, or file an effect under
 * music.
 */
#include "tools/gensound/catalogo.hpp"

#include "tools/gensound/efectos.hpp"

namespace tovik::gensound {
namespace {

// Adapts a mono generator to the common signature: its signal goes to the left channel and the
// right stays empty, which marks it as mono. The generator is moved into the lambda, so the entry
// owns it.
Sonido efecto(std::string nombre, std::function<Senal()> hace) {
  return {"toviksounds/" + std::move(nombre), Clase::Efecto,
          [hace = std::move(hace)](const std::string&) { return Estereo{hace(), {}}; }};
}

// Takes a function returning the score, not the score itself, so composing also waits until the
// sound is asked for. `bucle` is stored and passed on to interpreta.
Sonido musica(std::string nombre, std::function<Partitura()> partitura, bool bucle) {
  return {"toviksounds/" + std::move(nombre), Clase::Musica,
          [partitura = std::move(partitura), bucle](const std::string& sf) { return interpreta(partitura(), sf, bucle); }};
}

}  // namespace

const std::vector<Sonido>& catalogo() {
  using namespace efectos;
  // Built once, on the first call, and kept until the program ends, so the returned reference
  // stays valid.
  static const std::vector<Sonido> lista = [] {
    // Generators without parameters are passed by name; those that need a value are wrapped in a
    // lambda that fixes it. The name with \xC3\xAD is split into two literals because a hex escape
    // takes in every hex digit that follows, and the "a" would become part of it. An "n" is no hex
    // digit, so the other accented names need no split.
    std::vector<Sonido> l{
        efecto("Fx1 - Botones.mp3", botones),
        efecto("FX2 - Menu Transiciones.mp3", transiciones),
        efecto("FX4 - Compra Propiedad.mp3", compraPropiedad),
        efecto("FX5 - Lata 3-2-1.mp3", lata321),
        efecto("FX6 - Board Monedas.mp3", boardMonedas),
        efecto("FX10 - Monedas Lata Vac\xC3\xAD" "a.mp3", [] { return monedaLata(0); }),
        efecto("FX10 - Monedas Lata Media.mp3", [] { return monedaLata(1); }),
        efecto("FX10 - Monedas Lata Full.mp3", [] { return monedaLata(2); }),
        efecto("FX12 - Conteo Billetes.mp3", [] { return conteoBilletes(0.5); }),
        // The tally's counts run 30 ticks: 900 ms.
        efecto("FX14 - Recuento Final (Disparos 2).mp3", disparoCierre),
        efecto("FX14 - Recuento Final (Conteo Monedas 2).mp3", [] { return conteoMonedas(0.9); }),
        efecto("FX14 - Recuento Finale Conteo Billetes.mp3", [] { return conteoBilletes(0.9); }),
        efecto("FX15 - Entrada Raton.mp3", entradaRaton),
        efecto("FX15 - Salida Rato\xCC\x81n.mp3", salidaRaton),
        efecto("FX16 - Disparos 1.mp3", disparos),
        efecto("FX17 - Mecha Bomba.mp3", mecha),
        efecto("FX18 - Explosion.mp3", explosion),
        efecto("FX19 - THammer.mp3", martillo),
        efecto("FX20 - Misiles.mp3", misiles),
        efecto("FX21 - Reloj.mp3", reloj),
        efecto("FX22 - Rato\xCC\x81n Computadora.mp3", ratonComputadora),
        efecto("FX23 - Salpicadura Pintura.mp3", salpicadura),
        efecto("FX24 - Rolo Pintura.mp3", rodillo),
        efecto("FX25 - Congelacion.mp3", congelacion),
        efecto("FX27 - Especial Lleno (Opcion 2).mp3", especialLleno),
        efecto("FX28 - Hambre.mp3", hambre),
        efecto("FX29 - Comiendo.mp3", comiendo),
        efecto("FX30 - Vending Machine 1.mp3", maquinaExpendedora),
        efecto("FX31 Monedas Insuficientes.mp3", monedasInsuficientes),
        efecto("FX33 - Combinacio\xCC\x81n.mp3", combinacion),
        efecto("FX Swip.mp3", swip),
        efecto("FX La real bomba.mp3", bombaReal),
        efecto("sirenapolicia.mp3", [] { return sirena(4.0); }),
        efecto("aguatocada.mp3", aguaTocada),
        efecto("movimientoagua.mp3", movimientoAgua),
        efecto("sonidoayuda.mp3", ayuda),
        // Rain loops on a music channel.
        {"toviksounds/lluvia1.mp3", Clase::Musica, [](const std::string&) { return Estereo{lluvia(6.0), {}}; }},
        musica("tovik_soundtrack.mp3", soundtrack, true),
        musica("tovik_historia.mp3", historia, true),
        musica("arrestado.mp3", jingleArresto, false),
    };
    // n is captured by value: the lambda runs long after the loop variable is gone. The names run
    // from tema1.mp3 to tema6.mp3.
    for (int n = 1; n <= 6; ++n) l.push_back(musica("tema" + std::to_string(n) + ".mp3", [n] { return tema(n); }, true));
    // The police jingle carries the siren; the walk-in, the policeman's steps.
    l.push_back({"toviksounds/cinemapolicia.mp3", Clase::Musica, [](const std::string& sf) {
                   Estereo e = interpreta(jinglePolicia(), sf, false);
                   return e.suma(sirena(10.8), 0.3, 0.05);
                 }});
    l.push_back({"toviksounds/caminatapolicia.mp3", Clase::Musica, [](const std::string& sf) {
                   Estereo e = interpreta(caminataPolicia(), sf, false);
                   // A step every 0.625 s, none starting in the last 0.2 s: 16 steps, the last at
                   // 9.375 s.
                   return e.suma(pasos(10.0, 0.625), 0, 0.5);
                 }});
    return l;
  }();
  return lista;
}

}  // namespace tovik::gensound
