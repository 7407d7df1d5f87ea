/*
 * Picks where secrets live on the desktop and implements both choices. makeDesktopSecureStore
 * probes the Secret Service once; if it answers, each call goes straight to libsecret, otherwise a
 * JSON file is used. The file store reads everything into values_ on construction, serves lookups
 * from that map and rewrites the whole file on a change. Failures are logged by key name and
 * returned as false or an empty optional, so callers see the same behaviour from either store.
 */
#include "engine/platform/secure_store.hpp"
#include "engine/platform/file_secure_store.hpp"

#include <libsecret/secret.h>
#include <sys/stat.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/files/atomic_write.hpp"
#include "engine/files/file_writer.hpp"
#include "engine/log.hpp"

namespace tovik::engine {
namespace {

namespace fs = std::filesystem;

}  // namespace

// The folder's mode is replaced even when it already exists, so pass a folder kept for this store
// alone. Errors in ec are not acted on here: a folder that cannot be made shows up later as a
// failed save.
FileSecureStore::FileSecureStore(fs::path folder) : file_(std::move(folder) / "secrets.json") {
  std::error_code ec;
  fs::create_directories(file_.parent_path(), ec);
  fs::permissions(file_.parent_path(), fs::perms::owner_all, fs::perm_options::replace, ec);
  load();
}

void FileSecureStore::load() {
  FileWriter::shared().finish(file_);  // the file as it stands, its mode included
  auto text = readLatest(file_);
  if (!text) return;  // nothing stored yet
  struct stat info{};
  // The mask picks out the group and other bits: 0644 & 077 is 044, so the mode is tightened,
  // while 0600 & 077 is 0 and the file is left as it is.
  if (::stat(file_.c_str(), &info) == 0 && (info.st_mode & 077) != 0) {
    log::warn("secure store: " + file_.string() + " was readable by others; tightened to 0600");
    ::chmod(file_.c_str(), 0600);
  }
  // With exceptions off, broken text yields a discarded value, which is not an object either, so
  // one test covers both bad JSON and a valid array or number.
  auto parsed = nlohmann::json::parse(*text, nullptr, false);
  if (!parsed.is_object()) {
    log::warn("secure store: " + file_.string() + " is unreadable; starting empty");
    return;
  }
  for (auto& [key, value] : parsed.items()) {
    // Entries that are not strings are skipped, since get<std::string> would throw on them. They
    // disappear from the file at the next save, which writes only values_.
    if (value.is_string()) values_[key] = value.get<std::string>();
  }
}

bool FileSecureStore::save() {
  // Starting from an explicit object makes an empty map come out as {} rather than null, which
  // load() would report as unreadable.
  nlohmann::json out = nlohmann::json::object();
  for (auto& [key, value] : values_) out[key] = value;
  // The temporary is 0600 from the moment it exists, so no other user ever sees a
  // secret, even half written; the disk's part is the file writer's.
  if (FileWriter::shared().write(file_, out.dump(), {.backup = std::nullopt, .ownerOnly = true})) return true;
  log::error("secure store: could not write " + file_.string());
  return false;
}

std::optional<std::string> FileSecureStore::get(const std::string& key) {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

bool FileSecureStore::set(const std::string& key, const std::string& value) {
  // The copy lets a failed write be undone whether the key was new or had an older value, so
  // memory does not claim a secret the disk lacks.
  auto before = values_;
  values_[key] = value;
  if (save()) return true;
  values_ = std::move(before);
  log::error("secure store: secret '" + key + "' not stored");
  return false;
}

bool FileSecureStore::remove(const std::string& key) {
  // An absent key counts as removed and causes no write.
  if (values_.erase(key) == 0) return true;
  return save();
}

namespace {

// Lookup, store and clear must all use this schema and the same "key" attribute, or they would not
// find each other's items. It is static so the returned pointer stays valid, and the null name
// ends the attribute list.
const SecretSchema* schema() {
  static const SecretSchema kSchema = {"org.tovik.Secret",
                                       SECRET_SCHEMA_NONE,
                                       {{"key", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                                       0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
  return &kSchema;
}

// The Secret Service through libsecret; each failure is logged without the value.
class SecretServiceStore : public SecureStore {
 public:
  std::optional<std::string> get(const std::string& key) override {
    GError* error = nullptr;
    gchar* found = secret_password_lookup_sync(schema(), nullptr, &error, "key", key.c_str(), nullptr);
    if (error) return failed("read", key, error), std::nullopt;
    // Null without an error means no such secret, an ordinary answer that is not logged.
    if (!found) return std::nullopt;
    // Copied first, because secret_password_free wipes and releases the buffer.
    std::string value = found;
    secret_password_free(found);
    return value;
  }
  bool set(const std::string& key, const std::string& value) override {
    GError* error = nullptr;
    // The label is only what a keyring manager displays; items are matched by the attribute, so
    // storing the same key again updates its item.
    std::string label = "Tovik " + key;
    gboolean ok = secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), value.c_str(), nullptr,
                                             &error, "key", key.c_str(), nullptr);
    if (error) return failed("store", key, error), false;
    return ok;
  }
  bool remove(const std::string& key) override {
    GError* error = nullptr;
    // The result is ignored on purpose: it is also false when nothing matched, and removing an
    // absent key must succeed. Only the error tells of a real failure.
    secret_password_clear_sync(schema(), nullptr, &error, "key", key.c_str(), nullptr);
    if (error) return failed("remove", key, error), false;
    return true;
  }

 private:
  // Takes over the error and frees it, so callers must pass a non-null one and not touch it
  // afterwards.
  static void failed(const char* what, const std::string& key, GError* error) {
    log::error(std::string("secure store: Secret Service could not ") + what + " '" + key + "': " + error->message);
    g_error_free(error);
  }
};

// Only asks D-Bus when a session bus is named: without one GLib would try to launch a
// bus of its own. Opening a session proves a service really answers.
bool secretServiceAnswers() {
  if (!std::getenv("DBUS_SESSION_BUS_ADDRESS")) return false;
  GError* error = nullptr;
  SecretService* service = secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, nullptr, &error);
  if (error) {
    log::info(std::string("secure store: no Secret Service (") + error->message + ")");
    g_error_free(error);
    return false;
  }
  g_object_unref(service);
  return true;
}

}  // namespace

// The choice is made once per call and nothing is copied between the stores: a secret saved in the
// file is not found on a run where the Secret Service answers.
std::unique_ptr<SecureStore> makeDesktopSecureStore(const fs::path& fallbackDir) {
  if (secretServiceAnswers()) {
    log::info("secure store: using the Secret Service");
    return std::make_unique<SecretServiceStore>();
  }
  log::info("secure store: using the private file in " + fallbackDir.string());
  return std::make_unique<FileSecureStore>(fallbackDir);
}

}  // namespace tovik::engine
