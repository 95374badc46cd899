// A mesh around the eye, pushed out to the far plane: the sky's gradient, or if blended its own colours over that.
#include "Mesh.glsl"

VARYING vec3 vDirection;
VARYING vec4 vColor;

#ifdef VERTEX
void main() {
    vDirection = aPosition;
    vColor = aColor * aTint;
    vec4 clip = uViewProjection * vec4(aPosition, 0.0);
    gl_Position = vec4(clip.xy, clip.w * 0.999999, clip.w);
}
#else
uniform float uBlended;

void main() {
    float height = max(vDirection.y * inversesqrt(dot(vDirection, vDirection)), 0.0);
    vec3 horizon = uHaze.x > 0.0 ? uHazeColor : uSecondColor;
    float low = 1.0 - min(height * 1.5, 1.0);
    vec4 gradient = vec4(mix(vColor.rgb, horizon, low * low * low), 1.0);
    oColor = uBlended > 0.5 ? vec4(vColor.rgb, 1.0) * clamp(vColor.a, 0.0, 1.0) : gradient;
}
#endif
