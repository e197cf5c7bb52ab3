// Particles in the world. Their vertices carry both channels of custom data, and then the UV.
#include "Pavik/Include/Vertex"

#ifdef FRAGMENT
#include "Pavik/Include/Surface"
#include "Pavik/Include/WorldAlbedo"
#include "Pavik/Include/FlowAndMasks"

void main() {
  custom1 = data0;
  custom2 = data1;
  Emit(Particle(data2.xy));
}
#endif
