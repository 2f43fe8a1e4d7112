#version 300 es
// The vertex shader of every material. Quads arrive in pixels of the target.

layout(location = 0) in vec2 aPixel;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec2 aLocal;
layout(location = 3) in vec4 aColor;

uniform vec2 uTargetSize;

out vec2 vUv;
out vec2 vLocal;
out vec2 vScreenUv;
out vec4 vColor;

void main() {
  vUv = aUv;
  vLocal = aLocal;
  vScreenUv = aPixel / uTargetSize;
  vColor = aColor;
  gl_Position = vec4(vScreenUv * 2.0 - 1.0, 0.0, 1.0);
}
