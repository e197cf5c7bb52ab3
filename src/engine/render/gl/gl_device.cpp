/*
 * Turns draw lists into OpenGL ES calls. Draw sends the quads of all the lists in one upload, then
 * walks each list's batches, joins neighbouring meshes that share their state, sets the render
 * state and draws. Programs are looked up by shader, keywords and switches, and come from one
 * already made, from a binary kept by PrepareNext or from a compile on the spot. Textures receive
 * their pending patches and copies when they are bound, uploaded or read back. Later calls rely on
 * the vertex arrays, buffers and fixed state that the constructor sets up.
 */
#include "engine/render/gl/gl_device.h"

#include <algorithm>
#include <cstddef>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/clock.h"
#include "engine/core/console.h"
#include "engine/core/pooled_list.h"

namespace Engine {
namespace {

// Without VERTEX the text is the fragment stage. The locations 0, 1 and 2 must match the attribute
// pointers set in the constructor. With MASK, a texel of alpha 0.4 is discarded and so leaves the
// stencil untouched, while one of 0.5 is kept.
constexpr std::string_view QuadShader = R"(
#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec2 uv;
uniform mat4 _WorldToView;
uniform mat4 _ViewToClip;
out vec4 tint;
out vec2 place;
void main() {
  tint = color;
  place = uv;
  gl_Position = _ViewToClip * (_WorldToView * vec4(position, 1.0));
}
#else
uniform sampler2D _MainTex;
in vec4 tint;
in vec2 place;
out vec4 result;
void main() {
  vec4 texel = texture(_MainTex, place);
#ifdef MASK
  if (texel.a < 0.5) discard;
#endif
  result = texel * tint;
}
#endif
)";

constexpr std::array<GLenum, 5> BlendOperations{GL_FUNC_ADD, GL_FUNC_SUBTRACT, GL_FUNC_REVERSE_SUBTRACT, GL_MIN,
                                                GL_MAX};
// Indexed by the number that a property holds, so the order must not change: 5 gives GL_SRC_ALPHA
// and 10 gives GL_ONE_MINUS_SRC_ALPHA. The tables are read with at, which throws for a number
// beyond the end.
constexpr std::array<GLenum, 11> BlendFactors{GL_ZERO,
                                              GL_ONE,
                                              GL_DST_COLOR,
                                              GL_SRC_COLOR,
                                              GL_ONE_MINUS_DST_COLOR,
                                              GL_SRC_ALPHA,
                                              GL_ONE_MINUS_SRC_COLOR,
                                              GL_DST_ALPHA,
                                              GL_ONE_MINUS_DST_ALPHA,
                                              GL_SRC_ALPHA_SATURATE,
                                              GL_ONE_MINUS_SRC_ALPHA};
// SetRenderState turns the stencil test off for 0, so the first entry serves to keep the others at
// their numbers.
constexpr std::array<GLenum, 9> Comparisons{GL_ALWAYS,  GL_NEVER,    GL_LESS,   GL_EQUAL, GL_LEQUAL,
                                            GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
constexpr std::array<GLenum, 3> StencilOperations{GL_KEEP, GL_ZERO, GL_REPLACE};
constexpr std::array<GLint, 3> WrapModes{GL_REPEAT, GL_CLAMP_TO_EDGE, GL_MIRRORED_REPEAT};

struct Ids {
  PropertyId objectToWorld = "_ObjectToWorld", worldToView = "_WorldToView", viewToClip = "_ViewToClip", time = "_Time";
  PropertyId colorOperation = "_BlendOpColor", sourceColor = "_BlendSrcColor", targetColor = "_BlendDstColor";
  PropertyId alphaOperation = "_BlendOpAlpha", sourceAlpha = "_BlendSrcAlpha", targetAlpha = "_BlendDstAlpha";
  PropertyId cull = "_Cull", depthWrite = "_ZWrite", colorMask = "_ColorMask";
  PropertyId stencil = "_Stencil", stencilOperation = "_StencilOp", stencilComparison = "_StencilComp";
  PropertyId stencilReadMask = "_StencilReadMask", stencilWriteMask = "_StencilWriteMask";
};

const Ids& Id() {
  static const Ids ids;
  return ids;
}

// Looks in the batch's overrides first, then in its material, and gives the fallback if neither
// has the property. Quads may come without either.
template <class T>
T ValueOf(const DrawList::Batch& batch, PropertyId id, T fallback = {}) {
  const T* value = batch.overrides ? batch.overrides->Find<T>(id) : nullptr;
  if (!value && batch.material) value = batch.material->Properties().Find<T>(id);
  return value ? *value : fallback;
}

// Properties hold render states as floats, so the fallback makes the round trip through float and
// the result is cast back to an integer.
template <class State>
int StateOf(const DrawList::Batch& batch, PropertyId id, State fallback) {
  return SaturatingCast(ValueOf(batch, id, static_cast<float>(static_cast<int>(fallback))));
}

/// Whether a program compiled or prepared is the shader's with those keywords, in order, and switches.
auto IsProgramOf(int shaderId, const std::vector<std::string>& keywords, Shader::SwitchSet on) {
  // The predicate refers to the keywords without copying them, so they must outlive it. It
  // compares them in order: [A, B] does not match [B, A], which is why PrepareNext sorts the
  // listed ones.
  return [shaderId, &keywords, on](const auto& entry) {
    return entry.shaderId == shaderId && entry.switches == on && entry.keywords == keywords;
  };
}

const void* BufferOffset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

void SetEnabled(GLenum capability, bool isEnabled) { isEnabled ? glEnable(capability) : glDisable(capability); }

// One call has one matrix, one set of uniforms and one vertex layout, so these must be equal
// before meshes can be joined. Overrides are compared by content where both batches have them;
// otherwise both must have none. A batch of quads has no mesh and is never joined.
bool AreDrawnAlike(const DrawList::Batch& a, const DrawList::Batch& b) {
  return a.mesh && b.mesh && a.material == b.material && a.stencil == b.stencil && a.toWorld == b.toWorld &&
         a.texCoordCount == b.texCoordCount && std::ranges::equal(a.mesh->Layout(), b.mesh->Layout()) &&
         (a.overrides && b.overrides ? *a.overrides == *b.overrides : a.overrides == b.overrides);
}

/// The first batch, and those after it that can share its call.
std::span<const DrawList::Batch> FirstRun(std::span<const DrawList::Batch> batches) {
  // The first batch is always taken, so Draw moves on even if that batch is of quads or already at
  // the vertex limit. A mesh that would take the sum past the limit ends the run before it is
  // counted, since the joined indices have to fit in 16 bits.
  size_t count = 1;
  int vertices = batches.front().mesh ? batches.front().mesh->VertexCount() : 0;
  for (; count < batches.size() && AreDrawnAlike(batches.front(), batches[count]); ++count) {
    vertices += batches[count].mesh->VertexCount();
    if (vertices > Mesh::MaxVertexCount) break;
  }
  return batches.first(count);
}

// Owns one texture name, and remembers the wrap and filter last set on it so that Bind can skip
// setting them again. Its destructor calls OpenGL, so the last owner must let go while the context
// is current.
struct GlTexture {
  GLuint name = 0;
  std::optional<std::pair<WrapMode, FilterMode>> sampling;

  GlTexture() { glGenTextures(1, &name); }
  ~GlTexture() { glDeleteTextures(1, &name); }
};

}  // namespace

GlDevice::GlDevice() {
  _white.SetPixels(Bitmap({1, 1}, Pixel::From(Color::White())));
  glGenBuffers(BufferCount, _buffers.data());
  glGenVertexArrays(1, &_meshArray);
  glGenVertexArrays(1, &_quadArray);
  // The vertex array records the index buffer and the attribute pointers bound while it is
  // current. It must therefore be bound first, and binding it again is enough to draw quads.
  glBindVertexArray(_quadArray);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[QuadIndices]);
  glBindBuffer(GL_ARRAY_BUFFER, _buffers[QuadVertices]);
  for (GLuint location = 0; location < 3; ++location) glEnableVertexAttribArray(location);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(QuadVertex), BufferOffset(offsetof(QuadVertex, position)));
  // Normalized, so that a colour byte of 255 reaches the shader as 1.0.
  glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(QuadVertex), BufferOffset(offsetof(QuadVertex, color)));
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(QuadVertex), BufferOffset(offsetof(QuadVertex, uv)));
  // Blending, the winding of front faces and the depth comparison are set once here and not again
  // for each batch, so other code that changes them in this context must put them back.
  glEnable(GL_BLEND);
  glFrontFace(GL_CW);
  glDepthFunc(GL_LEQUAL);
  glGenFramebuffers(1, &_copyFramebuffer);
}

// Members are destroyed after this body, and the white texture's device copy is among them, so the
// context must stay current until the whole destructor has run.
GlDevice::~GlDevice() {
  glDeleteVertexArrays(1, &_quadArray);
  glDeleteVertexArrays(1, &_meshArray);
  glDeleteBuffers(BufferCount, _buffers.data());
  glDeleteFramebuffers(1, &_copyFramebuffer);
}

void GlDevice::Clear(const Viewport& viewport, Color background) {
  glViewport(viewport.origin.x, viewport.origin.y, viewport.size.x, viewport.size.y);
  // glClear obeys the colour mask, and the last batch drawn may have left some channels off.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClearColor(background.r, background.g, background.b, 1);
  // The viewport does not limit a clear. Depth and stencil are left to SetRenderState, which
  // clears them when a list first needs them.
  glClear(GL_COLOR_BUFFER_BIT);
}

int GlDevice::Draw(std::span<const DrawList> lists) {
  // Must come before any batch is drawn, because DrawQuads only points into what is uploaded here.
  UploadQuads(lists);
  int calls = 0;
  for (int listStart = 0; const DrawList& list : lists) {
    // Forgetting both buffers at each list makes its first use of them clear what an earlier list
    // left there.
    _hasDepth = false;
    _hasStencil = false;
    for (auto rest = list.Batches(); !rest.empty(); ++calls) {
      const auto run = FirstRun(rest);
      rest = rest.subspan(run.size());
      const DrawList::Batch batch = run.size() == 1 ? run.front() : Join(run);
      SetRenderState(batch);
      batch.mesh ? DrawMesh(batch, list.GetView()) : DrawQuads(batch, list.GetView(), listStart);
    }
    // Four vertices make a quad. If the first list has 8 vertices and the second 12, the second
    // begins at quad 2 and a third would begin at quad 5.
    listStart += static_cast<int>(list.Vertices().size() / 4);
  }
  return calls;
}

// Copies the vertices of all the meshes into one and shifts their indices to match. The result
// points to the shared _joined mesh, so it must be drawn before the next run is joined.
DrawList::Batch GlDevice::Join(std::span<const DrawList::Batch> batches) {
  int vertexCount = 0;
  for (const DrawList::Batch& batch : batches) vertexCount += batch.mesh->VertexCount();
  _joined.SetLayout(batches.front().mesh->Layout(), vertexCount);

  PooledList<uint16_t> indices;
  for (int first = 0; const DrawList::Batch& batch : batches) {
    for (int stream = 0; stream < Mesh::StreamCount; ++stream) {
      // Strides count floats, so a mesh that starts at vertex 100 in a stream of stride 5 is
      // copied to float 500. AreDrawnAlike has made sure that the layouts, and with them the
      // strides, agree.
      std::ranges::copy(batch.mesh->Stream(stream), _joined.Stream(stream).begin() + first * _joined.Stride(stream));
    }
    for (const uint16_t index : batch.mesh->Indices().subspan(batch.subMesh.firstIndex, batch.subMesh.indexCount)) {
      // After a mesh of 100 vertices, index 3 of the next one becomes 103.
      indices.push_back(first + index);
    }
    // Whole meshes are copied even where a batch draws only part of the indices, so the shift
    // grows by the full vertex count.
    first += batch.mesh->VertexCount();
  }
  _joined.SetIndices(indices);

  // Material, overrides, stencil and matrix can come from the first batch because they are equal
  // in the whole run. Its index range cannot, as it refers to its own mesh.
  DrawList::Batch joined = batches.front();
  joined.mesh = &_joined;
  joined.subMesh = _joined.SubMeshes().front();
  return joined;
}

void GlDevice::UploadQuads(std::span<const DrawList> lists) {
  size_t count = 0;
  for (const DrawList& list : lists) count += list.Vertices().size();
  if (count == 0) return;
  // The index buffer written at the end is reached through this vertex array, so it must be bound
  // even when only the vertices change.
  glBindVertexArray(_quadArray);
  glBindBuffer(GL_ARRAY_BUFFER, _buffers[QuadVertices]);
  // One storage for the whole frame: new storage between two calls has the driver redo part of its work for the first.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(QuadVertex)), nullptr, GL_STREAM_DRAW);
  for (size_t offset = 0; const DrawList& list : lists) {
    const auto bytes = std::as_bytes(list.Vertices());
    if (bytes.empty()) continue;
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(offset), std::ssize(bytes), bytes.data());
    offset += bytes.size();
  }
  // The index pattern is the same for every quad, so it is rebuilt only when there are more quads
  // than it covers.
  if (count / 4 <= _quadCapacity) return;

  // Room for twice the quads at hand, and at least 1024. With 6000 vertices, or 1500 quads, it
  // covers 3000, so a slowly growing scene does not rebuild it each frame.
  _quadCapacity = std::max<size_t>(1024, count / 2);
  std::vector<GLuint> indices;
  for (GLuint first = 0; first < _quadCapacity * 4; first += 4) {
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(std::span(indices))), indices.data(), GL_STATIC_DRAW);
}

void GlDevice::DrawQuads(const DrawList::Batch& batch, const View& view, int listStart) {
  // A batch that changes the stencil needs the program that discards faint texels, or the whole
  // quad would be marked instead of the image's shape.
  SetUniforms(QuadProgram(batch.stencil.operation != StencilOperation::Keep), batch, view);
  glBindVertexArray(_quadArray);
  // If the list starts at quad 2 and the batch at its quad 3, the indices start at quad 5, which
  // is index 30 and byte 120.
  glDrawElements(GL_TRIANGLES, batch.quadCount * 6, GL_UNSIGNED_INT,
                 BufferOffset((listStart + batch.firstQuad) * 6 * sizeof(GLuint)));
}

// A batch with a mesh must have a material. Without a shader or a valid program nothing is drawn.
void GlDevice::DrawMesh(const DrawList::Batch& batch, const View& view) {
  if (!batch.material->GetShader()) return;
  const Shader& shader = *batch.material->GetShader();
  const Shader::SwitchSet on = shader.SwitchesOn(batch.material->Properties(), batch.overrides);
  const GlProgram& program = ProgramFor(shader, batch.material->Keywords(), on);
  if (!program.IsValid()) return;
  SetUniforms(program, batch, view);
  UploadMesh(*batch.mesh);
  // UploadMesh has switched on all that the layout holds, so this must follow it. Coordinates
  // beyond those the batch reads are switched off again.
  for (int index = batch.texCoordCount; index < Mesh::TexCoordCount; ++index) {
    glDisableVertexAttribArray(static_cast<GLuint>(VertexAttribute::TexCoord0) + index);
  }
  glDrawElements(GL_TRIANGLES, batch.subMesh.indexCount, GL_UNSIGNED_SHORT,
                 BufferOffset(batch.subMesh.firstIndex * sizeof(uint16_t)));
}

void GlDevice::UploadMesh(const Mesh& mesh) {
  glBindVertexArray(_meshArray);
  // All meshes share one vertex array, so attributes of the mesh drawn before would stay on and
  // read from buffers that no longer match.
  for (GLuint location = 0; location <= static_cast<GLuint>(VertexAttribute::Normal); ++location) {
    glDisableVertexAttribArray(location);
  }
  // A disabled attribute reads this constant, so a mesh without colours is drawn in white.
  glVertexAttrib4f(static_cast<GLuint>(VertexAttribute::Color), 1, 1, 1, 1);
  for (int stream = 0; stream < Mesh::StreamCount; ++stream) {
    if (mesh.Stride(stream) == 0) continue;
    glBindBuffer(GL_ARRAY_BUFFER, _buffers[FirstMeshStream + stream]);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(std::as_bytes(mesh.Stream(stream))), mesh.Stream(stream).data(),
                 GL_STREAM_DRAW);
    for (const VertexChannel& channel : mesh.Layout()) {
      if (channel.stream != stream) continue;
      const auto location = static_cast<GLuint>(channel.attribute);
      glEnableVertexAttribArray(location);
      // Strides and offsets count floats and OpenGL wants bytes: a stride of 5 is 20 bytes, and a
      // channel at offset 3 starts at byte 12.
      glVertexAttribPointer(location, channel.dimension, GL_FLOAT, GL_FALSE, mesh.Stride(stream) * sizeof(float),
                            BufferOffset(mesh.Offset(channel) * sizeof(float)));
    }
  }
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[MeshIndices]);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(mesh.Indices())), mesh.Indices().data(),
               GL_STREAM_DRAW);
}

const GlProgram& GlDevice::QuadProgram(bool isMask) {
  std::optional<GlProgram>& program = isMask ? _maskProgram : _quadProgram;
  if (program) return *program;
  // A driver may refuse a binary that it gave out before. The program is then replaced below by
  // one compiled from source.
  if (isMask && _maskBinary) {
    program.emplace(*_maskBinary);
    _maskBinary.reset();
    if (program->IsValid()) return *program;
  }
  const std::vector<std::string> keywords(isMask ? 1 : 0, "MASK");
  program.emplace("for quads", QuadShader, keywords);
  if (_isPrepared) ReportLate(fmt::format("for quads with the keywords [{}]", fmt::join(keywords, " ")));
  return *program;
}

// Tries the programs already made, then the prepared binaries, then compiles. The references it
// gives out stay good as others are added because _variants is a linked list.
const GlProgram& GlDevice::ProgramFor(const Shader& shader, const std::vector<std::string>& keywords,
                                      Shader::SwitchSet on) {
  const auto isIt = IsProgramOf(shader.InstanceId(), keywords, on);
  if (const auto known = std::ranges::find_if(_variants, isIt); known != _variants.end()) return known->program;
  if (const auto prepared = std::ranges::find_if(_prepared, isIt); prepared != _prepared.end()) {
    const Variant& loaded = _variants.emplace_back(shader.InstanceId(), keywords, on, prepared->binary);
    // The binary is dropped whether or not it loads, so a refused one is not tried again.
    _prepared.erase(prepared);
    if (loaded.program.IsValid()) return loaded.program;
    _variants.pop_back();
  }
  // A program that fails to compile stays in the list as well, so it is compiled and reported once
  // rather than at each draw.
  const GlProgram& program = _variants.emplace_back(shader, keywords, on).program;
  if (_isPrepared) {
    ReportLate(fmt::format("{} with the keywords [{}] and the switches [{}]", shader.Name(), fmt::join(keywords, " "),
                           fmt::join(shader.NamesOf(on), " ")));
  }
  return program;
}

// Does at most one compile a call, so the caller can spread the work over frames. _preparedCount
// keeps the place between calls: steps 0 and 1 are the quads' own programs, and with three listed
// variants step 4 is the last of them. Steps with nothing to compile are passed over within the
// same call.
bool GlDevice::PrepareNext(const ShaderVariants* list) {
  constexpr size_t OwnCount = 2;
  const size_t count = OwnCount + (list ? list->Variants().size() : 0);
  while (!_isPrepared && _preparedCount < count) {
    const size_t step = _preparedCount++;
    if (step == 0) {
      if (_quadProgram) continue;
      QuadProgram(false);
      return true;
    }
    if (step == 1) {
      if (_maskProgram || _maskBinary) continue;
      // Few screens have masks, so the mask's program waits as a binary too.
      GlProgram::Binary binary = QuadProgram(true).ToBinary();
      // Where the driver gives out no binary, the compiled program itself is kept.
      if (!binary.bytes.empty()) {
        _maskProgram.reset();
        _maskBinary = std::move(binary);
      }
      return true;
    }
    const ShaderVariants::Variant& variant = list->Variants()[step - OwnCount];
    if (!variant.shader) continue;
    std::vector<std::string> keywords = variant.keywords;
    std::ranges::sort(keywords);
    const std::optional<Shader::SwitchSet> named = variant.shader->SwitchesNamed(variant.switches);
    // A switch that the shader does not have would match no draw, so the entry is reported with
    // the names that it could use and then skipped.
    if (!named) {
      Console::Warning(fmt::format("Shaders/Variants lists the switches [{}] for {}, whose switches are [{}]",
                                   fmt::join(variant.switches, " "), variant.shader->Name(),
                                   fmt::join(variant.shader->NamesOf(~Shader::SwitchSet{0}), " ")));
      continue;
    }
    const Shader::SwitchSet on = *named;
    const auto isIt = IsProgramOf(variant.shader->InstanceId(), keywords, on);
    // Passes over what is listed twice or was already compiled by a draw during the preparation.
    if (std::ranges::any_of(_variants, isIt) || std::ranges::any_of(_prepared, isIt)) continue;
    GlProgram::Binary binary = _variants.emplace_back(*variant.shader, keywords, on).program.ToBinary();
    // Without a binary the program stays in _variants, where ProgramFor finds it.
    if (binary.bytes.empty()) return true;
    // Until it is drawn, the binary takes much less memory than the program.
    _variants.pop_back();
    _prepared.push_back({variant.shader->InstanceId(), std::move(keywords), on, std::move(binary)});
    return true;
  }
  // The compiler is released only the first time. From then on each call gives false, even for a
  // longer list.
  if (!std::exchange(_isPrepared, true)) glReleaseShaderCompiler();
  return false;
}

void GlDevice::ReportLate(std::string_view program) {
  // The compiler would otherwise keep megabytes of built-in functions for programs that are not coming.
  glReleaseShaderCompiler();
  ++_lateCompileCount;
  Console::Warning(
      fmt::format("The shader {} was compiled when it was first drawn; list it in Shaders/Variants to compile it "
                  "before play",
                  program));
}

void GlDevice::SetUniforms(const GlProgram& program, const DrawList::Batch& batch, const View& view) {
  // The glUniform calls act on the program in use, so this comes first.
  program.Use();
  GLint unit = 0;
  for (const auto& [id, location, type] : program.Uniforms()) {
    // Any matrix other than the two of the view receives the batch's own transform.
    if (type == GL_FLOAT_MAT4) {
      const Matrix4& matrix = id == Id().worldToView  ? view.worldToView
                              : id == Id().viewToClip ? view.viewToClip
                                                      : batch.toWorld;
      glUniformMatrix4fv(location, 1, GL_FALSE, &matrix[0].x);
    } else if (type == GL_FLOAT) {
      glUniform1f(location, id == Id().time ? static_cast<float>(Clock::Time()) : ValueOf<float>(batch, id));
    } else if (type == GL_INT) {
      glUniform1i(location, StateOf(batch, id, 0));
    } else if (type == GL_FLOAT_VEC4) {
      const auto value = ValueOf<Vector4>(batch, id);
      glUniform4f(location, value.x, value.y, value.z, value.w);
    } else if (type == GL_SAMPLER_2D) {
      // A texture set on the batch goes to every sampler of the program. Otherwise each sampler
      // looks up its own property, and white stands in for none, which leaves the tint unchanged.
      Texture* texture = batch.texture ? batch.texture : ValueOf<Handle<Texture>>(batch, id).Get();
      // Bind, and any upload it starts, binds to the active unit, so the unit must be chosen
      // before it or an earlier sampler would lose its texture.
      glActiveTexture(GL_TEXTURE0 + unit);
      Bind(texture ? *texture : _white);
      glUniform1i(location, unit++);
    }
  }
}

void GlDevice::SetRenderState(const DrawList::Batch& batch) {
  const Ids& id = Id();
  const auto factor = [&](PropertyId property, BlendFactor fallback) {
    return BlendFactors.at(StateOf(batch, property, fallback));
  };
  glBlendEquationSeparate(BlendOperations.at(StateOf(batch, id.colorOperation, 0)),
                          BlendOperations.at(StateOf(batch, id.alphaOperation, 0)));
  // The defaults suit colours already multiplied by alpha: red 0.3 at alpha 0.5 over red 0.8 gives
  // 0.3 + 0.8 * 0.5 = 0.7.
  glBlendFuncSeparate(factor(id.sourceColor, BlendFactor::One), factor(id.targetColor, BlendFactor::OneMinusSrcAlpha),
                      factor(id.sourceAlpha, BlendFactor::One), factor(id.targetAlpha, BlendFactor::OneMinusSrcAlpha));

  const auto cull = static_cast<CullMode>(StateOf(batch, id.cull, CullMode::Off));
  SetEnabled(GL_CULL_FACE, cull != CullMode::Off);
  glCullFace(cull == CullMode::Front ? GL_FRONT : GL_BACK);

  const int colors = StateOf(batch, id.colorMask, batch.stencil.writesColor ? 15 : 0);
  // A value of 14 is 1110 in binary, so it writes red, green and blue but not alpha.
  glColorMask(colors >> 3 & 1, colors >> 2 & 1, colors >> 1 & 1, colors & 1);

  // Most views need neither depth nor stencil, so each buffer is cleared and tested only from its first use on.
  const bool writesDepth = StateOf(batch, id.depthWrite, 0) != 0;
  // Must be set before the clear, which has no effect on depth while depth writes are off.
  glDepthMask(writesDepth);
  if (writesDepth && !std::exchange(_hasDepth, true)) glClear(GL_DEPTH_BUFFER_BIT);
  // Once something in the list has written depth, the batches after it are tested too, even those
  // that write none.
  SetEnabled(GL_DEPTH_TEST, _hasDepth);

  const int comparison = StateOf(batch, id.stencilComparison, batch.stencil.comparison);
  SetEnabled(GL_STENCIL_TEST, comparison != 0);
  if (comparison == 0) return;
  if (!std::exchange(_hasStencil, true)) {
    // The clear obeys the write mask, so all bits are opened first. The batch's own mask is set at
    // the end.
    glStencilMask(255);
    glClear(GL_STENCIL_BUFFER_BIT);
  }
  glStencilFunc(Comparisons.at(comparison), StateOf(batch, id.stencil, batch.stencil.reference),
                StateOf(batch, id.stencilReadMask, batch.stencil.readMask));
  // The operation applies only where both the stencil and the depth test pass.
  glStencilOp(GL_KEEP, GL_KEEP, StencilOperations.at(StateOf(batch, id.stencilOperation, batch.stencil.operation)));
  glStencilMask(StateOf(batch, id.stencilWriteMask, batch.stencil.writeMask));
}

// Creates the device copy if there is none, then sends the waiting patches and after them the
// waiting copies, so a copy wins where both cover the same pixels.
void GlDevice::Upload(Texture& texture) {
  const bool isNew = !texture._onDevice;
  // A texture that is new to the device and has nothing waiting is redrawn first, before its
  // patches are read below.
  if (isNew && texture._patches.empty() && texture._copies.empty() && texture._redraw) texture.Redraw();
  if (isNew) texture._onDevice = std::make_shared<GlTexture>();
  const GLuint name = static_cast<GlTexture*>(texture._onDevice.get())->name;
  glBindTexture(GL_TEXTURE_2D, name);
  // This storage cannot be resized, so it is made once and later changes only write into it.
  if (isNew) glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, texture.Size().x, texture.Size().y);

  // Taking the list out leaves the texture's own one empty, so each patch is sent once.
  for (const auto& [origin, bitmap] : std::exchange(texture._patches, {})) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, origin.x, origin.y, bitmap.size.x, bitmap.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
  }
  if (texture._copies.empty()) return;

  GLint reading = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
  for (const auto& [from, fromOrigin, size, origin] : std::exchange(texture._copies, {})) {
    // The source may have patches and copies of its own waiting, which must arrive first. This
    // call binds another texture and may change the read framebuffer, so both are bound again for
    // each copy.
    Upload(*from);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _copyFramebuffer);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                           static_cast<GlTexture*>(from->_onDevice.get())->name, 0);
    glBindTexture(GL_TEXTURE_2D, name);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, origin.x, origin.y, fromOrigin.x, fromOrigin.y, size.x, size.y);
  }
  // Detached so that the framebuffer does not keep a deleted texture's memory alive.
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
}

Bitmap GlDevice::ReadPixels(Texture& texture, PixelSize origin, PixelSize size) {
  // Makes sure that the texture exists on the device and that waiting changes are part of what is
  // read.
  Upload(texture);
  Bitmap pixels(size);
  GLint reading = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _copyFramebuffer);
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                         static_cast<GlTexture*>(texture._onDevice.get())->name, 0);
  glReadPixels(origin.x, origin.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.pixels.data());
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
  // Whoever was reading from a framebuffer of their own finds it bound as before.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
  return pixels;
}

void GlDevice::Bind(Texture& texture) {
  texture._lastDrawn = Clock::FrameCount();
  Upload(texture);
  GlTexture& onDevice = *static_cast<GlTexture*>(texture._onDevice.get());
  const std::pair sampling(texture.Wrap(), texture.Filter());
  // The sampling parameters belong to the texture, so they are set only when they differ from the
  // last ones. A new texture has none recorded and gets them at its first bind.
  if (std::exchange(onDevice.sampling, sampling) == sampling) return;
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, WrapModes.at(static_cast<size_t>(texture.Wrap())));
  }
  for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
    glTexParameteri(GL_TEXTURE_2D, filter, texture.Filter() == FilterMode::Point ? GL_NEAREST : GL_LINEAR);
  }
}

}  // namespace Engine
