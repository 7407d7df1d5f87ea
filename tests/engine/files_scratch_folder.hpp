#pragma once
// A fresh folder under the system temporary folder for one test, removed afterwards.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/files/file_writer.hpp"

namespace tovik::testing {

class ScratchFolder {
 public:
  ScratchFolder() {
    static std::atomic<int> count{0};
    path_ = std::filesystem::temp_directory_path() /
            ("tovik-services-" + std::to_string(::getpid()) + "-" + std::to_string(count++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / std::string(name); }

  // These look at the disk as another program would, once the writes made so far have landed.
  static void put(const std::filesystem::path& file, std::string_view bytes) {
    engine::FileWriter::shared().finishAll();
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
  }
  static std::string contents(const std::filesystem::path& file) {
    engine::FileWriter::shared().finishAll();
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Names in a folder, to find leftovers.
  static int entries(const std::filesystem::path& folder) {
    engine::FileWriter::shared().finishAll();
    int n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++n;
    return n;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace tovik::testing
