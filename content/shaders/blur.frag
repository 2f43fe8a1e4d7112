// One pass of a Gaussian blur. Reading between texels covers nine of them in five reads.

uniform vec2 _Direction;
uniform vec2 _TexelSize;
uniform float _Strength;

vec4 Pair(vec2 offset) { return texture(_MainTex, vUv + offset) + texture(_MainTex, vUv - offset); }

void main() {
  vec2 texel = _Direction * _TexelSize * _Strength;
  // The weights are 1 8 28 56 70 56 28 8 1.
  fragColor = (70.0 * texture(_MainTex, vUv) + 84.0 * Pair(texel * 4.0 / 3.0) +
               9.0 * Pair(texel * 28.0 / 9.0)) / 256.0;
}
