#pragma once
// The server's one SQLite file (WAL mode): accounts with their record, Facebook friend
// pairs, level scores, and what the stand-ins keep. Prepared statements only; one
// writing connection behind a lock, so every call is one consistent step, and a pool of
// reading connections, so reads do not wait for each other.
#include <SQLiteCpp/SQLiteCpp.h>

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace tovik::servidor {

// A database file that is the server user's alone: made 0600, and closed to others when
// an older run left it open, with its -wal and -shm files. Returns the path as text.
std::string archivoPrivado(const std::filesystem::path& archivo);

struct Cuenta {
  std::string hash;
  nlohmann::json registro;  // stored fields by reply key
};

struct FilaNivel {
  std::string nombre;
  nlohmann::json valor;  // a whole number as it was sent, or a fraction
  std::string idfacebook;
};

// One row of a fortune board.
struct FilaFortuna {
  std::string usuario;
  long long fortuna = 0;
};

struct Clasificacion {
  std::vector<FilaFortuna> filas;  // best first, the asker among them at his place
  long long posicion = 0;          // stored players richer than the asker
};

class Almacen {
 public:
  static constexpr const char* kArchivo = "tovik.sqlite";
  // `esperaMs`: how long a call waits for a lock another connection holds; past it the
  // call throws SQLite::Exception (SQLITE_BUSY), as it does on any other store error.
  explicit Almacen(const std::filesystem::path& carpeta, int esperaMs = 5000);
  ~Almacen();

  // False when the name is taken (nothing changes then).
  bool crear(const std::string& usuario, const std::string& hash, const std::string& email,
             const std::string& dispositivo, const nlohmann::json& registro);
  bool existe(const std::string& usuario);
  std::optional<Cuenta> cuenta(const std::string& usuario);
  // Writes the fields of `registro` over the stored ones; false when the account is gone.
  bool actualizar(const std::string& usuario, const nlohmann::json& registro);

  // A lost-password request: recorded, never mailed (this server sends no mail).
  void registrarRecuperacion(const std::string& usuario, int idioma);
  int recuperaciones(const std::string& usuario);

  void registrarAmigos(const std::string& jugador, const std::vector<std::string>& amigos);
  // Keeps a player's best value per level under his latest name; `valor` is a JSON
  // number, and whole ones are kept exactly (past 2^53 too).
  void insertarNivel(const std::string& idfacebook, const std::string& nombre, long long nivel,
                     const nlohmann::json& valor);
  // Friends' best values on a level, best first.
  std::vector<FilaNivel> ranking(long long nivel, const std::string& idfacebook, int limite);
  // Binds the Facebook id to `usuario` and clears it from every other account; the number
  // of accounts it was taken from, or nothing when `usuario` has no account.
  std::optional<int> vincularFacebook(const std::string& idfacebook, const std::string& usuario);

  // The fortune board of the world (no country) or of one country, as `jugador` with
  // `fortuna` would stand in it: his rank among the stored players and the `limite`
  // richest, his own row at his current fortune. Counted from per-bucket totals kept
  // beside the accounts, so a rank costs the same at any place in a million.
  Clasificacion clasificacion(const std::string& jugador, long long fortuna, const std::string* pais, int limite);
  // Players of a fresh server, so its boards are full before anyone has played.
  void sembrarJugadores();

  // Facebook stand-in: the player's posted score, and posts to the feed.
  void guardarPuntaje(const std::string& idfacebook, long long puntaje);
  std::optional<long long> puntaje(const std::string& idfacebook);
  long long publicar(const std::string& red, const std::string& autor, const std::string& mensaje);
  std::vector<std::string> publicaciones(const std::string& red, const std::string& autor);

  // For the scripts that keep their own tables (server/sociales.cpp): one call on a
  // reading connection, or one step under the writer, batched like every single write.
  void conLector(const std::function<void(SQLite::Database&)>& paso);
  void conEscritor(const std::function<void(SQLite::Database&)>& paso);

 private:
  // A reading connection with its statements; WAL lets readers run beside the writer.
  struct Lector;
  class Prestamo;
  Prestamo lector();
  // A record whose Facebook id another account holds does not take it: only the link
  // (vincularFacebook) moves an id, so an unlinked device cannot bind it back. Under the lock.
  nlohmann::json sinFacebookAjeno(const std::string& usuario, nlohmann::json registro);
  // Earlier files lack the fortune and country columns: added and filled from the records.
  void migrarFortunas();

  // Runs `paso` under the writer, in one transaction with whatever other single writes
  // wait at the same time: the commit, most of a write's cost, is paid once for all of
  // them, and they go in the order they came. A step that throws is undone alone and its
  // caller gets the exception; a failed commit reaches every caller of the batch.
  void escribir(const std::function<void()>& paso);
  struct Escritura;

  std::filesystem::path archivo_;
  int esperaMs_;
  std::mutex cerrojoCola_;
  std::condition_variable hechas_;
  std::vector<Escritura*> cola_;
  bool escribiendo_ = false;
  std::mutex cerrojo_;  // the one writing connection
  SQLite::Database db_;
  std::unique_ptr<SQLite::Statement> crear_, actualizar_, amigo_, nivel_, quitarFacebook_, ponerFacebook_,
      puntajeGuardar_, publicar_, facebookAjeno_, recuperacion_;
  std::mutex cerrojoLectores_;
  std::vector<std::unique_ptr<Lector>> libres_;

  // Moves the written pages from the WAL into the file, off the writers' path.
  static constexpr int kCadaPuntoMs = 200;
  void checkpoints();
  std::mutex cerrojoPuntos_;
  std::condition_variable despertar_;
  bool parar_ = false;
  std::thread puntos_;
};

}  // namespace tovik::servidor
