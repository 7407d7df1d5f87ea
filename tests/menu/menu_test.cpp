// The title menu driven headless: tap to play by hunger and after the touch blocker,
// the column and the options bar, the language flip, the volume knobs' one mapping and
// the credits.
#include "menu/menu/menu.hpp"

#include "engine/audio/audio.hpp"
#include "flow/historia_fixture.hpp"
#include "menu/rules/menu_hub.hpp"
#include "menu/rules/paneles.hpp"
#include "menu/rules/tablas_fortuna.hpp"
#include "menu/rules/valoracion.hpp"
#include "menu/rules/ayuda.hpp"
#include "engine/platform/page_fetcher.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/system_layer.hpp"
#include "shell/servicios/tecla_atras.hpp"

namespace tovik::testing {
namespace {

// Drawing and dragging must share one scale, or a knob would jump when touched. The values 0.3 and
// 0.5 must survive the trip to a position and back, while positions close to either end snap to
// exactly 1 or 0. y grows downwards, so a drag to 100 stops at kPerillaArriba and one to 900 at
// kPerillaAbajo.
TEST(MenuReglas, OneMappingPlacesAKnobAndReadsItsDrag) {
  for (double v : {0.0, 0.3, 0.5, 1.0}) EXPECT_DOUBLE_EQ(menu::volumenDePerilla(menu::perillaDeVolumen(v)), v);
  EXPECT_EQ(menu::volumenDePerilla(menu::kPerillaArriba + 1), 1.0) << "within 5 % of the top: full volume";
  EXPECT_EQ(menu::volumenDePerilla(menu::kPerillaAbajo - 2), 0.0) << "within 5 % of the bottom: silence";
  EXPECT_EQ(menu::perillaSigue(100), menu::kPerillaArriba);
  EXPECT_EQ(menu::perillaSigue(900), menu::kPerillaAbajo);
}

class MenuTest : public EscenasTest {
 protected:
  // Registers the real menu scene and starts from a Spanish record with both volumes at 1. The
  // knob test relies on this: its music knob has to begin at the top of its travel.
  MenuTest() {
    real<menu::Menu>("menu");
    game = recordNuevo(kAhora, "es");
    game.maxefectos = 1;
    game.maxmusica = 1;
  }
};

// A sustento above 0 leads to transjugar; 0 and below lead to the vending machine. The same point
// is tapped twice on each pass, so the only thing that differs between the ignored tap and the
// accepted one is the time passed.
TEST_F(MenuTest, TapToPlayGoesToTheCardOrTheVendingMachineAfterTheBlocker) {
  struct Caso {
    int sustento;
    const char* destino;
  };
  for (Caso c : {Caso{1, "transjugar"}, Caso{0, "vendingmachine"}, Caso{-3, "vendingmachine"}}) {
    SCOPED_TRACE(c.sustento);
    game.sustento = c.sustento;
    abrir("menu");
    ui.tap(20, 240);
    ui.frames(2);
    EXPECT_EQ(actual(), "menu") << "the first two seconds swallow every touch";
    // 2100 ms is just past the two-second blocker. The other tests wait the same time after
    // opening the menu, because an earlier tap would be lost.
    ui.advance(2100);
    ui.tap(20, 240);
    ui.frames(2);
    EXPECT_EQ(actual(), c.destino);
    EXPECT_EQ(ui.app().tweens().live(), 0u) << "the menu's pulses end with it";
  }
}

// idioma is 1 for Spanish and 2 for English, and the button is labelled with the language it would
// switch to: "Español" while the menu is in English. Flipping twice shows that the texts on screen
// are rewritten in both directions without reopening the menu.
TEST_F(MenuTest, TheColumnTheOptionsBarTheLanguageAndTheCredits) {
  abrir("menu");
  ui.advance(2100);
  EXPECT_TRUE(texto("!TOCA LA PANTALLA PARA JUGAR!"));
  tocar("boton menu");
  // Each step of the menu gets time to open before the next control is tapped: first the column,
  // then the options bar inside it.
  ui.advance(400);
  tocar("opciones.png");
  ui.advance(400);
  tocar("botonidioma.png");
  EXPECT_EQ(game.idioma, 2);
  EXPECT_TRUE(texto("!TOUCH THE SCREEN TO PLAY!"));
  EXPECT_TRUE(texto("Español"));
  ASSERT_TRUE(ui.screenshot(std::filesystem::temp_directory_path() / "tovik-menu-en.png"));
  tocar("botonidioma.png");
  EXPECT_EQ(game.idioma, 1);
  EXPECT_TRUE(texto("!TOCA LA PANTALLA PARA JUGAR!"));
  EXPECT_TRUE(texto("English"));
  ASSERT_TRUE(ui.screenshot(std::filesystem::temp_directory_path() / "tovik-menu-es.png"));
  tocar("creditos.png");
  ui.frames(2);
  EXPECT_EQ(actual(), "CINEMA");
  // The credits have no scene of their own here: they are CINEMA opened with argument 12, so the
  // argument matters as much as the destination.
  EXPECT_EQ(argumentos["CINEMA"].argument, 12);
}

// The knob must follow the finger while the volume holds at 1. Half volume lies about 33 pixels
// below the top, so the whole travel is about 66 and one pixel is some 1.5 %, inside the 5 % that
// still reads as full.
TEST_F(MenuTest, AKnobAtFullVolumeMovedOnePixelStaysWhereItWas) {
  abrir("menu");
  ui.advance(2100);
  tocar("boton menu");
  ui.advance(400);
  tocar("opciones.png");
  ui.advance(400);
  auto k = buscar("perilla musica");
  ASSERT_TRUE(k);
  const auto antes = TestApp::read(*k);
  ui.press(antes.x, antes.y, 3);
  ui.moveTo(antes.x, antes.y + 1, 3);
  ui.release(antes.x, antes.y + 1, 3);
  ui.frames(1);
  EXPECT_NEAR(TestApp::read(*k).y, antes.y + 1, 0.01) << "no jump on the first move";
  EXPECT_EQ(game.maxmusica, 1.0);
  EXPECT_EQ(audio.volume(engine::kMusicChannel), 1.0f);
  // The second drag starts where the first one left the knob and adds 32 pixels, 33 in all from
  // the top, which comes to about half volume.
  ui.press(antes.x, antes.y + 1, 4);
  ui.moveTo(antes.x, antes.y + 33, 4);
  ui.release(antes.x, antes.y + 33, 4);
  ui.frames(1);
  EXPECT_NEAR(*game.maxmusica, 0.5, 0.02);
  // The first drag was checked on kMusicChannel and this one on kSoundtrackChannel: the music knob
  // has to reach both.
  EXPECT_NEAR(audio.volume(engine::kSoundtrackChannel), 0.5f, 0.02f);
  EXPECT_EQ(game.maxefectos, 1.0) << "the other knob is untouched";
}

}  // namespace
}  // namespace tovik::testing

namespace tovik::testing {
namespace {

// A registered player, online, at level 30. The fixtures for the objectives and the boards inherit
// this state, so a test about a guest or an offline player must override usuario or enLinea before
// it opens the menu.
class MenuPerfilTest : public MenuTest {
 protected:
  MenuPerfilTest() {
    game.usuario = "cuentavieja1";
    game.contrasena = "clave1234";
    game.levelcompleto = 30;
    enLinea = true;
  }
  // The waits follow the order of the screen: the touch blocker, the column, then the panel. After
  // this call the profile panel is open and can be tapped.
  void abrirPerfil() {
    abrir("menu");
    ui.advance(2100);
    tocar("boton menu");
    ui.advance(400);
    tocar("profile.png");
    ui.advance(600);
  }
  // Frames until `listo`, waiting on the replies' own events (up to a minute) with the
  // clock held while a request is out: a count of frames with sleeps between them ran
  // out under a loaded machine before the loopback replies came.
  bool hasta(const std::function<bool()>& listo) {
    return ui.framesUntil(listo, [this] { return http.pendingCount() > 0; });
  }
};

// The fixture's account is replaced by "invitado" before the menu opens, because the panel chooses
// its buttons from the record when it is built.
TEST_F(MenuPerfilTest, AGuestGetsTheTwoAccountButtonsAndARegisteredPlayerTheLogout) {
  game.usuario = "invitado";
  abrirPerfil();
  // ELGENERAL is true while a sub-panel is open. The default given to value_or is the failing
  // answer, so a flag that was never set does not pass; the checks for a closed panel use
  // value_or(true) for the same reason.
  EXPECT_TRUE(master.ELGENERAL.value_or(false));
  EXPECT_TRUE(buscar("registrar"));
  EXPECT_TRUE(buscar("iniciar sesion"));
  EXPECT_FALSE(buscar("cerrar sesion"));
  ASSERT_TRUE(ui.screenshot(std::filesystem::temp_directory_path() / "tovik-menu-perfil-es.png"));
  tocar("iniciar sesion");
  ui.frames(2);
  EXPECT_EQ(actual(), "registrarse");
  // Leaving for the account scene records the menu as the scene the player came from.
  EXPECT_EQ(master.anterior, "menu");
}

// Both replies carry the same body and differ only in status, 500 against 200, so a body that says
// "true" must not be enough to reset the record. The reset throws away the local progress, hence
// it waits for an upload that really succeeded.
TEST_F(MenuPerfilTest, LogoutResetsToAGuestOnlyAfterTheUploadWasAnswered) {
  struct Caso {
    int estado;
    bool invitado;
  };
  for (Caso c : {Caso{500, false}, Caso{200, true}}) {
    SCOPED_TRACE(c.estado);
    // The record is written again on each pass, since a successful logout turns it into a guest's
    // at level 1.
    game.usuario = "cuentavieja1";
    game.levelcompleto = 30;
    servidor.responder("/tovik/updatedatos2.php", R"({"result":"true"})", c.estado);
    abrirPerfil();
    tocar("cerrar sesion");
    ASSERT_TRUE(texto("Cerrando Sesión..."));
    ASSERT_TRUE(hasta([&] { return !texto("Cerrando Sesión..."); })) << "the overlay always closes";
    ui.frames(2);
    EXPECT_EQ(esInvitado(game), c.invitado);
    EXPECT_EQ(game.levelcompleto, c.invitado ? 1 : 30) << "a failed upload keeps the record";
    EXPECT_EQ(bool(texto("UPS!!")), !c.invitado) << "and tells the player";
    // Only the failed pass has the UPS!! dialog up, so only that pass calls aviso.
    if (!c.invitado) master.aviso();
    ui.frames(2);
    EXPECT_EQ(actual(), "menu");
    // Built afresh for the guest (no sub-panel open), or still the same menu on its panel.
    EXPECT_EQ(master.ELGENERAL.value_or(false), !c.invitado);
    EXPECT_EQ(bool(buscar("cerrar sesion")), !c.invitado);
    master.QUITAESCENA("menu");
  }
}

// The logout's upload has to outlive the menu that sent it: the record is still reset when the
// answer comes. The boards' requests behave the other way and end with the menu.
TEST_F(MenuPerfilTest, ALogoutReplyAfterTheMenuWasLeftResetsTheRecordAndBuildsNothing) {
  servidor.responder("/tovik/updatedatos2.php", R"({"result":"true"})");
  abrirPerfil();
  tocar("cerrar sesion");
  master.QUITAESCENA("menu");
  master.NUEVAESCENA("transjugar");
  ui.frames(1);
  ASSERT_TRUE(hasta([&] { return esInvitado(game); }));
  // A few more frames after the reset give a wrongly rebuilt menu the chance to appear before the
  // current scene is checked.
  ui.frames(3);
  EXPECT_EQ(actual(), "transjugar");
}

// Without a connection nothing can be uploaded, so logging out would lose the progress and the
// player has to confirm it. NO leaves the account as it was; SI resets it at once, and the server
// is never asked in either case.
TEST_F(MenuPerfilTest, AnOfflineLogoutAsksFirst) {
  enLinea = false;
  abrirPerfil();
  tocar("cerrar sesion");
  ASSERT_TRUE(texto("Desconectado"));
  tocarTexto("NO");
  ui.frames(2);
  EXPECT_FALSE(esInvitado(game));
  tocar("cerrar sesion");
  tocarTexto("SI");
  ui.frames(2);
  EXPECT_TRUE(esInvitado(game));
  EXPECT_EQ(servidor.cuantos("/tovik/updatedatos2.php"), 0);
}

}  // namespace
}  // namespace tovik::testing

namespace tovik::testing {
namespace {

// A default Game is a guest at the start. The first seven bars are language-free figures and are
// compared with one table; the eighth joins two figures in a sentence, so it is checked in each
// language. Two of the bars already begin at 1 of 6 rather than 0.
TEST(MenuReglas, TheReportOfANewGuestInBothLanguages) {
  Game g;
  const menu::Reporte es = menu::reporte(g, 1);
  const menu::Reporte en = menu::reporte(g, 2);
  const char* valores[] = {"0/21", "0/5", "0", "0", "1/6", "1/6", "0/8"};
  for (std::size_t i = 0; i < 7; ++i) {
    EXPECT_EQ(es.barras[i].valor, valores[i]) << "bar " << i + 1;
    EXPECT_EQ(en.barras[i].valor, valores[i]) << "bar " << i + 1;
  }
  EXPECT_EQ(es.barras[7].valor, "Mayor # de combos: 0        Racha más larga: 0");
  EXPECT_EQ(en.barras[7].valor, "Higher # of combos: 0        Longest Streak: 0");
  EXPECT_EQ(es.barras[0].etiqueta, "Objetivos Logrados");
  EXPECT_EQ(en.barras[6].etiqueta, "Unlocked PowerUps");
  EXPECT_EQ(es.cajas[0].valor, "INVITADO") << "a Spanish guest shows his name";
  EXPECT_EQ(en.cajas[0].valor, "GUEST");
  EXPECT_EQ(es.cajas[1].valor, "Vagabundo");
  EXPECT_EQ(en.avatar, "T Pobre.png");
  // Only a guest's name is translated. Once usuario is a real account, the first box shows nombre
  // as stored.
  g.usuario = "cuentavieja1";
  g.nombre = "Rata Vieja";
  EXPECT_EQ(menu::reporte(g, 2).cajas[0].valor, "Rata Vieja") << "a registered player's name in both languages";
}

// The title and the avatar follow the level on separate scales: 350 and 351 sit on either side of
// a title change, yet both show T Magnate.png. Level 900 shows that the last title has no upper
// end.
TEST(MenuReglas, TheReportFollowsTheRecord) {
  struct Caso {
    int nivel;
    const char* titulo;
    const char* avatar;
  };
  for (Caso c : {Caso{11, "Vagabundo", "T Pobre.png"}, Caso{28, "Pobrecito", "T Medio.png"},
                 Caso{165, "Accionista Intl.", "T Rico.png"}, Caso{350, "MultiMillonario", "T Magnate.png"},
                 Caso{351, "PIMP", "T Magnate.png"}, Caso{900, "PIMP", "T Magnate.png"}}) {
    SCOPED_TRACE(c.nivel);
    Game g;
    g.levelcompleto = c.nivel;
    const auto r = menu::reporte(g, 1);
    EXPECT_EQ(r.cajas[1].valor, c.titulo);
    EXPECT_EQ(r.avatar, c.avatar);
    EXPECT_EQ(r.cajas[3].valor, std::to_string(c.nivel));
  }
  // The second half fills the other fields with values that differ from one another, so a bar
  // reading the wrong field would show a wrong number.
  Game g;
  g.totalfortuna = 1234567;
  g.lujosM = 2500;
  g.lujosB = 1000000;
  g.objetivos[0] = 1;
  g.objetivos[4] = 2;  // any flag above 0 counts as done
  g.totalnegocios = 3;
  g.Slatas = {1, 1, 0, 1, 0, 0};
  // The bar counts the boosters owned, not how many of each: 1, 2 and 5 are three entries above
  // zero, giving 3/8 and not 8/8.
  g.Sventajas = {1, 2, 0, 0, 0, 0, 0, 5};
  // The third entry is the highest number of combos and the fourth the longest streak; the first
  // two are not part of this bar.
  g.record = {0, 0, 14, 9};
  const auto r = menu::reporte(g, 2);
  EXPECT_EQ(r.cajas[2].valor, "1,234,567");
  EXPECT_EQ(r.barras[0].valor, "2/21");
  EXPECT_EQ(r.barras[1].valor, "3/5");
  EXPECT_EQ(r.barras[2].valor, "2,500");
  EXPECT_EQ(r.barras[3].valor, "1,000,000");
  EXPECT_EQ(r.barras[4].valor, "3/6");
  EXPECT_EQ(r.barras[6].valor, "3/8");
  EXPECT_EQ(r.barras[7].valor, "Higher # of combos: 14        Longest Streak: 9");
}

// Flags are indexed from 0 and rows are numbered from 1, so flag 20 belongs to row 21. The number
// of rows comes from the record's table, not from a fixed 21, which keeps a shorter table from
// being read past its end.
TEST(MenuReglas, ObjectiveRowsFollowTheFlags) {
  Game g;
  g.objetivos[1] = 1;
  g.objetivos[20] = 2;
  auto filas = menu::objetivos(g);
  ASSERT_EQ(filas.size(), 21u);
  EXPECT_FALSE(filas[0].hecho);
  EXPECT_TRUE(filas[1].hecho);
  EXPECT_TRUE(filas[20].hecho);
  g.objetivos.resize(5);
  EXPECT_EQ(menu::objetivos(g).size(), 5u) << "a shorter table shows only its rows";
  EXPECT_EQ(menu::filaObjetivo(21).titulo(1), "SOY TOVIK!");
  EXPECT_EQ(menu::filaObjetivo(8).titulo(2), "$ 250 K");
}

}  // namespace
}  // namespace tovik::testing

namespace tovik::testing {
namespace {

class MenuObjetivosTest : public MenuPerfilTest {
 protected:
  // Same path as abrirPerfil with another button. It leaves the list of objectives on screen, with
  // the three ranking tabs ready to be tapped.
  void abrirObjetivos() {
    abrir("menu");
    ui.advance(2100);
    tocar("boton menu");
    ui.advance(400);
    tocar("objetivos.png");
    ui.advance(600);
  }
};

// The panel is opened afresh for each language, so this covers the texts as first built and not
// the switch on a live menu. Objective 0 and a fortune of 52000 give "1/21" and "52,000" to look
// for in both passes.
TEST_F(MenuPerfilTest, TheReportShowsTheRecordInBothLanguages) {
  game.objetivos[0] = 1;
  game.totalfortuna = 52000;
  for (int idioma : {1, 2}) {
    SCOPED_TRACE(idioma);
    game.idioma = idioma;
    abrirPerfil();
    EXPECT_TRUE(buscar("avatar"));
    EXPECT_TRUE(texto(idioma == 1 ? "Reporte Buro de Crédito Tovik!" : "Tovik Credit Bureau Report!"));
    EXPECT_TRUE(texto(idioma == 1 ? "Objetivos Logrados" : "Objetives Achieved"));
    EXPECT_TRUE(texto("1/21"));
    EXPECT_TRUE(texto("52,000"));
    EXPECT_TRUE(texto(idioma == 1 ? "Pobrecito" : "POOR MAN")) << "level 30";
    // The language is part of the file name, so the second pass does not overwrite the first
    // picture.
    ASSERT_TRUE(ui.screenshot(std::filesystem::temp_directory_path() /
                              (std::string("tovik-menu-reporte-") + (idioma == 1 ? "es" : "en") + ".png")));
    tocar("boton menu");
    ui.advance(400);
    // buscar, not visible: the report's objects must be gone from the stage, not merely hidden.
    EXPECT_FALSE(buscar("avatar")) << "the menu button empties the panel";
    master.QUITAESCENA("menu");
  }
}

// Names on the stage count from 1, so flags 0 and 4 must show as "hecho 1" and "hecho 5", and row
// 2 must carry no mark.
TEST_F(MenuObjetivosTest, TwentyOneRowsWithTheDoneOnesMarked) {
  game.objetivos[0] = 1;
  game.objetivos[4] = 2;
  abrirObjetivos();
  EXPECT_TRUE(master.ELGENERAL.value_or(false));
  for (int n = 1; n <= 21; ++n) EXPECT_TRUE(buscar("objetivo " + std::to_string(n))) << n;
  EXPECT_FALSE(buscar("objetivo 22"));
  EXPECT_TRUE(buscar("hecho 1"));
  EXPECT_TRUE(buscar("hecho 5")) << "a flag of 2 is done too";
  EXPECT_FALSE(buscar("hecho 2"));
  EXPECT_TRUE(texto("MIS LOGROS!"));
  EXPECT_TRUE(texto("COMPARA TU FORTUNA CON OTROS JUGADORES!"));
  ASSERT_TRUE(ui.screenshot(std::filesystem::temp_directory_path() / "tovik-menu-objetivos-es.png"));
  tocar("boton menu");
  ui.advance(400);
  EXPECT_FALSE(buscar("objetivo 1")) << "closed and emptied";
  EXPECT_FALSE(master.ELGENERAL.value_or(true));
}

// The connection is judged before the account: a guest who is offline is told he is disconnected,
// not that he is a guest. Each tab has to refuse by itself, so all three are tapped in every case.
TEST_F(MenuObjetivosTest, ATabOfflineOrForAGuestOpensNoBoard) {
  struct Caso {
    bool enLinea;
    const char* usuario;
    const char* dialogo;
  };
  for (Caso c : {Caso{false, "invitado", "DESCONECTADO!"}, Caso{false, "cuentavieja1", "DESCONECTADO!"},
                 Caso{true, "invitado", "USUARIO INVITADO!"}}) {
    SCOPED_TRACE(std::string(c.usuario) + (c.enLinea ? " online" : " offline"));
    enLinea = c.enLinea;
    game.usuario = c.usuario;
    abrirObjetivos();
    for (const char* tab : {"ranking4.png", "ranking2.png", "ranking3.png"}) {
      tocar(tab);
      ui.frames(2);
      EXPECT_TRUE(texto(c.dialogo)) << tab;
      master.aviso();
      ui.frames(1);
      EXPECT_FALSE(visible("titulo tablero 1")) << tab;
    }
    // The server's list is never cleared between passes, so this covers every tab tapped so far.
    EXPECT_TRUE(servidor.pedidos().empty()) << "nothing is asked";
    master.QUITAESCENA("menu");
  }
}

// The list of objectives and a board take turns in the same panel. The tabs go away with the list,
// so going from the Facebook board to the Twitter one always passes through the close button.
TEST_F(MenuObjetivosTest, ARegisteredPlayerOnlineGetsTheBoardPanelAndItsCloseButton) {
  abrirObjetivos();
  tocar("tablero cerrar");
  ui.advance(400);
  EXPECT_TRUE(visible("lista objetivos")) << "the close button does nothing before a tab";
  tocar("ranking2.png");
  ui.advance(400);
  EXPECT_TRUE(visible("titulo tablero 3"));
  EXPECT_TRUE(texto("Lideres de Facebook"));
  EXPECT_FALSE(visible("lista objetivos"));
  EXPECT_FALSE(visible("ranking4.png")) << "another board is reached by closing this one";
  ASSERT_TRUE(ui.screenshot(std::filesystem::temp_directory_path() / "tovik-menu-tablero-fb-es.png"));
  tocar("tablero cerrar");
  // The list only counts as back once the closing has finished, hence a longer wait than the one
  // for opening.
  ui.advance(900);
  EXPECT_TRUE(visible("lista objetivos"));
  EXPECT_FALSE(visible("titulo tablero 1"));
  tocar("ranking3.png");
  ui.advance(400);
  EXPECT_TRUE(texto("Lideres de Twitter"));
  EXPECT_FALSE(master.dialogoabierto);
}

}  // namespace
}  // namespace tovik::testing

namespace tovik::testing {
namespace {

// Builds a board reply of n rows with the same position in every row. posicion is JSON so that a
// test can send a number, a text or null. If propio is given, the third row takes that name; with
// fewer than three rows it would not appear.
nlohmann::json filasDePrueba(int n, const nlohmann::json& posicion, const std::string& propio = "") {
  nlohmann::json filas = nlohmann::json::array();
  for (int k = 1; k <= n; ++k) {
    const std::string nombre = k == 3 && !propio.empty() ? propio : "jugador" + std::to_string(k);
    // Odd rows carry the fortune as a number and even rows as text: row 1 is 99999 and row 2 is
    // "99998". One reply therefore exercises both forms.
    filas.push_back({{"usuario", nombre},
                     {"fortuna", k % 2 ? nlohmann::json(100000 - k) : nlohmann::json(std::to_string(100000 - k))},
                     {"posicionjugador", posicion},
                     {"fens", "4321"},
                     {"nacionalidad", "Chile"}});
  }
  return filas;
}

// filasFortuna turns a reply into at most ten rows and marks the asker's own. The position counts
// from 0, so 2 means third place. Inside the rows shown, only a row bearing his name is marked;
// beyond them, the last row is rewritten as his, with his true rank.
TEST(MenuReglas, FortuneBoardRowsAndTheAskersOwn) {
  struct Caso {
    int filas;
    nlohmann::json posicion;
    const char* propio;  // the third row's name
    std::size_t mostradas;
    int marcada;  // 1-based row marked, 0 none
    int rangoMarcada;
  };
  const Caso casos[] = {
      {3, 2, "cuentavieja1", 3, 3, 3},      // at 3 of 3, named: his row
      {3, 7, "", 3, 3, 8},                  // below the rows: the last row is his, ranked 8
      {3, "2", "cuentavieja1", 3, 3, 3},    // a numeric text reads as its number
      {3, 1, "", 3, 0, 0},                  // at 2 but no row carries his name: none marked
      {15, 1, "", 10, 0, 0},                // fifteen rows show ten
      {15, 11, "", 10, 10, 12},             // at 12: the tenth row is his
      {15, 0, "", 10, 0, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.filas) + " rows at " + c.posicion.dump());
    auto filas = menu::filasFortuna(filasDePrueba(c.filas, c.posicion, c.propio), "cuentavieja1");
    ASSERT_TRUE(filas);
    ASSERT_EQ(filas->size(), c.mostradas);
    // Holds the marked row counted from 1, or 0 if there is none. A marked row with the wrong rank
    // becomes -1, which matches no case, so one comparison checks both place and rank: the third
    // row ranked 3 gives 3.
    int marcada = 0;
    for (const auto& f : *filas)
      if (f.propia) marcada = f.rango == c.rangoMarcada ? int(&f - filas->data()) + 1 : -1;
    EXPECT_EQ(marcada, c.marcada);
    // True only where the last row was given over to the asker. At position 7 of three rows, the
    // mark is on row 3 and the rank 8 is above 3, so his name must have replaced "jugador3". At
    // position 2 the rank is 3, not above 3, and the row stays as sent.
    if (c.marcada == int(c.mostradas) && c.rangoMarcada > int(c.mostradas)) {
      EXPECT_EQ(filas->back().nombre, "cuentavieja1");
      EXPECT_EQ(filas->back().fortuna, 4321) << "the fens of the last row";
    }
    EXPECT_EQ((*filas)[1].fortuna, 100000 - 2) << "amounts as numbers or texts";
  }
  // A position that is a word, null or negative yields no rows at all rather than a board with a
  // guessed rank. An empty array and an object are turned down in the same way.
  for (const nlohmann::json& malo : {nlohmann::json("siete"), nlohmann::json(nullptr), nlohmann::json(-1)})
    EXPECT_FALSE(menu::filasFortuna(filasDePrueba(3, malo), "x")) << malo;
  EXPECT_FALSE(menu::filasFortuna(nlohmann::json::array(), "x"));
  EXPECT_FALSE(menu::filasFortuna(nlohmann::json::object(), "x"));
  // Only the position in the first row is needed here. A row without its keys still counts and
  // reads as an empty name with a fortune of 0.
  auto sinClaves = menu::filasFortuna(nlohmann::json::parse(R"([{"posicionjugador": 0}, {}])"), "x");
  ASSERT_TRUE(sinClaves);
  EXPECT_EQ((*sinClaves)[1].nombre, "");
  EXPECT_EQ((*sinClaves)[1].fortuna, 0);
  // Both the empty text and "0" stand for no country and fall back to the default.
  EXPECT_EQ(menu::paisDe(""), "United States");
  EXPECT_EQ(menu::paisDe("0"), "United States");
  EXPECT_EQ(menu::paisDe("Chile"), "Chile");
}

// The fortune is set so that the amount sent to the boards can be recognised in the request. The
// replies have to be prepared before abrirMundo, since its tap on the tab is what sends the
// requests.
class MenuTablasTest : public MenuObjetivosTest {
 protected:
  MenuTablasTest() { game.totalfortuna = 4321; }
  void abrirMundo() {
    abrirObjetivos();
    tocar("ranking4.png");
  }
};

// The two replies cover both ways of being marked. In the world board, position 11 of fifteen puts
// the player on the tenth row as number 12; in the country board he is third under his own name.
TEST_F(MenuTablasTest, TheWorldTabAsksBothBoardsOnceAndDrawsThem) {
  servidor.responder("/tovik/datosamigosmundial.php", filasDePrueba(15, 11).dump());
  servidor.responder("/tovik/datosamigospais.php", filasDePrueba(3, 2, "cuentavieja1").dump());
  abrirMundo();
  // Waits for the last row of each board: ten of the fifteen rows for the world and all three for
  // the country.
  ASSERT_TRUE(esperar([&] { return buscar("mundo 10") && buscar("pais 3"); }));
  ui.advance(400);
  EXPECT_TRUE(texto("El Mundo"));
  EXPECT_TRUE(texto("Chile")) << "the country board's title from its first row";
  EXPECT_TRUE(texto("12.")) << "the player's own rank on the tenth row";
  EXPECT_TRUE(buscar("propia mundo"));
  EXPECT_TRUE(buscar("propia pais"));
  // The default country is also written into the record, and it is the value sent. The title on
  // screen still comes from the reply, so it says Chile although the request said United States.
  EXPECT_EQ(game.nacionalidad, "United States") << "a player without a country is ranked in the default";
  auto pedidos = servidor.pedidos();
  ASSERT_EQ(pedidos.size(), 2u);
  // The two requests may arrive in either order, so the country one is found by its route.
  const auto& pais = pedidos[0].ruta == "/tovik/datosamigospais.php" ? pedidos[0] : pedidos[1];
  EXPECT_EQ(pais.valor("nacionalidad"), "United States");
  EXPECT_EQ(pais.valor("am[0]"), "12345678");
  EXPECT_EQ(pais.valor("mifortuna"), "4321");
  ASSERT_TRUE(ui.screenshot(std::filesystem::temp_directory_path() / "tovik-menu-mundo-es.png"));
  tocar("tablero cerrar");
  ui.advance(900);
  tocar("ranking4.png");
  ui.frames(3);
  EXPECT_EQ(servidor.pedidos().size(), 2u) << "drawn boards are shown again without asking";
}

// Two kinds of bad reply: rows with an unusable position leave the title alone, while a text that
// is not JSON draws nothing, not even a title. Neither counts as drawn, so the next press asks
// both again, and the counts of 2 prove it.
TEST_F(MenuTablasTest, ABoardThatDrewNoRowsIsAskedAgainAtTheNextPress) {
  servidor.responder("/tovik/datosamigosmundial.php", filasDePrueba(3, "no es un numero").dump());
  servidor.responder("/tovik/datosamigospais.php", "not json");
  abrirMundo();
  ASSERT_TRUE(esperar([&] { return bool(texto("El Mundo")); }));
  ASSERT_TRUE(esperar([&] { return servidor.cuantos("/tovik/datosamigospais.php") == 1 && http.pendingCount() == 0; }))
      << "both replies delivered before the board is closed";
  ui.advance(400);
  EXPECT_FALSE(buscar("mundo 1")) << "a non-numeric position draws the title alone";
  EXPECT_FALSE(buscar("titulo pais"));
  tocar("tablero cerrar");
  ui.advance(900);
  servidor.responder("/tovik/datosamigosmundial.php", filasDePrueba(3, 0).dump());
  servidor.responder("/tovik/datosamigospais.php", filasDePrueba(3, 0).dump());
  tocar("ranking4.png");
  ASSERT_TRUE(hasta([&] { return buscar("mundo 3") && buscar("pais 3"); }));
  EXPECT_EQ(servidor.cuantos("/tovik/datosamigosmundial.php"), 2);
  EXPECT_EQ(servidor.cuantos("/tovik/datosamigospais.php"), 2);
  EXPECT_TRUE(texto("El Mundo"));
}

// The two ways of losing the panel are tried in turn: closing it with the menu still there, and
// removing the whole menu. In both, a reply that arrives later must find nothing to draw on.
TEST_F(MenuTablasTest, LateRepliesAfterThePanelClosedOrTheMenuWasLeftDrawNothing) {
  servidor.responder("/tovik/datosamigosmundial.php", filasDePrueba(3, 0).dump());
  servidor.responder("/tovik/datosamigospais.php", filasDePrueba(3, 0).dump());
  abrirMundo();
  tocar("boton menu");  // closes the sub-panel before any reply is delivered
  for (int i = 0; i < 10; ++i) {  // whatever was on the way had time to come
    // The replies come over a real socket, which the test's clock does not move, so real time has
    // to pass. The frame after each sleep gives a reply the chance to be delivered.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ui.frames(1);
  }
  EXPECT_FALSE(buscar("mundo 1"));
  EXPECT_FALSE(texto("El Mundo"));
  // The menu button closed only the sub-panel. The column is still open, so the objectives can be
  // tapped again straight away.
  tocar("objetivos.png");
  ui.advance(600);
  tocar("ranking4.png");
  master.QUITAESCENA("menu");
  master.NUEVAESCENA("transjugar");
  for (int i = 0; i < 10; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ui.frames(1);
  }
  EXPECT_EQ(actual(), "transjugar");
  EXPECT_FALSE(texto("El Mundo"));
}

}  // namespace
}  // namespace tovik::testing

namespace tovik::testing {
namespace {

// The prompt needs three things: no final answer in rate, a level of at least 6 and at least 3 in
// intentos. Asking sets intentos back to 0. The call does not count the start itself: at level 6 a
// count of 2 stays 2, and an unset count becomes 0.
TEST(MenuReglas, TheRatingPromptCountsStartsAndLevels) {
  struct Caso {
    std::optional<bool> rate;
    int nivel;
    std::optional<int> intentos;
    bool muestra;
    std::optional<int> despues;
  };
  const Caso casos[] = {
      {std::nullopt, 6, 2, false, 2},        {std::nullopt, 6, 3, true, 0},
      {std::nullopt, 5, 3, false, 3},        {std::nullopt, 5, 10, false, 10},
      {std::nullopt, 6, 10, true, 0},        {std::nullopt, 40, std::nullopt, false, 0},
      {std::nullopt, 40, -4, false, -4},     {true, 40, 9, false, 9},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE("level " + std::to_string(c.nivel) + " intentos " + std::to_string(c.intentos.value_or(-99)));
    Game g;
    g.rate = c.rate;
    g.levelcompleto = c.nivel;
    g.intentos = c.intentos;
    EXPECT_EQ(menu::pedirValoracion(g), c.muestra);
    EXPECT_EQ(g.intentos, c.despues);
    // The second call matters only in the cases that asked: with intentos now at 0, it must
    // refuse. In the others c.muestra is false, so the result is ignored.
    EXPECT_FALSE(menu::pedirValoracion(g) && c.muestra) << "a second menu of the same run asks nothing";
  }
  // The answers are numbered: 1 ends the prompt for good, 2 opens the review page and 3 puts it
  // off. The return value says whether a page is to be opened, so only 2 gives true.
  Game g;
  EXPECT_FALSE(menu::responderValoracion(g, 1));
  EXPECT_EQ(g.rate, true);
  g = {};
  EXPECT_TRUE(menu::responderValoracion(g, 2)) << "the review page opens";
  // rate is an optional, so this checks that it holds no value. Opening the page is not yet a
  // final answer.
  EXPECT_FALSE(g.rate);
  EXPECT_FALSE(menu::responderValoracion(g, 3));
  // Minus 4 is a longer wait than 0: it takes seven starts to get back to the 3 at which the
  // prompt appears, against three.
  EXPECT_EQ(g.intentos, -4);
  EXPECT_FALSE(g.rate);

  // Only android gets the first page, and only Spanish adds the language to it. Every other
  // platform name, linux among them, gets the second page unchanged.
  EXPECT_EQ(menu::paginaResena("android", 1, "https://play/x?id=a", "https://ios/y"), "https://play/x?id=a&hl=es");
  EXPECT_EQ(menu::paginaResena("android", 2, "https://play/x?id=a", "https://ios/y"), "https://play/x?id=a");
  EXPECT_EQ(menu::paginaResena("linux", 1, "https://play/x?id=a", "https://ios/y"), "https://ios/y");
  // The address must be plain http and its host must match as a whole, ignoring upper and lower
  // case. A longer host that merely begins the same does not match, nor does an address that
  // carries the site's inside its query.
  const char* propio = "http://tovik.example:8080/home.php";
  EXPECT_TRUE(menu::esSitioPropio("http://tovik.example:8080/gracias", propio));
  EXPECT_TRUE(menu::esSitioPropio("http://TOVIK.example:8080/", propio));
  EXPECT_FALSE(menu::esSitioPropio("https://tovik.example:8080/gracias", propio)) << "only unencrypted";
  EXPECT_FALSE(menu::esSitioPropio("http://tovik.example.evil:8080/", propio));
  EXPECT_FALSE(menu::esSitioPropio("http://evil/?u=http://tovik.example:8080/", propio));
}

class MenuValoracionTest : public MenuTest {
 protected:
  // Level 6 and a count of 3 are the lowest values that bring up the prompt, so opening the menu
  // is enough to see it. paginas and capa are declared below but constructed before this body
  // runs, so the pointers handed to context are already valid.
  MenuValoracionTest() {
    context.paginasWeb = &paginas;
    context.capaWeb = &capa;
    game.levelcompleto = 6;
    game.intentos = 3;
  }
  engine::CurlPageFetcher paginas{ui.app().events()};
  engine::SystemLayer capa{ui.app()};
};

TEST_F(MenuValoracionTest, LaterBringsItBackSevenStartsOnAndNeverEndsIt) {
  abrir("menu");
  ASSERT_TRUE(texto("Valora Tovik"));
  // The count is cleared when the prompt is shown, before any answer. A player who ignores it is
  // therefore not asked again at once.
  EXPECT_EQ(game.intentos, 0);
  ui.advance(2100);
  tocarTexto("Luego");
  ui.frames(2);
  EXPECT_EQ(game.intentos, -4);
  EXPECT_FALSE(game.rate);
  master.QUITAESCENA("menu");
  abrir("menu");
  EXPECT_FALSE(texto("Valora Tovik")) << "not again in this run";
  master.QUITAESCENA("menu");
  // Puts the count where seven more starts would bring it, from -4 to 3, instead of simulating
  // them. The language changes as well, so the second prompt is read in English.
  game.intentos = 3;
  game.idioma = 2;
  abrir("menu");
  ASSERT_TRUE(texto("Rate Tovik"));
  EXPECT_TRUE(texto("Do you like Tovik? would you please rate us it´s just a minute?"));
  ui.advance(2100);
  tocarTexto("No, Never");
  ui.frames(2);
  EXPECT_EQ(game.rate, true);
}

// Three visits, all starting from the same yes: a page on the maker's own host ends the prompt
// without being loaded, a page elsewhere opens in a pop-up and leaves the question open, and a
// pop-up still open disappears with the menu.
TEST_F(MenuValoracionTest, TheReviewPageEndsThePromptOnlyWhenItReachesTheMakersSite) {
  // The maker's site is the redirect page's host: the local server here.
  settings.storePageIos = servidor.direccion() + "gracias";
  abrir("menu");
  ui.advance(2100);
  tocarTexto("Si, Claro");
  ui.frames(2);
  EXPECT_EQ(game.rate, true) << "refused, not loaded";
  EXPECT_FALSE(buscar("web-popup"));
  EXPECT_EQ(servidor.cuantos("/gracias"), 0);
  master.QUITAESCENA("menu");

  // Another host loads; the player closes the pop-up: asked again three starts later.
  game.rate.reset();
  game.intentos = 3;
  // Same server, but named localhost, so it no longer counts as the maker's host. What follows the
  // last colon of direccion is the port with its closing slash, and the route is appended to that.
  settings.storePageIos = "http://localhost:" + servidor.direccion().substr(servidor.direccion().rfind(':') + 1) + "resena";
  abrir("menu");
  ui.advance(2100);
  tocarTexto("Si, Claro");
  ASSERT_TRUE(esperar([&] { return servidor.cuantos("/resena") == 1; }));
  ui.frames(2);
  ASSERT_TRUE(buscar("web-close"));
  tocar("web-close");
  ui.frames(2);
  EXPECT_FALSE(buscar("web-popup"));
  EXPECT_FALSE(game.rate);
  // Still the 0 set when the prompt was shown: closing the pop-up neither answers nor postpones.
  EXPECT_EQ(game.intentos, 0);

  // An open pop-up goes with the menu.
  master.QUITAESCENA("menu");
  game.intentos = 3;
  abrir("menu");
  ui.advance(2100);
  tocarTexto("Si, Claro");
  ui.frames(1);
  ASSERT_TRUE(buscar("web-popup"));
  master.QUITAESCENA("menu");
  master.NUEVAESCENA("transjugar");
  ui.frames(2);
  EXPECT_FALSE(buscar("web-popup"));
}

class MenuAyudaTest : public MenuTest {
 protected:
  // Unlike abrirPerfil and abrirObjetivos, this expects the menu to be open already and past its
  // blocker, because the help test looks at the hidden help before opening it.
  void abrirAyuda() {
    tocar("boton menu");
    ui.advance(400);
    tocar("opciones.png");
    ui.advance(400);
    tocar("ayuda.png");
    ui.advance(600);
  }
};

// The help is built once with the menu and then shown and hidden, so a language switch has to
// rewrite its texts in place. The test opens it in Spanish, closes it, switches and opens it
// again.
TEST_F(MenuAyudaTest, TheHelpInTheLanguageChosenWithItsValuesAndSheets) {
  game.Sventajas = {5, 5, 5, 5, 5, 5, 5, 5};  // boosters do not change the help's figures
  abrir("menu");
  ui.advance(2100);
  auto ayuda = buscar("ayuda");
  ASSERT_TRUE(ayuda) << "built with the menu";
  EXPECT_FALSE(visible("ayuda scroll"));
  abrirAyuda();
  EXPECT_TRUE(visible("ayuda scroll"));
  EXPECT_TRUE(master.ELGENERAL.value_or(false));
  EXPECT_TRUE(texto("Cómo Jugar?"));
  EXPECT_TRUE(texto("Monedas y Botones Especiales"));
  for (int color = 1; color <= 7; ++color)
    EXPECT_EQ(std::static_pointer_cast<engine::Text>(buscar("valor " + std::to_string(color)))->text(),
              menu::textoValor(color));
  // The loop compares the labels with textoValor itself; these two fixed amounts tie that function
  // to real figures at both ends of its range.
  EXPECT_EQ(menu::textoValor(1), "$5");
  EXPECT_EQ(menu::textoValor(7), "$500");
  for (int s : {1, 2, 3, 7}) EXPECT_TRUE(buscar("ayuda hoja " + std::to_string(s))) << s;
  EXPECT_FALSE(buscar("ayuda hoja 4")) << "the rat coin has no sheet";
  ASSERT_TRUE(ui.screenshot(std::filesystem::temp_directory_path() / "tovik-menu-ayuda-es.png"));
  // Scrolled down the sections and to the drill, the tutorial button stays at the foot.
  auto vista = std::static_pointer_cast<engine::ScrollView>(buscar("ayuda scroll"));
  // The content moves up as the player reads on, so positions further down are negative. The
  // pictures are named by the distance, 560, 1150 and 1600.
  for (double y : {-560.0, -1150.0, -1600.0}) {
    vista->scrollToPosition(std::nullopt, y, 0);
    ui.frames(2);
    EXPECT_TRUE(visible("jugar tutorial"));
    ASSERT_TRUE(ui.screenshot(std::filesystem::temp_directory_path() /
                              ("tovik-menu-ayuda-es" + std::to_string(int(-y)) + ".png")));
  }
  vista->scrollToPosition(std::nullopt, 0, 0);

  // Closed, the language switched, opened again: every text in English.
  tocar("boton menu");
  ui.advance(600);
  EXPECT_TRUE(buscar("ayuda scroll")) << "the help stays built";
  tocar("botonidioma.png");
  tocar("ayuda.png");
  ui.advance(600);
  EXPECT_TRUE(texto("How to Play?"));
  EXPECT_TRUE(texto("Play Tutorial"));
  EXPECT_TRUE(texto("Coins & Specials Buttons"));
  EXPECT_FALSE(texto("Cómo Jugar?"));
  EXPECT_FALSE(texto("Jugar Tutorial"));
  ASSERT_TRUE(ui.screenshot(std::filesystem::temp_directory_path() / "tovik-menu-ayuda-en.png"));
}

// The tutorial must be open to a beginner and to an advanced player alike, so the level is the
// only thing that changes between passes.
TEST_F(MenuAyudaTest, PlayTutorialLeavesTheMenuWhateverTheProgress) {
  for (int nivel : {1, 80}) {
    SCOPED_TRACE(nivel);
    game.levelcompleto = nivel;
    abrir("menu");
    ui.advance(2100);
    abrirAyuda();
    tocar("jugar tutorial");
    ui.frames(2);
    EXPECT_EQ(actual(), "jugartutorial");
    EXPECT_EQ(ui.app().tweens().live(), 0u) << "the help's sheets and the menu's pulses end with it";
    master.QUITAESCENA("jugartutorial");
  }
}

// The playing-as banner: its two lines on its plate, and gone as soon as a panel or the
// options bar opens over the place it holds.
TEST_F(MenuObjetivosTest, ThePlayingAsBannerSitsOnItsPlateAndMakesWayForAPanel) {
  // Each opener gets a new menu, since the banner is removed for good once something covers its
  // place.
  for (const char* abre : {"profile.png", "objetivos.png", "opciones.png"}) {
    SCOPED_TRACE(abre);
    game.usuario = "unnombremuylargodejugador";
    abrir("menu");
    // The banner is measured at 1500 ms, while touches are still blocked. The 700 ms further down
    // bring the total to 2200, so the tap on the menu button is accepted.
    ui.advance(1500);
    auto placa = buscar("banner jugando");
    auto letra = std::static_pointer_cast<engine::Text>(buscar("texto jugando"));
    // A search that found nothing stays null through the cast, so this one check guards both
    // pointers before they are used.
    ASSERT_TRUE(placa && letra);
    EXPECT_EQ(letra->text(), "Jugando como: unnombremuylargodejugador");
    const auto p = TestApp::read(*placa), t = TestApp::read(*letra);
    EXPECT_TRUE(p.shown && t.shown);
    // The plate is drawn scaled, so its real height is height times yScale. Both objects are
    // placed by their centre: half the height on each side gives the edges, with half a pixel
    // allowed for rounding.
    const double altoPlaca = placa->height * placa->yScale;
    EXPECT_GE(t.y - letra->height / 2, p.y - altoPlaca / 2 - 0.5) << "the label starts on its plate";
    EXPECT_LE(t.y + letra->height / 2, p.y + altoPlaca / 2 + 0.5) << "and ends on it";
    ui.advance(700);
    tocar("boton menu");
    ui.advance(400);
    tocar(abre);
    ui.frames(2);
    EXPECT_FALSE(buscar("banner jugando"));
    EXPECT_FALSE(buscar("texto jugando"));
    master.QUITAESCENA("menu");
  }
}

// Every way out of the menu ends what the visit started: its pulses, the help's sheets,
// the banner's slides, and what the world boards were still waiting for.
TEST_F(MenuObjetivosTest, EveryExitEndsTheVisitsTimersTransitionsAndRequests) {
  // One way out of the menu: the controls to tap in order, starting with the column open and no
  // panel, and the scene it must reach.
  struct Salida {
    const char* nombre;
    std::vector<const char*> toques;  // from the open column
    const char* destino;
  };
  const Salida salidas[] = {
      {"shop", {"carrito.png"}, "STORE"},
      {"credits", {"opciones.png", "creditos.png"}, "CINEMA"},
      {"tutorial", {"opciones.png", "ayuda.png", "jugar tutorial"}, "jugartutorial"},
      {"tap to play", {"toca para jugar"}, "transjugar"},
  };
  for (const Salida& s : salidas) {
    SCOPED_TRACE(s.nombre);
    // Every pass first opens the world board and closes it again, so each exit starts from a visit
    // that has already run transitions and sent requests.
    abrirObjetivos();
    tocar("ranking4.png");
    tocar("boton menu");  // closing the panel ends the boards' requests
    EXPECT_EQ(http.pendingCount(), 0u);
    ui.advance(600);
    for (const char* t : s.toques) {
      // This entry is a marker, not the name of a control. The cover is tapped at a free point,
      // which the open column would otherwise keep from being reached.
      if (std::string(t) == "toca para jugar") {
        tocar("boton menu");  // the column away, the cover free
        ui.advance(600);
        ui.tap(20, 240);
      } else {
        tocar(t);
      }
      ui.advance(600);
    }
    ui.frames(2);
    EXPECT_EQ(actual(), s.destino);
    EXPECT_EQ(ui.app().tweens().live(), 0u);
    EXPECT_EQ(http.pendingCount(), 0u);
    // The destination is removed so that the next pass opens the menu on an empty stage.
    master.QUITAESCENA(s.destino);
    ui.frames(1);
  }
}

// The back key on the menu: with a sub-panel open the menu is built anew without it, and
// whatever the boards were waiting for comes to nothing; else the quit question.
TEST_F(MenuObjetivosTest, TheBackKeyRebuildsTheMenuFromASubPanelAndEndsItsRequests) {
  // The back key is handled by an object outside the menu, so it has to be installed by hand here.
  // The lambda sends the release of the key and returns whether it was taken.
  shell::servicios::TeclaAtras tecla{context, nullptr};
  tecla.instalar();
  auto atras = [&] { return tecla.tecla({"back", engine::KeyPhase::Up}); };
  abrirObjetivos();
  tocar("ranking4.png");
  ASSERT_TRUE(atras());
  // Checked before another frame runs: the requests must be dropped by the key press itself, not
  // by a later clean-up.
  EXPECT_EQ(http.pendingCount(), 0u) << "the boards' requests end with the menu";
  ui.frames(2);
  EXPECT_EQ(actual(), "menu");
  EXPECT_FALSE(master.ELGENERAL.value_or(true));
  EXPECT_FALSE(buscar("lista objetivos")) << "built anew, without its sub-panel";
  EXPECT_FALSE(master.dialogoabierto);
  for (int i = 0; i < 10; ++i) {  // whatever was on the way had time to come
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ui.frames(1);
  }
  EXPECT_FALSE(texto("El Mundo")) << "nothing of the boards is drawn";

  // The rebuilt menu gets the full wait again before the next presses. With no sub-panel open, the
  // first press brings up the quit question; the second closes it and the player stays on the
  // menu.
  ui.advance(2100);
  EXPECT_TRUE(atras());
  EXPECT_TRUE(texto("Salir de Tovik"));
  EXPECT_TRUE(atras());
  EXPECT_FALSE(master.dialogoabierto);
  EXPECT_EQ(actual(), "menu");
}

}  // namespace
}  // namespace tovik::testing
