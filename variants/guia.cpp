/*
 * Plays a scripted tutor over the tutorial board, one numbered step at a time. muestra enters a
 * step, writes its text and counter and starts its timers, pointer or award. Steps 2 to 4 move on
 * when espera finds enough round bills; step 1 and steps 5 to 10 move on by the arrow, through
 * siguiente. entra and sale bring the tutor and the veil in and out, and the alpha of the veil and
 * of the arrow also decides whether they take touches.
 */
#include "variants/guia.hpp"

#include <array>

#include "engine/app/app.hpp"
#include "play/model/scoring.hpp"
#include "shell/data/game.hpp"
#include "shell/master.hpp"

namespace tovik::variants {

namespace {

// `PPA`: the guide's texts; entry n belongs to step n. The English list is shorter.
constexpr std::array<const char*, 14> kEs = {
    "Hola, soy Quorvito! Te ense\xC3\xB1" "ar\xC3\xA9 a ganar dinero para que recuperes todo lo que perdiste.",
    "Mueve una moneda para alinearla con dos o m\xC3\xA1s de su mismo tipo. Sigue las flechas!",
    "Muy bien! Juega un rato. Si no quedan jugadas, puedes barajar las monedas dos veces.",
    "Cada moneda vale TBilletes. Si logras el objetivo del nivel se suman a tu fortuna, con la que "
    "compras lujos y negocios en mi tienda. Ahora intenta juntar $ ",
    "Excelente! Las monedas que juntas tambi\xC3\xA9n se van sumando.",
    "Las TMonedas desbloquean y mejoran tus poderes y compran otras cosas en la tienda.",
    "Hay cuatro objetivos: total de monedas, total de billetes, un n\xC3\xBAmero de combos o la racha m\xC3\xA1s larga.",
    "Un combo es una jugada con seis monedas, o tres jugadas o m\xC3\xA1s seguidas con menos de un segundo entre ellas.",
    "Una racha es un combo de m\xC3\xA1s de ocho monedas. Las monedas especiales hacen rachas largas.",
    "YA BASTA DE CHARLA! CONF\xC3\x8D" "A EN TI, RECUPERA TODO Y CONVI\xC3\x89RTETE EN EL M\xC3\x81S RICO DEL MUNDO!",
    "Las monedas especiales funcionan igual: j\xC3\xBAntalas con monedas de su color, hacen su acci\xC3\xB3n y llenan su "
    "s\xC3\xBAper especial.",
    "Un s\xC3\xBAper especial lleno se lanza y yo hago la magia. Los ver\xC3\xA1s en la tienda.",
    "Mucha suerte, socio!",
    "Qu\xC3\xA9 racha! Muchas monedas una tras otra!"};
// Ten entries, so from step 11 on textoGuia finds nothing here and the band keeps the line it had.
constexpr std::array<const char*, 10> kEn = {
    "Hi, I'm Quorvito! I'll teach you to make money and win back everything you lost at the casino.",
    "Swap a coin so it lines up with two or more of its kind. Follow the arrows!",
    "Well done! Play on for a while. When no move is left, you can shuffle the coins two times.",
    "Every coin is worth TBills. Reach a level's target and they join your fortune, which buys luxuries and "
    "businesses in my shop. Now try to collect $ ",
    "Great! The coins you collect add up too.",
    "TCoins unlock and upgrade your boosters and buy other goods in the shop.",
    "There are four targets: total coins, total bills, a number of combos or the longest streak.",
    "A combo is one move with six coins, or three or more moves in a row less than a second apart.",
    "A streak is a combo beyond eight coins. The special coins make long ones.",
    "ENOUGH TALK! TRUST YOURSELF, WIN IT ALL BACK AND BECOME THE RICHEST IN THE WORLD!"};

constexpr double kTiempoHablado = 4000;  // step 3: the guide talks before he steps aside

}  // namespace

// Steps count from 1 and the lists from 0: Spanish step 14 reads entry 13, while English step 11
// asks for entry 10 of a list ending at 9 and gets nothing. For step 0 the unsigned index wraps to
// a huge number, but the next line returns before it is used.
std::optional<std::string> textoGuia(int paso, int idioma) {
  const std::size_t i = std::size_t(paso - 1);
  if (paso < 1) return std::nullopt;
  if (idioma == 2) return i < kEn.size() ? std::optional<std::string>(kEn[i]) : std::nullopt;
  return i < kEs.size() ? std::optional<std::string>(kEs[i]) : std::nullopt;
}

std::string contadorGuia(int paso, int idioma) {
  return std::string(idioma == 2 ? "STEP" : "PASO ") + std::to_string(paso - 1) + "/9";
}

Guia::Guia(play::Pincel& pincel, play::Grp capa, play::Hud& hud, Ronda ronda)
    : p_(pincel), capa_(std::move(capa)), hud_(hud), ronda_(std::move(ronda)) {
  auto& d = p_.display();
  const double W = p_.W(), H = p_.H(), rx = p_.game().RATIOX, ry = p_.game().RATIOY;
  auto& a = *capa_;
  a.name = "AY";
  // With H at 480 the centre is y 240 and the height 340, so the veil covers 70 to 410 and leaves
  // the top bar uncovered.
  velo_ = d.newRect(a, W / 2, (H - 480) / 2 + 70 + 170, W, 340);
  velo_->setFillColor(0, 0, 0);
  velo_->alpha = 0.7;
  velo_->name = "Re2";
  // while shown it takes every touch on the board and does nothing with it
  velo_->addTouchListener([this](const engine::TouchEvent&) { return velo_->alpha > 0; });
  const double arriba = 398 * ry;
  auto banda = d.newRect(a, W / 2, (arriba + H) / 2, W, H - arriba);
  banda->setFillColor(0, 0, 0);
  banda->alpha = 0.9;
  raton_ = p_.imagen(a, "raton bomba sola.png", 160, 201, 280 * rx, 400 + (H - 480));
  raton_->xScale = -1;
  raton_->rotation = -20;
  raton_->name = "RATONTUTORIAL";
  p_.imagen(a, "titulo.png", 365, 26, W / 2, arriba + 2);
  contador_ = p_.texto(a, "", 8, arriba + 14, 12, {1, 1, 0, 1}, engine::TextAlign::Left);
  contador_->anchorX = 0;
  contador_->name = "PASO";
  auto opciones = [&](engine::Color color, double y) {
    return engine::TextOptions{.text = "", .font = p_.contexto().master.fuente, .fontSize = 12, .x = W / 2,
                               .y = y, .boxWidth = 280 * rx, .align = engine::TextAlign::Left, .color = color};
  };
  // The shadow carries the same text one unit lower and is created before the white one; escribe
  // must keep the two equal.
  sombra_ = d.newText(a, opciones({0.25f, 0.25f, 0.25f, 1}, arriba + 51));
  texto_ = d.newText(a, opciones({1, 1, 1, 1}, arriba + 50));
  texto_->name = "eltextoayuda";
  siguiente_ = p_.imagen(a, "flechin.png", 30, 30, 304 * rx, 460 * ry);
  siguiente_->name = "btnpl";
  // An arrow with alpha 0 refuses the touch, so hiding it is enough to disable it. It grows on
  // Began, and every other phase brings it back to normal size.
  siguiente_->addTouchListener([this](const engine::TouchEvent& e) {
    if (siguiente_->alpha <= 0) return false;
    siguiente_->xScale = siguiente_->yScale = e.phase == engine::TouchPhase::Began ? 1.1 : 1.0;
    if (e.phase == engine::TouchPhase::Ended) siguiente();
    return true;
  });
  // The pointer is a child of the HUD bar, not of the overlay, so apunta takes its positions in
  // the bar's coordinates.
  flecha_ = p_.imagen(hud_.barra(), "flechatutorial.png", 97, 79, 0, 0);
  flecha_->xScale = flecha_->yScale = 0.4;
  flecha_->alpha = 0;
  flecha_->name = "flechatutorial";
  // Must come last: entering a step writes to the texts and may move the pointer created above.
  muestra(1);
}

// Only step 4 has a number to add: its sentence ends in "$ ", and the target fixed by muestra
// follows with the currency name.
std::string Guia::texto() const {
  const int i = p_.idioma();
  auto t = textoGuia(paso_, i);
  if (!t) return texto_->text();  // no entry in this language: the band keeps its text
  if (paso_ == 4) *t += play::formato(rrr_) + (i == 2 ? " TBills." : " TBilletes.");
  return *t;
}

void Guia::escribe() {
  const std::string t = texto();
  texto_->setText(t);
  sombra_->setText(t);
}

void Guia::muestra(int n) {
  paso_ = n;
  // Fixed before escribe, because texto prints it: entering with 650 bills sets the target to
  // 1150, and the wait below uses the same figure.
  if (n == 4) rrr_ = ronda_.billetes() + 500;
  escribe();
  contador_->setText(contadorGuia(n, p_.idioma()));
  if (n != 4) despedible_ = false;
  switch (n) {
    case 1:
      break;
    case 2:
      // Repeats until step 4 cancels it through pistas_, so the hints also cover step 3.
      pistas_ = p_.every(1000, [this] { ronda_.pista(); });
      sale();
      espera(1, [this] { muestra(3); });  // the first bills
      break;
    case 3: {
      const engine::Point b{hud_.botonBarajar()->x, hud_.botonBarajar()->y + 30};
      apunta(b.x, b.y, -90);
      entra();
      // entra leaves the arrow's alpha alone, so it is hidden here to keep the player from
      // skipping the talk.
      siguiente_->alpha = 0;
      p_.after(kTiempoHablado, [this] {
        sale();
        // The 400 are counted from the bills held when the talk ends, not from those at the start
        // of the step.
        espera(ronda_.billetes() + 400, [this] {
          entra();
          muestra(4);
        });
      });
      break;
    }
    case 4:
      p_.tweens().cancel(pistas_);
      apunta(150, hud_.textoDinero()->y, 180);
      pulsa(hud_.textoDinero());
      // The veil blocks the board, so the target can only be reached once the player has sent the
      // tutor away; this makes the next press do that instead of advancing.
      despedible_ = true;
      siguiente_->alpha = 1;
      espera(rrr_, [this] {
        muestra(5);
        entra();
        siguiente_->alpha = 1;
      });
      break;
    case 5:
      apunta(150, hud_.textoMonedas()->y, 180);
      pulsa(hud_.textoMonedas());
      break;
    case 7:
      flecha_->alpha = 0;
      break;
    case 11:
      ronda_.premio();
      p_.after(5000, [this] { ronda_.entrega(); });
      break;
    default:
      break;
  }
}

// AYUDASIGUIENTE: the next arrow, on release.
void Guia::siguiente() {
  // The step number stays at 4 here; the wait started by muestra brings step 5.
  if (despedible_) {
    despedible_ = false;
    sale();
    return;
  }
  if (paso_ >= 11) {
    // the five seconds of the hand-over: the counter and the text go on, no step acts
    ++paso_;
    escribe();
    contador_->setText(contadorGuia(paso_, p_.idioma()));
    return;
  }
  muestra(paso_ + 1);
}

void Guia::entra() {
  dentro_ = true;
  velo_->alpha = 0.7;
  p_.transition(raton_, {.time = 700, .x = 280 * p_.game().RATIOX, .y = 400 + (p_.H() - 480)});
}

// Zero alpha on the veil makes its listener let touches through, so the board is playable as soon
// as this returns, while the tutor still slides out.
void Guia::sale() {
  dentro_ = false;
  p_.transition(raton_, {.time = 500, .x = 680 * p_.game().RATIOX, .y = 700 + (p_.H() - 480)});
  siguiente_->alpha = 0;
  velo_->alpha = 0;
}

// A money check every second until round bills reach `meta`.
void Guia::espera(std::int64_t meta, std::function<void()> luego) {
  // The first check comes a second after the call even if the target is already met, and bills
  // reached at 1.2 s are noticed at 2 s. Each failed check arms a new one and moves the
  // continuation into it, which is why the lambda is mutable.
  p_.after(1000, [this, meta, luego = std::move(luego)]() mutable {
    if (ronda_.billetes() >= meta) {
      luego();
    } else {
      espera(meta, std::move(luego));
    }
  });
}

void Guia::apunta(double x, double y, double giro) {
  flecha_->x = x;
  flecha_->y = y;
  flecha_->rotation = giro;
  flecha_->alpha = 1;
}

// Every 350 ms, ten times, the counter and the pointer grow a little and come back.
void Guia::pulsa(const play::Txt& contador) {
  engine::Handle<engine::DisplayObject> h(contador);
  // The shrink starts at 250 ms and lasts 100, so one pulse ends just as the next begins, and ten
  // take 3.5 s. The label is looked up again each time and skipped if gone. The pointer returns to
  // 0.4, the scale the constructor gave it.
  p_.every(350, [this, h] {
    if (auto t = h.lock()) {
      p_.transition(t, {.time = 150, .xScale = 1.05, .yScale = 1.05});
      p_.transition(t, {.time = 100, .delay = 250, .xScale = 1.0, .yScale = 1.0});
    }
    p_.transition(flecha_, {.time = 150, .xScale = 0.45, .yScale = 0.45});
    p_.transition(flecha_, {.time = 100, .delay = 250, .xScale = 0.4, .yScale = 0.4});
  }, 10);
}

void Guia::oculta(bool si) { capa_->isVisible = !si; }

}  // namespace tovik::variants
