#include "tools/gensound/efectos.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tovik::gensound::efectos {
namespace {

// A struck piece of metal: inharmonic partials that die away, over a short click.
Senal metal(double hz, double mitad, double segundos, std::uint32_t semilla) {
  Senal s(segundos);
  const double parciales[][2] = {{1.0, 1.0}, {2.76, 0.5}, {5.4, 0.25}, {8.93, 0.12}};
  for (const auto& p : parciales) {
    const double f = hz * p[0];
    if (f > kTasa * 0.45) continue;
    s.suma(tono(segundos, Onda::Seno, f).envuelve(decae(0.001, mitad / p[0] * 1.5)), 0, p[1]);
  }
  Senal clic = ruido(0.008, semilla);
  filtra(clic, Filtro::PasaBanda, 4000, 1.0).envuelve(decae(0.001, 0.002));
  return s.suma(clic, 0, 0.3);
}

// Noise through a low-pass whose cutoff falls: bangs, booms and thuds.
Senal estallido(double segundos, std::uint32_t semilla, double desde, double hasta, double mitad) {
  Senal s = ruido(segundos, semilla);
  filtra(s, Filtro::PasaBajos, [=](double t) { return desde * std::pow(hasta / desde, std::min(1.0, t / segundos)); });
  return s.envuelve(decae(0.002, mitad));
}

// Noise through a band that sweeps: whooshes and swipes.
Senal silbido(double segundos, std::uint32_t semilla, double desde, double hasta, double q) {
  Senal s = ruido(segundos, semilla);
  filtra(s, Filtro::PasaBanda, [=](double t) { return desde * std::pow(hasta / desde, t / segundos); }, q);
  return s.envuelve([=](double t) { return std::sin(std::numbers::pi * t / segundos); });
}

// Rising chirps at random moments: bubbles in paint or water.
struct Burbujas {
  std::uint32_t semilla;
  int cuantas;
  double grave, aguda, subida, largo, ataque, mitad, desde, hasta, ganancia;
};
Senal burbujas(Senal s, const Burbujas& b) {
  Azar azar(b.semilla);
  for (int i = 0; i < b.cuantas; ++i) {
    const double f0 = azar.entre(b.grave, b.aguda), subida = b.subida;
    s.suma(tono(b.largo, Onda::Seno, [f0, subida](double t) { return f0 * (1 + subida * t); })
               .envuelve(decae(b.ataque, b.mitad)),
           azar.entre(b.desde, b.hasta), b.ganancia);
  }
  return s;
}

Senal pitido(double segundos, double hz, Onda onda = Onda::Seno) {
  return tono(segundos, onda, hz).envuelve(adsr(0.004, 0.02, segundos - 0.05, 0.7, 0.025));
}

}  // namespace

Senal botones() {
  Senal s = tono(0.06, Onda::Seno, [](double t) { return 1400 * std::pow(0.5, t / 0.02); });
  s.envuelve(decae(0.001, 0.012));
  Senal clic = ruido(0.01, 11);
  filtra(clic, Filtro::PasaAltos, 2500).envuelve(decae(0.0005, 0.002));
  return s.suma(clic, 0, 0.5);
}

Senal transiciones() { return silbido(0.45, 21, 300, 3500, 2.0).suma(silbido(0.45, 22, 500, 5000, 4.0), 0, 0.5); }

Senal compraPropiedad() {
  // A cash register: the drawer's clack, then its bell.
  Senal s = estallido(0.05, 41, 4000, 800, 0.01);
  s.suma(metal(2093, 0.18, 0.9, 42), 0.04, 0.8).suma(metal(2637, 0.2, 0.86, 43), 0.06, 0.6);
  Senal cajon = estallido(0.25, 44, 1500, 200, 0.05);
  return s.suma(cajon, 0.02, 0.5);
}

Senal lata321() {
  // Three tin-can knocks a second apart, the last higher, cut at 3 s like the count.
  Senal s(3.0);
  for (int i = 0; i < 3; ++i) {
    const double hz = i < 2 ? 660 : 990;
    s.suma(metal(hz, 0.08, 0.5, 51 + std::uint32_t(i)), i * 1.0, 0.8);
    s.suma(pitido(0.18, hz * 1.5, Onda::Triangulo), i * 1.0 + 0.01, 0.35);
  }
  s.m.resize(Senal::muestras(3.0));
  return s;
}

Senal boardMonedas() {
  // Coins landing all over the board.
  Azar azar(61);
  Senal s(0.75);
  for (int i = 0; i < 22; ++i)
    s.suma(metal(azar.entre(1800, 3600), 0.03, 0.12, 62 + std::uint32_t(i)), azar.entre(0, 0.6), azar.entre(0.3, 0.7));
  s.m.resize(Senal::muestras(0.75));
  return s;
}

Senal monedaLata(int llenado) {
  // Shorter than the 100 ms between coins: an empty can rings high, a full one chinks.
  const double hz[] = {1500, 2100, 2900};
  const double mitad[] = {0.025, 0.018, 0.012};
  Senal s = metal(hz[llenado], mitad[llenado], 0.09, 71 + std::uint32_t(llenado));
  if (llenado == 2) s.suma(metal(3700, 0.01, 0.06, 74), 0.02, 0.5);
  s.m.resize(Senal::muestras(0.09));
  return s.envuelve([](double t) { return t > 0.08 ? (0.09 - t) / 0.01 : 1.0; });
}

Senal conteoBilletes(double segundos) {
  // Bills flicked through a counter, one every 45 ms.
  Senal s(segundos);
  for (int i = 0; i * 0.045 < segundos - 0.03; ++i) {
    Senal f = ruido(0.04, 81 + std::uint32_t(i));
    filtra(f, Filtro::PasaBanda, 1800 + 200 * (i % 3), 0.8).envuelve(adsr(0.006, 0.01, 0.005, 0.6, 0.015));
    s.suma(f, i * 0.045, 1);
  }
  s.m.resize(Senal::muestras(segundos));
  return s;
}

Senal disparoCierre() {
  Senal s = estallido(0.7, 91, 6000, 150, 0.06);
  s.suma(tono(0.3, Onda::Seno, [](double t) { return 120 * std::pow(0.5, t / 0.1); }).envuelve(decae(0.002, 0.06)), 0, 0.9);
  return s.suma(estallido(0.4, 92, 2500, 200, 0.06), 0.18, 0.3);  // its echo
}

Senal conteoMonedas(double segundos) {
  // A coin every 30 ms, one for each tick of the count.
  Senal s(segundos);
  Azar azar(101);
  for (int i = 0; i * 0.03 < segundos - 0.05; ++i)
    s.suma(metal(azar.entre(2400, 3400), 0.012, 0.05, 102 + std::uint32_t(i)), i * 0.03, 0.6);
  s.m.resize(Senal::muestras(segundos));
  return s;
}

Senal entradaRaton() {
  Senal s = silbido(0.4, 111, 400, 2500, 1.5);
  Senal chillido = tono(0.12, Onda::Triangulo, [](double t) { return 2400 + 900 * std::sin(t * 90); });
  return s.suma(chillido.envuelve(adsr(0.01, 0.03, 0.05, 0.6, 0.03)), 0.28, 0.4);
}

Senal salidaRaton() { return silbido(0.4, 121, 2500, 300, 1.5).suma(silbido(0.3, 122, 1200, 200, 3), 0.1, 0.4); }

Senal disparos() {
  // Three pistol shots, 300 ms apart, in a 900 ms sound the gunslinger repeats.
  Senal s(0.9);
  for (int i = 0; i < 3; ++i) s.suma(estallido(0.29, 131 + std::uint32_t(i), 5000, 250, 0.055), i * 0.3, 1);
  s.m.resize(Senal::muestras(0.9));
  return s;
}

Senal mecha() {
  // A fizzing fuse; it restarts every 200 ms.
  Senal s = ruido(0.25, 141);
  filtra(s, Filtro::PasaAltos, 2500);
  filtra(s, Filtro::PasaBajos, 7000);
  Azar azar(142);
  return s.envuelve([&azar](double t) { return (0.75 + 0.25 * (azar.entre(0, 1) > 0.9)) * std::min(1.0, (0.25 - t) / 0.03); });
}

Senal explosion() {
  Senal s = estallido(1.2, 151, 3000, 80, 0.18);
  return s.suma(tono(0.6, Onda::Seno, [](double t) { return 70 * std::pow(0.5, t / 0.3); }).envuelve(decae(0.003, 0.15)), 0,
                1.2);
}

Senal martillo() {
  // A drill hammering 40 times in 1.75 s; it plays four times over, 7 s, as long as a
  // drill runs. Whole cycles, each from silence, so the repeats join without a seam.
  const double largo = 1.75, golpe = 40 / largo;
  Senal golpes = ruido(largo, 161);
  filtra(golpes, Filtro::PasaBajos, 1800);
  golpes.envuelve([golpe](double t) { return std::pow(0.5 * (1 - std::cos(2 * std::numbers::pi * golpe * t)), 3); });
  Senal motor = tono(largo, Onda::Cuadrada, 112);
  filtra(motor, Filtro::PasaBajos, 600);
  return golpes.suma(motor, 0, 0.3);
}

Senal misiles() {
  Senal s = silbido(0.9, 171, 200, 4000, 0.8);
  Senal rugido = estallido(0.9, 172, 500, 100, 0.4);
  return s.suma(rugido, 0, 0.8);
}

Senal reloj() {
  // Hurry up: a ticking clock, faster toward its end, and a double ring.
  Senal s(2.0);
  double t = 0;
  for (int i = 0; t < 1.6; ++i) {
    s.suma(tono(0.04, Onda::Seno, i % 2 ? 2200 : 1700).envuelve(decae(0.002, 0.008)), t, 0.8);
    t += std::max(0.12, 0.25 - i * 0.012);
  }
  s.suma(pitido(0.12, 1760, Onda::Cuadrada), 1.65, 0.25).suma(pitido(0.12, 1760, Onda::Cuadrada), 1.82, 0.25);
  s.m.resize(Senal::muestras(2.0));
  return s;
}

Senal ratonComputadora() {
  // The auto-play mouse: clicks and a computer's bleeps.
  Senal s(0.6);
  const double notas[] = {880, 1320, 1100, 1760};
  for (int i = 0; i < 4; ++i) s.suma(pitido(0.08, notas[i], Onda::Cuadrada), 0.1 + i * 0.11, 0.3);
  s.suma(botones(), 0, 0.8).suma(botones(), 0.5, 0.6);
  return s;
}

Senal salpicadura() {
  Senal s = estallido(0.5, 191, 5000, 600, 0.08);
  return burbujas(s, {.semilla = 192, .cuantas = 6, .grave = 500, .aguda = 1100, .subida = 8, .largo = 0.06,
                      .ataque = 0.003, .mitad = 0.015, .desde = 0.05, .hasta = 0.35, .ganancia = 0.4});
}

Senal rodillo() {
  // A paint roller across the screen: a wet rumble that rolls in and out.
  Senal s = ruido(1.4, 201);
  filtra(s, Filtro::PasaBajos, [](double t) { return 600 + 400 * std::sin(t * 9); });
  return s.envuelve([](double t) { return std::sin(std::numbers::pi * t / 1.4) * (0.75 + 0.25 * std::sin(t * 40)); });
}

Senal congelacion() {
  // Ice spreading over the clock: 2.3 s of shimmer and crackle.
  const double largo = 2.3;
  Senal s(largo);
  const double tonos[] = {2637, 3136, 3520, 4186};
  for (int i = 0; i < 4; ++i) {
    const double f = tonos[i];
    s.suma(tono(largo, Onda::Seno, [f, i](double t) { return f * (1 + 0.01 * std::sin(t * (5 + i))); }), 0, 0.15);
  }
  s.envuelve(adsr(0.4, 0.3, 1.2, 0.7, 0.4));
  Senal hielo = ruido(largo, 211);
  filtra(hielo, Filtro::PasaAltos, 5000);
  Azar azar(212);
  hielo.envuelve([&azar](double) { return azar.entre(0, 1) > 0.997 ? 1.0 : 0.05; });
  return s.suma(hielo, 0, 1);
}

Senal especialLleno() {
  // A meter filled up: a rising chime arpeggio.
  Senal s(0.7);
  const double notas[] = {1047, 1319, 1568, 2093};
  for (int i = 0; i < 4; ++i) s.suma(metal(notas[i], 0.12, 0.45, 221 + std::uint32_t(i)), i * 0.07, 0.5);
  s.m.resize(Senal::muestras(0.7));
  return s;
}

Senal hambre() {
  // A rumbling stomach.
  Senal s = tono(1.2, Onda::Sierra, [](double t) { return 70 + 25 * std::sin(t * 7) + 10 * std::sin(t * 31); });
  filtra(s, Filtro::PasaBajos, 400);
  Senal gorgoteo = ruido(1.2, 231);
  filtra(gorgoteo, Filtro::PasaBanda, [](double t) { return 250 + 150 * std::sin(t * 13); }, 4);
  return s.suma(gorgoteo, 0, 1.5).envuelve(adsr(0.15, 0.3, 0.5, 0.8, 0.25));
}

Senal comiendo() {
  Senal s(0.9);
  for (int i = 0; i < 3; ++i) {
    Senal mordida = ruido(0.16, 241 + std::uint32_t(i));
    filtra(mordida, Filtro::PasaBanda, 1500 - 250 * i, 0.7).envuelve(adsr(0.01, 0.04, 0.05, 0.6, 0.06));
    s.suma(mordida, i * 0.28, 1);
  }
  return s;
}

Senal maquinaExpendedora() {
  // The vending machine's motor turns, then the item drops with a clunk.
  Senal motor = tono(1.1, Onda::Sierra, [](double t) { return 95 + 10 * std::sin(t * 3); });
  filtra(motor, Filtro::PasaBajos, 700).envuelve(adsr(0.1, 0.1, 0.75, 0.8, 0.15));
  Senal s(1.5);
  s.suma(motor, 0, 0.6);
  s.suma(estallido(0.35, 251, 900, 80, 0.06), 1.1, 1.2).suma(metal(400, 0.05, 0.3, 252), 1.12, 0.4);
  return s;
}

Senal monedasInsuficientes() {
  Senal s(0.45);
  s.suma(pitido(0.15, 220, Onda::Cuadrada), 0, 0.5).suma(pitido(0.2, 185, Onda::Cuadrada), 0.2, 0.5);
  filtra(s, Filtro::PasaBajos, 2500);
  return s;
}

Senal combinacion() {
  Senal s(0.5);
  s.suma(metal(1568, 0.1, 0.35, 261), 0, 0.6).suma(metal(2349, 0.12, 0.4, 262), 0.08, 0.6);
  s.m.resize(Senal::muestras(0.5));
  return s;
}

Senal swip() { return silbido(0.15, 271, 800, 5000, 1.2); }

Senal bombaReal() {
  // The big bomb: a deeper, longer blast than the coin bombs, with debris falling after.
  Senal s = estallido(2.0, 281, 2500, 50, 0.35);
  s.suma(tono(1.2, Onda::Seno, [](double t) { return 55 * std::pow(0.5, t / 0.5); }).envuelve(decae(0.004, 0.3)), 0, 1.3);
  Azar azar(282);
  for (int i = 0; i < 10; ++i)
    s.suma(estallido(0.08, 283 + std::uint32_t(i), 3000, 800, 0.015), azar.entre(0.4, 1.6), azar.entre(0.05, 0.15));
  return s;
}

Senal sirena(double segundos) {
  // Wailing up and down once a second, with the light sweeping across the board.
  Senal s = tono(segundos, Onda::Sierra, [](double t) { return 750 + 180 * std::sin(2 * std::numbers::pi * t); });
  filtra(s, Filtro::PasaBajos, 2500);
  return s.envuelve(adsr(0.1, 0.1, segundos - 0.5, 0.9, 0.3));
}

Senal pasos(double segundos, double cada) {
  Senal s(segundos);
  for (int i = 0; i * cada < segundos - 0.2; ++i)
    s.suma(estallido(0.15, 291 + std::uint32_t(i), 700, 100, 0.03), i * cada, i % 2 ? 0.8 : 1.0);
  return s;
}

Senal aguaTocada() {
  Senal s = estallido(0.4, 301, 2500, 400, 0.07);
  return burbujas(s, {.semilla = 302, .cuantas = 5, .grave = 400, .aguda = 900, .subida = 10, .largo = 0.08,
                      .ataque = 0.004, .mitad = 0.02, .desde = 0.02, .hasta = 0.25, .ganancia = 0.5});
}

Senal movimientoAgua() {
  // The rising water laps: slow swells of filtered noise.
  Senal s = ruido(2.0, 311);
  filtra(s, Filtro::PasaBajos, [](double t) { return 350 + 250 * std::sin(t * 4); });
  return s.envuelve([](double t) { return std::pow(std::sin(std::numbers::pi * t / 2.0), 2); });
}

Senal ayuda() {
  // The adviser steps in: a friendly two-note bell.
  Senal s(0.9);
  s.suma(metal(1319, 0.18, 0.6, 321), 0, 0.6).suma(metal(1760, 0.22, 0.7, 322), 0.15, 0.6);
  s.m.resize(Senal::muestras(0.9));
  return s;
}

Senal lluvia(double segundos) {
  // Steady rain with drops; the noise and the drops both wrap, so the loop has no seam.
  const std::size_t n = Senal::muestras(segundos);
  Senal fondo = ruido(segundos + 0.6, 331);
  filtra(fondo, Filtro::PasaBajos, 3500);
  filtra(fondo, Filtro::PasaAltos, 400);
  Senal s(segundos);
  // The filters' settling half second is skipped; the last 100 ms cross-fade into the start.
  const std::size_t salto = Senal::muestras(0.4), cruce = Senal::muestras(0.1);
  for (std::size_t i = 0; i < n; ++i) s.m[i] = fondo.m[salto + i];
  for (std::size_t i = 0; i < cruce; ++i) {
    const float g = float(i) / float(cruce);
    s.m[i] = s.m[i] * g + fondo.m[salto + n + i] * (1 - g);
  }
  Azar azar(332);
  for (int i = 0; i < int(segundos * 14); ++i) {
    const double en = azar.entre(0, segundos), f0 = azar.entre(1500, 4500);
    Senal gota = tono(0.03, Onda::Seno, [f0](double t) { return f0 * (1 - 6 * t); }).envuelve(decae(0.001, 0.006));
    for (std::size_t k = 0; k < gota.m.size(); ++k) s.m[(Senal::muestras(en) + k) % n] += gota.m[k] * 0.15f;
  }
  return s;
}

}  // namespace tovik::gensound::efectos
