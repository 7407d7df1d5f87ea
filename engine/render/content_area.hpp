#pragma once
// The game lays out on a 320x480 base. A screen of another shape widens (wider screens)
// or heightens (taller screens) the content so it fills the screen, then the content is
// scaled uniformly and centred (letterboxed by what rounding leaves over).
namespace tovik::engine {

struct ContentArea {
  int width = 320, height = 480;       // content units
  double scale = 1;                    // pixels per content unit
  double offsetX = 0, offsetY = 0;     // pixels of letterbox on the left and top
  int pixelWidth = 320, pixelHeight = 480;

  // The record keeps these as RATIOX and RATIOY.
  double ratioX() const { return width / 320.0; }
  double ratioY() const { return height / 480.0; }
  double toContentX(double px) const { return (px - offsetX) / scale; }
  double toContentY(double py) const { return (py - offsetY) / scale; }
};

ContentArea contentAreaFor(int pixelWidth, int pixelHeight);
// The same content fitted to a resized window: the layout keeps its size, only the
// scale and the bars change.
ContentArea letterbox(ContentArea area, int pixelWidth, int pixelHeight);

}  // namespace tovik::engine
