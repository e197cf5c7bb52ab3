// The picture on a particle or trail of a world effect. Without one it is plain white.
SWITCH(_Use_MainTex);
uniform int _MainTexScrollUCustomData, _MainTexScrollVCustomData;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST, _MainTexRotationVector, _MainTexSamplerState;
uniform float _MainTexScrollUScale, _MainTexScrollUOffset;
uniform float _MainTexScrollVScale, _MainTexScrollVOffset;

vec4 AlbedoTexel(vec2 uv) {
  Mapping mapping = Mapping(_MainTex_ST, _MainTexRotationVector, _MainTexSamplerState, vec2(0.0));
  mapping.scroll.x = Driven(_MainTexScrollUScale, _MainTexScrollUOffset, _MainTexScrollUCustomData);
  mapping.scroll.y = Driven(_MainTexScrollVScale, _MainTexScrollVOffset, _MainTexScrollVCustomData);
  return Sample(_MainTex, mapping, uv);
}

vec4 Albedo(vec2 uv) { return Graded(_Use_MainTex == 0 ? vec4(1.0) : AlbedoTexel(uv)); }
