// A sprite that melts away as _Dissolve goes from 0 to 1.

uniform float _Dissolve;

void main() { fragColor = SpriteColor() * Undissolved(vLocal, _Dissolve); }
