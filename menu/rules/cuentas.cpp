/*
 * Decides what the account forms accept, how the server's replies read and which Spanish and
 * English texts are shown. Typed text goes through revisarIngreso, revisarRecuperacion or
 * revisarCuenta, which stop at the first failed rule and give a Falla that alertaDe turns into a
 * ready alert. Reply bodies go through leerExiste and ingresoAceptado, which turn JSON into a
 * plain answer and treat an unreadable body as no success. The functions keep no state between
 * calls, and the alerts are constants, so callers may hold references to them.
 */
#include "menu/rules/cuentas.hpp"

#include <regex>

#include <nlohmann/json.hpp>

#include "engine/portable/json.hpp"

namespace tovik::menu {

// Counts UTF-8 characters by skipping continuation bytes, whose top two bits are 10. "año" is four
// bytes, 61 C3 B1 6F; B1 & C0 gives 80 and is skipped, so the result is 3. The bytes are not
// validated, and empty text gives 0.
std::size_t caracteres(std::string_view utf8) {
  std::size_t n = 0;
  for (char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

// Empty text passes, so callers check the length first. The explicit ranges keep the answer
// independent of the locale; a letter such as "ñ" fails because its bytes lie outside all three.
bool alfanumerico(std::string_view texto) {
  for (char c : texto) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!ok) return false;
  }
  return true;
}

bool correoValido(std::string_view correo) {
  // Static, so the costly pattern compilation happens once, on the first call.
  static const std::regex kCorreo("[A-Za-z0-9.%+\\-]+@[A-Za-z0-9.%+\\-]+\\.[A-Za-z0-9]{2,4}");
  return std::regex_search(correo.begin(), correo.end(), kCorreo);
}

// Only spaces and tabs are trimmed, and the address itself is not checked here; that is
// revisarCuenta's part.
std::string correoAEnviar(std::string_view escrito, std::string_view soporte) {
  const auto inicio = escrito.find_first_not_of(" \t");
  if (inicio == std::string_view::npos) return std::string(soporte);
  const auto fin = escrito.find_last_not_of(" \t");
  return std::string(escrito.substr(inicio, fin - inicio + 1));
}

namespace {

// Shared by log-in, recovery and account creation, so a user name meets the same rules in all
// three. Length comes before format: "ana!" is reported as too short, not as badly formed.
std::optional<Falla> revisarNombre(std::string_view usuario) {
  if (caracteres(usuario) < kMinimo) return Falla::NombreCorto;
  if (!alfanumerico(usuario)) return Falla::Formato;
  return std::nullopt;
}

// In these alerts the title pair comes first and the text pair second, with Spanish before English
// in both. The number 8 is written into the texts, so a change of kMinimo must be repeated here by
// hand.
const Alerta kNombreCortoA{{"USUARIO MUY CORTO", "USERNAME TOO SHORT"},
                           {"El usuario debe tener al menos 8 caracteres, pueden ser letras o números.",
                            "The username must have at least 8 characteres, could be letters or numbers."}};
// Serves both user names and passwords, because revisarIngreso gives Formato for either; the
// wording therefore names neither field.
const Alerta kFormatoA{{"FORMATO INVALIDO.", "INVALID FORMAT"},
                       {"Debes utilizar solo letras o números sin espacios en blanco.",
                        "Only letters or numbers are allowed."}};
const Alerta kClaveCortaA{
    {"CONTRASENA MUY CORTA", "PASSWORD TOO SHORT"},
    {"La contraseña debe tener al menos 8 letras o números sin espacios en blanco.",
     "The password must have at least 8 characteres, could be letters or numbers, no spaces allowed."}};
// The advice to leave the field blank works because revisarCuenta skips the e-mail rule for an
// empty address.
const Alerta kCorreoA{{"CORREO ELECTRONICO INVALIDO", "WRONG E-MAIL"},
                      {"El correo introducido no es válido, si no quieres introducir tu correo solo borra lo "
                       "introducido y deja esa casilla en blanco.",
                       "The e-mail you enter its not valid, if you don't want to introduce your e-mail just erase "
                       "that and leave it blank."}};

}  // namespace

// The name is judged completely before the password, so with both wrong the player hears about the
// name first. A nullopt means that the form may be sent, not that the account exists.
std::optional<Falla> revisarIngreso(std::string_view usuario, std::string_view clave) {
  if (auto f = revisarNombre(usuario)) return f;
  if (caracteres(clave) < kMinimo) return Falla::ClaveCorta;
  if (!alfanumerico(clave)) return Falla::Formato;
  return std::nullopt;
}

std::optional<Falla> revisarRecuperacion(std::string_view usuario) { return revisarNombre(usuario); }

// Builds on the log-in rules, so an account that can be created here also has a name and password
// that the log-in form accepts.
std::optional<Falla> revisarCuenta(std::string_view usuario, std::string_view clave, std::string_view correo) {
  if (auto f = revisarIngreso(usuario, clave)) return f;
  // The e-mail is optional: empty text skips the pattern, which would otherwise refuse it.
  if (!correo.empty() && !correoValido(correo)) return Falla::Correo;
  // "invitado" passes the form rules but names the guest: it is never an account.
  if (usuario == "invitado") return Falla::NombreReservado;
  return std::nullopt;
}

// Returns a reference to a constant that lives as long as the program, so the caller need not copy
// it. A new Falla value needs its own case here, or it shows the format alert.
const Alerta& alertaDe(Falla falla) {
  switch (falla) {
    case Falla::NombreCorto:
      return kNombreCortoA;
    case Falla::Formato:
      return kFormatoA;
    case Falla::ClaveCorta:
      return kClaveCortaA;
    case Falla::Correo:
      return kCorreoA;
    // The reserved guest name gets the same alert as a name someone else holds, so the player is
    // simply asked to choose another.
    case Falla::NombreReservado:
      return kNombreTomado;
  }
  // Reached only by a value outside the enumerators above; it keeps the function returning a valid
  // reference.
  return kFormatoA;
}

// Keeps "no usable reply" apart from "free", so that a broken body is not mistaken for permission
// to create the account.
Existe leerExiste(std::string_view cuerpo) {
  // A body that does not decode becomes a discarded value, which is not an object and so falls
  // into SinRespuesta on the next line.
  const auto j = tovik::json::decode(cuerpo).value_or(nlohmann::json::value_t::discarded);
  if (!j.is_object() || !j.contains("usuario")) return Existe::SinRespuesta;
  const auto& u = j.at("usuario");
  // The type is tested before each get, since nlohmann's get throws on a mismatched type. 1, 1.0
  // and "1" all mean taken; other values, such as 0, "0" or null, read as Libre.
  const bool uno = (u.is_number_integer() && u.get<long long>() == 1) || (u.is_number_float() && u.get<double>() == 1) ||
                   (u.is_string() && u.get<std::string>() == "1");
  return uno ? Existe::Tomado : Existe::Libre;
}

// Strict on type as well as value: {"result":"true"} is accepted, while a JSON boolean true is
// refused. A body that is unreadable or lacks the key is refused too, without an exception.
bool ingresoAceptado(std::string_view cuerpo) {
  const auto j = tovik::json::decode(cuerpo).value_or(nlohmann::json::value_t::discarded);
  return j.is_object() && j.contains("result") && j.at("result").is_string() && j.at("result").get<std::string>() == "true";
}

// Namespace-level constants are local to their source file by default in C++; the extern
// declarations in the header are what let other files link to this alert and the ones below.
const Alerta kSinConexionIngreso{{"DESCONECTADO!", "DISCONECTED!"},
                                 {"Necesitas conexión a internet para poder loguearte con tu cuenta!",
                                  "You need internet connection to login your Tovik account!"}};
const Alerta kSinConexionRecuperacion{
    {"DESCONECTADO!", "DISCONECTED!"},
    {"Necesitas conexión a internet para poder enviar tu solicitud de recuperación de contraseña!",
     "You need internet connection to send your password request!"}};
// Its body text is repeated in kPedidoFallido and kSinRespuesta, so a change of wording has to be
// made in all three.
const Alerta kProblemaServidor{{"UPS!!", "UPS!!"},
                               {"Tuvimos problemas con el servidor, vamos a intentarlo denuevo...",
                                "Something was wrong! we could not conect to the online database, let's try again..."}};
const Alerta kDatosIncorrectos{
    {"Clave o nombre de usuario Incorrectos.", "WRONG PASSWORD OR USERNAME!"},
    {"Verifica los datos introducidos a ver que paso? Si olvidaste tu contraseña te la podemos enviar al correo "
     "asociado a tu cuenta.",
     "Check your data and try again! if you forgot the password ask for it and we send it tou your e-mail associate "
     "with your account."}};
const Alerta kBienvenidoIngreso{{"Bienvenido!!!", "Welcome!"},
                                {"Gracias por volver a casa, estamos actualizando tu progreso...",
                                 "Thanks to be back home, we are updating your progress now..."}};
// The title and text are phrased as a question, so this alert needs a yes and a no answer rather
// than a single OK.
const Alerta kCerrarIngreso{{"JUGAR COMO INVITADO?", "SURE TO BE A GUEST?"},
                            {"Con tu cuenta Tovik, tu progreso es guardado para cualquier dispositivo que utilices "
                             "luego, Deseas Irte de todos modos?",
                             "With your Tovik account your progress in the game will be save for any device you use!, "
                             "You still want to go?"}};
const Alerta kClaveEnviada{
    {"CONTRASENA ENVIADA POR CORREO", "PASSWORD HAS BENN SENT"},
    {"Le hemos enviado su contraseña al correo asociado con tu cuenta, puede que este en los correos no deseados o "
     "calificados como spam en caso de no verlo en sus correos principales.",
     "Check your mail asociate with your account, this email could be at junk or spam folder if you can see it in "
     "your main e-mails..."}};

const Alerta kSinConexionCuenta{{"DESCONECTADO!", "DISCONECTED!"},
                                {"Necesitas conexión a internet para poder registrar tu nueva cuenta Tovik!",
                                 "You need internet connection to Create your new Tovik Account!"}};
// Also what alertaDe returns for NombreReservado, so the wording has to suit a name refused before
// the server is asked.
const Alerta kNombreTomado{
    {"Nombre de Usuario Tomado.", "TAKEN USERNAME"},
    {"Debes utilizar otro nombre de usuario para crear tu cuenta, puedes agregar numeros para diferenciarlo de las "
     "cuentas existentes.",
     "You must select another username for your Tovik account becasue someone else allready have it! Can Use numbers "
     "to make it different"}};
const Alerta kPedidoFallido{{"Ups!!", "Ups!!"},
                            {"Tuvimos problemas con el servidor, vamos a intentarlo denuevo...",
                             "Something was wrong! we could not conect to the online database, let's try again..."}};
const Alerta kSinRespuesta{{"Ups!!!", "Ups!!!"},
                           {"Tuvimos problemas con el servidor, vamos a intentarlo denuevo...",
                            "Something was wrong! we could not conect to the online database, let's try again..."}};
const Alerta kCuentaCreada{{"Bienvenido!!!", "Welcome!"},
                           {"Gracias por jugar Tovik, tu cuenta ha sido creada con exito, ahora mantendras siempre "
                            "todo tu progreso.",
                            "Thanks for play Tovik, your account has been created satisfactory, your progress will be "
                            "safe."}};

// The label varies because the Spanish verb form and the capital letter differ between screens.
// The English label is "Login" except on VendingMachine, where it is lower case.
Par etiquetaIngreso(PantallaInvitado pantalla) {
  switch (pantalla) {
    case PantallaInvitado::Ganado:
      return {"Loguear", "Login"};
    // Perdio and Transjugar share one label by falling through to the same return.
    case PantallaInvitado::Perdio:
    case PantallaInvitado::Transjugar:
      return {"Loguearte", "Login"};
    case PantallaInvitado::MenuTablas:
      return {"Loguearme", "Login"};
    case PantallaInvitado::VendingMachine:
      return {"loguear", "login"};
  }
  // Covers a value outside the enumeration with the same label as Ganado.
  return {"Loguear", "Login"};
}

// The screen names read the opposite way to their use: button 1, create an account, opens
// "usuarioexistente", and button 2, log in, opens "registrarse". Button 3 and other numbers give
// nullopt, which means stay. The views point at literals, so they remain valid after the call.
std::optional<std::string_view> destinoInvitado(int boton) {
  if (boton == 1) return "usuarioexistente";
  if (boton == 2) return "registrarse";
  return std::nullopt;
}

// clang-format off
const std::array<std::string_view, 192> kPaises{
    "Afghanistán", "Albania", "Alemania", "Andorra", "Angola", "Anguilla", "Antigua y Barbuda", "Arabia Saudita",
    "Argelia", "Argentina", "Armenia", "Australia", "Austria", "Azerbayán", "Bahamas", "Bahrein", "Bangladesh",
    "Barbados", "Belarús", "Bélgica", "Belice", "Benin", "Bhután", "Birmania", "Bolivia", "Bosnia-Herzegovina",
    "Botswana", "Brasil", "Brunei", "Bulgaria", "Burkina Faso", "Burundi", "Cabo Verde", "Camboya", "Camerún",
    "Canadá", "Chad", "Chile", "China", "Chipre", "Colombia", "Comoras", "Congo", "Congo, R. D.",
    "Corea del Norte", "Corea del Sur", "Costa de Marfil", "Costa Rica", "Croacia", "Cuba", "Dinamarca",
    "Djibouti", "Ecuador", "Egipto", "El Salvador", "Emiratos Arabes Unidos", "Eritrea", "Eslovaquia", "Eslovenia",
    "España", "Estados Unidos", "Estonia", "Etiopia", "Fiji", "Filipinas", "Finlandia", "Francia", "Gabon",
    "Gambia", "Georgia", "Ghana", "Grecia", "Granada", "Guatemala", "Guinea", "Guinea-Bissau", "Guinea Ecuatorial",
    "Guyana", "Haiti", "Honduras", "Hungria", "Islandia", "India", "Indonesia", "Iran", "Iraq", "Irlanda",
    "Israel", "Italia", "Jamaica", "Japón", "Jordania", "Kazajstán", "Kenia", "Kirguistán", "Kiribati", "Kuwait",
    "Laos", "Letonia", "Libano", "Lesotho", "Liberia", "Libia", "Liechtenstein", "Lituania", "Luxemburgo",
    "Macedonia", "Madagascar", "Malawi", "Malasia", "Maldivas", "Mali", "Malta", "Marruecos", "Marshall",
    "Mauricio", "Mauritania", "México", "Micronesia", "Moldova", "Mónaco", "Mongolia", "Mozambique", "Namibia",
    "Naurú", "Nepal", "Nicaragua", "Niger", "Nigeria", "Noruega", "Nueva Zelandia", "Omán", "Países Bajos",
    "Pakistán", "Palau", "Panamá", "Papúa-Nueva Guinea", "Paraguay", "Perú", "Polonia", "Portugal", "Qatar",
    "Reino Unido", "Rep. Centroafricana", "Rep. Checa", "Rep. Dominicana", "Ruanda", "Rumania", "Rusia",
    "Salomon Islands", "Samoa", "San Marino", "San Cristóbal-Nevis", "Santa Lucía", "Santa Sede (Vaticano)",
    "São Tomé y Principe", "St.Vincente las Grenadinas", "Senegal", "Seychelles", "Sierra Leona", "Singapur",
    "Siria", "Somalia", "Sri Lanka", "Sudáfrica", "Sudán", "Suecia", "Suiza", "Suriname", "Swazilandia",
    "Tailandia", "Taiwán", "Tanzania", "Tayikistán", "Togo", "Tonga", "Trinidad y Tabago", "Túnez", "Turkmenistan",
    "Turquia", "Tuvalu", "Ucraina", "Uganda", "Uruguay", "Uzbekistán", "Vanuatu", "Venezuela", "Vietnam", "Yémen",
    "Yugoslavia", "Zambia", "Zimbabwe"};
// clang-format on

}  // namespace tovik::menu
