/*
 * Evaluates the easing curves as plain functions of progress, with no state. Quad, cubic, quart,
 * expo and back each write out the in curve, turn it about the middle for the out curve, 1 - in(1
 * - p), and join both halves through inOut. Bounce goes the other way, deriving its in form from
 * the out form.
 */
#include "engine/time/easing.hpp"

#include <cmath>
#include <numbers>

namespace tovik::engine::easing {

namespace {
constexpr double kBack = 1.70158;
// With inQuad, p = 0.25 gives in(0.5) / 2 = 0.125, and p = 0.75 gives 1 - 0.125 = 0.875.
double inOut(double (*in)(double), double p) { return p < 0.5 ? in(2 * p) / 2 : 1 - in(2 - 2 * p) / 2; }
}  // namespace

double linear(double p) { return p; }
double inQuad(double p) { return p * p; }
double outQuad(double p) { return 1 - inQuad(1 - p); }
double inOutQuad(double p) { return inOut(inQuad, p); }
double inCubic(double p) { return p * p * p; }
double outCubic(double p) { return 1 - inCubic(1 - p); }
double inOutCubic(double p) { return inOut(inCubic, p); }
double inQuart(double p) { return p * p * p * p; }
double outQuart(double p) { return 1 - inQuart(1 - p); }
double inOutQuart(double p) { return inOut(inQuart, p); }
double inSine(double p) { return 1 - std::cos(p * std::numbers::pi / 2); }
double outSine(double p) { return std::sin(p * std::numbers::pi / 2); }
double inOutSine(double p) { return inOut(inSine, p); }
// The exponential curves are exact at their ends, which the plain formula is not.
double inExpo(double p) { return p <= 0 ? 0 : p >= 1 ? 1 : std::pow(2, 10 * (p - 1)); }
double outExpo(double p) { return 1 - inExpo(1 - p); }
double inOutExpo(double p) { return inOut(inExpo, p); }
// Goes below 0 first: at p = 0.5 it is about -0.088, so a value starts by backing away from its
// target.
double inBack(double p) { return p * p * ((kBack + 1) * p - kBack); }
double outBack(double p) { return 1 - inBack(1 - p); }
double inOutBack(double p) { return inOut(inBack, p); }
double outBounce(double p) {
  if (p < 1 / 2.75) return 7.5625 * p * p;
  if (p < 2 / 2.75) {
    // Centres p on this arc's lowest point: there the result is 0.75, and at both edges of the arc
    // it is back at 1.
    p -= 1.5 / 2.75;
    return 7.5625 * p * p + 0.75;
  }
  if (p < 2.5 / 2.75) {
    p -= 2.25 / 2.75;
    return 7.5625 * p * p + 0.9375;
  }
  p -= 2.625 / 2.75;
  return 7.5625 * p * p + 0.984375;
}
double inBounce(double p) { return 1 - outBounce(1 - p); }
double outElastic(double p) {
  if (p <= 0 || p >= 1) return p <= 0 ? 0 : 1;
  return std::pow(2, -10 * p) * std::sin((p * 10 - 0.75) * (2 * std::numbers::pi / 3)) + 1;
}

}  // namespace tovik::engine::easing
