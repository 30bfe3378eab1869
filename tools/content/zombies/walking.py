"""The walking zombies: the plain zombie and the kinds that walk on its body with a trick of their own
(the pole vaulter, the miner, the caravan, the trash can, the boxer, the glutton, the slime, the
ninja, the disco zombie and its dancers).

One row per kind in KINDS: its template values and behaviour fields, its armature and pictures, its
debris, card and almanac entry. The plain zombie's own body is in zombies/common.py.
"""

import copy
import math
from functools import partial

from armature import anim, effect_files, keys, one_shot, retime, set_display, slot_index
from sounds.synth import (RATE, TAU, add, biquad, envelope, finish, mix_into, modes, noise, note_freq, scale,
                          shape_env, silence, thud, tone)
from svg import inner, lines, portrait, view_doc
from writer import source
from zombies import common
from zombies.common import (BITES, INK, LIMBS, PLAIN_ARMATURE, PLAIN_ART, PLAIN_PORTRAIT, PLAIN_TEMPLATE, SKIN_INK,
                            asset, base_armature, coat, fade_out, head, head_looks, hp, three_part_arm, torso,
                            zombie_template)

FROM = source(__file__)


def clip(duration, bones, events=(), play_times=0, fade=0.15, slots=None):
    """A clip as these kinds use them: looping unless told, with a soft fade in."""
    return anim(duration, bones, events, play_times, fade, slots)


# ---- pictures and armatures ----------------------------------------------------------------------

def pole(half):
    # The pole, in two halves so each hand holds one; striped grip tape on the front half.
    w = 100
    body = ['<rect x="2" y="8" width="%d" height="12" rx="6" fill="#d8a24a" stroke="%s" stroke-width="3"/>' % (w - 4, INK)]
    if half == 0:
        body += ['<path d="M%d 8 L%d 20" stroke="#c3262e" stroke-width="5"/>' % (x, x - 4) for x in (20, 32, 44)]
    return view_doc("0 0 100 28", lines(body))


def vaulter_body():
    return coat("#f4f0e6", "#c3262e", '<path d="M14 46 L86 46 L88 62 L12 62 Z" fill="#c3262e"/>\n'
                '  <text x="50" y="98" font-family="sans-serif" font-size="30" font-weight="bold" '
                'fill="#2f4f8a" text-anchor="middle">1</text>')


def vaulter_armature(kind):
    arm = base_armature(kind)
    arm["slots"][slot_index(arm, "身体")]["displays"] = [
        {"art": "zombies/vaulter_body.svg", "w": 0.58, "h": 0.74, "y": 0.35}]
    arm["bones"].append({"name": "pole", "parent": "body", "x": 0.18, "y": 0.44, "rot": -8})
    arm["slots"].insert(0, {"name": "撑杆1", "bone": "pole", "displays": [
        {"art": "zombies/pole_1.svg", "w": 1.0, "h": 0.09, "x": -0.5}]})
    arm["slots"].append({"name": "撑杆", "bone": "pole", "displays": [
        {"art": "zombies/pole_0.svg", "w": 1.1, "h": 0.09, "x": 0.55}]})
    fade_out(arm, "撑杆")
    fade_out(arm, "撑杆1")
    anims = arm["animations"]
    plain = copy.deepcopy(anims)
    # The run with the pole: a quick stride, the same events.
    anims["walk0"] = retime(copy.deepcopy(plain["walk0"]), 0.5)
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


def miner_helmet():
    return view_doc("0 0 100 70", lines([
        '<path d="M8 56 Q8 6 50 6 Q92 6 92 56 Z" fill="#f2c230" stroke="%s" stroke-width="4"/>' % INK,
        '<rect x="2" y="52" width="96" height="12" rx="6" fill="#d9a21c" stroke="%s" stroke-width="3"/>' % INK,
        '<rect x="62" y="20" width="22" height="18" rx="4" fill="#5b6166" stroke="%s" stroke-width="3"/>' % INK,
        '<circle cx="78" cy="29" r="6" fill="#fff6c8"/>']))


def miner_body():
    return coat("#3f6fa8", "#e9e4d4", '<path d="M24 56 L76 56 L80 112 L20 112 Z" fill="#2f5688" stroke="#2e2117" '
                'stroke-width="3"/>\n  <path d="M34 10 L34 56 M66 10 L66 56" stroke="#2f5688" stroke-width="6"/>')


def dirt_mound():
    return view_doc("0 0 200 70", lines([
        '<path d="M4 66 Q20 20 70 14 Q100 2 130 14 Q180 20 196 66 Z" fill="#7a5532" stroke="%s" stroke-width="4"/>' % INK,
        '<path d="M40 40 Q52 32 64 40 M110 30 Q124 24 136 32 M150 48 Q160 42 170 50" fill="none" '
        'stroke="#a87a4a" stroke-width="4" stroke-linecap="round"/>']))


def dirt_clod(i):
    points = ["M10 40 Q6 14 30 8 Q54 6 52 30 Q48 50 26 50 Z", "M6 30 Q12 6 36 10 Q56 22 44 42 Q20 54 6 30 Z",
              "M12 20 Q30 2 48 18 Q56 40 34 48 Q8 46 12 20 Z"][i]
    return view_doc("0 0 60 60", '  <path d="%s" fill="#8a6238" stroke="%s" stroke-width="4"/>' % (points, INK))


def miner_armature(kind):
    arm = base_armature(kind)
    arm["slots"][slot_index(arm, "身体")]["displays"] = [
        {"art": "zombies/miner_body.svg", "w": 0.6, "h": 0.74, "y": 0.35}]
    arm["slots"].insert(slot_index(arm, "嘴") + 1, {"name": "头盔", "bone": "head", "displays": [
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
    fade_out(arm, "头盔")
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
    return view_doc("0 0 200 104", lines(body))


def caravan_roof(stage):
    paint = ("#c95f14", "#b45412", "#6a3a1a")[stage]
    body = ['<path d="M10 30 Q20 4 60 4 L150 4 Q172 4 176 30 Z" fill="%s" stroke="%s" stroke-width="5"/>' % (paint, INK),
            '<rect x="70" y="0" width="40" height="10" rx="3" fill="#5b6166" stroke="%s" stroke-width="3"/>' % INK]
    if stage >= 1:
        body.append('<path d="M40 10 L50 24 L44 30" fill="none" stroke="%s" stroke-width="3"/>' % INK)
    if stage == 2:
        body.append('<path d="M120 4 L132 18 L146 6 Z" fill="#2a2a2a"/>')
    return view_doc("0 0 186 34", lines(body))


def wheel(burst=False):
    tyre = '<circle cx="30" cy="30" r="27" fill="#2a2a2a" stroke="%s" stroke-width="4"/>' % INK
    if burst:
        tyre = '<path d="M3 40 Q4 8 30 4 Q56 8 57 40 Q46 50 30 46 Q14 50 3 40 Z" fill="#2a2a2a" stroke="%s" stroke-width="4"/>' % INK
    return view_doc("0 0 60 60", lines([
        tyre, '<circle cx="30" cy="30" r="11" fill="#a9b0b6" stroke="%s" stroke-width="3"/>' % INK,
        '<path d="M30 19 L30 41 M19 30 L41 30" stroke="%s" stroke-width="3"/>' % INK]))


def flames():
    return view_doc("0 0 100 100", lines([
        '<path d="M10 96 Q4 60 24 40 Q22 60 34 64 Q30 30 52 6 Q56 40 70 46 Q72 28 84 20 Q98 60 90 96 Z" '
        'fill="#f07a1e" stroke="#a84f12" stroke-width="4" stroke-linejoin="round"/>',
        '<path d="M30 96 Q28 74 42 62 Q46 78 56 80 Q58 66 68 60 Q76 80 70 96 Z" fill="#ffd23a"/>']))


def caravan_driver():
    # The zombie at the wheel: head and an arm on the window sill.
    head = PLAIN_ART["zombies/head.svg"]
    return view_doc("0 0 100 100", '  <g transform="translate(10 4) scale(0.8)">%s</g>' % inner(head))


def wreck_piece(i):
    if i == 0:
        return caravan_roof(2)
    if i == 1:
        return wheel(True)
    return view_doc("0 0 80 60", '  <path d="M4 10 L70 4 L76 50 L10 56 Z" fill="#9a8a6a" stroke="%s" stroke-width="4"/>\n'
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
    return view_doc("0 0 100 166", lines(body))


def can_inside():
    return view_doc("0 0 100 30", '  <ellipse cx="50" cy="15" rx="44" ry="11" fill="#3a3f43" stroke="%s" stroke-width="4"/>\n'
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
    return view_doc("0 0 100 48", lines(body))


def can_fragment(i):
    shapes = ["M6 10 L50 4 L44 40 L10 46 Z", "M8 6 L40 14 L34 50 L4 38 Z", "M10 20 L46 6 L54 36 L18 50 Z",
              "M4 8 L30 4 L36 30 L8 34 Z", "M12 4 L52 12 L40 28 L6 24 Z"]
    return view_doc("0 0 60 56", '  <path d="%s" fill="#a9b0b6" stroke="%s" stroke-width="4"/>\n'
                  '  <path d="M14 20 L40 16" stroke="#7d858b" stroke-width="4"/>' % (shapes[i], INK))


def trash_can_armature(kind):
    arm = base_armature(kind)
    arm["bones"].append({"name": "can", "parent": "body", "x": 0.36, "y": 0.18})
    arm["slots"].insert(slot_index(arm, "嘴") + 1, {"name": "桶盖", "bone": "head", "displays": [
        {"art": "zombies/can_lid_%d.svg" % s, "w": 0.6, "h": 0.29, "x": 0.03, "y": 0.56} for s in range(3)]})
    arm["slots"].append({"name": "桶内部", "bone": "can", "displays": [
        {"art": "zombies/can_inside.svg", "w": 0.6, "h": 0.18, "y": 0.5}]})
    arm["slots"].append({"name": "桶身体", "bone": "can", "displays": [
        {"art": "zombies/can_body_%d.svg" % s, "w": 0.62, "h": 1.02, "y": 0.0} for s in range(3)]})
    for s in ("桶盖", "桶内部", "桶身体"):
        fade_out(arm, s)
    anims = arm["animations"]
    hold = [{"t": 0, "rot": -30}, {"t": 1, "rot": -30}]
    walk_t = retime(copy.deepcopy(anims["walk0"]), 0.6)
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


def glove():
    return view_doc("0 0 60 60", '  <path d="M8 30 Q6 6 30 6 Q54 6 54 30 Q54 54 30 54 Q10 54 8 30 Z" fill="#d9262e" '
                    'stroke="%s" stroke-width="4"/>\n  <path d="M12 34 Q4 26 14 20" fill="#b51d24" stroke="%s" '
                    'stroke-width="3"/>\n  <rect x="20" y="46" width="22" height="10" rx="3" fill="#f4f0e6" stroke="%s" '
                    'stroke-width="3"/>' % (INK, INK, INK))


def blade_arm():
    # The ninja's front arm with a short blade held along it.
    return view_doc("0 0 40 140", '  <path d="M10 4 L30 4 L28 60 L12 60 Z" fill="#2c2c34" stroke="%s" stroke-width="4"/>\n'
                    '  <ellipse cx="20" cy="66" rx="11" ry="10" fill="#9fb58a" stroke="%s" stroke-width="3"/>\n'
                    '  <path d="M17 72 L23 72 L22 136 L20 140 L18 136 Z" fill="#d6dde2" stroke="%s" stroke-width="3"/>\n'
                    '  <rect x="12" y="70" width="16" height="5" fill="#8a5a34"/>' % (INK, SKIN_INK, INK))


def afro(color):
    return view_doc("0 0 120 90", '  <path d="M8 70 Q0 30 26 16 Q40 0 62 8 Q86 0 100 18 Q122 30 112 70 Q100 60 86 62 Q60 50 '
                    '34 62 Q20 60 8 70 Z" fill="%s" stroke="%s" stroke-width="4"/>\n  <circle cx="40" cy="28" r="7" '
                    'fill="#ffffff" opacity="0.25"/>' % (color, INK))


def shades():
    return view_doc("0 0 100 36", '  <path d="M6 8 L44 8 L40 28 L12 28 Z" fill="#1b1b1b" stroke="%s" stroke-width="4"/>\n'
                    '  <path d="M56 8 L94 8 L88 28 L60 28 Z" fill="#1b1b1b" stroke="%s" stroke-width="4"/>\n'
                    '  <path d="M44 12 L56 12" stroke="%s" stroke-width="4"/>\n  <path d="M14 12 L24 12" stroke="#9ad1ff" '
                    'stroke-width="3"/>' % (INK, INK, INK))


def beard():
    return view_doc("0 0 60 50", '  <path d="M4 6 Q30 16 56 6 Q58 40 30 48 Q2 40 4 6 Z" fill="#5b3a1e" stroke="%s" '
                    'stroke-width="3"/>' % INK)


def sleeve(color, stump=False):
    if stump:
        return view_doc("0 0 40 100", '  <path d="M4 4 L36 4 L34 46 L20 40 L6 48 Z" fill="%s" stroke="%s" stroke-width="4"/>\n'
                        '  <path d="M8 44 L20 38 L32 44" fill="none" stroke="#7a1418" stroke-width="4"/>' % (color, INK))
    return view_doc("0 0 40 100", '  <path d="M4 4 L36 4 L34 96 L6 96 Z" fill="%s" stroke="%s" stroke-width="4"/>\n'
                    '  <path d="M6 86 L34 86" stroke="#f4f0e6" stroke-width="5"/>' % (color, INK))


def slime_body():
    return view_doc("0 0 100 120", lines([
        '<path d="M18 12 Q50 0 82 12 Q96 70 88 112 Q50 124 12 112 Q4 70 18 12 Z" fill="#5fd35a" fill-opacity="0.85" '
        'stroke="#1f6b23" stroke-width="4"/>',
        '<circle cx="36" cy="40" r="8" fill="#ffffff" opacity="0.35"/>',
        '<circle cx="62" cy="76" r="10" fill="#2f9a33" opacity="0.6"/>',
        '<path d="M20 108 Q24 118 28 108 M70 110 Q74 120 78 110" fill="#5fd35a" stroke="#1f6b23" stroke-width="3"/>']))


def slime_head(stage):
    # Each life used leaves the head droopier and greener.
    drip = (0, 10, 20)[stage]
    fill = ("#7fe07a", "#5fcf5a", "#3fb43c")[stage]
    parts = ['<path d="M12 52 Q10 8 52 6 Q92 8 90 50 Q88 %d 52 %d Q16 %d 12 52 Z" fill="%s" fill-opacity="0.9" '
             'stroke="#1f6b23" stroke-width="4"/>' % (88 + drip, 92 + drip, 90 + drip, fill),
             '<ellipse cx="66" cy="%d" rx="12" ry="12" fill="#f4f1e1" stroke="#1f6b23" stroke-width="3"/>' % (42 + drip // 2),
             '<circle cx="69" cy="%d" r="4.5" fill="#1b1b1b"/>' % (43 + drip // 2),
             '<ellipse cx="40" cy="%d" rx="9" ry="9" fill="#f4f1e1" stroke="#1f6b23" stroke-width="3"/>' % (44 + drip),
             '<circle cx="42" cy="%d" r="3.5" fill="#1b1b1b"/>' % (45 + drip),
             '<circle cx="30" cy="22" r="6" fill="#ffffff" opacity="0.4"/>']
    for i in range(stage):
        parts.append('<path d="M%d 80 Q%d 100 %d 110 Q%d 100 %d 80 Z" fill="%s" stroke="#1f6b23" stroke-width="2"/>'
                     % (30 + 30 * i, 28 + 30 * i, 32 + 30 * i, 36 + 30 * i, 34 + 30 * i, fill))
    return view_doc("0 0 100 120", lines(parts))


def puddle():
    return view_doc("0 0 100 40", '  <ellipse cx="50" cy="24" rx="46" ry="14" fill="#5fd35a" fill-opacity="0.8" '
                    'stroke="#1f6b23" stroke-width="4"/>\n  <circle cx="34" cy="20" r="5" fill="#ffffff" opacity="0.4"/>')


def smoke_cloud():
    return view_doc("0 0 100 100", lines([
        '<circle cx="34" cy="58" r="24" fill="#5d5f66" opacity="0.9"/>',
        '<circle cx="62" cy="52" r="28" fill="#72747c" opacity="0.9"/>',
        '<circle cx="48" cy="34" r="22" fill="#8a8c94" opacity="0.9"/>',
        '<circle cx="70" cy="74" r="18" fill="#4d4f56" opacity="0.9"/>',
        '<circle cx="26" cy="80" r="14" fill="#6a6c73" opacity="0.9"/>']))


def heal_sparkle():
    return view_doc("0 0 100 100", lines([
        '<path d="M42 20 L58 20 L58 42 L80 42 L80 58 L58 58 L58 80 L42 80 L42 58 L20 58 L20 42 L42 42 Z" '
        'fill="#7be36c" stroke="#2d7a25" stroke-width="4"/>',
        '<circle cx="20" cy="20" r="6" fill="#d8ffcf"/>', '<circle cx="82" cy="24" r="5" fill="#d8ffcf"/>',
        '<circle cx="78" cy="82" r="6" fill="#d8ffcf"/>']))


def boxer():
    arm = base_armature("搏击手僵尸")
    head_looks(arm, "boxer_head")
    set_display(arm, "身体", [{"art": "zombies/boxer_body.svg", "w": 0.7, "h": 0.8, "y": 0.36}])
    glove_d = {"art": "zombies/glove.svg", "w": 0.34, "h": 0.34, "y": -0.44}
    arm["slots"].insert(slot_index(arm, "左手") + 1, {"name": "左拳套", "bone": "arm_back", "displays": [glove_d]})
    arm["slots"].append({"name": "右拳套", "bone": "arm_front", "displays": [glove_d]})
    fade_out(arm, "左拳套")
    fade_out(arm, "右拳套")
    a = arm["animations"]
    guard = {"arm_front": 60, "arm_back": 70, "body": -8}
    # Raise the guard: the gloves come up before the face.
    a["attack_redy0"] = clip(0.5, {b: keys((0, 0), (0.5, r)) for b, r in guard.items()},
                             [(0.5, "REDY_END")], play_times=1, fade=0.1)
    # Punch: the front glove shoots out, lands at 0.3, comes back; the loop ends at 0.8.
    a["attack0"] = clip(0.8, {
        "arm_front": keys((0, 60), (0.22, 75), (0.3, -5), (0.55, 60), (0.8, 60)),
        "arm_back": keys((0, 70), (0.4, 60), (0.8, 70)),
        "body": keys((0, -8), (0.3, -18), (0.6, -8), (0.8, -8)),
        "head": keys((0, 0), (0.3, -6), (0.8, 0))},
        [(0.3, "ATTACK"), (0.8, "ATTACK_END")], fade=0.05)
    a["stand_redy0"] = clip(0.5, {b: keys((0, r), (0.5, 0)) for b, r in guard.items()},
                            [(0.5, "STAND_REDY_END")], play_times=1, fade=0.05)
    return arm


def glutton():
    arm = base_armature("胖墩僵尸")
    head_looks(arm, "glutton_head")
    set_display(arm, "身体", [{"art": "zombies/glutton_body.svg", "w": 0.98, "h": 0.9, "y": 0.36}])
    jaw = arm["slots"][slot_index(arm, "嘴")]
    jaw["displays"] = [{"art": "zombies/jaw.svg", "w": 0.36, "h": 0.22}]
    a = arm["animations"]
    # The swallow: the mouth opens wide, the body leans in, the plant is gone at 0.6.
    a["ts0"] = clip(1.4, {
        "jaw": keys((0, 0), (0.4, -0.16), (0.6, -0.04), (0.9, -0.1), (1.4, 0), prop="y"),
        "body": keys((0, -4), (0.5, -22), (0.8, 6), (1.4, 0)),
        "head": keys((0, 0), (0.5, -14), (0.9, 8), (1.4, 0)),
        "hip": keys((0, 0), (0.7, -0.06), (1.1, 0.03), (1.4, 0), prop="y")},
        [(0.6, "TS"), (1.4, "TS_END")], play_times=1, fade=0.1)
    return arm


def slime():
    arm = base_armature("史莱姆僵尸")
    set_display(arm, "身体", [{"art": "zombies/slime_body.svg", "w": 0.64, "h": 0.78, "y": 0.36}])
    set_display(arm, "头部", [{"art": "zombies/slime_head_%d.svg" % s, "w": 0.58, "h": 0.68, "x": 0.04, "y": 0.18}
                            for s in range(3)])
    for s in ("左手", "右手", "左脚", "右脚"):
        arm["slots"][slot_index(arm, s)]["color"] = "#8fe08a"
    arm["bones"].append({"name": "puddle", "parent": "root"})
    arm["slots"].insert(0, {"name": "水洼", "bone": "puddle", "display": -1, "displays": [
        {"art": "zombies/slime_puddle.svg", "w": 1.0, "h": 0.4, "y": 0.06}]})
    a = arm["animations"]
    # The walk is an even glide: a steady wobble, no stride.
    walk = a["walk0"]
    walk.pop("events", None)
    walk["bones"]["hip"] = keys((0, 0), (0.8, 0.03), (1.6, 0), prop="y")
    squash = {"hip": [{"t": 0, "y": 0, "sy": 1}, {"t": 0.6, "y": -0.6, "sy": 0.3, "sx": 1.4},
                      {"t": 1.2, "y": -0.62, "sy": 0.25, "sx": 1.5}]}
    show_puddle = {"水洼": [{"t": 0, "display": -1}, {"t": 0.6, "display": 0}]}
    # The collapse into a puddle: lives are counted at "SW", the collapse is complete at "SW_END".
    a["death_fh0"] = clip(1.2, squash, [(0.3, "DEATH_SOUND"), (0.6, "SW"), (1.2, "SW_END")], play_times=1, fade=0.1,
                          slots=show_puddle)
    a["fh0"] = clip(1.2, {"hip": [{"t": 0, "y": -0.62, "sy": 0.25, "sx": 1.5}, {"t": 0.8, "y": 0.05, "sy": 1.1, "sx": 0.95},
                                  {"t": 1.2, "y": 0, "sy": 1, "sx": 1}]},
                    [(1.2, "FH")], play_times=1, fade=0.05, slots={"水洼": [{"t": 0, "display": 0}, {"t": 0.6, "display": -1}]})
    death = a["death0"]
    death["bones"] = squash
    death["slots"]["水洼"] = [{"t": 0, "display": 0, "color": "#ffffff"}, {"t": 1.2, "color": "#ffffff"},
                             {"t": 1.7, "color": "#ffffff00"}]
    return arm


def ninja():
    arm = base_armature("忍者僵尸")
    set_display(arm, "头部", [{"art": "zombies/ninja_head.svg", "w": 0.6, "h": 0.56, "x": 0.04, "y": 0.22}])
    set_display(arm, "身体", [{"art": "zombies/ninja_body.svg", "w": 0.58, "h": 0.74, "y": 0.35}])
    hand = arm["slots"][slot_index(arm, "右手")]
    hand["displays"][0] = {"art": "zombies/ninja_blade_arm.svg", "w": 0.18, "h": 0.64, "y": -0.28}
    for s in ("左手", "左脚", "右脚"):
        arm["slots"][slot_index(arm, s)]["color"] = "#6c6c78"
    a = arm["animations"]
    # A crouched sprint: quick, low and even.
    a["run0"] = clip(0.6, {
        "leg_front": keys((0, 30), (0.3, -30), (0.6, 30)), "leg_back": keys((0, -30), (0.3, 30), (0.6, -30)),
        "body": keys((0, -24), (0.3, -20), (0.6, -24)), "arm_front": keys((0, 60), (0.6, 60)),
        "arm_back": keys((0, 70), (0.6, 70)), "hip": keys((0, -0.06), (0.15, -0.02), (0.3, -0.06), (0.45, -0.02),
                                                           (0.6, -0.06), prop="y")})
    # The jump: crouch, take off at 0.2 ("JUMP1"), land at 0.8 ("JUMP0"), stand up at 1.0.
    a["jump0"] = clip(1.0, {
        "hip": keys((0, 0), (0.2, -0.12), (0.5, 1.1), (0.8, 0), (1.0, 0), prop="y"),
        "body": keys((0, 0), (0.2, -20), (0.5, -360), (0.8, -360), (1.0, -360)),
        "leg_front": keys((0, 0), (0.3, -60), (0.7, -60), (1.0, 0)),
        "leg_back": keys((0, 0), (0.3, -70), (0.7, -70), (1.0, 0))},
        [(0.05, "JUMP"), (0.2, "JUMP1"), (0.8, "JUMP0"), (1.0, "JUMP_END")], play_times=1, fade=0.05)
    # A slash: the blade comes down at 0.3; one strike per cycle.
    a["attack0"] = clip(0.7, {
        "arm_front": keys((0, -120), (0.25, -130), (0.32, 20), (0.5, 10), (0.7, -120)),
        "body": keys((0, -4), (0.3, -16), (0.7, -4))},
        [(0.3, "ATTACK"), (0.7, "ATTACK_END")], fade=0.05)
    return arm


def disco(kind, color, hair_slot):
    arm = base_armature(kind)
    set_display(arm, "身体", [{"art": "zombies/%s_body.svg" % color, "w": 0.64, "h": 0.78, "y": 0.36}])
    three_part_arm(arm, color)
    head = slot_index(arm, "头部")
    if hair_slot == "头发":
        arm["slots"].insert(slot_index(arm, "嘴") + 1, {"name": "眼镜", "bone": "head", "displays": [
            {"art": "zombies/disco_shades.svg", "w": 0.36, "h": 0.13, "x": 0.12, "y": 0.26}]})
        arm["slots"].insert(head, {"name": "头发", "bone": "head", "displays": [
            {"art": "zombies/disco_afro.svg", "w": 0.86, "h": 0.64, "x": -0.02, "y": 0.44}]})
        fade_out(arm, "眼镜")
        fade_out(arm, "头发")
    else:
        arm["slots"].insert(slot_index(arm, "嘴") + 1, {"name": "胡子", "bone": "jaw", "displays": [
            {"art": "zombies/dancer_beard.svg", "w": 0.3, "h": 0.25, "y": -0.08}]})
        fade_out(arm, "胡子")
    a = arm["animations"]
    # A dance step in time: a hip sway and a pointing arm, with the gait events of the walk.
    dance = clip(1.6, {
        "leg_front": keys((0, 18), (0.8, -18), (1.6, 18)), "leg_back": keys((0, -18), (0.8, 18), (1.6, -18)),
        "hip": keys((0, 0), (0.4, 0.05), (0.8, 0), (1.2, 0.05), (1.6, 0), prop="y"),
        "body": keys((0, -8), (0.4, 6), (0.8, -8), (1.2, 6), (1.6, -8)),
        "arm_front": keys((0, -120), (0.4, -150), (0.8, -120), (1.2, -150), (1.6, -120)),
        "head": keys((0, 6), (0.8, -6), (1.6, 6))},
        [(0, "WALK1"), (0.4, "WALK2"), (0.8, "WALK1"), (1.2, "WALK2")])
    a["walk0"] = dance
    if hair_slot == "头发":
        # The entry run is a slide backwards: the same step, quicker, drawn facing away.
        run = copy.deepcopy(dance)
        run["duration"] = 1.0
        for bone in run["bones"].values():
            for k in bone:
                k["t"] = round(k["t"] / 1.6, 3)
        for e in run["events"]:
            e["t"] = round(e["t"] / 1.6, 3)
        a["run0"] = run
        # The cast: an arm to the sky at "SPELL", the pose held until "SPELL_END".
        a["spell0"] = clip(1.6, {
            "arm_front": keys((0, 0), (0.4, -170), (1.2, -170), (1.6, 0)),
            "arm_back": keys((0, 0), (0.4, 40), (1.2, 40), (1.6, 0)),
            "body": keys((0, 0), (0.4, 8), (1.2, 8), (1.6, 0)),
            "hip": keys((0, 0), (0.4, 0.08), (1.2, 0.08), (1.6, 0), prop="y")},
            [(0.6, "SPELL"), (1.6, "SPELL_END")], play_times=1, fade=0.1)
    else:
        # Rising out of the ground, then a flourish.
        a["redy0"] = clip(1.2, {
            "hip": keys((0, -1.5), (0.8, 0.05), (1.2, 0), prop="y"),
            "arm_front": keys((0, -160), (0.8, -160), (1.2, 0))},
            [(1.2, "REDY")], play_times=1, fade=0.01)
    return arm


def smoke_effect(out, src):
    effect_files(out, "TX_特效_忍者烟雾", "effect_ninja_smoke", one_shot("TX_特效_忍者烟雾", "effects/ninja_smoke.svg", 1.6, 1.6, 0.9, [
        {"t": 0, "sx": 0.4, "sy": 0.4, "ease": "in_out"}, {"t": 0.3, "sx": 1.2, "sy": 1.2},
        {"t": 0.9, "sx": 1.5, "sy": 1.4, "y": 0.4}], hold=0.4 / 0.9, y=0.8), src)


def heal_effect(out, src):
    effect_files(out, "TX_特效_治疗", "effect_heal", one_shot("TX_特效_治疗", "effects/heal.svg", 0.6, 0.6, 0.8, [
        {"t": 0, "sx": 0.5, "sy": 0.5, "y": 0, "ease": "in_out"}, {"t": 0.8, "sx": 1.1, "sy": 1.1, "y": 0.6}],
        hold=0.5 / 0.8, y=1.6), src)


# ---- the bodies of the boxer, glutton, ninja and disco pair -------------------------------------

def boxer_body():
    return torso(2, "#d9262e", "#f4f0e6", shirt="#b7c9a0",
                 extra='<rect x="10" y="96" width="80" height="12" fill="#f4f0e6" stroke="%s" stroke-width="3"/>' % INK)


def glutton_body():
    return torso(12, "#e0b23c", "#b3262b", belly=True)


def ninja_head():
    return head(0, mask="#23232b", brows=False, dent=False)


def ninja_body():
    return torso(0, "#2c2c34", "#c3262e", shirt="#2c2c34",
                 extra='<path d="M14 64 L88 64" stroke="#c3262e" stroke-width="8"/>')


def disco_body():
    return torso(4, "#f4f0e6", "#d94fb0", shirt="#5fc8f0",
                 extra='<circle cx="30" cy="40" r="4" fill="#f7d24a"/><circle cx="70" cy="40" r="4" fill="#f7d24a"/>')


def dancer_body():
    return torso(2, "#8a4fd0", "#f7d24a", shirt="#f4f0e6")


# ---- almanac pictures ----------------------------------------------------------------------------

def over_plain(coat_fill=None, extra="", plain=True):
    return common.portrait_over_plain(coat_fill, over=extra, plain=plain)


def vaulter_portrait():
    return over_plain("#f4f0e6", '<g transform="translate(10 98) rotate(-10) scale(1.8 1.2)">%s</g>' % inner(pole(0)))


def miner_portrait():
    return over_plain("#3f6fa8", '<g transform="translate(52 4) scale(0.9)">%s</g>' % inner(miner_helmet()))


def trash_can_portrait():
    return over_plain(None, '<g transform="translate(58 0) scale(0.8)">%s</g><g transform="translate(100 60) scale(0.8 0.8)">'
                      '%s</g>' % (inner(can_lid(0)), inner(can_body(0))))


def caravan_portrait():
    return over_plain(None, '<g transform="translate(0 70)">%s</g><g transform="translate(7 52)">%s</g>'
                      '<g transform="translate(151 100) scale(0.34)">%s</g>'
                      '<g transform="translate(22 150) scale(0.8)">%s</g><g transform="translate(140 150) scale(0.8)">%s</g>'
                      % (inner(caravan_body(0)), inner(caravan_roof(0)), inner(caravan_driver()),
                         inner(wheel()), inner(wheel())), plain=False)


def figure(body, face, bw=76, extra_back=(), extra_front=()):
    """A portrait from the kind's own pieces on the plain zombie's legs, arm and jaw."""
    leg, arm, jaw = PLAIN_ART["zombies/leg.svg"], PLAIN_ART["zombies/arm.svg"], PLAIN_ART["zombies/jaw.svg"]
    legs = [(leg, 74, 150, 22, 48), (leg, 104, 150, 22, 48)]
    return portrait(list(extra_back) + legs + [(body, 100 - bw / 2, 84, bw, 84), (arm, 44, 100, 20, 56),
                                               (face, 56, 10, 86, 84), (jaw, 100, 80, 36, 22)] + list(extra_front))


def slime_portrait():
    leg = PLAIN_ART["zombies/leg.svg"]
    return portrait([(leg, 74, 150, 22, 48), (leg, 104, 150, 22, 48), (slime_body(), 62, 84, 76, 84),
                     (slime_head(0), 56, 8, 86, 100)])


# ---- kinds ---------------------------------------------------------------------------------------
# Each row: its armature (a function of the kind), template, pictures (path -> function), debris
# (name, picture, size), effects, card (price in brains, first and later cool-down), almanac entry.

METAL = ["projectile/hit_bucket.wav"]


def plain_armature(kind):
    return copy.deepcopy(PLAIN_ARMATURE)


KINDS = [
    dict(kind="普通僵尸", armature=plain_armature, template=lambda: copy.deepcopy(PLAIN_TEMPLATE),
         pictures={path: (lambda text=text: text) for path, text in PLAIN_ART.items()},
         debris=[("掉落物_普通僵尸头部", "zombies/head.svg", (0.58, 0.56)),
                 ("掉落物_普通僵尸胳膊", "zombies/arm.svg", (0.16, 0.42))],
         portrait=lambda: PLAIN_PORTRAIT, card=(50, 3, 7.5),
         almanac=dict(order=0, picture="normal_zombie", summary="普通僵尸：最常见的僵尸。",
                      description="走得很慢，伤害是每秒的啃食。\n他只想要你的脑子，别的什么都不在乎。")),
    dict(kind="撑杆僵尸", armature=vaulter_armature,
         template=lambda: zombie_template("撑杆僵尸", "AI_撑杆僵尸ai", hp(340, 110) | {"移动_移动速度": 0.4},
                                          {"音效_撑杆跳": ["zombie/vault.wav"], "撑杆模式": True}, keep=LIMBS + BITES),
         pictures={"zombies/pole_0.svg": lambda: pole(0), "zombies/pole_1.svg": lambda: pole(1),
                   "zombies/vaulter_body.svg": vaulter_body},
         portrait=vaulter_portrait, card=(100, 10, 12),
         almanac=dict(order=101, picture="pole_vaulter_zombie", summary="撑杆僵尸：撑杆跳过遇到的第一株植物。",
                      description="持杆时跑得快三倍，跳过第一株矮植物后慢慢走、照常啃；高大的植物挡得住他，杆也会折断。\n"
                                  "他每天训练，就为了这一跳。")),
    # A slim body: surfacing on the base line, it must not reach into the mower behind it.
    dict(kind="矿工僵尸", armature=miner_armature,
         template=lambda: zombie_template("矿工僵尸", "AI_矿工僵尸ai", hp(370, 120),
                                          {"音效_挖掘": ["zombie/dig.wav"], "音效_冒出": ["zombie/surface.wav"]},
                                          keep=LIMBS + BITES, collider={"size": [0.3, 1.4]}),
         pictures=dict({"zombies/miner_helmet.svg": miner_helmet, "zombies/miner_body.svg": miner_body,
                        "zombies/dirt_mound.svg": dirt_mound},
                       **{"zombies/dirt_clod_%d.svg" % s: (lambda s=s: dirt_clod(s)) for s in range(3)}),
         portrait=miner_portrait, card=(125, 15, 15),
         almanac=dict(order=102, picture="miner_zombie", summary="矿工僵尸：从地下挖过整片草坪，在后方冒出。",
                      description="在地下挖得飞快，几乎打不到；挖到草坪尽头才冒出来，转身从背后啃植物。被定住或受重伤时会就地冒出。\n"
                                  "他的头灯总是忘了关。",
                      resistance="抗性：地下免疫大多数攻击")),
    dict(kind="大篷车僵尸", armature=caravan_armature,
         template=lambda: zombie_template("大篷车僵尸", "AI_大篷车僵尸ai", {
             "生命值_上限值": 1600, "生命值_当前值": 1600, "生命值_临界值": 0, "移动_移动速度": 0.3, "攻击_范围": 1.1,
             "攻击_伤害值": 200, "判断_厚度": 0.9, "判断_身高": 1.6, "判断_体型": 3, "判断_轮胎": True,
             "特性_金属": True, "判断_生物": False}, {
             "掉落物_碎片1": asset("掉落物_大篷车碎片1"), "掉落物_碎片2": asset("掉落物_大篷车碎片2"),
             "掉落物_碎片3": asset("掉落物_大篷车碎片3"), "音效_死亡": ["zombie/caravan_wreck.wav"],
             "音效_碾碎": ["zombie/crush.wav"], "音效_爆胎": ["zombie/tyre_burst.wav"], "音效_铁桶": METAL},
             collider={"size": [2.0, 1.4], "offset": [0, 0.7]}),
         pictures=dict({**{"zombies/caravan_body_%d.svg" % s: (lambda s=s: caravan_body(s)) for s in range(3)},
                        **{"zombies/caravan_roof_%d.svg" % s: (lambda s=s: caravan_roof(s)) for s in range(3)}},
                       **{"zombies/caravan_wheel.svg": wheel, "zombies/caravan_wheel_burst.svg": lambda: wheel(True),
                          "zombies/caravan_flames.svg": flames, "zombies/caravan_driver.svg": caravan_driver,
                          "zombies/caravan_panel.svg": lambda: wreck_piece(2)}),
         debris=[("掉落物_大篷车碎片%d" % (i + 1), "zombies/%s.svg" % art, size) for i, (art, size) in enumerate(
             (("caravan_roof_2", (1.0, 0.2)), ("caravan_wheel_burst", (0.5, 0.5)), ("caravan_panel", (0.6, 0.45))))],
         portrait=caravan_portrait, card=(250, 30, 40),
         almanac=dict(order=103, picture="caravan_zombie", summary="大篷车僵尸：开着大篷车碾压挡路的植物。",
                      description="生命 1600，每秒碾压 200；血量降到四分之一后起火成为残骸，每秒烧掉 100。地刺会扎破轮胎，让他停下烧光。\n"
                                  "这辆车的刹车早就坏了。",
                      resistance="抗性：车身是金属")),
    dict(kind="垃圾桶僵尸", armature=trash_can_armature,
         template=lambda: zombie_template("垃圾桶僵尸", "AI_垃圾桶僵尸ai", {
             "防具_名称": "垃圾桶", "防具_上限值": 1100, "防具_当前值": 1100, "防具_特性_金属": True,
             "防具_特性_穿透抵挡": True, "防具_特性_免疫冰冻": True, "判断_厚度": 0.4, "判断_体型": 2,
             "移动_移动速度": 0.25},
             dict({"掉落物_盖子": asset("掉落物_垃圾桶盖子")},
                  **{"掉落物_碎片%d" % (i + 1): asset("掉落物_垃圾桶碎片%d" % (i + 1)) for i in range(5)},
                  音效_铁桶=METAL, 受伤=0),
             keep=LIMBS + BITES, collider={"size": [0.8, 1.4], "offset": [0.1, 0.7]}),
         pictures=dict({**{"zombies/can_body_%d.svg" % s: (lambda s=s: can_body(s)) for s in range(3)},
                        **{"zombies/can_lid_%d.svg" % s: (lambda s=s: can_lid(s)) for s in range(3)},
                        **{"zombies/can_fragment_%d.svg" % i: (lambda i=i: can_fragment(i)) for i in range(5)}},
                       **{"zombies/can_inside.svg": can_inside}),
         debris=[("掉落物_垃圾桶盖子", "zombies/can_lid_2.svg", (0.6, 0.29))] + [
             ("掉落物_垃圾桶碎片%d" % (i + 1), "zombies/can_fragment_%d.svg" % i, (0.26, 0.24)) for i in range(5)],
         portrait=trash_can_portrait, card=(150, 15, 20),
         almanac=dict(order=104, picture="trash_can_zombie", summary="垃圾桶僵尸：躲在垃圾桶后面快步前进。",
                      description="举着垃圾桶时只挡不啃；桶被打坏后只剩桶盖当帽子，变回普通大小，开始啃植物。\n他说这是环保。",
                      resistance="抗性：垃圾桶是金属，挡住穿透的子弹")),
    dict(kind="搏击手僵尸", armature=lambda kind: boxer(),
         template=lambda: zombie_template("搏击手僵尸", "AI_搏击手僵尸ai", dict(
             hp(900, 150), **{"移动_移动速度": 0.45, "攻击_范围": 0.4, "攻击_伤害值": 80, "判断_厚度": 0.25}), {
             "掉落物_头部": asset("掉落物_搏击手头部"), "音效_攻击": ["zombie/punch1.wav", "zombie/punch2.wav"],
             "音效_倒地": ["zombie/fall.wav"], "音效_断肢": ["zombie/limb_drop.wav"]}, collider=(1.0, 1.5)),
         pictures=dict({"zombies/boxer_head_%d.svg" % s: (lambda s=s: head(s, skin="#a9b98e")) for s in range(3)},
                       **{"zombies/boxer_body.svg": boxer_body, "zombies/glove.svg": glove}),
         debris=[("掉落物_搏击手头部", "zombies/boxer_head_2.svg", (0.58, 0.56))],
         portrait=lambda: figure(boxer_body(), head(0, skin="#a9b98e"),
                                 extra_front=[(glove(), 28, 130, 40, 40), (glove(), 140, 120, 40, 40)]),
         card=(175, 20, 25),
         almanac=dict(order=200, picture="boxer_zombie", summary="搏击手僵尸：举起拳套，一拳一拳地打。",
                      description="遇到植物先举起防守架势，再一拳接一拳地打，打完才放下拳头。矮小的植物他看不上。\n"
                                  "他赢过三场业余比赛，输掉的那场他不愿意提。",
                      resistance="抗性：无；掉头后流血很快")),
    dict(kind="胖墩僵尸", armature=lambda kind: glutton(),
         template=lambda: zombie_template("胖墩僵尸", "AI_胖墩僵尸ai", dict(
             hp(1000, 200), **{"移动_移动速度": 0.35, "攻击_范围": 0.4, "攻击_伤害值": 100, "判断_厚度": 0.35}), {
             "掉落物_头部": asset("掉落物_胖墩头部"), "特效_治疗": asset("TX_特效_治疗"),
             "音效_吞噬": ["zombie/swallow.wav"], "音效_治疗": ["zombie/heal.wav"], "音效_断肢": ["zombie/limb_drop.wav"],
             "音效_倒地": ["zombie/fall.wav"]}, keep=("音效_攻击", "音效_攻击障碍"), collider=(1.2, 1.5)),
         pictures=dict({"zombies/glutton_head_%d.svg" % s: (lambda s=s: head(s, skin="#b7c9a0", brows=False))
                        for s in range(3)}, **{"zombies/glutton_body.svg": glutton_body}),
         debris=[("掉落物_胖墩头部", "zombies/glutton_head_2.svg", (0.58, 0.56))],
         effects=lambda out, src: heal_effect(out, src),
         portrait=lambda: figure(glutton_body(), head(0, skin="#b7c9a0", brows=False), bw=120),
         card=(150, 15, 20),
         almanac=dict(order=201, picture="glutton_zombie", summary="胖墩僵尸：把啃剩的小植物整棵吞下去。",
                      description="小植物被他啃到快不行时，会被整棵吞下，他因此回复600点生命。宅宅萝卜会让他变得更大更壮。\n"
                                  "受保护或免疫秒杀的植物他吞不下。",
                      resistance="抗性：无；掉头后流血很快")),
    dict(kind="史莱姆僵尸", armature=lambda kind: slime(),
         template=lambda: zombie_template("史莱姆僵尸", "AI_史莱姆僵尸ai", dict(hp(300, 0), **{"移动_移动速度": 0.4}),
                                          {"音效_倒地": ["zombie/slime_splat.wav"]},
                                          keep=("音效_攻击", "音效_攻击障碍", "音效_吞噬")),
         pictures=dict({"zombies/slime_head_%d.svg" % s: (lambda s=s: slime_head(s)) for s in range(3)},
                       **{"zombies/slime_body.svg": slime_body, "zombies/slime_puddle.svg": puddle}),
         portrait=slime_portrait, card=(125, 12, 15),
         almanac=dict(order=202, picture="slime_zombie", summary="史莱姆僵尸：倒下两次还能爬起来。",
                      description="生命耗尽时会化成一滩黏液，六秒后满血复活，可以复活两次。\n被火焰点燃时倒下，就再也起不来了。",
                      resistance="弱点：火焰让他无法复活")),
    dict(kind="忍者僵尸", armature=lambda kind: ninja(),
         template=lambda: zombie_template("忍者僵尸", "AI_忍者僵尸ai", dict(
             hp(340, 110), **{"移动_移动速度": 0.6, "攻击_范围": 0.6, "攻击_伤害值": 70}), {
             "掉落物_胳膊": asset("掉落物_忍者胳膊"), "掉落物_头部": asset("掉落物_忍者头部"),
             "物体_特效": asset("TX_特效_忍者烟雾"), "音效_攻击": ["zombie/slash.wav"], "音效_跳跃": ["zombie/ninja_jump.wav"],
             "音效_烟雾": ["zombie/smoke_bomb.wav"], "音效_断肢": ["zombie/limb_drop.wav"], "音效_倒地": ["zombie/fall.wav"],
             "烟雾弹": True}),
         pictures={"zombies/ninja_head.svg": ninja_head, "zombies/ninja_body.svg": ninja_body,
                   "zombies/ninja_blade_arm.svg": blade_arm},
         debris=[("掉落物_忍者胳膊", "zombies/ninja_blade_arm.svg", (0.18, 0.64)),
                 ("掉落物_忍者头部", "zombies/ninja_head.svg", (0.6, 0.56))],
         effects=lambda out, src: smoke_effect(out, src),
         portrait=lambda: figure(ninja_body(), ninja_head(), extra_front=[(blade_arm(), 136, 90, 24, 90)]),
         card=(125, 12, 15),
         almanac=dict(order=203, picture="ninja_zombie", summary="忍者僵尸：跳过障碍，挨打时放出烟雾弹。",
                      description="会跳过坚果墙一类的障碍物，但跳不过高大的植物。第一次挨打时隐身并快速奔跑，直到出手攻击。\n"
                                  "他的刀是玩具店买的，但砍起来一点也不含糊。",
                      resistance="抗性：隐身时不会被发现")),
    dict(kind="迪斯科僵尸", armature=lambda kind: disco(kind, "disco", "头发"),
         template=lambda: zombie_template("迪斯科僵尸", "AI_迪斯科僵尸ai", dict(
             hp(500, 166), **{"移动_移动速度": 0.5, "攻击_间隔上限": 12, "攻击_间隔": 6}), {
             "物体_舞者僵尸": asset("Obj_舞者僵尸"), "掉落物_胳膊": asset("掉落物_迪斯科胳膊"),
             "掉落物_头部": asset("掉落物_迪斯科头部"), "掉落物_头发": asset("掉落物_迪斯科头发"),
             "掉落物_眼镜": asset("掉落物_迪斯科眼镜"), "音效_召唤": ["zombie/disco_summon.wav"]}, keep=BITES),
         pictures={"zombies/disco_body.svg": disco_body, "zombies/disco_sleeve.svg": lambda: sleeve("#f4f0e6"),
                   "zombies/disco_sleeve_stump.svg": lambda: sleeve("#f4f0e6", stump=True),
                   "zombies/disco_afro.svg": lambda: afro("#3a2414"), "zombies/disco_shades.svg": shades},
         debris=[("掉落物_迪斯科胳膊", "zombies/disco_sleeve.svg", (0.2, 0.38)),
                 ("掉落物_迪斯科头部", "zombies/head.svg", (0.58, 0.56)),
                 ("掉落物_迪斯科头发", "zombies/disco_afro.svg", (0.86, 0.64)),
                 ("掉落物_迪斯科眼镜", "zombies/disco_shades.svg", (0.36, 0.13))],
         portrait=lambda: figure(disco_body(), PLAIN_ART["zombies/head.svg"], extra_back=[(afro("#3a2414"), 40, -4, 120, 78)],
                                 extra_front=[(shades(), 80, 42, 52, 18)]),
         card=(225, 30, 35),
         almanac=dict(order=204, picture="disco_zombie", summary="迪斯科僵尸：召唤四个伴舞僵尸。",
                      description="倒退着滑进场，遇到植物或冷却结束时召唤伴舞：前后各一个，上下两行各一个。伴舞都在走时他才往前走。\n"
                                  "他坚信舞池总有一天会回来。")),
    dict(kind="舞者僵尸", armature=lambda kind: disco(kind, "dancer", "胡子"),
         template=lambda: zombie_template("舞者僵尸", "AI_舞者僵尸ai", dict(hp(270, 90), **{"移动_移动速度": 0.55}), {
             "掉落物_胳膊": asset("掉落物_舞者胳膊"), "掉落物_头部": asset("掉落物_舞者头部")}, keep=BITES),
         pictures={"zombies/dancer_body.svg": dancer_body, "zombies/dancer_sleeve.svg": lambda: sleeve("#8a4fd0"),
                   "zombies/dancer_sleeve_stump.svg": lambda: sleeve("#8a4fd0", stump=True),
                   "zombies/dancer_beard.svg": beard},
         debris=[("掉落物_舞者胳膊", "zombies/dancer_sleeve.svg", (0.2, 0.38)),
                 ("掉落物_舞者头部", "zombies/head.svg", (0.58, 0.56))],
         portrait=lambda: figure(dancer_body(), PLAIN_ART["zombies/head.svg"], extra_front=[(beard(), 96, 78, 44, 34)]),
         card=(50, 5, 7.5),
         almanac=dict(order=205, picture="dancer_zombie", summary="舞者僵尸：迪斯科僵尸的伴舞。",
                      description="从地里钻出来，跟着领舞的节拍前进，从不抢到领舞前面。领舞倒下后他也会自己走。\n"
                                  "他的胡子是为了演出专门留的。")),
]


# ---- sounds --------------------------------------------------------------------------------------
# Recipes of sounds/synth.py; each clip's generator is seeded from its own path.

def bite(rng, variant):
    out = silence(0.2)
    gap = (0.07, 0.06, 0.08)[variant]
    for k, at in enumerate((0.0, gap)):
        teeth = envelope(biquad(noise(0.09, rng), "bandpass", 1800 + 400 * variant - 300 * k, q=1.5),
                         attack=0.002, decay=0.018)
        crunch = envelope(biquad(noise(0.09, rng), "lowpass", 500), attack=0.002, decay=0.03)
        mix_into(out, add(teeth, scale(crunch, 0.8)), at, gain=1.0 if k == 0 else 0.8)
    return finish(out, peak=0.75)


def gulp(rng):
    out = silence(0.32)
    blob = envelope(tone(0.18, 420, freq_end=130, curve=0.7), attack=0.004, decay=0.06)
    throat = envelope(biquad(noise(0.18, rng), "bandpass", 350, q=4.0), attack=0.01, decay=0.05)
    mix_into(out, add(blob, scale(throat, 0.6)))
    mix_into(out, envelope(tone(0.12, 260, freq_end=90), attack=0.004, decay=0.04), 0.17, gain=0.7)
    return finish(out, peak=0.7)


def groan(rng, variant):
    # A buzzing throat through two vowel formants, the pitch sagging as the breath runs out.
    seconds = (0.48, 0.44, 0.52, 0.46)[variant]
    base = (92, 78, 105, 86)[variant]
    vowel = ((620, 1050), (520, 900), (700, 1200), (450, 800))[variant]
    src = tone(seconds, base, shape="saw", freq_end=base * 0.8, vibrato=0.02, vib_rate=6 + variant,
               jitter=1.0, rng=rng)
    breath = scale(noise(seconds, rng), 0.15)
    voiced = add(src, breath)
    f1 = biquad(voiced, "bandpass", vowel[0], q=5.0)
    f2 = biquad(voiced, "bandpass", vowel[1], q=6.0, freq_end=vowel[1] * 0.85)
    low = biquad(voiced, "lowpass", 300)
    body = add(scale(f1, 2.5), scale(f2, 1.8), scale(low, 0.3))
    # Rasp: the voice flutters at half its pitch, as a rough throat does.
    body = [v * (0.75 + 0.25 * math.sin(TAU * base * 0.5 * i / RATE)) for i, v in enumerate(body)]
    # Saturating the peaky formant pulses makes the growl fuller at the same peak level.
    top = max(abs(v) for v in body)
    body = [math.tanh(2.5 * v / top) for v in body]
    mean = sum(body) / len(body)
    body = [v - mean for v in body]
    return finish(shape_env(body, [(0, 0), (0.08, 1.0), (seconds * 0.6, 0.8), (seconds, 0)]), peak=0.7)


def fall(rng):
    out = silence(0.45)
    mix_into(out, thud(rng, 0.35, 95, 40, 700, 0.08))
    mix_into(out, thud(rng, 0.2, 120, 55, 900, 0.04), 0.13, gain=0.55)
    return finish(out, peak=0.8)


def limb_drop(rng):
    return finish(thud(rng, 0.22, 180, 80, 1400, 0.035), peak=0.6)


def head_drop(rng):
    out = silence(0.3)
    mix_into(out, thud(rng, 0.18, 150, 70, 1000, 0.04))
    mix_into(out, thud(rng, 0.12, 170, 90, 1200, 0.02), 0.14, gain=0.4)
    return finish(out, peak=0.65)


def punch(rng, variant):
    # A glove on a stem: a padded low smack with a short slap on top.
    smack = thud(rng, 0.16, (150, 130)[variant], 60, 1100, 0.03)
    slap = envelope(biquad(noise(0.16, rng), "bandpass", (1500, 1250)[variant], q=1.4), attack=0.001, decay=0.01)
    return finish(add(smack, scale(slap, 0.7)), peak=0.75)


def swallow(rng):
    # One big gulp, longer and lower than the bite's.
    out = silence(0.5)
    blob = envelope(tone(0.3, 300, freq_end=80, curve=0.6), attack=0.006, decay=0.1)
    throat = envelope(biquad(noise(0.3, rng), "bandpass", 260, q=4.0), attack=0.02, decay=0.08)
    mix_into(out, add(blob, scale(throat, 0.7)))
    mix_into(out, envelope(tone(0.15, 200, freq_end=70), attack=0.004, decay=0.05), 0.3, gain=0.6)
    return finish(out, peak=0.75)


def heal(rng):
    # A rising shimmer of three notes.
    out = silence(0.45)
    for i, f in enumerate((660, 880, 1100)):
        mix_into(out, envelope(tone(0.2, f, vibrato=0.01), attack=0.01, decay=0.07), i * 0.1, gain=0.6)
    return finish(out, peak=0.55)


def slime_splat(rng):
    # A wet collapse: a low bloop and a spread of squelch.
    out = silence(0.45)
    mix_into(out, envelope(tone(0.25, 220, freq_end=70, curve=0.6), attack=0.004, decay=0.08))
    mix_into(out, envelope(biquad(noise(0.35, rng), "lowpass", 700, q=2.0), attack=0.01, decay=0.09), 0.04, gain=0.8)
    return finish(out, peak=0.7)


def slash(rng):
    # A blade through the air: a quick high swish.
    sw = shape_env(biquad(noise(0.18, rng), "bandpass", 2500, q=1.2, freq_end=5200), [(0, 0), (0.05, 1.0), (0.18, 0)])
    return finish(sw, peak=0.6)


def ninja_jump(rng):
    # A push-off thump and a rising whoosh.
    out = silence(0.35)
    mix_into(out, thud(rng, 0.12, 140, 70, 900, 0.03))
    mix_into(out, shape_env(biquad(noise(0.25, rng), "bandpass", 700, q=1.0, freq_end=2400),
                            [(0, 0), (0.1, 0.8), (0.25, 0)]), 0.05)
    return finish(out, peak=0.6)


def smoke_bomb(rng):
    # The ninja's smoke bomb: a small dull pop, then a soft hiss of smoke spreading out.
    out = silence(0.6)
    mix_into(out, thud(rng, 0.1, 220, 90, 1400, 0.02))
    mix_into(out, shape_env(biquad(noise(0.55, rng), "bandpass", 1600, q=0.6, freq_end=600),
                            [(0, 0), (0.06, 0.9), (0.2, 0.5), (0.55, 0)]), 0.02, gain=0.8)
    return finish(out, peak=0.55)


def disco_summon(rng):
    # A short funky stab: a chord on a pulse, with a sweep up.
    out = silence(0.7)
    for f in (note_freq("C4"), note_freq("E4"), note_freq("G4"), note_freq("Bb4")):
        mix_into(out, envelope(tone(0.5, f, shape="square"), attack=0.005, decay=0.15), 0, gain=0.18)
        mix_into(out, envelope(tone(0.3, f * 2, shape="square"), attack=0.005, decay=0.08), 0.35, gain=0.12)
    mix_into(out, shape_env(biquad(noise(0.4, rng), "bandpass", 500, q=1.5, freq_end=4000),
                            [(0, 0), (0.3, 0.5), (0.4, 0)]), 0.1)
    return finish(biquad(out, "lowpass", 5000), peak=0.6)


def vault(rng):
    # A whooping cry that rises as the pole swings up.
    voice = shape_env(tone(0.5, 180, "saw", freq_end=420, vibrato=0.03, vib_rate=9, jitter=0.01, rng=rng),
                      [(0, 0), (0.05, 1.0), (0.35, 0.8), (0.5, 0)])
    whoosh = shape_env(biquad(noise(0.5, rng), "bandpass", 1200, q=0.7, freq_end=2600), [(0, 0), (0.25, 0.7), (0.5, 0)])
    return finish(add(biquad(voice, "lowpass", 1600), scale(whoosh, 0.5)), peak=0.6)


def dig(rng):
    # A spade in soil: a crunchy low scrape.
    scrape = envelope(biquad(noise(0.2, rng), "lowpass", 700, q=1.1), attack=0.01, decay=0.06)
    return finish(add(scrape, scale(thud(rng, 0.2, 90, 45, 500, 0.05), 0.6)), peak=0.55)


def surface(rng):
    # Breaking out of the ground: a burst of dirt over a thump.
    out = silence(0.5)
    mix_into(out, thud(rng, 0.35, 110, 40, 900, 0.09))
    mix_into(out, envelope(biquad(noise(0.4, rng), "lowpass", 1600), attack=0.01, decay=0.12), 0.05, gain=0.6)
    return finish(out, peak=0.75)


def crush(rng):
    # A plant flattened under a wheel: crunch then a dull squash.
    out = silence(0.4)
    mix_into(out, envelope(biquad(noise(0.2, rng), "bandpass", 2200, q=1.4), attack=0.001, decay=0.04))
    mix_into(out, thud(rng, 0.3, 130, 50, 800, 0.07), 0.06, gain=0.8)
    return finish(out, peak=0.7)


def tyre_burst(rng):
    # A bang, then the air hissing out.
    out = silence(0.9)
    mix_into(out, envelope(add(noise(0.1, rng), tone(0.1, 90, freq_end=40)), attack=0.0005, decay=0.02))
    mix_into(out, shape_env(biquad(noise(0.8, rng), "highpass", 3000), [(0, 0), (0.05, 0.5), (0.8, 0)]), 0.08)
    return finish(out, peak=0.75)


def caravan_wreck(rng):
    # A vehicle falling apart: metal crashes and rolling debris.
    out = silence(1.0)
    mix_into(out, thud(rng, 0.5, 80, 35, 1200, 0.15))
    for i in range(4):
        ring = modes(0.25, [(rng.uniform(300, 700), 1.0, 0.06), (rng.uniform(1200, 2000), 0.5, 0.03)], rng, 0.01)
        mix_into(out, ring, at=0.1 + i * 0.16, gain=0.7 - 0.12 * i)
    return finish(out, peak=0.8)


CLIPS = {
    "zombie/bite1.wav": partial(bite, variant=0),
    "zombie/bite2.wav": partial(bite, variant=1),
    "zombie/bite3.wav": partial(bite, variant=2),
    "zombie/gulp.wav": gulp,
    "zombie/groan1.wav": partial(groan, variant=0),
    "zombie/groan2.wav": partial(groan, variant=1),
    "zombie/groan3.wav": partial(groan, variant=2),
    "zombie/groan4.wav": partial(groan, variant=3),
    "zombie/fall.wav": fall,
    "zombie/limb_drop.wav": limb_drop,
    "zombie/head_drop.wav": head_drop,
    "zombie/punch1.wav": partial(punch, variant=0),
    "zombie/punch2.wav": partial(punch, variant=1),
    "zombie/swallow.wav": swallow,
    "zombie/heal.wav": heal,
    "zombie/slime_splat.wav": slime_splat,
    "zombie/slash.wav": slash,
    "zombie/ninja_jump.wav": ninja_jump,
    "zombie/smoke_bomb.wav": smoke_bomb,
    "zombie/disco_summon.wav": disco_summon,
    "zombie/vault.wav": vault,
    "zombie/dig.wav": dig,
    "zombie/surface.wav": surface,
    "zombie/crush.wav": crush,
    "zombie/tyre_burst.wav": tyre_burst,
    "zombie/caravan_wreck.wav": caravan_wreck,
}


def build(out):
    out.sounds(CLIPS, FROM)
    common.build_kinds(out, KINDS, __file__)
    out.svg("art/effects/ninja_smoke.svg", smoke_cloud(), source(__file__, "忍者僵尸"))
    out.svg("art/effects/heal.svg", heal_sparkle(), source(__file__, "胖墩僵尸"))
