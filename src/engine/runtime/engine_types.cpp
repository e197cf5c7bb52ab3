/*
 * Builds one table that names the engine's own scene, drawing, canvas, physics, animation and
 * sound types, under the name "Engine". `Runtime` adds it to `TypeTables` before the tables of the
 * program.
 */
#include "engine/runtime/engine_types.h"

#include "engine/animation/clip_player.h"
#include "engine/animation/sprite_animator.h"
#include "engine/assets/layers.h"
#include "engine/assets/template.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system_renderer.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Engine {

const TypeTable& EngineTypes() {
  // Built on the first call and kept until the process exits. The reference therefore stays valid
  // from one `Runtime` to the next, and each of them registers the same table again after the
  // process's state has been reset.
  static const auto table = TypeTable::Of<
      // Scenes and assets
      SceneObject, Transform, RectTransform, Layers, Template,
      // Drawing
      Camera, Material, Mesh, MeshRenderer, Shader, ShaderVariants, Sprite, SpriteRenderer, Texture,
      // Canvas
      Button, Canvas, CanvasGroup, CanvasRenderer, CanvasScaler, Graphic, GraphicRaycaster, HorizontalLayoutGroup,
      Image, Mask, Text,
      // Physics
      BoxCollider, ChainCollider, CircleCollider, PhysicsMaterial, PhysicsSettings, PolygonCollider, RigidBody,
      // Motion and sound
      AnimationClip, ClipPlayer, SpriteAnimator, ParticleSystem, ParticleSystemRenderer, AudioClip, AudioSource>(
      "Engine");
  return table;
}

}  // namespace Engine
