// The sea. Its swell comes from the mesh; ripples and glints are drawn from the position in the world.
#include "Mesh.glsl"

VARYING vec3 vColor;
VARYING vec3 vPlace;  // x and z in the world, and the distance ahead

#ifdef VERTEX
void main() {
    vec3 world = ToWorld(aPosition);
    gl_Position = uViewProjection * vec4(world, 1.0);
    float crest = clamp(aPosition.y * 0.5 + dot(normalize(aNormal).xz, uToSun.xz) * 5.0, 0.0, 1.0);
    // Looked down into, it is deeper in colour.
    float steepness = normalize(uEye - world).y;
    vColor = mix(uSecondColor * 0.94, aTint.rgb * 1.04, crest);
    vColor *= mix(vec3(1.0), vColor, steepness * 0.9);
    vPlace = vec3(world.xz, dot(world - uEye, uForward));
}
#else
// Like a sine of period 1, at a fraction of the cost.
vec2 Wave(vec2 phase) {
    vec2 t = abs(fract(phase) * 2.0 - 1.0);
    return t * t * (6.0 - 4.0 * t) - 1.0;
}

void main() {
    vec2 p = vPlace.xy;
    vec2 warp = Wave(vec2(p.y * 0.023 + p.x * 0.011, p.x * 0.047 - p.y * 0.007) + uTime * vec2(0.05, 0.1));
    vec2 ripple = Wave(vec2(p.x * 0.043 + p.y * 0.013, p.y * 0.071) + warp * 0.3 + uTime * vec2(-0.05, 0.15));
    float height = ripple.y * 0.62 + ripple.x * 0.26 + warp.x * 0.12;

    // Edges soften and fade with distance, before they get finer than a pixel.
    float sharpness = 900.0 / (vPlace.z + 10.0);
    float nearness = clamp(1.15 - vPlace.z / 260.0, 0.0, 1.0);
    vec2 bands = clamp((height - vec2(0.3, 0.8)) * sharpness, 0.0, 1.0);
    vec3 color = mix(vColor, vec3(1.0), dot(bands, vec2(0.09, 0.42)) * nearness);
    oColor = vec4(mix(color, uHazeColor, clamp(vPlace.z * uHaze.x + uHaze.y, 0.0, 1.0)), 1.0);
}
#endif
