// Particles inside a canvas. Their vertices carry the UV, and then both channels of custom data.
#include "Pavik/Include/Vertex"

#ifdef FRAGMENT
#include "Pavik/Include/Surface"
#include "Pavik/Include/CanvasAlbedo"
#include "Pavik/Include/FlowAndMasks"

uniform float _CanvasAlpha;

void main() {
  custom1 = vec4(data0.zw, data1.xy);
  custom2 = vec4(data1.zw, data2.xy);
  Emit(Particle(data0.xy) * vec4(1.0, 1.0, 1.0, _CanvasAlpha));
}
#endif
