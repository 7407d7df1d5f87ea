// The account screens' rules: the form checks in their order, the e-mail rule, the
// server's answers as the screens read them, the country list and the guest prompt's rows.
#include "menu/rules/cuentas.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace tovik::menu {
namespace {

// `revisarIngreso` and `revisarCuenta` return the first check that fails, or nothing when the form
// passes. In this table they part only over the e-mail and the reserved name, which matter when an
// account is created and not when one logs in.
TEST(CuentasReglas, TheFormChecksComeInTheirOrder) {
  struct Caso {
    const char* usuario;
    const char* clave;
    const char* correo;
    std::optional<Falla> ingreso, cuenta;
  };
  const Caso casos[] = {
      {"abcdefg", "clave1234", "", Falla::NombreCorto, Falla::NombreCorto},  // 7
      {"abcdefgh", "clave1234", "", std::nullopt, std::nullopt},             // 8
      {"abcdefghij0123456789", "clave1234", "", std::nullopt, std::nullopt},
      {"ñandúes12", "clave1234", "", Falla::Formato, Falla::Formato},
      {"ñ", "clave1234", "", Falla::NombreCorto, Falla::NombreCorto},
      {"con blanco", "clave1234", "", Falla::Formato, Falla::Formato},
      {"con-guion", "clave1234", "", Falla::Formato, Falla::Formato},
      {"abcdefgh", "corta", "", Falla::ClaveCorta, Falla::ClaveCorta},
      {"abcdefgh", "clave 1234", "", Falla::Formato, Falla::Formato},
      {"abcdefgh", "contraseña", "", Falla::Formato, Falla::Formato},
      {"corto", "corta", "x", Falla::NombreCorto, Falla::NombreCorto},  // the first failing check only
      {"abcdefgh", "clave1234", "x@y.c", std::nullopt, Falla::Correo},
      {"abcdefgh", "clave1234", "sinarroba.com", std::nullopt, Falla::Correo},
      {"abcdefgh", "clave1234", " a@b.com ", std::nullopt, std::nullopt},
      {"abcdefgh", "clave1234", "a+b@c.io", std::nullopt, std::nullopt},
      {"invitado", "clave1234", "", std::nullopt, Falla::NombreReservado},
      {"0", "clave1234", "", Falla::NombreCorto, Falla::NombreCorto},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.usuario) + " / " + c.clave + " / " + c.correo);
    EXPECT_EQ(revisarIngreso(c.usuario, c.clave), c.ingreso);
    EXPECT_EQ(revisarCuenta(c.usuario, c.clave, c.correo), c.cuenta);
  }
  // Recovery takes the name alone and holds it to the same minimum length.
  EXPECT_EQ(revisarRecuperacion("abcdefgh"), std::nullopt) << "the password is not looked at";
  EXPECT_EQ(revisarRecuperacion("abc"), Falla::NombreCorto);
  // The language number picks the text: 1 is Spanish and 2 English.
  EXPECT_EQ(std::string(alertaDe(Falla::NombreReservado).titulo(1)), "Nombre de Usuario Tomado.");
  EXPECT_EQ(std::string(alertaDe(Falla::Formato).titulo(2)), "INVALID FORMAT");
}

// Blanks around the address are cut first, so a field with nothing but blanks counts as empty and
// gives the second argument. The "s" in the last two checks shows that it is ignored once there is
// an address.
TEST(CuentasReglas, TheEmailSentIsTheAddressWithoutBlanksOrTheSupportAddress) {
  EXPECT_EQ(correoAEnviar("", "soporte@tovik.local"), "soporte@tovik.local");
  EXPECT_EQ(correoAEnviar("   ", "soporte@tovik.local"), "soporte@tovik.local");
  EXPECT_EQ(correoAEnviar(" a@b.com ", "s"), "a@b.com");
  EXPECT_EQ(correoAEnviar("a+b@c.io", "s"), "a+b@c.io");
}

TEST(CuentasReglas, ServerAnswersAsTheScreensReadThem) {
  // 1 means the name is taken and 0 that it is free, as a number or as text. Another key or a page
  // that is no JSON is a third result, so a broken answer is never read as a free name.
  EXPECT_EQ(leerExiste(R"({"usuario":1})"), Existe::Tomado);
  EXPECT_EQ(leerExiste(R"({"usuario":"1"})"), Existe::Tomado);
  EXPECT_EQ(leerExiste(R"({"usuario":0})"), Existe::Libre);
  EXPECT_EQ(leerExiste(R"({"usuario":"0"})"), Existe::Libre);
  EXPECT_EQ(leerExiste(R"({"otro":1})"), Existe::SinRespuesta);
  EXPECT_EQ(leerExiste("<html>"), Existe::SinRespuesta);
  // Only the text "true" under `result` lets the player in. The JSON boolean, an empty object and
  // a bare `true` are all refused, so a change in how the server writes this value would close the
  // login.
  EXPECT_TRUE(ingresoAceptado(R"({"result":"true"})"));
  EXPECT_FALSE(ingresoAceptado(R"({"result":true})"));
  EXPECT_FALSE(ingresoAceptado(R"({"result":"false"})"));
  EXPECT_FALSE(ingresoAceptado(R"({})"));
  EXPECT_FALSE(ingresoAceptado("true"));
}

TEST(CuentasReglas, TheCountryListAndTheGuestPromptRows) {
  EXPECT_EQ(kPaises.size(), 192u);
  // `kPaisInicial` counts from 1, as a row of the list does, hence the - 1 to index the array.
  EXPECT_EQ(kPaises[kPaisInicial - 1], "Rep. Dominicana");
  EXPECT_EQ(kPaises[60], "Estados Unidos");
  EXPECT_EQ(kPaises.front(), "Afghanistán");
  EXPECT_EQ(kPaises.back(), "Zimbabwe");
  struct Caso {
    PantallaInvitado pantalla;
    const char* es;
    const char* en;
  };
  // The Spanish label changes from screen to screen, while the English one is "Login" on all but
  // the vending machine, which has both in lower case.
  for (Caso c : {Caso{PantallaInvitado::Ganado, "Loguear", "Login"}, Caso{PantallaInvitado::Perdio, "Loguearte", "Login"},
                 Caso{PantallaInvitado::MenuTablas, "Loguearme", "Login"},
                 Caso{PantallaInvitado::Transjugar, "Loguearte", "Login"},
                 Caso{PantallaInvitado::VendingMachine, "loguear", "login"}}) {
    EXPECT_EQ(etiquetaIngreso(c.pantalla)(1), c.es);
    EXPECT_EQ(etiquetaIngreso(c.pantalla)(2), c.en);
  }
  // The first two rows of the prompt name the scene to open; any caller must expect a row without
  // one, like the third.
  EXPECT_EQ(destinoInvitado(1), "usuarioexistente");
  EXPECT_EQ(destinoInvitado(2), "registrarse");
  EXPECT_EQ(destinoInvitado(3), std::nullopt);
}

}  // namespace
}  // namespace tovik::menu
