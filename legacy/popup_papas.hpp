#pragma once
// The fries popup's make, shared by its two forms (the Facebook one, `REQUEST`, and the
// request-list one, `nuevorequest`): a group above everything with a full-screen dim
// layer that swallows touches, the frame, the banner and header, the scroll list, the
// Done button pulsing every 850 ms and the close button; and the list's rows, each with
// the sender's framed picture, its text and its button. Touches are the caller's.
#include <cstddef>
#include <string>

#include "engine/display/display.hpp"
#include "engine/ui/scroll_view.hpp"
#include "shell/app_context.hpp"
#include "shell/servicios/fotos_amigos.hpp"

namespace tovik::legacy {

struct PopupPapas {
  engine::Handle<engine::Group> grupo;
  engine::Handle<engine::ScrollView> lista;
  engine::Handle<engine::Group> listo;
  engine::Handle<engine::Text> etiquetaListo;
  engine::Handle<engine::Image> cerrar;
};
PopupPapas armarPopupPapas(shell::AppContext& context, const std::string& nombre);
// The older popups' button pulse: every 850 ms a 500 ms tween to 0.73 when the button
// stands at `escala`, else back to it; it ends with `dueno`.
void latir(engine::App& app, engine::Handle<engine::Group> boton, double escala,
           const std::shared_ptr<engine::Group>& dueno);

struct FilaPapas {
  engine::Handle<engine::Group> grupo;
  engine::Handle<engine::Group> boton;
};
// Row i (from 0) of the list: `texto` beside the sender's picture (`idfacebook`, from
// `fotos`), an ask's or a gift's button.
FilaPapas armarFilaPapas(shell::AppContext& context, PopupPapas& popup, std::size_t i, const std::string& texto,
                         bool pide, shell::servicios::FotosAmigos* fotos, std::string_view idfacebook);
// A plain text over the list, for a list without rows.
void textoEnLista(shell::AppContext& context, PopupPapas& popup, const std::string& texto);

}  // namespace tovik::legacy
