#!/usr/bin/env python3
"""Writes the endless mode's seventeen stage tables (刷怪器_无尽_*) and their zombie previews into
assets/templates/waves/. Rerun after changing a stage here.

An endless stage is won when its last wave would begin, so that wave is never spawned: each
table has ten waves, of which nine come, with huge waves at 5 and 9. The endless scene scales route 1 by
1 + 0.1 x the wave count on top of these, and the battlefield carries over from stage to stage,
so the tables rise slowly: a stage brings one new kind or a heavier mix, not a wall."""

from writer import source

FROM = source(__file__)

WAVE_COUNT = 10
HUGE = {5, 9}
LAST = WAVE_COUNT - 1  # the last wave that comes

# (stage, base zombies per wave, {kind: weight}). The base grows with the stage; the weights
# decide the mix. A kind's share of a wave is rounded down, the rest goes to the plain zombie.
STAGES = [
    ("无尽_一阶段1", 1, {"普通僵尸": 6, "路障僵尸": 2}),
    ("无尽_二阶段1", 3, {"普通僵尸": 5, "路障僵尸": 2}),
    ("无尽_二阶段2", 3, {"普通僵尸": 4, "路障僵尸": 2, "读报僵尸": 1}),
    ("无尽_二阶段3", 3, {"普通僵尸": 4, "路障僵尸": 2, "撑杆僵尸": 1}),
    ("无尽_三阶段1", 4, {"普通僵尸": 4, "路障僵尸": 2, "铁桶僵尸": 1}),
    ("无尽_三阶段2", 4, {"普通僵尸": 4, "路障僵尸": 2, "橄榄球僵尸": 1, "闹鬼僵尸": 1}),
    ("无尽_三阶段3", 4, {"普通僵尸": 4, "路障僵尸": 1, "铁栅门僵尸": 1, "垃圾桶僵尸": 1}),
    ("无尽_四阶段1", 5, {"普通僵尸": 4, "路障僵尸": 2, "铁桶僵尸": 1, "矿工僵尸": 1}),
    ("无尽_四阶段2", 5, {"普通僵尸": 3, "路障僵尸": 2, "橄榄球僵尸": 1, "魔术师僵尸": 1}),
    ("无尽_四阶段3", 5, {"普通僵尸": 3, "铁桶僵尸": 1, "军图僵尸": 1, "周刊僵尸": 1}),
    ("无尽_五阶段1", 6, {"普通僵尸": 3, "路障僵尸": 2, "大篷车僵尸": 1, "Z射线僵尸": 1}),
    ("无尽_五阶段2", 6, {"普通僵尸": 3, "路障僵尸": 1, "乌龟骑手僵尸": 1, "玻璃门僵尸": 1}),
    ("无尽_五阶段3", 6, {"普通僵尸": 3, "铁桶僵尸": 2, "黑暗骑士僵尸": 1, "撑杆僵尸": 1}),
    ("无尽_六阶段1", 7, {"普通僵尸": 3, "路障僵尸": 2, "铁桶僵尸": 1, "超新星僵尸": 1, "矿工僵尸": 1}),
    ("无尽_六阶段2", 7, {"普通僵尸": 3, "路障僵尸": 1, "铁桶僵尸": 2, "大篷车僵尸": 1, "魔术师僵尸": 1}),
    ("无尽_六阶段3", 8, {"普通僵尸": 3, "路障僵尸": 2, "铁桶僵尸": 2, "橄榄球僵尸": 1, "黑暗骑士僵尸": 1,
                       "Z射线僵尸": 1}),
    ("无尽_六阶段4", 8, {"普通僵尸": 2, "铁桶僵尸": 2, "乌龟骑手僵尸": 1, "橄榄球僵尸": 2, "军图僵尸": 1,
                       "垃圾桶僵尸": 1}),
]


def wave_sizes(base):
    """Zombies in each wave: rising through the stage, half as many again on a huge wave. The
    first stage rises slower: the player starts it on an empty lawn."""
    step = 3 if base == 1 else 2
    sizes = []
    for w in range(1, WAVE_COUNT + 1):
        n = base + (w - 1) // step
        sizes.append(0 if w > LAST else n * 3 // 2 if w in HUGE else n)
    return sizes


def counts(base, weights):
    kinds = list(weights)
    total = sum(weights.values())
    table = {k: [] for k in kinds}
    for n in wave_sizes(base):
        share = {k: n * weights[k] // total for k in kinds[1:]}
        # The first wave of a stage stays plain: the restored defence gets a moment to settle.
        if len(table[kinds[0]]) == 0:
            share = {k: 0 for k in kinds[1:]}
        table[kinds[0]].append(n - sum(share.values()))
        for k in kinds[1:]:
            table[k].append(share[k])
    return table


def spawner(name, base, weights):
    table = counts(base, weights)
    c = {"type": "Data_刷怪器"}
    for slot, kind in enumerate(table, start=1):
        c["敌人%d" % slot] = {"asset": "Obj_" + kind}
        c["数量%d" % slot] = table[kind]
    c.update({"每波时间": [22] * (WAVE_COUNT - 1), "一大波攻势": [w in HUGE for w in range(1, WAVE_COUNT + 1)],
              "最后一波": [w == LAST for w in range(1, WAVE_COUNT + 1)], "最大波数": WAVE_COUNT,
              "初始出兵时间": 20, "时间": 40})
    return {"name": "刷怪器_" + name, "components": [c]}


# Where the preview's zombies stand, front to back, as the front-yard previews place them.
PREVIEW_SPOTS = [(0.0, 1.6), (1.5, 0.4), (0.4, -1.0), (2.0, -2.2), (0.9, 2.8), (2.6, 1.5)]


def preview(name, weights):
    kinds = list(weights)
    children = []
    for i, (x, y) in enumerate(PREVIEW_SPOTS):
        kind = kinds[i % len(kinds)]
        children.append({"name": "%s%d" % (kind, i + 1), "position": [x, y], "scale": [1, 1],
                         "components": [{"type": "Armature", "armature": kind, "animation": "stand0",
                                         "sorting_order": int(1000 - 100 * y)}]})
    return {"name": "僵尸预览_" + name, "components": [{"type": "Data_僵尸预览"}], "children": children}


def build(out):
    for name, base, weights in STAGES:
        for doc in (spawner(name, base, weights), preview(name, weights)):
            out.json("templates/waves/%s.json" % doc["name"], doc, FROM, style="line")
