/*
 * Draws one award banner into the layer it is given and starts its sounds and animations. The
 * pieces are added from back to front: strip, texts, halo, light, picture and close button, with
 * the stars coming in between and over them. Animations run on the game's tweens with staggered
 * delays so that two of them do not drive the same property at once. The caller gets back the id,
 * the group and the light's turning timer, which it needs to take the banner down.
 */
#include "shell/progreso/banner_objetivo.hpp"

#include "shell/data/objetivos_textos.hpp"

namespace tovik::shell::progreso {

namespace {

using engine::TweenParams;

constexpr double kAnchoTira = 280, kAltoTira = 40;
constexpr double kXImagen = 20;
constexpr const char* kEstrella = "estrellafx.png";

// Two sounds one after the other; a later banner stops the earlier banner's.
void sonar(engine::Audio& audio) {
  audio.stop(12);
  audio.stop(13);
  auto mecha = audio.loadSound("toviksounds/FX17 - Mecha Bomba.mp3");
  audio.play(mecha, {.channel = 12, .fadeInMs = 500, .onComplete = [&audio, mecha](const engine::AudioCompletion& fin) {
                       // Released however the sound ended, so a stopped one is not leaked.
                       audio.dispose(mecha);
                       // A sound cut short by a later banner must not go on to start its second
                       // one, which would play along with the newer banner's.
                       if (!fin.completed) return;
                       auto compra = audio.loadSound("toviksounds/FX4 - Compra Propiedad.mp3");
                       audio.play(compra,
                                  {.channel = 13, .onComplete = [&audio, compra](const engine::AudioCompletion&) {
                                     audio.dispose(compra);
                                   }});
                     }});
}

// Two rows of stars laid from the right end leftwards, two a row at every tick, each
// drifting off to the right soon after it is laid.
void barridoDeEstrellas(Entorno& en, const std::shared_ptr<engine::Group>& banner, double arriba) {
  auto& app = en.app;
  engine::Handle<engine::Group> h(banner);
  // Shared by the ticks, as it is the only record of how many columns have been laid.
  auto puestas = std::make_shared<int>(0);
  app.tweens().performWithDelay(
      10,
      [&app, h, puestas, arriba] {
        auto grupo = h.lock();
        if (!grupo) return;
        // Row 0 runs along the strip's top edge and drifts up by 5, row 1 along its bottom edge
        // and drifts down by 5.
        for (int borde = 0; borde < 2; ++borde) {
          double y = arriba + borde * kAltoTira;
          double afuera = borde == 0 ? -5 : 5;
          for (int j = 0; j < 2; ++j) {
            // Numbers the stars of a row across ticks: the first tick lays 0 and 1 at x 280 and
            // 274, the twentieth 38 and 39 at x 52 and 46. That makes 40 stars a row.
            int k = *puestas * 2 + j;
            auto e = app.display().newImageRect(*grupo, kEstrella, 10, 10);
            e->x = kAnchoTira - 6.0 * k;
            e->y = y;
            app.tweens().to(e, {.time = 300,
                                .delay = 140,
                                .x = e->x + 100,
                                .y = y + afuera,
                                .xScale = 0.1,
                                .yScale = 0.1,
                                .alpha = 0.5});
          }
        }
        ++*puestas;
      },
      20, engine::Owner(banner));
}

// Stars that fly out of the picture and fade away.
void estallidoDeEstrellas(Entorno& en, engine::Group& banner, double cx, double cy) {
  auto& rng = en.app.random();
  int cuantas = rng.range(50, 100);
  for (int i = 0; i < cuantas; ++i) {
    auto e = en.display().newImageRect(banner, kEstrella, 15, 15);
    e->x = cx;
    e->y = cy;
    // Hidden until the flight begins, so the waiting pile does not show over the picture.
    e->alpha = 0;
    // The distance and the side are drawn separately, so a star always lands at least 30 to the
    // left or right of the centre.
    double dx = rng.range(30, 60) * (rng.below(2) ? 1.0 : -1.0);
    double dy = rng.range(1, 50) * (rng.below(2) ? 1.0 : -1.0);
    // The flight ends at 1000 ms at the latest (500 of delay plus up to 500), and the fade below
    // starts no earlier than that, so the two do not pull alpha both ways.
    en.app.tweens().to(e, {.time = double(rng.range(300, 500)), .delay = 500, .x = cx + dx, .y = cy + dy, .alpha = 1});
    en.app.tweens().to(e,
                       {.time = 500, .delay = double(rng.range(1000, 1200)), .xScale = 0.1, .yScale = 0.1, .alpha = 0});
  }
}

}  // namespace

BannerEnPantalla construirBanner(Entorno& en, engine::Group& capa, const objetivos::Banner& b,
                                 std::function<void(int)> alCerrar) {
  auto& d = en.display();
  auto& tweens = en.app.tweens();
  const auto& contenido = objetivos::banner(b.flag);
  const int idioma = en.idioma();
  // The group itself stays at the layer's origin; the row is added to each piece's y instead, so
  // row 0 starts at 0 and row 2 at twice the spacing.
  const double arriba = kSeparacionBanners * b.fila;
  const double centroY = arriba + kAltoTira / 2;

  if (en.conEfectos()) sonar(en.audio);

  auto grupo = d.newGroup(capa);
  grupo->name = "banner";

  auto tira = d.newRect(*grupo, kAnchoTira / 2, centroY, kAnchoTira, kAltoTira);
  tira->setFillColor(0.45f, 0.45f, 0.45f, 0.95f);
  // Covers the upper half of the strip: 20 high and centred 10 below its top. The heading shares
  // that centre and the title sits at 30, the middle of the lower half.
  auto banda = d.newRect(*grupo, kAnchoTira / 2, arriba + kAltoTira / 4, kAnchoTira, kAltoTira / 2);
  banda->setFillColor(0.25f, 0.25f, 0.25f, 0.95f);
  d.newText(*grupo, {.text = std::string(objetivos::kEncabezadoBanner.texto(idioma)),
                     .font = en.fuente,
                     .fontSize = 14,
                     .x = kAnchoTira / 2,
                     .y = arriba + kAltoTira / 4,
                     .align = engine::TextAlign::Center,
                     .color = {1, 1, 1, 1}});
  d.newText(*grupo, {.text = std::string(contenido.titulo.texto(idioma)),
                     .font = en.fuente,
                     .fontSize = 12,
                     .x = kAnchoTira / 2,
                     .y = arriba + kAltoTira * 3 / 4,
                     .align = engine::TextAlign::Center,
                     .color = {1, 1, 0, 1}});

  // The halo waits behind the picture until the light has swelled.
  auto halo = d.newImageRect(*grupo, "halo.png", 111, 115);
  halo->x = kXImagen;
  halo->y = centroY;
  halo->isVisible = false;

  // The light comes in from the right edge of the screen.
  auto luz = d.newImageRect(*grupo, "luz circular.png", 111, 115);
  // enX gives a stage position, so the layer's own x is taken off to get one inside the banner.
  luz->x = en.enX(350) - capa.x;
  luz->y = centroY;
  tweens.to(luz, {.time = 580, .x = kXImagen, .xScale = 0.5, .yScale = 0.5});
  engine::Handle<engine::Image> hHalo(halo), hLuz(luz);
  auto& rng = en.app.random();
  double asiento = rng.range(300, 500);
  // Starts 120 ms after the arrival above has ended, as both change the scale. At 1000 ms the halo
  // appears and the light begins to dim.
  tweens.to(luz,
            {.time = 300, .delay = 700, .xScale = 1.2, .yScale = 1.2, .onComplete = [&tweens, hHalo, hLuz, asiento] {
               if (auto h = hHalo.lock()) h->isVisible = true;
               if (auto l = hLuz.lock()) tweens.to(l, {.time = asiento, .alpha = 0.7});
             }});
  // Turns for as long as the light stands.
  auto giro = tweens.performWithDelay(
      40,
      [hLuz] {
        // Five degrees every 40 ms makes a full turn in 72 ticks, just under 3 s.
        if (auto l = hLuz.lock()) l->rotation -= 5;
      },
      0, engine::Owner(luz));

  auto imagen = d.newImageRect(*grupo, std::string(contenido.imagen), contenido.ancho, contenido.alto);
  imagen->x = kXImagen;
  imagen->y = centroY;
  imagen->xScale = imagen->yScale = 0.1;
  imagen->alpha = 0;
  // Reaches half of its listed size at 400 ms, before the light arrives at 580 ms.
  tweens.to(imagen, {.time = 200, .delay = 200, .xScale = 0.5, .yScale = 0.5, .alpha = 1});

  barridoDeEstrellas(en, grupo, arriba);
  estallidoDeEstrellas(en, *grupo, kXImagen, centroY);

  // Only the close button takes touches; the rest of the banner lets them through.
  auto cerrar = d.newImageRect(*grupo, "bntcerrar.png", 24, 24);
  cerrar->name = "cerrar-banner";
  cerrar->x = kAnchoTira - 14;
  cerrar->y = centroY;
  // The id is copied because `b` belongs to the caller's group, which may be gone when the button
  // is touched.
  cerrar->addTouchListener([id = b.id, alCerrar = std::move(alCerrar)](const engine::TouchEvent& e) {
    // Acts on release only, but every phase is consumed so that the touch does not fall through to
    // the scene.
    if (e.phase == engine::TouchPhase::Ended) alCerrar(id);
    return true;
  });

  return {b.id, grupo, giro};
}

}  // namespace tovik::shell::progreso
