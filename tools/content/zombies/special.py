"""The special walking zombies: the haunted zombie and its ghost, the three casters (magician,
supernova, Z-ray), the dark knight, the pharaoh's coffin and the turtle rider.

One row per kind in KINDS: its template values and behaviour fields, its armature and pictures, its
debris, card and almanac entry (with the picture drawn from the kind's own pieces).
"""

import copy

from armature import retime, slot_index
from sounds.synth import add, biquad, envelope, finish, mix_into, modes, noise, scale, shape_env, silence, thud, tone
from svg import lines, placed, view_doc
from writer import source
from zombies import common
from zombies.common import (INK, add_slot, art_slot, base_armature, hp, portrait_over_plain, tint,
                            zombie_template)

FROM = source(__file__)

# ---- art ---------------------------------------------------------------------------------------

def ghost():
    # A floating sheet with hollow eyes and a ragged hem.
    return view_doc("0 0 100 120", lines([
        '<path d="M14 60 Q12 6 50 6 Q88 6 86 60 L86 104 L74 94 L62 110 L50 96 L38 110 L26 94 L14 104 Z" '
        'fill="#eef4ff" fill-opacity="0.85" stroke="#5a6a8a" stroke-width="4" stroke-linejoin="round"/>',
        '<ellipse cx="36" cy="44" rx="9" ry="13" fill="#27324a"/>',
        '<ellipse cx="64" cy="44" rx="9" ry="13" fill="#27324a"/>',
        '<ellipse cx="50" cy="74" rx="8" ry="10" fill="#27324a"/>',
        '<path d="M22 30 Q30 16 44 14" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round"/>']))


def chains():
    # Rusty chains hung across the haunted zombie's chest.
    links = ['<ellipse cx="%d" cy="%d" rx="9" ry="6" fill="none" stroke="#6d6a66" stroke-width="4" '
             'transform="rotate(%d %d %d)"/>' % (x, y, r, x, y)
             for x, y, r in ((14, 20, 30), (28, 32, 35), (42, 44, 40), (56, 56, 35), (70, 66, 30), (84, 76, 25))]
    return view_doc("0 0 100 100", lines(links + ['<circle cx="86" cy="84" r="9" fill="#3e3b38" stroke="%s" '
                                              'stroke-width="3"/>' % INK]))


def top_hat():
    return view_doc("0 0 100 90", lines([
        '<rect x="4" y="74" width="92" height="12" rx="6" fill="#1e1b22" stroke="%s" stroke-width="4"/>' % INK,
        '<path d="M20 78 L24 10 Q50 2 76 10 L80 78 Z" fill="#25212b" stroke="%s" stroke-width="4" '
        'stroke-linejoin="round"/>' % INK,
        '<path d="M22 58 L78 58 L79 70 L21 70 Z" fill="#c0283a"/>',
        '<path d="M32 16 Q34 40 30 56" fill="none" stroke="#4b4656" stroke-width="5" stroke-linecap="round"/>',
        '<path d="M70 30 L74 22 L78 30 L86 32 L78 36 L74 44 L70 36 L62 32 Z" fill="#ffd84a"/>']))


def star_helmet():
    # A glass dome with a small sun burning inside.
    rays = "".join('<path d="M50 52 L%g %g" stroke="#ffb23a" stroke-width="5" stroke-linecap="round"/>'
                   % (50 + 26 * c, 52 + 26 * s) for c, s in ((1, 0), (-1, 0), (0, 1), (0, -1), (0.7, 0.7),
                                                            (-0.7, 0.7), (0.7, -0.7), (-0.7, -0.7)))
    return view_doc("0 0 100 100", lines([
        '<path d="M8 70 Q6 8 50 6 Q94 8 92 70 Z" fill="#bfe8ff" fill-opacity="0.55" stroke="%s" '
        'stroke-width="4"/>' % INK, rays,
        '<circle cx="50" cy="52" r="15" fill="#ffe34d" stroke="#e07a1a" stroke-width="4"/>',
        '<rect x="4" y="68" width="92" height="14" rx="5" fill="#8c5ad8" stroke="%s" stroke-width="4"/>' % INK,
        '<path d="M20 26 Q28 14 42 12" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round"/>']))


def zray_visor():
    # A green tech helmet with a red lens and an antenna.
    return view_doc("0 0 100 100", lines([
        '<path d="M48 8 L50 0" stroke="%s" stroke-width="4"/><circle cx="50" cy="2" r="4" fill="#ff3b3b"/>' % INK,
        '<path d="M8 64 Q6 12 50 10 Q94 12 92 64 L92 72 L8 72 Z" fill="#4fae62" stroke="%s" stroke-width="4" '
        'stroke-linejoin="round"/>' % INK,
        '<rect x="44" y="34" width="50" height="20" rx="8" fill="#2b2f33" stroke="%s" stroke-width="3"/>' % INK,
        '<circle cx="78" cy="44" r="8" fill="#ff3b3b" stroke="#ffd0d0" stroke-width="2"/>',
        '<path d="M16 30 L36 30 M16 42 L30 42" stroke="#2f7d3f" stroke-width="4"/>']))


def knight_head(stage):
    # A dark steel helm with a purple plume; dented, then split, as the knight wears down.
    parts = ['<path d="M50 12 Q64 -4 84 6 Q70 10 62 20 Z" fill="#7b3fb8" stroke="%s" stroke-width="3"/>' % INK,
             '<path d="M10 60 Q8 14 50 12 Q92 14 90 60 L90 92 L10 92 Z" fill="#4a4e5a" stroke="%s" '
             'stroke-width="4" stroke-linejoin="round"/>' % INK,
             '<rect x="40" y="46" width="50" height="8" rx="3" fill="#14161b"/>',
             '<path d="M40 62 L90 62 M40 72 L90 72" stroke="#2c2f37" stroke-width="3"/>',
             '<path d="M22 24 Q30 18 42 18" fill="none" stroke="#8e94a3" stroke-width="5" stroke-linecap="round"/>']
    if stage >= 1:
        parts.append('<path d="M24 40 L34 52 L26 64" fill="none" stroke="#14161b" stroke-width="3"/>')
    if stage == 2:
        parts.append('<path d="M60 14 L54 30 L64 40 L58 46" fill="none" stroke="#14161b" stroke-width="3"/>')
        parts.append('<path d="M10 78 L22 72 L20 92 L10 92 Z" fill="#9fb58a" stroke="%s" stroke-width="2"/>' % INK)
    return view_doc("0 0 100 96", lines(parts))


def sword():
    return view_doc("0 0 30 120", lines([
        '<path d="M15 2 L22 14 L20 84 L10 84 L8 14 Z" fill="#cfd6df" stroke="%s" stroke-width="3"/>' % INK,
        '<rect x="2" y="84" width="26" height="7" rx="3" fill="#7b3fb8" stroke="%s" stroke-width="3"/>' % INK,
        '<rect x="11" y="91" width="8" height="22" fill="#3a2a1a" stroke="%s" stroke-width="3"/>' % INK]))


def armour_shard(colour):
    return view_doc("0 0 60 50", '  <path d="M4 30 L20 4 L54 14 L44 46 Z" fill="%s" stroke="%s" stroke-width="4" '
                    'stroke-linejoin="round"/>' % (colour, INK))


def knight_body():
    return view_doc("0 0 100 120", lines([
        '<path d="M10 14 Q50 0 90 14 L94 112 Q50 122 6 112 Z" fill="#3b3f4a" stroke="%s" stroke-width="4"/>' % INK,
        '<path d="M50 10 L50 116" stroke="#7b3fb8" stroke-width="10"/>',
        '<path d="M2 10 Q20 -2 40 8 L36 30 Q14 34 2 24 Z" fill="#5a5f6d" stroke="%s" stroke-width="3"/>' % INK,
        '<path d="M98 10 Q80 -2 60 8 L64 30 Q86 34 98 24 Z" fill="#5a5f6d" stroke="%s" stroke-width="3"/>' % INK]))


def sarcophagus():
    # The coffin's body: gold with blue bands.
    bands = "".join('<rect x="14" y="%d" width="72" height="8" fill="#2b5fa8"/>' % y for y in range(40, 190, 26))
    return view_doc("0 0 100 200", lines([
        '<path d="M20 6 Q50 -2 80 6 L90 60 L84 194 L16 194 L10 60 Z" fill="#e0b13a" stroke="%s" '
        'stroke-width="5" stroke-linejoin="round"/>' % INK, bands]))


def coffin_lid(stage):
    # The lid: a painted pharaoh's face, chipped and cracked with each look.
    parts = ['<path d="M18 8 Q50 -2 82 8 L92 62 L86 192 L14 192 L8 62 Z" fill="#f0c64a" stroke="%s" '
             'stroke-width="5" stroke-linejoin="round"/>' % INK,
             '<path d="M24 14 Q50 4 76 14 L80 70 L20 70 Z" fill="#2b5fa8" stroke="%s" stroke-width="3"/>' % INK,
             '<ellipse cx="50" cy="48" rx="18" ry="22" fill="#c98a4a" stroke="%s" stroke-width="3"/>' % INK,
             '<path d="M40 44 L46 44 M54 44 L60 44" stroke="%s" stroke-width="4"/>' % INK,
             '<path d="M44 74 L56 74 L54 96 L46 96 Z" fill="#2b5fa8"/>',
             '<path d="M30 110 L70 110 M30 130 L70 130 M30 150 L70 150" stroke="#b3862a" stroke-width="5"/>',
             '<path d="M40 160 L50 176 L60 160 Z" fill="#d23a3a"/>']
    if stage >= 1:
        parts.append('<path d="M70 90 L60 110 L72 124 L64 140" fill="none" stroke="%s" stroke-width="3"/>' % INK)
    if stage == 2:
        parts.append('<path d="M14 150 L30 160 L24 192 L14 192 Z" fill="#3b2a14"/>')
        parts.append('<path d="M24 20 L36 40 L28 62 M80 170 L70 182" fill="none" stroke="%s" stroke-width="3"/>' % INK)
    return view_doc("0 0 100 200", lines(parts))


def turtle_shell():
    plates = "".join('<path d="M%d 30 L%d 16 L%d 30 L%d 44 Z" fill="#6fa84a" stroke="#2f5a22" stroke-width="3"/>'
                     % (x, x + 14, x + 28, x + 14) for x in (16, 44, 72))
    return view_doc("0 0 120 70", lines([
        '<path d="M4 56 Q10 6 60 4 Q110 6 116 56 Z" fill="#4e8a36" stroke="%s" stroke-width="4"/>' % INK, plates,
        '<rect x="0" y="52" width="120" height="12" rx="6" fill="#c9b36a" stroke="%s" stroke-width="4"/>' % INK,
        '<ellipse cx="22" cy="66" rx="10" ry="6" fill="#8cbf5a" stroke="%s" stroke-width="3"/>' % INK,
        '<ellipse cx="96" cy="66" rx="10" ry="6" fill="#8cbf5a" stroke="%s" stroke-width="3"/>' % INK]))


def turtle_head(stage):
    # The turtle's head peering out ahead; bruised, then dazed.
    parts = ['<path d="M4 40 Q6 14 34 12 Q62 12 64 34 Q64 52 40 54 L4 54 Z" fill="#8cbf5a" stroke="%s" '
             'stroke-width="4" stroke-linejoin="round"/>' % INK,
             '<circle cx="44" cy="28" r="7" fill="#ffffff" stroke="%s" stroke-width="3"/>' % INK,
             '<circle cx="46" cy="28" r="3" fill="%s"/>' % INK,
             '<path d="M40 44 Q52 46 60 40" fill="none" stroke="%s" stroke-width="3"/>' % INK]
    if stage >= 1:
        parts.append('<ellipse cx="24" cy="30" rx="8" ry="5" fill="#7a5aa0" opacity="0.7"/>')
    if stage == 2:
        parts[1] = '<path d="M38 22 L50 34 M50 22 L38 34" stroke="%s" stroke-width="4"/>' % INK
        parts[2] = '<path d="M14 14 L18 4 L22 14" fill="none" stroke="#ffd84a" stroke-width="3"/>'
    return view_doc("0 0 70 60", lines(parts))


def explorer_hat():
    return view_doc("0 0 100 60", lines([
        '<ellipse cx="50" cy="48" rx="48" ry="10" fill="#c9a45a" stroke="%s" stroke-width="4"/>' % INK,
        '<path d="M22 48 Q22 6 50 6 Q78 6 78 48 Z" fill="#d8b86a" stroke="%s" stroke-width="4"/>' % INK,
        '<path d="M22 38 L78 38" stroke="#7a4a1e" stroke-width="7"/>']))


def hat_band():
    # What is left once the hat is knocked off: a sweatband on the bare head.
    return view_doc("0 0 100 60", '  <path d="M20 44 Q50 36 80 44 L80 52 Q50 44 20 52 Z" fill="#7a4a1e" stroke="%s" '
                    'stroke-width="3"/>' % INK)


def spear():
    return view_doc("0 0 24 140", lines([
        '<path d="M12 2 L20 22 L12 30 L4 22 Z" fill="#cfd6df" stroke="%s" stroke-width="3"/>' % INK,
        '<rect x="9" y="28" width="6" height="110" fill="#8a5a34" stroke="%s" stroke-width="2"/>' % INK]))


ART = {"ghost": ghost, "chains": chains, "top_hat": top_hat, "star_helmet": star_helmet, "zray_visor": zray_visor,
       "knight_sword": sword, "knight_body": knight_body, "sarcophagus": sarcophagus, "turtle_shell": turtle_shell,
       "explorer_hat": explorer_hat, "hat_band": hat_band, "spear": spear,
       "knight_shard": lambda: armour_shard("#4a4e5a"), "coffin_shard": lambda: armour_shard("#e0b13a")}


STAGED = {"knight_head": knight_head, "coffin_lid": coffin_lid, "turtle_head": turtle_head}


def beard(arm, colour):
    add_slot(arm, {"name": "胡子", "bone": "jaw", "displays": [
        {"shape": "ellipse", "w": 0.26, "h": 0.1, "x": 0.02, "y": 0.06, "color": colour, "outline": INK,
         "outline_width": 0.015}]}, after="嘴")


def repeat_walk(arm, cycles, extra_events):
    # A walk of several strides in one clip, so that a rarer event can ride on it.
    walk = arm["animations"]["walk0"]
    d = walk["duration"]
    for bone, keys in walk["bones"].items():
        walk["bones"][bone] = [dict(k, t=round(k["t"] + c * d, 3)) for c in range(cycles) for k in keys
                               if c == 0 or k["t"] > 0]
    walk["events"] = [dict(e, t=round(e["t"] + c * d, 3)) for c in range(cycles) for e in walk["events"]]
    walk["events"] += extra_events
    walk["events"].sort(key=lambda e: e["t"])
    walk["duration"] = round(d * cycles, 3)


def swing(arm, name, duration, hit, events, arm_rot=-70):
    # A one-off blow with the front arm: wind up, strike at `hit`, recover.
    arm["animations"][name] = {"duration": duration, "play_times": 1, "fade_in": 0.1, "bones": {
        "body": [{"t": 0, "rot": -4}, {"t": hit * 0.7, "rot": 6, "ease": "in_out"}, {"t": hit, "rot": -14},
                 {"t": duration, "rot": -4}],
        "arm_front": [{"t": 0, "rot": 0}, {"t": hit * 0.7, "rot": arm_rot, "ease": "in_out"}, {"t": hit, "rot": 40},
                      {"t": duration, "rot": 0}]},
        "events": events}


def haunted_armature():
    arm = base_armature("闹鬼僵尸")
    for slot, colour in (("身体", "#b7a6d8"), ("头部", "#c9c2e6"), ("右手", "#c9c2e6"), ("左手", "#9d92bd")):
        tint(arm, slot, colour)
    add_slot(arm, art_slot("锁链", "body", "chains", 0.56, 0.56, 0, 0.36), after="身体")
    return arm


def ghost_armature():
    # The drift bobs and pulses: "ATTACK" twice a second keeps its victims slowed without a gap.
    return {"name": "闹鬼幽灵", "bones": [{"name": "root"}, {"name": "body", "parent": "root", "y": 1.0}],
            "slots": [art_slot("幽灵", "body", "ghost", 0.9, 1.08)],
            "animations": {
                "yl_stand0": {"duration": 1.0, "play_times": 0, "fade_in": 0.1, "bones": {"body": [
                    {"t": 0, "y": 0, "sx": 1, "sy": 1, "ease": "in_out"},
                    {"t": 0.25, "y": 0.12, "sx": 1.08, "sy": 0.95, "ease": "in_out"},
                    {"t": 0.5, "y": 0, "sx": 1, "sy": 1, "ease": "in_out"},
                    {"t": 0.75, "y": 0.12, "sx": 1.08, "sy": 0.95, "ease": "in_out"}, {"t": 1.0, "y": 0}]},
                    "slots": {"幽灵": [{"t": 0, "color": "#ffffffd0"}, {"t": 0.5, "color": "#ffffff90"},
                                     {"t": 1.0, "color": "#ffffffd0"}]},
                    "events": [{"t": 0.25, "name": "ATTACK"}, {"t": 0.75, "name": "ATTACK"}]},
                "yl_death0": {"duration": 0.8, "play_times": 1, "fade_in": 0.1, "bones": {"body": [
                    {"t": 0, "y": 0, "sx": 1, "sy": 1}, {"t": 0.8, "y": 0.8, "sx": 0.4, "sy": 1.6}]},
                    "slots": {"幽灵": [{"t": 0, "color": "#ffffffd0"}, {"t": 0.8, "color": "#ffffff00"}]},
                    "events": [{"t": 0.8, "name": "DEATH"}]}}}


def magician_armature():
    arm = base_armature("魔术师僵尸")
    tint(arm, "身体", "#5a2a4a")
    beard(arm, "#2a1f1a")
    add_slot(arm, {"name": "帽子", "bone": "head", "displays": [
        {"art": "zombies/top_hat.svg", "w": 0.52, "h": 0.47, "x": 0.04, "y": 0.66}]}, after="胡子")
    # Four strides and a flourish: "SPELL" once a walk, with the wand arm raised.
    repeat_walk(arm, 4, [{"t": 4.4, "name": "SPELL"}])
    walk = arm["animations"]["walk0"]
    walk["bones"]["arm_front"] = [{"t": 0, "rot": 6}, {"t": 3.8, "rot": 6, "ease": "in_out"},
                                  {"t": 4.3, "rot": -150, "ease": "in_out"}, {"t": 4.7, "rot": -150, "ease": "in_out"},
                                  {"t": 5.2, "rot": 6}, {"t": walk["duration"], "rot": 6}]
    arm["animations"]["deathD0"] = copy.deepcopy(arm["animations"]["death0"])
    return arm


def supernova_armature():
    arm = base_armature("超新星僵尸")
    tint(arm, "身体", "#3e3a7a")
    add_slot(arm, art_slot("头盔", "head", "star_helmet", 0.66, 0.66, 0.04, 0.3), after="嘴")
    # The cast: both arms up, the burst at the peak, then the arms come down.
    arm["animations"]["spell0"] = {"duration": 1.6, "play_times": 1, "fade_in": 0.1, "bones": {
        "arm_front": [{"t": 0, "rot": 0}, {"t": 0.6, "rot": -160, "ease": "in_out"}, {"t": 1.1, "rot": -160},
                      {"t": 1.6, "rot": 0}],
        "arm_back": [{"t": 0, "rot": 0}, {"t": 0.6, "rot": -150, "ease": "in_out"}, {"t": 1.1, "rot": -150},
                     {"t": 1.6, "rot": 0}],
        "head": [{"t": 0, "rot": 0}, {"t": 0.8, "rot": -12}, {"t": 1.6, "rot": 0}]},
        "slots": {"头盔": [{"t": 0, "color": "#ffffff"}, {"t": 0.8, "color": "#fff27a"}, {"t": 1.6, "color": "#ffffff"}]},
        "events": [{"t": 0.8, "name": "SPELL"}, {"t": 1.6, "name": "SPELL_END"}]}
    return arm


def zray_armature():
    arm = base_armature("Z射线僵尸")
    tint(arm, "身体", "#2f5a3a")
    add_slot(arm, art_slot("Z头盔", "head", "zray_visor", 0.64, 0.64, 0.06, 0.3), after="嘴")
    # The beam: the head leans in and the lens flares once a second.
    arm["animations"]["attack0"] = {"duration": 1.0, "play_times": 0, "fade_in": 0.1, "bones": {
        "body": [{"t": 0, "rot": -4}, {"t": 0.5, "rot": -10, "ease": "in_out"}, {"t": 1.0, "rot": -4}],
        "head": [{"t": 0, "rot": 0}, {"t": 0.5, "rot": -8, "x": 0.05}, {"t": 1.0, "rot": 0}]},
        "slots": {"Z头盔": [{"t": 0, "color": "#ffffff"}, {"t": 0.5, "color": "#ff8080"}, {"t": 1.0, "color": "#ffffff"}]},
        "events": [{"t": 0.5, "name": "ATTACK"}]}
    return arm


def knight_armature():
    arm = base_armature("黑暗骑士僵尸")
    arm["slots"][slot_index(arm, "身体")]["displays"] = [
        {"art": "zombies/knight_body.svg", "w": 0.72, "h": 0.84, "y": 0.38}]
    arm["slots"][slot_index(arm, "头部")]["displays"] = [
        {"art": "zombies/knight_head_%d.svg" % s, "w": 0.62, "h": 0.6, "x": 0.04, "y": 0.26} for s in range(3)]
    arm["slots"].pop(slot_index(arm, "嘴"))  # the helm closes over the face
    arm["animations"]["death0"].get("slots", {}).pop("嘴", None)
    add_slot(arm, art_slot("剑", "arm_front", "knight_sword", 0.14, 0.56, 0.02, -0.56), after="右手")
    # A heavier stride: "WALK2" halts it until the next step.
    retime(arm["animations"]["walk0"], 1.25)
    swing(arm, "attack0", 1.1, 0.55, [{"t": 0.55, "name": "ATTACK"}, {"t": 1.1, "name": "ATTACK_END"}], -110)
    # No fall sound: the knight keeps only the fade and the end.
    arm["animations"]["death0"]["events"] = [e for e in arm["animations"]["death0"]["events"] if e["name"] == "DEATH"]
    return arm


def pharaoh_armature():
    # A standing coffin: it drops in, opens its lid to bless, and bursts when beaten.
    lid = {"name": "棺材盖1", "bone": "lid", "displays": [
        {"art": "zombies/coffin_lid_%d.svg" % s, "w": 0.9, "h": 1.8, "y": 0.9} for s in range(3)]}
    arm = {"name": "法老王僵尸",
           "bones": [{"name": "root"}, {"name": "body", "parent": "root"}, {"name": "lid", "parent": "body", "x": 0.05}],
           "slots": [{"name": "棺材", "bone": "body", "displays": [
               {"art": "zombies/sarcophagus.svg", "w": 0.86, "h": 1.72, "y": 0.86}]}, lid],
           "animations": {}}
    anims = arm["animations"]
    anims["redy0"] = {"duration": 1.0, "play_times": 1, "fade_in": 0.0, "bones": {"body": [
        {"t": 0, "y": 4.0, "ease": "in_out"}, {"t": 0.5, "y": 0, "sy": 1}, {"t": 0.6, "sy": 0.9}, {"t": 0.75, "sy": 1}]},
        "events": [{"t": 0.5, "name": "REDY"}, {"t": 1.0, "name": "REDY_END"}]}
    anims["stand0"] = {"duration": 2.0, "play_times": 0, "fade_in": 0.2, "bones": {"body": [
        {"t": 0, "rot": 0, "ease": "in_out"}, {"t": 1.0, "rot": 1.5, "ease": "in_out"}, {"t": 2.0, "rot": 0}]}}
    anims["attack0"] = {"duration": 1.6, "play_times": 1, "fade_in": 0.1, "bones": {"lid": [
        {"t": 0, "x": 0.05, "rot": 0}, {"t": 0.5, "x": 0.45, "rot": -12, "ease": "in_out"},
        {"t": 1.1, "x": 0.45, "rot": -12, "ease": "in_out"}, {"t": 1.6, "x": 0.05, "rot": 0}]},
        "slots": {"棺材": [{"t": 0, "color": "#ffffff"}, {"t": 0.8, "color": "#ffe9a0"}, {"t": 1.6, "color": "#ffffff"}]},
        "events": [{"t": 0.8, "name": "ATTACK"}, {"t": 1.6, "name": "ATTACK_END"}]}
    anims["death0"] = {"duration": 1.0, "play_times": 1, "fade_in": 0.1, "bones": {"body": [
        {"t": 0, "rot": 0, "y": 0}, {"t": 0.5, "rot": 8, "y": -0.1}, {"t": 1.0, "rot": 8, "y": -0.3}]},
        "slots": {s: [{"t": 0, "color": "#ffffff"}, {"t": 0.5, "color": "#ffffff"}, {"t": 1.0, "color": "#ffffff00"}]
                  for s in ("棺材", "棺材盖1")},
        "events": [{"t": 0.1, "name": "DEATH_SOUND"}, {"t": 1.0, "name": "DEATH"}]}
    return arm


def turtle_armature():
    arm = base_armature("乌龟骑手僵尸")
    tint(arm, "身体", "#7a6a3a")
    arm["bones"] += [{"name": "turtle", "parent": "root"},
                     {"name": "turtle_head", "parent": "turtle", "x": 0.62, "y": 0.3}]
    # The rider sits on the shell; the shell hides its legs.
    add_slot(arm, art_slot("龟身", "turtle", "turtle_shell", 1.3, 0.76, 0, 0.36), after="右脚")
    add_slot(arm, art_slot("龟头部", "turtle_head", "turtle_head", 0.42, 0.36, 0.1, 0, stages=3), after="龟身")
    beard(arm, "#d8d2c0")
    add_slot(arm, {"name": "帽子", "bone": "head", "displays": [
        {"art": "zombies/explorer_hat.svg", "w": 0.64, "h": 0.38, "x": 0.04, "y": 0.52},
        {"art": "zombies/hat_band.svg", "w": 0.6, "h": 0.36, "x": 0.04, "y": 0.42}]}, after="胡子")
    add_slot(arm, art_slot("长矛", "arm_front", "spear", 0.12, 0.72, 0.02, -0.5), after="右手")
    arm["bones"][1]["y"] = 0.92  # the hip rides higher
    swing(arm, "attack0", 1.2, 0.6, [{"t": 0.6, "name": "ATTACK"}, {"t": 1.2, "name": "ATTACK_END"}], -30)
    for a in arm["animations"].values():
        a.setdefault("bones", {})
    walk = arm["animations"]["walk0"]
    walk["bones"]["turtle"] = [{"t": 0, "y": 0}, {"t": 0.4, "y": 0.03}, {"t": 0.8, "y": 0}, {"t": 1.2, "y": 0.03},
                               {"t": 1.6, "y": 0}]
    # The turtle gives out: it sinks and fades with its rider.
    death_wg = copy.deepcopy(arm["animations"]["death0"])
    death_wg["bones"]["turtle"] = [{"t": 0, "y": 0, "rot": 0}, {"t": 0.6, "y": -0.2, "rot": -8}, {"t": 1.7, "y": -0.2}]
    death_wg["events"] = [{"t": 0.6, "name": "DEATH_QS"}, {"t": 0.9, "name": "DEATH_SOUND"}, {"t": 1.7, "name": "DEATH"}]
    arm["animations"]["death_wg0"] = death_wg
    return arm

# ---- templates ---------------------------------------------------------------------------------

CLIPS_KEPT = ("音效_攻击", "音效_攻击障碍", "音效_吞噬", "音效_断肢", "音效_倒地")
LIMBS = ("掉落物_胳膊", "掉落物_头部")


def template(kind, ai, data, behaviour, keep=CLIPS_KEPT, drop=(), collider=None, animation=None):
    """The plain zombie's template with the limbs and the clips in keep; `drop` removes limbs."""
    t = zombie_template(kind, ai, data, behaviour, keep=tuple(k for k in LIMBS + tuple(keep) if k not in drop))
    if collider:
        t["components"][2] = {"type": "BoxCollider", "size": list(collider[0]), "offset": list(collider[1])}
    if animation:
        t["children"][0]["components"][0]["animation"] = animation
    return t


def pictures(*stems):
    out = {}
    for stem in stems:
        if stem in STAGED:
            out.update({"zombies/%s_%d.svg" % (stem, s): (lambda s=s, make=STAGED[stem]: make(s)) for s in range(3)})
        else:
            out["zombies/%s.svg" % stem] = ART[stem]
    return out


def over(coat_fill, pieces, plain=True):
    return lambda: portrait_over_plain(coat_fill, over="".join(placed(*p) for p in pieces()), plain=plain)


KNIGHT_SHARDS = {"掉落物_碎片%d" % i: {"asset": "掉落物_黑暗骑士碎片"} for i in range(1, 5)}
PHARAOH_SHARDS = {"掉落物_碎片%d" % i: {"asset": "掉落物_法老王碎片"} for i in range(1, 7)}

KINDS = [
    dict(kind="闹鬼僵尸", armature=lambda kind: haunted_armature(), pictures=pictures("chains"),
         template=lambda: template("闹鬼僵尸", "AI_闹鬼僵尸ai", dict(hp(300, 0), 移动_移动速度=0.5),
                                   {"单位_幽灵": {"asset": "Obj_闹鬼幽灵"}}),
         portrait=over("#8a7ab0", lambda: [(chains(), 60, 90, 80, 80)]), card=(100, 10, 12),
         almanac=dict(order=300, picture="haunted_zombie", summary="闹鬼僵尸：死后留下一只幽灵。",
                      description="不会断手断头，也不会流血。倒下时原地飘出闹鬼幽灵。\n生命 300，移动速度 0.5。\n"
                                  "他生前就总说这片草坪不干净。")),
    dict(kind="闹鬼幽灵", armature=lambda kind: ghost_armature(), pictures=pictures("ghost"),
         template=lambda: template("闹鬼幽灵", "AI_闹鬼幽灵ai",
                                   dict(hp(160, 0), 移动_移动速度=0.32, 攻击_范围=1.1, 攻击_伤害值=0, 判断_生物=False,
                                        判断_碰撞类型=4, 判断_身高=1.2), {}, keep=(),
                                   collider=((0.8, 1.0), (0, 1.0)), animation="yl_stand0"),
         portrait=over(None, lambda: [(ghost(), 30, 10, 140, 168)], plain=False), card=(75, 8, 10),
         almanac=dict(order=301, picture="haunted_ghost", summary="闹鬼幽灵：飘过的地方，植物都慢下来。",
                      description="沿本行匀速飘行，从不啃食；每秒两次让附近的敌人减速一半，前后都算。\n生命 160，低空，触及 1.1。\n"
                                  "它不记得自己是谁，只记得要往左飘。",
                      resistance="抗性：只能被打中空中的攻击命中")),
    dict(kind="魔术师僵尸", armature=lambda kind: magician_armature(), pictures=pictures("top_hat"),
         template=lambda: template("魔术师僵尸", "AI_魔术师僵尸ai", dict(hp(420, 120), 移动_移动速度=0.45),
                                   {"掉落物_帽子": {"asset": "掉落物_魔术师帽子"},
                                    "物体_召唤": [{"asset": "Obj_普通僵尸"}, {"asset": "Obj_普通僵尸"}, {"asset": "Obj_路障僵尸"}],
                                    "音效_爆炸": ["zombie/magic_bang.wav"]}),
         debris=[("掉落物_魔术师帽子", "zombies/top_hat.svg", (0.52, 0.47))],
         portrait=over("#5a2a4a", lambda: [(top_hat(), 62, -8, 78, 70)]), card=(150, 15, 20),
         almanac=dict(order=302, picture="magician_zombie", summary="魔术师僵尸：眩晕身边的植物，还会变出僵尸。",
                      description="施法时让 3 格内的植物眩晕 2 秒，并变出一只僵尸。礼帽只怕魔法或一击满血的伤害，帽子在头就不会掉。\n"
                                  "生命 420，移动速度 0.45。\n他的帽子里其实什么都没有。",
                      resistance="弱点：魔法攻击打落礼帽")),
    dict(kind="超新星僵尸", armature=lambda kind: supernova_armature(), pictures=pictures("star_helmet"),
         template=lambda: template("超新星僵尸", "AI_超新星僵尸ai",
                                   dict(hp(400, 130), 移动_移动速度=0.45, 攻击_间隔=6, 攻击_间隔上限=16),
                                   {"掉落物_头部": {"asset": "掉落物_超新星头盔"}, "音效_施法": ["zombie/supernova_cast.wav"]}),
         debris=[("掉落物_超新星头盔", "zombies/star_helmet.svg", (0.66, 0.66))],
         portrait=over("#3e3a7a", lambda: [(star_helmet(), 52, -4, 96, 96)]), card=(200, 25, 30),
         almanac=dict(order=303, picture="supernova_zombie", summary="超新星僵尸：晕住场上最多的那种植物。",
                      description="冷却满时停下施法，让全场数量最多的那种植物眩晕 5 秒。\n生命 400，冷却 16 秒。\n"
                                  "他的头盔里装着一颗很小的太阳。")),
    dict(kind="Z射线僵尸", armature=lambda kind: zray_armature(), pictures=pictures("zray_visor"),
         template=lambda: template("Z射线僵尸", "AI_Z射线僵尸ai",
                                   dict(hp(360, 110), 移动_移动速度=0.5, 攻击_范围=2.6, 攻击_伤害值=45),
                                   {"掉落物_头部": {"asset": "掉落物_Z射线头盔"}, "音效_攻击": ["zombie/zray_beam.wav"]},
                                   keep=("音效_断肢", "音效_倒地")),
         debris=[("掉落物_Z射线头盔", "zombies/zray_visor.svg", (0.64, 0.64))],
         portrait=over("#2f5a3a", lambda: [(zray_visor(), 54, -2, 92, 92)]), card=(175, 20, 25),
         almanac=dict(order=304, picture="zray_zombie", summary="Z射线僵尸：远远地用射线冻住植物。",
                      description="不啃食，每秒发射一次射线：45 点伤害，并让目标定身隐形 2 秒，别的僵尸找不到它，他自己却能。\n"
                                  "生命 360，射程 2.6。\n他总说这是最新的科技。")),
    dict(kind="黑暗骑士僵尸", armature=lambda kind: knight_armature(),
         pictures=pictures("knight_head", "knight_sword", "knight_body", "knight_shard"),
         template=lambda: template("黑暗骑士僵尸", "AI_黑暗骑士僵尸ai",
                                   dict(hp(900, 220), 移动_移动速度=0.42, 攻击_范围=0.8, 攻击_伤害值=160),
                                   dict(KNIGHT_SHARDS, 掉落物_身体={"asset": "掉落物_黑暗骑士身体"},
                                        掉落物_头部={"asset": "掉落物_黑暗骑士头盔"},
                                        物体_BUFF={"asset": "Tx_特效_黑暗骑士守护Buff"}, 音效_攻击=["zombie/sword_slash.wav"]),
                                   keep=("音效_断肢", "音效_倒地"), drop=("掉落物_胳膊",)),
         debris=[("掉落物_黑暗骑士碎片", "zombies/knight_shard.svg", (0.24, 0.2)),
                 ("掉落物_黑暗骑士身体", "zombies/knight_body.svg", (0.5, 0.58)),
                 ("掉落物_黑暗骑士头盔", "zombies/knight_head_2.svg", (0.62, 0.6))],
         portrait=over("#3b3f4a", lambda: [(knight_head(0), 58, -4, 86, 84), (sword(), 150, 70, 28, 110)]),
         card=(200, 25, 30),
         almanac=dict(order=305, picture="dark_knight_zombie", summary="黑暗骑士僵尸：守护身边的僵尸，物理伤害减半。",
                      description="每秒让本行和相邻行附近的同伴（包括自己）受到的物理伤害减半 2 秒；用剑砍，一剑 160。\n"
                                  "生命 900，头盔掉了每秒流血 60。\n他发誓要守护每一个同伴。",
                      resistance="抗性：守护下物理伤害减半")),
    dict(kind="法老王僵尸", armature=lambda kind: pharaoh_armature(),
         pictures=pictures("sarcophagus", "coffin_lid", "coffin_shard"),
         template=lambda: template("法老王僵尸", "AI_法老王僵尸ai",
                                   dict(hp(1300, 0), 移动_移动速度=0, 攻击_范围=3.2, 攻击_间隔=4, 攻击_间隔上限=10,
                                        判断_生物=False, 判断_身高=1.8, 判断_厚度=0.35),
                                   dict({"物体_BUFF": {"asset": "Tx_特效_法老王Buff"}}, **PHARAOH_SHARDS,
                                        音效_攻击=["zombie/pharaoh_chant.wav"], 音效_受伤=["zombie/stone_hit.wav"],
                                        音效_落地=["zombie/coffin_land.wav"], 音效_死亡=["zombie/coffin_break.wav"]),
                                   keep=(), drop=LIMBS, collider=((0.9, 1.8), (0, 0.9)), animation="redy0"),
         debris=[("掉落物_法老王碎片", "zombies/coffin_shard.svg", (0.3, 0.25))],
         portrait=over(None, lambda: [(sarcophagus(), 50, 0, 100, 200), (coffin_lid(0), 56, 4, 96, 192)], plain=False),
         card=(250, 30, 40),
         almanac=dict(order=306, picture="pharaoh_zombie", summary="法老王僵尸：不动的石棺，让同伴不死。",
                      description="从天而降后原地不动；打开棺盖时给前方最多三个同伴 8 秒祝福：加速 1.5 倍，生命不会低于 1。\n"
                                  "生命 1300，冷却 10 秒，范围 3.2。\n他睡了三千年，醒来第一件事就是帮忙。")),
    dict(kind="乌龟骑手僵尸", armature=lambda kind: turtle_armature(),
         pictures=pictures("turtle_shell", "turtle_head", "explorer_hat", "hat_band", "spear"),
         template=lambda: template("乌龟骑手僵尸", "AI_乌龟骑手僵尸ai",
                                   dict(hp(380, 120), 移动_移动速度=0.5, 攻击_范围=0.5, 攻击_伤害值=90, 防具_名称="乌龟",
                                        防具_上限值=700, 防具_当前值=700, 防具_修正_穿刺抗性=0.8, 判断_身高=1.9),
                                   {"掉落物_帽子": {"asset": "掉落物_乌龟骑手帽子"}, "掉落物_头部": {"asset": "掉落物_普通僵尸头部"},
                                    "音效_攻击": ["zombie/spear_thrust.wav"]},
                                   keep=("音效_断肢", "音效_倒地"), drop=("掉落物_胳膊",), collider=((1.2, 1.6), (0, 0.8))),
         debris=[("掉落物_乌龟骑手帽子", "zombies/explorer_hat.svg", (0.64, 0.38))],
         portrait=over("#7a6a3a", lambda: [(turtle_shell(), 20, 120, 160, 80), (explorer_hat(), 58, 14, 84, 50)]),
         card=(200, 25, 30),
         almanac=dict(order=307, picture="turtle_rider_zombie", summary="乌龟骑手僵尸：长矛刺穿前方所有植物。",
                      description="不啃食，每一矛刺中前方攻击范围 1.25 倍内的所有植物，穿透正面防具。乌龟没了，他也跟着倒下。\n"
                                  "生命 380，乌龟 700，每矛 90。\n乌龟其实比他更想往前走。",
                      resistance="弱点：打乌龟就能一起打倒")),
]


# ---- sounds --------------------------------------------------------------------------------------
# Recipes of sounds/synth.py; each clip's generator is seeded from its own path.

def magic_bang(rng):
    # A puff of smoke with a rising sparkle.
    out = silence(0.5)
    puff = envelope(biquad(noise(0.3, rng), "lowpass", 700), attack=0.003, decay=0.09)
    sparkle = envelope(tone(0.35, 900, freq_end=2400, curve=0.6, vibrato=0.03, vib_rate=18), attack=0.01, decay=0.12)
    mix_into(out, add(puff, scale(sparkle, 0.5)))
    return finish(out, peak=0.7)


def supernova_cast(rng):
    # A swelling hum that bursts into a bright crackle.
    out = silence(0.9)
    hum = shape_env(tone(0.6, 140, shape="saw", freq_end=420, curve=1.5), [(0, 0), (0.5, 1), (0.6, 0)])
    mix_into(out, scale(biquad(hum, "lowpass", 1200), 0.6))
    burst = envelope(biquad(noise(0.3, rng), "highpass", 1800), attack=0.002, decay=0.08)
    mix_into(out, burst, 0.55)
    return finish(out, peak=0.7)


def zray_beam(rng):
    # A buzzing ray: a square tone with a fast wobble.
    out = silence(0.4)
    ray = envelope(tone(0.35, 620, shape="square", freq_end=540, vibrato=0.08, vib_rate=30), attack=0.01, decay=0.14)
    mix_into(out, biquad(ray, "lowpass", 2600))
    return finish(out, peak=0.55)


def sword_slash(rng):
    out = silence(0.3)
    swish = envelope(biquad(noise(0.18, rng), "bandpass", 2600, q=1.2, freq_end=900), attack=0.02, decay=0.05)
    ring = envelope(modes(0.25, [(1900, 0.4, 0.12), (3100, 0.2, 0.08)]), attack=0.002, decay=0.1)
    mix_into(out, swish)
    mix_into(out, ring, 0.1, gain=0.6)
    return finish(out, peak=0.7)


def pharaoh_chant(rng):
    # A low drone with a fifth above it.
    out = silence(0.8)
    drone = add(tone(0.7, 110, shape="saw", vibrato=0.01), scale(tone(0.7, 165, shape="saw"), 0.6))
    mix_into(out, shape_env(biquad(drone, "lowpass", 800), [(0, 0), (0.15, 1), (0.55, 1), (0.7, 0)]))
    return finish(out, peak=0.55)


def stone_hit(rng):
    out = silence(0.2)
    knock = envelope(biquad(noise(0.1, rng), "bandpass", 900, q=2.0), attack=0.001, decay=0.025)
    thud = envelope(tone(0.12, 160, freq_end=90), attack=0.002, decay=0.04)
    mix_into(out, add(knock, scale(thud, 0.8)))
    return finish(out, peak=0.7)


def coffin_land(rng):
    out = silence(0.5)
    boom = envelope(tone(0.3, 90, freq_end=45), attack=0.002, decay=0.12)
    dust = envelope(biquad(noise(0.4, rng), "lowpass", 500), attack=0.005, decay=0.15)
    mix_into(out, add(boom, scale(dust, 0.6)))
    return finish(out, peak=0.75)


def coffin_break(rng):
    out = silence(0.7)
    for k, at in enumerate((0.0, 0.08, 0.19, 0.3)):
        crack = envelope(biquad(noise(0.12, rng), "bandpass", 700 + 260 * k, q=1.6), attack=0.001, decay=0.04)
        mix_into(out, crack, at, gain=1.0 - 0.15 * k)
    mix_into(out, envelope(tone(0.3, 80, freq_end=40), attack=0.002, decay=0.12), 0.0, gain=0.7)
    return finish(out, peak=0.75)


def spear_thrust(rng):
    out = silence(0.3)
    jab = envelope(biquad(noise(0.12, rng), "bandpass", 1500, q=1.0, freq_end=3000), attack=0.005, decay=0.04)
    thunk = envelope(tone(0.1, 220, freq_end=120), attack=0.002, decay=0.03)
    mix_into(out, jab)
    mix_into(out, thunk, 0.07, gain=0.8)
    return finish(out, peak=0.7)


CLIPS = {
    "zombie/magic_bang.wav": magic_bang,
    "zombie/supernova_cast.wav": supernova_cast,
    "zombie/zray_beam.wav": zray_beam,
    "zombie/sword_slash.wav": sword_slash,
    "zombie/pharaoh_chant.wav": pharaoh_chant,
    "zombie/stone_hit.wav": stone_hit,
    "zombie/coffin_land.wav": coffin_land,
    "zombie/coffin_break.wav": coffin_break,
    "zombie/spear_thrust.wav": spear_thrust,
}


def build(out):
    out.sounds(CLIPS, FROM)
    common.build_kinds(out, KINDS, __file__)
