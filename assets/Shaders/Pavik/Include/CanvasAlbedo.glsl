// The picture on a particle or trail of a UI effect. Without one it is plain white.
SWITCH(_Use_AlbedoTex);
uniform int _AlbedoTexScrollUCustomData, _AlbedoTexScrollVCustomData;
uniform sampler2D _AlbedoTex;
uniform vec4 _AlbedoTex_ST, _AlbedoTexRotationVector, _AlbedoTexSamplerState;
uniform float _AlbedoTexScrollUScale, _AlbedoTexScrollUOffset;
uniform float _AlbedoTexScrollVScale, _AlbedoTexScrollVOffset;

vec4 AlbedoTexel(vec2 uv) {
  Mapping mapping = Mapping(_AlbedoTex_ST, _AlbedoTexRotationVector, _AlbedoTexSamplerState, vec2(0.0));
  mapping.scroll.x = Driven(_AlbedoTexScrollUScale, _AlbedoTexScrollUOffset, _AlbedoTexScrollUCustomData);
  mapping.scroll.y = Driven(_AlbedoTexScrollVScale, _AlbedoTexScrollVOffset, _AlbedoTexScrollVCustomData);
  return Sample(_AlbedoTex, mapping, uv);
}

vec4 Albedo(vec2 uv) { return Graded(_Use_AlbedoTex == 0 ? vec4(1.0) : AlbedoTexel(uv)); }
