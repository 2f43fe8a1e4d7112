// What is drawn without a material.

void main() { fragColor = SpriteColor(); }
