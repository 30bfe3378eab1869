#!/usr/bin/env python3
"""Writes a card (assets/templates/cards/卡槽_<kind>.json) for every zombie kind, so the sandbox
can place zombies. The picture and the line of text come from the kind's almanac entry
(tools/almanac/<kind>.json). Rerun when a zombie kind is added."""

from writer import ContentError, source

FROM = source(__file__)
OUT = None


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
    return [k for k in OUT.names("templates/zombies", "Obj_") if k not in NO_CARD]


def card(kind):
    if kind not in OUT.almanac:
        raise ContentError("%s: no almanac entry; the zombie card takes its picture from it" % kind)
    entry = OUT.almanac[kind][0]
    summary = entry["summary"].split("：", 1)[-1]
    if kind not in PRICES:
        raise ContentError("%s: no price for %s; add it to PRICES" % (FROM, kind))
    price, first, every = PRICES[kind]
    return {"template": "卡槽框", "name": "卡槽_" + kind,
            "comment": "Pool card of the Obj_%s kind (sandbox, two-player), priced in brains." % kind,
            "components": [{"type": "Data_卡槽", "模式_被选卡框": False, "模式_选卡框": True,
                            "资源_单位": {"asset": "Obj_" + kind}, "资源_图像": entry["picture"],
                            "资源_信息文字": kind + "\n" + summary + "\n花费：%d" % price,
                            "资源_价格": price, "资源_初始价格": price, "冷却_当前值": 0,
                            "冷却_上限值": first, "冷却_默认上限值": every,
                            "种植_地面单位": True, "种植_普通": True, "绿卡": True}]}


def build(out):
    global OUT
    OUT = out
    for kind in zombie_kinds():
        out.json("templates/cards/卡槽_" + kind + ".json", card(kind), FROM)
