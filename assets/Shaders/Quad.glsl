// The UI, text and particles, each batch of one kind, which uKind says: a picture, a shape or a glyph. One program for
// the three, since the driver holds about a megabyte for each. A software driver works out every branch for each pixel
// even so, which costs little next to the world.
// Colours are premultiplied.

VARYING vec2 vUv;
VARYING vec4 vColor;
// A shape's: the half size less the corner radius, that radius, and the rim's width.
// A glyph's: the atlas value of the edge, the edge's blur, and how far the value changes across the whole of u and of v.
flat VARYING vec4 vDetail;
flat VARYING float vSharpness;  // a shape's: 1 over the width of the edge

#ifdef VERTEX
uniform mat4 uViewProjection;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aDetail;
layout(location = 4) in float aSharpness;

void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vUv = aUv;
    vColor = aColor;
    vDetail = aDetail;
    vSharpness = aSharpness;
}

#else
uniform sampler2D uTexture;
uniform float uKind;  // 0: a picture, 1: a shape, 2: a glyph
out vec4 oColor;

void main() {
    if (uKind < 0.5) {
        // Leaning to the larger mipmap keeps icons crisp.
        oColor = vColor * texture(uTexture, vUv, -0.5);
    } else if (uKind < 1.5) {
        vec2 beyond = abs(vUv) - vDetail.xy;
        float inside = vDetail.z - length(max(beyond, 0.0)) - min(max(beyond.x, beyond.y), 0.0);
        oColor = vColor * smoothstep(-0.6, 0.6, min(inside, vDetail.w - inside) * vSharpness);
    } else {
        vec2 across = dFdx(vUv) * vDetail.zw;
        vec2 down = dFdy(vUv) * vDetail.zw;
        float perPixel = sqrt(0.5 * (dot(across, across) + dot(down, down)));
        // The edge must end before the atlas runs out of distance, or the whole cell would show.
        float edge = min(perPixel + vDetail.y, 2.0 * vDetail.x);
        oColor = vColor * clamp((textureLod(uTexture, vUv, 0.0).r - vDetail.x) / edge + 0.5, 0.0, 1.0);
    }
}
#endif
