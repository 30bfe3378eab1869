// Taps on units: a press of the main pointer over a unit's tap collider ("点击碰撞") while no
// card of camp 1 is held and the game runs.
#pragma once

class Mannger_UI管理器;

namespace 单位点击 {

// Every tap collider under the pointer, in query order: the walking banana stops or walks on;
// any other unit is handed to its behaviour's tap answer (点击响应), if it has one.
void 处理(Mannger_UI管理器& m);

}  // namespace 单位点击
