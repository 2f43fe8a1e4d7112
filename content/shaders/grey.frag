// Drains the colour from something that cannot be used just now.

const vec3 kLuminance = vec3(0.299, 0.587, 0.114);

void main() {
  vec4 color = SpriteColor();
  fragColor = vec4(vec3(dot(color.rgb, kLuminance)), color.a);
}
