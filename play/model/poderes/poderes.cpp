/*
 * Runs one round's power-ups: it draws the special coins, fills and spends the meters, and hands
 * each kind to the member that plays it out. A new coin gets its kind from sorteo(); when it is
 * cleared, efecto() adds to that kind's meter, calls actualizaLleno() and runs the coin's own
 * small effect. Kinds 2, 3, 6 and 7 have an icon and wait for tocaEspecial(), while a full meter
 * of kind 4 or 5 is spent inside actualizaLleno(). The members share n_, which gives them the
 * round state, the scheduler and the event queue; conecta() hands it the round.
 */
#include "play/model/poderes/poderes.hpp"

#include "play/model/poderes/tablas.hpp"

namespace tovik::play::especiales {

// The icon order differs from the kind numbers: icon 3 is kind 7 and icon 4 is kind 6. Anything
// outside 1 to 4 gives 0, which tocaEspecial() treats as no icon.
int tipoDeIcono(int icono) {
  static constexpr int tipos[] = {0, 2, 3, 7, 6};
  return icono >= 1 && icono <= 4 ? tipos[icono] : 0;
}

namespace {
// Inverse of tipoDeIcono(); a kind without an icon, such as 4 or 5, gives 0, and actualizaLleno()
// then skips the icon events.
int iconoDeTipo(int k) {
  for (int i = 1; i <= 4; ++i)
    if (tipoDeIcono(i) == k) return i;
  return 0;
}
}  // namespace

Especiales::Especiales(const AjustesNivel& ajustes, ConfigEspeciales config)
    : n_(ajustes, config),
      automatico_(
          n_, [this] { taladro_.finAutomatico(); }, [this] { tiempo_.rafagaPistas(n_.unlock(5) + 1); }) {}

// Each hook captures this, so the object must outlive the round that holds them.
Ganchos Especiales::ganchos() {
  Ganchos g;
  g.sorteoEspecial = [this](Ronda&) { return sorteo(); };
  g.efectoEspecial = [this](Ronda&, const Moneda& m, int c, int r) { efecto(m, c, r); };
  g.creceBarra = [this](Ronda&) { taladro_.creceBarra(); };
  g.barraTaladro = [this](Ronda&, double v) { taladro_.suma(v); };
  g.pistolero = [this](Ronda&, Celda a, Celda b) { pistolero_.cambio(a, b); };
  return g;
}

void Especiales::conecta(Ronda& ronda) {
  n_.conecta(ronda);
  for (int k : {4, 5}) n_.emite({.kind = Efecto::TextoMedidor, .a = k, .texto = "0%"});
  if (n_.unlock(8) > 0) taladro_.conecta();
  n_.reloj().after(8500, [this] {
    for (int icono = 1; icono <= 4; ++icono) {
      const int k = tipoDeIcono(icono);
      // The picture is held between 1 and 10 without touching the meter: an empty meter shows
      // picture 1 and one at 13 shows picture 10.
      if (n_.unlock(k) > 0 || n_.config().regalo[std::size_t(k)] >= 1)
        n_.emite({.kind = Efecto::IconoImagen, .a = icono, .b = std::min(std::max(n_.lleno(k), 1), kMedidorLleno)});
    }
    taladro_.fijaInicio();
  });
}

void Especiales::arrancaRonda() {
  tiempo_.arrancaReloj();
  n_.reloj().after(1700, [this] { n_.emite({.kind = Efecto::IconosCrecen, .b = 43, .ms = 370}); });
  n_.reloj().after(2000, [this] { armaRegalos(); });
}

SorteoEspecial Especiales::sorteo() {
  const EstadoRonda& e = n_.estado();
  // Only draws of 1 to 7 name a kind, so a larger probabilidadespecial makes special coins rarer.
  int d = n_.rng().range(1, n_.config().probabilidadespecial);
  if (d > 7) return {};
  // A locked kind is swapped for a random entry of minespecial, and that entry must still pass the
  // unlock test below.
  if (n_.unlock(d) == 0 && !e.NOESPECIALES && !e.minespecial.empty())
    d = e.minespecial[n_.rng().below(std::uint32_t(e.minespecial.size()))];
  const bool puede = n_.unlock(d) > 0 && !e.AUTOMATICO && !e.taladroactivo && !e.especialactivo &&
                     !n_.sinEspeciales() && !e.NOESPECIALES;
  // A refusal still reports numeroBajo, which sets it apart from a draw above 7.
  if (!puede || n_.config().deshabilitado[std::size_t(d)] > 0) return {.numeroBajo = true};
  return {.especial = d, .numeroBajo = true};
}

void Especiales::efecto(const Moneda& m, int c, int r) {
  const int k = m.especial;
  // The meter is credited first because actualizaLleno() reads it to decide on a freeze or an
  // auto-play; acota() keeps the level inside the table.
  n_.lleno(k) += n_.config().valorllenado[std::size_t(acota(n_.unlock(k)))];
  actualizaLleno(k);
  switch (k) {
    case 1:
      n_.estado().dineroronda += kRaton[std::size_t(acota(n_.unlock(1)))];
      n_.emite({.kind = Efecto::Dinero, .a = int(n_.estado().dineroronda)});
      break;
    case 2: bomba_.moneda(c, r); break;
    case 3: cohetes_.moneda(c); break;
    case 4: tiempo_.moneda(); break;
    case 5: tiempo_.monedaPista(); break;
    case 6: pistolero_.moneda(m.tipo); break;
    case 7: rodillo_.moneda(m.tipo); break;
    default: break;
  }
}

void Especiales::actualizaLleno(int k) {
  if (n_.sinEspeciales()) return;
  EstadoRonda& e = n_.estado();
  int& v = n_.lleno(k);
  if (k == 4 && v >= kMedidorLleno && e.segundosronda > 0) {
    // Spending takes 9 rather than 10, so a meter at 10 restarts at 1 and one at 12 at 3. v is a
    // reference, so the events below already carry the reduced value.
    v -= 9;
    n_.reloj().after(500, [this] { tiempo_.congela(); });
  }
  // When a condition fails the meter stays full, and the next call for kind 5 tries again.
  if (k == 5 && v >= kMedidorLleno && !e.AUTOMATICO && !e.especialactivo && e.segundosronda > 0) {
    v -= 9;
    automatico_.arranca(3 * n_.unlock(5));
  }
  n_.emite({.kind = Efecto::Medidor, .a = k, .b = v});
  if (k == 4 || k == 5)
    n_.emite({.kind = Efecto::TextoMedidor, .a = k, .texto = v == 0 ? "0%" : std::to_string(v) + "0%"});
  if (const int icono = iconoDeTipo(k)) {
    n_.emite({.kind = Efecto::IconoPulsa, .a = icono, .delay = 10, .ms = 400});
    if (v >= kMedidorLleno) {
      n_.sonido(12, "FX27 - Especial Lleno (Opcion 2).mp3");
      n_.emite({.kind = Efecto::IconoImagen, .a = icono, .b = kMedidorLleno});
      n_.emite({.kind = Efecto::Flecha, .a = icono, .ms = 3700});
    } else if (v >= 1) {
      n_.emite({.kind = Efecto::IconoImagen, .a = icono, .b = v});
    }
  }
  if (k == 7) n_.sonido(13, "FX23 - Salpicadura Pintura.mp3");
}

void Especiales::armaRegalos() {
  const auto& regalo = n_.config().regalo;
  n_.emite({.kind = Efecto::IconosArranque, .ms = 1200});
  n_.emite({.kind = Efecto::IconosCrecen, .b = 40, .ms = 370});
  for (int icono : {TNT, COHETE, ROLO, PISTOLERO})
    if (regalo[std::size_t(tipoDeIcono(icono))] >= 1) {
      n_.emite({.kind = Efecto::IconoImagen, .a = icono, .b = kMedidorLleno});
      n_.emite({.kind = Efecto::Flecha, .a = icono, .ms = 3700});
      // Only the first gift in this order gets the full picture and the arrow.
      break;
    }
  // Without the power-up rules (the tutorial) a gift only shows: it starts nothing and
  // stays pending for the next round.
  if (!n_.ajustes().reglas.poderes) return;
  // At most one of these gifts starts, with kind 4 before 5 and 5 before 8.
  if (regalo[4] >= 1) {
    actualizaLleno(4);
  } else if (regalo[5] >= 1) {
    n_.config().regalo[5] = 0;
    automatico_.arranca(18);
  } else if (regalo[8] >= 1) {
    taladro_.ponBarra(kBarraLlena);
    taladro_.arranca();
  }
}

bool Especiales::tocaEspecial(int icono) {
  const int k = tipoDeIcono(icono);
  const EstadoRonda& e = n_.estado();
  // All refusals come before the meter is touched, so a rejected tap costs nothing.
  if (k == 0 || n_.sinEspeciales() || n_.lleno(k) < kMedidorLleno || e.tablerodetenido || e.finronda ||
      e.especialactivo || e.taladroactivo)
    return false;
  n_.lleno(k) -= 9;
  const int nivel = n_.tomaNivel(k);
  lanzaIcono(k, nivel);
  return true;
}

bool Especiales::usaBombaPagada() {
  // These tests cover those of lanzaBombaDeReserva(), so a bomb is not deducted for a launch that
  // would be refused.
  if (n_.config().bombas <= 0 || n_.sinEspeciales() || n_.estado().especialactivo || n_.estado().finronda) return false;
  --n_.config().bombas;
  n_.ronda().reanuda();
  tiempo_.reanuda();
  return lanzaBombaDeReserva();
}

bool Especiales::lanzaBombaDeReserva() {
  EstadoRonda& e = n_.estado();
  if (n_.sinEspeciales() || e.especialactivo || e.finronda) return false;
  // A pending bomb gift is used up by the paid bomb too.
  const int regalo = n_.config().regalo[2];
  n_.config().regalo[2] = 0;
  n_.empieza();
  e.PUEDEPISTA = false;
  // A pending gift sets the strength, so gift 3 launches at level 3; without one the bomb has
  // level 5.
  bomba_.lanza(regalo >= 1 ? acota(regalo) : 5);
  return true;
}

void Especiales::lanzaIcono(int k, int nivel) {
  n_.empieza();
  n_.estado().PUEDEPISTA = false;
  // Redraws the meter that tocaEspecial() has just reduced; if it still holds 10 or more, the icon
  // shows full again.
  actualizaLleno(k);
  switch (k) {
    case 2: bomba_.lanza(nivel); break;
    case 3: cohetes_.lanza(nivel); break;
    case 6: pistolero_.lanza(nivel); break;
    case 7: rodillo_.lanza(nivel); break;
    default: break;
  }
}

void Especiales::sale() {
  taladro_.sale();
}

}  // namespace tovik::play::especiales
