#include "engine/render/graphics.h"

#include <algorithm>
#include <functional>
#include <set>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/pooled_list.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/gl/gl_device.h"
#include "engine/render/rasteriser.h"
#include "engine/render/text_layout.h"
#include "engine/scene/active_list.h"

namespace Engine::Graphics {
namespace {

struct Label {
  Rect area;
  std::string text;
  float size;
  Color color;
};

struct Frame {
  std::vector<Label> labels;
  /// One for each camera, and the screen's last.
  std::vector<DrawList> lists;
  int drawCalls = 0;
  int64_t drawnCount = 0;
  bool isPreparing = true;
  /// Whether the last frame was drawn. The pictures made ahead are taken in only then.
  bool isDrawing = false;
  int lateCompileCount = 0;
  std::optional<Viewport> viewport;
  /// What is to be prepared once the first frame has been drawn.
  std::vector<std::pair<Handle<SceneObject>, PrepareFor>> waiting;
  /// What has been prepared for objects, while some of it is still on its way.
  std::vector<std::pair<Handle<SceneObject>, std::vector<Atlas::Key>>> prepared;
};

View ViewThrough(const Camera& camera, const Viewport& viewport) {
  // A perspective camera has no one scale: sprites are made sharp for the plane z = 0.
  const float halfHeight = camera.HalfHeightAt(std::abs(camera.GetTransform().Position().z));
  return {&camera, camera.WorldToView(), camera.ViewToClip(),
          static_cast<float>(viewport.size.y) / (2 * std::max(halfHeight, 0.01f))};
}

View ViewOfScreen(const Viewport& viewport) {
  const Vector2 size = Application::GetScreen().size;
  return {nullptr, Matrix4(1), glm::orthoLH_NO(0.0f, size.x, 0.0f, size.y, -1000.0f, 1000.0f),
          static_cast<float>(viewport.size.y) / size.y};
}

void Collect(DrawList& list, const View& view) {
  struct Entry {
    std::tuple<int, int, int> order;
    Drawable* drawable;
  };
  PooledList<Entry> entries;
  ActiveList<Drawable>::ForEach([&](Drawable& drawable) {
    if (!drawable.IsSeenIn(view)) return;
    entries.push_back({{drawable.SortingOrder(), drawable.RenderQueue(), drawable.InstanceId()}, &drawable});
  });
  std::ranges::sort(entries, {}, &Entry::order);
  list.Begin(view);
  for (const Entry& entry : entries) entry.drawable->Deliver("Draw", [&] { entry.drawable->Draw(list); });
}

void CollectLabels(Frame& frame, DrawList& list) {
  PooledList<Quad> quads;
  for (const Label& label : frame.labels) {
    AppendText(quads, label.text, {.size = label.size, .alignment = {0, 1}, .outlineWidth = label.size / 12},
               label.color, Matrix4(1), label.area, list.GetView().pixelsPerUnit);
  }
  list.Add(quads);
}

/// Withdraws what was prepared in the batches that `isLeft` picks, unless a batch that stays still needs it.
void WithdrawBatches(Frame& frame, const std::function<bool(const Handle<SceneObject>&)>& isLeft) {
  const auto left = std::ranges::partition(frame.prepared, [&](const auto& batch) { return !isLeft(batch.first); });
  if (left.empty()) return;
  std::set<Atlas::Key> needed;
  for (auto batch = frame.prepared.begin(); batch != left.begin(); ++batch) {
    needed.insert(batch->second.begin(), batch->second.end());
  }
  Atlas& atlas = Atlas::Current();
  for (const auto& batch : left) {
    for (const Atlas::Key key : batch.second) {
      if (!needed.contains(key)) atlas.Withdraw(key);
    }
  }
  frame.prepared.erase(left.begin(), left.end());
}

/// What was prepared for objects that have gone will not be shown, and stops being made unless another still needs it,
/// so that the thread turns to what is.
void WithdrawWhatIsGone(Frame& frame) {
  Atlas& atlas = Atlas::Current();
  std::erase_if(frame.prepared, [&](const auto& batch) {
    return std::ranges::none_of(batch.second, [&](Atlas::Key key) { return atlas.IsPreparing(key); });
  });
  WithdrawBatches(frame, [](const Handle<SceneObject>& part) { return !part; });
}

void Draw(Frame& frame, const Viewport& viewport) {
  PooledList<Camera*> cameras;
  ActiveList<Camera>::ForEach([&](Camera& camera) { cameras.push_back(&camera); });
  std::ranges::sort(cameras, {}, [](const Camera* camera) { return std::pair(camera->depth, camera->InstanceId()); });

  ProcessState<Frame>().viewport = viewport;
  WithdrawWhatIsGone(frame);
  GlDevice& device = ProcessState<GlDevice>();
  Atlas::Current().BeginFrame(viewport.size, device);
  // Every list is made before anything is drawn. The pictures that making them adds to the atlas then reach the device
  // before the frame draws with their textures, which would have the driver finish first what it had been given.
  frame.lists.resize(cameras.size() + 1);
  for (size_t index = 0; index < cameras.size(); ++index) {
    Collect(frame.lists[index], ViewThrough(*cameras[index], viewport));
  }
  DrawList& screen = frame.lists.back();
  Collect(screen, ViewOfScreen(viewport));
  CollectLabels(frame, screen);
  device.Clear(viewport, cameras.empty() ? Color::Black() : cameras.front()->background);
  frame.drawCalls = device.Draw(frame.lists);

  // The first frame is left quick, so that something is on the screen soon.
  if (frame.isPreparing && ++frame.drawnCount > 1) {
    frame.isPreparing = device.PrepareNext(ShaderVariants::Find().Get());
  }
  frame.lateCompileCount = device.LateCompileCount();
  for (const auto& [part, use] : std::exchange(frame.waiting, {})) {
    if (part) Prepare(*part, use);
  }
}

}  // namespace

void DrawLabel(const Rect& area, std::string text, float size, Color color) {
  ProcessState<Frame>().labels.push_back({area, std::move(text), size, color});
}

void Prepare(SceneObject& part, PrepareFor use) {
  Frame& frame = ProcessState<Frame>();
  const std::optional<Viewport>& viewport = frame.viewport;
  if (!viewport) {
    frame.waiting.emplace_back(&part, use);
    return;
  }
  Atlas& atlas = Atlas::Current();
  atlas.TakePreparedKeys();
  std::vector<View> views{ViewOfScreen(*viewport)};
  ActiveList<Camera>::ForEach([&](const Camera& camera) { views.push_back(ViewThrough(camera, *viewport)); });
  const auto prepare = [&views, use](const SceneObject& object, const SceneObject& drawn) {
    for (const auto& component : object.Components()) {
      const auto* drawable = dynamic_cast<const Drawable*>(component.get());
      if (!drawable) continue;
      for (const View& view : views) {
        if (drawable->IsSeenIn(view)) drawable->Prepare(view, drawn, use);
      }
    }
  };
  // What draws it from above, as a canvas does.
  for (const SceneObject* above = part.Parent().Get(); above; above = above->Parent().Get()) prepare(*above, part);
  const auto below = [&](const auto& self, const SceneObject& object) -> void {
    prepare(object, object);
    for (const auto& child : object.Children()) {
      if (child->IsActive() || use == PrepareFor::Later) self(self, *child);
    }
  };
  below(below, part);
  if (std::vector<Atlas::Key> keys = atlas.TakePreparedKeys(); !keys.empty()) {
    frame.prepared.emplace_back(&part, std::move(keys));
  }
}

void Withdraw(const SceneObject& part) {
  WithdrawBatches(ProcessState<Frame>(), [&](const Handle<SceneObject>& prepared) {
    for (const SceneObject* object = prepared.Get(); object; object = object->Parent().Get()) {
      if (object == &part) return true;
    }
    return false;
  });
}

bool IsPreparing() {
  const Frame& frame = ProcessState<Frame>();
  return frame.isDrawing && (!frame.waiting.empty() || !Rasteriser::Current().IsIdle());
}

int DrawCallCount() { return ProcessState<Frame>().drawCalls; }

int LateShaderCompileCount() { return ProcessState<Frame>().lateCompileCount; }

void DrawFrame(Display* display) {
  Frame& frame = ProcessState<Frame>();
  const auto viewport = display ? display->BeginFrame() : std::nullopt;
  frame.isDrawing = viewport.has_value();
  if (viewport) {
    try {
      Draw(frame, *viewport);
    } catch (...) {
      Application::Report(std::current_exception(), "drawing");
    }
    display->Present();
  } else if (!display) {
    frame.waiting.clear();
  }
  frame.labels.clear();
}

}  // namespace Engine::Graphics
