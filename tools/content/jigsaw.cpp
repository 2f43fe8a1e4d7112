/*
 * Lays out pieces in rows, then traces the cuts between them as lists of points. TryJigsaw picks a
 * layout and asks a Cutter for each cut; the Cutter places knobs, bends the points and remembers
 * where the heads lie, so that crowding can be judged once all cuts exist. One random generator
 * feeds every choice, so the order of the calls is part of the result: reordering them changes the
 * jigsaw that a seed gives.
 */
#include "content/jigsaw.h"

#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <set>

#include <glm/geometric.hpp>

namespace tessera::content {
namespace {

using Rows = std::vector<int>;

// How many pieces each row holds. Only the outer rows hold three, so that every piece reaches the
// picture's edge and shows its ground.
const std::map<int, std::vector<Rows>> kLayouts = {
    {3, {{1, 2}, {2, 1}, {1, 1, 1}}},
    {4, {{2, 2}, {2, 2}, {1, 2, 1}}},
    {5, {{2, 1, 2}, {1, 2, 2}, {2, 2, 1}, {2, 3}, {3, 2}}},
    {6, {{2, 2, 2}}},
    {7, {{3, 2, 2}, {2, 2, 3}}},
    {8, {{2, 2, 2, 2}, {3, 2, 3}}},
    {9, {{3, 2, 2, 2}, {2, 2, 2, 3}}},
};

// Half a knob, from the tip to the shoulder, as cubic curves in radii of its head: x runs along the
// cut and y away from it.
constexpr std::array<glm::vec2, 4> kKnobCurves[] = {
    {{{0, 2.05f}, {0.56f, 2.05f}, {1, 1.72f}, {1, 1.25f}}},
    {{{1, 1.25f}, {1, 0.8f}, {0.58f, 0.68f}, {0.58f, 0.32f}}},
    {{{0.58f, 0.32f}, {0.58f, -0.18f}, {1.4f, 0}, {2.1f, 0}}},
};
// Where the centre of a head is taken to lie when heads are compared, in radii away from the cut.
constexpr float kHeadHeight = 1.15f;
constexpr int kStepsPerCurve = 8;

constexpr float kStep = 0.1f;
// Far more than the 0.09 by which a wave can shift a point, so a bent cut still crosses the whole
// picture.
constexpr float kOverhang = 0.5f;
constexpr float kShortestEdgeWithKnob = 0.9f;
constexpr float kLongestEdgePerKnob = 2.5f;
// The gap that must remain between two heads, on top of their radii.
constexpr float kKnobClearance = 0.26f;

// The values index both glm vectors and `_waves`.
enum Axis { kX, kY };

// Starts at the tip and grows both ways, adding each point on the right at the back and its mirror
// image at the front. The 3 * 8 steps give 49 points that run from x = -2.1 to 2.1.
std::vector<glm::vec2> KnobOutline() {
  std::vector<glm::vec2> outline{kKnobCurves[0][0]};
  for (const auto& [a, b, c, d] : kKnobCurves) {
    // Step 0 is left out because it repeats the end of the curve before.
    for (int step = 1; step <= kStepsPerCurve; ++step) {
      const float t = static_cast<float>(step) / kStepsPerCurve;
      const float s = 1 - t;
      const glm::vec2 point = s * s * s * a + 3 * s * s * t * b + 3 * s * t * t * c + t * t * t * d;
      outline.push_back(point);
      outline.insert(outline.begin(), {-point.x, point.y});
    }
  }
  return outline;
}

// Cuts along straight lines, puts knobs on them and bends the whole sheet.
class Cutter {
 public:
  // More pieces get smaller knobs: the radius is about 0.26 for 3 pieces and 0.185 for 8.
  Cutter(int pieces, engine::Random& random)
      : _random(random), _radius(0.37f / std::cbrt(static_cast<float>(pieces))) {
    for (Wave& wave : _waves) {
      wave = {random.NextFloat(0.05f, 0.09f), random.NextFloat(1.7f, 2.6f),
              random.NextFloat(0, 2 * std::numbers::pi_v<float>)};
    }
  }

  // A cut that runs along an axis, with knobs between the corners of the pieces that it parts.
  Cut CutAlong(Axis axis, float offset, const std::set<float>& corners) {
    Cut cut;
    const auto place = [&](float along, float away) {
      return axis == kX ? glm::vec2(along, offset + away) : glm::vec2(offset + away, along);
    };
    // How far along the axis the cut has been traced, before bending.
    float reached = -kOverhang;
    const auto runTo = [&](float end) {
      for (; reached < end; reached += kStep) cut.push_back(Bend(place(reached, 0)));
    };
    for (const float centre : KnobPlaces(corners)) {
      // The sign decides to which side of the cut the knob points.
      const float height = _random.Next(2) ? _radius : -_radius;
      runTo(centre + _outline.front().x * _radius);
      for (const glm::vec2 point : _outline)
        cut.push_back(Bend(place(centre + point.x * _radius, point.y * height)));
      // One step past the knob's far shoulder, so that the straight stretch does not repeat or
      // precede its last point.
      reached = centre + _outline.back().x * _radius + kStep;
      _heads.push_back(place(centre, kHeadHeight * height));
    }
    runTo(kPictureSize[axis] + kOverhang);
    return cut;
  }

  bool KnobsAreApart() const {
    for (std::size_t i = 0; i < _heads.size(); ++i) {
      for (std::size_t j = 0; j < i; ++j)
        if (glm::distance(_heads[i], _heads[j]) < 2 * _radius + kKnobClearance) return false;
    }
    return true;
  }

 private:
  struct Wave {
    float height, frequency, phase;
    float operator()(float at) const { return height * std::sin(at * frequency + phase); }
  };

  // The shift depends on nothing but the point's own place, so cuts that meet on the straight
  // sheet still meet after bending. Both waves read the unbent point.
  glm::vec2 Bend(glm::vec2 point) const {
    return point + glm::vec2(_waves[kX](point.y), _waves[kY](point.x));
  }

  // Needs at least one corner. Long edges are split evenly with a knob near the middle of each
  // share: a length of 3 gives ceil(3 / 2.5) = 2 knobs, the first between 0.66 and 0.84 and the
  // second between 2.16 and 2.34.
  std::vector<float> KnobPlaces(const std::set<float>& corners) {
    std::vector<float> places;
    for (auto from = corners.begin(), to = std::next(from); to != corners.end(); from = to++) {
      const float length = *to - *from;
      if (length < kShortestEdgeWithKnob) continue;
      const int knobs = std::ceil(length / kLongestEdgePerKnob);
      for (int knob = 0; knob < knobs; ++knob)
        places.push_back(*from + length / knobs * (knob + _random.NextFloat(0.44f, 0.56f)));
    }
    return places;
  }

  engine::Random& _random;
  float _radius;
  std::array<Wave, 2> _waves;
  std::vector<glm::vec2> _outline = KnobOutline();
  std::vector<glm::vec2> _heads;
};

}  // namespace

// `pieces` must have an entry in kLayouts, or `at` throws.
std::optional<Jigsaw> TryJigsaw(int pieces, engine::Random& random) {
  const std::vector<Rows>& layouts = kLayouts.at(pieces);
  const Rows& rows = layouts[random.Next(layouts.size())];
  Cutter cutter(pieces, random);
  Jigsaw jigsaw;
  float top = 0;
  for (std::size_t row = 0; row < rows.size(); ++row) {
    // Height follows the number of pieces, which makes the unbent pieces equal in area. For rows
    // of 2 and 3, the heights are 1.72 and 2.58 and the widths 1.5 and 1, so each piece covers
    // 2.58.
    const float bottom = top + kPictureSize.y * rows[row] / pieces;
    // Added even for a row of one piece, so that the index stays the row's number.
    std::vector<Cut>& cuts = jigsaw.withinRow.emplace_back();
    for (int column = 1; column < rows[row]; ++column)
      cuts.push_back(cutter.CutAlong(kY, kPictureSize.x * column / rows[row], {top, bottom}));
    if (row > 0) {
      // Corners of both neighbouring rows break the cut. Two pieces above three give 0, 1, 1.5, 2
      // and 3, where the two edges of 0.5 are too short for a knob.
      std::set<float> corners;
      for (const int count : {rows[row - 1], rows[row]})
        for (int column = 0; column <= count; ++column)
          corners.insert(kPictureSize.x * column / count);
      jigsaw.betweenRows.push_back(cutter.CutAlong(kX, top, corners));
    }
    top = bottom;
  }
  if (!cutter.KnobsAreApart()) return std::nullopt;
  return jigsaw;
}

}  // namespace tessera::content
