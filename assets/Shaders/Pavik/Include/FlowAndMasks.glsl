// What particles have and trails do not: a flow that distorts the albedo, and two masks that cut it.
SWITCH(_Use_FlowTex);
uniform int _FlowTexScrollUCustomData, _FlowTexScrollVCustomData;
uniform sampler2D _FlowTex;
uniform vec4 _FlowTex_ST, _FlowTexRotationVector, _FlowTexSamplerState;
uniform float _FlowTexScrollUScale, _FlowTexScrollUOffset;
uniform float _FlowTexScrollVScale, _FlowTexScrollVOffset;

vec4 FlowTexel(vec2 uv) {
  Mapping mapping = Mapping(_FlowTex_ST, _FlowTexRotationVector, _FlowTexSamplerState, vec2(0.0));
  mapping.scroll.x = Driven(_FlowTexScrollUScale, _FlowTexScrollUOffset, _FlowTexScrollUCustomData);
  mapping.scroll.y = Driven(_FlowTexScrollVScale, _FlowTexScrollVOffset, _FlowTexScrollVCustomData);
  return Sample(_FlowTex, mapping, uv);
}

uniform int _FlowPowerCustomData, _FlowChangeMasks;
uniform float _FlowPowerScale, _FlowPowerOffset;

// Red and green move the UV, and mid grey leaves it where it is.
vec2 Flow(vec2 uv) {
  if (_Use_FlowTex == 0) return vec2(0.0);
  return (FlowTexel(uv).rg * 2.0 - 1.0) * Driven(_FlowPowerScale, _FlowPowerOffset, _FlowPowerCustomData);
}

const int MaskAlpha = 0, MaskDissolve = 1;
const float DissolveEdge = 0.04;

// A dissolve shows everything at a threshold of 0 and nothing at 1, and takes the darkest parts first.
float Coverage(vec4 texel, float threshold, int type) {
  float mask = texel.r * texel.a;
  if (type == MaskAlpha) return clamp(mask - threshold, 0.0, 1.0);
  if (type == MaskDissolve) return clamp((mask - threshold * (1.0 + DissolveEdge)) / DissolveEdge + 1.0, 0.0, 1.0);
  return mask;
}

SWITCH(_Use_SwitchMaskTex);
uniform int _SwitchMaskTexScrollUCustomData, _SwitchMaskTexScrollVCustomData;
uniform sampler2D _SwitchMaskTex;
uniform vec4 _SwitchMaskTex_ST, _SwitchMaskTexRotationVector, _SwitchMaskTexSamplerState;
uniform float _SwitchMaskTexScrollUScale, _SwitchMaskTexScrollUOffset;
uniform float _SwitchMaskTexScrollVScale, _SwitchMaskTexScrollVOffset;

vec4 FirstMaskTexel(vec2 uv) {
  Mapping mapping = Mapping(_SwitchMaskTex_ST, _SwitchMaskTexRotationVector, _SwitchMaskTexSamplerState, vec2(0.0));
  mapping.scroll.x = Driven(_SwitchMaskTexScrollUScale, _SwitchMaskTexScrollUOffset, _SwitchMaskTexScrollUCustomData);
  mapping.scroll.y = Driven(_SwitchMaskTexScrollVScale, _SwitchMaskTexScrollVOffset, _SwitchMaskTexScrollVCustomData);
  return Sample(_SwitchMaskTex, mapping, uv);
}

uniform int _SwitchMaskTexThresholdCustomData;
uniform float _SwitchMaskTexThresholdScale, _SwitchMaskTexThresholdOffset;
uniform float _SwitchMaskTexMaskType;

float FirstMask(vec2 uv) {
  if (_Use_SwitchMaskTex == 0) return 1.0;
  float threshold = Driven(_SwitchMaskTexThresholdScale, _SwitchMaskTexThresholdOffset,
      _SwitchMaskTexThresholdCustomData);
  return Coverage(FirstMaskTexel(uv), threshold, int(_SwitchMaskTexMaskType));
}

SWITCH(_Use_AdditionalSwitchMaskTex);
uniform int _AdditionalSwitchMaskTexScrollUCustomData, _AdditionalSwitchMaskTexScrollVCustomData;
uniform sampler2D _AdditionalSwitchMaskTex;
uniform vec4 _AdditionalSwitchMaskTex_ST, _AdditionalSwitchMaskTexRotationVector, _AdditionalSwitchMaskTexSamplerState;
uniform float _AdditionalSwitchMaskTexScrollUScale, _AdditionalSwitchMaskTexScrollUOffset;
uniform float _AdditionalSwitchMaskTexScrollVScale, _AdditionalSwitchMaskTexScrollVOffset;

vec4 SecondMaskTexel(vec2 uv) {
  Mapping mapping = Mapping(_AdditionalSwitchMaskTex_ST, _AdditionalSwitchMaskTexRotationVector,
      _AdditionalSwitchMaskTexSamplerState, vec2(0.0));
  mapping.scroll.x = Driven(_AdditionalSwitchMaskTexScrollUScale, _AdditionalSwitchMaskTexScrollUOffset,
      _AdditionalSwitchMaskTexScrollUCustomData);
  mapping.scroll.y = Driven(_AdditionalSwitchMaskTexScrollVScale, _AdditionalSwitchMaskTexScrollVOffset,
      _AdditionalSwitchMaskTexScrollVCustomData);
  return Sample(_AdditionalSwitchMaskTex, mapping, uv);
}

uniform int _AdditionalSwitchMaskTexThresholdCustomData;
uniform float _AdditionalSwitchMaskTexThresholdScale, _AdditionalSwitchMaskTexThresholdOffset;
uniform float _AdditionalSwitchMaskTexMaskType;

float SecondMask(vec2 uv) {
  if (_Use_AdditionalSwitchMaskTex == 0) return 1.0;
  float threshold = Driven(_AdditionalSwitchMaskTexThresholdScale, _AdditionalSwitchMaskTexThresholdOffset,
      _AdditionalSwitchMaskTexThresholdCustomData);
  return Coverage(SecondMaskTexel(uv), threshold, int(_AdditionalSwitchMaskTexMaskType));
}

vec4 Particle(vec2 uv) {
  vec2 flowed = uv + Flow(uv);
  vec2 maskUv = _FlowChangeMasks == 0 ? uv : flowed;
  return Albedo(flowed) * vec4(1.0, 1.0, 1.0, FirstMask(maskUv) * SecondMask(maskUv));
}
