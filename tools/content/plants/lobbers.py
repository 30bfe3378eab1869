"""The lobbing plants: the melon pitchers (watermelon, winter, demon), the durian pitcher, the
melon mortar planted over any of them, and the cosmic melon.

One row per kind in KINDS (see plants/common.py for the fields every plant row has): its values
(hit points, damage, cool-down, reach), the shell it lobs (a row of projectiles.py, whose picture
shows in its basket), its colours (leaf, dark, light, vine, basket) and its almanac entry.
"""

import copy

from armature import anim
from plants import common
from projectiles import shell
from sounds.synth import add, biquad, envelope, finish, noise, scale, shape_env, tone
from svg import sized, star
from writer import source

FROM = source(__file__)


# ---- art --------------------------------------------------------------------------------------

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


def almanac_art(p, body, shell, body_w=232, body_h=160, arm=None):
    """The card and almanac picture: the plant filling a soft disc, its shell ready beside it."""
    k = 176.0 / body_w
    arm_part = ('  <g transform="translate(6 %.1f) scale(0.62)">\n%s  </g>\n' % (186 - body_h * k - 8, arm)) if arm else ""
    return sized(200, 200, comment=p["comment"], body=
               '  <circle cx="100" cy="100" r="96" fill="#dbe8c0"/>\n%s'
               '  <g transform="translate(12 %.1f) scale(%.3f)">\n%s  </g>\n'
               '  <g transform="translate(%d 14) scale(1.0)">\n%s  </g>\n'
               % (arm_part, 188 - body_h * k, k, body, 8 if arm else 122, shell))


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

def cosmic_melon_armature(k):
    """The pitcher's layout with three energy lamps on the body; a melon needs energy to reload."""
    arm = pitcher_armature(dict(k, art="cosmic_melon", shell_art="cosmic_melon"))
    arm["_note"] = k["comment"]
    arm["slots"] += [{"name": n, "bone": "身体", "display": 0,
                      "displays": [{"shape": "ellipse", "w": 0.14, "h": 0.14, "x": -0.3 + 0.3 * i, "y": 0.6,
                                    "color": "#2a1a40", "outline": "#140630"},
                                   {"shape": "ellipse", "w": 0.17, "h": 0.17, "x": -0.3 + 0.3 * i, "y": 0.6,
                                    "color": "#ffe05a", "outline": "#a07000"}]} for i, n in enumerate(("灯1", "灯11", "灯"))]
    anims = arm["animations"]
    breathe = anims["stand0"]["bones"]
    anims["attack0"] = anim(1.0, {"臂": copy.deepcopy(anims["attack0"]["bones"]["臂"])},
                            [(0.45, "ATTACK"), (1.0, "ATTACK_END")], fade_in=0.05,
                            slots={"瓜": [{"t": 0, "alpha": 1}, {"t": 0.46, "alpha": 1, "ease": "step"}, {"t": 0.47, "alpha": 0}]})
    anims["stand_tz0"] = anim(1.6, copy.deepcopy(breathe), play_times=0, fade_in=0.15,
                              note="Empty-handed, waiting for energy.", slots={"瓜": [{"t": 0, "alpha": 0}]})
    anims["tz0"] = anim(0.8, {"臂": [{"t": 0, "rot": 0}, {"t": 0.3, "rot": 20, "ease": "in_out"}, {"t": 0.8, "rot": 0}]},
                        [(0.8, "TZ_END")], note="Reloading: a new melon swells in the cup.",
                        slots={"瓜": [{"t": 0, "alpha": 0}, {"t": 0.5, "alpha": 1}],
                               "身体": [{"t": 0, "color": "#ffffff"}, {"t": 0.3, "color": "#ffd8ff"}, {"t": 0.8, "color": "#ffffff"}]})
    return arm


COSMIC_MELON_BODY = (
    '<svg xmlns="http://www.w3.org/2000/svg" width="232" height="160" viewBox="0 0 232 160">\n'
    '  <!-- cosmic melon: a deep violet melon body with star freckles and an antenna of energy -->\n'
    '  <path d="M20 150 Q6 96 52 92 Q60 52 110 58 Q160 44 178 92 Q226 98 212 150 Z" fill="#4a2a96" stroke="#140630" '
    'stroke-width="6" stroke-linejoin="round"/>\n'
    '  <path d="M40 150 Q60 120 90 118 M192 150 Q172 120 142 118 M116 150 L116 112" stroke="#8a6ad8" stroke-width="5" '
    'fill="none" stroke-linecap="round"/>\n'
    '  ' + star(60, 120, 8, 3, 5, "#fff4a0") + star(176, 126, 7, 3, 5, "#fff4a0") + star(150, 70, 6, 2.5, 5, "#fff4a0") + '\n'
    '  <ellipse cx="96" cy="104" rx="11" ry="14" fill="#ffffff" stroke="#140630" stroke-width="4"/>\n'
    '  <ellipse cx="140" cy="104" rx="11" ry="14" fill="#ffffff" stroke="#140630" stroke-width="4"/>\n'
    '  <circle cx="100" cy="106" r="6" fill="#111111"/><circle cx="144" cy="106" r="6" fill="#111111"/>\n'
    '  <path d="M104 132 Q118 142 134 132" stroke="#140630" stroke-width="5" stroke-linecap="round" fill="none"/>\n'
    '</svg>\n')
COSMIC_MELON_ARM = (
    '<svg xmlns="http://www.w3.org/2000/svg" width="244" height="80" viewBox="0 0 244 80">\n'
    '  <!-- cosmic melon: its arm, a violet vine ending in a cup -->\n'
    '  <path d="M236 40 Q150 30 60 44" stroke="#5a3ab0" stroke-width="24" fill="none" stroke-linecap="round"/>\n'
    '  <path d="M4 26 Q44 96 94 26 Z" fill="#b8a0f0" stroke="#140630" stroke-width="6" stroke-linejoin="round"/>\n'
    '</svg>\n')


# ---- templates ---------------------------------------------------------------------------------

def lobber_unit(p):
    return common.unit(p["kind"], hp=p["hp"], **{
        "攻击_范围": p.get("range", 14), "攻击_伤害值": p["damage"], "攻击_间隔": p["cooldown"] * p.get("start", 0.5),
        "攻击_间隔上限": p["cooldown"]}, **p.get("unit", {}))


def lobber_template(p, children=()):
    ai = {"type": p.get("behaviour", "AI_西瓜投手ai"), "Data_主属性": {"ref": "."}, "物体_子弹": {"asset": "BT_子弹_" + p["shell"]},
          "音效_攻击": ["plants/lob.wav"]}
    ai.update(p.get("fields", {}))
    return common.template(p, lobber_unit(p), ai, ((0.8, 1.1), (0, 0.55)), children)


def mortar_icon(p):
    """The ammunition icon the mortar shows: its own shell's until it takes over a lobber's."""
    return [{"name": "图标", "position": [-0.52, 1.12, 0], "components": [
        {"type": "SpriteRenderer", "art": "projectiles/%s.svg" % p["shell_art"], "size": [0.42, 0.42]}]}]


# ---- kinds -------------------------------------------------------------------------------------
# kind: the unit kind; art: file stem; shell: the projectile kind it lobs (its art shows in the
# basket); numbers go into the template and the card.

KINDS = [
    {"kind": "西瓜投手", "art": "melon_pitcher", "shell": "西瓜投手", "shell_art": "melon",
     "leaf": "#5cb848", "dark": "#2d6a1f", "light": "#a6e27f", "vine": "#3f8f2c", "basket": "#c89a4a",
     "hp": 300, "damage": 80, "cooldown": 3.0, "price": 300, "cd": (7.5, 7.5),
     "line": "投出大西瓜，砸中最近的敌人并溅射三行。",
     "comment": "The watermelon pitcher: lobs a heavy melon onto the nearest enemy of its row, splashing three rows.",
     "almanac": dict(order=100, summary="西瓜投手：把大西瓜抛向最近的僵尸，溅射它身边三行的敌人。",
                     description="砸中目标造成全额伤害，周围的僵尸吃到四成溅射。\n它的臂力来自每天早上举西瓜。")},
    {"kind": "冰西瓜投手", "art": "winter_melon_pitcher", "shell": "冰西瓜投手", "shell_art": "winter_melon",
     "leaf": "#7cc8d8", "dark": "#23607a", "light": "#d6f4ff", "vine": "#3f8fa8", "basket": "#a8c8d8",
     "hp": 300, "damage": 80, "cooldown": 3.0, "price": 200, "cd": (20, 20), "purple": True,
     "line": "种在西瓜投手上：投出冰西瓜，砸中和溅到的敌人都会减速。",
     "comment": "The winter melon pitcher: a frosty blue pitcher whose melons chill the target and everything splashed.",
     "almanac": dict(order=101, summary="冰西瓜投手：种在西瓜投手上；投出冰西瓜，砸中和溅到的敌人都会减速。",
                     description="冰冷的西瓜砸中目标并溅射三行，被击中的敌人减速五秒。\n它说自己并不冷漠，只是有点凉。")},
    {"kind": "恶魔西瓜投手", "art": "demon_melon_pitcher", "shell": "恶魔西瓜投手", "shell_art": "demon_melon",
     "leaf": "#7a3a8a", "dark": "#2a0f3c", "light": "#c78ad8", "vine": "#5a2a68", "basket": "#8a2a3a",
     "hp": 300, "damage": 90, "cooldown": 3.0, "price": 225, "cd": (20, 20), "purple": True,
     "line": "种在西瓜投手上：投出恶魔西瓜，让砸中和溅到的敌人受到诅咒。",
     "comment": "The demon melon pitcher: a purple pitcher with little horns whose melons curse what they hit.",
     "body_extra": '  <path d="M84 66 L76 40 L98 60 Z M148 66 L156 40 L134 60 Z" fill="#d8324a" stroke="#2a0f3c" '
                   'stroke-width="4" stroke-linejoin="round"/>\n',
     "almanac": dict(order=102, summary="恶魔西瓜投手：种在西瓜投手上；投出恶魔西瓜，诅咒砸中和溅到的敌人。",
                     description="目标受到五秒诅咒，被溅到的敌人受到两秒诅咒。\n头上的小角是它自己长的，它很骄傲。")},
    {"kind": "榴莲投手", "art": "durian_pitcher", "shell": "榴莲投手", "shell_art": "durian",
     "behaviour": "AI_榴莲投手ai",
     "leaf": "#b8a83a", "dark": "#5a4a12", "light": "#f0e08a", "vine": "#7a6a22", "basket": "#9a7a3a",
     "hp": 300, "damage": 40, "cooldown": 3.0, "price": 250, "cd": (7.5, 7.5),
     "line": "投出榴莲，砸中敌人并让它和周围的敌人中毒。",
     "comment": "The durian pitcher: a mustard-yellow pitcher whose durians poison the target and the units around it.",
     "almanac": dict(order=103, summary="榴莲投手：投出榴莲，让目标和周围的敌人中毒。",
                     description="榴莲砸中目标，溅射不造成伤害，只让周围三行的生物中毒。\n气味先到，榴莲后到。")},
    {"kind": "西瓜迫击炮", "art": "melon_mortar", "shell": "西瓜投手", "shell_art": "melon", "mortar": True,
     "behaviour": "AI_西瓜迫击炮ai", "fields": {"图标": {"ref": "图标"}, "子弹名字": ""}, "purple": True,
     "leaf": "#4a9a3a", "dark": "#1f4f14", "barrel": "#3f8f2c", "rim": "#1b3a12",
     "hp": 400, "damage": 80, "cooldown": 4.0, "start": 0.6, "price": 350, "cd": (20, 20), "range": 16,
     "line": "种在西瓜类投手上，接管它的弹药，一次向三行抛出三颗。",
     "comment": "The melon mortar: a squat rind barrel planted over a melon lobber, lobbing three of its shells "
                "at a time over its row and the rows beside it.",
     "almanac": dict(order=104, summary="西瓜迫击炮：种在西瓜类投手上，接管它的弹药，一次抛出三颗。",
                     description="每次攻击向目标所在的一行和相邻两行随机抛出三颗炮弹，伤害来自被替换的投手。\n"
                                 "它从不瞄准，它只是很有信心。")},
    {"kind": "宇宙西瓜", "art": "cosmic_melon", "shell": "宇宙西瓜", "shell_art": "cosmic_melon", "cosmic": True,
     "behaviour": "AI_宇宙西瓜ai", "unit": {"宇宙能量_上限值": 3},
     "hp": 300, "damage": 80, "cooldown": 3.0, "price": 250, "cd": (7.5, 7.5),
     "info": "宇宙西瓜\n每投一次，要一点宇宙能量才能再装填。", "picture": "plants/cosmic_melon_head.svg",
     "look": dict(file="cosmic_melon", badge="#dcd2f4", note="cosmic melon", parts=[
         '<g transform="translate(4 22) scale(1.1)">' + COSMIC_MELON_BODY.split("\n", 2)[2].rsplit("</svg>", 1)[0] + '</g>']),
     "comment": "The cosmic melon: lobs heavy cosmic melons, but each reload costs one cosmic energy.",
     "almanac": dict(order=215, summary="宇宙西瓜：投出沉重的宇宙西瓜；每次装填都要消耗一点宇宙能量。",
                     description="伤害 80，波及三行；约每 3 秒一投。\n第一投免费；能量上限 3。\n没有能量时，它就抱着空手发呆。")},
]


def complete(p):
    p.setdefault("info", p["kind"] + "\n" + p.get("line", ""))
    p.setdefault("picture", "ui/almanac/%s.svg" % p["art"])
    p["almanac"].setdefault("picture", "ui/almanac/%s.svg" % p["art"])
    return p


# ---- sounds --------------------------------------------------------------------------------------
# Recipes of sounds/synth.py; each clip's generator is seeded from its own path.

def lob(rng):
    # A melon heaved up: a soft swing of air and a creak of the catapult.
    swing = shape_env(biquad(noise(0.28, rng), "bandpass", 500, q=0.9, freq_end=1500), [(0, 0), (0.08, 1.0), (0.28, 0)])
    creak = envelope(tone(0.12, 260, shape="saw", freq_end=180), attack=0.005, decay=0.04)
    return finish(add(swing, scale(biquad(creak, "lowpass", 1200), 0.4)), peak=0.55)


CLIPS = {
    "plants/lob.wav": lob,
}


def build(out):
    out.sounds(CLIPS, FROM)
    for p in map(complete, KINDS):
        src = source(__file__, p["kind"])
        if p.get("cosmic"):
            out.svg("art/plants/cosmic_melon_body.svg", COSMIC_MELON_BODY, src)
            out.svg("art/plants/cosmic_melon_arm.svg", COSMIC_MELON_ARM, src)
            common.head_files(out, p, src)
            common.kind_files(out, p, src, lobber_template(p), cosmic_melon_armature(p))
            continue
        if p.get("mortar"):
            body = mortar_body_art(p["leaf"], p["dark"], p["barrel"], p["rim"])
            out.svg("art/plants/%s_body.svg" % p["art"], sized(240, 200, body, p["comment"]), src)
            common.kind_files(out, p, src, lobber_template(p, mortar_icon(p)), mortar_armature(p))
            out.svg("art/ui/almanac/%s.svg" % p["art"], almanac_art(p, body, shell(p["shell"])["flight"], 240, 200), src)
            continue
        body = pitcher_body_art(p["leaf"], p["dark"], p["light"], p.get("body_extra", ""))
        arm = pitcher_arm_art(p["vine"], p["dark"], p["basket"])
        out.svg("art/plants/%s_body.svg" % p["art"], sized(232, 160, body, p["comment"] + " (body)"), src)
        out.svg("art/plants/%s_arm.svg" % p["art"], sized(244, 80, arm, p["comment"] + " (arm)"), src)
        common.kind_files(out, p, src, lobber_template(p), pitcher_armature(p))
        out.svg("art/ui/almanac/%s.svg" % p["art"], almanac_art(p, body, shell(p["shell"])["flight"], arm=arm), src)
