"""Shared armature helpers: clips, key lists and slot edits every family uses.

An armature is bones, slots (each with its displays) and animations named state + "0"; a clip has a
duration, play_times (0 loops), fade_in, bone keys, slot keys and frame events.
"""

import copy


def anim(duration, bones, events=(), play_times=1, fade_in=0.08, slots=None, note=None):
    """A clip; events are (time, name) pairs in order."""
    a = {"duration": duration, "play_times": play_times, "fade_in": fade_in, "bones": bones}
    if note:
        a = {"_note": note, **a}
    if slots:
        a["slots"] = slots
    if events:
        a["events"] = [{"t": t, "name": n} for t, n in events]
    return a


def keys(*pairs, prop="rot"):
    """Bone keys from (t, value) pairs on one property, eased in and out up to the last."""
    return [{"t": t, prop: v, "ease": "in_out"} if i < len(pairs) - 1 else {"t": t, prop: v}
            for i, (t, v) in enumerate(pairs)]


def retime(a, factor):
    """Scales a clip's duration, keys and events by factor (0.5: twice as fast); returns it."""
    a["duration"] = round(a["duration"] * factor, 3)
    for bone in a["bones"].values():
        for key in bone:
            key["t"] = round(key["t"] * factor, 3)
    for e in a.get("events", []):
        e["t"] = round(e["t"] * factor, 3)
    return a


def slot_index(arm, name):
    return next(i for i, s in enumerate(arm["slots"]) if s["name"] == name)


def set_display(arm, slot, displays):
    arm["slots"][slot_index(arm, slot)]["displays"] = displays


def twin(arm, plain, suffix, edit=None):
    """A copy of clip plain + "0" named plain + suffix + "0", edited in place by edit."""
    a = copy.deepcopy(arm["animations"][plain + "0"])
    if edit:
        edit(a)
    arm["animations"][plain + suffix + "0"] = a


def one_shot(name, art, w, h, duration, body, hold=0.5, y=None):
    """A one-shot effect's armature: one picture on a body bone, its keys `body`, fully opaque until
    `hold` of the way, faded out by the end, where "DEATH" removes the effect."""
    bone = {"name": "body", "parent": "root"}
    if y is not None:
        bone["y"] = y
    return {"name": name, "bones": [{"name": "root"}, bone],
            "slots": [{"name": "effect", "bone": "body", "displays": [{"art": art, "w": w, "h": h}]}],
            "animations": {"play": {"duration": duration, "play_times": 1, "bones": {"body": body},
                                    "slots": {"effect": [{"t": 0, "alpha": 1}, {"t": duration * hold, "alpha": 1},
                                                         {"t": duration, "alpha": 0}]},
                                    "events": [{"t": duration, "name": "DEATH"}]}}}


def effect_template(name, armature):
    """The template of a one-shot effect drawn by armatures/effects/<armature>: it plays "play"
    over everything and goes at the clip's "DEATH"."""
    return {"name": name, "components": [
        {"type": "Armature", "armature": "effects/" + armature, "sorting_order": 1000},
        {"type": "TX_动画特效", "Data_Arm": {"ref": "."}, "动画": "play"}]}


def effect_files(out, name, armature_name, armature_doc, src):
    out.json("armatures/effects/%s.json" % armature_name, armature_doc, src)
    out.json("templates/effects/%s.json" % name, effect_template(name, armature_name), src)
