"""The mushroom build: a cap over a stalk with a face, a spray snout for the shooters, drowsy marks
for the ones that sleep by day; the close-range flowers and the copy pinecone stand on the same
layout with pictures of their own (a flower head on a stem, a curled tail, a cone).

A row of this build has, beside the fields of plants/common.py: key (the pictures' file stem),
size, note, the cap's colours and shape, the face's colours and eyes, snout, sleeps, attack
timing, extra_anims, unit (values), ai and ai_fields (behaviour), and hand-drawn overrides
(cap_art, face_art, face_sleep_art, almanac_art).
"""

import json

from plants import common
from writer import source


def cap_svg(k):
    """The cap, 200 x 130, with the kind's spots and extras."""
    if "cap_art" in k:
        return k["cap_art"]
    c, edge, spot = k["cap"], k["cap_edge"], k["spot"]
    shape = k.get("cap_shape", "dome")
    if shape == "tall":
        body = '<path d="M20 120 Q30 4 100 4 Q170 4 180 120 Q100 132 20 120 Z"'
    elif shape == "flat":
        body = '<path d="M4 112 Q20 40 100 36 Q180 40 196 112 Q100 126 4 112 Z"'
    else:
        body = '<path d="M8 112 Q8 10 100 8 Q192 10 192 112 Q100 128 8 112 Z"'
    parts = [body + ' fill="%s" stroke="%s" stroke-width="6" stroke-linejoin="round"/>' % (c, edge)]
    for (x, y, r) in k.get("spots", [(62, 56, 14), (128, 40, 11), (150, 82, 12), (94, 88, 9)]):
        parts.append('<circle cx="%d" cy="%d" r="%d" fill="%s"/>' % (x, y, r, spot))
    parts += k.get("cap_extra", [])
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="200" height="130" viewBox="0 0 200 130">\n'
            '  <!-- %s cap -->\n  ' % k["key"] + "\n  ".join(parts) + "\n</svg>\n")


def face_svg(k, asleep):
    if asleep and "face_sleep_art" in k:
        return k["face_sleep_art"]
    if "face_art" in k:
        return k["face_art"]
    stalk, edge = k["stalk"], k["stalk_edge"]
    parts = ['<path d="M18 10 Q8 100 30 104 L90 104 Q112 100 102 10 Z" fill="%s" stroke="%s" '
             'stroke-width="5" stroke-linejoin="round"/>' % (stalk, edge)]
    if asleep:
        parts += ['<path d="M34 48 Q44 56 54 48" stroke="#1a0e04" stroke-width="5" fill="none" stroke-linecap="round"/>',
                  '<path d="M66 48 Q76 56 86 48" stroke="#1a0e04" stroke-width="5" fill="none" stroke-linecap="round"/>',
                  '<ellipse cx="60" cy="76" rx="7" ry="5" fill="#1a0e04"/>']
    else:
        eye = k.get("eyes", "round")
        if eye == "angry":
            parts += ['<circle cx="44" cy="50" r="8" fill="#1a0e04"/>', '<circle cx="76" cy="50" r="8" fill="#1a0e04"/>',
                      '<path d="M30 34 L56 44 M90 34 L64 44" stroke="#1a0e04" stroke-width="6" stroke-linecap="round"/>',
                      '<path d="M44 80 Q60 70 76 80" stroke="#1a0e04" stroke-width="5" fill="none" stroke-linecap="round"/>']
        elif eye == "scared":
            parts += ['<ellipse cx="44" cy="46" rx="10" ry="13" fill="#ffffff" stroke="#1a0e04" stroke-width="4"/>',
                      '<ellipse cx="76" cy="46" rx="10" ry="13" fill="#ffffff" stroke="#1a0e04" stroke-width="4"/>',
                      '<circle cx="46" cy="50" r="5" fill="#1a0e04"/>', '<circle cx="78" cy="50" r="5" fill="#1a0e04"/>',
                      '<path d="M46 82 Q52 76 58 82 Q64 88 70 82 Q74 78 78 82" stroke="#1a0e04" stroke-width="4" '
                      'fill="none" stroke-linecap="round"/>']
        else:
            parts += ['<circle cx="44" cy="46" r="8" fill="#1a0e04"/>', '<circle cx="76" cy="46" r="8" fill="#1a0e04"/>',
                      '<circle cx="46" cy="43" r="2.5" fill="#ffffff"/>', '<circle cx="78" cy="43" r="2.5" fill="#ffffff"/>',
                      '<path d="M46 70 Q60 82 74 70" stroke="#1a0e04" stroke-width="5" stroke-linecap="round" fill="none"/>']
        parts += k.get("face_extra", [])
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="120" height="110" viewBox="0 0 120 110">\n  ' +
            "\n  ".join(parts) + "\n</svg>\n")


def snout_svg(k):
    """The spray snout or cannon the shooters puff from, 120 x 80, pointing right."""
    c, edge = k["cap"], k["cap_edge"]
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="120" height="80" viewBox="0 0 120 80">\n'
            '  <path d="M6 22 L96 10 Q114 10 114 40 Q114 70 96 70 L6 58 Z" fill="%s" stroke="%s" stroke-width="6" '
            'stroke-linejoin="round"/>\n  <ellipse cx="106" cy="40" rx="8" ry="20" fill="#1a0e1a"/>\n</svg>\n' % (c, edge))


def almanac_svg(k):
    if "almanac_art" in k:
        return k["almanac_art"]
    inner_cap = cap_svg(k).split("\n", 2)[2].rsplit("</svg>", 1)[0]
    inner_face = face_svg(k, False).split("\n", 1)[1].rsplit("</svg>", 1)[0]
    snout = ""
    if k.get("snout"):
        snout = '<g transform="translate(128 96) scale(0.55)">%s</g>' % snout_svg(k).split("\n", 1)[1].rsplit("</svg>", 1)[0]
    if k.get("face_on_top"):
        # A flower: the stem first, its head over it.
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" viewBox="0 0 200 200">\n'
                '  <circle cx="100" cy="100" r="96" fill="%s"/>\n'
                '  <g transform="translate(24 70) scale(0.76 0.95)">%s</g>\n'
                '  <g transform="translate(40 14) scale(1.0)">%s</g>\n</svg>\n' %
                (k["almanac_bg"], inner_cap, inner_face))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" viewBox="0 0 200 200">\n'
            '  <circle cx="100" cy="100" r="96" fill="%s"/>\n'
            '  %s\n  <g transform="translate(58 92) scale(0.72)">%s</g>\n'
            '  <g transform="translate(24 30) scale(0.76)">%s</g>\n</svg>\n' %
            (k["almanac_bg"], snout, inner_face, inner_cap))


def bob(duration, amount=0.06):
    return [{"t": 0, "sy": 1, "ease": "in_out"}, {"t": duration / 2, "sy": 1 + amount, "y": 0.02, "ease": "in_out"},
            {"t": duration, "sy": 1}]


def mushroom_armature(k):
    s = k["size"]
    slots = [
        {"name": "脸", "bone": "身", "displays": [
            {"art": "plants/%s_face.svg" % k["key"], "w": 0.42 * s * k.get("face_w", 1), "h": 0.4 * s * k.get("face_h", 1),
             "y": k.get("face_y", 0.2 * k.get("face_h", 1)) * s}]},
    ]
    if k.get("sleeps", True):
        slots[0]["displays"].append({"art": "plants/%s_face_sleep.svg" % k["key"], "w": 0.42 * s, "h": 0.4 * s,
                                     "y": 0.2 * s})
    if k.get("snout"):
        slots.append({"name": "喷口", "bone": "身", "displays": [
            {"art": "plants/%s_snout.svg" % k["key"], "w": 0.5 * s, "h": 0.33 * s, "x": 0.36 * s, "y": 0.24 * s}]})
    slots += [
        {"name": "菇盖", "bone": "盖", "displays": [
            {"art": "plants/%s_cap.svg" % k["key"], "w": 0.8 * s * k.get("cap_w", 1), "h": 0.52 * s * k.get("cap_h", 1),
             "y": 0.2 * s}]},
        {"name": "睡意", "bone": "盖", "display": -1, "displays": [
            {"shape": "polygon", "points": [[0, 0], [0.16, 0], [0, -0.14], [0.16, -0.14]], "color": "#00000000",
             "outline": "#3a4a8a", "outline_width": 0.035, "x": 0.35 * s, "y": 0.55 * s}]},
    ]
    awake = {"脸": [{"t": 0, "display": 0}], "睡意": [{"t": 0, "display": -1}]}
    anims = {
        "stand0": {"duration": 1.4, "play_times": 0, "fade_in": 0.15, "slots": awake, "bones": {"盖": bob(1.4)}}}
    sleep = {
        "sj0": {"_note": "Asleep by day.", "duration": 2.4, "play_times": 0, "fade_in": 0.2,
                "slots": {"脸": [{"t": 0, "display": 1}],
                          "睡意": [{"t": 0, "display": 0, "alpha": 0}, {"t": 1.2, "alpha": 1}, {"t": 2.4, "alpha": 0}]},
                "bones": {"身": [{"t": 0, "sy": 1, "ease": "in_out"}, {"t": 1.2, "sy": 0.94, "ease": "in_out"},
                                {"t": 2.4, "sy": 1}]}},
        "xl0": {"duration": 0.6, "play_times": 1, "fade_in": 0.05, "slots": awake,
                "bones": {"身": [{"t": 0, "sy": 0.9}, {"t": 0.3, "sy": 1.12}, {"t": 0.6, "sy": 1}]},
                "events": [{"t": 0.6, "name": "XL_END"}]},
    }
    if k.get("sleeps", True):
        anims.update(sleep)
    a = k.get("attack", {"duration": 0.7, "at": 0.4})
    events = [{"t": a["at"], "name": "ATTACK"}, {"t": a["duration"], "name": "ATTACK_END"}]
    if "yw" in a:
        events.insert(0, {"t": a["yw"], "name": "YW"})
    anims["attack0"] = {"_note": "The wind-up squashes the cap; the puff comes at ATTACK.", "duration": a["duration"],
                        "play_times": 1, "fade_in": 0.05, "slots": awake,
                        "bones": {"盖": [{"t": 0, "sy": 1, "sx": 1}, {"t": a["at"] - 0.1, "sy": 0.85, "sx": 1.1},
                                        {"t": a["at"], "sy": 1.12, "sx": 0.94}, {"t": a["duration"], "sy": 1, "sx": 1}],
                                  "身": [{"t": 0, "x": 0}, {"t": a["at"] - 0.1, "x": -0.05 * s}, {"t": a["at"], "x": 0.04 * s},
                                        {"t": a["duration"], "x": 0}]},
                        "events": events}
    if k.get("stand_low"):
        # Lowered at rest; "stand_mz" holds it raised.
        anims["stand0"]["bones"]["身"] = [{"t": 0, "sy": 0.7}]
    for name, extra in k.get("extra_anims", {}).items():
        extra = json.loads(json.dumps(extra))
        extra.setdefault("slots", awake)
        anims[name] = extra
    if k.get("face_on_top"):
        # A flower's head sits on its stem: drawn last.
        slots = [x for x in slots if x["name"] != "脸"] + [x for x in slots if x["name"] == "脸"]
    if not k.get("sleeps", True):
        # A plant that never sleeps has no drowsy marks to hide.
        slots = [x for x in slots if x["name"] != "睡意"]
        anims = json.loads(json.dumps(anims))
        for a in anims.values():
            a.get("slots", {}).pop("睡意", None)
    return {"name": k["kind"], "_note": k.get("armature_note") or "Feet at the origin; %s." % k["note"],
            "bones": [{"name": "root"}, {"name": "身", "parent": "root"}, {"name": "盖", "parent": "身", "y": k.get("cap_y", 0.38) * s}],
            "slots": slots, "animations": anims}


def unit_template(k):
    """The template of a plant on this build: its box scales with its size."""
    s = k["size"]
    unit = common.unit(k["kind"], hp=k.get("hp", 300), height=0.9 * s, **k["unit"])
    ai = {"type": k["ai"], "Data_主属性": {"ref": "."}}
    ai.update(k["ai_fields"])
    collider = k.get("collider", ((0.6 * s, 0.8 * s), (0, 0.4 * s)))
    return common.template(k, unit, ai, collider, k.get("children", []))


def complete(k):
    """A row's card and almanac fields that follow from its picture key."""
    k.setdefault("cd", (2, k.get("cooldown", 7.5)))
    k.setdefault("info", k.get("card_text"))
    k.setdefault("picture", "ui/almanac/%s.svg" % k["key"])
    a = k["almanac"]
    if isinstance(a, tuple):
        k["almanac"] = a = dict(order=a[0], summary=a[1], description=a[2])
    a.setdefault("picture", k["picture"])
    return k


def build_kinds(out, kinds, module_file):
    """Every file of each row: cap, faces, snout, almanac picture, armature, template, card, entry."""
    for k in map(complete, kinds):
        src = source(module_file, k["kind"])
        key = k["key"]
        out.svg("art/plants/%s_cap.svg" % key, cap_svg(k), src)
        out.svg("art/plants/%s_face.svg" % key, face_svg(k, False), src)
        if k.get("sleeps", True):
            out.svg("art/plants/%s_face_sleep.svg" % key, face_svg(k, True), src)
        if k.get("snout"):
            out.svg("art/plants/%s_snout.svg" % key, snout_svg(k), src)
        out.svg("art/" + k["almanac"]["picture"], almanac_svg(k), src)
        common.kind_files(out, k, src, unit_template(k), mushroom_armature(k))
        if "effects" in k:
            k["effects"](out, src)


def flower_svg(petal, edge, centre, face=True, count=8, r=44):
    """A round flower head, 120 x 110, its petals around a face."""
    import math as m
    parts = []
    for i in range(count):
        a = 2 * m.pi * i / count
        parts.append('<ellipse cx="%.1f" cy="%.1f" rx="20" ry="12" transform="rotate(%.1f %.1f %.1f)" fill="%s" '
                     'stroke="%s" stroke-width="3"/>' % (60 + r * m.cos(a), 55 + r * m.sin(a), m.degrees(a),
                                                      60 + r * m.cos(a), 55 + r * m.sin(a), petal, edge))
    parts.append('<circle cx="60" cy="55" r="30" fill="%s" stroke="%s" stroke-width="4"/>' % (centre, edge))
    if face:
        parts += ['<circle cx="50" cy="50" r="5" fill="#1a0e04"/>', '<circle cx="70" cy="50" r="5" fill="#1a0e04"/>',
                  '<path d="M50 64 Q60 72 70 64" stroke="#1a0e04" stroke-width="4" fill="none" stroke-linecap="round"/>']
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="120" height="110" viewBox="-10 -10 140 130">\n  ' +
            "\n  ".join(parts) + "\n</svg>\n")
