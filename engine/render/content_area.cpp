#include "engine/render/content_area.hpp"

#include <algorithm>
#include <cmath>

namespace tovik::engine {

ContentArea contentAreaFor(int pixelWidth, int pixelHeight) {
  ContentArea area;
  pixelWidth = std::max(1, pixelWidth);
  pixelHeight = std::max(1, pixelHeight);
  area.pixelWidth = pixelWidth;
  area.pixelHeight = pixelHeight;
  // Whole-number arithmetic for the 1.5 test, so 640x960 is exactly the base.
  long long h2 = 2LL * pixelHeight, w3 = 3LL * pixelWidth;
  if (h2 > w3) {
    // Taller than the base: 320 times the ratio, rounded up.
    area.height = int((320LL * pixelHeight + pixelWidth - 1) / pixelWidth);
  } else if (h2 < w3) {
    // Wider than the base: 480 divided by the ratio, rounded up.
    area.width = int((480LL * pixelWidth + pixelHeight - 1) / pixelHeight);
  }
  return letterbox(area, pixelWidth, pixelHeight);
}

ContentArea letterbox(ContentArea area, int pixelWidth, int pixelHeight) {
  area.pixelWidth = std::max(1, pixelWidth);
  area.pixelHeight = std::max(1, pixelHeight);
  area.scale = std::min(double(area.pixelWidth) / area.width, double(area.pixelHeight) / area.height);
  area.offsetX = (area.pixelWidth - area.width * area.scale) / 2;
  area.offsetY = (area.pixelHeight - area.height * area.scale) / 2;
  return area;
}

}  // namespace tovik::engine
