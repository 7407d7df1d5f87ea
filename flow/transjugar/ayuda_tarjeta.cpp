/*
 * Writes the topic to the trace before asking for the advice overlay, then hands that overlay's
 * handle to the caller.
 */
#include "flow/transjugar/ayuda_tarjeta.hpp"

#include "engine/log.hpp"
#include "shell/progreso/ayuda.hpp"

namespace tovik::flow {

engine::Handle<engine::Group> pedirAyuda(shell::AppContext& context, std::string_view tema) {
  trace::emit("ayuda", tema);
  return shell::ayuda::nuevo(context, tema);
}

}  // namespace tovik::flow
