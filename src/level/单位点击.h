// Taps on units: a press of the main pointer over a unit's tap collider ("点击碰撞") while no
// card of camp 1 is held and the game runs.
#pragma once

class Mannger_UI管理器;

namespace 单位点击 {

// Fires a cosmic hazelnut cannon under the pointer that holds energy and is not attacking.
void 处理(Mannger_UI管理器& m);

}  // namespace 单位点击
