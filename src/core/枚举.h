// The battle's enumerations; their integer values travel in the damage messages and in templates.
#pragma once

enum class 伤害_攻击类型 : int { 切割 = 0, 刺穿 = 1, 钝伤 = 2, 爆炸 = 3, 元素 = 4 };

enum class 伤害_属性类型 : int { 能量 = 0, 音波 = 1, 物理 = 2, 毒液 = 3, 魔法 = 4, 火焰 = 5, 闪电 = 6, 暗影 = 7 };

enum class 伤害_弹药类型 : int { 啃食近战 = 0, 常规近战 = 1, 直线弹药 = 2, 投掷弹药 = 3, 特殊弹药 = 4, 范围伤害 = 5 };

// Which attacks can reach a unit: an ordinary shot reaches 地面, 低矮 and 低空.
enum class 单位_碰撞类型 : int { 地面 = 0, 低矮 = 1, 伏地 = 2, 地底 = 3, 低空 = 4, 飞行 = 5, 无 = 6 };
