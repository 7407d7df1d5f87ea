#include "shell/sync/invitado.hpp"

#include "engine/device/device.hpp"
#include "shell/table_files.hpp"

namespace tovik::shell::sync {

Game registroInvitado(const Game& antes, std::int64_t ahora, std::string_view idiomaDelSistema) {
  // Every field starts absent or at its type's first value; the guest's are set below.
  Game g;
  g.RATIOX = antes.RATIOX;
  g.RATIOY = antes.RATIOY;
  g.SUF = antes.SUF;
  g.maxefectos = antes.maxefectos;
  g.maxmusica = antes.maxmusica;

  g.usuario = "invitado";
  g.contrasena.clear();  // 0: no password
  g.nombre = "INVITADO";
  g.nacionalidad = "United States";
  g.idioma = idiomaDelSistema == "en" ? 2 : 1;

  g.idfacebook.clear();
  g.idtwitter.clear();
  g.facebook = 0;
  g.twitter = 0;
  g.totalinvitacionesfb = InvitacionesFb{0, {}};
  g.invitaciones = 0;
  g.social.assign(5, 0);

  g.coins = 0;
  g.totalfortuna = 0;
  g.riqueza = 0;
  g.levelcompleto = 1;
  g.nivel = 1;
  g.prestige = 1;
  g.record.assign(4, 0);
  g.objetivos.assign(21, 0);
  g.bombas = 3;
  g.sustento = 8;
  g.papas = 0;
  g.papaspedidas = 0;
  g.ultimafecha = 0;

  g.negocios = 0;
  g.totalnegocios = 0;
  g.listanegocios.assign(20, 0);
  g.Rnegocios.assign(24, 0);
  g.Mnegocios.assign(24, 0);
  g.lacasa = 0;
  g.lujoslista.assign(20, 0);
  g.lujosM = 0;
  g.lujosB = 0;
  g.Sfondos = {1, 0, 0, 0, 0, 0};
  g.fondo = 1;
  g.Slatas = {1, 0, 0, 0, 0, 0};
  g.lata = 2;
  g.unlock.assign(8, 0);
  g.Sventajas.assign(8, 0);
  g.deshabilitado.assign(8, 0);
  g.probabilidadespecial = 140;
  g.valorllenado = {1, 1, 1, 2, 3};

  g.paquetemoneda = 1;
  g.Spaquetemonedas = {1, 0, 0};
  g.NOADDS = false;
  g.listaautos.clear();
  g.listaropa.clear();
  g.ropa = 0;

  g.modo = 1;
  g.target = 16000;
  g.dificultad = Dificultad{};
  g.REGALO.assign(10, 0);

  g.tutorialbasico = 1;
  g.efectos = 1;
  g.musica = 1;

  g.cliente.clear();
  g.promo = 0;
  g.tutorial.assign(8, 0);
  g.tutorialstore.assign(6, 0);
  g.id = 0;
  g.fecha = ahora;

  // Gone: the Facebook link, the vault and video timers, the rating counters, the
  // arrest, the level card's settings and help flags, and any key this build does not
  // know. Game{} leaves each of them absent.
  g.otros = nlohmann::json::object();
  return g;
}

void invitado(AppContext& context) {
  context.game = registroInvitado(context.game, context.device.epochSeconds(), context.device.language());
  context.tables.saveGame(context.game);
}

}  // namespace tovik::shell::sync
