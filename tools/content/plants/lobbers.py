#!/usr/bin/env python3
"""Writes the lobbed family's content: the shells and area projectiles (art, armatures, templates),
the lobbing plants (art, armatures, templates, cards) and the mortar's ammunition templates.

    python3 tools/gen_lobbed.py

Everything is written from the tables below, so a kind's numbers and looks are changed here and
the files regenerated; the output is deterministic.
"""

from writer import source

FROM = source(__file__)
OUT = None


def write(rel, text):
    OUT.svg(rel, text, FROM)


def write_json(rel, obj):
    OUT.json(rel, obj, FROM)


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


# ---- lobbing plants ---------------------------------------------------------------------------

def pitcher_body_art(leaf, dark, light, extra=""):
    """A round leafy body with a face, the foot of the catapult."""
    return ('  <path d="M20 150 Q6 96 52 92 Q60 52 110 58 Q160 44 178 92 Q226 98 212 150 Z" fill="%s" '
            'stroke="%s" stroke-width="6" stroke-linejoin="round"/>\n'
            '  <path d="M40 150 Q60 120 90 118 M192 150 Q172 120 142 118 M116 150 L116 112" stroke="%s" '
            'stroke-width="5" fill="none" stroke-linecap="round"/>\n'
            '  <path d="M60 96 Q80 76 108 74" stroke="%s" stroke-width="8" stroke-linecap="round" fill="none"/>\n'
            '  <ellipse cx="96" cy="104" rx="11" ry="14" fill="#ffffff" stroke="%s" stroke-width="4"/>\n'
            '  <ellipse cx="140" cy="104" rx="11" ry="14" fill="#ffffff" stroke="%s" stroke-width="4"/>\n'
            '  <circle cx="100" cy="106" r="6" fill="#111111"/><circle cx="144" cy="106" r="6" fill="#111111"/>\n'
            '  <path d="M104 132 Q118 142 134 132" stroke="%s" stroke-width="5" stroke-linecap="round" fill="none"/>\n'
            '%s') % (leaf, dark, dark, light, dark, dark, dark, extra)


def pitcher_arm_art(vine, dark, basket):
    """The catapult arm: a vine reaching back with a woven basket at its end."""
    return ('  <path d="M236 40 Q150 30 60 44" stroke="%s" stroke-width="24" fill="none" stroke-linecap="round"/>\n'
            '  <path d="M236 40 Q150 30 60 44" stroke="%s" stroke-width="4" fill="none" stroke-linecap="round" opacity="0.5"/>\n'
            '  <path d="M4 26 Q44 96 94 26 Z" fill="%s" stroke="%s" stroke-width="6" stroke-linejoin="round"/>\n'
            '  <path d="M18 40 L80 40 M28 56 L68 56" stroke="%s" stroke-width="4"/>\n') % (vine, dark, basket, dark, dark)


def mortar_body_art(leaf, dark, barrel, rim):
    """A squat barrel of a melon rind on a leafy foot, its mouth tilted up and forward."""
    return ('  <path d="M14 188 Q0 150 40 142 Q60 118 120 124 Q180 118 200 142 Q240 150 226 188 Z" fill="%s" '
            'stroke="%s" stroke-width="6" stroke-linejoin="round"/>\n'
            '  <g transform="rotate(-28 120 120)">\n'
            '   <rect x="70" y="30" width="100" height="110" rx="30" fill="%s" stroke="%s" stroke-width="6"/>\n'
            '   <path d="M92 36 L92 136 M120 32 L120 140 M148 36 L148 136" stroke="%s" stroke-width="7" opacity="0.8"/>\n'
            '   <ellipse cx="120" cy="34" rx="54" ry="16" fill="#1b3a12" stroke="%s" stroke-width="6"/>\n'
            '  </g>\n'
            '  <ellipse cx="82" cy="150" rx="9" ry="11" fill="#ffffff" stroke="%s" stroke-width="4"/>\n'
            '  <ellipse cx="118" cy="150" rx="9" ry="11" fill="#ffffff" stroke="%s" stroke-width="4"/>\n'
            '  <circle cx="85" cy="152" r="5" fill="#111111"/><circle cx="121" cy="152" r="5" fill="#111111"/>\n'
            '  <path d="M86 172 Q100 180 116 172" stroke="%s" stroke-width="5" stroke-linecap="round" fill="none"/>\n'
            ) % (leaf, dark, barrel, rim, rim, rim, dark, dark, dark)


# kind: the unit kind; art: file stem; shell: the projectile kind it lobs (its art shows in the
# basket); numbers go into the template and the card.
PITCHERS = [
    {"kind": "西瓜投手", "art": "melon_pitcher", "shell": "西瓜投手", "shell_art": "melon",
     "leaf": "#5cb848", "dark": "#2d6a1f", "light": "#a6e27f", "vine": "#3f8f2c", "basket": "#c89a4a",
     "hp": 300, "damage": 80, "cooldown": 3.0, "price": 300, "card_cd": 7.5,
     "line": "投出大西瓜，砸中最近的敌人并溅射三行。",
     "comment": "The watermelon pitcher: lobs a heavy melon onto the nearest enemy of its row, splashing three rows."},
    {"kind": "冰西瓜投手", "art": "winter_melon_pitcher", "shell": "冰西瓜投手", "shell_art": "winter_melon",
     "leaf": "#7cc8d8", "dark": "#23607a", "light": "#d6f4ff", "vine": "#3f8fa8", "basket": "#a8c8d8",
     "hp": 300, "damage": 80, "cooldown": 3.0, "price": 475, "card_cd": 7.5,
     "line": "投出冰西瓜，砸中的敌人和溅到的敌人都会减速。",
     "comment": "The winter melon pitcher: a frosty blue pitcher whose melons chill the target and everything splashed."},
    {"kind": "恶魔西瓜投手", "art": "demon_melon_pitcher", "shell": "恶魔西瓜投手", "shell_art": "demon_melon",
     "leaf": "#7a3a8a", "dark": "#2a0f3c", "light": "#c78ad8", "vine": "#5a2a68", "basket": "#8a2a3a",
     "hp": 300, "damage": 90, "cooldown": 3.0, "price": 450, "card_cd": 7.5,
     "line": "投出恶魔西瓜，让砸中和溅到的敌人受到诅咒。",
     "comment": "The demon melon pitcher: a purple pitcher with little horns whose melons curse what they hit.",
     "body_extra": '  <path d="M84 66 L76 40 L98 60 Z M148 66 L156 40 L134 60 Z" fill="#d8324a" stroke="#2a0f3c" '
                   'stroke-width="4" stroke-linejoin="round"/>\n'},
    {"kind": "榴莲投手", "art": "durian_pitcher", "shell": "榴莲投手", "shell_art": "durian",
     "behaviour": "AI_榴莲投手ai",
     "leaf": "#b8a83a", "dark": "#5a4a12", "light": "#f0e08a", "vine": "#7a6a22", "basket": "#9a7a3a",
     "hp": 300, "damage": 40, "cooldown": 3.0, "price": 250, "card_cd": 7.5,
     "line": "投出榴莲，砸中敌人并让它和周围的敌人中毒。",
     "comment": "The durian pitcher: a mustard-yellow pitcher whose durians poison the target and the units around it."},
]


def pitcher_armature(p):
    return {
        "name": p["kind"],
        "_note": "A leafy body with a catapult arm reaching back; the attack winds the arm back and flings "
                 "it over the top, releasing the shell at the top of the swing.",
        "bones": [{"name": "root"}, {"name": "身体", "parent": "root"},
                  {"name": "臂", "parent": "身体", "x": 0.12, "y": 0.62},
                  {"name": "瓜", "parent": "臂", "x": -0.98, "y": 0.16}],
        "slots": [
            {"name": "臂", "bone": "臂", "displays": [{"art": "plants/%s_arm.svg" % p["art"], "w": 1.2, "h": 0.4, "x": -0.5}]},
            {"name": "瓜", "bone": "瓜", "displays": [{"art": "projectiles/%s.svg" % p["shell_art"], "w": 0.6, "h": 0.6}]},
            {"name": "身体", "bone": "身体", "displays": [{"art": "plants/%s_body.svg" % p["art"], "w": 1.45, "h": 1.0, "y": 0.5}]},
        ],
        "animations": {
            "stand0": {"duration": 1.6, "play_times": 0, "fade_in": 0.15,
                       "slots": {"瓜": [{"t": 0, "alpha": 1}]},
                       "bones": {"身体": [{"t": 0, "sx": 1, "sy": 1, "ease": "in_out"},
                                        {"t": 0.8, "sx": 1.03, "sy": 0.97, "ease": "in_out"},
                                        {"t": 1.6, "sx": 1, "sy": 1}],
                                 "臂": [{"t": 0, "rot": 0, "ease": "in_out"}, {"t": 0.8, "rot": 4, "ease": "in_out"},
                                       {"t": 1.6, "rot": 0}]}},
            "attack0": {"duration": 1.0, "play_times": 1, "fade_in": 0.05,
                        "slots": {"瓜": [{"t": 0, "alpha": 1}, {"t": 0.46, "alpha": 1, "ease": "step"},
                                        {"t": 0.47, "alpha": 0}, {"t": 0.85, "alpha": 0}, {"t": 1.0, "alpha": 1}]},
                        "bones": {"臂": [{"t": 0, "rot": 0, "ease": "in_out"}, {"t": 0.3, "rot": 14, "ease": "in_out"},
                                        {"t": 0.45, "rot": -115, "ease": "in_out"}, {"t": 0.6, "rot": -95, "ease": "in_out"},
                                        {"t": 1.0, "rot": 0}],
                                  "身体": [{"t": 0, "sy": 1}, {"t": 0.3, "sy": 0.93, "ease": "in_out"},
                                         {"t": 0.45, "sy": 1.06, "ease": "in_out"}, {"t": 1.0, "sy": 1}]},
                        "events": [{"t": 0.45, "name": "ATTACK"}, {"t": 1.0, "name": "ATTACK_END"}]},
        },
    }


def plant_template(p, behaviour, extra_fields=None, children_extra=None, unit_extra=None):
    unit = {"type": "Data_单位主属性", "标签": p["kind"], "Data_Arm": {"ref": "身体"},
            "生命值_上限值": p["hp"], "生命值_当前值": p["hp"], "攻击_范围": p.get("range", 14),
            "攻击_伤害值": p["damage"], "攻击_间隔": p["cooldown"] * p.get("start", 0.5), "攻击_间隔上限": p["cooldown"],
            "判断_阵营": 1, "判断_前进方向": 1, "判断_身高": 1.3, "判断_厚度": 0.3,
            "判断_占据格子": True, "种植判断_普通": True}
    unit.update(unit_extra or {})
    ai = {"type": behaviour, "Data_主属性": {"ref": "."}, "物体_子弹": {"asset": "BT_子弹_" + p["shell"]},
          "音效_攻击": ["plants/lob.wav"]}
    ai.update(extra_fields or {})
    children = [{"name": "身体", "components": [{"type": "Armature", "armature": p["kind"], "animation": "stand0"}]}]
    children += children_extra or []
    return {
        "name": "Obj_" + p["kind"], "tag": "单位", "layer": 0, "comment": p["comment"],
        "components": [unit, ai, {"type": "BoxCollider", "size": [0.8, 1.1], "offset": [0, 0.55]},
                       {"type": "Data_卡牌属性", "资源_价格": p["price"], "冷却_上限值": p["card_cd"],
                        "冷却_默认上限值": p["card_cd"]}],
        "children": children,
    }


def card(p, purple=False):
    d = {"type": "Data_卡槽", "模式_被选卡框": False, "模式_选卡框": True, "资源_单位": {"asset": "Obj_" + p["kind"]},
         "资源_图像": "ui/almanac/%s.svg" % p["art"], "资源_信息文字": p["kind"] + "\n" + p["line"],
         "冷却_当前值": 0, "种植_地面单位": True, "种植_普通": True}
    d["紫卡" if purple else "绿卡"] = True
    return {"template": "卡槽框", "name": "卡槽_" + p["kind"], "comment": "Pool card of the Obj_%s kind." % p["kind"],
            "components": [d]}


def almanac_art(p, body, shell, body_w=232, body_h=160, arm=None):
    """The card and almanac picture: the plant filling a soft disc, its shell ready beside it."""
    k = 176.0 / body_w
    arm_part = ('  <g transform="translate(6 %.1f) scale(0.62)">\n%s  </g>\n' % (186 - body_h * k - 8, arm)) if arm else ""
    return svg(200, 200, p["comment"],
               '  <circle cx="100" cy="100" r="96" fill="#dbe8c0"/>\n%s'
               '  <g transform="translate(12 %.1f) scale(%.3f)">\n%s  </g>\n'
               '  <g transform="translate(%d 14) scale(1.0)">\n%s  </g>\n'
               % (arm_part, 188 - body_h * k, k, body, 8 if arm else 122, shell))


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
    return {"name": e["name"], "bones": [{"name": "root"}, {"name": "body", "parent": "root", "y": 0.3}],
            "slots": [{"name": "effect", "bone": "body", "displays": [
                {"art": "effects/%s.svg" % e["art"], "w": e["size"], "h": e["size"]}]}],
            "animations": {"play": {"duration": d, "play_times": 1,
                                    "bones": {"body": [{"t": 0, "sx": 0.3, "sy": 0.3, "ease": "in_out"},
                                                       {"t": d * 0.4, "sx": 1.0, "sy": 1.0},
                                                       {"t": d, "sx": 1.2, "sy": 1.2, "rot": 30}]},
                                    "slots": {"effect": [{"t": 0, "alpha": 1}, {"t": d * 0.5, "alpha": 1},
                                                         {"t": d, "alpha": 0}]},
                                    "events": [{"t": d, "name": "DEATH"}]}}}


def effect_template(e):
    return {"name": e["name"], "components": [
        {"type": "Armature", "armature": "effects/" + e["armature"], "sorting_order": 1000},
        {"type": "TX_动画特效", "Data_Arm": {"ref": "."}, "动画": "play"}]}


MORTAR = {"kind": "西瓜迫击炮", "art": "melon_mortar", "shell": "西瓜投手", "shell_art": "melon",
          "leaf": "#4a9a3a", "dark": "#1f4f14", "barrel": "#3f8f2c", "rim": "#1b3a12",
          "hp": 400, "damage": 80, "cooldown": 4.0, "start": 0.6, "price": 350, "card_cd": 20, "range": 16,
          "line": "种在西瓜类投手上，接管它的弹药，一次向三行抛出三颗。",
          "comment": "The melon mortar: a squat rind barrel planted over a melon lobber, lobbing three of its shells "
                    "at a time over its row and the rows beside it."}


def mortar_armature(p):
    return {
        "name": p["kind"],
        "_note": "A squat barrel on a leafy foot; the attack squashes it down and kicks it up as the three shells leave.",
        "bones": [{"name": "root"}, {"name": "身体", "parent": "root"}],
        "slots": [{"name": "身体", "bone": "身体", "displays": [
            {"art": "plants/%s_body.svg" % p["art"], "w": 1.5, "h": 1.5, "y": 0.72}]}],
        "animations": {
            "stand0": {"duration": 2.0, "play_times": 0, "fade_in": 0.15,
                       "bones": {"身体": [{"t": 0, "sx": 1, "sy": 1, "ease": "in_out"},
                                        {"t": 1.0, "sx": 1.03, "sy": 0.97, "ease": "in_out"},
                                        {"t": 2.0, "sx": 1, "sy": 1}]}},
            "attack0": {"duration": 0.9, "play_times": 1, "fade_in": 0.05,
                        "bones": {"身体": [{"t": 0, "sx": 1, "sy": 1, "ease": "in_out"},
                                         {"t": 0.3, "sx": 1.1, "sy": 0.82, "ease": "in_out"},
                                         {"t": 0.38, "sx": 0.92, "sy": 1.12, "rot": 4, "ease": "in_out"},
                                         {"t": 0.9, "sx": 1, "sy": 1, "rot": 0}]},
                        "events": [{"t": 0.38, "name": "ATTACK"}, {"t": 0.9, "name": "ATTACK_END"}]},
        },
    }


def build(out):
    global OUT
    OUT = out
    m = MORTAR
    write("art/plants/%s_body.svg" % m["art"], svg(240, 200, m["comment"], mortar_body_art(m["leaf"], m["dark"], m["barrel"], m["rim"])))
    write_json("armatures/%s.json" % m["kind"], mortar_armature(m))
    tmpl = plant_template(m, "AI_西瓜迫击炮ai", {"图标": {"ref": "图标"}, "子弹名字": ""},
                          [{"name": "图标", "position": [-0.52, 1.12, 0], "components": [
                              {"type": "SpriteRenderer", "art": "projectiles/%s.svg" % m["shell_art"], "size": [0.42, 0.42]}]}])
    tmpl["components"][3]["资源_价格"] = m["price"]
    write_json("templates/plants/Obj_%s.json" % m["kind"], tmpl)
    write_json("templates/cards/卡槽_%s.json" % m["kind"], card(m, purple=True))
    shell = next(q for q in PROJECTILES if q["name"] == m["shell"])
    write("art/ui/almanac/%s.svg" % m["art"],
          almanac_art(m, mortar_body_art(m["leaf"], m["dark"], m["barrel"], m["rim"]), shell["flight"], 240, 200))
    for p in SPRITE_PROJECTILES:
        write("art/projectiles/%s.svg" % p["art"], svg(64, 64, p["comment"], p["flight"]))
        write_json("templates/projectiles/BT_子弹_%s.json" % p["name"], sprite_projectile_template(p))
    for e in EFFECTS:
        write("art/effects/%s.svg" % e["art"], svg(64, 64, e["comment"], e["body"]))
        write_json("armatures/effects/%s.json" % e["armature"], effect_armature(e))
        write_json("templates/effects/%s.json" % e["name"], effect_template(e))
    for p in PROJECTILES:
        write("art/projectiles/%s.svg" % p["art"], svg(64, 64, p["comment"], p["flight"]))
        write("art/projectiles/%s_splat.svg" % p["art"], svg(64, 64, p["comment"] + " (impact)", p["splat"]))
        write_json("armatures/projectiles/%s子弹.json" % p["name"], armature(p))
        write_json("templates/projectiles/BT_子弹_%s.json" % p["name"], projectile_template(p))
    for p in PITCHERS:
        write("art/plants/%s_body.svg" % p["art"], svg(232, 160, p["comment"] + " (body)",
                                                         pitcher_body_art(p["leaf"], p["dark"], p["light"], p.get("body_extra", ""))))
        write("art/plants/%s_arm.svg" % p["art"], svg(244, 80, p["comment"] + " (arm)",
                                                       pitcher_arm_art(p["vine"], p["dark"], p["basket"])))
        write_json("armatures/%s.json" % p["kind"], pitcher_armature(p))
        write_json("templates/plants/Obj_%s.json" % p["kind"], plant_template(p, p.get("behaviour", "AI_西瓜投手ai")))
        write_json("templates/cards/卡槽_%s.json" % p["kind"], card(p))
        shell = next(q for q in PROJECTILES if q["name"] == p["shell"])
        write("art/ui/almanac/%s.svg" % p["art"],
              almanac_art(p, pitcher_body_art(p["leaf"], p["dark"], p["light"], p.get("body_extra", "")), shell["flight"],
                          arm=pitcher_arm_art(p["vine"], p["dark"], p["basket"])))
