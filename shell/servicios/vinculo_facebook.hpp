#pragma once
// The Facebook link: the OAuth dialog in a web view (with a close button), the code
// exchange, the player's id and first name, then the friend registration and the
// unlink call side by side. One link at a time; every caller hears when it ended,
// whether or not a token came. A guest cannot link: the unlink would name no account.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/lifetime.hpp"
#include "engine/display/display.hpp"
#include "shell/app_context.hpp"
#include "shell/servicios/amigos_facebook.hpp"

namespace tovik::engine {
class PageFetcher;
class SystemLayer;
class WebView;
}  // namespace tovik::engine

namespace tovik::shell::servicios {

enum class Regreso { Otra, Codigo, Error };
struct Redireccion {
  Regreso tipo = Regreso::Otra;
  std::string codigo;
};
// What an address the dialog reached says. Only the redirect page counts: its `code`
// parameter (up to "&" or "#", URL-decoded) or its `error` parameter.
Redireccion leerRedireccion(std::string_view direccion, std::string_view pagina);

// The token of a code-exchange reply "access_token=<token>[&expires=...]".
std::optional<std::string> fichaDe(std::string_view respuesta);

// Whether an unlink reply asks for the warning box: an object whose `result` is not 403.
bool pideAviso(const nlohmann::json& respuesta);

enum class Inicio { Abierto, EnCurso, Invitado };

// Where a link starts: the level card and the vending machine word their unlink warning
// their own way, and the card tells a web-view error in the game's dialog.
enum class Copia { General, Tarjeta, Maquina };

struct TextosAvisoDesvinculo {
  std::string_view titulo, texto, boton;
};
TextosAvisoDesvinculo textosAvisoDesvinculo(int idioma, Copia copia = Copia::General);

// What the caller that starts a link hears of it, each at most once.
struct OyentesVinculo {
  std::function<void()> alTerminar{};     // the link ended, with or without a token
  std::function<void()> alFicha{};        // the access token is stored
  std::function<void()> alAmigos{};       // the friends list came and was registered
  std::function<void()> alDesvincular{};  // `desvinculafb.php` answered well (after its warning box)
};

class VinculoFacebook {
 public:
  // `capa` may be null when the web view is not to be drawn.
  VinculoFacebook(AppContext& context, engine::PageFetcher& paginas, engine::SystemLayer* capa);
  ~VinculoFacebook();
  VinculoFacebook(const VinculoFacebook&) = delete;
  VinculoFacebook& operator=(const VinculoFacebook&) = delete;

  // Starts a link. While one runs, nothing new starts and `alTerminar` joins those
  // that hear its end. A guest starts nothing (the caller shows the guest prompt).
  Inicio nuevo(std::function<void()> alTerminar = {});
  // The same, for a caller that follows the link's steps; while another link runs only
  // `alTerminar` joins.
  Inicio nuevo(OyentesVinculo oyentes, Copia copia);
  bool enCurso() const { return enCurso_; }
  bool webAbierta() const;

 private:
  void alDirigirse(const std::string& direccion);
  void cerrarWeb();
  void intercambiar(const std::string& codigo);
  void pedirJugador();
  void desvincular(Copia copia, std::function<void()> alResponder);
  void mostrarAviso(Copia copia);
  void terminar();

  AppContext& context_;
  engine::PageFetcher& paginas_;
  engine::SystemLayer* capa_;
  AmigosFacebook amigos_;
  std::shared_ptr<engine::WebView> web_;
  bool enCurso_ = false;
  std::vector<std::function<void()>> alTerminar_;
  OyentesVinculo pasos_;  // of the caller that started this link
  Copia copia_ = Copia::General;
  engine::Handle<engine::Group> aviso_;
  engine::Lifetime lifetime_;
};

}  // namespace tovik::shell::servicios
