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
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat3x4 aRows;
layout(location = 7) in vec4 aTint;
// glow; gloss; 1 for haze by distance, 2 by height too, and 4 more if shadows fall on it; 0 if it adds light
layout(location = 8) in vec4 aSurface;

vec3 ToWorld(vec3 position) { return vec4(position, 1.0) * aRows; }
#else
out vec4 oColor;
#endif
