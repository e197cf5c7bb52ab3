/*
 * Builds the scene from templates at the layout's positions and drives it one fixed step at a
 * time. The moving pieces count their own physics steps to know what is due: enemies follow a
 * path, and balls are thrown in again when their turn comes. Balls add their contacts to a tally
 * in the process state, from which HitCounter refreshes the label.
 */
#include "reference_scene.h"

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/core/process_state.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/text.h"
#include "main/program.h"
#include "reference_layout.h"

namespace Bench {
namespace {

using namespace Engine;

struct Tally {
  int hits = 0;
};

/// Something that the layout moves on every step.
class Piece : public Component {
 public:
  static void Describe(TypeBuilder<Piece>& type) { type.Base<Component>(); }

  int index = 0;

 protected:
  void OnCreated() override { _body = Owner().GetComponent<RigidBody>(); }

  Handle<RigidBody> _body;
  int _step = 0;
};

class Enemy final : public Piece {
 public:
  static void Describe(TypeBuilder<Enemy>& type) { type.Base<Piece>(); }

 private:
  // Step 0 is where the constructor placed the enemy, so the count goes up before it is used.
  void OnPhysicsStep() override { _body->SetPosition(Layout::EnemyPosition(index, ++_step)); }
};

class Ball final : public Piece, public IContactListener {
 public:
  static void Describe(TypeBuilder<Ball>& type) { type.Base<Piece>(); }

  void OnContactBegin(const Contact& contact) override {
    const auto other = contact.other.Owner().GetComponent<Ball>();
    // Two balls that meet count as one hit, taken by the lower index: of balls 1 and 3, only ball
    // 1 adds it.
    if (!other || other->index > index) ++ProcessState<Tally>().hits;
  }

 private:
  void OnPhysicsStep() override {
    // Ball 2 is thrown at steps 96, 336 and so on; ball 0 first at 240, as the count begins at 1.
    if (!Layout::IsThrown(index, ++_step)) return;
    _body->SetPosition(Layout::BallStart(index));
    _body->SetVelocity(Layout::BallVelocity(index));
  }
};

class HitCounter final : public Component {
 public:
  static void Describe(TypeBuilder<HitCounter>& type) { type.Base<Component>(); }

 private:
  void OnFrame() override {
    const int hits = ReferenceScene::HitCount();
    // The text is set only when the count has changed since the last frame.
    if (std::exchange(_shown, hits) != hits) Owner().GetComponent<Text>()->SetText(std::to_string(hits));
  }

  int _shown = 0;
};

SceneObject& Place(std::string_view path, Vector2 position) {
  SceneObject& object = Instantiate(Assets::Load<Template>(path)->Root());
  object.GetTransform().SetPosition(position);
  return object;
}

}  // namespace

ReferenceScene::ReferenceScene(Drawing drawing)
    : _host({.assetFolders = {BENCH_ASSET_FOLDER, Brackle::DefaultAssetFolder()}}) {
  if (drawing == Drawing::On) _host.AddDisplay(Layout::Window);
  Place("Reference/Field", {}).Find("Canvas/Hits")->AddComponent<HitCounter>();
  for (int i = 0; i < Layout::PegCount; ++i) Place("Reference/Peg", Layout::PegPosition(i));
  for (int i = 0; i < Layout::EnemyCount; ++i) {
    Place("Reference/Enemy", Layout::EnemyPosition(i, 0)).AddComponent<Enemy>().index = i;
  }
  for (int i = 0; i < Layout::BallCount; ++i) {
    Place("Reference/Ball", Layout::BallStart(i)).AddComponent<Ball>().index = i;
  }
}

void ReferenceScene::RunFrame() {
  // Time moves on by 1/60 s before the frame runs, however long the last one really took.
  _host.Advance(Layout::Step);
  _runtime.RunFrame();
}

int ReferenceScene::HitCount() { return ProcessState<Tally>().hits; }

}  // namespace Bench
