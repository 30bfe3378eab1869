// Internal to the widget sources: the walk over a canvas's widgets in draw order.
#pragma once

#include "platform/object.h"
#include "platform/ui.h"

namespace hr::detail {

// Pre-order walk of a canvas's active subtree, stopping at nested canvases. `f(object, to_design)`.
template <class F>
void walk_canvas(GameObject& root, const Affine& root_to_design, F&& f) {
  struct Walker {
    F& f;
    void visit(GameObject& o, const Affine& m) {
      f(o, m);
      for (ObjectHandle h : o.children()) {
        GameObject* c = h.get();
        if (!c || !c->active_self() || c->get_component<Canvas>()) continue;
        const Vec3 p = c->local_position();
        const Vec2 s = c->local_scale();
        visit(*c, m * Affine::trs(p.x, p.y, c->local_rotation(), s.x, s.y));
      }
    }
  };
  Walker{f}.visit(root, root_to_design);
}

}  // namespace hr::detail
