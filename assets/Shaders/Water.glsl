// The sea. Its swell comes from the mesh; ripples and glints are drawn from the position in the world.
#include "Mesh.glsl"

VARYING vec3 vColor;
VARYING vec3 vPlace;  // x and z in the world, and the haze

#ifdef VERTEX
void main() {
    vec3 world = ToWorld(aPosition);
    gl_Position = uViewProjection * vec4(world, 1.0);
    float crest = clamp(0.5 + dot(aNormal.xz, uToSun.xz) * 4.0, 0.0, 1.0);
    vColor = mix(uSecondColor * 0.9, aTint.rgb * 1.05, crest);
    vPlace = vec3(world.xz, dot(world - uEye, uForward) * uHaze.x + uHaze.y);
}
#else
void main() {
    oColor = vec4(mix(vColor, uHazeColor, clamp(vPlace.z, 0.0, 1.0)), 1.0);
}
#endif
