// A rounded cutting of a picture, for the strip of a card that another card leaves free.

// The cutting's corner and size in the picture.
uniform vec4 _UvRect;
// That of the quad.
uniform vec2 _Size;

const float kCornerRadius = 0.16;

void main() {
  vec2 corner = abs(vLocal) - 0.5 * _Size + kCornerRadius;
  float away = length(max(corner, 0.0)) - kCornerRadius;
  float coverage = clamp(-away / fwidth(vLocal.y), 0.0, 1.0);
  fragColor = Sample(_MainTex, _UvRect.xy + vUv * _UvRect.zw) * vColor * coverage;
}
