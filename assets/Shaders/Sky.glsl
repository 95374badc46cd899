// A gradient by direction on the far plane. Any mesh that surrounds its own origin will do.
#include "Mesh.glsl"

VARYING vec3 vDirection;
flat VARYING vec3 vOverhead;

#ifdef VERTEX
void main() {
    vDirection = aPosition;
    vOverhead = aTint.rgb;
    vec4 clip = uViewProjection * vec4(aPosition, 0.0);
    gl_Position = vec4(clip.xy, clip.w * 0.999999, clip.w);
}
#else
void main() {
    float height = max(vDirection.y * inversesqrt(dot(vDirection, vDirection)), 0.0);
    // The haze, where there is any, is what the horizon is made of.
    vec3 horizon = uHaze.x > 0.0 ? uHazeColor : uSecondColor;
    float low = 1.0 - min(height * 2.6, 1.0);
    oColor = vec4(mix(vOverhead, horizon, low * low * low), 1.0);
}
#endif
