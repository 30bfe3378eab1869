#!/usr/bin/env python3
"""Writes the content of the war-map zombie, the pole vaulter, the miner, the caravan and the
trash-can zombie: their art, armatures, debris and unit templates and almanac pictures, on the
helpers of gen_armoured_zombies.py. Deterministic: run it again after a change and commit what it
writes."""

import copy
import json
import os

from zombies import armoured as ga

INK = ga.INK
SKIN = "#9fb58a"
SKIN_INK = "#2f3b26"


def body_svg(fill, trim, extra=""):
    # The plain zombie's coat cut, in a kind's own colours.
    return ga.svg("0 0 100 120", "\n".join("  " + b for b in [
        '<path d="M18 10 Q50 0 82 10 L90 112 Q50 120 10 112 Z" fill="%s" stroke="#2e2117" stroke-width="4"/>' % fill,
        '<path d="M38 8 L50 40 L62 8 Z" fill="%s" stroke="#2e2117" stroke-width="3"/>' % trim] + ([extra] if extra else [])))


def art_of(piece):
    return piece[piece.index(">") + 1:piece.rindex("</svg>")]


# ---- war-map zombie -------------------------------------------------------------------------

def war_map(stage):
    # A folded field map in khaki with terrain lines and red marks, torn more with each look.
    right = (96, 82, 64)[stage]
    body = ['<path d="M4 8 L36 14 L66 8 L%d 14 L%d 120 L66 124 L36 118 L4 124 Z" fill="#d9cc8e" stroke="%s" '
            'stroke-width="4" stroke-linejoin="round"/>' % (right, right, INK),
            '<path d="M36 14 L36 118 M66 8 L66 124" stroke="#8a7d48" stroke-width="3"/>',
            '<path d="M10 40 Q24 30 34 44 Q46 60 60 48" fill="none" stroke="#5f8a4a" stroke-width="4"/>',
            '<path d="M12 80 Q30 70 44 86 Q54 96 62 84" fill="none" stroke="#4f86b8" stroke-width="4"/>',
            '<path d="M46 26 L56 36 M56 26 L46 36" stroke="#c3262e" stroke-width="4" stroke-linecap="round"/>',
            '<path d="M18 98 L40 60" stroke="#c3262e" stroke-width="3" stroke-dasharray="5 4"/>']
    if right > 70:
        body.append('<circle cx="80" cy="62" r="8" fill="none" stroke="#c3262e" stroke-width="3"/>')
    if stage >= 1:
        body.append('<path d="M%d 14 L%d 40 L%d 60 L%d 120" fill="none" stroke="%s" stroke-width="3"/>'
                    % (right, right - 8, right + 2, right, INK))
    if stage == 2:
        body.append('<path d="M4 90 L16 96 L6 106 L18 114 L4 124" fill="#c4b778" stroke="%s" stroke-width="3"/>' % INK)
    return ga.svg("0 0 100 130", "\n".join("  " + b for b in body))


def gun():
    # A stubby machine gun, muzzle at the bottom: the bone's length runs down the picture.
    return ga.svg("0 0 40 120", "\n".join("  " + b for b in [
        '<rect x="12" y="4" width="16" height="34" rx="4" fill="#6b4a2a" stroke="%s" stroke-width="3"/>' % INK,
        '<rect x="8" y="34" width="24" height="46" rx="4" fill="#3d4348" stroke="%s" stroke-width="3"/>' % INK,
        '<rect x="26" y="44" width="12" height="20" rx="2" fill="#2a2e31" stroke="%s" stroke-width="2"/>' % INK,
        '<rect x="15" y="78" width="10" height="38" fill="#2a2e31" stroke="%s" stroke-width="3"/>' % INK,
        '<path d="M12 90 L28 90 M12 100 L28 100" stroke="#7d858b" stroke-width="3"/>']))


def muzzle_flash():
    return ga.svg("0 0 60 60", "\n".join("  " + b for b in [
        '<path d="M30 2 L36 22 L58 18 L40 32 L54 52 L32 40 L22 58 L22 36 L2 30 L22 24 Z" fill="#ffd23a" '
        'stroke="#e0761a" stroke-width="3" stroke-linejoin="round"/>',
        '<circle cx="30" cy="30" r="8" fill="#fff6c8"/>']))


def war_map_armature(kind, k):
    arm = ga.make_armature(kind, k)
    arm["slots"][ga.slot_index(arm, "身体")]["displays"] = [
        {"art": "zombies/war_map_body.svg", "w": 0.6, "h": 0.74, "y": 0.35}]
    i = ga.slot_index(arm, "右手")
    arm["bones"].append({"name": "gun", "parent": "arm_front", "y": -0.36})
    arm["slots"][i:i + 1] = [
        {"name": "枪", "bone": "gun", "displays": [{"art": "zombies/gun.svg", "w": 0.16, "h": 0.48, "y": -0.12}]},
        arm["slots"][i],
        {"name": "火光1", "bone": "gun", "display": -1, "displays": [
            {"art": "effects/muzzle_flash.svg", "w": 0.3, "h": 0.3, "y": -0.46}]}]
    ga.fade_out(arm, "枪")
    anims = arm["animations"]
    # Firing: the arm levels the gun, two bursts a loop, each with its clip, its flash and its hit.
    fire = {"duration": 2.0, "play_times": 0, "fade_in": 0.1, "bones": {
        "body": [{"t": 0, "rot": 4}, {"t": 2.0, "rot": 4}],
        "arm_front": [{"t": 0, "rot": 16}, {"t": 0.5, "rot": 18}, {"t": 0.55, "rot": 10}, {"t": 0.7, "rot": 16},
                      {"t": 1.5, "rot": 18}, {"t": 1.55, "rot": 10}, {"t": 1.7, "rot": 16}, {"t": 2.0, "rot": 16}],
        "head": [{"t": 0, "rot": -4}, {"t": 2.0, "rot": -4}]},
        "slots": {"火光1": [{"t": 0, "display": -1}, {"t": 0.5, "display": 0}, {"t": 0.6, "display": -1},
                          {"t": 1.5, "display": 0}, {"t": 1.6, "display": -1}]},
        "events": [{"t": 0.5, "name": "ATTACK_SOUND"}, {"t": 0.52, "name": "ATTACK_Q"},
                   {"t": 1.5, "name": "ATTACK_SOUND"}, {"t": 1.52, "name": "ATTACK_Q"}]}
    anims["attack_fn0"] = fire
    return arm


# ---- pole vaulter ---------------------------------------------------------------------------

def pole(half):
    # The pole, in two halves so each hand holds one; striped grip tape on the front half.
    w = 100
    body = ['<rect x="2" y="8" width="%d" height="12" rx="6" fill="#d8a24a" stroke="%s" stroke-width="3"/>' % (w - 4, INK)]
    if half == 0:
        body += ['<path d="M%d 8 L%d 20" stroke="#c3262e" stroke-width="5"/>' % (x, x - 4) for x in (20, 32, 44)]
    return ga.svg("0 0 100 28", "\n".join("  " + b for b in body))


def vaulter_body():
    return body_svg("#f4f0e6", "#c3262e", '<path d="M14 46 L86 46 L88 62 L12 62 Z" fill="#c3262e"/>\n'
                    '  <text x="50" y="98" font-family="sans-serif" font-size="30" font-weight="bold" '
                    'fill="#2f4f8a" text-anchor="middle">1</text>')


def vaulter_armature(kind):
    arm = ga.base_armature()
    arm["name"] = kind
    arm.pop("_note", None)
    arm["slots"][ga.slot_index(arm, "身体")]["displays"] = [
        {"art": "zombies/vaulter_body.svg", "w": 0.58, "h": 0.74, "y": 0.35}]
    arm["bones"].append({"name": "pole", "parent": "body", "x": 0.18, "y": 0.44, "rot": -8})
    arm["slots"].insert(0, {"name": "撑杆1", "bone": "pole", "displays": [
        {"art": "zombies/pole_1.svg", "w": 1.0, "h": 0.09, "x": -0.5}]})
    arm["slots"].append({"name": "撑杆", "bone": "pole", "displays": [
        {"art": "zombies/pole_0.svg", "w": 1.1, "h": 0.09, "x": 0.55}]})
    ga.fade_out(arm, "撑杆")
    ga.fade_out(arm, "撑杆1")
    anims = arm["animations"]
    plain = copy.deepcopy(anims)
    # The run with the pole: a quick stride, the same events.
    anims["walk0"] = ga.retime(copy.deepcopy(plain["walk0"]), 0.5)
    anims["walk0"]["bones"]["body"] = [{"t": 0, "rot": -14}, {"t": 0.4, "rot": -10}, {"t": 0.8, "rot": -14}]
    # The vault: crouch, plant the pole and swing up over the plant, land, then "TY".
    anims["ty0"] = {"duration": 1.2, "play_times": 1, "fade_in": 0.05, "bones": {
        "pole": [{"t": 0, "rot": -8}, {"t": 0.25, "rot": -40, "ease": "in_out"}, {"t": 0.45, "rot": -90},
                 {"t": 0.7, "rot": -150}, {"t": 1.2, "rot": -150}],
        "hip": [{"t": 0, "y": 0}, {"t": 0.2, "y": -0.12, "ease": "in_out"}, {"t": 0.45, "y": 1.2, "ease": "in_out"},
                {"t": 0.7, "y": 0.2, "ease": "in_out"}, {"t": 0.8, "y": -0.1}, {"t": 1.2, "y": 0}],
        "body": [{"t": 0, "rot": -14}, {"t": 0.45, "rot": -70}, {"t": 0.7, "rot": -10}, {"t": 1.2, "rot": 0}],
        "leg_front": [{"t": 0, "rot": 20}, {"t": 0.45, "rot": 60}, {"t": 0.8, "rot": 0}],
        "leg_back": [{"t": 0, "rot": -20}, {"t": 0.45, "rot": 40}, {"t": 0.8, "rot": 0}]},
        "slots": {"撑杆": [{"t": 0, "alpha": 1}, {"t": 0.7, "alpha": 1}, {"t": 1.0, "alpha": 0}],
                  "撑杆1": [{"t": 0, "alpha": 1}, {"t": 0.7, "alpha": 1}, {"t": 1.0, "alpha": 0}]},
        "events": [{"t": 0, "name": "WALK0"}, {"t": 0.2, "name": "TY_SOUND"}, {"t": 0.25, "name": "WALK1"},
                   {"t": 0.55, "name": "WALK0"}, {"t": 1.2, "name": "TY"}]}
    # After the vault the pole is gone: the plain zombie's states, without it.
    no_pole = {"撑杆": [{"t": 0, "alpha": 0}], "撑杆1": [{"t": 0, "alpha": 0}]}
    for state in ("stand", "walk", "attack"):
        a = copy.deepcopy(plain[state + "0"])
        a.setdefault("slots", {}).update(copy.deepcopy(no_pole))
        anims[state + "_ty0"] = a
    return arm


# ---- miner ----------------------------------------------------------------------------------

def miner_helmet():
    return ga.svg("0 0 100 70", "\n".join("  " + b for b in [
        '<path d="M8 56 Q8 6 50 6 Q92 6 92 56 Z" fill="#f2c230" stroke="%s" stroke-width="4"/>' % INK,
        '<rect x="2" y="52" width="96" height="12" rx="6" fill="#d9a21c" stroke="%s" stroke-width="3"/>' % INK,
        '<rect x="62" y="20" width="22" height="18" rx="4" fill="#5b6166" stroke="%s" stroke-width="3"/>' % INK,
        '<circle cx="78" cy="29" r="6" fill="#fff6c8"/>']))


def miner_body():
    return body_svg("#3f6fa8", "#e9e4d4", '<path d="M24 56 L76 56 L80 112 L20 112 Z" fill="#2f5688" stroke="#2e2117" '
                    'stroke-width="3"/>\n  <path d="M34 10 L34 56 M66 10 L66 56" stroke="#2f5688" stroke-width="6"/>')


def dirt_mound():
    return ga.svg("0 0 200 70", "\n".join("  " + b for b in [
        '<path d="M4 66 Q20 20 70 14 Q100 2 130 14 Q180 20 196 66 Z" fill="#7a5532" stroke="%s" stroke-width="4"/>' % INK,
        '<path d="M40 40 Q52 32 64 40 M110 30 Q124 24 136 32 M150 48 Q160 42 170 50" fill="none" '
        'stroke="#a87a4a" stroke-width="4" stroke-linecap="round"/>']))


def dirt_clod(i):
    points = ["M10 40 Q6 14 30 8 Q54 6 52 30 Q48 50 26 50 Z", "M6 30 Q12 6 36 10 Q56 22 44 42 Q20 54 6 30 Z",
              "M12 20 Q30 2 48 18 Q56 40 34 48 Q8 46 12 20 Z"][i]
    return ga.svg("0 0 60 60", '  <path d="%s" fill="#8a6238" stroke="%s" stroke-width="4"/>' % (points, INK))


def miner_armature(kind):
    arm = ga.base_armature()
    arm["name"] = kind
    arm.pop("_note", None)
    arm["slots"][ga.slot_index(arm, "身体")]["displays"] = [
        {"art": "zombies/miner_body.svg", "w": 0.6, "h": 0.74, "y": 0.35}]
    arm["slots"].insert(ga.slot_index(arm, "嘴") + 1, {"name": "头盔", "bone": "head", "displays": [
        {"art": "zombies/miner_helmet.svg", "w": 0.62, "h": 0.43, "x": 0.04, "y": 0.5}]})
    arm["bones"] += [{"name": "dirt", "parent": "root"},
                     {"name": "clod", "parent": "root", "x": 0.3, "y": 0.3},
                     {"name": "clod1", "parent": "root", "x": -0.3, "y": 0.4},
                     {"name": "clod11", "parent": "root", "x": 0.0, "y": 0.6}]
    arm["slots"].append({"name": "泥土", "bone": "dirt", "displays": [
        {"art": "zombies/dirt_mound.svg", "w": 1.2, "h": 0.42, "y": 0.2}]})
    for slot, bone, i in (("土块", "clod", 0), ("土块1", "clod1", 1), ("土块11", "clod11", 2)):
        arm["slots"].append({"name": slot, "bone": bone, "displays": [
            {"art": "zombies/dirt_clod_%d.svg" % i, "w": 0.22, "h": 0.22}]})
    ga.fade_out(arm, "头盔")
    anims = arm["animations"]
    dirt = ("泥土", "土块", "土块1", "土块11")
    # Above ground the dirt is gone; underground only the mound and the clods show.
    for name in ("stand0", "walk0", "attack0", "death0"):
        slots = anims[name].setdefault("slots", {})
        for s in dirt:
            slots[s] = [{"t": 0, "display": -1}]
    body_slots = [s["name"] for s in arm["slots"] if s["name"] not in dirt]
    hidden = {s: [{"t": 0, "alpha": 0}] for s in body_slots}
    hidden.update({s: [{"t": 0, "display": 0}] for s in dirt})
    anims["wj0"] = {"duration": 0.8, "play_times": 0, "fade_in": 0.05, "bones": {
        "dirt": [{"t": 0, "sx": 1, "sy": 1, "ease": "in_out"}, {"t": 0.4, "sx": 1.08, "sy": 0.9, "ease": "in_out"},
                 {"t": 0.8, "sx": 1, "sy": 1}],
        "clod": [{"t": 0, "x": 0.3, "y": 0.1}, {"t": 0.4, "x": 0.5, "y": 0.5}, {"t": 0.8, "x": 0.7, "y": 0.0}],
        "clod1": [{"t": 0, "x": -0.2, "y": 0.0}, {"t": 0.4, "x": -0.4, "y": 0.4}, {"t": 0.8, "x": -0.6, "y": 0.0}],
        "clod11": [{"t": 0, "x": 0.0, "y": 0.1}, {"t": 0.4, "x": 0.1, "y": 0.6}, {"t": 0.8, "x": 0.2, "y": 0.1}]},
        "slots": hidden, "events": [{"t": 0.1, "name": "WJ"}, {"t": 0.5, "name": "WJ"}]}
    rise = {s: [{"t": 0, "alpha": 0}, {"t": 0.15, "alpha": 1}] for s in body_slots}
    rise.update({s: [{"t": 0, "display": 0}, {"t": 1.0, "display": -1}] for s in dirt})
    anims["ct0"] = {"duration": 1.0, "play_times": 1, "fade_in": 0.05, "bones": {
        "hip": [{"t": 0, "y": -0.9}, {"t": 0.5, "y": 0.15, "ease": "in_out"}, {"t": 0.7, "y": 0}, {"t": 1.0, "y": 0}],
        "arm_front": [{"t": 0, "rot": -80}, {"t": 0.5, "rot": -60}, {"t": 1.0, "rot": 0}],
        "clod": [{"t": 0, "x": 0.2, "y": 0.2}, {"t": 0.5, "x": 0.7, "y": 1.2}, {"t": 1.0, "x": 0.9, "y": 0.0}],
        "clod1": [{"t": 0, "x": -0.2, "y": 0.2}, {"t": 0.5, "x": -0.7, "y": 1.0}, {"t": 1.0, "x": -0.9, "y": 0.0}],
        "clod11": [{"t": 0, "x": 0.0, "y": 0.3}, {"t": 0.5, "x": 0.2, "y": 1.5}, {"t": 1.0, "x": 0.3, "y": 0.0}]},
        "slots": rise, "events": [{"t": 1.0, "name": "CT_END"}]}
    return arm


# ---- caravan --------------------------------------------------------------------------------

def caravan_body(stage):
    # A camper van, dented, then smashed and scorched.
    paint = ("#e8dcc0", "#d9c9a4", "#9a8a6a")[stage]
    body = ['<path d="M6 30 L176 30 Q196 30 196 50 L196 100 L6 100 Z" fill="%s" stroke="%s" stroke-width="5" '
            'stroke-linejoin="round"/>' % (paint, INK),
            '<path d="M6 66 L196 66" stroke="#3f7a8a" stroke-width="10"/>',
            '<rect x="150" y="38" width="36" height="24" rx="4" fill="#bfe6f2" stroke="%s" stroke-width="4"/>' % INK,
            '<rect x="24" y="40" width="40" height="20" rx="3" fill="#bfe6f2" stroke="%s" stroke-width="3"/>' % INK,
            '<rect x="78" y="40" width="40" height="20" rx="3" fill="#bfe6f2" stroke="%s" stroke-width="3"/>' % INK,
            '<rect x="188" y="76" width="10" height="18" fill="#5b6166" stroke="%s" stroke-width="3"/>' % INK]
    if stage >= 1:
        body += ['<path d="M60 70 Q70 80 62 94" fill="none" stroke="%s" stroke-width="3"/>' % INK,
                 '<path d="M160 44 L172 56 M176 40 L166 58" stroke="%s" stroke-width="2.5"/>' % INK]
    if stage == 2:
        body += ['<path d="M100 72 L120 80 L110 96 L92 90 Z" fill="#2a2a2a"/>',
                 '<path d="M24 40 L64 60 M64 40 L24 60" stroke="%s" stroke-width="3"/>' % INK,
                 '<ellipse cx="140" cy="84" rx="24" ry="10" fill="#4a3a2a" opacity="0.6"/>']
    return ga.svg("0 0 200 104", "\n".join("  " + b for b in body))


def caravan_roof(stage):
    paint = ("#c95f14", "#b45412", "#6a3a1a")[stage]
    body = ['<path d="M10 30 Q20 4 60 4 L150 4 Q172 4 176 30 Z" fill="%s" stroke="%s" stroke-width="5"/>' % (paint, INK),
            '<rect x="70" y="0" width="40" height="10" rx="3" fill="#5b6166" stroke="%s" stroke-width="3"/>' % INK]
    if stage >= 1:
        body.append('<path d="M40 10 L50 24 L44 30" fill="none" stroke="%s" stroke-width="3"/>' % INK)
    if stage == 2:
        body.append('<path d="M120 4 L132 18 L146 6 Z" fill="#2a2a2a"/>')
    return ga.svg("0 0 186 34", "\n".join("  " + b for b in body))


def wheel(burst=False):
    tyre = '<circle cx="30" cy="30" r="27" fill="#2a2a2a" stroke="%s" stroke-width="4"/>' % INK
    if burst:
        tyre = '<path d="M3 40 Q4 8 30 4 Q56 8 57 40 Q46 50 30 46 Q14 50 3 40 Z" fill="#2a2a2a" stroke="%s" stroke-width="4"/>' % INK
    return ga.svg("0 0 60 60", "\n".join("  " + b for b in [
        tyre, '<circle cx="30" cy="30" r="11" fill="#a9b0b6" stroke="%s" stroke-width="3"/>' % INK,
        '<path d="M30 19 L30 41 M19 30 L41 30" stroke="%s" stroke-width="3"/>' % INK]))


def flames():
    return ga.svg("0 0 100 100", "\n".join("  " + b for b in [
        '<path d="M10 96 Q4 60 24 40 Q22 60 34 64 Q30 30 52 6 Q56 40 70 46 Q72 28 84 20 Q98 60 90 96 Z" '
        'fill="#f07a1e" stroke="#a84f12" stroke-width="4" stroke-linejoin="round"/>',
        '<path d="M30 96 Q28 74 42 62 Q46 78 56 80 Q58 66 68 60 Q76 80 70 96 Z" fill="#ffd23a"/>']))


def caravan_driver():
    # The zombie at the wheel: head and an arm on the window sill.
    head = ga.OUT.text("art/zombies/head.svg")
    return ga.svg("0 0 100 100", '  <g transform="translate(10 4) scale(0.8)">%s</g>' % art_of(head))


def wreck_piece(i):
    if i == 0:
        return caravan_roof(2)
    if i == 1:
        return wheel(True)
    return ga.svg("0 0 80 60", '  <path d="M4 10 L70 4 L76 50 L10 56 Z" fill="#9a8a6a" stroke="%s" stroke-width="4"/>\n'
                  '  <path d="M4 30 L76 26" stroke="#3f7a8a" stroke-width="8"/>' % INK)


def caravan_armature(kind):
    bones = [{"name": "root"}, {"name": "chassis", "parent": "root", "y": 0.3},
             {"name": "wheel_front", "parent": "root", "x": 0.85, "y": 0.26},
             {"name": "wheel_back", "parent": "root", "x": -0.8, "y": 0.26},
             {"name": "roof", "parent": "chassis", "y": 0.82}, {"name": "driver", "parent": "chassis", "x": 0.78, "y": 0.64},
             {"name": "fire", "parent": "chassis", "x": -0.2, "y": 0.9}]
    looks = lambda art, w, h, y: [{"art": "zombies/%s_%d.svg" % (art, s), "w": w, "h": h, "y": y} for s in range(3)]
    slots = [{"name": "车身", "bone": "chassis", "displays": looks("caravan_body", 2.2, 1.14, 0.57)},
             {"name": "司机", "bone": "driver", "displays": [{"art": "zombies/caravan_driver.svg", "w": 0.3, "h": 0.3}]},
             {"name": "车顶", "bone": "roof", "displays": looks("caravan_roof", 2.0, 0.37, 0.14)},
             {"name": "前轮", "bone": "wheel_front", "displays": [
                 {"art": "zombies/caravan_wheel.svg", "w": 0.52, "h": 0.52},
                 {"art": "zombies/caravan_wheel_burst.svg", "w": 0.52, "h": 0.52}]},
             {"name": "后轮", "bone": "wheel_back", "displays": [
                 {"art": "zombies/caravan_wheel.svg", "w": 0.52, "h": 0.52}]},
             {"name": "火焰", "bone": "fire", "display": -1, "displays": [
                 {"art": "zombies/caravan_flames.svg", "w": 0.9, "h": 0.9, "y": 0.4}]}]
    spin = lambda d: {"wheel_front": [{"t": 0, "rot": 0}, {"t": d, "rot": -360}],
                      "wheel_back": [{"t": 0, "rot": 0}, {"t": d, "rot": -360}]}
    bob = [{"t": 0, "y": 0.3}, {"t": 0.3, "y": 0.33}, {"t": 0.6, "y": 0.3}]
    fire_on = {"火焰": [{"t": 0, "display": 0}]}
    fire_off = {"火焰": [{"t": 0, "display": -1}], "前轮": [{"t": 0, "display": 0}]}
    flicker = [{"t": 0, "sx": 1, "sy": 1}, {"t": 0.15, "sx": 1.1, "sy": 0.9}, {"t": 0.3, "sx": 0.95, "sy": 1.1},
               {"t": 0.6, "sx": 1, "sy": 1}]
    anims = {
        "stand0": {"duration": 1.2, "play_times": 0, "fade_in": 0.1,
                   "bones": {"chassis": [{"t": 0, "y": 0.3}, {"t": 0.6, "y": 0.31}, {"t": 1.2, "y": 0.3}]},
                   "slots": fire_off},
        "walk0": {"duration": 0.6, "play_times": 0, "fade_in": 0.1, "bones": dict(spin(0.6), chassis=bob),
                  "slots": fire_off},
        "walk_death0": {"duration": 0.9, "play_times": 0, "fade_in": 0.1,
                        "bones": dict(spin(0.9), chassis=[{"t": 0, "y": 0.3}, {"t": 0.45, "y": 0.34}, {"t": 0.9, "y": 0.3}],
                                      fire=flicker), "slots": fire_on},
        "bt0": {"duration": 0.8, "play_times": 1, "fade_in": 0.05, "bones": {
            "chassis": [{"t": 0, "rot": 0, "y": 0.3}, {"t": 0.2, "rot": 6, "y": 0.42}, {"t": 0.5, "rot": -4, "y": 0.2},
                        {"t": 0.8, "rot": -3, "y": 0.22}]},
            "slots": {"前轮": [{"t": 0, "display": 0}, {"t": 0.1, "display": 1}]},
            "events": [{"t": 0.8, "name": "BT_END"}]},
        "stand_bt0": {"duration": 0.6, "play_times": 0, "fade_in": 0.1, "bones": {
            "chassis": [{"t": 0, "rot": -3, "y": 0.22}, {"t": 0.6, "rot": -3, "y": 0.22}], "fire": flicker},
            "slots": {"火焰": [{"t": 0, "display": 0}], "前轮": [{"t": 0, "display": 1}]}},
        "death0": {"duration": 1.2, "play_times": 1, "fade_in": 0.05, "bones": {
            "chassis": [{"t": 0, "rot": 0}, {"t": 0.3, "rot": 4, "y": 0.5}, {"t": 0.6, "rot": -2, "y": 0.2}]},
            "slots": dict({s["name"]: [{"t": 0, "alpha": 1}, {"t": 0.7, "alpha": 1}, {"t": 1.2, "alpha": 0}]
                           for s in slots}),
            "events": [{"t": 1.2, "name": "DEATH"}]},
    }
    return {"name": kind, "bones": bones, "slots": slots, "animations": anims}


# ---- trash-can zombie -----------------------------------------------------------------------

def can_body(stage):
    # A galvanised bin carried before the body, more dented with each look.
    dent = (0, 8, 16)[stage]
    body = ['<path d="M10 10 L90 10 L%d 156 Q50 164 %d 156 Z" fill="#a9b0b6" stroke="%s" stroke-width="5" '
            'stroke-linejoin="round"/>' % (84 - dent // 2, 16 + dent // 2, INK)]
    for x in (28, 50, 72):
        body.append('<path d="M%d 18 L%d 150" stroke="#7d858b" stroke-width="5"/>' % (x, x + (dent // 3 if x > 40 else 0)))
    body.append('<path d="M6 14 L94 14" stroke="#6e767c" stroke-width="8" stroke-linecap="round"/>')
    if stage >= 1:
        body.append('<path d="M30 60 Q44 72 34 86 Q24 74 30 60 Z" fill="#7d858b" stroke="%s" stroke-width="2"/>' % INK)
    if stage == 2:
        body += ['<path d="M60 100 Q74 114 62 130 Q50 116 60 100 Z" fill="#7d858b" stroke="%s" stroke-width="2"/>' % INK,
                 '<circle cx="44" cy="120" r="7" fill="#2a2a2a"/>',
                 '<path d="M70 40 L80 54 M76 36 L66 52" stroke="%s" stroke-width="3"/>' % INK]
    return ga.svg("0 0 100 166", "\n".join("  " + b for b in body))


def can_inside():
    return ga.svg("0 0 100 30", '  <ellipse cx="50" cy="15" rx="44" ry="11" fill="#3a3f43" stroke="%s" stroke-width="4"/>\n'
                  '  <path d="M30 14 Q40 8 52 14 Q62 20 72 12" fill="none" stroke="#6b8a3a" stroke-width="4"/>' % INK)


def can_lid(stage):
    # The lid worn as a hat once the bin is gone.
    tilt = (0, 4, 10)[stage]
    body = ['<path d="M4 %d Q50 %d 96 36 L92 44 Q50 30 8 44 Z" fill="#a9b0b6" stroke="%s" stroke-width="4"/>'
            % (36 - tilt, 4 + tilt, INK),
            '<rect x="40" y="%d" width="20" height="8" rx="4" fill="#6e767c" stroke="%s" stroke-width="3"/>' % (2 + tilt, INK)]
    if stage >= 1:
        body.append('<path d="M24 26 Q30 32 26 38" fill="none" stroke="%s" stroke-width="3"/>' % INK)
    if stage == 2:
        body.append('<path d="M64 20 L74 34 M70 18 L62 32" stroke="%s" stroke-width="3"/>' % INK)
    return ga.svg("0 0 100 48", "\n".join("  " + b for b in body))


def can_fragment(i):
    shapes = ["M6 10 L50 4 L44 40 L10 46 Z", "M8 6 L40 14 L34 50 L4 38 Z", "M10 20 L46 6 L54 36 L18 50 Z",
              "M4 8 L30 4 L36 30 L8 34 Z", "M12 4 L52 12 L40 28 L6 24 Z"]
    return ga.svg("0 0 60 56", '  <path d="%s" fill="#a9b0b6" stroke="%s" stroke-width="4"/>\n'
                  '  <path d="M14 20 L40 16" stroke="#7d858b" stroke-width="4"/>' % (shapes[i], INK))


def trash_can_armature(kind):
    arm = ga.base_armature()
    arm["name"] = kind
    arm.pop("_note", None)
    arm["bones"].append({"name": "can", "parent": "body", "x": 0.36, "y": 0.18})
    arm["slots"].insert(ga.slot_index(arm, "嘴") + 1, {"name": "桶盖", "bone": "head", "displays": [
        {"art": "zombies/can_lid_%d.svg" % s, "w": 0.6, "h": 0.29, "x": 0.03, "y": 0.56} for s in range(3)]})
    arm["slots"].append({"name": "桶内部", "bone": "can", "displays": [
        {"art": "zombies/can_inside.svg", "w": 0.6, "h": 0.18, "y": 0.5}]})
    arm["slots"].append({"name": "桶身体", "bone": "can", "displays": [
        {"art": "zombies/can_body_%d.svg" % s, "w": 0.62, "h": 1.02, "y": 0.0} for s in range(3)]})
    for s in ("桶盖", "桶内部", "桶身体"):
        ga.fade_out(arm, s)
    anims = arm["animations"]
    hold = [{"t": 0, "rot": -30}, {"t": 1, "rot": -30}]
    walk_t = ga.retime(copy.deepcopy(anims["walk0"]), 0.6)
    walk_t["bones"]["arm_front"] = [{"t": 0, "rot": -30}, {"t": walk_t["duration"], "rot": -30}]
    walk_t["bones"]["can"] = [{"t": 0, "y": 0.18}, {"t": walk_t["duration"] / 2, "y": 0.22},
                              {"t": walk_t["duration"], "y": 0.18}]
    walk_t["events"] = [{"t": 0, "name": "WALK1"}, {"t": 0.24, "name": "WALK2"}, {"t": 0.46, "name": "WALK0"},
                        {"t": 0.48, "name": "WALK1"}, {"t": 0.72, "name": "WALK2"}, {"t": 0.94, "name": "WALK0"}]
    anims["walk_t0"] = walk_t
    anims["attack_t0"] = {"duration": 0.9, "play_times": 0, "fade_in": 0.1, "bones": {
        "arm_front": [{"t": 0, "rot": -30}, {"t": 0.9, "rot": -30}],
        "can": [{"t": 0, "x": 0.36}, {"t": 0.4, "x": 0.46, "ease": "in_out"}, {"t": 0.9, "x": 0.36}],
        "body": [{"t": 0, "rot": -4}, {"t": 0.4, "rot": -12}, {"t": 0.9, "rot": -4}]},
        "events": [{"t": 0.4, "name": "ATTACK"}]}
    anims["stand0"]["bones"]["arm_front"] = hold
    return arm


# ---- shared ---------------------------------------------------------------------------------

def plain_template():
    return ga.OUT.doc("templates/zombies/Obj_普通僵尸.json")


def template(kind, ai, data, fields, collider=None):
    # The plain zombie's template with a kind's values and behaviour fields.
    t = plain_template()
    t["name"] = "Obj_" + kind
    t["components"][0]["标签"] = kind
    t["components"][0].update(data)
    old = t["components"][1]
    new_ai = {"type": ai, "Data_主属性": old["Data_主属性"]}
    for key, value in fields.items():
        new_ai[key] = old[key] if value is None else value
    t["components"][1] = new_ai
    if collider:
        t["components"][2].update(collider)
    t["children"][0]["components"][0]["armature"] = kind
    return t


LIMBS = {"掉落物_胳膊": None, "掉落物_头部": None}
BITES = {"音效_攻击": None, "音效_攻击障碍": None, "音效_吞噬": None, "音效_断肢": None, "音效_倒地": None}
METAL = ["projectile/hit_bucket.wav"]


def write_templates():
    w = ga.write_json
    # War map: the newspaper's template, a gunner's values and its gun.
    k = KINDS["军图僵尸"]
    t = ga.unit_template("军图僵尸", k)
    t["components"][0].update({"攻击_范围": 0.6, "攻击_伤害值": 10, "生命值_上限值": 300, "生命值_当前值": 300,
                               "生命值_临界值": 100})
    t["components"][1]["掉落物_枪"] = {"asset": "掉落物_枪"}
    t["components"][1]["音效_机枪"] = ["zombie/gunfire.wav"]
    w("templates/zombies/Obj_军图僵尸.json", t)
    w("templates/zombies/掉落物_枪.json", ga.debris_template("掉落物_枪", "zombies/gun.svg", (0.16, 0.48)))

    w("templates/zombies/Obj_撑杆僵尸.json", template("撑杆僵尸", "AI_撑杆僵尸ai", {
        "生命值_上限值": 340, "生命值_当前值": 340, "生命值_临界值": 110, "移动_移动速度": 0.4},
        dict(LIMBS, 音效_攻击=None, 音效_攻击障碍=None, 音效_吞噬=None, 音效_撑杆跳=["zombie/vault.wav"],
             音效_断肢=None, 音效_倒地=None, 撑杆模式=True)))

    w("templates/zombies/Obj_矿工僵尸.json", template("矿工僵尸", "AI_矿工僵尸ai", {
        "生命值_上限值": 370, "生命值_当前值": 370, "生命值_临界值": 120},
        dict(LIMBS, **BITES, 音效_挖掘=["zombie/dig.wav"], 音效_冒出=["zombie/surface.wav"]),
        # A slim body: surfacing on the base line, it must not reach into the mower behind it.
        collider={"size": [0.3, 1.4]}))

    w("templates/zombies/Obj_大篷车僵尸.json", template("大篷车僵尸", "AI_大篷车僵尸ai", {
        "生命值_上限值": 1600, "生命值_当前值": 1600, "生命值_临界值": 0, "移动_移动速度": 0.3, "攻击_范围": 1.1,
        "攻击_伤害值": 200, "判断_厚度": 0.9, "判断_身高": 1.6, "判断_体型": 3, "判断_轮胎": True,
        "特性_金属": True, "判断_生物": False}, {
        "掉落物_碎片1": {"asset": "掉落物_大篷车碎片1"}, "掉落物_碎片2": {"asset": "掉落物_大篷车碎片2"},
        "掉落物_碎片3": {"asset": "掉落物_大篷车碎片3"}, "音效_死亡": ["zombie/caravan_wreck.wav"],
        "音效_碾碎": ["zombie/crush.wav"], "音效_爆胎": ["zombie/tyre_burst.wav"], "音效_铁桶": METAL},
        collider={"size": [2.0, 1.4], "offset": [0, 0.7]}))
    for i, (art, size) in enumerate((("caravan_roof_2", (1.0, 0.2)), ("caravan_wheel_burst", (0.5, 0.5)),
                                     ("caravan_panel", (0.6, 0.45)))):
        name = "掉落物_大篷车碎片%d" % (i + 1)
        w("templates/zombies/%s.json" % name, ga.debris_template(name, "zombies/%s.svg" % art, size))

    frags = {"掉落物_碎片%d" % (i + 1): {"asset": "掉落物_垃圾桶碎片%d" % (i + 1)} for i in range(5)}
    w("templates/zombies/Obj_垃圾桶僵尸.json", template("垃圾桶僵尸", "AI_垃圾桶僵尸ai", {
        "防具_名称": "垃圾桶", "防具_上限值": 1100, "防具_当前值": 1100, "防具_特性_金属": True,
        "防具_特性_穿透抵挡": True, "防具_特性_免疫冰冻": True, "判断_厚度": 0.4, "判断_体型": 2,
        "移动_移动速度": 0.25},
        dict(LIMBS, 掉落物_盖子={"asset": "掉落物_垃圾桶盖子"}, **frags, **BITES, 音效_铁桶=METAL, 受伤=0),
        collider={"size": [0.8, 1.4], "offset": [0.1, 0.7]}))
    w("templates/zombies/掉落物_垃圾桶盖子.json",
      ga.debris_template("掉落物_垃圾桶盖子", "zombies/can_lid_2.svg", (0.6, 0.29)))
    for i in range(5):
        name = "掉落物_垃圾桶碎片%d" % (i + 1)
        w("templates/zombies/%s.json" % name, ga.debris_template(name, "zombies/can_fragment_%d.svg" % i, (0.26, 0.24)))


# ---- almanac pictures -----------------------------------------------------------------------

def almanac_picture(kind):
    if kind == "军图僵尸":
        return ga.almanac_picture(kind, KINDS[kind])
    base = ga.OUT.text("art/ui/almanac/normal_zombie.svg")
    inner = art_of(base)
    extra = ""
    if kind == "撑杆僵尸":
        inner = inner.replace('fill="#6b5a46"', 'fill="#f4f0e6"')
        extra = '<g transform="translate(10 98) rotate(-10) scale(1.8 1.2)">%s</g>' % art_of(pole(0))
    elif kind == "矿工僵尸":
        inner = inner.replace('fill="#6b5a46"', 'fill="#3f6fa8"')
        extra = '<g transform="translate(52 4) scale(0.9)">%s</g>' % art_of(miner_helmet())
    elif kind == "垃圾桶僵尸":
        extra = ('<g transform="translate(58 0) scale(0.8)">%s</g><g transform="translate(100 60) scale(0.8 0.8)">%s</g>'
                 % (art_of(can_lid(0)), art_of(can_body(0))))
    elif kind == "大篷车僵尸":
        inner = ""
        extra = ('<g transform="translate(0 70)">%s</g><g transform="translate(7 52)">%s</g>'
                 '<g transform="translate(151 100) scale(0.34)">%s</g>'
                 '<g transform="translate(22 150) scale(0.8)">%s</g><g transform="translate(140 150) scale(0.8)">%s</g>'
                 % (art_of(caravan_body(0)), art_of(caravan_roof(0)), art_of(caravan_driver()),
                    art_of(wheel()), art_of(wheel())))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" viewBox="0 0 200 200">%s%s\n</svg>\n'
            % (inner, extra))


KINDS = {
    "军图僵尸": dict(ai="AI_军图僵尸ai", slot="报纸", art="war_map", size=(0.56, 0.72), at=(0.0, 0.0), bone="paper",
                 name="军图", armour=200, metal=False),
}
ALMANAC_ART = {"军图僵尸": "war_map_zombie", "撑杆僵尸": "pole_vaulter_zombie", "矿工僵尸": "miner_zombie",
               "大篷车僵尸": "caravan_zombie", "垃圾桶僵尸": "trash_can_zombie"}


def build(out):
    ga.OUT = out
    ga.PIECES["war_map"] = war_map
    w = ga.write
    for s in range(3):
        w("art/zombies/war_map_%d.svg" % s, war_map(s))
        w("art/zombies/caravan_body_%d.svg" % s, caravan_body(s))
        w("art/zombies/caravan_roof_%d.svg" % s, caravan_roof(s))
        w("art/zombies/can_body_%d.svg" % s, can_body(s))
        w("art/zombies/can_lid_%d.svg" % s, can_lid(s))
        w("art/zombies/dirt_clod_%d.svg" % s, dirt_clod(s))
    w("art/zombies/war_map_body.svg", body_svg("#6b7a3a", "#d9cc8e", '<path d="M18 44 L82 44" stroke="#4a5626" '
      'stroke-width="6"/>\n  <circle cx="30" cy="30" r="5" fill="#d7b24a" stroke="#2e2117" stroke-width="2"/>'))
    w("art/zombies/gun.svg", gun())
    w("art/effects/muzzle_flash.svg", muzzle_flash())
    w("art/zombies/pole_0.svg", pole(0))
    w("art/zombies/pole_1.svg", pole(1))
    w("art/zombies/vaulter_body.svg", vaulter_body())
    w("art/zombies/miner_helmet.svg", miner_helmet())
    w("art/zombies/miner_body.svg", miner_body())
    w("art/zombies/dirt_mound.svg", dirt_mound())
    w("art/zombies/caravan_wheel.svg", wheel())
    w("art/zombies/caravan_wheel_burst.svg", wheel(True))
    w("art/zombies/caravan_flames.svg", flames())
    w("art/zombies/caravan_driver.svg", caravan_driver())
    w("art/zombies/caravan_panel.svg", wreck_piece(2))
    w("art/zombies/can_inside.svg", can_inside())
    for i in range(5):
        w("art/zombies/can_fragment_%d.svg" % i, can_fragment(i))
    ga.write_json("armatures/军图僵尸.json", war_map_armature("军图僵尸", KINDS["军图僵尸"]))
    ga.write_json("armatures/撑杆僵尸.json", vaulter_armature("撑杆僵尸"))
    ga.write_json("armatures/矿工僵尸.json", miner_armature("矿工僵尸"))
    ga.write_json("armatures/大篷车僵尸.json", caravan_armature("大篷车僵尸"))
    ga.write_json("armatures/垃圾桶僵尸.json", trash_can_armature("垃圾桶僵尸"))
    write_templates()
    for kind, stem in ALMANAC_ART.items():
        w("art/ui/almanac/%s.svg" % stem, almanac_picture(kind))
