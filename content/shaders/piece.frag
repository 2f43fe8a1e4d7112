// Draws some of a picture's jigsaw pieces, or what lies beneath them. The quad is the whole card;
// the picture sits inside its margin. docs/content.md describes the mask.

uniform sampler2D _RegionTex;
// The numbers of the pieces to show, four to an element.
uniform vec4 _Regions[4];
uniform int _RegionsCount;
// 0 draws the pieces and 1 their shadow.
uniform float _Shadow;
// Above 0, the whole picture lies washed out beneath the shadow, and loses this much of its colour.
uniform float _ShowBackDesaturated;
uniform float _Dissolve;

// Lengths are in table units.
const vec2 kCard = vec2(3.3, 4.6);
const vec2 kPicture = vec2(3.0, 4.3);
const float kCornerRadius = 0.2;
const float kMaskReach = 0.16;

const float kRimWidth = 0.026;
const float kRimShade = 0.42;
const float kSeamShade = 0.2;
const float kBevelWidth = 0.085;
const float kBevelStrength = 0.34;
const vec2 kTowardsLight = vec2(-0.45, 0.89);

const vec2 kShadowOffset = vec2(0.015, -0.045);
const float kShadowBlur = 0.09;
const vec4 kShadowColor = vec4(0.2, 0.13, 0.06, 1.0) * 0.42;

float Least(vec4 v) { return min(min(v.x, v.y), min(v.z, v.w)); }

// Bit n is set when piece n is shown.
int ShownBits() {
  ivec4 bits = ivec4(0);
  for (int i = 0; i < 4; ++i) {
    bvec4 used = lessThan(ivec4(0, 1, 2, 3) + 4 * i, ivec4(_RegionsCount));
    bits |= ivec4(used) << (ivec4(_Regions[i]) & 15);
  }
  return bits.x | bits.y | bits.z | bits.w;
}

// Like every distance here, it is negative inside.
float FrameDistance(vec2 place) {
  vec2 corner = abs(place) - 0.5 * kPicture + kCornerRadius;
  return length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - kCornerRadius;
}

struct Cut {
  // To the nearest piece of each of the mask's channels.
  vec4 pieces;
  // To the outline of the shown pieces taken together.
  float outline;
};

Cut ReadCut(vec2 place) {
  vec2 size = vec2(textureSize(_RegionTex, 0));
  vec2 tile = vec2(0.5, 1.0) * size;
  vec2 texel = clamp((place / kPicture + 0.5) * tile, vec2(0.5), tile - 0.5);
  vec4 pieces = (textureLod(_RegionTex, texel / size, 0.0) * 2.0 - 1.0) * kMaskReach;
  ivec4 numbers = ivec4(texelFetch(_RegionTex, ivec2(texel.x + tile.x, texel.y), 0) * 255.0 + 0.5);

  bvec4 shown = bvec4((ivec4(ShownBits()) >> (numbers & 15)) & 1);
  float toShown = Least(mix(vec4(kMaskReach), pieces, shown));
  float toHidden = Least(mix(pieces, vec4(kMaskReach), shown));
  // Measuring the inside from the hidden pieces leaves no trace of the seams between shown ones.
  float outline = toShown < toHidden ? -toHidden : toShown;
  float frame = FrameDistance(place);
  return Cut(max(pieces, frame), max(outline, frame));
}

// How much of a pixel lies inside a shape.
float Coverage(float away, float pixel) { return clamp(0.5 - away / pixel, 0.0, 1.0); }

vec4 Pieces(vec3 picture, Cut cut, float pixel) {
  float own = Least(cut.pieces);
  vec4 isOwn = step(cut.pieces, vec4(own));
  vec2 outwards = vec2(dot(dFdx(cut.pieces), isOwn), dot(dFdy(cut.pieces), isOwn)) / pixel;
  float light = clamp(dot(outwards, kTowardsLight), -1.0, 1.0);
  float bevel = smoothstep(-kBevelWidth, 0.0, own);
  float rim = 1.0 - Coverage(cut.outline + kRimWidth, pixel);
  float seam = 1.0 - smoothstep(0.0, max(kRimWidth, pixel), -own);

  // Joined pieces keep only a trace of their edges, so that the picture reads as one.
  float exposure = mix(0.45, 1.0, smoothstep(-1.5 * kBevelWidth, -kBevelWidth, cut.outline));
  vec3 color = mix(picture, vec3(step(0.0, light)), kBevelStrength * exposure * bevel * abs(light));
  color *= 1.0 - max(kRimShade * rim, kSeamShade * seam);
  return vec4(color, 1.0) * Coverage(cut.outline, pixel);
}

vec4 Beneath(vec3 picture, Cut cut, float inFrame) {
  // Fading into the card, and not to grey, keeps the hue by which a player matches the pieces.
  vec4 wash = vec4(picture, 1.0) * (1.0 - _ShowBackDesaturated) * inFrame;
  vec4 shadow = kShadowColor * (1.0 - smoothstep(-kShadowBlur, kShadowBlur, cut.outline));
  return _ShowBackDesaturated > 0.0 ? shadow + wash * (1.0 - shadow.a) : shadow;
}

void main() {
  vec2 place = (vUv - 0.5) * kCard;
  float pixel = length(vec2(dFdx(place.y), dFdy(place.y)));
  vec3 picture = Sample(_MainTex, place / kPicture + 0.5).rgb;
  Cut cut = ReadCut(place - _Shadow * kShadowOffset);
  vec4 color = _Shadow > 0.0 ? Beneath(picture, cut, Coverage(FrameDistance(place), pixel))
                             : Pieces(picture, cut, pixel);
  fragColor = color * vColor * Undissolved(place, _Dissolve);
}
