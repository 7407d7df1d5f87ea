#pragma once
// The secrets file used when no Secret Service answers: one JSON object in
// "secrets.json" of its own folder (kept outside the save folder), mode 0600, the folder
// 0700. Every change is written through at once, so a restart reads what was left.
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/platform/secure_store.hpp"

namespace tovik::engine {

class FileSecureStore : public SecureStore {
 public:
  explicit FileSecureStore(std::filesystem::path folder);
  std::optional<std::string> get(const std::string& key) override;
  bool set(const std::string& key, const std::string& value) override;
  bool remove(const std::string& key) override;
  const std::filesystem::path& file() const { return file_; }

 private:
  void load();
  bool save();
  std::filesystem::path file_;
  std::map<std::string, std::string> values_;
};

}  // namespace tovik::engine
