/*
 * Forks and execs the server binary for the tests and hands out HTTP clients bound to the port it
 * prints. The constructor blocks until the child writes a line on its standard output, so a
 * constructed object has a port that clients and game settings can use at once. The child's pid is
 * the state that start and stop share: stopping resets it to -1, which lets a test stop the server
 * early and the destructor ask again. One temporary folder holds the settings, the data and the
 * child's error log until the destructor removes it.
 */
#include "server/proceso_servidor.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <stdexcept>

#include "support/program_run.hpp"

namespace tovik::pruebas {

ProcesoServidor::ProcesoServidor(std::vector<std::string> extra) {
  std::random_device azar;
  carpeta_ = std::filesystem::temp_directory_path() /
             ("tovik-server-test-" + std::to_string(getpid()) + "-" + std::to_string(azar()));
  // Named but not created: create_directories below makes the parent alone, so the server is
  // handed a data path that does not exist yet.
  datos_ = carpeta_ / "datos";
  std::filesystem::create_directories(carpeta_);
  auto ajustes = carpeta_ / "settings.json";
  // The unnamed stream closes at the end of the statement, so the settings are on disk before the
  // child starts.
  std::ofstream(ajustes) << R"({"api-user": ")" << CuentaApiPrueba::usuario << R"(", "api-password": ")"
                         << CuentaApiPrueba::password << R"(", "older-api-user": ")" << CuentaApiPrueba::usuarioViejo
                         << R"(", "older-api-password": ")" << CuentaApiPrueba::passwordViejo
                         << R"(", "facebook-app-id": ")" << CuentaApiPrueba::facebookApp
                         << R"(", "facebook-client-secret": ")" << CuentaApiPrueba::facebookSecreto
                         << R"(", "twitter-consumer-key": ")" << CuentaApiPrueba::twitterClave
                         << R"(", "twitter-consumer-secret": "x", )"
                         << R"("twitter-account-id": "730000000000009", "twitter-handle": "@JuegoPrueba"})";

  std::vector<std::string> args = {TOVIK_SERVER_BIN, "--port",         "0",           "--data", datos_.string(),
                                   "--settings",     ajustes.string(), "--hash-cost", "minimum"};
  args.insert(args.end(), extra.begin(), extra.end());
  // Everything the child needs is made before the fork: it only redirects and execs.
  std::vector<std::string> entorno = testing::isolatedEnvironment({carpeta_ / "home", "C.UTF-8"});
  // These pointers reach into the strings of args and entorno, so neither vector may change from
  // here to the exec.
  std::vector<char*> argv, envp;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (auto& v : entorno) envp.push_back(v.data());
  envp.push_back(nullptr);
  const std::string errores = (carpeta_ / "stderr.txt").string();
  int tubo[2];
  if (pipe(tubo) != 0) throw std::runtime_error("pipe");
  pid_ = fork();
  if (pid_ == 0) {
    dup2(tubo[1], STDOUT_FILENO);
    int err = open(errores.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (err >= 0) dup2(err, STDERR_FILENO);
    close(tubo[0]);
    close(tubo[1]);
    execve(argv[0], argv.data(), envp.data());
    // Reached when execve fails; _exit skips the exit handlers and stdio buffers inherited from
    // the test process.
    _exit(127);
  }
  // While the parent held a write end, the read loop would never see end of file from a child that
  // died without printing.
  close(tubo[1]);
  std::string linea;
  char c;
  while (read(tubo[0], &c, 1) == 1 && c != '\n') linea.push_back(c);
  close(tubo[0]);
  puerto_ = linea.empty() ? 0 : std::stoi(linea);
  if (puerto_ <= 0) {
    // A destructor does not run for an object whose constructor throws, so the child is reaped
    // here.
    parar();
    throw std::runtime_error("tovik-server printed no port");
  }
}

ProcesoServidor::~ProcesoServidor() {
  parar();
  std::error_code error;
  // The error_code overload reports a failed removal without throwing out of the destructor.
  std::filesystem::remove_all(carpeta_, error);
}

std::unique_ptr<httplib::Client> ProcesoServidor::cliente() const {
  auto c = std::make_unique<httplib::Client>("127.0.0.1", puerto_);
  c->set_url_encode(false);  // the queries are already percent-encoded
  c->set_keep_alive(true);
  return c;
}

void ProcesoServidor::ajustesDelJuego(const std::filesystem::path& archivo) const {
  std::ifstream base(std::filesystem::path(TOVIK_SOURCE_DIR) / "config" / "settings.json");
  std::stringstream texto;
  texto << base.rdbuf();
  // The last two arguments turn parse exceptions off and let comments through; a broken file
  // yields a discarded value, which the is_object check catches.
  auto ajustes = nlohmann::json::parse(texto.str(), nullptr, false, true);
  if (!ajustes.is_object()) throw std::runtime_error("config/settings.json does not parse");
  ajustes["server"] = "http://127.0.0.1:" + std::to_string(puerto_) + "/";
  ajustes["api-user"] = CuentaApiPrueba::usuario;
  ajustes["api-password"] = CuentaApiPrueba::password;
  ajustes["older-api-user"] = CuentaApiPrueba::usuarioViejo;
  ajustes["older-api-password"] = CuentaApiPrueba::passwordViejo;
  ajustes["facebook-app-id"] = CuentaApiPrueba::facebookApp;
  ajustes["facebook-client-secret"] = CuentaApiPrueba::facebookSecreto;
  ajustes["twitter-consumer-key"] = CuentaApiPrueba::twitterClave;
  ajustes["twitter-consumer-secret"] = "x";
  std::ofstream(archivo, std::ios::binary) << ajustes.dump(2);
}

int ProcesoServidor::parar() {
  if (pid_ <= 0) return -1;
  kill(pid_, SIGTERM);
  int estado = 0;
  waitpid(pid_, &estado, 0);
  pid_ = -1;
  // A child ended by a signal has no exit status, so it is reported as -1.
  return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

}  // namespace tovik::pruebas
