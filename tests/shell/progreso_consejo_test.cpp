#include <gtest/gtest.h>

#include "progreso_fixture.hpp"
#include "shell/data/intel.hpp"
#include "shell/progreso/barra_consejo.hpp"

namespace tovik::testing {
namespace {

using BarraConsejoTest = ProgresoTest;

// The tip's number in a language, 0 when the text is none of them.
int numeroDe(const std::string& texto, int idioma) {
  for (int n = 1; n <= intel::kConsejos; ++n) {
    if (intel::consejo(n, idioma) == texto) return n;
  }
  return 0;
}

TEST_F(BarraConsejoTest, ShowsOneTipInThePlayersLanguageOverItsBlueCopy) {
  for (int idioma : {1, 2}) {
    SCOPED_TRACE(idioma);
    game.idioma = idioma;
    auto padre = ui.display().newGroup(*pantalla);
    auto barra = shell::progreso::barraDeConsejo(entorno, *padre);
    std::vector<std::shared_ptr<engine::Text>> textos;
    for (auto& o : barra->children()) {
      if (o->kind() == engine::ObjectKind::Text) textos.push_back(std::static_pointer_cast<engine::Text>(o));
    }
    ASSERT_EQ(textos.size(), 2u);
    EXPECT_EQ(textos[0]->text(), textos[1]->text());
    EXPECT_NE(numeroDe(textos[1]->text(), idioma), 0) << textos[1]->text();
    // The white text on top, the blue copy one unit lower, both from x 24 and centred on y 400.
    EXPECT_DOUBLE_EQ(textos[1]->y, 400);
    EXPECT_DOUBLE_EQ(textos[0]->y, 401);
    EXPECT_DOUBLE_EQ(TestApp::read(*textos[1]).x, 24);
    EXPECT_EQ(textos[1]->color(), (engine::Color{}));
    padre->removeSelf();
  }
}

}  // namespace
}  // namespace tovik::testing
