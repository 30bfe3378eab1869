"""The close-range plants on the mushroom layout: the scorpion weed (a sting close ahead, a
three-hit shot farther off), the ice flower (a chill pulse around it), the mangosteen flower (a
hitscan strike graded by distance) and the copy pinecone (it turns the plants near it into copies).

One row per kind in KINDS, on the build of plants/mushroom_body.py with pictures of their own: a
flower head over a stem, a curled tail, a cone and its crown.
"""

from plants.mushroom_body import build_kinds, flower_svg
from sounds.synth import add, envelope, finish, mix_into, note_freq, pluck, scale, silence, thud, tone
from writer import source

FROM = source(__file__)

PINECONE_BODY = """<svg xmlns="http://www.w3.org/2000/svg" width="120" height="110" viewBox="0 0 120 110">
  <!-- copy pinecone body: brown scales in rows, a face on the lowest ones -->
  <path d="M60 4 Q110 30 104 74 Q96 106 60 106 Q24 106 16 74 Q10 30 60 4 Z" fill="#9a5e2c" stroke="#4a2a10" stroke-width="5"/>
  <path d="M26 40 Q60 56 94 40 M20 62 Q60 80 100 62 M36 22 Q60 34 84 22" stroke="#5e3614" stroke-width="5" fill="none"/>
  <path d="M44 40 L40 58 M60 46 L60 66 M76 40 L80 58" stroke="#5e3614" stroke-width="4"/>
  <circle cx="46" cy="84" r="7" fill="#1a0e04"/><circle cx="74" cy="84" r="7" fill="#1a0e04"/>
  <circle cx="48" cy="82" r="2.2" fill="#ffffff"/><circle cx="76" cy="82" r="2.2" fill="#ffffff"/>
  <path d="M52 97 Q60 102 68 97" stroke="#1a0e04" stroke-width="4" fill="none" stroke-linecap="round"/>
</svg>
"""
PINECONE_TOP = """<svg xmlns="http://www.w3.org/2000/svg" width="200" height="130" viewBox="0 0 200 130">
  <!-- copy pinecone crown: a sprig of green needles and a mirrored twin-arrow mark -->
  <path d="M100 124 L70 40 M100 124 L100 20 M100 124 L130 40 M100 124 L50 70 M100 124 L150 70" stroke="#3e8a3a" stroke-width="12" stroke-linecap="round"/>
  <path d="M82 104 l-14 8 l14 8 M118 104 l14 8 l-14 8" stroke="#f2e7c0" stroke-width="6" fill="none" stroke-linecap="round"/>
</svg>
"""
STEM_SVG = """<svg xmlns="http://www.w3.org/2000/svg" width="200" height="130" viewBox="0 0 200 130">
  <!-- a stem with two leaves, drawn under the flower head -->
  <path d="M100 130 Q96 70 100 10" stroke="#3e8e2e" stroke-width="14" fill="none" stroke-linecap="round"/>
  <path d="M100 100 Q60 80 30 96 Q60 116 100 100 Z M100 90 Q140 70 170 86 Q140 106 100 90 Z" fill="#5cb83a" stroke="#2f6e20" stroke-width="4"/>
</svg>
"""
SCORPION_TAIL = """<svg xmlns="http://www.w3.org/2000/svg" width="200" height="130" viewBox="0 0 200 130">
  <!-- scorpion weed: a curled, segmented tail with a violet sting over a tuft of blades -->
  <path d="M40 126 Q20 60 70 40 Q120 20 150 50 Q170 70 150 90" stroke="#3e7a24" stroke-width="18" fill="none" stroke-linecap="round"/>
  <path d="M52 74 l14 -6 M80 42 l6 12 M116 34 l-2 14 M146 52 l-12 8" stroke="#24501a" stroke-width="5"/>
  <path d="M150 90 L176 104 L148 106 Z" fill="#a04ad0" stroke="#4a1a6a" stroke-width="4" stroke-linejoin="round"/>
  <path d="M20 128 L36 84 L48 128 M150 128 L166 90 L180 128" fill="#5cb83a" stroke="#2f6e20" stroke-width="3"/>
</svg>
"""

KINDS = [
    {"kind": "毒蝎草", "key": "scorpion_weed", "ai": "AI_毒蝎草ai", "size": 1.0, "sleeps": False,
     "note": "a green weed with a curled scorpion tail; the sting poisons",
     "cap": "#5cb83a", "cap_edge": "#2f6e20", "spot": "#a0e070", "stalk": "#5cb83a", "stalk_edge": "#2f6e20",
     "almanac_bg": "#dcefc8", "cap_art": SCORPION_TAIL, "cap_w": 1.3, "cap_h": 1.6, "cap_y": 0.2,
     "face_art": flower_svg("#88c850", "#2f6e20", "#c4ec90", count=6, r=36),
     "unit": {"攻击_范围": 12, "攻击_伤害值": 18, "攻击_间隔": 0.8, "攻击_间隔上限": 1.6, "判断_身高": 1.0},
     "ai_fields": {"物体_子弹": {"asset": "BT_子弹_毒蝎草"}, "物体_BUFF": {"asset": "Tx_特效_毒蝎草Buff"},
                   "音效_攻击": ["plants/shoot_pea.wav"], "音效_近战": ["plants/sting.wav"]},
     "extra_anims": {"attack_jz0": {"_note": "The tail stabs at ATTACK_JZ.", "duration": 0.5, "play_times": 1,
                                    "fade_in": 0.05,
                                    "bones": {"盖": [{"t": 0, "rot": 0}, {"t": 0.2, "rot": 12}, {"t": 0.28, "rot": -20},
                                                    {"t": 0.5, "rot": 0}]},
                                    "events": [{"t": 0.28, "name": "ATTACK_JZ"}, {"t": 0.5, "name": "ATTACK_END"}]}},
     "price": 150, "cooldown": 7.5,
     "almanac": (308, "毒蝎草：蜇伤身前的一排僵尸并让它们中毒，远处发射三连击。",
                 "目标不到四格就用尾巴蜇，身前四格内的僵尸全部中毒；中毒的僵尸倒下时毒液四溅。\n别踩它的尾巴。"),
     "comment": "The scorpion weed: stings every enemy within 4 ahead with toxin, else a three-hit shot.",
     "card_text": "毒蝎草\n近处蜇伤一排僵尸并使其中毒，远处射出三连击。"},
    {"kind": "冰花", "key": "ice_flower", "ai": "AI_冰花ai", "size": 1.0, "sleeps": False,
     "note": "a pale-blue frosty flower on a green stem",
     "cap": "#9ad8f4", "cap_edge": "#2a6a9a", "spot": "#e8f8ff", "stalk": "#9ad8f4", "stalk_edge": "#2a6a9a",
     "almanac_bg": "#d8eef8", "cap_art": STEM_SVG, "cap_y": 0.0,
     "face_art": flower_svg("#c8ecfc", "#2a6a9a", "#9ad8f4"), "face_w": 2.2, "face_h": 2.2,
     "face_y": 0.95, "face_on_top": True, "cap_h": 1.6,
     "unit": {"攻击_范围": 14, "攻击_伤害值": 20, "攻击_间隔": 0.7, "攻击_间隔上限": 1.5, "判断_身高": 1.3},
     "ai_fields": {"物体_子弹": {"asset": "BT_子弹_冰花"}, "音效_攻击": ["plants/chill.wav"]},
     "price": 175, "cooldown": 7.5,
     "almanac": (309, "冰花：发射冰弹，每秒冻住身边三行里的僵尸。",
                 "四格之内，本行和上下两行的僵尸每秒都被冻一次，自己人不受影响。\n它的花瓣一年四季都结着霜。"),
     "comment": "The ice flower: a shooter whose pulse chills the enemies around it every second.",
     "card_text": "冰花\n发射冰弹，每秒冻住身边三行内的僵尸。"},
    {"kind": "山竹花", "key": "mangosteen_flower", "ai": "AI_山竹花ai", "size": 1.0, "sleeps": False,
     "note": "a deep-purple round fruit under a crown of green sepals; it rises to strike",
     "cap": "#5a2a5e", "cap_edge": "#2a0e2e", "spot": "#8a4a8e", "stalk": "#5a2a5e", "stalk_edge": "#2a0e2e",
     "almanac_bg": "#e8d4ea", "cap_art": STEM_SVG, "cap_y": 0.0, "cap_h": 1.5,
     "face_art": flower_svg("#4c9a2a", "#2a0e2e", "#6a3070", count=5, r=38), "face_w": 2.3, "face_h": 2.3,
     "face_y": 0.9, "face_on_top": True,
     "unit": {"攻击_范围": 8, "攻击_伤害值": 40, "攻击_间隔": 1.2, "攻击_间隔上限": 2.4, "判断_身高": 1.2},
     "ai_fields": {"音效_攻击": ["plants/mangosteen.wav"]},
     "attack": {"duration": 0.6, "at": 0.3},
     "extra_anims": {
         "qd0": {"_note": "Rising: QD when up.", "duration": 0.4, "play_times": 1, "fade_in": 0.05,
                 "bones": {"身": [{"t": 0, "sy": 0.7}, {"t": 0.4, "sy": 1.1}]}, "events": [{"t": 0.4, "name": "QD"}]},
         "stand_mz0": {"duration": 1.0, "play_times": 0, "fade_in": 0.05,
                       "bones": {"身": [{"t": 0, "sy": 1.1}, {"t": 0.5, "sy": 1.14}, {"t": 1.0, "sy": 1.1}]}},
         "sq0": {"_note": "Lowering: SQ when down.", "duration": 0.4, "play_times": 1, "fade_in": 0.05,
                 "bones": {"身": [{"t": 0, "sy": 1.1}, {"t": 0.4, "sy": 0.7}]}, "events": [{"t": 0.4, "name": "SQ"}]}},
     "stand_low": True,
     "price": 150, "cooldown": 7.5,
     "almanac": (310, "山竹花：直接击中目标，越近越疼，还会波及身旁两只僵尸。",
                 "不用子弹：两格内五倍伤害，越远越轻；目标身边的两只僵尸也挨四分之一。\n硬壳里面，是一颗火热的心。"),
     "comment": "The mangosteen flower: a hitscan strike graded by distance, splashing two next to the target.",
     "card_text": "山竹花\n直接击中僵尸，越近伤害越高，还会波及身旁的僵尸。"},
    {"kind": "复制松果", "key": "copy_pinecone", "ai": "AI_复制松果ai", "size": 1.0, "sleeps": False,
     "note": "a brown pinecone with a green sprig; its shot leaves from about 2 up",
     "cap": "#9a5e2c", "cap_edge": "#4a2a10", "spot": "#c08a50", "stalk": "#9a5e2c", "stalk_edge": "#4a2a10",
     "almanac_bg": "#efe2cc", "cap_art": PINECONE_TOP, "face_art": PINECONE_BODY, "face_w": 1.8, "face_h": 2.3, "cap_y": 0.8,
     "unit": {"攻击_范围": 14, "攻击_伤害值": 20, "攻击_间隔": 0.8, "攻击_间隔上限": 1.5},
     "ai_fields": {"物体_子弹": {"asset": "BT_子弹_复制松果"}, "音效_攻击": ["plants/pinecone_copy.wav"]},
     "extra_anims": {"redy0": {"_note": "Entering: REDY turns the plants near it into pinecones.", "duration": 1.0,
                               "play_times": 1, "fade_in": 0.05,
                               "bones": {"身": [{"t": 0, "sx": 0.4, "sy": 0.4}, {"t": 0.5, "sx": 1.15, "sy": 1.15},
                                               {"t": 1.0, "sx": 1, "sy": 1}]},
                               "events": [{"t": 0.5, "name": "REDY"}, {"t": 1.0, "name": "REDY_END"}]}},
     "price": 175, "cooldown": 30,
     "almanac": (303, "复制松果：种下时把身边的植物都变成复制松果。",
                 "四格之内、同一行和相邻两行的静止植物都会变成它的样子，新松果再去变它们身边的。\n一颗松果，一片松林。"),
     "comment": "The copy pinecone: a plain shooter that turns the stationary plants near it into copies.",
     "card_text": "复制松果\n种下时把身边的植物变成复制松果，再一个个传下去。"},
]


# ---- sounds --------------------------------------------------------------------------------------
# Recipes of sounds/synth.py; each clip's generator is seeded from its own path.

def sting(rng):
    # A thin, quick stab.
    return finish(envelope(tone(0.09, 1800, freq_end=900, curve=0.5), attack=0.0008, decay=0.02), peak=0.45)


def chill(rng):
    # A faint glassy shimmer, quiet: it comes every second.
    out = silence(0.35)
    for i, f in enumerate((1568, 2093, 2637)):
        mix_into(out, envelope(tone(0.3, f), attack=0.003, decay=0.1), 0.03 * i, gain=0.25)
    return finish(out, peak=0.3)


def mangosteen(rng):
    # A heavy, hollow pop of a hitscan hit.
    return finish(add(thud(rng, 0.18, 220, 90, 1600, 0.05),
                      scale(envelope(tone(0.1, 660, freq_end=330), attack=0.001, decay=0.03), 0.3)), peak=0.7)


def pinecone_copy(rng):
    # A rising sparkle as neighbours turn into pinecones.
    out = silence(0.5)
    for i, n in enumerate(("C5", "E5", "G5", "C6")):
        mix_into(out, pluck(0.3, note_freq(n), bright=0.6, decay=0.15), 0.08 * i, gain=0.5)
    return finish(out, peak=0.5)


CLIPS = {
    "plants/sting.wav": sting,
    "plants/chill.wav": chill,
    "plants/mangosteen.wav": mangosteen,
    "plants/pinecone_copy.wav": pinecone_copy,
}


def build(out):
    out.sounds(CLIPS, FROM)
    build_kinds(out, KINDS, __file__)
