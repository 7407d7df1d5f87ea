/*
 * Keeps accounts, friends, level scores, fortunes and posts in one SQLite file. Reads borrow a
 * read-only connection from a pool, while writes share a single connection guarded by cerrojo_.
 * Some writes take that lock directly; the others queue in escribir, where one caller commits the
 * whole line in a single transaction. Fortune ranks rest on per-bucket totals that triggers keep
 * in step with the accounts. The constructor creates and migrates the tables before it prepares
 * statements, and last of all starts the thread that runs the checkpoints.
 */
#include "server/almacen.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <exception>

#include "server/consola.hpp"

namespace tovik::servidor {
namespace {

// Runs at each start and leaves existing tables as they are, so a changed column needs a migration
// as well as an edit here.
constexpr const char* kEsquema = R"sql(
CREATE TABLE IF NOT EXISTS cuentas(
  usuario TEXT PRIMARY KEY,
  hash TEXT NOT NULL,
  email TEXT NOT NULL,
  dispositivo TEXT NOT NULL,
  creada INTEGER NOT NULL,
  idfacebook TEXT NOT NULL DEFAULT '0',
  registro TEXT NOT NULL,
  fortuna INTEGER NOT NULL DEFAULT 0,
  nacionalidad TEXT NOT NULL DEFAULT '');
CREATE INDEX IF NOT EXISTS cuentas_idfacebook ON cuentas(idfacebook);
CREATE TABLE IF NOT EXISTS amigos(
  jugador TEXT NOT NULL,
  amigo TEXT NOT NULL,
  PRIMARY KEY(jugador, amigo)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS niveles(
  idfacebook TEXT NOT NULL,
  nivel INTEGER NOT NULL,
  nombre TEXT NOT NULL,
  valor NUMERIC NOT NULL,
  PRIMARY KEY(nivel, idfacebook)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS puntajes(
  idfacebook TEXT PRIMARY KEY,
  puntaje INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS recuperaciones(
  id INTEGER PRIMARY KEY,
  usuario TEXT NOT NULL,
  idioma INTEGER NOT NULL,
  pedida INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS fortunas(
  ambito TEXT NOT NULL,
  cubeta INTEGER NOT NULL,
  cuantos INTEGER NOT NULL,
  PRIMARY KEY(ambito, cubeta)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS publicaciones(
  id INTEGER PRIMARY KEY,
  red TEXT NOT NULL,
  autor TEXT NOT NULL,
  mensaje TEXT NOT NULL);
)sql";

// Fortune buckets: 32 to each doubling, so a bucket spans about 2 % of its amounts and a
// rank counts whole buckets above the asker and only his own bucket row by row.
#define TOVIK_CUBETA(x) "CAST(log2(max(" x ", 0) + 1) * 32 AS INTEGER)"

// The world's totals live under the empty scope, each country's under its name.
constexpr const char* kEsquemaFortunas = R"sql(
CREATE INDEX IF NOT EXISTS cuentas_fortuna ON cuentas(fortuna DESC, usuario);
CREATE INDEX IF NOT EXISTS cuentas_pais_fortuna ON cuentas(nacionalidad, fortuna DESC, usuario);
CREATE INDEX IF NOT EXISTS cuentas_cubeta ON cuentas()sql" TOVIK_CUBETA("fortuna") R"sql(, fortuna);
CREATE INDEX IF NOT EXISTS cuentas_pais_cubeta ON cuentas(nacionalidad, )sql" TOVIK_CUBETA("fortuna") R"sql(, fortuna);
CREATE TRIGGER IF NOT EXISTS fortunas_alta AFTER INSERT ON cuentas BEGIN
  INSERT INTO fortunas(ambito, cubeta, cuantos) SELECT ambito, )sql" TOVIK_CUBETA("new.fortuna") R"sql(, 1
    FROM (SELECT '' AS ambito UNION ALL SELECT new.nacionalidad WHERE new.nacionalidad <> '') WHERE true
    ON CONFLICT DO UPDATE SET cuantos = cuantos + 1;
END;
CREATE TRIGGER IF NOT EXISTS fortunas_cambio AFTER UPDATE OF fortuna, nacionalidad ON cuentas
  WHEN old.fortuna IS NOT new.fortuna OR old.nacionalidad IS NOT new.nacionalidad BEGIN
  UPDATE fortunas SET cuantos = cuantos - 1
    WHERE ambito IN ('', old.nacionalidad) AND cubeta = )sql" TOVIK_CUBETA("old.fortuna") R"sql(;
  INSERT INTO fortunas(ambito, cubeta, cuantos) SELECT ambito, )sql" TOVIK_CUBETA("new.fortuna") R"sql(, 1
    FROM (SELECT '' AS ambito UNION ALL SELECT new.nacionalidad WHERE new.nacionalidad <> '') WHERE true
    ON CONFLICT DO UPDATE SET cuantos = cuantos + 1;
END;
)sql";

// A rank: the totals of the buckets above the asker's, the richer players of his own
// bucket, less the asker's stored row when that one is richer than what he reports.
#define TOVIK_RANGO(ambito, donde)                                                                           \
  "SELECT (SELECT coalesce(sum(cuantos), 0) FROM fortunas WHERE ambito = " ambito " AND cubeta > "           \
  TOVIK_CUBETA("?2") ") + (SELECT count(*) FROM cuentas WHERE " donde TOVIK_CUBETA("fortuna") " = "          \
  TOVIK_CUBETA("?2") " AND fortuna > ?2) - (SELECT count(*) FROM cuentas WHERE " donde "usuario = ?3 AND fortuna > ?2)"
// Counts the players richer than ?2, so the richest gets 0. An asker who reports 1000 falls in
// bucket 318; if his stored row says 5000 it sits in bucket 393 and is counted among those above,
// and the last term takes that one off again.
constexpr const char* kRangoMundo = TOVIK_RANGO("''", "");
// Here ?1 is the country, and the asker's stored row is taken off only if it is of that same
// country, since otherwise it was not counted.
constexpr const char* kRangoPais = TOVIK_RANGO("?1", "nacionalidad = ?1 AND ");

std::unique_ptr<SQLite::Statement> preparar(SQLite::Database& db, const char* sql) {
  return std::make_unique<SQLite::Statement>(db, sql);
}

// A statement reused across calls starts clean and is left clean. After a failed step
// reset() would throw the step's error again, here in a destructor (often while that
// error is already on its way up), so the quiet form is used: the error itself reaches
// the caller from the step.
struct Uso {
  explicit Uso(SQLite::Statement& s) : st(s) {}
  ~Uso() {
    st.tryReset();
    // An exception leaving a destructor would end the process, so a failure to clear is swallowed.
    try {
      st.clearBindings();
    } catch (const SQLite::Exception&) {
    }
  }
  SQLite::Statement& st;
};

// Files from older runs declared the level values REAL, which rounds whole numbers
// past 2^53: the table is moved to NUMERIC, which keeps whole numbers as integers.
void migrarValores(SQLite::Database& db) {
  {
    // The inner scope finishes this query before the table is dropped, as SQLite refuses to drop a
    // table while a statement on the same connection is still active.
    SQLite::Statement tipo(db, "SELECT type FROM pragma_table_info('niveles') WHERE name = 'valor'");
    if (!tipo.executeStep() || tipo.getColumn(0).getString() != "REAL") return;
  }
  // Copy, drop and rename succeed together or not at all, so an interrupted start leaves the old
  // table whole and the move is tried again next time.
  SQLite::Transaction transaccion(db);
  db.exec(
      "CREATE TABLE niveles_nueva(idfacebook TEXT NOT NULL, nivel INTEGER NOT NULL, nombre TEXT NOT NULL, "
      "valor NUMERIC NOT NULL, PRIMARY KEY(nivel, idfacebook)) WITHOUT ROWID;"
      "INSERT INTO niveles_nueva SELECT idfacebook, nivel, nombre, valor FROM niveles;"
      "DROP TABLE niveles;"
      "ALTER TABLE niveles_nueva RENAME TO niveles;");
  transaccion.commit();
}

// The text "0" stands for no Facebook identity; a missing or non-text value reads the same.
std::string idFacebookDe(const nlohmann::json& registro) {
  auto it = registro.find("idfacebook");
  return it != registro.end() && it->is_string() ? it->get<std::string>() : "0";
}

}  // namespace

// The accounts' file is the server user's alone (its hashes and records): made 0600,
// and closed to others when an older run left it open. SQLite gives its -wal and -shm
// files the database's own mode.
std::string archivoPrivado(const std::filesystem::path& archivo) {
  // The mode given to open counts only when the file is created, hence the fchmod for one that
  // already exists. The path is returned so that the call can sit in the initialiser of db_, ahead
  // of SQLite's own opening.
  int fd = ::open(archivo.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd >= 0) {
    ::fchmod(fd, 0600);
    ::close(fd);
  }
  // Either file may be absent, so the result is not looked at.
  for (const char* cola : {"-wal", "-shm"}) ::chmod((archivo.string() + cola).c_str(), 0600);
  return archivo.string();
}

// One read-only connection with its statements already prepared. It serves one call at a time,
// because a statement holds the bindings and position of the query it is running.
struct Almacen::Lector {
  Lector(const std::filesystem::path& archivo, int esperaMs)
      : db(archivo.string(), SQLite::OPEN_READONLY, esperaMs),
        existe(db, "SELECT 1 FROM cuentas WHERE usuario = ?"),
        cuenta(db, "SELECT hash, registro FROM cuentas WHERE usuario = ?"),
        // Friend pairs are stored both ways, so a player's friends are one index range.
        ranking(db,
                "SELECT n.nombre, n.valor, n.idfacebook FROM amigos a "
                "JOIN niveles n ON n.nivel = ?1 AND n.idfacebook = a.amigo "
                "WHERE a.jugador = ?2 AND a.amigo <> ?2 ORDER BY n.valor DESC, n.nombre LIMIT ?3"),
        rangoMundo(db, kRangoMundo),
        rangoPais(db, kRangoPais),
        primerosMundo(db, "SELECT usuario, fortuna FROM cuentas WHERE usuario <> ?2 "
                          "ORDER BY fortuna DESC, usuario LIMIT ?3"),
        primerosPais(db, "SELECT usuario, fortuna FROM cuentas WHERE nacionalidad = ?1 AND usuario <> ?2 "
                         "ORDER BY fortuna DESC, usuario LIMIT ?3"),
        puntaje(db, "SELECT puntaje FROM puntajes WHERE idfacebook = ?"),
        publicaciones(db, "SELECT mensaje FROM publicaciones WHERE red = ? AND autor = ? ORDER BY id") {}
  // Declared before the statements, so it is built before them and destroyed after them.
  SQLite::Database db;
  SQLite::Statement existe, cuenta, ranking, rangoMundo, rangoPais, primerosMundo, primerosPais, puntaje, publicaciones;
};

// A reader taken from the pool for one call and given back after it.
class Almacen::Prestamo {
 public:
  // The unique_ptr rules out copying and the declared destructor leaves no implicit move, so a
  // single object gives the reader back. lector() can still return one because a temporary is
  // built directly in the caller's variable.
  Prestamo(Almacen& almacen, std::unique_ptr<Lector> lector) : almacen_(almacen), lector_(std::move(lector)) {}
  // Also runs when the call throws, so a failed query does not lose its reader.
  ~Prestamo() {
    std::lock_guard lock(almacen_.cerrojoLectores_);
    almacen_.libres_.push_back(std::move(lector_));
  }
  Lector* operator->() { return lector_.get(); }

 private:
  Almacen& almacen_;
  std::unique_ptr<Lector> lector_;
};

// The pool starts empty and grows to the largest number of readers in use at once; readers given
// back stay open for later calls.
Almacen::Prestamo Almacen::lector() {
  {
    std::lock_guard lock(cerrojoLectores_);
    if (!libres_.empty()) {
      auto lector = std::move(libres_.back());
      libres_.pop_back();
      return Prestamo(*this, std::move(lector));
    }
  }
  // Opened with the lock released, so a slow open does not hold up callers who could take a free
  // reader.
  return Prestamo(*this, std::make_unique<Lector>(archivo_, esperaMs_));
}

// Lives on the stack of the caller in escribir. The pointers to it in the line stay good because
// that caller does not return before hecha is set.
struct Almacen::Escritura {
  const std::function<void()>* paso;
  std::exception_ptr error;
  bool hecha = false;
};

// Group commit: the first caller to find nobody writing commits for all in line. If B, C and D
// arrive while A commits, one of them wakes as the writer and stores all three with one commit. A
// step may thus run on another caller's thread, and it must not call escribir itself, as that
// thread would wait for a batch only it can finish.
void Almacen::escribir(const std::function<void()>& paso) {
  Escritura mia{&paso, nullptr, false};
  std::unique_lock cola(cerrojoCola_);
  cola_.push_back(&mia);
  // Wakes for one of two reasons: another caller has finished this step, or the writer's place is
  // free and this caller takes it.
  hechas_.wait(cola, [&] { return mia.hecha || !escribiendo_; });
  if (mia.hecha) {
    if (mia.error) std::rethrow_exception(mia.error);
    return;
  }
  // Nobody writes: this caller takes the writer for everything in line, its own included.
  escribiendo_ = true;
  // The caller's own record is still in line here, so the first batch contains it and one pass is
  // enough.
  while (!mia.hecha) {
    std::vector<Escritura*> tanda;
    // Empties the line in one move; whoever arrives from now on gathers for the next batch.
    tanda.swap(cola_);
    // Released during the disk work so that others can join the line meanwhile.
    cola.unlock();
    {
      // Keeps out the methods that use db_ and its statements directly, without going through the
      // line.
      std::lock_guard lock(cerrojo_);
      try {
        // IMMEDIATE takes SQLite's write lock at the start, so the wait for another process
        // happens before any step has run.
        SQLite::Transaction transaccion(db_, SQLite::TransactionBehavior::IMMEDIATE);
        for (Escritura* e : tanda) {
          // A savepoint for each step lets one fail alone: if the second of three throws, the
          // first and third are still committed and only the second caller sees the error.
          db_.exec("SAVEPOINT paso");
          try {
            (*e->paso)();
            db_.exec("RELEASE paso");
          } catch (...) {
            e->error = std::current_exception();
            db_.exec("ROLLBACK TO paso");
            // ROLLBACK TO undoes the changes but leaves the savepoint open, so it has to be
            // released as well.
            db_.exec("RELEASE paso");
          }
        }
        transaccion.commit();
      } catch (...) {
        // The transaction did not start or did not commit, so nothing of the batch is stored.
        // Steps that ran well get the error too.
        for (Escritura* e : tanda) e->error = std::current_exception();
      }
    }
    // hecha is set under the same lock the waiters test it with. Once the lock is let go their
    // records may vanish, so the batch is not touched after that.
    cola.lock();
    for (Escritura* e : tanda) e->hecha = true;
    hechas_.notify_all();
  }
  escribiendo_ = false;
  // Whoever came meanwhile takes over.
  hechas_.notify_all();
  cola.unlock();
  if (mia.error) std::rethrow_exception(mia.error);
}

Almacen::Almacen(const std::filesystem::path& carpeta, int esperaMs)
    : archivo_(carpeta / kArchivo),
      esperaMs_(esperaMs),
      db_(archivoPrivado(archivo_), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, esperaMs) {
  // With a write-ahead log the readers go on seeing the last committed state while a write is
  // under way, which the pool relies on.
  db_.exec("PRAGMA journal_mode=WAL");
  // In this mode a commit does not wait for the disk: a power cut may lose the latest commits but
  // does not damage the file.
  db_.exec("PRAGMA synchronous=NORMAL");
  // Checkpoints sync the disk and took up to half a second under load, inside whichever
  // write crossed the threshold while every other write waited: a thread of their own
  // runs them beside the writes instead.
  db_.exec("PRAGMA wal_autocheckpoint=0");
  db_.exec(kEsquema);
  // The table must exist before its column type can be looked up.
  migrarValores(db_);
  migrarFortunas();
  // Has to follow migrarFortunas: its indexes and triggers name columns that an older file lacks
  // until then, and the triggers would otherwise count the rows filled in by the migration.
  db_.exec(kEsquemaFortunas);
  // Fortune and country are copied out of the JSON record into their own columns, where indexes
  // and triggers can use them. A name already taken changes no row.
  crear_ = preparar(db_,
                    "INSERT INTO cuentas(usuario, hash, email, dispositivo, creada, idfacebook, registro, fortuna, "
                    "nacionalidad) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, "
                    "coalesce(CAST(json_extract(?7, '$.fortuna') AS INTEGER), 0), "
                    "coalesce(json_extract(?7, '$.nacionalidad'), '')) ON CONFLICT(usuario) DO NOTHING");
  // json_patch merges, so keys absent from the patch keep their stored values, and coalesce does
  // the same for the columns.
  actualizar_ = preparar(db_,
                         "UPDATE cuentas SET registro = json_patch(registro, ?1), "
                         "idfacebook = coalesce(json_extract(?1, '$.idfacebook'), idfacebook), "
                         "fortuna = coalesce(CAST(json_extract(?1, '$.fortuna') AS INTEGER), fortuna), "
                         "nacionalidad = coalesce(json_extract(?1, '$.nacionalidad'), nacionalidad) "
                         "WHERE usuario = ?2");
  amigo_ = preparar(db_, "INSERT OR IGNORE INTO amigos(jugador, amigo) VALUES(?, ?)");
  facebookAjeno_ = preparar(db_, "SELECT 1 FROM cuentas WHERE idfacebook = ? AND usuario <> ? LIMIT 1");
  // The name is replaced but the value can only rise: with 900 stored, a later 700 leaves 900
  // under the new name.
  nivel_ = preparar(db_,
                    "INSERT INTO niveles(idfacebook, nivel, nombre, valor) VALUES(?1, ?2, ?3, ?4) "
                    "ON CONFLICT(nivel, idfacebook) DO UPDATE SET nombre = ?3, valor = max(valor, ?4)");
  // The id is held both in the column and inside the record, and both are changed in one statement
  // so that they agree.
  quitarFacebook_ = preparar(db_,
                             "UPDATE cuentas SET idfacebook = '0', registro = json_set(registro, '$.idfacebook', '0') "
                             "WHERE idfacebook = ?1 AND usuario <> ?2");
  ponerFacebook_ = preparar(db_,
                            "UPDATE cuentas SET idfacebook = ?1, registro = json_set(registro, '$.idfacebook', ?1) "
                            "WHERE usuario = ?2");
  // Unlike the level values, a lower score replaces a higher one here.
  puntajeGuardar_ = preparar(db_,
                             "INSERT INTO puntajes(idfacebook, puntaje) VALUES(?1, ?2) "
                             "ON CONFLICT(idfacebook) DO UPDATE SET puntaje = ?2");
  publicar_ = preparar(db_, "INSERT INTO publicaciones(red, autor, mensaje) VALUES(?, ?, ?)");
  recuperacion_ = preparar(db_, "INSERT INTO recuperaciones(usuario, idioma, pedida) VALUES(?, ?, ?)");
  // Started last because the thread uses the members set above, and because an exception after
  // this point would destroy a thread that is still joinable, which ends the process.
  puntos_ = std::thread([this] { checkpoints(); });
}

void Almacen::registrarRecuperacion(const std::string& usuario, int idioma) {
  std::lock_guard lock(cerrojo_);
  Uso u(*recuperacion_);
  u.st.bind(1, usuario);
  u.st.bind(2, idioma);
  u.st.bind(3, static_cast<std::int64_t>(std::time(nullptr)));
  u.st.exec();
}

int Almacen::recuperaciones(const std::string& usuario) {
  std::lock_guard lock(cerrojo_);
  SQLite::Statement st(db_, "SELECT count(*) FROM recuperaciones WHERE usuario = ?");
  st.bind(1, usuario);
  // An unknown user gives 0, the same as one who has asked for nothing.
  return st.executeStep() ? st.getColumn(0).getInt() : 0;
}

Almacen::~Almacen() {
  {
    // The flag is set under the lock so that the thread cannot test it, miss the change and then
    // sleep through the notice.
    std::lock_guard lock(cerrojoPuntos_);
    parar_ = true;
  }
  despertar_.notify_all();
  // Waits out a checkpoint in progress, so the members the thread uses are still alive until it
  // ends.
  puntos_.join();
}

void Almacen::checkpoints() {
  std::optional<SQLite::Database> db;
  std::string ultimoError;
  std::unique_lock lock(cerrojoPuntos_);
  // A timeout returns false and runs one checkpoint; a stop request returns true and ends the loop
  // without waiting for the interval.
  while (!despertar_.wait_for(lock, std::chrono::milliseconds(kCadaPuntoMs), [this] { return parar_; })) {
    // Let go during the checkpoint, so the destructor can set parar_ without waiting for the disk.
    lock.unlock();
    try {
      if (!db) db.emplace(archivo_.string(), SQLite::OPEN_READWRITE, esperaMs_);
      // Passive: copies what no reader still needs, never waits for the writer.
      db->exec("PRAGMA wal_checkpoint(PASSIVE)");
      ultimoError.clear();
    } catch (const SQLite::Exception& e) {
      // A fault that repeats with the same message is logged once; a success clears the text, so a
      // later return of the fault is logged anew.
      if (e.what() != ultimoError) aviso(std::string("checkpoint failed: ") + e.what());
      ultimoError = e.what();
      db.reset();  // tried again next time, on a fresh connection
    }
    lock.lock();
  }
}

void Almacen::migrarFortunas() {
  SQLite::Statement columnas(db_, "SELECT 1 FROM pragma_table_info('cuentas') WHERE name = 'fortuna'");
  // A new file already has the column from kEsquema, so only a file made before it goes further.
  if (columnas.executeStep()) return;
  // Columns and totals must appear together: if the column were stored alone, the test above would
  // skip the filling at the next start.
  SQLite::Transaction transaccion(db_);
  db_.exec("ALTER TABLE cuentas ADD COLUMN fortuna INTEGER NOT NULL DEFAULT 0");
  db_.exec("ALTER TABLE cuentas ADD COLUMN nacionalidad TEXT NOT NULL DEFAULT ''");
  db_.exec(
      "UPDATE cuentas SET fortuna = coalesce(CAST(json_extract(registro, '$.fortuna') AS INTEGER), 0), "
      "nacionalidad = coalesce(json_extract(registro, '$.nacionalidad'), '')");
  // The totals are counted from scratch below, so rows already there would clash with them or
  // distort the ranks.
  db_.exec("DELETE FROM fortunas");
  db_.exec("INSERT INTO fortunas(ambito, cubeta, cuantos) SELECT '', " TOVIK_CUBETA("fortuna") ", count(*) "
           "FROM cuentas GROUP BY 2");
  // Accounts without a country are left out, as the empty scope already holds the world's totals.
  db_.exec("INSERT INTO fortunas(ambito, cubeta, cuantos) SELECT nacionalidad, " TOVIK_CUBETA("fortuna") ", count(*) "
           "FROM cuentas WHERE nacionalidad <> '' GROUP BY 1, 2");
  transaccion.commit();
}

// Ranks the player by the fortune he reports, which may differ from his stored one; a null pais
// means the whole world. posicion is the number of richer players, so 0 is the top. With a limit
// of 3, others at 900, 500 and 500 and a player at 500, the rows are 900, the player, then one
// 500, and posicion is 1.
Clasificacion Almacen::clasificacion(const std::string& jugador, long long fortuna, const std::string* pais,
                                     int limite) {
  auto l = lector();
  Clasificacion c;
  {
    Uso u(pais ? l->rangoPais : l->rangoMundo);
    if (pais) u.st.bind(1, *pais);
    u.st.bind(2, static_cast<int64_t>(fortuna));
    u.st.bind(3, jugador);
    if (u.st.executeStep()) c.posicion = u.st.getColumn(0).getInt64();
  }
  // This query leaves out the player's own row, so he appears once, with the reported amount.
  Uso u(pais ? l->primerosPais : l->primerosMundo);
  if (pais) u.st.bind(1, *pais);
  u.st.bind(2, jugador);
  u.st.bind(3, limite);
  bool puesto = false;
  while (u.st.executeStep()) {
    FilaFortuna f{u.st.getColumn(0).getString(), u.st.getColumn(1).getInt64()};
    // Ahead of those he ties with, as his rank counts only the richer.
    if (!puesto && f.fortuna <= fortuna) {
      c.filas.push_back({jugador, fortuna});
      puesto = true;
    }
    c.filas.push_back(std::move(f));
  }
  // He is poorer than all the rows fetched, or there were none.
  if (!puesto) c.filas.push_back({jugador, fortuna});
  // Adding him can make one row too many. If he came last in a full list he is the one cut, and
  // posicion alone tells where he stands.
  if (c.filas.size() > static_cast<std::size_t>(limite)) c.filas.resize(static_cast<std::size_t>(limite));
  return c;
}

void Almacen::sembrarJugadores() {
  struct Sembrado {
    const char* usuario;
    long long fortuna;
    const char* pais;
  };
  static constexpr Sembrado kSembrados[] = {
      {"RataMillonaria", 98500000, "United States"}, {"QuesoDeOro", 74200000, "Mexico"},
      {"DonBilletes", 61800000, "Spain"},            {"TovikFan2000", 52300000, "United States"},
      {"LaRataVeloz", 47900000, "Colombia"},         {"MonedaLoca", 39600000, "Argentina"},
      {"CheddarKing", 33100000, "United States"},    {"BolsaLlena", 28400000, "Mexico"},
      {"ElRatonRico", 23700000, "Spain"},            {"CoinHunter7", 19900000, "United States"},
      {"Ahorrador99", 16200000, "Chile"},            {"GoudaGuru", 13800000, "United States"},
      {"CajaFuerte", 11500000, "Mexico"},            {"LadyFortune", 9400000, "United States"},
      {"ElCapitalista", 7800000, "Colombia"},        {"PennySaver", 6300000, "United States"},
      {"TesoroEscondido", 5100000, "Peru"},          {"RatonDeCiudad", 4200000, "Spain"},
      {"BigCheese88", 3300000, "United States"},     {"MillonEnCamino", 2600000, "Argentina"},
      {"StreetRat22", 2000000, "United States"},     {"MoneditaFeliz", 1500000, "Mexico"},
      {"WallStreetRat", 1100000, "United States"},   {"ElNegociante", 820000, "Spain"},
      {"SmallChange5", 560000, "United States"},     {"PesoSobrePeso", 390000, "Mexico"},
      {"NickelNibbler", 240000, "United States"},    {"CentavoACentavo", 130000, "Colombia"},
  };
  std::lock_guard lock(cerrojo_);
  SQLite::Statement hay(db_, "SELECT 1 FROM cuentas LIMIT 1");
  // A single existing account is enough to skip the seeding, so a restart does not add these
  // players again.
  if (hay.executeStep()) return;
  // All or none: a partly seeded file would count as filled at the next start.
  SQLite::Transaction transaccion(db_);
  for (const Sembrado& s : kSembrados) {
    const nlohmann::json registro = {{"nombre", s.usuario}, {"fortuna", s.fortuna}, {"nacionalidad", s.pais}};
    // Made anew for each player, so the statement is reset and its bindings cleared before the
    // next one.
    Uso u(*crear_);
    u.st.bind(1, s.usuario);
    u.st.bind(2, "-");  // no password opens these accounts
    u.st.bind(3, "");
    u.st.bind(4, "seeded");
    u.st.bind(5, static_cast<int64_t>(std::time(nullptr)));
    u.st.bind(6, "0");
    u.st.bind(7, registro.dump());
    u.st.exec();
  }
  transaccion.commit();
}

// Replaces a Facebook id that another account already holds with "0", leaving the rest of the
// record alone. It uses a statement of the write connection, so cerrojo_ must be held: crear locks
// it, and actualizar runs inside escribir.
nlohmann::json Almacen::sinFacebookAjeno(const std::string& usuario, nlohmann::json registro) {
  std::string id = idFacebookDe(registro);
  if (id == "0") return registro;
  Uso u(*facebookAjeno_);
  u.st.bind(1, id);
  u.st.bind(2, usuario);
  if (u.st.executeStep()) registro["idfacebook"] = "0";
  return registro;
}

bool Almacen::crear(const std::string& usuario, const std::string& hash, const std::string& email,
                    const std::string& dispositivo, const nlohmann::json& registro) {
  std::lock_guard lock(cerrojo_);
  // Checked under the same lock as the insert, so no other call here can claim the id in between.
  nlohmann::json propio = sinFacebookAjeno(usuario, registro);
  Uso u(*crear_);
  u.st.bind(1, usuario);
  u.st.bind(2, hash);
  u.st.bind(3, email);
  u.st.bind(4, dispositivo);
  u.st.bind(5, static_cast<int64_t>(std::time(nullptr)));
  u.st.bind(6, idFacebookDe(propio));
  u.st.bind(7, propio.dump());
  // False means the name was taken, and the existing account is left as it was.
  return u.st.exec() == 1;
}

bool Almacen::existe(const std::string& usuario) {
  auto l = lector();
  // Declared after the borrowed reader and so destroyed first: the statement is reset before the
  // reader goes back to the pool, where another thread may take it. The other reads depend on the
  // same order.
  Uso u(l->existe);
  u.st.bind(1, usuario);
  return u.st.executeStep();
}

std::optional<Cuenta> Almacen::cuenta(const std::string& usuario) {
  auto l = lector();
  Uso u(l->cuenta);
  u.st.bind(1, usuario);
  if (!u.st.executeStep()) return std::nullopt;
  Cuenta c;
  c.hash = u.st.getColumn(0).getString();
  c.registro = nlohmann::json::parse(u.st.getColumn(1).getString(), nullptr, false);
  // Callers can count on an object: a record that does not parse, or is something else, becomes an
  // empty one.
  if (!c.registro.is_object()) c.registro = nlohmann::json::object();
  return c;
}

// Merges the given keys into the stored record; false means there is no such user.
bool Almacen::actualizar(const std::string& usuario, const nlohmann::json& registro) {
  bool hecho = false;
  // The step may run on another thread, but capturing locals by reference holds because escribir
  // returns after the batch is over. If the commit fails it throws, so hecho is not returned for a
  // change that was not stored.
  escribir([&] {
    nlohmann::json propio = sinFacebookAjeno(usuario, registro);
    Uso u(*actualizar_);
    u.st.bind(1, propio.dump());
    u.st.bind(2, usuario);
    hecho = u.st.exec() == 1;
  });
  return hecho;
}

void Almacen::registrarAmigos(const std::string& jugador, const std::vector<std::string>& amigos) {
  std::lock_guard lock(cerrojo_);
  SQLite::Transaction transaccion(db_);
  for (const std::string& amigo : amigos) {
    // Each friendship is stored in both directions, so the ranking finds it from either side.
    // Pairs already known are ignored, and the list may be sent again in full.
    for (const auto& [a, b] : {std::pair{&jugador, &amigo}, std::pair{&amigo, &jugador}}) {
      Uso u(*amigo_);
      u.st.bind(1, *a);
      u.st.bind(2, *b);
      u.st.exec();
    }
  }
  transaccion.commit();
}

void Almacen::insertarNivel(const std::string& idfacebook, const std::string& nombre, long long nivel,
                            const nlohmann::json& valor) {
  escribir([&] {
    Uso u(*nivel_);
    u.st.bind(1, idfacebook);
    u.st.bind(2, static_cast<int64_t>(nivel));
    u.st.bind(3, nombre);
    // Whole numbers are bound as integers because a double cannot hold each of them past 2^53:
    // 9007199254740993 would turn into 9007199254740992. A text value makes get throw, and
    // escribir hands that error to this caller alone.
    if (valor.is_number_integer()) {
      u.st.bind(4, valor.get<int64_t>());
    } else {
      u.st.bind(4, valor.get<double>());
    }
    u.st.exec();
  });
}

// Gives the friends' rows for the level, highest value first, without the asker's own.
std::vector<FilaNivel> Almacen::ranking(long long nivel, const std::string& idfacebook, int limite) {
  auto l = lector();
  Uso u(l->ranking);
  u.st.bind(1, static_cast<int64_t>(nivel));
  u.st.bind(2, idfacebook);
  u.st.bind(3, limite);
  std::vector<FilaNivel> filas;
  while (u.st.executeStep()) {
    auto valor = u.st.getColumn(1);
    // The column can hold integers and fractions, so each value goes out in the form it was stored
    // in.
    filas.push_back({u.st.getColumn(0).getString(),
                     valor.isInteger() ? nlohmann::json(valor.getInt64()) : nlohmann::json(valor.getDouble()),
                     u.st.getColumn(2).getString()});
  }
  return filas;
}

// Gives the id to this user and takes it from any other account holding it. The result is how many
// lost it, so 0 means it was free, while nullopt means the user does not exist.
std::optional<int> Almacen::vincularFacebook(const std::string& idfacebook, const std::string& usuario) {
  std::lock_guard lock(cerrojo_);
  SQLite::Transaction transaccion(db_);
  int puestas;
  {
    Uso u(*ponerFacebook_);
    u.st.bind(1, idfacebook);
    u.st.bind(2, usuario);
    puestas = u.st.exec();
  }
  // Leaving before the commit rolls back, and as the giving comes first, an unknown user takes the
  // id from nobody.
  if (puestas == 0) return std::nullopt;
  int quitadas;
  {
    Uso u(*quitarFacebook_);
    u.st.bind(1, idfacebook);
    u.st.bind(2, usuario);
    quitadas = u.st.exec();
  }
  transaccion.commit();
  return quitadas;
}

void Almacen::guardarPuntaje(const std::string& idfacebook, long long puntaje) {
  escribir([&] {
    Uso u(*puntajeGuardar_);
    u.st.bind(1, idfacebook);
    u.st.bind(2, static_cast<int64_t>(puntaje));
    u.st.exec();
  });
}

std::optional<long long> Almacen::puntaje(const std::string& idfacebook) {
  auto l = lector();
  Uso u(l->puntaje);
  u.st.bind(1, idfacebook);
  // No row gives nullopt, which a caller can tell from a stored score of 0.
  if (!u.st.executeStep()) return std::nullopt;
  return u.st.getColumn(0).getInt64();
}

long long Almacen::publicar(const std::string& red, const std::string& autor, const std::string& mensaje) {
  std::lock_guard lock(cerrojo_);
  Uso u(*publicar_);
  u.st.bind(1, red);
  u.st.bind(2, autor);
  u.st.bind(3, mensaje);
  u.st.exec();
  // Read while the lock is still held, since another insert on this connection would change the
  // last id.
  return db_.getLastInsertRowid();
}

std::vector<std::string> Almacen::publicaciones(const std::string& red, const std::string& autor) {
  auto l = lector();
  Uso u(l->publicaciones);
  u.st.bind(1, red);
  u.st.bind(2, autor);
  std::vector<std::string> mensajes;
  while (u.st.executeStep()) mensajes.push_back(u.st.getColumn(0).getString());
  return mensajes;
}

// The connection is read-only, so a step that tries to write fails. It must not keep the
// reference, because the reader returns to the pool afterwards.
void Almacen::conLector(const std::function<void(SQLite::Database&)>& paso) {
  auto l = lector();
  paso(l->db);
}

// The step runs inside the batch's transaction and must not begin one of its own, which SQLite
// would refuse. If it throws, its changes are undone and the error comes back here.
void Almacen::conEscritor(const std::function<void(SQLite::Database&)>& paso) {
  escribir([&] { paso(db_); });
}

}  // namespace tovik::servidor
