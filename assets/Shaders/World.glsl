// Lit and unlit surfaces. The light is worked out for each vertex, which leaves a pixel only its shadow and its haze.
#include "Mesh.glsl"

// The software driver pays for each output of four floats on every triangle, so the outputs are packed into as few
// as hold them. The alpha's sign is whether the surface covers what lies behind it, which only added light does not.
// Taken at the centroid, since a sample outside a sliver of a bevel would run far past its colours and sparkle.
centroid VARYING vec4 vColor;
#ifdef TEXTURED
VARYING vec2 vUv;
#endif
#ifdef SHADOWED
centroid VARYING vec4 vSunlight;  // the part of vColor that a shadow takes away; the haze by distance
VARYING vec4 vShadowAt;           // where the shadow map is looked up; the haze by height
uniform mat4 uSunViewProjection;
uniform float uShadowTexel;
// How far the shadows are from their end, as a plane in the shadow map's space: 1 or more where they are whole, 0 or
// less where they are gone, and 0 everywhere in a view without a shadow map.
uniform vec4 uShadowFade;
#else
VARYING vec2 vHaze;  // by distance; by height
#endif
// 1 for a surface drawn over what lies behind it, with its alpha; 0 for an opaque one. A uniform rather than a variant,
// since every variant is one more program for the driver to hold; bevels, which cost each vertex, have variants.
uniform float uBlended;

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
    vec3 scaleSquared = vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]));
#ifdef BEVELLED
    vec3 scale = max(sqrt(scaleSquared), 1e-5);
    vec3 world = ToWorld(KeepBevel(aPosition, scale));
    vec3 normal = normalize(axes * (aNormal / scale));
#else
    vec3 world = ToWorld(aPosition);
    vec3 normal = normalize(axes * (aNormal / max(scaleSquared, 1e-10)) + 1e-9);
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
    vColor = vec4(shade + sunlight, aSurface.w > 0.5 ? base.a : -base.a);

    float ahead = dot(world - uEye, uForward);
    float receives = step(3.5, aSurface.z);
    float hazes = aSurface.z - 4.0 * receives;
    vec2 haze = step(vec2(0.5, 1.5), vec2(hazes)) * vec2(ahead * uHaze.x + uHaze.y, world.y * uHaze.z + uHaze.w);
#ifdef TEXTURED
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
#endif
#ifdef SHADOWED
    vSunlight = vec4(sunlight * receives, haze.x);
    // Looking the shadow up a little off the surface keeps the surface from shadowing itself.
    vShadowAt = vec4((uSunViewProjection * vec4(world + normal * uShadowTexel * 1.2, 1.0)).xyz * 0.5 + 0.5, haze.y);
#else
    vHaze = haze;
#endif
}

#else
#ifdef SHADOWED
uniform highp sampler2DShadow uShadowMap;

float Shadow() {
    // Two filtered taps, askew of the texels, hide their steps at half the cost of four.
    const vec3 kStep = vec3(0.55, 0.3, 0.0) / 1024.0;
    vec3 at = vShadowAt.xyz;
    return 1.0 - 0.5 * (textureLod(uShadowMap, at - kStep, 0.0) + textureLod(uShadowMap, at + kStep, 0.0));
}
#endif

void main() {
    vec4 color = vec4(vColor.rgb, abs(vColor.a));
#ifdef SHADOWED
    // Shadows fade out over the last quarter of their reach.
    float strength = min(dot(uShadowFade.xyz, vShadowAt.xyz) + uShadowFade.w, 1.0);
    if (strength > 0.0) color.rgb -= vSunlight.rgb * (Shadow() * strength);
    vec2 haze = clamp(vec2(vSunlight.w, vShadowAt.w), 0.0, 1.0);
#else
    vec2 haze = clamp(vHaze, 0.0, 1.0);
#endif
    float clearness = (1.0 - haze.x) * (1.0 - haze.y);
    color.rgb *= mix(1.0, color.a, uBlended);
#ifdef TEXTURED
    color *= texture(uTexture, vUv);
#endif
    // Added light covers nothing, and so only dims in the haze.
    float alpha = mix(1.0, vColor.a > 0.0 ? color.a : 0.0, uBlended);
    oColor = vec4(mix(uHazeColor * alpha, color.rgb, clearness), alpha);
}
#endif
