// Depth alone, into the shadow map.
#include "Mesh.glsl"

#ifdef VERTEX
void main() { gl_Position = uViewProjection * vec4(ToWorld(aPosition), 1.0); }
#else
void main() { oColor = vec4(1.0); }
#endif
