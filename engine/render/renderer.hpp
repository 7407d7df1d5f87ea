#pragma once
// Draws the display list through an SDL_Renderer: the window's or, headless, a software
// renderer on a surface. Everything becomes textured or coloured triangles, so rotation,
// mirroring and nested scales draw the same in both back ends.
//
// What a picture costs follows the pixels it covers on screen, not its scale: every copy
// is cut to the visible rectangle (the content area and the masks around it) with the
// matching part of its source first, mirrored pictures are drawn from mirrored copies of
// their textures, and the pictures made here (shapes, placeholders, texts) are never
// larger than the screen needs.
//
// In software a frame is drawn only where it differs from the last one, and a part
// drawn again starts from the screen kept after the layers that stay still (see Step):
// a still screen costs a pass over the tree, a coin moving costs its own pixels.
#include <SDL.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <compare>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/display/display_object.hpp"
#include "engine/display/shapes.hpp"
#include "engine/render/blend.hpp"
#include "engine/render/content_area.hpp"
#include "engine/render/row_bands.hpp"

namespace tovik::engine {

class FontLibrary;
class ImageLibrary;

class Renderer {
 public:
  // targetFormat: the layout of the pixels drawn into.
  Renderer(SDL_Renderer* renderer, std::shared_ptr<ImageLibrary> images, std::shared_ptr<FontLibrary> fonts,
           Uint32 targetFormat = SDL_PIXELFORMAT_ARGB8888);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Clears the whole target (letterbox bars black) and draws the tree. `pixels`: the
  // surface a software renderer draws into, when there is one: plain translucent copies
  // are blended straight into it, several times faster than SDL's own blender.
  void draw(const DisplayObject& root, const ContentArea& area, SDL_Surface* pixels = nullptr);
  // False when the tree shows pictures whose files are not decoded yet, or (when `late`:
  // the last frame kept the screen already) over a few MB of them with no texture yet.
  // Their decoding is started off this thread, so a frame can keep the last screen a
  // little longer rather than stop for them; until `until` it waits for them and makes
  // the textures of those decoded.
  bool readyToDraw(const DisplayObject& root, std::chrono::steady_clock::time_point until = {}, bool late = false);
  // Lets go of what no object in the tree uses any more: image textures and decoded
  // files, texts' pictures, placeholders. Hidden objects keep theirs for a while (they
  // may show again soon); pictures only hidden objects have used for some seconds go,
  // and so do made pictures (shapes, fills) not drawn for a few seconds.
  void releaseUnused(const DisplayObject& root);
  // Objects about to fade in (a transition waiting out its delay): their pictures are
  // decoded ahead and kept however long they have waited hidden.
  void expectShown(std::vector<std::weak_ptr<DisplayObject>> objects) { fadingIn_ = std::move(objects); }
  // Whether the last frame was drawn whole rather than only where it changed.
  bool drewWholeFrame() const { return wholeFrame_; }
  // Whether it started from the screen kept after its steady first layers.
  bool startedFromBase() const { return fromBase_; }
  // The screen no longer holds the last frame (something else drew on it): the next
  // frame is drawn whole.
  void forgetScreen() { last_ = {}; }
  // Bytes of texture the renderer holds now (mirrored copies included).
  std::size_t textureBytes() const;
  // Every picture drawn as a labelled placeholder so far (a missing file, or a download
  // not there yet), by the name it was asked for: what a check of the art reads.
  const std::set<std::string>& placeholdersDrawn() const { return placeholdersDrawn_; }

 private:
  struct Paint {
    Affine toPixels;
    double alpha = 1;
  };
  // A texture and, made the first time a mirrored draw needs them, its mirrored copies:
  // the software renderer would otherwise build a surface of the whole destination for
  // every mirrored copy.
  //
  // A picture drawn stretched or tinted the same way frame after frame also keeps a copy
  // made that way, so each frame is a plain copy: the software renderer would otherwise
  // stretch it into a scratch surface of its size, and tint it pixel by pixel, every frame.
  struct Stretch {
    int flip, x, y, w, h, toW, toH;  // which texture, the part of it, the size on screen
    Uint8 r, g, b, a;                // the tint and fade made part of the copy
    Uint32 format;                   // the copy's pixel layout
    auto operator<=>(const Stretch&) const = default;
  };
  struct Stretched {
    SDL_Texture* texture = nullptr;  // null: asked for once so far
    std::uint64_t lastAsked = 0;
  };
  struct Picture {
    SDL_Texture* texture = nullptr;
    std::array<SDL_Texture*, 3> mirrored{};  // by SDL_RendererFlip - 1
    std::map<Stretch, Stretched> stretched;
    int w = 0, h = 0;
    bool opaque = false;  // no transparent pixel: drawn without blending when not faded
    std::uint64_t lastDraw = 0;
    bool inUse = false;  // seen in the tree by releaseUnused
    void release();
    std::size_t bytes() const;
  };
  // Made pictures come in as many sizes as tweens make: kept within a byte budget, the
  // longest unused going first.
  template <class Key>
  struct PictureCache {
    explicit PictureCache(std::size_t budget) : budget(budget) {}
    ~PictureCache() { clear(); }
    Picture* find(const Key& key, std::uint64_t frame);
    Picture& add(const Key& key, Picture picture, std::uint64_t frame);
    // Lets go of the pictures not drawn since `frame`.
    void dropUndrawnSince(std::uint64_t frame);
    void clear();
    std::size_t bytes() const;
    std::size_t budget;
    std::map<Key, Picture> pictures;
  };
  struct TextPicture {
    std::weak_ptr<const DisplayObject> owner;
    std::string text, font;
    int pixelSize = 0, boxPx = 0;
    TextAlign align = TextAlign::Left;
    Picture picture;
    bool cut = false;  // only the start of the words fitted
  };
  struct ShapeKey {
    int w, h, radius;
    std::uint32_t top, bottom;
    SDL_Rect window;  // the part of the shape's pixels the picture holds
    auto operator<=>(const ShapeKey& o) const {
      return std::tie(w, h, radius, top, bottom, window.x, window.y, window.w, window.h) <=>
             std::tie(o.w, o.h, o.radius, o.top, o.bottom, o.window.x, o.window.y, o.window.w, o.window.h);
    }
    bool operator==(const ShapeKey& o) const { return (*this <=> o) == 0; }
  };
  using ImageKey = std::pair<ImageFolder, std::string>;
  // A picture (or one frame of a sheet) with a mask picture's coverage made part of its
  // alpha: the mask lies still over the object, so this is made once, not every frame.
  struct MaskedKey {
    ImageKey image, mask;
    int x, y, w, h;                 // the part of the picture: a sheet's frame or all of it
    std::array<long, 4> placement;  // the mask over that part, in 1/16 texels
    auto operator<=>(const MaskedKey&) const = default;
  };

  // Passed over without drawing (noting its steps and its box), or drawn where it lies
  // inside the part being drawn.
  void drawObject(const DisplayObject& object, const Paint& parent);
  void drawPainted(const DisplayObject& object, const Paint& parent);
  // Decodes the files of the pictures about to be shown for the first time together.
  void preloadNew(const DisplayObject& root);
  // Has the files of pictures waiting hidden in the tree decoded meanwhile on the image
  // library's thread, so the frame that shows them finds them decoded.
  void decodeHiddenAhead(const DisplayObject& root, const std::vector<std::pair<std::string, ImageFolder>>& shownNew);
  // False (logged once) for sizes or transforms no picture can have.
  bool drawable(const DisplayObject& object, const Paint& paint) const;
  void drawRect(const Rect& rect, const Paint& paint);
  void drawImage(const Image& image, const Paint& paint);
  void drawText(const Text& text, const Paint& paint);
  // The text's picture at its size on screen, made when its words, face or size changed;
  // null when it has no size to be drawn at.
  TextPicture* textPicture(const Text& text);
  // Whether the picture was made for this text's words, face and alignment.
  static bool sameWords(const TextPicture& made, const Text& text);
  // Makes the pictures of the shown texts that have none, until `until`: false when some
  // are left. A scene's new texts would otherwise all be made in its first frame.
  bool textsReady(const DisplayObject& root, std::chrono::steady_clock::time_point until);
  void drawSprite(const Sprite& sprite, const Paint& paint);
  void drawPlaceholder(const DisplayObject& object, const std::string& path, const Paint& paint);
  // The part (x, y, w, h) of an image masked by `mask`, for an object whose rectangle is
  // (l, t, ow, oh). The picture itself when the mask picture is missing (logged once);
  // null when nothing of the object shows.
  Picture* maskedPicture(Picture& picture, const ImageKey& image, const FrameCell& cell, double l, double t, double ow,
                         double oh, const MaskPicture& mask, const DisplayObject& object);
  // A translucent fill of one colour blended straight into the software target, as a
  // copy of a fill picture would blend; false when SDL must draw it.
  bool fillInto(SDL_Color c, const SDL_Rect& r);
  // Clears the whole target in black.
  void clearScreen();
  // A rounded (or plain) rectangle in local units, filled with one colour or a gradient.
  void fillShape(double l, double t, double w, double h, double radius, Color top, Color bottom, const Paint& paint);
  void strokeShape(double l, double t, double w, double h, double radius, double width, Color color, const Paint& paint);
  // Axis-aligned pictures go through the plain copy (a fast blit in software); turned or
  // skewed ones through triangles.
  void texturedQuad(Picture& picture, double l, double t, double w, double h, SDL_FRect uv, Color color,
                    const Paint& paint);
  // The source rectangle stretched over dst, cut to the clip rectangle first.
  void copyClipped(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst);
  // SDL_RenderCopy, or the same blend done here when it is a plain translucent copy into
  // the software target.
  void copy(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst);
  bool blendInto(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst);
  // A picture's part stretched to w by h as SDL would stretch it, sharp or smoothed by
  // the texture's scale mode, then tinted by tint (alpha: faded), in the given layout
  // (unknown: the texture's own); null when this renderer cannot read the texture.
  SDL_Texture* stretchedCopy(SDL_Texture* texture, const SDL_Rect& src, int w, int h, SDL_Color tint,
                             Uint32 toFormat = SDL_PIXELFORMAT_UNKNOWN);
  // What a turned picture is turned from: drawn well smaller than its texels, a copy of
  // its part at its size on screen (turning reads texels across rows, and over the
  // whole picture nearly every read misses the cache); tinted the same way frame after
  // frame, a copy tinted once (each texel tinted is the tinted texel sampled; `tinted`:
  // the tint is in the copy); else the part itself.
  struct TurnedSource {
    SDL_Texture* texture;
    SDL_Rect part;
    bool tinted = false;
  };
  TurnedSource turnedSource(Picture& picture, const Affine& toPixels, double w, double h, const SDL_Rect& part,
                            SDL_Color tint);
  // A turned or skewed picture blended straight into the software target, pixel by pixel
  // from the texel under each, its colours times the tint's; false when SDL must draw it.
  bool turnedInto(SDL_Texture* texture, const SDL_Rect& src, const Affine& toPixels, double l, double t, double w,
                  double h, const Point corners[4], SDL_Color tint);
  // A texture's pixels, locked, when this renderer can blend from them (a streaming
  // texture); pixels null otherwise.
  struct Readable {
    void* pixels = nullptr;
    int pitch = 0, w = 0, h = 0;
    Uint8 fade = 255;
    SDL_Color tint{255, 255, 255, 255};  // the texture's colour change
    bool opaque = false, blend = false;
  };
  Readable readable(SDL_Texture* texture);
  // A texture of the surface's pixels; readable (streaming) on a software renderer.
  SDL_Texture* textureOf(SDL_Surface* surface);
  // The texture, given the next serial number (see Step).
  SDL_Texture* numbered(SDL_Texture* texture);
  // Triangles wholly outside the clip rectangle are left out; SDL clips the rest.
  void drawGeometry(SDL_Texture* texture, const SDL_Vertex* vertices, int count, const int* indices, int indexCount);
  SDL_Texture* mirroredTexture(Picture& picture, int flip);
  // The texture's pixels mirrored by flip, copied here; null when this renderer cannot
  // read the texture.
  SDL_Texture* mirroredCopy(SDL_Texture* texture, int flip);
  // A new streaming texture of w by h, locked for writing, and the texture locked for
  // reading; null, nothing locked, when either cannot be.
  struct Locked {
    void* pixels = nullptr;
    int pitch = 0;
  };
  SDL_Texture* lockedCopy(SDL_Texture* texture, Uint32 format, int w, int h, Locked& from, Locked& to);
  // Both unlocked; the copy blends and scales as the texture does.
  SDL_Texture* madeCopy(SDL_Texture* texture, SDL_Texture* copy);
  // Null until the same stretch is asked for in two frames running (or twice in one), and
  // while this frame has made two screens' worth of copies already.
  SDL_Texture* stretchedTexture(Picture& picture, SDL_Texture* texture, const Stretch& key);
  // After a frame: copies not asked for lately go, and no picture keeps more than a few
  // besides what the frame drew.
  void forgetStretches(Picture& picture);
  static constexpr std::size_t kMostStretches = 8;
  // Frames a made picture is kept undrawn, and a file's picture only hidden objects use.
  static constexpr std::uint64_t kMadeKeptFrames = 60;
  static constexpr std::uint64_t kHiddenKeptFrames = 300;
  // The texture's pixels drawn once into a new texture of the given size, tinted by tint
  // (alpha: faded) and not blended.
  SDL_Texture* copyOf(SDL_Texture* texture, const SDL_Rect* src, int w, int h, int flip, SDL_Color tint,
                      Uint32 format = SDL_PIXELFORMAT_UNKNOWN);
  // Rounded and gradient fills are drawn once into a picture of their pixel size (or of
  // the part of it on screen, for a shape larger than the clip rectangle).
  Picture* shapePicture(const ShapeKey& key, Color top, Color bottom);
  SDL_Surface* shapeSurface(int w, int h, int radius, Color top, Color bottom, SDL_Rect window,
                            Uint32 format = SDL_PIXELFORMAT_ARGB8888) const;
  // The rounded box and the file's name in one picture of its pixel size.
  Picture* placeholderPicture(const std::string& path, int w, int h);
  Picture* imagePicture(const std::string& path, ImageFolder folder);
  Picture* fillPicture(SDL_Color color);
  Picture pictureOf(SDL_Surface* surface, SDL_BlendMode mode);
  SDL_Color vertexColor(Color c, double alpha) const;
  // The largest picture made here: the target's longer side, squared.
  int largestSide() const { return std::max(target_.w, target_.h); }

  SDL_Renderer* renderer_;
  Uint32 targetFormat_;
  bool software_ = false;
  SDL_Surface* pixels_ = nullptr;  // the software target during a draw
  // Row y of the software target's pixels.
  Uint32* screenRow(int y) const {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels_->pixels) + std::ptrdiff_t(y) * pixels_->pitch);
  }
  bool playing_ = false;           // drawing a playing sprite's frame
  std::shared_ptr<ImageLibrary> images_;
  std::shared_ptr<FontLibrary> fonts_;
  double pixelScale_ = 1;
  // The pictures' files changed (another documents folder, a file read again): the
  // textures made of the old ones go.
  unsigned imageGeneration_ = 0;
  void followImages();
  std::uint64_t frame_ = 0;
  SDL_Rect target_{0, 0, 0, 0};  // the whole target in pixels
  SDL_Rect clip_{0, 0, 0, 0};    // what may be drawn now: the content area and the masks
  std::map<ImageKey, Picture> imagePictures_;  // null texture = missing
  std::map<const DisplayObject*, TextPicture> texts_;
  PictureCache<std::tuple<std::string, int, int>> placeholders_{8u << 20};
  std::set<std::string> placeholdersDrawn_;
  PictureCache<ShapeKey> shapes_{8u << 20};
  // Screen-sized pictures of one opaque colour each, for large translucent plain
  // rectangles: faded as it is copied, a picture blends several times faster in software
  // than a filled rectangle does.
  PictureCache<std::uint32_t> fills_{8u << 20};
  PictureCache<MaskedKey> masked_{16u << 20};
  // A group's mask picture as a level per screen pixel under its rectangle: what the group
  // draws there is blended over what lay beneath by that level, texts and boxes as much as
  // pictures. The mask lies still while a list scrolls under it, so the levels are made
  // once, and a frame touches only the pixels the mask fades or hides.
  struct CoverageKey {
    ImageKey mask;
    std::array<long, 6> placement;  // the mask's unit square to pixels, in 1/16
    std::array<int, 4> region;
    auto operator<=>(const CoverageKey&) const = default;
  };
  struct Coverage {
    CoverageKey key;
    SDL_Rect region{};           // the pixels under the mask's rectangle that may be drawn
    std::vector<Uint8> levels;   // region.w by region.h: 255 shows, 0 hides
    std::vector<SDL_Rect> soft;  // where the levels are below 255: all a frame blends
    std::uint64_t lastUsed = 0;
    bool missing = false;  // no mask picture: the rectangle alone cuts
  };
  // A mask picture's own levels, by picture: shared by the groups it masks and kept across
  // scenes, so a list's mask is decoded once rather than at every visit of its screen.
  struct MaskTexels {
    int w = 0, h = 0;
    std::vector<Uint8> levels;  // w by h; none: the picture is missing or unreadable
    std::uint64_t lastUsed = 0;
  };
  // Made (the picture decoded here if not decoded ahead) when not kept.
  const MaskTexels& maskTexels(const std::string& picture);
  // Has the mask pictures of the shown groups not kept yet decoded off this thread; adds
  // to `waiting` those not decoded yet.
  void masksReady(const DisplayObject& root, std::vector<std::pair<std::string, ImageFolder>>& waiting);
  std::map<ImageKey, MaskTexels> maskTexels_;
  std::vector<std::string> maskAhead_;  // asked to be decoded ahead, not made into texels yet
  static constexpr std::size_t kMaskTexelsBudget = 2u << 20;
  // Null when the group draws cut by its rectangle only.
  const Coverage* coverageFor(const Group& group, const Paint& paint);
  // Before the group draws: what lies under its mask's soft parts, kept; returns where in
  // underMask_ it starts. After: the group's pixels there blended over it by the levels.
  std::size_t keepUnderMask(const Coverage& coverage);
  // The coverage's soft parts inside the clip rectangle.
  const std::vector<SDL_Rect>& softInClip(const Coverage& coverage);
  std::vector<SDL_Rect> softInClip_;
  void blendOverKept(const Coverage& coverage, std::size_t start);
  // By group; an entry whose key no longer matches is made again.
  std::map<const Group*, Coverage> coverages_;
  static constexpr std::uint64_t kCoverageKeptFrames = 120;  // a list hidden a moment keeps its levels
  std::vector<Uint32> underMask_, maskScratch_;
  SDL_Texture* maskUpload_ = nullptr;  // without the target's pixels: the blended parts go back through it
  int maskUploadW_ = 0, maskUploadH_ = 0;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<int> keptIndices_;
  // Bytes of new textures the frames keeping the screen leave to the frame that draws.
  static constexpr std::size_t kTexturesWhereDrawn = 2u << 20;
  // New texts the frame that draws makes itself (a counter's new number); more are made
  // by frames keeping the screen.
  static constexpr int kTextsWhereDrawn = 4;
  std::vector<std::pair<std::string, ImageFolder>> preloaded_;
  // Decoded ahead for a frame that then did not draw them (cut away by a mask): not
  // decoded ahead again while they stay in the tree undrawn.
  std::vector<std::pair<std::string, ImageFolder>> cutAway_;
  // A frame is drawn only where it differs from the one before, into the screen that
  // still holds it (a software target): the tree is first passed over without drawing,
  // each way of putting pixels on screen noted as a step with the box it may touch; the
  // steps that are not the same, in the same order, as the last frame's mark their boxes
  // (old and new), and only there is the screen cleared and the tree drawn again.
  enum class StepKind : Uint8 { Picture, Fill, Triangles, MaskIn, MaskOut };
  struct Step {
    StepKind kind;
    std::uint64_t texture;      // the picture's serial number; 0 for fills and plain triangles
    std::array<int, 4> source;  // the part of the picture
    SDL_Rect box;               // what it may touch on screen
    std::uint64_t shape;        // where exactly: its corners or vertices, its clip
    Uint8 r, g, b, a;
    Uint8 mode;                 // how it is blended and scaled
    bool operator==(const Step& o) const {
      return kind == o.kind && texture == o.texture && source == o.source && box.x == o.box.x && box.y == o.box.y &&
             box.w == o.box.w && box.h == o.box.h && shape == o.shape && r == o.r && g == o.g && b == o.b && a == o.a &&
             mode == o.mode;
    }
  };
  // Notes a step touching box (cut to the frame's clip); nothing when it touches nothing.
  void record(StepKind kind, std::uint64_t texture, const SDL_Rect& source, SDL_FRect box, std::uint64_t shape,
              SDL_Color c, Uint8 mode);
  // Where this frame differs from the last one drawn: a few rectangles; the whole
  // content area when that is most of it, or when there is no last frame to start from.
  std::vector<SDL_Rect> changedParts(const SDL_Rect& content);
  std::vector<Step> steps_, lastSteps_;
  // What each object drew in the pass over the tree: the box of it all and its steps
  // [first, last). The passes that draw skip what lies outside their rectangle or their
  // steps. A leaf's steps (an object's own, or a picture-masked group's) draw together.
  struct Drawn {
    SDL_Rect box;
    std::size_t first, last;
    bool leaf;
  };
  std::unordered_map<const DisplayObject*, Drawn> drawn_;
  bool recording_ = false;  // passing over the tree without drawing
  // An opaque picture or fill over all the frame's content (a scene's background, an
  // overlay's) hides every step before it: those are dropped after the pass, and the
  // objects that drew only them are not drawn.
  SDL_Rect frameArea_{0, 0, 0, 0};
  int masksOpen_ = 0;          // picture-masked groups the pass is inside of
  std::size_t hiddenBelow_ = 0;  // the last step that hides those before it
  void noteCover(const SDL_Rect& drawn);
  void dropHidden();
  // The clip a whole frame has here: what decides how a step draws, while clip_ (in a
  // pass over a changed part) also cuts it to that part.
  SDL_Rect wholeClip_{0, 0, 0, 0};
  struct LastScreen {
    SDL_Surface* pixels = nullptr;
    int w = 0, h = 0;
    SDL_Rect content{0, 0, 0, 0};
  };
  LastScreen last_;           // what the screen holds from the last frame drawn
  bool wholeFrame_ = true;    // the last frame was drawn whole
  // A scene's first layers (a background, a board's frame, a veil) mostly stay the same
  // frame after frame: the screen after them is kept, and a part drawn again starts
  // from it and draws only the steps after them.
  struct BaseScreen {
    std::vector<Step> steps;  // the steps it holds: the first of the frame that made it
    std::vector<Uint32> pixels;
    LastScreen screen;
    std::uint64_t made = 0;  // the frame
  };
  BaseScreen base_;
  // Row y of the kept screen, laid out as the software target's.
  Uint32* baseRow(int y) { return base_.pixels.data() + std::ptrdiff_t(y) * pixels_->w; }
  std::array<std::size_t, 90> samePrefix_{};  // the last frames' first steps the same as the frame before's
  std::size_t below_ = 0;                   // drawing only the steps from here on
  std::size_t upTo_ = SIZE_MAX;             // drawing only the steps before this one
  bool fromBase_ = false;
  // The most first steps, up to `most`, after which no leaf's steps go on, when they
  // cover more than the content area; 0 otherwise.
  std::size_t cleanCut(std::size_t most, const SDL_Rect& content) const;
  bool baseFits(const SDL_Rect& content) const;
  // Draws the frame whole, keeping the screen after its first `first` steps; `onOld`:
  // starting from the base there is, whose steps come first in this frame too.
  void makeBase(const DisplayObject& root, const Paint& paint, const SDL_Rect& visible, std::size_t first, bool onOld);
  void restoreFromBase(const SDL_Rect& part);
  std::uint64_t nextSerial_ = 1;
  double copiedPixels_ = 0;  // pixels of the prepared copies made this frame
  // Decoded ahead for hidden objects, by the frame they were asked for; at most a few
  // at once and within a budget, let go when their objects leave or stay hidden long.
  std::vector<std::pair<std::pair<std::string, ImageFolder>, std::uint64_t>> decodingAhead_;
  static constexpr std::size_t kMostAhead = 8;
  static constexpr std::size_t kAheadBudget = 16u << 20;
  // Let go while hidden (decoded ahead and not shown, or undrawn for long): not decoded
  // ahead again while they stay in the tree.
  std::vector<std::pair<std::string, ImageFolder>> hiddenLetGo_;
  std::vector<std::weak_ptr<DisplayObject>> fadingIn_;
  // The picture files the objects about to fade in show.
  std::vector<std::pair<std::string, ImageFolder>> filesFadingIn() const;
  // Pictures whose objects go and are made again (an explosion each time a bomb goes
  // off). A file counts as returning once it is shown again soon after its picture was
  // let go; let go again, its texture is kept a while within a byte budget, so the next
  // object draws without reading the file again.
  PictureCache<ImageKey> letGo_{kLetGoBudget};
  std::map<ImageKey, std::uint64_t> recentlyLetGo_;  // by the frame it was let go
  std::set<ImageKey> returning_;
  static constexpr std::size_t kLetGoBudget = 8u << 20;
  static constexpr std::uint64_t kLetGoKeptFrames = 300;
  static constexpr std::uint64_t kReturnWithinFrames = 300;
  // The renderer holds a texture for the file (drawn, or let go a moment ago).
  bool holds(const ImageKey& key) const { return imagePictures_.contains(key) || letGo_.pictures.contains(key); }
  // The most picture memory held since memory was last handed back to the system.
  std::size_t heldSinceReturn_ = 0;
  // The pixel loops over many rows are shared out among threads by bands of rows; each
  // thread has rows of its own to gather texels into and tint.
  RowBands bands_;
  struct RowScratch {
    std::vector<Uint32> row, tinted;
  };
  std::vector<RowScratch> scratch_ = std::vector<RowScratch>(bands_.slots());
  // A loop over the rows [first, last) of a rectangle w pixels wide, shared out.
  template <class Work>
  void inBands(int first, int last, int w, Work&& work) {
    bands_.run(last - first, std::size_t(std::max(0, w)) * std::size_t(std::max(0, last - first)),
               [&](int a, int b, unsigned slot) { work(first + a, first + b, scratch_[slot]); });
  }
  // Turned pictures' clear edges, by texture serial and part; let go as coverages are.
  struct TurnedEdges {
    blend::ClearEdges edges;
    std::uint64_t lastUsed = 0;
  };
  std::map<std::tuple<std::uint64_t, int, int, int, int>, TurnedEdges> turnedEdges_;
  std::vector<int> columnBuffer_;
  blend::SmoothColumns smoothColumns_;
};

}  // namespace tovik::engine
