"""Projectiles drawn by an armature or a picture: the lobbed shells (melons, the durian, the cosmic
melon), the straight shots with area effects (fire peas, the cannons' shells, the ice shard), the
boss's shells, the deep-sea wave and the fire patch, the sprout's seed, and their hit effects.

One row per projectile in PROJECTILES (armature-drawn) and SPRITE_PROJECTILES (a plain picture):
its behaviour class and fields, its flight and impact pictures and sizes, its box and flight
height. Effects are rows of EFFECTS. The straight pea and the burst pea's shot are the exceptions
kept by hand under assets/.
"""

import math
from functools import partial

from armature import effect_files, one_shot
from sounds.interface import explosion
from sounds.synth import RATE, add, biquad, envelope, finish, mix_into, noise, scale, shape_env, silence, thud, tone
from svg import sized
from writer import source

FROM = source(__file__)


# ---- art --------------------------------------------------------------------------------------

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
        "art": "melon", "size": 0.75, "end_drop": -0.5, "height": 2.2, "box": [0.6, 0.6], "box_y": 0.5,
        "comment": "The melon: a heavy green shell lobbed onto the nearest enemy, splashing three rows.",
        "flight": melon_art("#4caf3c", "#1f6b1a", "#1d4d14"), "splat": splat_art("#e8424a", "#3e7d22", "#ffd0d0"),
    },
    {
        "name": "冰西瓜投手", "behaviour": "BAI_冰西瓜投手子弹ai",
        "fields": {"音效_攻击": MELON_SOUNDS, "音效_冰冻": ["field/freeze.wav"]},
        "art": "winter_melon", "size": 0.75, "end_drop": -0.5, "height": 2.2, "box": [0.6, 0.6], "box_y": 0.5,
        "comment": "The winter melon: a frosted blue shell that chills what it hits and splashes.",
        "flight": melon_art("#8fd3f0", "#3a86b8", "#1f5a86",
                            '  <path d="M18 12 L22 20 M32 6 L32 16 M46 12 L42 20" stroke="#ffffff" stroke-width="3" '
                            'stroke-linecap="round"/>\n'),
        "splat": splat_art("#bfeaff", "#3a86b8", "#ffffff"),
    },
    {
        "name": "恶魔西瓜投手", "behaviour": "BAI_恶魔西瓜投手子弹ai",
        "fields": {"音效_攻击": MELON_SOUNDS, "物体_BUFF": {"asset": "Tx_特效_恶魔坚果墙诅咒Buff"}},
        "art": "demon_melon", "size": 0.75, "end_drop": -0.5, "height": 2.2, "box": [0.6, 0.6], "box_y": 0.5,
        "comment": "The demon melon: a dark purple shell with red veins and two horns that curses what it hits.",
        "flight": melon_art("#5a2a78", "#d8324a", "#2a0f3c",
                            '  <path d="M20 12 L14 0 L28 9 Z M44 12 L50 0 L36 9 Z" fill="#d8324a" stroke="#2a0f3c" '
                            'stroke-width="2" stroke-linejoin="round"/>\n'),
        "splat": splat_art("#8a2a9a", "#2a0f3c", "#ff6a7a"),
    },
    {
        "name": "榴莲投手", "behaviour": "BAI_榴莲投手子弹ai",
        "fields": {"音效_攻击": ["field/poison.wav"]},
        "art": "durian", "size": 0.72, "end_drop": -0.5, "height": 2.2, "box": [0.6, 0.6], "box_y": 0.5,
        "comment": "The durian: a spiky yellow-brown shell that poisons what it hits and the units around it.",
        "flight": ('  <path d="M32 2 L37 12 L48 6 L47 17 L59 18 L53 27 L62 34 L52 39 L56 50 L45 49 L42 60 L34 53 '
                   'L26 61 L22 50 L10 53 L12 42 L2 35 L11 28 L5 18 L17 17 L17 6 L27 12 Z" fill="#c9a23a" '
                   'stroke="#6b5012" stroke-width="3" stroke-linejoin="round"/>\n'
                   '  <circle cx="32" cy="33" r="15" fill="#e2c45a" stroke="#6b5012" stroke-width="2"/>\n'
                   '  <path d="M24 28 L30 34 M40 28 L34 34 M32 24 L32 44" stroke="#6b5012" stroke-width="2"/>\n'),
        "splat": splat_art("#a8c23a", "#55661a", "#e8ff9a"),
    },
    {
        "name": "宇宙西瓜", "behaviour": "BAI_宇宙西瓜子弹ai", "fields": {"音效_攻击": ["field/explosion.wav"]},
        "art": "cosmic_melon", "size": 0.85, "height": 2.2, "box": [0.6, 0.6], "box_y": 0.5,
        "end_len": 0.5, "attack_at": 0.08, "splat_scale": 3.0,
        "comment": "The cosmic melon: a night-blue shell strewn with stars that blasts its row where it lands.",
        "flight": melon_art("#253a8a", "#7fb0ff", "#101a40",
                            '  <path d="M22 30 l2 4 l4 1 l-4 1 l-2 4 l-2 -4 l-4 -1 l4 -1 Z M40 22 l1.5 3 l3 1 l-3 1 '
                            'l-1.5 3 l-1.5 -3 l-3 -1 l3 -1 Z M42 40 l1 2 l2 1 l-2 1 l-1 2 l-1 -2 l-2 -1 l2 -1 Z" '
                            'fill="#fff7a8"/>\n'),
        "splat": splat_art("#6a7cff", "#253a8a", "#fff7a8"),
    },
]


# Straight projectiles with area effects (flying at the pea's height).
FIRE_SOUNDS = ["projectile/hit_fire.wav"]
PROJECTILES += [
    {
        "name": "火焰豌豆", "behaviour": "BAI_火焰豌豆子弹ai", "fields": {"音效_攻击": FIRE_SOUNDS, "物体_火焰子弹": None},
        "art": "fire_pea", "size": 0.5, "height": 1.2, "box": [0.6, 0.6], "box_y": 0.5,
        "anim_fly": "hzd_stand", "anim_end": "hzd_death", "end_len": 0.3,
        "comment": "The fire pea: a pea that caught fire at a burning ally, splashing flame along its row.",
        "flight": ('  <path d="M8 32 Q20 14 34 18 Q28 8 44 6 Q40 16 54 22 Q62 32 50 44 Q36 56 20 48 Q6 42 8 32 Z" '
                   'fill="#ff7a1a" stroke="#b8320a" stroke-width="3" stroke-linejoin="round"/>\n'
                   '  <circle cx="36" cy="34" r="12" fill="#ffd23a" stroke="#e06a10" stroke-width="2"/>\n'),
        "splat": splat_art("#ff9a2a", "#b8320a", "#fff3a0"),
    },
    {
        "name": "燃爆豌豆火焰", "behaviour": "BAI_燃爆豌豆火焰子弹ai", "fields": {"音效_攻击": FIRE_SOUNDS, "物体_火焰子弹": None},
        "art": "burst_pea_fire", "size": 0.6, "height": 1.2, "box": [0.6, 0.6], "box_y": 0.5,
        "anim_fly": "hzd_stand", "anim_end": "hzd_death", "end_len": 0.3, "splat_scale": 2.2,
        "comment": "The burst pea on fire: a red-hot pea wrapped in flame that bursts along its row.",
        "flight": ('  <path d="M6 32 Q18 10 34 16 Q30 4 46 4 Q42 16 56 20 Q64 32 52 46 Q36 58 18 50 Q4 42 6 32 Z" '
                   'fill="#e8321a" stroke="#8a1408" stroke-width="3" stroke-linejoin="round"/>\n'
                   '  <circle cx="36" cy="34" r="13" fill="#ff8a2a" stroke="#b33a0a" stroke-width="3"/>\n'
                   '  <circle cx="32" cy="30" r="4" fill="#ffe08a"/>\n'),
        "splat": splat_art("#ff5a1a", "#8a1408", "#ffe08a"),
    },
    {
        "name": "火龙果炮", "behaviour": "BAI_火龙果炮子弹ai", "fields": {"音效_攻击": ["field/explosion.wav"], "物体_火焰子弹": None},
        "art": "dragon_fruit_shell", "size": 0.7, "height": 1.2, "box": [0.6, 0.6], "box_y": 0.5, "splat_scale": 3.0,
        "comment": "The dragon-fruit cannon's shell: a pink scaly fruit that bursts into flame along its row.",
        "flight": ('  <ellipse cx="32" cy="32" rx="26" ry="21" fill="#e8387a" stroke="#8a1448" stroke-width="3"/>\n'
                   '  <path d="M14 22 Q20 28 16 34 M30 14 Q36 22 30 28 M46 20 Q52 28 46 34 M24 40 Q30 46 24 52 '
                   'M42 40 Q48 46 42 52" stroke="#7ad04a" stroke-width="4" fill="none" stroke-linecap="round"/>\n'),
        "splat": splat_art("#ff6a2a", "#b8320a", "#ffd0e0"),
    },
    {
        "name": "宇宙榛子炮", "behaviour": "BAI_宇宙榛子炮子弹ai", "fields": {"音效_攻击": ["field/explosion.wav"], "物体_火焰子弹": None},
        "art": "cosmic_hazelnut_shell", "size": 0.55, "height": 1.2, "box": [0.6, 0.6], "box_y": 0.5, "splat_scale": 3.0,
        "comment": "The cosmic hazelnut cannon's shell: a glowing violet nut that blasts its row.",
        "flight": round_art("#8a5ad8", "#3a1a78", "#e8d8ff"),
        "splat": splat_art("#b08aff", "#3a1a78", "#ffffff"),
    },
    {
        "name": "宇宙榛子炮大", "behaviour": "BAI_宇宙榛子炮大子弹ai", "fields": {"音效_攻击": ["field/explosion.wav"], "物体_火焰子弹": None},
        "art": "cosmic_hazelnut_big_shell", "size": 0.95, "height": 1.2, "box": [0.8, 0.7], "box_y": 0.5,
        "anim_fly": "dzd_stand", "anim_end": "dzd_death", "end_len": 0.45, "splat_scale": 5.0,
        "comment": "The cosmic hazelnut cannon's big shell: a huge star-ringed nut that blasts three rows.",
        "flight": round_art("#6a3ac8", "#2a0a68", "#fff7a8") +
                  '  <ellipse cx="32" cy="32" rx="30" ry="8" fill="none" stroke="#fff7a8" stroke-width="3"/>\n',
        "splat": splat_art("#9a6aff", "#2a0a68", "#fff7a8"),
    },
    {
        "name": "冰花", "behaviour": "BAI_冰花子弹ai",
        "fields": {"音效_攻击": ["projectile/hit_pea2.wav"], "音效_冰冻": ["field/freeze.wav"], "音效_冰霜爆破": ["field/freeze.wav"],
                   "物体_特效": {"asset": "TX_特效_冰霜爆破"}, "物体_BUFF": {"asset": "Tx_特效_冻结Buff"}, "物体_火焰子弹": None},
        "art": "ice_flower_shard", "size": 0.5, "height": 1.2, "box": [0.6, 0.6], "box_y": 0.5,
        "comment": "The ice flower's shot: a sharp pale-blue ice shard that chills and can shatter.",
        "flight": ('  <path d="M4 32 L30 20 L60 32 L30 44 Z" fill="#bff0ff" stroke="#3a8ab8" stroke-width="3" '
                   'stroke-linejoin="round"/>\n  <path d="M14 32 L52 32" stroke="#ffffff" stroke-width="3"/>\n'),
        "splat": splat_art("#dff7ff", "#3a8ab8", "#ffffff"),
    },
]

# The boss's shells, the deep-sea giant's wave and the flame emperor's fire patch.
PROJECTILES += [
    {
        "name": "根除者导弹", "behaviour": "BAI_根除者导弹ai", "fields": {"音效_攻击": ["projectile/missile.wav"], "物体_火焰子弹": None},
        "art": "eradicator_missile", "size": 1.0, "height": 8, "box": [0.6, 0.6], "box_y": 0.5,
        "anim_fly": "dd_stand", "anim_end": "dd_death", "end_len": 0.45, "splat_scale": 2.6,
        "comment": "The eradicator's missile: a grey finned rocket with a red warhead, pointing along its flight.",
        "flight": ('  <path d="M6 26 L16 32 L6 38 Z M8 32 L14 24 L16 32 L14 40 Z" fill="#8a8f98" stroke="#3a3f48" stroke-width="2"/>\n'
                   '  <rect x="14" y="25" width="34" height="14" rx="4" fill="#b8bec8" stroke="#3a3f48" stroke-width="3"/>\n'
                   '  <path d="M48 25 Q62 32 48 39 Z" fill="#e0302a" stroke="#7a1010" stroke-width="3"/>\n'
                   '  <path d="M2 32 L8 30 L8 34 Z" fill="#ffb02a"/>\n'),
        "splat": splat_art("#ff8a2a", "#7a1010", "#fff3a0"),
    },
    {
        "name": "根除者枪炮", "behaviour": "BAI_根除者枪炮子弹ai", "fields": {"音效_攻击": ["projectile/hit_helmet.wav"], "物体_火焰子弹": None},
        "art": "eradicator_bullet", "size": 0.45, "height": 10, "box": [0.5, 0.5], "box_y": 0.5,
        "comment": "The eradicator's gun shell: a glowing cyan energy slug.",
        "flight": round_art("#4ae8ff", "#1a6a88", "#ffffff"),
        "splat": splat_art("#9af4ff", "#1a6a88", "#ffffff"),
    },
    {
        "name": "深海巨尸", "behaviour": "BAI_深海巨尸子弹ai", "fields": {"音效_攻击": [], "物体_火焰子弹": None},
        "art": "deep_sea_wave", "size": 1.2, "height": 0, "box": [0.8, 0.9], "box_y": 0.45, "splat_scale": 1.3,
        "comment": "The deep-sea giant's wave: a curling blue crest of water running along the lane.",
        "flight": ('  <path d="M2 56 Q10 20 36 14 Q58 10 60 30 Q48 22 40 32 Q52 36 50 46 Q58 50 62 56 Z" fill="#3a8ad8" '
                   'stroke="#1a4a88" stroke-width="3" stroke-linejoin="round"/>\n'
                   '  <path d="M12 50 Q18 30 34 24" stroke="#bfe4ff" stroke-width="4" fill="none" stroke-linecap="round"/>\n'),
        "splat": ('  <circle cx="18" cy="40" r="10" fill="#8ac8ff" opacity="0.8"/><circle cx="36" cy="30" r="12" '
                  'fill="#bfe4ff" opacity="0.8"/><circle cx="48" cy="44" r="8" fill="#3a8ad8" opacity="0.8"/>\n'),
    },
    {
        "name": "焰皇花", "behaviour": "BAI_焰皇花子弹ai", "fields": {"音效_攻击": ["projectile/hit_fire.wav"], "物体_火焰子弹": None},
        "art": "flame_patch", "size": 4.4, "height": 0, "box": [4.6, 0.8], "box_y": 0.3, "splat_scale": 1.0,
        "end_len": 0.6, "end_drop": 0,
        "comment": "The flame emperor's fire patch: a wide bed of orange flames licking up from the ground.",
        "flight": ('  <ellipse cx="32" cy="48" rx="30" ry="10" fill="#b8320a" opacity="0.7"/>\n'
                   '  <path d="M6 50 Q8 34 14 40 Q14 24 22 34 Q24 14 32 30 Q38 12 42 32 Q48 20 50 38 Q56 30 58 50 Z" '
                   'fill="#ff8a1a" stroke="#c8400a" stroke-width="2" stroke-linejoin="round"/>\n'
                   '  <path d="M16 50 Q18 40 22 44 Q26 30 32 42 Q38 30 42 44 Q46 38 48 50 Z" fill="#ffd23a"/>\n'),
        "splat": ('  <ellipse cx="32" cy="50" rx="28" ry="8" fill="#5a2a1a" opacity="0.6"/>\n'
                  '  <path d="M20 50 Q24 40 28 46 Q32 36 36 46 Q40 42 44 50 Z" fill="#ff8a1a" opacity="0.7"/>\n'),
    },
]

# Projectiles drawn by a plain picture (no armature): the template carries the sprite as 图像.
SPRITE_PROJECTILES = [
    {
        "name": "小弟芽", "behaviour": "BAI_小弟芽子弹ai",
        "fields": {"音效_攻击": ["ui/plant1.wav"], "物体_特效": {"asset": "TX_特效_小弟芽爆开"},
                   "物体_BUFF": {"asset": "Tx_特效_小弟芽Buff"}, "图像": {"ref": "图像"}},
        "art": "sprout_seed", "size": 0.4, "box": [0.4, 0.5], "box_y": 0.4,
        "comment": "The little-brother sprout's seed: a small green seed lobbed onto an ally to boost it.",
        "flight": ('  <ellipse cx="32" cy="34" rx="16" ry="22" fill="#9ad24a" stroke="#3f6e1a" stroke-width="4"/>\n'
                   '  <path d="M32 12 Q40 2 50 6 Q44 16 32 14 Z" fill="#5cb83a" stroke="#3f6e1a" stroke-width="3"/>\n'
                   '  <ellipse cx="26" cy="26" rx="5" ry="7" fill="#ffffff" opacity="0.45"/>\n'),
    },
]

# One-shot effects: name, armature, art, size, duration.
EFFECTS = [
    {"name": "TX_特效_冰霜爆破", "armature": "effect_frost_burst", "art": "frost_burst", "size": 2.6,
     "duration": 0.5, "comment": "a ring of ice shards bursting outward",
     "body": ('  <path d="M32 2 L36 24 L52 8 L42 28 L62 32 L42 36 L52 56 L36 40 L32 62 L28 40 L12 56 L22 36 '
              'L2 32 L22 28 L12 8 L28 24 Z" fill="#cff4ff" stroke="#3a8ab8" stroke-width="2.5" '
              'stroke-linejoin="round" opacity="0.9"/>\n  <circle cx="32" cy="32" r="8" fill="#ffffff"/>\n')},
    {"name": "TX_特效_小弟芽爆开", "armature": "effect_sprout_burst", "art": "sprout_burst", "size": 0.9,
     "duration": 0.4, "comment": "the seed bursting into leaves",
     "body": ('  <path d="M32 32 Q20 6 32 2 Q44 6 32 32 Z M32 32 Q58 20 62 32 Q58 44 32 32 Z M32 32 Q44 58 32 62 '
              'Q20 58 32 32 Z M32 32 Q6 44 2 32 Q6 20 32 32 Z" fill="#7cd04a" stroke="#3f6e1a" stroke-width="3"/>\n'
              '  <circle cx="32" cy="32" r="6" fill="#fff7a8"/>\n')},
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
                  "bones": {"shot": [{"t": 0, "sx": 0.7, "sy": 0.7}, {"t": end_len, "sx": 1.3, "sy": 1.3,
                                                                       "y": p.get("end_drop", 0)}]},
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


def sprite_projectile_template(p):
    fields = {"type": p["behaviour"], "Data_主属性": {"ref": "."}}
    fields.update(p["fields"])
    return {
        "name": "BT_子弹_" + p["name"], "layer": 0, "comment": p["comment"],
        "components": [{"type": "Data_子弹主属性", "图标": "projectiles/%s.svg" % p["art"]}, fields,
                       {"type": "BoxCollider", "size": p["box"], "offset": [0, p["box_y"]]}],
        "children": [{"name": "图像", "components": [
            {"type": "SpriteRenderer", "art": "projectiles/%s.svg" % p["art"], "size": [p["size"], p["size"]]}]}],
    }


def effect_armature(e):
    d = e["duration"]
    return one_shot(e["name"], "effects/%s.svg" % e["art"], e["size"], e["size"], d, [
        {"t": 0, "sx": 0.3, "sy": 0.3, "ease": "in_out"}, {"t": d * 0.4, "sx": 1.0, "sy": 1.0},
        {"t": d, "sx": 1.2, "sy": 1.2, "rot": 30}], y=0.3)


# ---- sounds --------------------------------------------------------------------------------------
# Recipes of sounds/synth.py; each clip's generator is seeded from its own path.

def hit_melon(rng, variant):
    # A heavy wet splat: a low thump and a burst of pulp.
    out = silence(0.32)
    mix_into(out, thud(rng, 0.25, 120 + 20 * variant, 50, 900, 0.06))
    pulp = envelope(biquad(noise(0.25, rng), "bandpass", 1300 + 400 * variant, q=1.4), attack=0.002, decay=0.05)
    mix_into(out, scale(pulp, 0.8), 0.01)
    return finish(out, peak=0.75)


def missile(rng):
    # A shell coming down and bursting: a falling whistle into a short blast.
    out = silence(0.6)
    mix_into(out, envelope(tone(0.25, 1800, freq_end=700), attack=0.01, decay=0.08), 0, gain=0.25)
    mix_into(out, explosion(rng)[: int(0.35 * RATE)], 0.22)
    return finish(out, peak=0.8)


def hit_fire(rng):
    whoosh = shape_env(biquad(noise(0.3, rng), "bandpass", 600, q=0.8, freq_end=2200),
                       [(0, 0), (0.04, 1.0), (0.3, 0)])
    crackle = [0.0] * len(whoosh)
    for _ in range(14):
        at = int(rng.uniform(0.0, 0.26) * RATE)
        amp = rng.uniform(0.3, 1.0)
        for k in range(60):
            if at + k < len(crackle):
                crackle[at + k] += amp * rng.uniform(-1, 1) * math.exp(-k / 12)
    return finish(add(whoosh, scale(biquad(crackle, "highpass", 1500), 0.8)), peak=0.65)


def hit_pea(rng, variant):
    cut = (900, 1200, 750)[variant]
    thump_f = (170, 150, 190)[variant]
    splat = envelope(biquad(noise(0.13, rng), "lowpass", cut, q=1.2), attack=0.001, decay=0.028 + 0.006 * variant)
    wet = envelope(biquad(noise(0.13, rng), "bandpass", 2400 + 500 * variant, q=3.0), attack=0.002, decay=0.012)
    thump = envelope(tone(0.13, thump_f, freq_end=60), attack=0.001, decay=0.03)
    return finish(add(splat, scale(wet, 0.6), scale(thump, 0.7)), peak=0.7)


CLIPS = {
    "projectile/hit_melon1.wav": partial(hit_melon, variant=0),
    "projectile/hit_melon2.wav": partial(hit_melon, variant=1),
    "projectile/missile.wav": missile,
    "projectile/hit_fire.wav": hit_fire,
    "projectile/hit_pea1.wav": partial(hit_pea, variant=0),
    "projectile/hit_pea2.wav": partial(hit_pea, variant=1),
    "projectile/hit_pea3.wav": partial(hit_pea, variant=2),
}


def build(out):
    out.sounds(CLIPS, FROM)
    for p in SPRITE_PROJECTILES:
        src = source(__file__, p["name"])
        out.svg("art/projectiles/%s.svg" % p["art"], sized(64, 64, p["flight"], p["comment"]), src)
        out.json("templates/projectiles/BT_子弹_%s.json" % p["name"], sprite_projectile_template(p), src)
    for e in EFFECTS:
        src = source(__file__, e["name"])
        out.svg("art/effects/%s.svg" % e["art"], sized(64, 64, e["body"], e["comment"]), src)
        effect_files(out, e["name"], e["armature"], effect_armature(e), src)
    for p in PROJECTILES:
        src = source(__file__, p["name"])
        out.svg("art/projectiles/%s.svg" % p["art"], sized(64, 64, p["flight"], p["comment"]), src)
        out.svg("art/projectiles/%s_splat.svg" % p["art"], sized(64, 64, p["splat"], p["comment"] + " (impact)"), src)
        out.json("armatures/projectiles/%s子弹.json" % p["name"], armature(p), src)
        out.json("templates/projectiles/BT_子弹_%s.json" % p["name"], projectile_template(p), src)


def shell(name):
    return next(p for p in PROJECTILES if p["name"] == name)
