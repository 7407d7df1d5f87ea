#pragma once
// Fonts by the names the game uses. The game's own faces ("Aller", "Aller_Bd", ...) are
// looked for in the resource folder; a missing one maps to the matching Open Sans face
// (fonts-open-sans), else to DejaVu Sans.
#include <SDL_ttf.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/display/shapes.hpp"

namespace tovik::engine {

struct TextSize {
  double width = 0, height = 0;
};

class FontLibrary {
 public:
  static constexpr int kLargestFontPx = 1024;

  explicit FontLibrary(std::string resourceDir);
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // The file a font name resolves to.
  std::string fileFor(const std::string& name);
  // Null when no face could be opened at all (logged).
  TTF_Font* open(const std::string& name, int pixelSize);
  // Reads the face's file now (a large one takes over a millisecond), for a text that
  // must not wait for it when it first shows; an unreadable file is told when opened.
  void readAhead(const std::string& name);
  TextSize measure(const std::string& text, const std::string& font, double size, double boxWidth);
  // A white picture of the text (colour comes from the draw); the caller frees it. A text
  // whose picture would pass the largest size is cut: a line where it would grow too wide,
  // a wrapped text after the last line that fits.
  // `cut`, when given, says whether the text was too large and only its start is drawn.
  SDL_Surface* render(const std::string& text, const std::string& font, int pixelSize, int boxWidthPx, TextAlign align,
                      bool* cut = nullptr);
  void setLargestPicture(int widthPx, int heightPx);

 private:
  struct LaidOutKey {
    std::string font;
    int pixelSize, boxPx;
    std::string text;
    auto operator<=>(const LaidOutKey&) const = default;
  };
  static constexpr std::size_t kLaidOutKept = 512, kLongestLaidOutKept = 4096;

  TTF_Font* openFromMemory(const std::string& file, int pixelSize);
  const std::vector<unsigned char>* bytesOf(const std::string& file);  // null: unreadable
  static TextSize sizeOf(const std::optional<std::pair<int, int>>& picture, double boxWidth, TTF_Font* face);

  std::string resourceDir_;
  std::map<std::string, std::string> files_;
  std::map<std::string, std::vector<unsigned char>> bytes_;  // each face's file, read once
  // The picture size of texts laid out in lines (nothing: no picture), by face, size, box and words.
  std::map<LaidOutKey, std::optional<std::pair<int, int>>> laidOut_;
  std::map<std::pair<std::string, int>, TTF_Font*> open_;
  int largestWidth_ = 2048, largestHeight_ = 2048;
};

}  // namespace tovik::engine
