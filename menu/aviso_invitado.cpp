/*
 * Shows the guest dialog through the master and turns the pressed button into a destination.
 */
#include "menu/aviso_invitado.hpp"

namespace tovik::menu {

void avisoInvitado(shell::Master& master, int idioma, PantallaInvitado pantalla,
                   std::function<void(const std::string& destino)> salir) {
  master.aviso(std::string(kInvitadoTitulo(idioma)), std::string(kInvitadoTexto(idioma)),
               std::string(kInvitadoRegistrarte(idioma)), std::string(etiquetaIngreso(pantalla)(idioma)),
               std::string(kInvitadoCancelar(idioma)), [salir = std::move(salir)](const shell::DialogResult& r) {
                 // `salir` runs only for a real click whose button has a destination; cancelling
                 // has none, so nothing happens.
                 if (r.action != "clicked") return;
                 if (auto destino = destinoInvitado(r.index)) salir(std::string(*destino));
               });
}

}  // namespace tovik::menu
