// Load on the local game server over loopback: a small multi-threaded client of our own
// drives nivelesranking.php and updatedatos2.php on one keep-alive connection per thread,
// bounded in requests and in time, and reports requests per second and latency
// percentiles. Each script runs with 8 connections and with 256, many more than the
// server has threads. The server is the real binary with its own thread count, started
// here like the tests start it. A second server holds a million stored players for the
// world and country fortune boards (rank and top 10), asked one request at a time.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <stdexcept>
#include <thread>
#include <vector>

#include <SQLiteCpp/SQLiteCpp.h>

#include <nlohmann/json.hpp>

#include <random>

#include "server/almacen.hpp"
#include "shell/data/api.hpp"

namespace {

using Reloj = std::chrono::steady_clock;

// Each thread stops at whichever limit comes first, so 8 connections send at most 160,000 requests
// in a run.
constexpr int kMaxPorHilo = 20000;
constexpr auto kMaxDuracion = std::chrono::seconds(4);
// The same pair goes into the server's settings file and into each request, so a change here
// reaches both sides.
constexpr const char* kUsuarioApi = "cuentabench";
constexpr const char* kPasswordApi = "Bench4Clave";

// Owns a server child process and its temporary folder. Once the constructor returns, the server
// has printed its port; the destructor stops the process and deletes the folder.
class Servidor {
 public:
  // `preparar` fills the data folder before the server starts.
  explicit Servidor(const std::string& nombre = "tovik-server-bench",
                    const std::function<void(const std::filesystem::path&)>& preparar = {}) {
    // The process id keeps two runs of the benchmark apart, but both servers of one run share it,
    // so each needs its own `nombre`.
    carpeta_ = std::filesystem::temp_directory_path() / (nombre + "-" + std::to_string(getpid()));
    std::filesystem::create_directories(carpeta_);
    // Runs before the fork, so the server never opens half-filled data. The `datos` folder is not
    // created here: a callback that writes there must create it, as llenarMillon() does.
    if (preparar) preparar(carpeta_ / "datos");
    auto ajustes = carpeta_ / "settings.json";
    std::ofstream(ajustes) << R"({"api-user": ")" << kUsuarioApi << R"(", "api-password": ")" << kPasswordApi
                           << R"(", "older-api-user": "viejabench", "older-api-password": "v", )"
                           << R"("facebook-app-id": "1", "facebook-client-secret": "s", )"
                           << R"("twitter-consumer-key": "k", "twitter-consumer-secret": "s"})";
    int tubo[2];
    if (pipe(tubo) != 0) throw std::runtime_error("pipe");
    pid_ = fork();
    if (pid_ == 0) {
      // The child's standard output becomes the pipe, and that copy stays open across exec after
      // both original ends are closed.
      dup2(tubo[1], STDOUT_FILENO);
      std::freopen("/dev/null", "w", stderr);
      close(tubo[0]);
      close(tubo[1]);
      std::string datos = (carpeta_ / "datos").string(), archivo = ajustes.string();
      // Port 0 lets the system pick a free port, which is why the parent has to read the number
      // back.
      execl(TOVIK_SERVER_BIN, TOVIK_SERVER_BIN, "--port", "0", "--data", datos.c_str(), "--settings", archivo.c_str(),
            nullptr);
      // Reached only when exec fails. _exit skips the exit handlers and buffered output copied
      // from the parent; the pipe then closes without a line and the parent throws.
      _exit(127);
    }
    // If the parent kept its own write end open, the read below would never see end of file when
    // the child died before printing.
    close(tubo[1]);
    std::string linea;
    char c;
    while (read(tubo[0], &c, 1) == 1 && c != '\n') linea.push_back(c);
    close(tubo[0]);
    // No line at all gives 0 and ends in the exception below; text that does not start with a
    // number makes stoi throw by itself.
    puerto_ = linea.empty() ? 0 : std::stoi(linea);
    if (puerto_ <= 0) throw std::runtime_error("tovik-server printed no port");
  }
  ~Servidor() {
    kill(pid_, SIGTERM);
    // Waiting comes before the removal so that the server has finished with its files.
    waitpid(pid_, nullptr, 0);
    std::error_code error;
    std::filesystem::remove_all(carpeta_, error);
  }
  int puerto() const { return puerto_; }

 private:
  std::filesystem::path carpeta_;
  pid_t pid_ = -1;
  int puerto_ = 0;
};

// Started by the first call and shared by the ranking and upload runs; as a function static it
// lives until the program exits.
Servidor& servidor() {
  static Servidor s;
  return s;
}

std::string objetivo(const tovik::api::Script& script, const std::map<std::string, std::string>& valores) {
  std::vector<std::string> v;
  // Values are looked up by key name in the order of `claves`. A missing key makes at() throw,
  // while extra entries are ignored, so one map from registro() serves both uploads.
  for (const auto& clave : script.claves) v.push_back(valores.at(std::string(clave.nombre)));
  return "/" + std::string(script.ruta) + "?" + *tovik::api::consulta(script, v);
}

// Every key of the two uploads with a plausible value.
std::map<std::string, std::string> registro(const std::string& jugador) {
  std::map<std::string, std::string> m = {
      {"usuario", kUsuarioApi}, {"password", kPasswordApi}, {"jugador", jugador}, {"clave", "benchclave1"}};
  for (const char* k : {"idfb", "idfacebook", "fb", "tw", "idtwitter", "bombas", "autos", "ropa", "negocios", "lacasa",
                        "prestige", "paquete", "lujosm", "lujosb", "fecha", "boveda", "ultimagratis"}) {
    m[k] = "0";
  }
  for (const char* k : {"listaautos", "listaropa", "paquetemonedas"}) m[k] = "0";
  m["nombre"] = "Jugador Bench";
  m["nacion"] = "Estados Unidos";
  m["nivel"] = "42";
  m["listanegocios"] = "1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,";
  m["riqueza"] = m["coins"] = m["sustento"] = "500";
  m["objetivos"] = "1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,";
  m["fondos"] = m["latas"] = "1,0,0,0,0,0,";
  m["ventajas"] = "2,0,1,0,0,0,0,0,";
  m["probabilidadespecial"] = "40";
  m["noads"] = "false";
  m["social"] = "0,0,";
  m["fondo"] = m["lata"] = "2";
  m["sc"] = m["fortuna"] = "2500000";
  m["record"] = "12,300,4,5,";
  m["lujoslista"] = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,";
  // sembrar() overwrites this one for the sign-up.
  m["id"] = "8";
  m["email"] = "bench@tovik.test";
  return m;
}

// Friends with scores on level 7 and one account to upload to.
void sembrar() {
  // carga() calls this for each connection count of both scripts; the flag keeps the seeding to
  // the first call.
  static bool hecho = false;
  if (hecho) return;
  httplib::Client c("127.0.0.1", servidor().puerto());
  c.set_url_encode(false);
  auto inscribir = registro("benchjugador1");
  inscribir["id"] = "dispositivo";
  c.Post(objetivo(tovik::api::kInscribir, inscribir).c_str());
  std::string amigos;
  for (int i = 0; i < 300; ++i) amigos += std::to_string(500000000000000LL + i) + ",";
  c.Get(objetivo(
            tovik::api::kInscribirAmigos,
            {{"usuario", kUsuarioApi}, {"password", kPasswordApi}, {"jugador", "500000000099999"}, {"amigos", amigos}})
            .c_str());
  // Every sixth friend gets a score: i = 0, 6, up to 294 makes 50 scores, from 1000 to 11878, all
  // different.
  for (int i = 0; i < 300; i += 6) {
    c.Post(objetivo(tovik::api::kNivelesInsertar, {{"usuario", kUsuarioApi},
                                                   {"password", kPasswordApi},
                                                   {"idfacebook", std::to_string(500000000000000LL + i)},
                                                   {"nombre", "Amigo " + std::to_string(i)},
                                                   {"nivel", "7"},
                                                   {"valor", std::to_string(1000 + i * 37)}})
               .c_str());
  }
  hecho = true;
}

// Runs the load and writes its figures into the benchmark's counters.
void carga(benchmark::State& state, bool subir, int conexiones) {
  // Stays outside the timed loop, so starting and seeding the server is not counted.
  sembrar();
  const std::string ranking = objetivo(
      tovik::api::kNivelesRanking,
      {{"usuario", kUsuarioApi}, {"password", kPasswordApi}, {"nivel", "7"}, {"idfacebook", "500000000099999"}});
  // Every connection uploads this same record to the same account, so the writers all meet on one
  // player.
  const std::string subida = objetivo(tovik::api::kActualizar, registro("benchjugador1"));
  for (auto _ : state) {
    // One list per connection, each written by its own thread alone, so the lists need no lock;
    // the failure count is shared and therefore atomic.
    std::vector<std::vector<double>> latencias(static_cast<std::size_t>(conexiones));
    std::atomic<long> fallos{0};
    auto inicio = Reloj::now();
    std::vector<std::thread> hilos;
    for (int h = 0; h < conexiones; ++h) {
      // `h` is copied because the loop goes on changing it; the references stay valid since the
      // threads are joined before those variables go.
      hilos.emplace_back([&, h] {
        httplib::Client c("127.0.0.1", servidor().puerto());
        c.set_url_encode(false);
        c.set_keep_alive(true);
        // Only a starting capacity: 20000 entries for 8 connections, 625 for 256. The max keeps
        // fewer than 8 from dividing by zero.
        latencias[h].reserve(std::size_t(kMaxPorHilo / std::max(1, conexiones / 8)));
        // Both limits are checked before a request starts, so one begun just before 4 s still runs
        // to its end and the measured time can pass 4 s.
        for (int i = 0; i < kMaxPorHilo && Reloj::now() - inicio < kMaxDuracion; ++i) {
          auto t0 = Reloj::now();
          auto r = subir ? c.Post(subida.c_str()) : c.Get(ranking.c_str());
          auto t1 = Reloj::now();
          // An empty result means no reply came, so it has no status to read. Failed requests
          // still enter the latencies and the request rate.
          if (!r || r->status != 200) ++fallos;
          latencias[h].push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        }
      });
    }
    for (auto& t : hilos) t.join();
    double segundos = std::chrono::duration<double>(Reloj::now() - inicio).count();
    std::vector<double> todas;
    for (auto& l : latencias) todas.insert(todas.end(), l.begin(), l.end());
    std::sort(todas.begin(), todas.end());
    auto percentil = [&](double p) {
      // Takes the sorted value at index p * n: of 1000 latencies, p50 is index 500. The min keeps
      // the index inside the list.
      return todas.empty() ? 0.0 : todas[std::min(todas.size() - 1, size_t(p * todas.size()))];
    };
    state.counters["requests"] = double(todas.size());
    state.counters["req_per_s"] = double(todas.size()) / segundos;
    state.counters["p50_ms"] = percentil(0.50);
    state.counters["p99_ms"] = percentil(0.99);
    state.counters["p999_ms"] = percentil(0.999);
    state.counters["max_ms"] = todas.empty() ? 0.0 : todas.back();
    state.counters["failed"] = double(fallos.load());
    std::printf(
        "%s, %d connections: %zu requests in %.2f s = %.0f req/s, p50 %.3f ms, p99 %.3f ms, p99.9 %.3f ms, max %.3f "
        "ms, %ld failed (goal %s)\n",
        subir ? "updatedatos2.php" : "nivelesranking.php", conexiones, todas.size(), segundos,
        double(todas.size()) / segundos, percentil(0.50), percentil(0.99), percentil(0.999),
        todas.empty() ? 0.0 : todas.back(), fallos.load(),
        conexiones <= 8 ? ">= 5000 req/s, p99 < 10 ms" : "p99.9 < 50 ms, none failed");
  }
}

void BM_NivelesRanking(benchmark::State& state) { carga(state, false, int(state.range(0))); }
void BM_UpdateDatos2(benchmark::State& state) { carga(state, true, int(state.range(0))); }

// The fortune boards over a million players: 40 countries, fortunes spread over six
// orders of magnitude as a game's are. Written straight into the store (its triggers keep
// the per-bucket totals), then the server is started on it.
constexpr int kJugadores = 1'000'000;
// A million players over 40 countries gives 25,000 in each.
constexpr int kPaises = 40;

// Storing and asking both use this, so player 83 belongs to "Pais 3" on both sides.
std::string paisBench(int i) { return "Pais " + std::to_string(i % kPaises); }

void llenarMillon(const std::filesystem::path& datos) {
  std::filesystem::create_directories(datos);
  { tovik::servidor::Almacen esquema(datos); }
  // OPEN_READWRITE does not create a database, so the file must already be there from the Almacen
  // opened and closed above.
  SQLite::Database db((datos / tovik::servidor::Almacen::kArchivo).string(), SQLite::OPEN_READWRITE);
  db.exec("PRAGMA synchronous=OFF");
  // One transaction for all the rows; otherwise each insert would commit by itself.
  SQLite::Transaction t(db);
  SQLite::Statement alta(db,
                         "INSERT INTO cuentas(usuario, hash, email, dispositivo, creada, registro, fortuna, "
                         "nacionalidad) VALUES(?1, '-', '', 'bench', 0, '{}', ?2, ?3)");
  std::mt19937_64 azar(7);
  // The median is e^12, about 163,000, and roughly 95% of the fortunes fall between 2,000 and 13
  // million.
  std::lognormal_distribution<double> fortuna(12.0, 2.2);
  for (int i = 0; i < kJugadores; ++i) {
    alta.bind(1, "jugador" + std::to_string(i));
    alta.bind(2, static_cast<int64_t>(std::min(9e12, fortuna(azar))));
    alta.bind(3, paisBench(i));
    alta.exec();
    // SQLite needs the statement reset before it can be bound again for the next player.
    alta.reset();
  }
  t.commit();
}

Servidor& servidorLleno() {
  static Servidor s("tovik-server-bench-million", llenarMillon);
  return s;
}

void tablaFortuna(benchmark::State& state, bool pais) {
  Servidor& srv = servidorLleno();
  httplib::Client c("127.0.0.1", srv.puerto());
  c.set_url_encode(false);
  c.set_keep_alive(true);
  // Both boards start from this seed, so they are asked about the same players with the same
  // fortunes.
  std::mt19937_64 azar(11);
  std::lognormal_distribution<double> fortuna(12.0, 2.2);
  constexpr int kPedidos = 2000;
  for (auto _ : state) {
    std::vector<double> latencias;
    latencias.reserve(kPedidos);
    long fallos = 0;
    for (int i = 0; i < kPedidos; ++i) {
      const int quien = int(azar() % kJugadores);
      std::map<std::string, std::string> v = {{"usuario", kUsuarioApi},
                                              {"password", kPasswordApi},
                                              {"jugador", "jugador" + std::to_string(quien)},
                                              {"am[0]", pais ? "12345678" : "jugador" + std::to_string(quien)},
                                              {"nacionalidad", paisBench(quien)},
                                              {"mifortuna", std::to_string(static_cast<long long>(fortuna(azar)))}};
      // Built before the clock starts, so the latency covers the round trip alone.
      const std::string ruta = objetivo(pais ? tovik::api::kPais : tovik::api::kMundial, v);
      auto t0 = Reloj::now();
      auto r = c.Get(ruta.c_str());
      auto t1 = Reloj::now();
      // A 200 reply without a rank in its body counts as failed too.
      if (!r || r->status != 200 || r->body.find("posicionjugador") == std::string::npos) ++fallos;
      latencias.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    // The poorest asker stands below everyone stored: the board really counts a million.
    {
      std::map<std::string, std::string> v = {{"usuario", kUsuarioApi}, {"password", kPasswordApi},
                                              {"jugador", "jugadornuevo"}, {"am[0]", "12345678"},
                                              {"nacionalidad", paisBench(0)}, {"mifortuna", "0"}};
      auto r = c.Get(objetivo(pais ? tovik::api::kPais : tovik::api::kMundial, v).c_str());
      // Broken JSON gives a discarded value instead of an exception, and no reply gives null;
      // neither is an array, so the counter is then left unset.
      const auto cuerpo = r ? nlohmann::json::parse(r->body, nullptr, false) : nlohmann::json();
      if (cuerpo.is_array() && !cuerpo.empty()) state.counters["rank_of_poorest"] = cuerpo[0].value("posicionjugador", -1.0);
    }
    std::vector<double> orden = latencias;
    std::sort(orden.begin(), orden.end());
    double suma = 0;
    for (double l : orden) suma += l;
    auto percentil = [&](double p) { return orden[std::min(orden.size() - 1, size_t(p * orden.size()))]; };
    state.counters["mean_ms"] = suma / double(orden.size());
    state.counters["p50_ms"] = percentil(0.5);
    state.counters["p99_ms"] = percentil(0.99);
    state.counters["failed"] = double(fallos);
    // A printed rank of 0 means the last question got no usable answer: reading the unset counter
    // creates it as zero.
    std::printf(
        "%s over %d players: %d requests, mean %.3f ms, p50 %.3f ms, p99 %.3f ms, max %.3f ms, %ld failed (goal < 2 "
        "ms a request); the poorest asker's rank %.0f\n",
        pais ? "datosamigospais.php" : "datosamigosmundial.php", kJugadores, kPedidos, suma / double(orden.size()),
        percentil(0.5), percentil(0.99), orden.back(), fallos, state.counters["rank_of_poorest"].value);
  }
}

void BM_TablaMundial(benchmark::State& state) { tablaFortuna(state, false); }
void BM_TablaPais(benchmark::State& state) { tablaFortuna(state, true); }

// One iteration, because carga() sets its own limits and the library need not repeat it. Real
// time, because the work happens in other threads and in the server, where this thread's CPU time
// would not show it.
BENCHMARK(BM_NivelesRanking)->Arg(8)->Arg(256)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_UpdateDatos2)->Arg(8)->Arg(256)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_TablaMundial)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TablaPais)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
