#pragma once
// Easing curves: progress 0..1 in, fraction of the change out (0 at 0, 1 at 1).
namespace tovik::engine {

using Easing = double (*)(double);

namespace easing {
double linear(double p);
double inQuad(double p);
double outQuad(double p);
double inOutQuad(double p);
double inCubic(double p);
double outCubic(double p);
double inOutCubic(double p);
double inQuart(double p);
double outQuart(double p);
double inOutQuart(double p);
double inSine(double p);
double outSine(double p);
double inOutSine(double p);
double inExpo(double p);
double outExpo(double p);
double inOutExpo(double p);
double inBack(double p);
double outBack(double p);
double inOutBack(double p);
double inBounce(double p);
double outBounce(double p);
double outElastic(double p);
}  // namespace easing

}  // namespace tovik::engine
