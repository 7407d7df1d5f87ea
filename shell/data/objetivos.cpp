/*
 * Checks one call's figures against the player's record, sets flags and unlock entries that are
 * still 0, and gathers what to announce. `calculo` reaches the record's lists through `entrada`;
 * each announced banner takes a fresh id, which goes into the returned group and into `abiertos_`.
 * The latest group's ids are kept so that `LIMPIA` can drop those still open, while `cerrado`
 * drops a single one.
 */
#include "shell/data/objetivos.hpp"

#include <algorithm>

#include "shell/data/estatus.hpp"

namespace tovik::objetivos {

namespace {

// Entry `n` (1-based) of a record list, growing the list when an odd record is short.
template <class T>
T& entrada(std::vector<T>& lista, int n) {
  // `n` must be at least 1. Growth fills with zeros, so a missing entry reads as not yet earned;
  // it can also move the list, so don't hold an earlier reference across a call.
  if (lista.size() < std::size_t(n)) lista.resize(std::size_t(n), T{});
  return lista[std::size_t(n - 1)];
}

template <class T>
T suma(std::vector<T>& lista, int n) {
  T total{};
  for (int i = 1; i <= n; ++i) total += entrada(lista, i);
  return total;
}

}  // namespace

GrupoDeBanners CalculoObjetivos::calculo(Game& g, const Llamada& ll) {
  GrupoDeBanners grupo;
  auto bandera = [&g](int flag) -> int& { return entrada(g.objetivos, flag); };
  auto anunciar = [&](int flag) {
    bandera(flag) = 1;
    Banner b{siguienteId_++, flag, cuenta_++};
    grupo.banners.push_back(b);
    abiertos_.push_back(b.id);
  };

  if (ll.tutorial && bandera(1) == 0) anunciar(1);

  // At most one bills objective per call, the highest still open.
  struct Escalon {
    std::int64_t minimo;
    int flag;
  };
  // With 300000 bills and no flag set, flag 8 is announced; the same bills on the next call give
  // flag 7.
  for (auto [minimo, flag] : {Escalon{500000, 9}, Escalon{250000, 8}, Escalon{150000, 7}, Escalon{50000, 6}}) {
    if (ll.billetes >= minimo && bandera(flag) == 0) {
      anunciar(flag);
      break;
    }
  }

  // The business count must land exactly on 1, 5 or 24.
  if (ll.negocio) {
    if (bandera(2) == 0 && g.totalnegocios == 1) anunciar(2);
    if (bandera(3) == 0 && g.totalnegocios == 5) anunciar(3);
    if (bandera(4) == 0 && g.totalnegocios == kNegociosEnTabla) anunciar(4);
  }

  const int nivel = ll.nivel.value_or(0);
  for (std::size_t i = 0; i < estatus::kLimites.size(); ++i) {
    int flag = estatus::banderaDeEstatus(int(i) + 2);
    if (nivel == estatus::kLimites[i] && bandera(flag) == 0) bandera(flag) = 1;  // silent
  }

  if (ll.monedas >= 350 && bandera(5) == 0) anunciar(5);

  if (ll.desbloqueo && bandera(10) == 0) {
    // The lists have 6 + 6 + 8 = 20 entries, so with entries of 0 or 1 the total is 20 when all
    // are set.
    int total = suma(g.Sfondos, 6) + suma(g.Slatas, 6) + suma(g.Sventajas, 8);
    if (total == 20) anunciar(10);
  }

  if (ll.nivel) {
    for (int i = 1; i <= 6; ++i) {
      if (kNivelLatas[std::size_t(i - 1)] == nivel && entrada(g.Slatas, i) == 0) {
        grupo.popups.push_back({TipoPopUp::Lata, i});
        g.lata = i + 1;
        entrada(g.Slatas, i) = 1;
      }
    }
    for (int i = 1; i <= 6; ++i) {
      if (kNivelFondos[std::size_t(i - 1)] == nivel && entrada(g.Sfondos, i) == 0) {
        grupo.popups.push_back({TipoPopUp::Escenario, i});
        entrada(g.Sfondos, i) = 1;
        g.fondo = i;
      }
    }
    for (int k = 1; k <= 8; ++k) {
      // `unlock` is the gate here, not `Sventajas`, so the 2 points come off once per booster.
      // Level 10 matches the seventh entry, kind 7.
      if (kNivelVentajas[std::size_t(k - 1)] == nivel && entrada(g.unlock, k) == 0) {
        grupo.popups.push_back({TipoPopUp::Ventaja, k});
        entrada(g.Sventajas, k) = 1;
        entrada(g.unlock, k) = 1;
        g.probabilidadespecial -= 2;
      }
    }
  }

  std::vector<int> ids;
  for (const auto& b : grupo.banners) ids.push_back(b.id);
  // Replaced even when no banner was announced; older banners then stay in `abiertos_`, out of
  // reach of `LIMPIA`.
  ultimoGrupo_ = std::move(ids);
  return grupo;
}

std::vector<int> CalculoObjetivos::LIMPIA() {
  if (!ultimoGrupo_) return {};  // no call yet in this run
  std::vector<int> quitados;
  for (int id : *ultimoGrupo_) {
    auto it = std::find(abiertos_.begin(), abiertos_.end(), id);
    if (it == abiertos_.end()) continue;  // closed by hand already
    abiertos_.erase(it);
    quitados.push_back(id);
  }
  ultimoGrupo_->clear();
  cuenta_ = 0;
  return quitados;
}

void CalculoObjetivos::cerrado(int bannerId) { std::erase(abiertos_, bannerId); }

}  // namespace tovik::objetivos
