#!/usr/bin/env python3
"""Writes a card (assets/templates/cards/卡槽_<kind>.json) for every zombie kind, so the sandbox
can place zombies. The picture and the line of text come from the kind's almanac entry
(tools/almanac/<kind>.json). Rerun when a zombie kind is added."""

import json
import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), ".."))
ZOMBIES = os.path.join(ROOT, "assets", "templates", "zombies")
CARDS = os.path.join(ROOT, "assets", "templates", "cards")
ALMANAC = os.path.join(ROOT, "tools", "almanac")


# What a zombie costs the zombie side in brains and how long its card cools down (first charge from
# the battle's start, then every later one), in game seconds. A zombie's price belongs to its card:
# the almanac shows none. Armour and speed cost more; the caravan is the rare heavy hitter.
PRICES = {
    "普通僵尸": (50, 3, 7.5),
    "路障僵尸": (75, 5, 7.5),
    "读报僵尸": (75, 5, 7.5),
    "周刊僵尸": (100, 8, 10),
    "撑杆僵尸": (100, 10, 12),
    "军图僵尸": (100, 10, 12),
    "玻璃门僵尸": (125, 12, 15),
    "矿工僵尸": (125, 15, 15),
    "铁桶僵尸": (125, 15, 15),
    "铁栅门僵尸": (150, 15, 20),
    "垃圾桶僵尸": (150, 15, 20),
    "橄榄球僵尸": (175, 20, 25),
    "大篷车僵尸": (250, 30, 40),
    "舞者僵尸": (50, 5, 7.5),
    "闹鬼幽灵": (75, 8, 10),
    "闹鬼僵尸": (100, 10, 12),
    "史莱姆僵尸": (125, 12, 15),
    "忍者僵尸": (125, 12, 15),
    "胖墩僵尸": (150, 15, 20),
    "魔术师僵尸": (150, 15, 20),
    "搏击手僵尸": (175, 20, 25),
    "Z射线僵尸": (175, 20, 25),
    "超新星僵尸": (200, 25, 30),
    "黑暗骑士僵尸": (200, 25, 30),
    "乌龟骑手僵尸": (200, 25, 30),
    "迪斯科僵尸": (225, 30, 35),
    "法老王僵尸": (250, 30, 40),
}
# Kinds the scenes place themselves and no card ever does.
NO_CARD = {"Z科技旗帜"}


def zombie_kinds():
    return sorted(n[len("Obj_"):-len(".json")] for n in os.listdir(ZOMBIES)
                  if n.startswith("Obj_") and n.endswith(".json") and n[len("Obj_"):-len(".json")] not in NO_CARD)


def card(kind):
    path = os.path.join(ALMANAC, kind + ".json")
    if not os.path.exists(path):
        sys.exit("tools/almanac/%s.json: missing; the zombie card takes its picture from it" % kind)
    with open(path, encoding="utf-8") as f:
        entry = json.load(f)
    summary = entry["summary"].split("：", 1)[-1]
    if kind not in PRICES:
        sys.exit("tools/gen_zombie_cards.py: no price for %s; add it to PRICES" % kind)
    price, first, every = PRICES[kind]
    return {"template": "卡槽框", "name": "卡槽_" + kind,
            "comment": "Pool card of the Obj_%s kind (sandbox, two-player), priced in brains." % kind,
            "components": [{"type": "Data_卡槽", "模式_被选卡框": False, "模式_选卡框": True,
                            "资源_单位": {"asset": "Obj_" + kind}, "资源_图像": entry["picture"],
                            "资源_信息文字": kind + "\n" + summary + "\n花费：%d" % price,
                            "资源_价格": price, "资源_初始价格": price, "冷却_当前值": 0,
                            "冷却_上限值": first, "冷却_默认上限值": every,
                            "种植_地面单位": True, "种植_普通": True, "绿卡": True}]}


if __name__ == "__main__":
    for kind in zombie_kinds():
        path = os.path.join(CARDS, "卡槽_" + kind + ".json")
        with open(path, "w", encoding="utf-8") as f:
            json.dump(card(kind), f, ensure_ascii=False, indent=1)
            f.write("\n")
        print("wrote", os.path.relpath(path, ROOT))
