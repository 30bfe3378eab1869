#!/usr/bin/env python3
"""Writes the content of the boxer, the glutton, the slime zombie, the ninja and the disco zombie with
its dancers: their art, armatures (the plain zombie's body, restyled, with each kind's own
animations and frame events), debris, effects and unit templates. Deterministic: run it again after a
change and commit what it writes."""

import copy
import json
import os

from zombies import armoured as ga
from zombies.armoured import INK, base_armature, debris_template, fade_out, slot_index, svg, write, write_json

SKIN_INK = "#2f3b26"


def body_svg(w, coat, trim, shirt="#e9e4d4", belly=False, extra=""):
    """A torso 100 wide; `w` widens the waist for the big ones."""
    half = 40 + w
    parts = ['<path d="M%d 10 Q50 0 %d 10 L%d 112 Q50 122 %d 112 Z" fill="%s" stroke="%s" stroke-width="4"/>'
             % (50 - 32, 50 + 32, 50 + half, 50 - half, coat, INK)]
    if belly:
        parts.append('<ellipse cx="52" cy="74" rx="%d" ry="34" fill="#b7c9a0" stroke="%s" stroke-width="3"/>'
                     % (half - 8, SKIN_INK))
        parts.append('<path d="M44 78 Q52 86 60 78" fill="none" stroke="%s" stroke-width="3"/>' % SKIN_INK)
    else:
        parts.append('<path d="M38 8 L50 40 L62 8 Z" fill="%s" stroke="%s" stroke-width="3"/>' % (shirt, INK))
        parts.append('<path d="M50 22 L44 34 L50 78 L56 34 Z" fill="%s" stroke="%s" stroke-width="3"/>' % (trim, INK))
    if extra:
        parts.append(extra)
    return svg("0 0 100 120", "\n".join("  " + p for p in parts))


def head_svg(stage, skin="#9fb58a", mask=None, brows=True, dent=True):
    """A zombie head in three looks: 0 intact, 1 hurt (a crack and a plaster), 2 badly hurt (an eye
    gone, a gash). `mask` draws a cloth over the lower face and the crown."""
    parts = ['<path d="M12 52 Q10 8 52 6 Q92 8 90 50 Q88 88 52 92 Q16 90 12 52 Z" fill="%s" stroke="%s" '
             'stroke-width="4"/>' % (skin, SKIN_INK)]
    if mask:
        parts.append('<path d="M12 34 Q14 6 52 6 Q90 8 90 34 Z" fill="%s" stroke="%s" stroke-width="3"/>' % (mask, INK))
        parts.append('<path d="M14 56 Q52 50 90 56 Q86 88 52 92 Q18 88 14 56 Z" fill="%s" stroke="%s" '
                     'stroke-width="3"/>' % (mask, INK))
        parts.append('<path d="M88 22 L100 14 L98 30 Z" fill="%s"/>' % mask)
    eye_r = "#1b1b1b"
    parts.append('<ellipse cx="66" cy="42" rx="13" ry="12" fill="#f4f1e1" stroke="%s" stroke-width="3"/>' % SKIN_INK)
    parts.append('<circle cx="70" cy="43" r="4.5" fill="%s"/>' % eye_r)
    if stage < 2:
        parts.append('<ellipse cx="40" cy="43" rx="10" ry="10" fill="#f4f1e1" stroke="%s" stroke-width="3"/>' % SKIN_INK)
        parts.append('<circle cx="43" cy="45" r="3.5" fill="#1b1b1b"/>')
    else:
        parts.append('<path d="M30 36 L50 50 M50 36 L30 50" stroke="%s" stroke-width="4" stroke-linecap="round"/>'
                     % SKIN_INK)
    if brows:
        parts.append('<path d="M30 28 L50 33 M56 27 L80 30" stroke="%s" stroke-width="3" stroke-linecap="round"/>'
                     % SKIN_INK)
    if dent and stage >= 1:
        parts.append('<path d="M24 18 L32 28 L26 36" fill="none" stroke="%s" stroke-width="3"/>' % SKIN_INK)
        parts.append('<rect x="70" y="12" width="20" height="9" rx="3" fill="#f0d8b0" stroke="%s" stroke-width="2" '
                     'transform="rotate(20 80 16)"/>' % INK)
    if dent and stage == 2:
        parts.append('<path d="M56 62 Q70 70 82 60" fill="none" stroke="#7a1418" stroke-width="5"/>')
        parts.append('<path d="M18 60 L26 70" stroke="%s" stroke-width="3"/>' % SKIN_INK)
    return svg("0 0 100 100", "\n".join("  " + p for p in parts))


def glove():
    return svg("0 0 60 60", '  <path d="M8 30 Q6 6 30 6 Q54 6 54 30 Q54 54 30 54 Q10 54 8 30 Z" fill="#d9262e" '
               'stroke="%s" stroke-width="4"/>\n  <path d="M12 34 Q4 26 14 20" fill="#b51d24" stroke="%s" '
               'stroke-width="3"/>\n  <rect x="20" y="46" width="22" height="10" rx="3" fill="#f4f0e6" stroke="%s" '
               'stroke-width="3"/>' % (INK, INK, INK))


def blade_arm():
    # The ninja's front arm with a short blade held along it.
    return svg("0 0 40 140", '  <path d="M10 4 L30 4 L28 60 L12 60 Z" fill="#2c2c34" stroke="%s" stroke-width="4"/>\n'
               '  <ellipse cx="20" cy="66" rx="11" ry="10" fill="#9fb58a" stroke="%s" stroke-width="3"/>\n'
               '  <path d="M17 72 L23 72 L22 136 L20 140 L18 136 Z" fill="#d6dde2" stroke="%s" stroke-width="3"/>\n'
               '  <rect x="12" y="70" width="16" height="5" fill="#8a5a34"/>' % (INK, SKIN_INK, INK))


def afro(color):
    return svg("0 0 120 90", '  <path d="M8 70 Q0 30 26 16 Q40 0 62 8 Q86 0 100 18 Q122 30 112 70 Q100 60 86 62 Q60 50 '
               '34 62 Q20 60 8 70 Z" fill="%s" stroke="%s" stroke-width="4"/>\n  <circle cx="40" cy="28" r="7" '
               'fill="#ffffff" opacity="0.25"/>' % (color, INK))


def shades():
    return svg("0 0 100 36", '  <path d="M6 8 L44 8 L40 28 L12 28 Z" fill="#1b1b1b" stroke="%s" stroke-width="4"/>\n'
               '  <path d="M56 8 L94 8 L88 28 L60 28 Z" fill="#1b1b1b" stroke="%s" stroke-width="4"/>\n'
               '  <path d="M44 12 L56 12" stroke="%s" stroke-width="4"/>\n  <path d="M14 12 L24 12" stroke="#9ad1ff" '
               'stroke-width="3"/>' % (INK, INK, INK))


def beard():
    return svg("0 0 60 50", '  <path d="M4 6 Q30 16 56 6 Q58 40 30 48 Q2 40 4 6 Z" fill="#5b3a1e" stroke="%s" '
               'stroke-width="3"/>' % INK)


def sleeve(color, stump=False):
    if stump:
        return svg("0 0 40 100", '  <path d="M4 4 L36 4 L34 46 L20 40 L6 48 Z" fill="%s" stroke="%s" stroke-width="4"/>\n'
                   '  <path d="M8 44 L20 38 L32 44" fill="none" stroke="#7a1418" stroke-width="4"/>' % (color, INK))
    return svg("0 0 40 100", '  <path d="M4 4 L36 4 L34 96 L6 96 Z" fill="%s" stroke="%s" stroke-width="4"/>\n'
               '  <path d="M6 86 L34 86" stroke="#f4f0e6" stroke-width="5"/>' % (color, INK))


def slime_body():
    return svg("0 0 100 120", "\n".join("  " + p for p in [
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
    return svg("0 0 100 120", "\n".join("  " + p for p in parts))


def puddle():
    return svg("0 0 100 40", '  <ellipse cx="50" cy="24" rx="46" ry="14" fill="#5fd35a" fill-opacity="0.8" '
               'stroke="#1f6b23" stroke-width="4"/>\n  <circle cx="34" cy="20" r="5" fill="#ffffff" opacity="0.4"/>')


def smoke_cloud():
    return svg("0 0 100 100", "\n".join("  " + p for p in [
        '<circle cx="34" cy="58" r="24" fill="#5d5f66" opacity="0.9"/>',
        '<circle cx="62" cy="52" r="28" fill="#72747c" opacity="0.9"/>',
        '<circle cx="48" cy="34" r="22" fill="#8a8c94" opacity="0.9"/>',
        '<circle cx="70" cy="74" r="18" fill="#4d4f56" opacity="0.9"/>',
        '<circle cx="26" cy="80" r="14" fill="#6a6c73" opacity="0.9"/>']))


def heal_sparkle():
    return svg("0 0 100 100", "\n".join("  " + p for p in [
        '<path d="M42 20 L58 20 L58 42 L80 42 L80 58 L58 58 L58 80 L42 80 L42 58 L20 58 L20 42 L42 42 Z" '
        'fill="#7be36c" stroke="#2d7a25" stroke-width="4"/>',
        '<circle cx="20" cy="20" r="6" fill="#d8ffcf"/>', '<circle cx="82" cy="24" r="5" fill="#d8ffcf"/>',
        '<circle cx="78" cy="82" r="6" fill="#d8ffcf"/>']))


# ---- armature building ---------------------------------------------------------------------------

def keys(*pairs, **extra):
    """Bone keys: (t, value) pairs on the property named by `prop`."""
    prop = extra.get("prop", "rot")
    return [{"t": t, prop: v, "ease": "in_out"} if i < len(pairs) - 1 else {"t": t, prop: v}
            for i, (t, v) in enumerate(pairs)]


def anim(duration, bones, events=(), play_times=0, fade=0.15, slots=None):
    a = {"duration": duration, "play_times": play_times, "fade_in": fade, "bones": bones}
    if events:
        a["events"] = [{"t": t, "name": n} for t, n in events]
    if slots:
        a["slots"] = slots
    return a


def set_display(arm, slot, displays):
    arm["slots"][slot_index(arm, slot)]["displays"] = displays


def head_looks(arm, stem):
    set_display(arm, "头部", [{"art": "zombies/%s_%d.svg" % (stem, s), "w": 0.58, "h": 0.56, "x": 0.04, "y": 0.22}
                            for s in range(3)])


def new_armature(kind):
    arm = base_armature()
    arm["name"] = kind
    arm.pop("_note", None)
    return arm


def three_part_arm(arm, color):
    # An upper arm that shows its stump, a forearm and a hand, coming off as the rugby arm does.
    arm["bones"] += [{"name": "forearm_front", "parent": "arm_front", "y": -0.34, "rot": -20},
                     {"name": "hand_front", "parent": "forearm_front", "y": -0.3}]
    i = slot_index(arm, "右手")
    arm["slots"][i:i + 1] = [
        {"name": "右胳膊", "bone": "arm_front", "displays": [
            {"art": "zombies/%s_sleeve.svg" % color, "w": 0.2, "h": 0.38, "y": -0.16},
            {"art": "zombies/%s_sleeve_stump.svg" % color, "w": 0.2, "h": 0.38, "y": -0.16}]},
        {"name": "右小胳膊", "bone": "forearm_front", "displays": [
            {"art": "zombies/arm.svg", "w": 0.15, "h": 0.34, "y": -0.14}]},
        {"name": "右手", "bone": "hand_front", "displays": [
            {"shape": "ellipse", "w": 0.14, "h": 0.14, "color": "#9fb58a", "outline": "#2f3b26", "outline_width": 0.02}]},
    ]
    fade_out(arm, "右胳膊")
    fade_out(arm, "右小胳膊")


def boxer():
    arm = new_armature("搏击手僵尸")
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
    a["attack_redy0"] = anim(0.5, {b: keys((0, 0), (0.5, r)) for b, r in guard.items()},
                             [(0.5, "REDY_END")], play_times=1, fade=0.1)
    # Punch: the front glove shoots out, lands at 0.3, comes back; the loop ends at 0.8.
    a["attack0"] = anim(0.8, {
        "arm_front": keys((0, 60), (0.22, 75), (0.3, -5), (0.55, 60), (0.8, 60)),
        "arm_back": keys((0, 70), (0.4, 60), (0.8, 70)),
        "body": keys((0, -8), (0.3, -18), (0.6, -8), (0.8, -8)),
        "head": keys((0, 0), (0.3, -6), (0.8, 0))},
        [(0.3, "ATTACK"), (0.8, "ATTACK_END")], fade=0.05)
    a["stand_redy0"] = anim(0.5, {b: keys((0, r), (0.5, 0)) for b, r in guard.items()},
                            [(0.5, "STAND_REDY_END")], play_times=1, fade=0.05)
    return arm


def glutton():
    arm = new_armature("胖墩僵尸")
    head_looks(arm, "glutton_head")
    set_display(arm, "身体", [{"art": "zombies/glutton_body.svg", "w": 0.98, "h": 0.9, "y": 0.36}])
    jaw = arm["slots"][slot_index(arm, "嘴")]
    jaw["displays"] = [{"art": "zombies/jaw.svg", "w": 0.36, "h": 0.22}]
    a = arm["animations"]
    # The swallow: the mouth opens wide, the body leans in, the plant is gone at 0.6.
    a["ts0"] = anim(1.4, {
        "jaw": keys((0, 0), (0.4, -0.16), (0.6, -0.04), (0.9, -0.1), (1.4, 0), prop="y"),
        "body": keys((0, -4), (0.5, -22), (0.8, 6), (1.4, 0)),
        "head": keys((0, 0), (0.5, -14), (0.9, 8), (1.4, 0)),
        "hip": keys((0, 0), (0.7, -0.06), (1.1, 0.03), (1.4, 0), prop="y")},
        [(0.6, "TS"), (1.4, "TS_END")], play_times=1, fade=0.1)
    return arm


def slime():
    arm = new_armature("史莱姆僵尸")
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
    a["death_fh0"] = anim(1.2, squash, [(0.3, "DEATH_SOUND"), (0.6, "SW"), (1.2, "SW_END")], play_times=1, fade=0.1,
                          slots=show_puddle)
    a["fh0"] = anim(1.2, {"hip": [{"t": 0, "y": -0.62, "sy": 0.25, "sx": 1.5}, {"t": 0.8, "y": 0.05, "sy": 1.1, "sx": 0.95},
                                  {"t": 1.2, "y": 0, "sy": 1, "sx": 1}]},
                    [(1.2, "FH")], play_times=1, fade=0.05, slots={"水洼": [{"t": 0, "display": 0}, {"t": 0.6, "display": -1}]})
    death = a["death0"]
    death["bones"] = squash
    death["slots"]["水洼"] = [{"t": 0, "display": 0, "color": "#ffffff"}, {"t": 1.2, "color": "#ffffff"},
                             {"t": 1.7, "color": "#ffffff00"}]
    return arm


def ninja():
    arm = new_armature("忍者僵尸")
    set_display(arm, "头部", [{"art": "zombies/ninja_head.svg", "w": 0.6, "h": 0.56, "x": 0.04, "y": 0.22}])
    set_display(arm, "身体", [{"art": "zombies/ninja_body.svg", "w": 0.58, "h": 0.74, "y": 0.35}])
    hand = arm["slots"][slot_index(arm, "右手")]
    hand["displays"][0] = {"art": "zombies/ninja_blade_arm.svg", "w": 0.18, "h": 0.64, "y": -0.28}
    for s in ("左手", "左脚", "右脚"):
        arm["slots"][slot_index(arm, s)]["color"] = "#6c6c78"
    a = arm["animations"]
    # A crouched sprint: quick, low and even.
    a["run0"] = anim(0.6, {
        "leg_front": keys((0, 30), (0.3, -30), (0.6, 30)), "leg_back": keys((0, -30), (0.3, 30), (0.6, -30)),
        "body": keys((0, -24), (0.3, -20), (0.6, -24)), "arm_front": keys((0, 60), (0.6, 60)),
        "arm_back": keys((0, 70), (0.6, 70)), "hip": keys((0, -0.06), (0.15, -0.02), (0.3, -0.06), (0.45, -0.02),
                                                           (0.6, -0.06), prop="y")})
    # The jump: crouch, take off at 0.2 ("JUMP1"), land at 0.8 ("JUMP0"), stand up at 1.0.
    a["jump0"] = anim(1.0, {
        "hip": keys((0, 0), (0.2, -0.12), (0.5, 1.1), (0.8, 0), (1.0, 0), prop="y"),
        "body": keys((0, 0), (0.2, -20), (0.5, -360), (0.8, -360), (1.0, -360)),
        "leg_front": keys((0, 0), (0.3, -60), (0.7, -60), (1.0, 0)),
        "leg_back": keys((0, 0), (0.3, -70), (0.7, -70), (1.0, 0))},
        [(0.05, "JUMP"), (0.2, "JUMP1"), (0.8, "JUMP0"), (1.0, "JUMP_END")], play_times=1, fade=0.05)
    # A slash: the blade comes down at 0.3; one strike per cycle.
    a["attack0"] = anim(0.7, {
        "arm_front": keys((0, -120), (0.25, -130), (0.32, 20), (0.5, 10), (0.7, -120)),
        "body": keys((0, -4), (0.3, -16), (0.7, -4))},
        [(0.3, "ATTACK"), (0.7, "ATTACK_END")], fade=0.05)
    return arm


def disco(kind, color, hair_slot):
    arm = new_armature(kind)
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
    dance = anim(1.6, {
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
        a["spell0"] = anim(1.6, {
            "arm_front": keys((0, 0), (0.4, -170), (1.2, -170), (1.6, 0)),
            "arm_back": keys((0, 0), (0.4, 40), (1.2, 40), (1.6, 0)),
            "body": keys((0, 0), (0.4, 8), (1.2, 8), (1.6, 0)),
            "hip": keys((0, 0), (0.4, 0.08), (1.2, 0.08), (1.6, 0), prop="y")},
            [(0.6, "SPELL"), (1.6, "SPELL_END")], play_times=1, fade=0.1)
    else:
        # Rising out of the ground, then a flourish.
        a["redy0"] = anim(1.2, {
            "hip": keys((0, -1.5), (0.8, 0.05), (1.2, 0), prop="y"),
            "arm_front": keys((0, -160), (0.8, -160), (1.2, 0))},
            [(1.2, "REDY")], play_times=1, fade=0.01)
    return arm


def smoke_effect():
    arm = {"name": "TX_特效_忍者烟雾", "bones": [{"name": "root"}, {"name": "body", "parent": "root", "y": 0.8}],
           "slots": [{"name": "effect", "bone": "body", "displays": [
               {"art": "effects/ninja_smoke.svg", "w": 1.6, "h": 1.6}]}],
           "animations": {"play": {"duration": 0.9, "play_times": 1, "bones": {"body": [
               {"t": 0, "sx": 0.4, "sy": 0.4, "ease": "in_out"}, {"t": 0.3, "sx": 1.2, "sy": 1.2},
               {"t": 0.9, "sx": 1.5, "sy": 1.4, "y": 0.4}]},
               "slots": {"effect": [{"t": 0, "alpha": 1}, {"t": 0.4, "alpha": 1}, {"t": 0.9, "alpha": 0}]},
               "events": [{"t": 0.9, "name": "DEATH"}]}}}
    write_json("armatures/effects/effect_ninja_smoke.json", arm)
    write_json("templates/effects/TX_特效_忍者烟雾.json", {"name": "TX_特效_忍者烟雾", "components": [
        {"type": "Armature", "armature": "effects/effect_ninja_smoke", "sorting_order": 1000},
        {"type": "TX_动画特效", "Data_Arm": {"ref": "."}, "动画": "play"}]})


def heal_effect():
    arm = {"name": "TX_特效_治疗", "bones": [{"name": "root"}, {"name": "body", "parent": "root", "y": 1.6}],
           "slots": [{"name": "effect", "bone": "body", "displays": [
               {"art": "effects/heal.svg", "w": 0.6, "h": 0.6}]}],
           "animations": {"play": {"duration": 0.8, "play_times": 1, "bones": {"body": [
               {"t": 0, "sx": 0.5, "sy": 0.5, "y": 0, "ease": "in_out"}, {"t": 0.8, "sx": 1.1, "sy": 1.1, "y": 0.6}]},
               "slots": {"effect": [{"t": 0, "alpha": 1}, {"t": 0.5, "alpha": 1}, {"t": 0.8, "alpha": 0}]},
               "events": [{"t": 0.8, "name": "DEATH"}]}}}
    write_json("armatures/effects/effect_heal.json", arm)
    write_json("templates/effects/TX_特效_治疗.json", {"name": "TX_特效_治疗", "components": [
        {"type": "Armature", "armature": "effects/effect_heal", "sorting_order": 1000},
        {"type": "TX_动画特效", "Data_Arm": {"ref": "."}, "动画": "play"}]})


# ---- templates -------------------------------------------------------------------------------------

PLAIN_CLIPS = {"音效_攻击": ["zombie/bite1.wav", "zombie/bite2.wav", "zombie/bite3.wav"],
               "音效_攻击障碍": ["zombie/bite1.wav", "zombie/bite2.wav"], "音效_吞噬": ["zombie/gulp.wav"],
               "音效_断肢": ["zombie/limb_drop.wav"], "音效_倒地": ["zombie/fall.wav"]}


def unit_template(kind, ai, data, fields, collider=(0.9, 1.4)):
    t = ga.OUT.doc("templates/zombies/Obj_普通僵尸.json")
    t["name"] = "Obj_" + kind
    t["components"][0]["标签"] = kind
    t["components"][0].update(data)
    t["components"][1] = dict({"type": ai, "Data_主属性": {"ref": ""}}, **fields)
    t["components"][2]["size"] = list(collider)
    t["components"][2]["offset"] = [0, collider[1] / 2]
    t["children"][0]["components"][0]["armature"] = kind
    return t


def asset(name):
    return {"asset": name}


def hp(total, critical):
    return {"生命值_上限值": total, "生命值_当前值": total, "生命值_临界值": critical}


def templates():
    out = {}
    out["搏击手僵尸"] = unit_template("搏击手僵尸", "AI_搏击手僵尸ai", dict(
        hp(900, 150), **{"移动_移动速度": 0.45, "攻击_范围": 0.4, "攻击_伤害值": 80, "判断_厚度": 0.25}), {
        "掉落物_头部": asset("掉落物_搏击手头部"), "音效_攻击": ["zombie/punch1.wav", "zombie/punch2.wav"],
        "音效_倒地": ["zombie/fall.wav"], "音效_断肢": ["zombie/limb_drop.wav"]}, (1.0, 1.5))
    out["胖墩僵尸"] = unit_template("胖墩僵尸", "AI_胖墩僵尸ai", dict(
        hp(1000, 200), **{"移动_移动速度": 0.35, "攻击_范围": 0.4, "攻击_伤害值": 100, "判断_厚度": 0.35}), {
        "掉落物_头部": asset("掉落物_胖墩头部"), "特效_治疗": asset("TX_特效_治疗"),
        "音效_攻击": PLAIN_CLIPS["音效_攻击"], "音效_攻击障碍": PLAIN_CLIPS["音效_攻击障碍"],
        "音效_吞噬": ["zombie/swallow.wav"], "音效_治疗": ["zombie/heal.wav"], "音效_断肢": ["zombie/limb_drop.wav"],
        "音效_倒地": ["zombie/fall.wav"]}, (1.2, 1.5))
    out["史莱姆僵尸"] = unit_template("史莱姆僵尸", "AI_史莱姆僵尸ai", dict(
        hp(300, 0), **{"移动_移动速度": 0.4}), {
        "音效_攻击": PLAIN_CLIPS["音效_攻击"], "音效_攻击障碍": PLAIN_CLIPS["音效_攻击障碍"],
        "音效_吞噬": PLAIN_CLIPS["音效_吞噬"], "音效_倒地": ["zombie/slime_splat.wav"]})
    out["忍者僵尸"] = unit_template("忍者僵尸", "AI_忍者僵尸ai", dict(
        hp(340, 110), **{"移动_移动速度": 0.6, "攻击_范围": 0.6, "攻击_伤害值": 70}), {
        "掉落物_胳膊": asset("掉落物_忍者胳膊"), "掉落物_头部": asset("掉落物_忍者头部"),
        "物体_特效": asset("TX_特效_忍者烟雾"), "音效_攻击": ["zombie/slash.wav"], "音效_跳跃": ["zombie/ninja_jump.wav"],
        "音效_烟雾": ["zombie/smoke_bomb.wav"], "音效_断肢": ["zombie/limb_drop.wav"], "音效_倒地": ["zombie/fall.wav"],
        "烟雾弹": True})
    out["迪斯科僵尸"] = unit_template("迪斯科僵尸", "AI_迪斯科僵尸ai", dict(
        hp(500, 166), **{"移动_移动速度": 0.5, "攻击_间隔上限": 12, "攻击_间隔": 6}), dict({
            "物体_舞者僵尸": asset("Obj_舞者僵尸"), "掉落物_胳膊": asset("掉落物_迪斯科胳膊"),
            "掉落物_头部": asset("掉落物_迪斯科头部"), "掉落物_头发": asset("掉落物_迪斯科头发"),
            "掉落物_眼镜": asset("掉落物_迪斯科眼镜"), "音效_召唤": ["zombie/disco_summon.wav"]}, **PLAIN_CLIPS))
    out["舞者僵尸"] = unit_template("舞者僵尸", "AI_舞者僵尸ai", dict(
        hp(270, 90), **{"移动_移动速度": 0.55}), dict({
            "掉落物_胳膊": asset("掉落物_舞者胳膊"), "掉落物_头部": asset("掉落物_舞者头部")}, **PLAIN_CLIPS))
    return out


DEBRIS = [("掉落物_搏击手头部", "zombies/boxer_head_2.svg", (0.58, 0.56)),
          ("掉落物_胖墩头部", "zombies/glutton_head_2.svg", (0.58, 0.56)),
          ("掉落物_忍者胳膊", "zombies/ninja_blade_arm.svg", (0.18, 0.64)),
          ("掉落物_忍者头部", "zombies/ninja_head.svg", (0.6, 0.56)),
          ("掉落物_迪斯科胳膊", "zombies/disco_sleeve.svg", (0.2, 0.38)),
          ("掉落物_迪斯科头部", "zombies/head.svg", (0.58, 0.56)),
          ("掉落物_迪斯科头发", "zombies/disco_afro.svg", (0.86, 0.64)),
          ("掉落物_迪斯科眼镜", "zombies/disco_shades.svg", (0.36, 0.13)),
          ("掉落物_舞者胳膊", "zombies/dancer_sleeve.svg", (0.2, 0.38)),
          ("掉落物_舞者头部", "zombies/head.svg", (0.58, 0.56))]


def art():
    for s in range(3):
        write("art/zombies/boxer_head_%d.svg" % s, head_svg(s, skin="#a9b98e"))
        write("art/zombies/glutton_head_%d.svg" % s, head_svg(s, skin="#b7c9a0", brows=False))
        write("art/zombies/slime_head_%d.svg" % s, slime_head(s))
    write("art/zombies/boxer_body.svg", body_svg(2, "#d9262e", "#f4f0e6", shirt="#b7c9a0",
                                                 extra='<rect x="10" y="96" width="80" height="12" fill="#f4f0e6" '
                                                       'stroke="%s" stroke-width="3"/>' % INK))
    write("art/zombies/glove.svg", glove())
    write("art/zombies/glutton_body.svg", body_svg(12, "#e0b23c", "#b3262b", belly=True))
    write("art/zombies/slime_body.svg", slime_body())
    write("art/zombies/slime_puddle.svg", puddle())
    write("art/zombies/ninja_head.svg", head_svg(0, mask="#23232b", brows=False, dent=False))
    write("art/zombies/ninja_body.svg", body_svg(0, "#2c2c34", "#c3262e", shirt="#2c2c34",
                                                 extra='<path d="M14 64 L88 64" stroke="#c3262e" stroke-width="8"/>'))
    write("art/zombies/ninja_blade_arm.svg", blade_arm())
    write("art/zombies/disco_body.svg", body_svg(4, "#f4f0e6", "#d94fb0", shirt="#5fc8f0",
                                                 extra='<circle cx="30" cy="40" r="4" fill="#f7d24a"/>'
                                                       '<circle cx="70" cy="40" r="4" fill="#f7d24a"/>'))
    write("art/zombies/disco_sleeve.svg", sleeve("#f4f0e6"))
    write("art/zombies/disco_sleeve_stump.svg", sleeve("#f4f0e6", stump=True))
    write("art/zombies/disco_afro.svg", afro("#3a2414"))
    write("art/zombies/disco_shades.svg", shades())
    write("art/zombies/dancer_body.svg", body_svg(2, "#8a4fd0", "#f7d24a", shirt="#f4f0e6"))
    write("art/zombies/dancer_sleeve.svg", sleeve("#8a4fd0"))
    write("art/zombies/dancer_sleeve_stump.svg", sleeve("#8a4fd0", stump=True))
    write("art/zombies/dancer_beard.svg", beard())
    write("art/effects/ninja_smoke.svg", smoke_cloud())
    write("art/effects/heal.svg", heal_sparkle())


# ---- almanac: a portrait from the kind's own pieces ----------------------------------------------

def inner(picture):
    view = picture[picture.index('viewBox="') + 9:].split('"')[0].split()
    return float(view[2]), float(view[3]), picture[picture.index(">") + 1:picture.rindex("</svg>")]


def portrait(pieces):
    """pieces: (svg text, x, y, w, h) on a 200 x 200 picture, back to front."""
    out = []
    for picture, x, y, w, h in pieces:
        pw, ph, art = inner(picture)
        out.append('<g transform="translate(%g %g) scale(%g %g)">%s</g>' % (x, y, w / pw, h / ph, art))
    return '<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" viewBox="0 0 200 200">%s\n</svg>\n' % (
        "".join(out))


def read_art(path):
    return ga.OUT.text("art/" + path)


def almanac():
    leg, arm, jaw = read_art("zombies/leg.svg"), read_art("zombies/arm.svg"), read_art("zombies/jaw.svg")
    legs = [(leg, 74, 150, 22, 48), (leg, 104, 150, 22, 48)]

    def figure(body, head, bw=76, extra_back=(), extra_front=()):
        return portrait(list(extra_back) + legs + [(body, 100 - bw / 2, 84, bw, 84), (arm, 44, 100, 20, 56),
                                                    (head, 56, 10, 86, 84), (jaw, 100, 80, 36, 22)]
                        + list(extra_front))

    glove_art = glove()
    pictures = {
        "搏击手僵尸": figure(read_art("zombies/boxer_body.svg"), head_svg(0, skin="#a9b98e"),
                         extra_front=[(glove_art, 28, 130, 40, 40), (glove_art, 140, 120, 40, 40)]),
        "胖墩僵尸": figure(read_art("zombies/glutton_body.svg"), head_svg(0, skin="#b7c9a0", brows=False), bw=120),
        "史莱姆僵尸": portrait(legs + [(slime_body(), 62, 84, 76, 84), (slime_head(0), 56, 8, 86, 100)]),
        "忍者僵尸": figure(read_art("zombies/ninja_body.svg"), read_art("zombies/ninja_head.svg"),
                        extra_front=[(blade_arm(), 136, 90, 24, 90)]),
        "迪斯科僵尸": figure(read_art("zombies/disco_body.svg"), read_art("zombies/head.svg"),
                         extra_back=[(afro("#3a2414"), 40, -4, 120, 78)],
                         extra_front=[(shades(), 80, 42, 52, 18)]),
        "舞者僵尸": figure(read_art("zombies/dancer_body.svg"), read_art("zombies/head.svg"),
                        extra_front=[(beard(), 96, 78, 44, 34)]),
    }
    for kind, picture in pictures.items():
        write("art/ui/almanac/%s.svg" % ALMANAC[kind]["stem"], picture)
        e = {k: v for k, v in ALMANAC[kind].items() if k != "stem"}
        e["picture"] = "ui/almanac/%s.svg" % ALMANAC[kind]["stem"]
        ga.OUT.almanac_entry(kind, {k: e[k] for k in ("order", "picture", "summary", "description", "resistance")},
                             ga.FROM)


ALMANAC = {
    "搏击手僵尸": dict(order=200, stem="boxer_zombie", summary="搏击手僵尸：举起拳套，一拳一拳地打。",
                   description="遇到植物先举起防守架势，再一拳接一拳地打，打完才放下拳头。矮小的植物他看不上。\n"
                               "他赢过三场业余比赛，输掉的那场他不愿意提。",
                   resistance="抗性：无；掉头后流血很快"),
    "胖墩僵尸": dict(order=201, stem="glutton_zombie", summary="胖墩僵尸：把啃剩的小植物整棵吞下去。",
                  description="小植物被他啃到快不行时，会被整棵吞下，他因此回复600点生命。宅宅萝卜会让他变得更大更壮。\n"
                              "受保护或免疫秒杀的植物他吞不下。",
                  resistance="抗性：无；掉头后流血很快"),
    "史莱姆僵尸": dict(order=202, stem="slime_zombie", summary="史莱姆僵尸：倒下两次还能爬起来。",
                   description="生命耗尽时会化成一滩黏液，六秒后满血复活，可以复活两次。\n"
                               "被火焰点燃时倒下，就再也起不来了。",
                   resistance="弱点：火焰让他无法复活"),
    "忍者僵尸": dict(order=203, stem="ninja_zombie", summary="忍者僵尸：跳过障碍，挨打时放出烟雾弹。",
                  description="会跳过坚果墙一类的障碍物，但跳不过高大的植物。第一次挨打时隐身并快速奔跑，直到出手攻击。\n"
                              "他的刀是玩具店买的，但砍起来一点也不含糊。",
                  resistance="抗性：隐身时不会被发现"),
    "迪斯科僵尸": dict(order=204, stem="disco_zombie", summary="迪斯科僵尸：召唤四个伴舞僵尸。",
                   description="倒退着滑进场，遇到植物或冷却结束时召唤伴舞：前后各一个，上下两行各一个。伴舞都在走时他才往前走。\n"
                               "他坚信舞池总有一天会回来。",
                   resistance="抗性：无"),
    "舞者僵尸": dict(order=205, stem="dancer_zombie", summary="舞者僵尸：迪斯科僵尸的伴舞。",
                  description="从地里钻出来，跟着领舞的节拍前进，从不抢到领舞前面。领舞倒下后他也会自己走。\n"
                              "他的胡子是为了演出专门留的。",
                  resistance="抗性：无"),
}


def build(out):
    ga.OUT = out
    art()
    smoke_effect()
    heal_effect()
    armatures = {"搏击手僵尸": boxer(), "胖墩僵尸": glutton(), "史莱姆僵尸": slime(), "忍者僵尸": ninja(),
                 "迪斯科僵尸": disco("迪斯科僵尸", "disco", "头发"), "舞者僵尸": disco("舞者僵尸", "dancer", "胡子")}
    for kind, arm in armatures.items():
        write_json("armatures/%s.json" % kind, arm)
    for kind, t in templates().items():
        write_json("templates/zombies/Obj_%s.json" % kind, t)
    for name, picture, size in DEBRIS:
        write_json("templates/zombies/%s.json" % name, debris_template(name, picture, size))
    almanac()
