#pragma once
// The rules and texts of the account screens: the log-in screen `registrarse`, the
// create-account screen `usuarioexistente` and the guest prompt other screens show.
// Pure: no engine or shell calls.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "flow/rules/texto.hpp"

namespace tovik::menu {

using flow::Par;

// Form limits, in characters.
inline constexpr std::size_t kMaxUsuario = 20;
inline constexpr std::size_t kMaxClave = 12;
inline constexpr std::size_t kMaxCorreo = 60;
inline constexpr std::size_t kMinimo = 8;

// Well-formed user names and passwords: at least 8 characters, ASCII letters and digits.
std::size_t caracteres(std::string_view utf8);
bool alfanumerico(std::string_view texto);

// The e-mail rule: somewhere a run of letters, digits and ".%+-", "@", a second such
// run, ".", and two to four letters or digits (text around it is allowed).
bool correoValido(std::string_view correo);
// What the first upload sends for the e-mail: the address without the blanks around
// it, or the build's support address when the field is empty.
std::string correoAEnviar(std::string_view escrito, std::string_view soporte);

struct Alerta {
  Par titulo;
  Par texto;
};

// The form checks, in the order they are made; the first that fails names its alert.
enum class Falla { NombreCorto, Formato, ClaveCorta, Correo, NombreReservado };
std::optional<Falla> revisarIngreso(std::string_view usuario, std::string_view clave);
std::optional<Falla> revisarRecuperacion(std::string_view usuario);
// Account creation adds the e-mail (when not empty) and refuses the guest's names.
std::optional<Falla> revisarCuenta(std::string_view usuario, std::string_view clave, std::string_view correo);
const Alerta& alertaDe(Falla falla);

// existe.php: the name is taken when `usuario` is 1, as a number or as a text.
enum class Existe { Tomado, Libre, SinRespuesta };
Existe leerExiste(std::string_view cuerpo);
// login2.php's check: accepted only when `result` is the text "true".
bool ingresoAceptado(std::string_view cuerpo);

// Alerts of the log-in screen.
extern const Alerta kSinConexionIngreso, kSinConexionRecuperacion, kProblemaServidor, kDatosIncorrectos,
    kBienvenidoIngreso, kCerrarIngreso, kClaveEnviada;
// Alerts of the create-account screen.
extern const Alerta kSinConexionCuenta, kNombreTomado, kPedidoFallido, kSinRespuesta, kCuentaCreada;
inline constexpr Par kOk{"OK", "OK"};
inline constexpr Par kSi{"SI", "YES"};
inline constexpr Par kNo{"NO", "NO"};
inline constexpr Par kConectando{"Conectando...", "Conecting..."};

// Texts of the log-in screen.
inline constexpr Par kTituloIngreso{"  \t   \t\t Cuenta TOVIK", "    \t\t\t TOVIK Account"};
inline constexpr Par kInstruccion{"Logueate con tu usuario y contraseña TOVIK!", "Tovik's username and password to login!"};
inline constexpr Par kEtiquetaUsuario{"Usuario", "Username"};
inline constexpr Par kEtiquetaClave{"Contraseña", "Password"};
inline constexpr Par kBotonIngreso{"LOGUEAR!", "Login"};
inline constexpr Par kPistaRecuperacion{"Si olvidaste tu contraseña te la podemos enviar a tu correo solo con tu usuario!",
                                        "Do you forget your password?, We can send it to your registered e-mail."};

// Texts of the create-account screen.
inline constexpr Par kTituloCuenta{"  \t   \t\tCrear Cuenta TOVIK", "    \t\tCreating TOVIK Account"};
inline constexpr Par kEtiquetaUsuarioCuenta{"Usuario", "User"};
inline constexpr Par kEtiquetaClaveCuenta{"Contraseña", "Password"};
inline constexpr Par kEtiquetaCorreo{"E-mail", "E-mail"};
inline constexpr Par kEtiquetaPais{"Escoge tu Pais", "Select your Country"};
inline constexpr Par kNotaCorreo{
    "*** TU CORREO ES SOLO para recuperar tu contraseña en caso de que la pierdas u olvides. ***",
    "*** YOUR E-MAIL IT'S ONLY for password recovery in case you lost it! ***"};
inline constexpr Par kBotonCuenta{"REGISTRAR", "Sign In"};

// Module `paises`: the 192 country names of the picker, in order; it starts at entry 146.
extern const std::array<std::string_view, 192> kPaises;
inline constexpr int kPaisInicial = 146;  // "Rep. Dominicana"

// The guest prompt: one dialog, five screens; they differ in the log-in button's label.
enum class PantallaInvitado { Ganado, Perdio, MenuTablas, Transjugar, VendingMachine };
inline constexpr Par kInvitadoTitulo{"USUARIO INVITADO!", "GUEST USER!"};
inline constexpr Par kInvitadoTexto{
    "Debes registrarte como usuario para poder participar en los diferentes ranqueos, compartir con tus amigos y "
    "pedir ayuda... Que deseas hacer?",
    "You need to register as a Tovik User to use the leaderboards, share with friends and ask for help...What do "
    "you want to do?"};
inline constexpr Par kInvitadoRegistrarte{"Registrarte", "Sign in"};
inline constexpr Par kInvitadoCancelar{"Cancelar", "Cancel"};
Par etiquetaIngreso(PantallaInvitado pantalla);
// Where each button leads: 1 creates an account, 2 logs in, 3 stays.
std::optional<std::string_view> destinoInvitado(int boton);

}  // namespace tovik::menu
