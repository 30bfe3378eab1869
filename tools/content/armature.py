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
