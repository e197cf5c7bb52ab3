#pragma once

#include <string_view>
#include <vector>

#include "app/kesto.h"
#include "engine/core/pooled_list.h"
#include "engine/render/camera.h"

namespace Kesto::UI::KsCameraUtil {

/// By how much `rect` can grow and still fit inside `to`.
float InscribedMagnificationRatioTo(const Rect& rect, const Rect& to);

/// Sizes and moves an orthographic camera so that a rectangle of the world just fits, centred, in one of the screen.
void AdjustOrthographicSize(Camera& camera, const Rect& targetScreenRect, const Rect& orthographicRect);

// Only active cameras are found.

inline Handle<Camera> FindMainCamera() { return Camera::Main(); }
Handle<Camera> FindCamera(std::string_view tag);
Handle<Camera> FindUICamera();

PooledList<Handle<Camera>> FindCameraAll(std::string_view tag);
/// Replaces the list's contents.
void FindCameraAll(std::string_view tag, std::vector<Handle<Camera>>& cameras);

}  // namespace Kesto::UI::KsCameraUtil
