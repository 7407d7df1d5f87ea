/*
 * Scans C++ text in one pass, without a compiler, to collect its string literals, and supplies the
 * sorted file list and raw contents to scan. A literal is held back until something other than
 * blanks or a line comment follows, because another literal may still continue it.
 */
#include "support/source_scan.hpp"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace tovik::testing {
namespace {

bool hex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

}  // namespace

std::vector<Literal> stringLiterals(const std::string& code) {
  std::vector<Literal> out;
  Literal current;
  std::string between;
  bool open = false;  // a literal ended and only blanks followed so far
  for (std::size_t i = 0; i < code.size(); ++i) {
    const char c = code[i];
    if (c == '/' && i + 1 < code.size() && code[i + 1] == '/') {
      i = code.find('\n', i);
      if (i == std::string::npos) break;
      continue;
    }
    if (c == '\'') {  // a character literal, possibly '"'
      // The search skips the character itself, so '"' starts no string; with a backslash it skips
      // one more, so '\'' ends at its third quote.
      const std::size_t end = code.find('\'', i + (i + 1 < code.size() && code[i + 1] == '\\' ? 3 : 2));
      if (end == std::string::npos) break;
      between += code.substr(i, end - i + 1);
      i = end;
      continue;
    }
    if (c == '"') {
      // With a literal still open, the new text is added to it: "ab" "cd" gives abcd.
      if (!open) {
        current = {};
        current.before = between;
      }
      for (++i; i < code.size() && code[i] != '"'; ++i) {
        if (code[i] != '\\') {
          current.text += code[i];
          continue;
        }
        const char e = code[++i];
        // Takes as many hex digits as follow, as C++ does: \xC3 gives 12 * 16 + 3 = 195, stored as
        // one byte.
        if (e == 'x') {
          int value = 0;
          while (i + 1 < code.size() && hex(code[i + 1])) value = value * 16 + std::stoi(std::string(1, code[++i]), nullptr, 16);
          current.text += char(value);
        } else {
          current.text += e == 'n' ? '\n' : e == 't' ? '\t' : e;
        }
      }
      open = true;
      between.clear();
      continue;
    }
    if (open && !std::isspace(static_cast<unsigned char>(c))) {
      out.push_back(current);
      open = false;
    }
    if (!open) between += c;
  }
  if (open) out.push_back(current);
  return out;
}

std::vector<std::filesystem::path> gameSources(const std::filesystem::path& sourceDir) {
  std::vector<std::filesystem::path> files;
  for (const char* area : {"app", "engine", "shell", "play", "flow", "menu", "shop", "variants", "legacy"}) {
    if (!std::filesystem::exists(sourceDir / area)) continue;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sourceDir / area)) {
      const auto ext = entry.path().extension();
      if (ext == ".cpp" || ext == ".hpp") files.push_back(entry.path());
    }
  }
  // Directory iteration has no fixed order; sorting makes the result repeatable.
  std::sort(files.begin(), files.end());
  return files;
}

std::string readFile(const std::filesystem::path& file) {
  // Binary keeps the bytes unchanged. A file that can't be opened gives an empty string.
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace tovik::testing
