/*
 * Maps a level to one of eleven statuses and a status to its band, title and picture tier. All of
 * it rests on `kLimites`: `estatus` counts the bounds reached, `banda` reads the two bounds around
 * a status, and `progreso` joins both. Inputs outside the tables are clamped.
 */
#include "shell/data/estatus.hpp"

#include <algorithm>

namespace tovik::estatus {

namespace {

struct Titulos {
  std::string_view es;
  std::string_view en;
};

// Index 0 is status 1, so lookups subtract one.
constexpr std::array<Titulos, 11> kTitulos{{
    {"Vagabundo", "HOMELESS"},
    {"Limosnero", "BEGGER"},
    {"Pobrecito", "POOR MAN"},
    {"Empleado", "EMPLOYEE"},
    {"Gerente", "SUPERVISOR"},
    {"Negociante", "BUSINESS MAN"},
    {"Accionista Intl.", "INTL. INVESTOR"},
    {"Celebridad", "CELEBRITY"},
    {"Guru Financiero", "FINANCE GURUS"},
    {"MultiMillonario", "MULTIMILLONAIRE"},
    {"PIMP", "PIMP"},
}};

struct Imagenes {
  std::string_view gano, perdio, perfil;
};

constexpr std::array<Imagenes, 4> kImagenes{{
    {"WIN.png", "LOSE.png", "T Pobre.png"},
    {"mediowin.png", "mediolose.png", "T Medio.png"},
    {"ricowin.png", "ricoloss.png", "T Rico.png"},
    {"magnatewin.png", "magnateloss.png", "T Magnate.png"},
}};

int acotar(int v, int lo, int hi) { return std::clamp(v, lo, hi); }

}  // namespace

int estatus(int nivel) {
  // Each bound is included in the status it opens: level 27 gives 2, level 28 gives 3.
  int s = 1;
  for (int limite : kLimites)
    if (nivel >= limite) ++s;
  return s;
}

Banda banda(int e) {
  e = acotar(e, 1, 11);
  // Status 3 runs from `kLimites[1]` = 28 to `kLimites[2]` = 50.
  int desde = e == 1 ? 0 : kLimites[std::size_t(e - 2)];
  int hasta = e == 11 ? kFinDeEscalera : kLimites[std::size_t(e - 1)];
  return {desde, hasta};
}

double progreso(int nivel) {
  if (nivel >= kFinDeEscalera) return 1.0;
  Banda b = banda(estatus(nivel));
  // Level 39 is in status 3, so (39 - 28) / (50 - 28) = 0.5. Negative levels count as 0.
  return double(std::max(nivel, 0) - b.desde) / double(b.hasta - b.desde);
}

std::string_view titulo(int e, int idioma) {
  const auto& t = kTitulos[std::size_t(acotar(e, 1, 11) - 1)];
  return idioma == 2 ? t.en : t.es;
}

TituloDePrestige tituloDePrestige(int prestige, int idioma) {
  // Needed before `titulo`, which would clamp 12 to 11.
  if (prestige >= 12) return {kTituloFuera, true};
  return {titulo(std::max(prestige, 1), idioma), false};
}

int nivelDeArte(int e) {
  if (e <= 2) return 1;
  if (e <= 5) return 2;
  if (e <= 8) return 3;
  return 4;
}

std::string_view imagenDeArte(int nivel, Pantalla pantalla) {
  const auto& i = kImagenes[std::size_t(acotar(nivel, 1, 4) - 1)];
  switch (pantalla) {
    case Pantalla::Gano: return i.gano;
    case Pantalla::Perdio: return i.perdio;
    case Pantalla::Perfil: return i.perfil;
  }
  // Reached only by a value outside the enum.
  return i.perfil;
}

bool esNivelDeEstatus(int nivel) { return std::find(kLimites.begin(), kLimites.end(), nivel) != kLimites.end(); }

}  // namespace tovik::estatus
