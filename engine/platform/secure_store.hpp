#pragma once
// Protected storage for secrets (the account password and the Facebook token), kept
// out of the save file. The desktop store uses the Secret Service when one answers,
// else a file readable only by the user outside the save folder; tests use memory.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace tovik::engine {

class SecureStore {
 public:
  virtual ~SecureStore() = default;
  virtual std::optional<std::string> get(const std::string& key) = 0;
  // False (logged, value never shown) when the secret could not be stored.
  virtual bool set(const std::string& key, const std::string& value) = 0;
  // Removing an absent key is fine.
  virtual bool remove(const std::string& key) = 0;
};

// `fallbackDir` holds the 0600 file used when no Secret Service answers.
std::unique_ptr<SecureStore> makeDesktopSecureStore(const std::filesystem::path& fallbackDir);

class MemorySecureStore : public SecureStore {
 public:
  std::optional<std::string> get(const std::string& key) override {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
  }
  bool set(const std::string& key, const std::string& value) override {
    values_[key] = value;
    return true;
  }
  bool remove(const std::string& key) override {
    values_.erase(key);
    return true;
  }

 private:
  std::map<std::string, std::string> values_;
};

}  // namespace tovik::engine
