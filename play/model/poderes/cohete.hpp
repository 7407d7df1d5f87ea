#pragma once
// The rockets: a rocket coin clears its column; the icon places rockets at the right
// edge that the player drags to rows before they fly and clear those rows.
#include <optional>
#include <vector>

#include "play/model/poderes/nucleo.hpp"

namespace tovik::play::especiales {

class Cohetes {
 public:
  explicit Cohetes(Nucleo& n) : n_(n) {}

  // A cleared rocket coin in column c: the column from row 7 up; the rockets layer,
  // placed rockets with it, is emptied 270 ms later.
  void moneda(int c);
  // LANZACOHETES at this level; the caller has counted it as running.
  void lanza(int nivel);
  // A touch moving on rocket i (from 1): its height follows the finger.
  void arrastra(int i, int y);
  // The rockets standing, by index from 1 (empty once the layer is emptied).
  const std::vector<int>& alturas() const { return alturas_; }
  int cuenta() const { return cuenta_; }

 private:
  void vuelan();

  Nucleo& n_;
  std::vector<int> alturas_;
  int cuenta_ = 0;  // cuentadelcohete
};

}  // namespace tovik::play::especiales
