// The checks every uploaded value passes before the server stores it.
#include "server/registro.hpp"

#include <gtest/gtest.h>

#include "server/consultas.hpp"

namespace tovik::servidor {
namespace {

// The accepted forms are an optional minus, digits, a fraction with digits on both sides of the
// point, and an exponent with digits.
TEST(ServidorRegistroValores, NumbersAsTheClientWritesThem) {
  for (std::string bueno : {"0", "-5", "123456789012345678", "12.75", "1e+15", "1.2345678901234e+15", "2E-3"}) {
    EXPECT_TRUE(numeroValido(bueno)) << bueno;
  }
  // The last integer that passes above has 18 digits and the one here has 19. "1e999" is well
  // formed but overflows a double.
  for (std::string malo : {"", "-", "1.", ".5", "1e", "1e+", "1e999", "inf", "nan", "0x10", "1 2", "+1",
                           "1234567890123456789", "1,5", "--5"}) {
    EXPECT_FALSE(numeroValido(malo)) << malo;
  }
  // json compares integers and floats by value, so this line checks the amount and the next one
  // checks the stored type.
  EXPECT_EQ(numeroJson("1e+15"), 1000000000000000LL);
  EXPECT_TRUE(numeroJson("-42").is_number_integer());
  EXPECT_EQ(numeroJson("12.75"), 12.75);
}

TEST(ServidorRegistroValores, CommaListsTextsAndIds) {
  // A list closes each item with a comma, so "1,0,1," passes and "1,0" does not; a bare "0" and
  // the empty text are accepted as they are.
  for (std::string buena : {"0", "", "1,", "1,0,1,", "12,300,4,5,", "-3,4,"})
    EXPECT_TRUE(listaValida(buena, 100)) << buena;
  for (std::string mala : {"1", "1,0", ",", "1,,2,", "a,", "1, 2,", "1;2;"})
    EXPECT_FALSE(listaValida(mala, 100)) << mala;
  // Well formed, but its 51 characters exceed the limit of 20 passed in.
  EXPECT_FALSE(listaValida(std::string(50, '1') + ",", 20));

  // Quotes, semicolons and SQL comment marks are ordinary text here; what gets refused below is
  // control characters and malformed UTF-8.
  EXPECT_TRUE(textoValido("España 'x' \"y\" ; --", 100));
  for (std::string malo : {std::string("a\nb"), std::string("a\x01"), std::string("\xc3"), std::string("\xc0\xaf"),
                           std::string("\xed\xa0\x80"), std::string("a\x7f")}) {
    EXPECT_FALSE(textoValido(malo, 100)) << malo;
  }
  EXPECT_FALSE(textoValido(std::string(101, 'a'), 100));

  EXPECT_TRUE(idSocialValido("0"));
  EXPECT_TRUE(idSocialValido("710000000000001"));
  for (std::string malo :
       {std::string(""), std::string("12a"), std::string("-1"), std::string(33, '1'), std::string("1 2")})
    EXPECT_FALSE(idSocialValido(malo)) << malo;
}

TEST(ServidorRegistroValores, AccountNamesAndPasswords) {
  struct Caso {
    std::string texto;
    bool nombre, clave;
  };
  // The cases sit on the length limits: 8 to 20 characters for a name, 8 to 12 for a password. So
  // 13 characters still make a name but no password, and 21 make neither.
  const Caso casos[] = {
      {"abcdefg", false, false},           {"abcdefgh", true, true},
      {"abcdefgh1234", true, true},        {"abcdefgh12345", true, false},
      {std::string(20, 'a'), true, false}, {std::string(21, 'a'), false, false},
      {"con espacio", false, false},       {"con-guion1", false, false},
      {"señorial1", false, false},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(nombreCuentaValido(c.texto), c.nombre) << c.texto;
    EXPECT_EQ(contrasenaValida(c.texto), c.clave) << c.texto;
  }
}

// Uploads and downloads name some fields differently, as with "sc" and "fortuna"; leerSubida must
// file each value under the download name.
TEST(ServidorRegistroSubida, FieldsLandUnderTheDownloadKeys) {
  std::string error;
  auto a = leerSubida(
      api::kActualizar,
      pruebas::valores(
          api::kActualizar,
          {{"idfb", "77"}, {"tw", "88"}, {"sc", "5000"}, {"nacion", "Perú"}, {"id", "12"}, {"boveda", "99"}}),
      error);
  ASSERT_TRUE(a) << error;
  EXPECT_EQ(a->jugador, "jugadorprueba1");
  EXPECT_EQ(a->clave, "clave1234");
  EXPECT_EQ(a->registro["idfacebook"], "77");
  EXPECT_EQ(a->registro["idtwitter"], "88");
  EXPECT_EQ(a->registro["fortuna"], 5000);
  EXPECT_EQ(a->registro["nacionalidad"], "Perú");
  EXPECT_EQ(a->registro["id"], 12);
  EXPECT_EQ(a->registro["boveda"], 99);
  EXPECT_FALSE(a->registro.contains("clave"));  // the password never enters the record
  EXPECT_FALSE(a->registro.contains("contrasena"));

  auto i =
      leerSubida(api::kInscribir, pruebas::valores(api::kInscribir, {{"email", "a@b.co"}, {"id", "tel-1"}}), error);
  ASSERT_TRUE(i) << error;
  EXPECT_EQ(i->email, "a@b.co");
  EXPECT_EQ(i->dispositivo, "tel-1");
  EXPECT_FALSE(i->registro.contains("id"));  // a device id is no invitation count
  EXPECT_FALSE(i->registro.contains("boveda"));

  // On a bad value the result is empty and error holds the key that failed.
  EXPECT_FALSE(leerSubida(api::kActualizar, pruebas::valores(api::kActualizar, {{"latas", "1,x,"}}), error));
  EXPECT_EQ(error, "latas");
}

}  // namespace
}  // namespace tovik::servidor
