"""The wave tables of every level and endless stage, and the preview of zombies each shows while the
cards are chosen.

A level is a row of LEVELS: its zombies with their count in each wave, the time before each next
wave, its huge waves (1-based; the last one is the final wave), when the first wave comes, and the
kinds its preview shows. An endless stage is a row of STAGES (see below). A new zombie kind joins a
level by a line in that level's enemies.
"""

from writer import source

FROM = source(__file__)

# Where the preview's zombies stand on the street, front to back.
PREVIEW_SPOTS = [(0.0, 1.6), (1.5, 0.4), (0.4, -1.0), (2.0, -2.2), (0.9, 2.8), (2.6, 1.5), (1.4, -3.2), (3.0, -0.2),
                 (3.4, 2.4), (1.9, -1.6)]


def steady(waves, each, huge):
    """The time before each next wave: even, with five seconds more before a huge wave."""
    return [each + (5 if w + 2 in huge else 0) for w in range(waves - 1)]


def row(level, first, times, huge, enemies, preview=None):
    waves = len(times) + 1
    for kind, counts in enemies:
        assert len(counts) == waves, "%s: %s has %d counts for %d waves" % (level, kind, len(counts), waves)
    return dict(level=level, first=first, times=times, huge=huge, enemies=enemies,
                preview=preview or [enemies[i % len(enemies)][0] for i in range(6)])


LEVELS = [
    # The front yard by day: a few zombies at first, the cone and the vaulter later.
    row("1-1", 20, [25, 25, 22], [4], [("普通僵尸", [1, 2, 2, 5])], ["普通僵尸", "普通僵尸"]),
    row("1-2", 20, [25, 22, 22, 20, 20], [6], [("普通僵尸", [1, 1, 2, 2, 3, 4]), ("路障僵尸", [0, 0, 0, 1, 0, 2])],
        ["普通僵尸", "普通僵尸", "路障僵尸"]),
    row("1-3", 18, [22, 22, 20, 22, 25, 20, 20], [5, 8],
        [("普通僵尸", [1, 2, 2, 3, 3, 2, 3, 4]), ("路障僵尸", [0, 0, 0, 0, 1, 0, 1, 1])],
        ["普通僵尸", "路障僵尸", "普通僵尸", "普通僵尸"]),
    row("1-4", 18, [22, 20, 20, 20, 25, 20, 20, 20, 20], [5, 10],
        [("普通僵尸", [1, 2, 2, 3, 4, 3, 3, 3, 4, 4]), ("普通僵尸", [0, 1, 1, 0, 1, 0, 0, 0, 0, 1]),
         ("路障僵尸", [0, 0, 0, 1, 0, 1, 0, 1, 1, 1]), ("撑杆僵尸", [0, 0, 0, 0, 0, 1, 0, 0, 1, 1])],
        ["普通僵尸", "路障僵尸", "普通僵尸", "路障僵尸", "普通僵尸", "撑杆僵尸"]),
    row("1-5", 20, [20, 20, 20, 20, 20, 25, 20, 20, 20, 20, 20], [6, 12],
        [("普通僵尸", [1, 2, 2, 3, 3, 4, 3, 3, 4, 4, 4, 5]), ("普通僵尸", [0, 0, 1, 1, 1, 1, 1, 0, 1, 0, 0, 1]),
         ("路障僵尸", [0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 1, 1]), ("铁桶僵尸", [0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1]),
         ("撑杆僵尸", [0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 1]), ("军图僵尸", [0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1]),
         ("闹鬼僵尸", [0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0]), ("史莱姆僵尸", [0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0])],
        ["普通僵尸", "路障僵尸", "普通僵尸", "铁桶僵尸", "普通僵尸", "路障僵尸", "撑杆僵尸", "军图僵尸", "闹鬼僵尸",
         "史莱姆僵尸"]),
    # The front yard by night.
    row("2-1", 18, steady(8, 22, [5, 8]), [5, 8],
        [("普通僵尸", [1, 2, 2, 3, 3, 2, 3, 4]), ("路障僵尸", [0, 0, 1, 0, 1, 1, 1, 1])]),
    row("2-2", 18, steady(8, 22, [5, 8]), [5, 8],
        [("普通僵尸", [1, 2, 2, 3, 2, 2, 3, 3]), ("路障僵尸", [0, 0, 1, 0, 1, 1, 1, 1]),
         ("铁栅门僵尸", [0, 0, 0, 0, 1, 0, 0, 0])]),
    # Its last wave ends on a second cone, not a bucket: a heavy wave, not a wall.
    row("2-3", 18, steady(8, 22, [5, 8]), [5, 8],
        [("普通僵尸", [1, 2, 2, 3, 2, 2, 3, 3]), ("路障僵尸", [0, 0, 1, 0, 1, 1, 1, 2]),
         ("铁栅门僵尸", [0, 0, 0, 0, 1, 0, 0, 0])]),
    # The challenges. The huge wave ends producer sun: the waves after it are light enough to hold
    # on the bank.
    row("黄金时间", 18, steady(8, 22, [5, 8]), [5, 8],
        [("普通僵尸", [1, 2, 2, 3, 3, 1, 2, 3]), ("路障僵尸", [0, 0, 0, 0, 1, 0, 1, 1])]),
    # Every finished zombie splits in two: few of them, spread out.
    row("病毒性扩散", 90, steady(6, 24, [6]), [6], [("路障僵尸", [1, 1, 1, 1, 1, 1])]),
    row("蘑菇派对", 18, steady(8, 22, [5, 8]), [5, 8],
        [("普通僵尸", [1, 2, 2, 3, 3, 2, 3, 3]), ("路障僵尸", [0, 0, 1, 0, 1, 1, 1, 1])]),
]


def level_table(r):
    waves = len(r["times"]) + 1
    d = {"type": "Data_刷怪器"}
    for i, (kind, counts) in enumerate(r["enemies"], 1):
        d["敌人%d" % i] = {"asset": "Obj_" + kind}
        d["数量%d" % i] = counts
    d["每波时间"] = r["times"]
    d["一大波攻势"] = [w + 1 in r["huge"] for w in range(waves)]
    d["最后一波"] = [w + 1 == waves for w in range(waves)]
    d["最大波数"] = waves
    d["初始出兵时间"] = r["first"]
    d["时间"] = 40
    return {"name": "刷怪器_" + r["level"], "components": [d]}


def preview(name, kinds):
    """The zombies standing on the street while the cards are chosen, front to back."""
    children = []
    for i, kind in enumerate(kinds):
        x, y = PREVIEW_SPOTS[i]
        children.append({"name": "%s%d" % (kind, i + 1), "position": [x, y], "scale": [1, 1],
                         "components": [{"type": "Armature", "armature": kind, "animation": "stand0",
                                         "sorting_order": int(1000 - 100 * y)}]})
    return {"name": "僵尸预览_" + name, "components": [{"type": "Data_僵尸预览"}], "children": children}


# ---- endless ---------------------------------------------------------------------------------------
# An endless stage is won when its last wave would begin, so that wave is never spawned: each
# table has ten waves, of which nine come, with huge waves at 5 and 9. The endless scene scales
# route 1 by 1 + 0.1 x the wave count on top of these, and the battlefield carries over from stage
# to stage, so the tables rise slowly: a stage brings one new kind or a heavier mix, not a wall.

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


def endless_table(name, base, weights):
    table = counts(base, weights)
    c = {"type": "Data_刷怪器"}
    for slot, kind in enumerate(table, start=1):
        c["敌人%d" % slot] = {"asset": "Obj_" + kind}
        c["数量%d" % slot] = table[kind]
    c.update({"每波时间": [22] * (WAVE_COUNT - 1), "一大波攻势": [w in HUGE for w in range(1, WAVE_COUNT + 1)],
              "最后一波": [w == LAST for w in range(1, WAVE_COUNT + 1)], "最大波数": WAVE_COUNT,
              "初始出兵时间": 20, "时间": 40})
    return {"name": "刷怪器_" + name, "components": [c]}




def build(out):
    for r in LEVELS:
        src = source(__file__, r["level"])
        out.json("templates/waves/刷怪器_%s.json" % r["level"], level_table(r), src)
        out.json("templates/waves/僵尸预览_%s.json" % r["level"], preview(r["level"], r["preview"]), src)
    for name, base, weights in STAGES:
        src = source(__file__, name)
        kinds = list(weights)
        out.json("templates/waves/刷怪器_%s.json" % name, endless_table(name, base, weights), src, style="line")
        out.json("templates/waves/僵尸预览_%s.json" % name, preview(name, [kinds[i % len(kinds)] for i in range(6)]), src,
                 style="line")
