#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/environment.h"
#include "platform/render/image.h"
#include "platform/scene/engine.h"
#include "platform/scene/roster.h"

namespace platform {

class Camera;
class View;
namespace gl {
class RenderTarget;
struct Shot;
}  // namespace gl

// The service that draws. It leaves the graphics device alone until asked for a picture; then it uses the
// window's context, or makes one that needs no display. If it can have neither, it logs one line and its
// images are empty.
class Renderer : public System {
 public:
  Renderer();
  ~Renderer() override;

  // Draws the cameras and then the overlay, at the Screen's size, into the window's back buffer. With no
  // window it draws all the same and waits until that is done, so the call can be timed.
  void DrawFrame();
  // The same picture, drawn now, as an opaque image.
  Image Capture();
  // What one camera sees, live or not, without the overlay. A clear background stays clear.
  Image RenderToImage(Camera& camera, int width, int height);
  // Draws a camera into its target now. For one that is disabled, such as a mirror's.
  void DrawToTarget(Camera& camera);

  // `paint` fills the list that is drawn last, over everything, whether or not any camera is live.
  void SetOverlay(std::function<void(DrawList&)> paint) { paint_overlay_ = std::move(paint); }
  // The triangles that cameras drew for the last picture; shadow maps and the overlay are not counted.
  int TriangleCount() const { return triangles_; }

  void PrepareDrawing() override;

 private:
  friend class Camera;
  friend class View;
  friend Environment& SceneEnvironment();
  struct Device;

  // Opens it on first use; false when there is none.
  bool HasDevice();
  const gl::RenderTarget& DrawScreen();
  void DrawTargetCameras();
  void DrawCamera(Camera& camera, float aspect, const gl::RenderTarget& target, bool is_first);
  void AnnounceDrawing(Camera& camera, float aspect);
  void Gather(const Camera& camera, gl::Shot& shot);
  std::vector<Handle<Camera>> CamerasInOrder();

  Roster<Camera> cameras_;
  Roster<View> views_;
  std::vector<Handle<View>> just_hidden_;
  Environment environment_;
  std::function<void(DrawList&)> paint_overlay_;
  DrawList overlay_;
  std::unique_ptr<Device> device_;
  bool device_tried_ = false;
  bool announcing_ = false;
  int triangles_ = 0;
};

}  // namespace platform
