// The cloth, lit from above the middle of the screen. It covers every pixel, so it reads no texture.

const vec2 kLight = vec2(0.5, 0.58);

void main() {
  vec2 away = (vScreenUv - kLight) * vec2(1.15, 1.5);
  // A fine weave, which also hides the steps of the gradient.
  vec2 thread = abs(fract(gl_FragCoord.xy * 0.25) - 0.5);
  float light = 1.2 - 0.58 * dot(away, away) + 0.09 * (thread.x * thread.y - 0.06);
  fragColor = vec4(vColor.rgb * light, 1.0);
}
