// Trails in the world. U runs from the tail to the head.
#include "Pavik/Include/Vertex"

#ifdef FRAGMENT
#include "Pavik/Include/Surface"
#include "Pavik/Include/WorldAlbedo"

void main() { Emit(Albedo(data0.xy)); }
#endif
