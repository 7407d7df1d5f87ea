#pragma once
// The account screens headless: the round-end screens' fixture with the system alerts
// as a scripted double, the keyboard the text fields type through, and the screen
// opened from a named scene so that its way back can be seen.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/platform/alert.hpp"
#include "engine/ui/keyboard.hpp"
#include "engine/ui/text_field.hpp"
#include "flow/historia_fixture.hpp"

namespace tovik::testing {

class CuentasTest : public EscenasTest {
 protected:
  CuentasTest() {
    master.alertas = &alertas;
    master.teclado = &teclado;
    enLinea = true;
    game = recordNuevo(kAhora, "es");
  }
  ~CuentasTest() override {
    if (mudo_ >= 0) ::close(mudo_);
    master.alertas = nullptr;
    master.teclado = nullptr;
  }
  // Opens `escena` the way the guest prompt does: the showing screen is left first.
  void abrirDesde(const std::string& desde, const std::string& escena) {
    abrir(desde);
    master.QUITAESCENA(desde);
    abrir(escena);
    ui.advance(1100);  // past the touch blocker
  }
  void escribir(const std::string& campo, const std::string& texto) {
    auto f = std::dynamic_pointer_cast<engine::TextField>(buscar(campo));
    ASSERT_TRUE(f) << "no text field " << campo;
    teclado.setFocus(f);
    teclado.type(texto);
  }
  std::string enCampo(const std::string& campo) {
    auto f = std::dynamic_pointer_cast<engine::TextField>(buscar(campo));
    return f ? f->text() : "<none>";
  }
  // The titles of the alerts shown so far.
  std::vector<std::string> titulos() const {
    std::vector<std::string> out;
    for (const auto& a : alertas.shown()) out.push_back(a.title);
    return out;
  }
  std::string ultimoTitulo() const { return alertas.shown().empty() ? "<none>" : alertas.shown().back().title; }
  // Frames (with the loopback replies) until `listo`, at most a few real seconds.
  bool hasta(const std::function<bool()>& listo) {
    for (int i = 0; i < 2500 && !listo(); ++i) {
      ui.frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return listo();
  }
  int conectando() {
    auto g = std::dynamic_pointer_cast<engine::Group>(buscar("conectando"));
    return g ? int(g->numChildren()) : -1;
  }

  // A loopback port that takes connections and never answers: a request stays in flight.
  std::string servidorMudo() {
    mudo_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(mudo_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(mudo_, 8);
    socklen_t n = sizeof a;
    ::getsockname(mudo_, reinterpret_cast<sockaddr*>(&a), &n);
    return "http://127.0.0.1:" + std::to_string(ntohs(a.sin_port)) + "/";
  }
  // Where a test leaves its pictures for a person to look at.
  static std::filesystem::path foto(const std::string& nombre) {
    return std::filesystem::temp_directory_path() / ("tovik-cuentas-" + nombre + ".png");
  }

  engine::ScriptedAlerts alertas;
  engine::Keyboard teclado{ui.app()};
  int mudo_ = -1;
};

}  // namespace tovik::testing
