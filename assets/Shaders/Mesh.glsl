// What every shader of instanced meshes begins with.

uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform vec3 uForward;
uniform vec3 uToSun;
uniform vec3 uSun;
uniform vec3 uAmbient;
uniform vec3 uHazeColor;
uniform vec4 uHaze;  // scale and offset of the distance ahead, then of the height
uniform vec3 uSecondColor;
uniform vec4 uUvTransform;  // scale, then offset
uniform float uTime;
uniform sampler2D uTexture;

#ifdef VERTEX
// A vertex in two inputs of four words: the position's bits and the normal folded onto an octahedron, as two 16-bit
// fractions; then the uv's bits and the colour, in 16-bit steps of 1/8160, which hold 8-bit channels exactly.
layout(location = 0) in uvec4 aPositionAndNormal;
layout(location = 1) in uvec4 aUvAndColor;
#define aPosition uintBitsToFloat(aPositionAndNormal.xyz)
#define aNormal UnfoldNormal(aPositionAndNormal.w)
#define aUv uintBitsToFloat(aUvAndColor.xy)
#define aColor (vec4((aUvAndColor.zzww >> uvec4(0u, 16u, 0u, 16u)) & 0xFFFFu) / 8160.0)
layout(location = 4) in mat3x4 aRows;
layout(location = 7) in vec4 aTint;
// glow; gloss; 1 for haze by distance, 2 by height too, and 4 more if shadows fall on it; 0 if it adds light
layout(location = 8) in vec4 aSurface;

vec3 ToWorld(vec3 position) { return vec4(position, 1.0) * aRows; }

// Of the normal's direction, not of length 1.
vec3 UnfoldNormal(uint folded) {
    // Shifted up and back down, each half keeps its sign.
    vec2 f = max(vec2(ivec2(uvec2(folded << 16, folded)) >> 16) / 32767.0, -1.0);
    vec3 n = vec3(f, 1.0 - abs(f.x) - abs(f.y));
    // The lower half lies over the corners.
    float under = max(-n.z, 0.0);
    n.xy += vec2(n.x >= 0.0 ? -under : under, n.y >= 0.0 ? -under : under);
    return n;
}
#else
out vec4 oColor;
#endif
