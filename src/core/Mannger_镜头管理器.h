// Camera jolts: jumps the main camera off its rest position and eases it back.
#pragma once

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/object.h"

class Mannger_镜头管理器 : public hr::Component {
  HR_COMPONENT(Mannger_镜头管理器, hr::Component)
 public:
  static void reflect(hr::TypeBuilder<Mannger_镜头管理器>& b) {
    HR_FIELD(b, 位置);
    HR_METHOD(b, 震动);
  }

  Mannger_镜头管理器() = default;
  Mannger_镜头管理器(const Mannger_镜头管理器& o) : Component(o), 位置(o.位置) {}
  ~Mannger_镜头管理器() override;

  // The scene's camera manager, set by its load step; cleared when it is destroyed.
  inline static Mannger_镜头管理器* GetMannger = nullptr;

  hr::Vec3 位置;  // rest position, taken at the creation step

  // Places the camera `幅度` straight up or down (sign at random) from the rest position.
  void 震动(float 幅度);

  // The object moved: the scene's "Main Camera", or this manager's own object without one.
  hr::GameObject* 镜头() const;

  void on_load() override;
  void on_create() override;
  void update() override;
  void on_destroy() override;

 private:
  hr::ObjectHandle m_camera;
};
