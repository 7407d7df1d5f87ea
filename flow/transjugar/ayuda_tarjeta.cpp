#include "flow/transjugar/ayuda_tarjeta.hpp"

#include "engine/log.hpp"
#include "shell/progreso/ayuda.hpp"

namespace tovik::flow {

void pedirAyuda(shell::AppContext& context, std::string_view tema) {
  trace::emit("ayuda", tema);
  shell::ayuda::nuevo(context, tema);
}

}  // namespace tovik::flow
