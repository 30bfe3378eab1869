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


def zombie_kinds():
    return sorted(n[len("Obj_"):-len(".json")] for n in os.listdir(ZOMBIES)
                  if n.startswith("Obj_") and n.endswith(".json"))


def card(kind):
    path = os.path.join(ALMANAC, kind + ".json")
    if not os.path.exists(path):
        sys.exit("tools/almanac/%s.json: missing; the zombie card takes its picture from it" % kind)
    with open(path, encoding="utf-8") as f:
        entry = json.load(f)
    summary = entry["summary"].split("：", 1)[-1]
    return {"template": "卡槽框", "name": "卡槽_" + kind,
            "comment": "Pool card of the Obj_%s kind (sandbox)." % kind,
            "components": [{"type": "Data_卡槽", "模式_被选卡框": False, "模式_选卡框": True,
                            "资源_单位": {"asset": "Obj_" + kind}, "资源_图像": entry["picture"],
                            "资源_信息文字": kind + "\n" + summary, "冷却_当前值": 0,
                            "种植_地面单位": True, "种植_普通": True, "绿卡": True}]}


if __name__ == "__main__":
    for kind in zombie_kinds():
        path = os.path.join(CARDS, "卡槽_" + kind + ".json")
        with open(path, "w", encoding="utf-8") as f:
            json.dump(card(kind), f, ensure_ascii=False, indent=1)
            f.write("\n")
        print("wrote", os.path.relpath(path, ROOT))
