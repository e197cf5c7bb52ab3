// The vertex stage of every effect shader. Texture coordinates are passed on as they come: what they hold differs from
// shader to shader.
#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec4 texCoord0;
layout(location = 3) in vec4 texCoord1;
layout(location = 4) in vec4 texCoord2;

uniform mat4 _ObjectToWorld, _WorldToView, _ViewToClip;
uniform float _CameraOffset;

out vec4 tint, data0, data1, data2;

void main() {
  vec3 view = (_WorldToView * (_ObjectToWorld * vec4(position, 1.0))).xyz;
  // Along the line of sight, so that only the depth changes.
  bool isOrthographic = _ViewToClip[2][3] == 0.0;
  view -= (isOrthographic ? vec3(0.0, 0.0, 1.0) : normalize(view)) * _CameraOffset;
  gl_Position = _ViewToClip * vec4(view, 1.0);
  tint = color;
  data0 = texCoord0;
  data1 = texCoord1;
  data2 = texCoord2;
}
#endif
