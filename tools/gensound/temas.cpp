// The game's music: each piece is a style (key, scale, tempo, chords, instruments and
// grooves) from which the parts are written bar by bar; the melody is a short motif of
// our own, repeated and answered over the chords, drawn from a seed so it never changes.
#include <string>

#include "tools/gensound/musica.hpp"

namespace tovik::gensound {
namespace {

constexpr int kBateria = 9;
enum Canal { kMelodia = 0, kAcordes = 1, kBajo = 2, kColchon = 3, kContra = 4 };

// General MIDI programs (0-based) and drum keys.
enum Programa {
  kPiano = 0, kPianoElectrico = 4, kCelesta = 8, kVibrafono = 11, kMarimba = 12, kOrgano = 16,
  kArmonica = 22, kGuitarraNylon = 24, kGuitarraAcero = 25, kGuitarraJazz = 26, kGuitarraLimpia = 27,
  kGuitarraSaturada = 29, kBajoAcustico = 32, kBajoDedos = 33, kBajoPua = 34, kBajoSinTrastes = 35,
  kBajoSinte = 38, kViolonchelo = 42, kPizzicato = 45, kArpa = 46, kTimbales = 47, kCuerdas = 48,
  kCuerdasLentas = 49, kTrompeta = 56, kTrombon = 57, kTuba = 58, kMetales = 61, kSaxoAlto = 65,
  kSaxoTenor = 66, kFagot = 70, kClarinete = 71, kFlauta = 73, kSierra = 81, kColchonCalido = 89,
};
enum Golpe {
  kBombo = 36, kAro = 37, kCaja = 38, kPalmas = 39, kTomBajo = 45, kHatCerrado = 42, kHatAbierto = 46,
  kPlatillo = 49, kRide = 51, kPandereta = 54, kCencerro = 56, kCongaAlta = 62, kCongaBaja = 64,
  kMaracas = 70, kTimbal = 47,
};

const std::array<int, 7> kMayor{0, 2, 4, 5, 7, 9, 11};
const std::array<int, 7> kMenor{0, 2, 3, 5, 7, 8, 10};
const std::array<int, 7> kDorico{0, 2, 3, 5, 7, 9, 10};
const std::array<int, 7> kMixolidio{0, 2, 4, 5, 7, 9, 10};

struct Estilo {
  double bpm = 110;
  int tonica = 60;
  std::array<int, 7> escala = kMayor;
  std::vector<int> progresion{0, 3, 4, 0};  // chord degree per bar
  int compases = 16;
  int melodia = kPiano, acordes = kGuitarraLimpia, bajo = kBajoDedos, colchon = -1, contra = -1;
  // 16 steps a bar: 'x' accent, 'o' soft, '.' nothing.
  std::string bombo = "x.......x.......", caja = "....x.......x...", hat = "x.x.x.x.x.x.x.x.";
  std::string percusion = "................";
  int golpePercusion = kPandereta;
  std::string ritmoBajo = "R.......R...F...";  // R root, F fifth, O octave, T third
  std::string ritmoAcordes = "....x.......x...";
  double densidad = 0.5;  // chance of a melody note on an eighth
  int registro = 72;
  std::uint32_t semilla = 1;
  bool septimas = false;
  bool swing = false;
  bool baterias = true;
};

class Compositor {
 public:
  explicit Compositor(const Estilo& e) : e_(e), azar_(e.semilla) {
    p_.bpm = e.bpm;
    p_.tiempos = e.compases * 4.0;
    p_.programas[kMelodia] = e.melodia;
    p_.programas[kAcordes] = e.acordes >= 0 ? e.acordes : 0;
    p_.programas[kBajo] = e.bajo;
    p_.programas[kColchon] = e.colchon >= 0 ? e.colchon : 0;
    p_.programas[kContra] = e.contra >= 0 ? e.contra : 0;
    p_.volumenes = {110, 80, 105, 70, 85};
    p_.paneos = {64, 44, 64, 84, 90};
  }

  Partitura escribe() {
    for (int c = 0; c < e_.compases; ++c) {
      bateria(c);
      bajo(c);
      acordes(c);
    }
    melodia();
    return p_;
  }

 private:
  int grado(int compas) const { return e_.progresion[std::size_t(compas) % e_.progresion.size()]; }
  // The key of scale degree d (0 = the tonic, may be negative or past 7) from `base`.
  int tecla(int d, int base) const {
    const int octava = d >= 0 ? d / 7 : -((-d + 6) / 7);
    return base + 12 * octava + e_.escala[std::size_t(d - 7 * octava)];
  }
  double paso(int compas, int s) const {
    double t = compas * 4.0 + s * 0.25;
    if (e_.swing && s % 4 == 2) t += 0.08;
    return t;
  }

  void bateria(int c) {
    if (!e_.baterias) return;
    const bool relleno = c % 8 == 7;
    for (int s = 0; s < 16; ++s) {
      auto golpe = [&](const std::string& patron, int key) {
        const char v = patron[std::size_t(s)];
        if (v != '.') p_.nota(paso(c, s), 0.25, kBateria, key, v == 'x' ? 100 : 64);
      };
      golpe(e_.bombo, kBombo);
      golpe(e_.hat, kHatCerrado);
      golpe(e_.percusion, e_.golpePercusion);
      if (relleno && s >= 12)
        p_.nota(paso(c, s), 0.25, kBateria, s % 2 ? kTomBajo : kCaja, 70 + 8 * (s - 12));
      else
        golpe(e_.caja, kCaja);
    }
    if (c % 8 == 0) p_.nota(paso(c, 0), 1, kBateria, kPlatillo, c == 0 ? 70 : 95);
  }

  void bajo(int c) {
    const int raiz = grado(c);
    for (int s = 0; s < 16; ++s) {
      const char v = e_.ritmoBajo[std::size_t(s)];
      if (v == '.') continue;
      int fin = s + 1;
      while (fin < 16 && e_.ritmoBajo[std::size_t(fin)] == '.') ++fin;
      int d = raiz;
      if (v == 'F') d = raiz + 4;
      if (v == 'T') d = raiz + 2;
      if (v == 'O') d = raiz + 7;
      p_.nota(paso(c, s), (fin - s) * 0.25 * 0.9, kBajo, tecla(d, e_.tonica - 24), v == 'R' ? 100 : 85);
    }
  }

  void acordes(int c) {
    const int raiz = grado(c);
    std::vector<int> tonos{raiz, raiz + 2, raiz + 4};
    if (e_.septimas) tonos.push_back(raiz + 6);
    // Close voicing around middle C: each tone folded into one octave above G3.
    auto voz = [&](int d) {
      int k = tecla(d, e_.tonica - 12);
      while (k < 55) k += 12;
      while (k > 67) k -= 12;
      return k;
    };
    if (e_.acordes >= 0) {
      for (int s = 0; s < 16; ++s) {
        if (e_.ritmoAcordes[std::size_t(s)] == '.') continue;
        int fin = s + 1;
        while (fin < 16 && e_.ritmoAcordes[std::size_t(fin)] == '.' && fin - s < 4) ++fin;
        for (int d : tonos) p_.nota(paso(c, s), (fin - s) * 0.25 * 0.8, kAcordes, voz(d), 72);
      }
    }
    if (e_.colchon >= 0)
      for (int d : tonos) p_.nota(c * 4.0, 4, kColchon, voz(d), 60);
  }

  // A two-bar motif: onsets on eighths and the steps between its notes.
  struct Motivo {
    std::vector<int> ataques;  // in eighths, 0..15
    std::vector<int> pasos;
  };
  Motivo motivo() {
    Motivo m;
    for (int o = 0; o < 16; ++o) {
      const bool fuerte = o % 4 == 0;
      if (o == 15) break;  // a breath before the next motif
      if (azar_.entre(0, 1) < (fuerte ? e_.densidad + 0.3 : e_.densidad)) m.ataques.push_back(o);
    }
    if (m.ataques.empty() || m.ataques[0] != 0) m.ataques.insert(m.ataques.begin(), 0);
    static const int saltos[] = {-2, -1, -1, 0, 1, 1, 2, 3, -3};
    for (std::size_t i = 0; i < m.ataques.size(); ++i) m.pasos.push_back(saltos[azar_.entero(0, 8)]);
    return m;
  }

  int acordeMasCercano(int d, int raiz) const {
    for (int delta : {0, -1, 1, -2, 2, -3, 3}) {
      const int r = ((d + delta - raiz) % 7 + 7) % 7;
      if (r == 0 || r == 2 || r == 4) return d + delta;
    }
    return d;
  }

  void frase(const Motivo& m, int compas, int inicio, int instrumento, int base, int fuerza) {
    int d = inicio;
    for (std::size_t i = 0; i < m.ataques.size(); ++i) {
      d = std::clamp(d + m.pasos[i], -3, 10);
      const int o = m.ataques[i];
      const int c = compas + o / 8;
      const int s = (o % 8) * 2;
      if (s % 4 == 0) d = acordeMasCercano(d, grado(c));
      const int siguiente = i + 1 < m.ataques.size() ? m.ataques[i + 1] : 16;
      p_.nota(paso(c, s), (siguiente - o) * 0.5 * 0.92, instrumento, tecla(d, base), fuerza + azar_.entero(-6, 6));
    }
  }

  void melodia() {
    // A A' B A'' in eight bars, then the second half answers with a new B.
    const Motivo a = motivo(), b = motivo(), b2 = motivo();
    for (int c = 0; c < e_.compases; c += 8) {
      const bool segunda = (c / 8) % 2 == 1;
      frase(a, c, 2, kMelodia, e_.registro - 12, 96);
      frase(a, c + 2, 4, kMelodia, e_.registro - 12, 92);
      frase(segunda ? b2 : b, c + 4, 5, kMelodia, e_.registro - 12, 96);
      frase(a, c + 6, 0, kMelodia, e_.registro - 12, 90);
      if (e_.contra >= 0 && segunda) frase(b, c + 2, 2, kContra, e_.registro - 24, 70);
    }
  }

  const Estilo& e_;
  Azar azar_;
  Partitura p_;
};

Partitura compone(const Estilo& e) { return Compositor(e).escribe(); }

}  // namespace

Partitura soundtrack() {
  Estilo e;  // the menus: funky and bright
  e.bpm = 112; e.tonica = 65; e.escala = kMayor; e.progresion = {0, 5, 1, 4};
  e.melodia = kSaxoAlto; e.acordes = kGuitarraLimpia; e.bajo = kBajoDedos; e.contra = kMetales;
  e.bombo = "x..x..x...x.x..."; e.caja = "....x..o....x..o"; e.hat = "x.xxx.xxx.xxx.xx";
  e.ritmoBajo = "R..R..F.O..R.T.F"; e.ritmoAcordes = "..x...x...x...x.";
  e.septimas = true; e.densidad = 0.45; e.registro = 77; e.semilla = 1101;
  return compone(e);
}

Partitura tema(int escenario) {
  Estilo e;
  switch (escenario) {
    case 1:  // the street: harmonica and an acoustic shuffle
      e.bpm = 100; e.tonica = 67; e.escala = kMixolidio; e.progresion = {0, 0, 3, 0, 4, 3, 0, 4};
      e.melodia = kArmonica; e.acordes = kGuitarraAcero; e.bajo = kBajoAcustico;
      e.bombo = "x.......x.x....."; e.caja = "....x.......x..."; e.hat = "x.x.x.x.x.x.x.x.";
      e.ritmoBajo = "R...F...O...F..."; e.ritmoAcordes = "x.x.x.x.x.x.x.x."; e.swing = true;
      e.densidad = 0.4; e.registro = 74; e.semilla = 201;
      break;
    case 2:  // the market: synth pop on four to the floor
      e.bpm = 124; e.tonica = 57; e.escala = kMenor; e.progresion = {0, 5, 2, 6};
      e.melodia = kSierra; e.acordes = kPianoElectrico; e.bajo = kBajoSinte; e.colchon = kColchonCalido;
      e.bombo = "x...x...x...x..."; e.caja = "....x.......x..."; e.hat = "..x...x...x...x.";
      e.ritmoBajo = "R.R.R.R.R.R.F.F."; e.ritmoAcordes = "...x..x....x..x.";
      e.densidad = 0.5; e.registro = 76; e.semilla = 302;
      break;
    case 3:  // downtown at night: vibraphone over a swing ride
      e.bpm = 96; e.tonica = 62; e.escala = kDorico; e.progresion = {0, 3, 0, 3, 1, 4, 0, 6};
      e.melodia = kVibrafono; e.acordes = kGuitarraJazz; e.bajo = kBajoAcustico; e.contra = kSaxoTenor;
      e.bombo = "x.........x....."; e.caja = "........o......."; e.hat = "x...x.x.x...x.x.";
      e.percusion = "....x.......x..."; e.golpePercusion = kAro;
      e.ritmoBajo = "R...T...F...T..."; e.ritmoAcordes = "x.....x.....x..."; e.swing = true;
      e.septimas = true; e.densidad = 0.45; e.registro = 74; e.semilla = 403;
      break;
    case 4:  // the docks: a driving rock beat
      e.bpm = 140; e.tonica = 64; e.escala = kMenor; e.progresion = {0, 5, 6, 0, 0, 5, 3, 4};
      e.melodia = kGuitarraSaturada; e.acordes = kOrgano; e.bajo = kBajoPua;
      e.bombo = "x.x.....x.x....."; e.caja = "....x.......x..."; e.hat = "x.x.x.x.x.x.x.x.";
      e.ritmoBajo = "R.R.R.R.R.R.R.R."; e.ritmoAcordes = "x.......x.......";
      e.densidad = 0.4; e.registro = 76; e.semilla = 504;
      break;
    case 5:  // the beach: trumpet, piano montuno and congas
      e.bpm = 118; e.tonica = 58; e.escala = kMayor; e.progresion = {0, 3, 4, 3};
      e.melodia = kTrompeta; e.acordes = kPiano; e.bajo = kBajoSinTrastes; e.contra = kMarimba;
      e.bombo = "x.....x.x.....x."; e.caja = "................"; e.hat = "x.x.x.x.x.x.x.x.";
      e.percusion = "..x..x.x..x..x.x"; e.golpePercusion = kCongaAlta;
      e.ritmoBajo = "R.....F.....R..."; e.ritmoAcordes = "x..x..x...x..x..";
      e.densidad = 0.5; e.registro = 74; e.semilla = 605;
      break;
    default:  // the hills of the rich: strings, flute and harp
      e.bpm = 108; e.tonica = 60; e.escala = kMayor; e.progresion = {0, 4, 5, 3, 0, 3, 1, 4};
      e.melodia = kFlauta; e.acordes = kArpa; e.bajo = kPizzicato; e.colchon = kCuerdas; e.contra = kClarinete;
      e.bombo = "x.......x......."; e.caja = "............o..."; e.hat = "................";
      e.percusion = "x.......x......."; e.golpePercusion = kTimbal;
      e.ritmoBajo = "R...F...R...F..."; e.ritmoAcordes = "x.x.x.x.x.x.x.x.";
      e.densidad = 0.35; e.registro = 79; e.semilla = 706;
      break;
  }
  return compone(e);
}

Partitura historia() {
  Estilo e;  // the story: a slow piano tale over strings, no drums
  e.bpm = 80; e.tonica = 62; e.escala = kMayor; e.progresion = {0, 4, 5, 3, 0, 3, 4, 4, 5, 2, 3, 0, 1, 4, 0, 0, 5, 4};
  e.compases = 18; e.melodia = kPiano; e.acordes = kArpa; e.bajo = kViolonchelo; e.colchon = kCuerdasLentas;
  e.contra = kFlauta; e.baterias = false;
  e.ritmoBajo = "R.......F......."; e.ritmoAcordes = "x...x...x...x...";
  e.densidad = 0.3; e.registro = 74; e.semilla = 808;
  return compone(e);
}

Partitura jingleArresto() {
  // The classic let-down: three falling trombone notes and a long sagging one.
  Partitura p;
  p.bpm = 100;
  p.tiempos = 9;
  p.programas[0] = kTrombon;
  p.programas[1] = kTuba;
  p.volumenes[0] = 120;
  const int notas[] = {67, 66, 65};
  for (int i = 0; i < 3; ++i) {
    p.nota(i * 1.0, 0.9, 0, notas[i], 100);
    p.nota(i * 1.0, 0.9, 1, notas[i] - 24, 80);
  }
  // The last note bends down in small steps, the sound of a sigh.
  for (int k = 0; k < 8; ++k) p.nota(3 + k * 0.5, 0.55, 0, 64 - (k % 2), 96 - 4 * k);
  p.nota(3, 4, 1, 40, 80);
  p.nota(7.5, 0.5, 9, kCaja, 90);
  p.nota(7.5, 1, 9, kPlatillo, 80);
  return p;
}

Partitura jinglePolicia() {
  // The police film: 11.5 s of tense strings, brass stabs and timpani in E minor.
  Partitura p;
  p.bpm = 24 * 60 / 11.0;  // six bars in 11 s, and half a second to ring out
  p.tiempos = 24;
  p.cola = 0.5;
  p.programas[0] = kCuerdas;
  p.programas[1] = kMetales;
  p.programas[2] = kViolonchelo;
  const int ostinato[] = {52, 52, 55, 52, 58, 52, 55, 57};
  for (int t = 0; t < 48; ++t) p.nota(t * 0.5, 0.4, 0, ostinato[t % 8] + (t >= 32 ? 3 : 0), 80 + (t % 4 == 0) * 20);
  for (int c = 0; c < 6; ++c) {
    p.nota(c * 4.0, 3.8, 2, c < 4 ? 40 : 43, 90);
    p.nota(c * 4.0 + 3.5, 0.5, 1, c < 4 ? 64 : 67, 105);
    p.nota(c * 4.0 + 3.5, 0.5, 1, c < 4 ? 71 : 74, 105);
    p.nota(c * 4.0, 0.5, 9, kTimbal, 110);
    p.nota(c * 4.0 + 2, 0.5, 9, kTimbal, 80);
  }
  p.nota(23, 1, 9, kPlatillo, 110);
  return p;
}

Partitura caminataPolicia() {
  // The policeman strolls in: a sneaky pizzicato and bassoon walk, 10.5 s.
  Partitura p;
  p.bpm = 96;
  p.tiempos = 16;  // 10 s, and half a second to ring out
  p.cola = 0.5;
  p.programas[0] = kFagot;
  p.programas[1] = kPizzicato;
  const int paseo[] = {45, 48, 50, 51, 52, 51, 50, 48};
  for (int t = 0; t < 16; ++t) p.nota(t, 0.5, 1, paseo[t % 8], 95);
  const int tema[] = {69, 72, 74, 75, 76, 0, 74, 72, 69, 0, 72, 69, 68, 69, 0, 0};
  for (int t = 0; t < 16; ++t)
    if (tema[t]) p.nota(t, 0.9, 0, tema[t] - 12, 90);
  for (int t = 0; t < 16; t += 2) p.nota(t, 0.25, 9, kAro, 70);
  p.nota(15, 1, 1, 33, 110);
  return p;
}

}  // namespace tovik::gensound
