#include "engine/render/fonts.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/log.hpp"

namespace tovik::engine {

namespace {
const char* kDejaVuDir = "/usr/share/fonts/truetype/dejavu/";
// Open Sans sets about as wide as the game's own faces; DejaVu Sans is a good tenth wider.
const char* kOpenSansDir = "/usr/share/fonts/truetype/open-sans/";

// Bold and italic are read from the name's suffix: Aller_Bd, Aller_It, Aller_BdIt, Aller-BoldItalic.
std::string substituteFor(const std::string& name) {
  bool bold = name.find("Bd") != std::string::npos || name.find("Bold") != std::string::npos;
  bool italic = name.find("It") != std::string::npos || name.find("Oblique") != std::string::npos;
  const char* openSans = bold && italic ? "OpenSans-BoldItalic.ttf"
                         : bold         ? "OpenSans-Bold.ttf"
                         : italic       ? "OpenSans-Italic.ttf"
                                        : "OpenSans-Regular.ttf";
  auto file = std::string(kOpenSansDir) + openSans;
  if (std::filesystem::exists(file)) return file;
  const char* dejaVu = bold && italic ? "DejaVuSans-BoldOblique.ttf"
                       : bold         ? "DejaVuSans-Bold.ttf"
                       : italic       ? "DejaVuSans-Oblique.ttf"
                                      : "DejaVuSans.ttf";
  return std::string(kDejaVuDir) + dejaVu;
}

// Bytes taken by the first `count` characters of UTF-8 text.
std::size_t bytesOf(const char* text, std::size_t size, int count) {
  std::size_t i = 0;
  for (int seen = 0; i < size; ++i) {
    bool lead = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
    if (lead && seen++ == count) break;
  }
  return i;
}

// The start of a one-line text whose picture is at most maxWidth pixels wide.
std::string fitLine(TTF_Font* face, const std::string& text, int maxWidth) {
  int w = 0, h = 0;
  if (TTF_SizeUTF8(face, text.c_str(), &w, &h) == 0 && w <= maxWidth) return text;
  int extent = 0, count = 0;
  TTF_MeasureUTF8(face, text.c_str(), maxWidth, &extent, &count);
  return text.substr(0, bytesOf(text.data(), text.size(), count));
}

// The lines of a wrapped text that fit in maxHeight pixels, broken where the wrapping
// breaks them: at the last space that fits, or inside a word too long for the box.
std::string fitWrapped(TTF_Font* face, const std::string& text, int boxWidth, int maxHeight) {
  int maxLines = std::max(1, maxHeight / std::max(1, TTF_FontLineSkip(face)));
  int lines = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    // A carriage return breaks a wrapped line too.
    std::size_t end = std::min(text.find_first_of("\r\n", pos), text.size());
    if (pos == end && ++lines > maxLines) return text.substr(0, pos);
    while (pos < end) {
      if (++lines > maxLines) return text.substr(0, pos);
      int extent = 0, count = 0;
      TTF_MeasureUTF8(face, text.c_str() + pos, boxWidth, &extent, &count);
      std::size_t fits = bytesOf(text.data() + pos, end - pos, count);
      if (pos + fits >= end) break;
      std::size_t space = text.rfind(' ', pos + fits);
      pos = space != std::string::npos && space > pos ? space + 1 : pos + std::max<std::size_t>(fits, 1);
    }
    pos = end + 1;
  }
  return text;
}

// Whether a wrapped text's picture surely stays within the largest size, from one measure of
// the whole text rather than one per line: in a box, a line and the next are together wider
// than the box less a glyph, or the next one's start would have fitted on the first.
bool surelyFits(TTF_Font* face, const std::string& text, int boxWidth, int maxWidth, int maxHeight) {
  int w = 0, h = 0;
  if (TTF_SizeUTF8(face, text.c_str(), &w, &h) != 0) return false;
  const long breaks = std::count(text.begin(), text.end(), '\n') + std::count(text.begin(), text.end(), '\r');
  long lines = breaks + 1;
  if (boxWidth <= 0) {
    if (w > maxWidth) return false;
  } else {
    const int room = boxWidth - 2 * TTF_FontHeight(face);
    if (room <= 0) return false;
    lines += 2 * (long(w) / room + 1) + breaks;
  }
  return lines * std::max(1, TTF_FontLineSkip(face)) <= maxHeight;
}
}  // namespace

FontLibrary::FontLibrary(std::string resourceDir) : resourceDir_(std::move(resourceDir)) {
  if (TTF_Init() != 0) log::error(std::string("fonts: TTF_Init failed: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
  for (auto& [key, font] : open_) TTF_CloseFont(font);
  TTF_Quit();
}

std::string FontLibrary::fileFor(const std::string& name) {
  if (auto it = files_.find(name); it != files_.end()) return it->second;
  std::string file;
  // DejaVu names are the machine's own faces: no note needed.
  if (name.rfind("DejaVu", 0) == 0 && std::filesystem::exists(std::string(kDejaVuDir) + name + ".ttf")) {
    return files_[name] = std::string(kDejaVuDir) + name + ".ttf";
  }
  for (const char* ext : {".ttf", ".otf"}) {
    auto candidate = std::filesystem::path(resourceDir_) / (name + ext);
    if (name.find('/') == std::string::npos && std::filesystem::exists(candidate)) file = candidate.string();
  }
  if (file.empty()) {
    file = substituteFor(name);
    log::once("font:" + name, "font \"" + name + "\" is not installed; drawing it with " +
                                  std::filesystem::path(file).filename().string());
  }
  files_[name] = file;
  return file;
}

TTF_Font* FontLibrary::open(const std::string& name, int pixelSize) {
  // No screen shows a glyph taller than this; bigger type is drawn scaled.
  pixelSize = std::clamp(pixelSize, 1, kLargestFontPx);
  auto file = fileFor(name);
  auto key = std::make_pair(file, pixelSize);
  if (auto it = open_.find(key); it != open_.end()) return it->second;
  TTF_Font* font = openFromMemory(file, pixelSize);
  if (!font) {
    log::once("fontfile:" + file, "font file " + file + " cannot be opened: " + TTF_GetError());
    std::string fallback = std::string(kDejaVuDir) + "DejaVuSans.ttf";
    if (file != fallback) font = openFromMemory(fallback, pixelSize);
  }
  if (font) open_[key] = font;
  return font;
}

// Each size of a face is a font of its own, and a font opened on a file reads every glyph
// it draws for the first time from the file (1.2 ms for a paragraph's first picture, 0.4 ms
// from memory): the file is read once and every size reads its bytes.
TTF_Font* FontLibrary::openFromMemory(const std::string& file, int pixelSize) {
  const std::vector<unsigned char>* bytes = bytesOf(file);
  if (!bytes) return nullptr;
  SDL_RWops* source = SDL_RWFromConstMem(bytes->data(), int(bytes->size()));
  return source ? TTF_OpenFontRW(source, 1, pixelSize) : nullptr;
}

const std::vector<unsigned char>* FontLibrary::bytesOf(const std::string& file) {
  auto it = bytes_.find(file);
  if (it == bytes_.end()) {
    std::vector<unsigned char> bytes;
    if (SDL_RWops* in = SDL_RWFromFile(file.c_str(), "rb")) {
      Sint64 size = SDL_RWsize(in);
      if (size > 0) {
        bytes.resize(std::size_t(size));
        if (SDL_RWread(in, bytes.data(), 1, bytes.size()) != bytes.size()) bytes.clear();
      }
      SDL_RWclose(in);
    }
    if (bytes.empty()) {
      TTF_SetError("cannot read %s", file.c_str());
      return nullptr;
    }
    it = bytes_.emplace(file, std::move(bytes)).first;
  }
  return &it->second;
}

void FontLibrary::readAhead(const std::string& name) { bytesOf(fileFor(name)); }

TextSize FontLibrary::measure(const std::string& text, const std::string& font, double size, double boxWidth) {
  if (!std::isfinite(size) || !std::isfinite(boxWidth)) return {};
  TTF_Font* face = open(font, int(std::lround(size)));
  if (!face) return {};
  // Line breaks are laid out as lines, never drawn as a glyph: such a text measures its picture.
  if (boxWidth <= 0 && text.find('\n') == std::string::npos) {
    int w = 0, h = 0;
    TTF_SizeUTF8(face, text.empty() ? " " : text.c_str(), &w, &h);
    return {text.empty() ? 0.0 : double(std::min(w, largestWidth_)), double(h)};
  }
  // Laying lines out means drawing them: the size is kept for the next text with the same
  // words in the same face and box (the same screen visited again, a text and its shadow).
  LaidOutKey key{font, int(std::lround(size)), int(std::lround(std::max(0.0, boxWidth))), text};
  auto found = laidOut_.find(key);
  if (found == laidOut_.end()) {
    std::optional<std::pair<int, int>> picture;
    if (SDL_Surface* surface = render(text, font, key.pixelSize, key.boxPx, TextAlign::Left)) {
      picture = std::make_pair(surface->w, surface->h);
      SDL_FreeSurface(surface);
    }
    if (text.size() > kLongestLaidOutKept) return sizeOf(picture, boxWidth, face);
    if (laidOut_.size() >= kLaidOutKept) laidOut_.clear();
    found = laidOut_.emplace(std::move(key), picture).first;
  }
  return sizeOf(found->second, boxWidth, face);
}

TextSize FontLibrary::sizeOf(const std::optional<std::pair<int, int>>& picture, double boxWidth, TTF_Font* face) {
  if (!picture) return {std::max(0.0, boxWidth), double(TTF_FontLineSkip(face))};
  return {boxWidth > 0 ? boxWidth : double(picture->first), double(picture->second)};
}

SDL_Surface* FontLibrary::render(const std::string& text, const std::string& font, int pixelSize, int boxWidthPx, TextAlign align,
                                 bool* cut) {
  TTF_Font* face = open(font, pixelSize);
  if (!face || text.empty()) return nullptr;
  SDL_Color white{255, 255, 255, 255};
  boxWidthPx = std::min(boxWidthPx, largestWidth_);
  // Line breaks are laid out as lines, never drawn as a glyph.
  const bool lineas = text.find('\n') != std::string::npos;
  const bool unaLinea = boxWidthPx <= 0 && !lineas;
  const bool whole = !unaLinea && surelyFits(face, text, boxWidthPx, largestWidth_, largestHeight_);
  const int lineWidth = boxWidthPx > 0 ? boxWidthPx : largestWidth_;  // where wrapped lines break
  std::string kept = unaLinea ? fitLine(face, text, largestWidth_)
                     : whole  ? text
                              : fitWrapped(face, text, lineWidth, largestHeight_);
  if (cut) *cut = kept.size() < text.size();
  if (kept.size() < text.size()) {
    log::once("text-cut", "a text of " + std::to_string(text.size()) + " bytes is larger than a picture may be (" +
                              std::to_string(largestWidth_) + "x" + std::to_string(largestHeight_) +
                              " pixels); drawing the part that fits");
  }
  if (kept.empty()) return nullptr;
  if (unaLinea) return TTF_RenderUTF8_Blended(face, kept.c_str(), white);
  TTF_SetFontWrappedAlign(face, align == TextAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                            : TTF_WRAPPED_ALIGN_LEFT);
  // A wrap width of 0 breaks the lines at their line breaks only.
  const Uint32 wrap = Uint32(std::max(0, boxWidthPx));
  SDL_Surface* picture = TTF_RenderUTF8_Blended_Wrapped(face, kept.c_str(), white, wrap);
  // The library's own wrapping can take a line more than the cut counted: cut again, shorter.
  for (int room = largestHeight_; picture && picture->h > largestHeight_ && kept.size() < text.size();) {
    room -= picture->h - largestHeight_;
    SDL_FreeSurface(picture);
    kept = fitWrapped(face, text, lineWidth, room);
    picture = kept.empty() ? nullptr : TTF_RenderUTF8_Blended_Wrapped(face, kept.c_str(), white, wrap);
  }
  return picture;
}

void FontLibrary::setLargestPicture(int widthPx, int heightPx) {
  largestWidth_ = std::max(16, widthPx);
  largestHeight_ = std::max(16, heightPx);
  laidOut_.clear();  // measured within the old largest picture
}

}  // namespace tovik::engine
