"""The two-player content: the flag (its three looks, armature, template, four shards and almanac
entry), the perks with their cards, and the pictures of the two-player scene's widgets.

The flag is placed by the two-player scene, one to three per camp; camp 2's flag faces left. A perk
is a row of PERKS: it takes a slot of the loadout and works for the whole battle."""

from sounds.synth import add, biquad, envelope, finish, mix_into, modes, noise, scale, silence, thud
from writer import source
from zombies import common

FROM = source(__file__)
FLAG = source(__file__, "Z科技旗帜")

INK = "#2f2a22"
POLE = "#8d98a2"
CLOTH = "#d9413a"      # red cloth, so a flag is not read as a plant or a zombie
CLOTH_DARK = "#9e2b27"
BADGE = "#f5d547"


# ---- pictures ----------------------------------------------------------------------------------

def flag_svg(look):
    """The flag on its post: look 0 whole, 1 torn at the fly, 2 ragged and the post bent."""
    tear = ["", "L98 40 L90 48 L98 56", "L86 36 L96 46 L80 52 L94 62"][look]
    cloth_end = ["M36 14 Q70 6 104 16 L104 66 Q70 58 36 66 Z",
                 "M36 14 Q70 6 104 16 " + tear + " L104 66 Q70 58 36 66 Z",
                 "M36 18 Q62 10 90 22 " + tear + " L88 70 Q62 62 36 68 Z"][look]
    lean = [0, 0, 6][look]
    holes = ""
    if look >= 1:
        holes += '<circle cx="62" cy="50" r="4" fill="#3a3129"/>'
    if look == 2:
        holes += '<circle cx="48" cy="30" r="3" fill="#3a3129"/><path d="M70 22 L76 30 L68 32" fill="none" stroke="#3a3129" stroke-width="2"/>'
    return f"""<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 120 200">
  <ellipse cx="34" cy="188" rx="28" ry="8" fill="#5c4b36" opacity="0.5"/>
  <path d="M22 178 L46 178 L42 190 L26 190 Z" fill="#6e767c" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>
  <g transform="rotate({lean} 34 180)">
    <rect x="29" y="8" width="10" height="172" rx="4" fill="{POLE}" stroke="{INK}" stroke-width="4"/>
    <circle cx="34" cy="8" r="7" fill="{BADGE}" stroke="{INK}" stroke-width="3"/>
    <path d="{cloth_end}" fill="{CLOTH}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>
    <path d="M40 58 Q70 52 100 58" fill="none" stroke="{CLOTH_DARK}" stroke-width="5" opacity="0.7"/>
    <path d="M56 26 L66 44 L58 44 L64 58 L48 38 L56 38 Z" fill="{BADGE}" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>
    {holes}
  </g>
</svg>
"""


SHARDS = [
    # (view box, shape, colour): a piece of cloth, two bits of post and the cap
    ("0 0 60 50", "M4 8 Q30 0 56 10 L50 44 Q26 38 6 42 Z", CLOTH),
    ("0 0 24 60", "M6 4 L18 4 L20 56 L4 56 Z", POLE),
    ("0 0 24 60", "M4 6 L20 2 L18 54 L6 58 Z", POLE),
    ("0 0 30 30", "M15 3 A12 12 0 1 1 14.9 3 Z", BADGE),
]


def shard_svg(i):
    box, d, fill = SHARDS[i]
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{box}">\n'
            f'  <path d="{d}" fill="{fill}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>\n</svg>\n')


# Perk pictures: a cauldron, an insurance shield, a stack of sandbags.
PERK_ART = {
    "perk_cauldron.svg": f"""<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
  <path d="M30 30 Q26 18 36 14 M50 28 Q46 14 56 10 M68 30 Q64 18 74 14" fill="none" stroke="#cfd8dc" stroke-width="4" stroke-linecap="round"/>
  <path d="M12 40 L88 40 Q92 86 50 90 Q8 86 12 40 Z" fill="#3b3f45" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>
  <ellipse cx="50" cy="40" rx="38" ry="8" fill="#7ac943" stroke="{INK}" stroke-width="4"/>
  <path d="M22 90 L16 98 M78 90 L84 98" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>
</svg>
""",
    "perk_insurance.svg": f"""<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
  <path d="M50 6 L88 20 Q88 66 50 94 Q12 66 12 20 Z" fill="#4f7fc2" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>
  <rect x="44" y="26" width="4" height="46" fill="{INK}"/>
  <path d="M48 28 L74 34 L48 44 Z" fill="{CLOTH}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>
  <path d="M30 64 L46 78 L72 52" fill="none" stroke="{BADGE}" stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>
</svg>
""",
    "perk_prepared.svg": f"""<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
  <rect x="10" y="62" width="38" height="24" rx="10" fill="#c9a66b" stroke="{INK}" stroke-width="4"/>
  <rect x="52" y="62" width="38" height="24" rx="10" fill="#c9a66b" stroke="{INK}" stroke-width="4"/>
  <rect x="30" y="38" width="40" height="24" rx="10" fill="#d8b77a" stroke="{INK}" stroke-width="4"/>
  <path d="M50 8 L62 20 L56 20 L56 34 L44 34 L44 20 L38 20 Z" fill="#7ac943" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>
</svg>
""",
    # The scene's widgets: both cursors in each camp's colour, the flag icons of the scores, the
    # brain counter of camp 2.
    "pvp_card_cursor_1.svg": """<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 84 110">
  <rect x="4" y="4" width="76" height="102" rx="10" fill="none" stroke="#7ac943" stroke-width="8"/>
  <path d="M30 0 L42 12 L54 0 Z" fill="#7ac943"/>
</svg>
""",
    "pvp_card_cursor_2.svg": """<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 84 110">
  <rect x="4" y="4" width="76" height="102" rx="10" fill="none" stroke="#b06ad8" stroke-width="8"/>
  <path d="M30 0 L42 12 L54 0 Z" fill="#b06ad8"/>
</svg>
""",
    "pvp_cell_cursor_1.svg": """<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
  <rect x="5" y="5" width="90" height="90" rx="12" fill="#7ac943" fill-opacity="0.18" stroke="#7ac943" stroke-width="6" stroke-dasharray="18 8"/>
</svg>
""",
    "pvp_cell_cursor_2.svg": """<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
  <rect x="5" y="5" width="90" height="90" rx="12" fill="#b06ad8" fill-opacity="0.18" stroke="#b06ad8" stroke-width="6" stroke-dasharray="18 8"/>
</svg>
""",
    "pvp_flag_icon.svg": f"""<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 48">
  <rect x="6" y="4" width="5" height="42" rx="2" fill="{POLE}" stroke="{INK}" stroke-width="2.5"/>
  <path d="M11 6 Q24 2 36 8 L36 26 Q24 22 11 28 Z" fill="{CLOTH}" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>
</svg>
""",
    "pvp_flag_lost.svg": f"""<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 48">
  <rect x="6" y="4" width="5" height="42" rx="2" fill="#6b6b6b" stroke="{INK}" stroke-width="2.5"/>
  <path d="M11 6 Q24 2 36 8 L36 26 Q24 22 11 28 Z" fill="#7a7a7a" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>
  <path d="M4 10 L36 42 M36 10 L4 42" stroke="#e03a2f" stroke-width="5" stroke-linecap="round"/>
</svg>
""",
    "brain_counter.svg": f"""<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 150 62">
  <rect x="3" y="3" width="144" height="56" rx="14" fill="#5a3d5c" stroke="{INK}" stroke-width="4"/>
  <rect x="60" y="12" width="80" height="38" rx="8" fill="#f4e6f0"/>
  <path d="M14 34 Q10 18 26 16 Q32 8 42 14 Q54 12 54 26 Q60 38 48 44 Q40 52 30 46 Q16 48 14 34 Z" fill="#f2a7c3" stroke="{INK}" stroke-width="3"/>
  <path d="M24 26 Q30 30 28 36 M38 20 Q36 28 42 32" fill="none" stroke="#c4668f" stroke-width="3" stroke-linecap="round"/>
</svg>
""",
}


# ---- the flag ----------------------------------------------------------------------------------

FLAG_HP = 1200  # about a minute of one pea shooter, or three zombies' bites for some seconds


def flag_armature():
    return {
        "name": "Z科技旗帜",
        "_note": "Slot 身体 shows the look of the hit-point band: display 0 whole, 1 torn, 2 ragged.",
        "bones": [{"name": "root"}, {"name": "杆", "parent": "root"}],
        "slots": [{"name": "身体", "bone": "杆", "displays": [
            {"art": "zombies/ztech_flag_%d.svg" % k, "w": 1.2, "h": 2.0, "x": 0.16, "y": 0.95} for k in range(3)]}],
        "animations": {
            "stand0": {"_note": "The flag sways in the wind; no display keys, the look set by the game stays.",
                       "duration": 2.4, "play_times": 0, "fade_in": 0.1,
                       "bones": {"杆": [{"t": 0, "rot": 0, "sx": 1, "ease": "in_out"},
                                       {"t": 1.2, "rot": 2.5, "sx": 0.97, "ease": "in_out"},
                                       {"t": 2.4, "rot": 0, "sx": 1}]}},
        },
    }


def flag_template():
    return {
        "name": "Obj_Z科技旗帜",
        "tag": "单位",
        "layer": 0,
        "comment": "The two-player flag: placed by the scene for either camp (camp 2 facing -1). It neither moves nor attacks.",
        "components": [
            {"type": "Data_单位主属性", "标签": "Z科技旗帜", "Data_Arm": {"ref": "身体"},
             "生命值_上限值": FLAG_HP, "生命值_当前值": FLAG_HP, "生命值_临界值": 0,
             "判断_厚度": 0.3, "判断_身高": 1.6, "判断_阵营": 2, "判断_前进方向": -1,
             "判断_移动型单位": False},
            {"type": "AI_Z科技旗帜ai", "Data_主属性": {"ref": ""},
             "掉落物_碎片1": {"asset": "掉落物_Z科技旗帜碎片1"}, "掉落物_碎片2": {"asset": "掉落物_Z科技旗帜碎片2"},
             "掉落物_碎片3": {"asset": "掉落物_Z科技旗帜碎片3"}, "掉落物_碎片4": {"asset": "掉落物_Z科技旗帜碎片4"},
             "音效_受伤": ["zombie/flag_hit.wav"], "音效_死亡": ["zombie/flag_fall.wav"]},
            {"type": "BoxCollider", "size": [0.7, 1.8], "offset": [0, 0.9]},
        ],
        "children": [{"name": "身体", "components": [
            {"type": "Armature", "armature": "Z科技旗帜", "animation": "stand0"}]}],
    }


SHARD_SIZES = [(0.5, 0.42), (0.2, 0.5), (0.2, 0.5), (0.24, 0.24)]


# ---- perks -------------------------------------------------------------------------------------

# (kind, picture, line): a perk takes a slot of the loadout and works for the whole battle.
PERKS = [
    ("大锅", "ui/perk_cauldron.svg", "每消灭一个占格的敌方单位，得 20 点本方资源。"),
    ("Z科技保险公司", "ui/perk_insurance.svg", "本方每失去一面旗帜，赔付 300 点本方资源。"),
    ("准备充分", "ui/perk_prepared.svg", "种在本方底线格子上的单位，防具多 25%。"),
]


def perk_template(kind):
    return {"name": "Obj_" + kind, "tag": "单位",
            "comment": "A two-player perk: chosen into the loadout, never planted; its 标签 names the perk.",
            "components": [{"type": "Data_单位主属性", "标签": kind, "判断_阵营": 1}]}


def perk_card(kind, picture, line):
    return {"template": "卡槽框", "name": "卡槽_" + kind,
            "comment": "Loadout card of the %s perk (two-player); a perk card has nothing to plant." % kind,
            "components": [{"type": "Data_卡槽", "模式_被选卡框": False, "模式_选卡框": True,
                            "资源_单位": {"asset": "Obj_" + kind}, "资源_图像": picture,
                            "资源_信息文字": kind + "\n" + line, "冷却_当前值": 0, "绿卡": True}]}


FLAG_ALMANAC = {"order": 900, "picture": "ui/almanac/ztech_flag.svg", "summary": "Z科技旗帜：双人对战里两方各插三面。",
                "description": "不会走也不会打，只会挨打。\n一方的三面旗帜都倒下，这一方就输了。", "resistance": "抗性：无"}


# ---- sounds --------------------------------------------------------------------------------------
# Recipes of sounds/synth.py; each clip's generator is seeded from its own path.

def flag_hit(rng):
    # A hollow metal pole knocked: a short low ring with a flap of cloth.
    f = 330.0
    ring = modes(0.22, [(f, 1.0, 0.07), (f * 2.3, 0.5, 0.05), (f * 4.1, 0.25, 0.03)], rng, 0.005)
    flap = envelope(biquad(noise(0.22, rng), "bandpass", 900, q=0.9), attack=0.002, decay=0.03)
    return finish(add(ring, scale(flap, 0.6)), peak=0.6)


def flag_fall(rng):
    # The flag breaks: a crack, the pole clattering down and a few shards.
    out = silence(0.7)
    mix_into(out, envelope(biquad(noise(0.1, rng), "highpass", 2200), attack=0.0005, decay=0.02))
    mix_into(out, thud(rng, 0.4, 150, 55, 900, 0.1), 0.08, gain=0.9)
    for i in range(4):
        f = rng.uniform(900, 1500)
        tink = modes(0.15, [(f, 1.0, 0.04), (f * 2.4, 0.4, 0.025)], rng, 0.01)
        mix_into(out, tink, 0.2 + i * 0.09, gain=0.4)
    return finish(out, peak=0.7)


CLIPS = {
    "zombie/flag_hit.wav": flag_hit,
    "zombie/flag_fall.wav": flag_fall,
}


def build(out):
    out.sounds(CLIPS, FROM)
    for k in range(3):
        out.svg("art/zombies/ztech_flag_%d.svg" % k, flag_svg(k), FLAG)
    for i in range(4):
        out.svg("art/zombies/ztech_flag_shard_%d.svg" % i, shard_svg(i), FLAG)
    out.svg("art/ui/almanac/ztech_flag.svg", flag_svg(0), FLAG)
    out.json("armatures/Z科技旗帜.json", flag_armature(), FLAG)
    out.json("templates/zombies/Obj_Z科技旗帜.json", flag_template(), FLAG)
    for i, size in enumerate(SHARD_SIZES):
        common.debris(out, "掉落物_Z科技旗帜碎片%d" % (i + 1), "zombies/ztech_flag_shard_%d.svg" % i, size, FLAG)
    out.almanac_entry("Z科技旗帜", FLAG_ALMANAC, FLAG)
    for name, svg in PERK_ART.items():
        out.svg("art/ui/" + name, svg, FROM)
    for kind, picture, line in PERKS:
        src = source(__file__, kind)
        out.json("templates/perks/Obj_%s.json" % kind, perk_template(kind), src)
        out.json("templates/cards/卡槽_%s.json" % kind, perk_card(kind, picture, line), src)
