// Lit and unlit surfaces. The light is worked out for each vertex, which leaves a pixel only its shadow and its haze.
#include "Mesh.glsl"

// Taken at the centroid, since a sample outside a sliver of a bevel would run far past its colours and sparkle.
centroid VARYING vec4 vColor;
VARYING vec3 vHaze;  // x: distance ahead; y: by distance; z: by height
#ifdef TEXTURED
VARYING vec2 vUv;
#endif
#ifdef SHADOWED
centroid VARYING vec3 vSunlight;  // the part of vColor that a shadow takes away
VARYING vec3 vShadowAt;
uniform mat4 uSunViewProjection;
uniform float uShadowTexel;
uniform float uShadowDistance;
uniform float uShadows;  // 0 in a view without a shadow map
#endif
// 1 for a surface drawn over what lies behind it, with its alpha; 0 for an opaque one. A uniform rather than a variant,
// since every variant is one more program for the driver to hold; bevels, which cost each vertex, have variants.
uniform float uBlended;
flat VARYING float vCovering;

#ifdef VERTEX
#ifdef BEVELLED
uniform vec3 uBoxCenter;
uniform vec4 uBoxHalfAndBevel;

// Moves the bevel's vertices so that it keeps its width however the box is stretched.
vec3 KeepBevel(vec3 position, vec3 scale) {
    vec3 fromCenter = position - uBoxCenter;
    float bevel = uBoxHalfAndBevel.w;
    vec3 inset = min(uBoxHalfAndBevel.xyz - abs(fromCenter), bevel);
    vec3 kept = min(1.0 / scale, 0.7 * uBoxHalfAndBevel.xyz / bevel);
    return position + sign(fromCenter) * inset * (1.0 - kept);
}
#endif

void main() {
    mat3 axes = transpose(mat3(aRows));
    vec3 scale = max(vec3(length(axes[0]), length(axes[1]), length(axes[2])), 1e-5);
#ifdef BEVELLED
    vec3 world = ToWorld(KeepBevel(aPosition, scale));
    vec3 normal = normalize(axes * (aNormal / scale));
#else
    vec3 world = ToWorld(aPosition);
    vec3 normal = normalize(axes * (aNormal / (scale * scale)) + 1e-9);
#endif
    gl_Position = uViewProjection * vec4(world, 1.0);

    // A face turned up to a high sun shows its colour as it is; the ambient light falls off towards the ground.
    vec4 base = aColor * aTint;
    float glow = aSurface.x;
    float facing = clamp(dot(normal, uToSun) * 1.25, 0.0, 1.0);
    // A little light from the viewer's side keeps walls and the stack from looking dull.
    vec3 toEye = normalize(uEye - world);
    float fill = 0.14 * max(dot(normal, toEye), 0.0) * (1.0 - abs(normal.y));
    vec3 shade = base.rgb * mix(uAmbient * (0.95 + 0.05 * normal.y) + fill, vec3(1.0), glow);
    vec3 sunlight = base.rgb * (1.0 - uAmbient) * uSun * facing * (1.0 - glow);
    float highlight = max(dot(normal, normalize(uToSun + toEye)), 0.0);
    // The 14th power by squaring, which the driver's pow would take as an exponential of a logarithm.
    float h2 = highlight * highlight;
    float h4 = h2 * h2;
    sunlight += uSun * (0.45 * aSurface.y * (h4 * h4 * h4 * h2));
    vColor = vec4(shade + sunlight, base.a);

    float ahead = dot(world - uEye, uForward);
    float receives = step(3.5, aSurface.z);
    float hazes = aSurface.z - 4.0 * receives;
    vHaze = vec3(ahead, step(vec2(0.5, 1.5), vec2(hazes)) * vec2(ahead * uHaze.x + uHaze.y, world.y * uHaze.z + uHaze.w));
#ifdef TEXTURED
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
#endif
#ifdef SHADOWED
    vSunlight = sunlight * receives;
    // Looking the shadow up a little off the surface keeps the surface from shadowing itself.
    vShadowAt = (uSunViewProjection * vec4(world + normal * uShadowTexel * 1.2, 1.0)).xyz * 0.5 + 0.5;
#endif
    vCovering = aSurface.w;
}

#else
#ifdef SHADOWED
uniform highp sampler2DShadow uShadowMap;

float Shadow() {
    // Two filtered taps, askew of the texels, hide their steps at half the cost of four.
    const vec3 kStep = vec3(0.55, 0.3, 0.0) / 1024.0;
    return 1.0 - 0.5 * (textureLod(uShadowMap, vShadowAt - kStep, 0.0) + textureLod(uShadowMap, vShadowAt + kStep, 0.0));
}
#endif

void main() {
    vec4 color = vColor;
#ifdef SHADOWED
    // Shadows fade out over the last quarter of their reach.
    float strength = uShadows > 0.0 ? min(4.0 - 4.0 * vHaze.x / uShadowDistance, 1.0) : 0.0;
    if (strength > 0.0) color.rgb -= vSunlight * (Shadow() * strength);
#endif
    vec2 haze = clamp(vHaze.yz, 0.0, 1.0);
    float clearness = (1.0 - haze.x) * (1.0 - haze.y);
    color.rgb *= mix(1.0, color.a, uBlended);
#ifdef TEXTURED
    color *= texture(uTexture, vUv);
#endif
    // Added light covers nothing, and so only dims in the haze.
    float alpha = mix(1.0, color.a * vCovering, uBlended);
    oColor = vec4(mix(uHazeColor * alpha, color.rgb, clearness), alpha);
}
#endif
