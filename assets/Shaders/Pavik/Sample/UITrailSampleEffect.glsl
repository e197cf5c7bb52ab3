// Trails inside a canvas. U runs from the tail to the head.
#include "Pavik/Include/Vertex"

#ifdef FRAGMENT
#include "Pavik/Include/Surface"
#include "Pavik/Include/CanvasAlbedo"

uniform float _CanvasAlpha;

void main() { Emit(Albedo(data0.xy) * vec4(1.0, 1.0, 1.0, _CanvasAlpha)); }
#endif
