#include "server/proceso_servidor.hpp"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <stdexcept>

namespace tovik::pruebas {

ProcesoServidor::ProcesoServidor(std::vector<std::string> extra) {
  std::random_device azar;
  carpeta_ = std::filesystem::temp_directory_path() /
             ("tovik-server-test-" + std::to_string(getpid()) + "-" + std::to_string(azar()));
  datos_ = carpeta_ / "datos";
  std::filesystem::create_directories(carpeta_);
  auto ajustes = carpeta_ / "settings.json";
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
  int tubo[2];
  if (pipe(tubo) != 0) throw std::runtime_error("pipe");
  pid_ = fork();
  if (pid_ == 0) {
    dup2(tubo[1], STDOUT_FILENO);
    std::freopen((carpeta_ / "stderr.txt").c_str(), "w", stderr);
    close(tubo[0]);
    close(tubo[1]);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(tubo[1]);
  std::string linea;
  char c;
  while (read(tubo[0], &c, 1) == 1 && c != '\n') linea.push_back(c);
  close(tubo[0]);
  puerto_ = linea.empty() ? 0 : std::stoi(linea);
  if (puerto_ <= 0) {
    parar();
    throw std::runtime_error("tovik-server printed no port");
  }
}

ProcesoServidor::~ProcesoServidor() {
  parar();
  std::error_code error;
  std::filesystem::remove_all(carpeta_, error);
}

std::unique_ptr<httplib::Client> ProcesoServidor::cliente() const {
  auto c = std::make_unique<httplib::Client>("127.0.0.1", puerto_);
  c->set_url_encode(false);  // the queries are already percent-encoded
  c->set_keep_alive(true);
  return c;
}

int ProcesoServidor::parar() {
  if (pid_ <= 0) return -1;
  kill(pid_, SIGTERM);
  int estado = 0;
  waitpid(pid_, &estado, 0);
  pid_ = -1;
  return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

}  // namespace tovik::pruebas
