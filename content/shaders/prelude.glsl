#version 300 es
// This file is put before every fragment shader, which adds its own uniforms and a main().
//
// Colours are premultiplied: textures (unless marked "raw"), vColor, and fragColor, which is
// blended over what is already there. To fade, scale all four channels.
//
// A uniform is filled by name from the renderer's property block, else the material's properties,
// else the globals; one that none of them sets is zero, or a white texture. It may be a sampler2D,
// or an int, float, vec2, vec3 or vec4, or an array of those with up to 64 numbers. Colour
// properties arrive as they were given, not premultiplied.
//
// Every pixel may be shaded by a software renderer, so keep texture reads and loops few.

precision highp float;
precision highp int;

// The sprite, image or glyphs being drawn. For a quad without any, it is a property like the rest.
uniform sampler2D _MainTex;

// The place in _MainTex, from (0, 0) at the bottom left to (1, 1).
in vec2 vUv;
// The place in the object's own units. Unlike vUv, nine-slicing does not stretch it.
in vec2 vLocal;
// The place in the screen or target texture, from (0, 0) to (1, 1).
in vec2 vScreenUv;
// The renderer's colour, with the alpha of the groups above it.
in vec4 vColor;

out vec4 fragColor;

// Reads a picture. The bias picks the larger of the two nearest mip levels, which keeps it sharp.
vec4 Sample(sampler2D picture, vec2 uv) { return texture(picture, uv, -0.4); }

// What would be drawn without a material.
vec4 SpriteColor() { return Sample(_MainTex, vUv) * vColor; }

// How much is left of something that melts away, from 0 to 1, in a lattice of soft diamonds.
float Undissolved(vec2 place, float progress) {
  vec2 cell = abs(fract(place * 2.5) - 0.5);
  return clamp((cell.x + cell.y - progress * 1.25) * 4.0 + 1.0, 0.0, 1.0);
}
