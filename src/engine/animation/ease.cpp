#include "engine/animation/ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Expo(float t) { return std::exp2(10 * (t - 1)); }
float Circ(float t) { return 1 - std::sqrt(1 - t * t); }

template <int Exponent>
float Power(float t) {
  return std::pow(t, static_cast<float>(Exponent));
}

float Back(float t) {
  constexpr float kTenPercentOvershoot = 1.70158f;
  return t * t * (t + kTenPercentOvershoot * (t - 1));
}

float Elastic(float t) {
  constexpr float kPeriod = 0.3f;
  return Expo(t) * std::cos((1 - t) * 2 * kPi / kPeriod);
}

// A ball that falls for one unit of time and then hops three times, each hop half as long as the
// last, seen in reverse.
float Bounce(float t) {
  constexpr float kUnitsUntilRest = 2.75f;
  float sinceApex = (1 - t) * kUnitsUntilRest;
  float halfHop = 1;
  while (sinceApex > halfHop && halfHop > 0.125f) {
    sinceApex -= 1.5f * halfHop;
    halfHop /= 2;
  }
  return halfHop * halfHop - sinceApex * sinceApex;
}

// The "in" form of each family, in the order of the enumeration. The other two mirror it.
constexpr std::array kFamilies{Sine, Power<2>, Power<3>, Power<4>, Power<5>,
                               Expo, Circ,     Back,     Elastic,  Bounce};
enum Form { kIn, kOut, kInOut, kFormCount };
static_assert(kFamilies.size() * kFormCount == static_cast<int>(Ease::InOutBounce));

}  // namespace

float Eased(Ease ease, float time) {
  if (time <= 0) return 0;
  if (time >= 1) return 1;
  if (ease == Ease::Linear) return time;

  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const auto in = kFamilies[index / kFormCount];
  switch (index % kFormCount) {
    case kIn: return in(time);
    case kOut: return 1 - in(1 - time);
    default: return time < 0.5f ? in(2 * time) / 2 : 1 - in(2 - 2 * time) / 2;
  }
}

}  // namespace engine
