// What every effect shader does with a fragment: custom data, textures, the gradation map and the blend state. Each
// modifier's `_Use_` property is a switch, which the drawing makes a constant.
in vec4 tint, data0, data1, data2;
out vec4 result;

// The particle's two channels of custom data. A shader that has them sets them first.
vec4 custom1 = vec4(0.0), custom2 = vec4(0.0);

// The units digit of `usage` is the channel and the tens digit the component; 0 leaves the offset alone.
float Driven(float scale, float offset, int usage) {
  if (usage == 0) return offset;
  vec4 channel = usage % 10 == 1 ? custom1 : custom2;
  return offset + scale * channel[clamp(usage / 10, 0, 3)];
}

// How a texture lies on a particle.
struct Mapping {
  vec4 tilingAndOffset;
  vec4 rotation;
  vec4 wrap;
  vec2 scroll;
};

const int WrapRepeat = 1, WrapClamp = 2, WrapMirror = 3, WrapMirrorOnce = 4;

float Wrap(float x, int mode, int texels) {
  if (mode == WrapRepeat) return fract(x);
  if (mode == WrapMirror) x = 1.0 - abs(mod(x, 2.0) - 1.0);
  if (mode == WrapMirrorOnce) x = abs(x);
  // Half a texel inside the edge, or a texture that repeats would blend in its other side.
  float edge = 0.5 / float(texels);
  return mode >= WrapClamp ? clamp(x, edge, 1.0 - edge) : x;
}

vec4 Sample(sampler2D image, Mapping mapping, vec2 uv) {
  uv -= 0.5;
  uv = vec2(dot(mapping.rotation.xy, uv), dot(mapping.rotation.zw, uv)) + 0.5;
  uv = uv * mapping.tilingAndOffset.xy + mapping.tilingAndOffset.zw + mapping.scroll;
  ivec2 size = textureSize(image, 0);
  return textureLod(image, vec2(Wrap(uv.x, int(mapping.wrap.x), size.x), Wrap(uv.y, int(mapping.wrap.y), size.y)), 0.0);
}

SWITCH(_Use_AlbedoGradationTex);
uniform int _AlbedoGradationTexIndexCustomData;
uniform sampler2D _AlbedoGradationTex;
uniform float _AlbedoGradationTexIndexScale, _AlbedoGradationTexIndexOffset;

// The albedo's brightness picks the place along a gradient. The index goes from 0, the first gradient, to 1, the last.
vec4 Graded(vec4 albedo) {
  if (_Use_AlbedoGradationTex == 0) return albedo;
  float brightness = dot(albedo.rgb, vec3(0.299, 0.587, 0.114));
  float index = Driven(_AlbedoGradationTexIndexScale, _AlbedoGradationTexIndexOffset,
      _AlbedoGradationTexIndexCustomData);
  vec2 size = vec2(textureSize(_AlbedoGradationTex, 0));
  vec2 texel = vec2(brightness * size.x, clamp(index, 0.0, 1.0) * (size.y - 1.0));
  vec4 graded = textureLod(_AlbedoGradationTex, (texel + 0.5) / size, 0.0);
  return vec4(graded.rgb, graded.a * albedo.a);
}

uniform int _Opacity, _BlendSrcColor;

const int Opaque = 0, FactorDstColor = 2;

// Neither opaque nor multiplying blends look at alpha, so it is applied here.
void Emit(vec4 color) {
  color *= tint;
  if (_Opacity == Opaque && color.a < 0.5) discard;
  if (_BlendSrcColor == FactorDstColor) color.rgb = mix(vec3(1.0), color.rgb, color.a);
  result = color;
}
