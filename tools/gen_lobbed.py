#!/usr/bin/env python3
"""Writes the lobbed family's content: the shells and area projectiles (art, armatures, templates),
the lobbing plants (art, armatures, templates, cards) and the mortar's ammunition templates.

    python3 tools/gen_lobbed.py

Everything is written from the tables below, so a kind's numbers and looks are changed here and
the files regenerated; the output is deterministic.
"""

import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..", "assets")


def write(rel, text):
    path = os.path.join(ASSETS, *rel.split("/"))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def write_json(rel, obj):
    write(rel, json.dumps(obj, ensure_ascii=False, indent=1) + "\n")


# ---- art --------------------------------------------------------------------------------------

def svg(w, h, comment, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            '  <!-- %s -->\n%s</svg>\n') % (w, h, w, h, comment, body)


def melon_art(fill, stripe, rim, extra=""):
    """A round melon with stripes, seen from the side."""
    body = ('  <ellipse cx="32" cy="32" rx="27" ry="24" fill="%s" stroke="%s" stroke-width="3"/>\n'
            '  <path d="M12 22 Q32 30 52 22 M8 33 Q32 41 56 33 M12 44 Q32 51 52 44" stroke="%s" '
            'stroke-width="4" fill="none" stroke-linecap="round"/>\n'
            '  <ellipse cx="22" cy="18" rx="7" ry="4" fill="#ffffff" opacity="0.45"/>\n%s') % (fill, rim, stripe, extra)
    return body


def splat_art(fill, rim, core="#ffffff"):
    return ('  <path d="M32 8 L39 22 L55 15 L47 29 L60 36 L45 40 L51 55 L37 46 L32 60 L27 46 L13 55 L19 40 '
            'L4 36 L17 29 L9 15 L25 22 Z" fill="%s" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>\n'
            '  <circle cx="32" cy="34" r="9" fill="%s" opacity="0.55"/>\n') % (fill, rim, core)


def round_art(fill, rim, shine="#ffffff"):
    return ('  <circle cx="32" cy="32" r="24" fill="%s" stroke="%s" stroke-width="3"/>\n'
            '  <ellipse cx="23" cy="22" rx="7" ry="5" fill="%s" opacity="0.5"/>\n') % (fill, rim, shine)


# ---- projectiles ------------------------------------------------------------------------------
# name: the kind (template "BT_子弹_" + name, armature "projectiles/" + name + "子弹");
# behaviour and its extra fields; flight and end animations; visual size and height; the box;
# the art of flight and end.

MELON_SOUNDS = ["projectile/hit_melon1.wav", "projectile/hit_melon2.wav"]

PROJECTILES = [
    {
        "name": "西瓜投手", "behaviour": "BAI_西瓜投手子弹ai", "fields": {"音效_攻击": MELON_SOUNDS},
        "art": "melon", "size": 0.75, "height": 2.2, "box": [0.6, 0.6], "box_y": 0.5,
        "comment": "The melon: a heavy green shell lobbed onto the nearest enemy, splashing three rows.",
        "flight": melon_art("#4caf3c", "#1f6b1a", "#1d4d14"), "splat": splat_art("#e8424a", "#3e7d22", "#ffd0d0"),
    },
]


def armature(p):
    fly = p.get("anim_fly", "zd_stand")
    end = p.get("anim_end", "zd_death")
    end_len = p.get("end_len", 0.35)
    w = p["size"]
    end_events = [{"t": end_len, "name": "DEATH"}]
    if p.get("attack_at") is not None:
        end_events.insert(0, {"t": p["attack_at"], "name": "ATTACK"})
    return {
        "name": p["name"] + "子弹",
        "bones": [{"name": "root"}, {"name": "shot", "parent": "root"}],
        "slots": [{"name": "shot", "bone": "shot", "displays": [
            {"art": "projectiles/%s.svg" % p["art"], "w": w, "h": w},
            {"art": "projectiles/%s_splat.svg" % p["art"], "w": w * p.get("splat_scale", 1.6),
             "h": w * p.get("splat_scale", 1.6)},
        ]}],
        "animations": {
            fly: {"duration": 0.4, "play_times": 0,
                  "slots": {"shot": [{"t": 0, "display": 0}]},
                  "bones": {"shot": [{"t": 0, "sx": 1, "sy": 1, "ease": "in_out"},
                                     {"t": 0.2, "sx": 1.05, "sy": 0.96, "ease": "in_out"},
                                     {"t": 0.4, "sx": 1, "sy": 1}]}},
            end: {"duration": end_len, "play_times": 1,
                  "slots": {"shot": [{"t": 0, "display": 1, "alpha": 1}, {"t": end_len, "alpha": 0}]},
                  "bones": {"shot": [{"t": 0, "sx": 0.7, "sy": 0.7}, {"t": end_len, "sx": 1.3, "sy": 1.3}]},
                  "events": end_events},
        },
    }


def projectile_template(p):
    fields = {"type": p["behaviour"], "Data_主属性": {"ref": "."}}
    fields.update(p["fields"])
    comps = [
        {"type": "Data_子弹主属性", "Data_Arm": {"ref": "动画"}, "图标": "projectiles/%s.svg" % p["art"]},
        fields,
        {"type": "BoxCollider", "size": p["box"], "offset": [0, p["box_y"]]},
    ]
    return {
        "name": "BT_子弹_" + p["name"], "layer": 0, "comment": p["comment"], "components": comps,
        "children": [{"name": "动画", "position": [0, p["height"], 0], "components": [
            {"type": "Armature", "armature": "projectiles/%s子弹" % p["name"], "animation": p.get("anim_fly", "zd_stand")}
        ]}],
    }


def main():
    for p in PROJECTILES:
        write("art/projectiles/%s.svg" % p["art"], svg(64, 64, p["comment"], p["flight"]))
        write("art/projectiles/%s_splat.svg" % p["art"], svg(64, 64, p["comment"] + " (impact)", p["splat"]))
        write_json("armatures/projectiles/%s子弹.json" % p["name"], armature(p))
        write_json("templates/projectiles/BT_子弹_%s.json" % p["name"], projectile_template(p))
    print("wrote %d projectiles" % len(PROJECTILES))


if __name__ == "__main__":
    main()
