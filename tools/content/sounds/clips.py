#!/usr/bin/env python3
"""Synthesises the game's sound effects and music loops into assets/sounds/.

Every clip is built from noise bursts, pitched sweeps, simple resonators and envelopes, and written as
mono 16-bit 22050 Hz WAV. Each clip has its own random generator seeded from its name, so a run writes
the same bytes every time and changing one clip never changes another.

    python3 tools/gen_sounds.py [--out DIR]
"""

import io
import math
import os
import random
import struct
import sys
import wave
import zlib

from writer import source

FROM = source(__file__)

RATE = 22050
TAU = 2.0 * math.pi


# ---- building blocks -------------------------------------------------------------------------

def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def mix_into(dst, src, at=0.0, gain=1.0, wrap=False):
    """Adds src into dst starting at `at` seconds; with wrap, what runs past the end continues at the
    start (that is how the music loops join without a seam)."""
    start = int(round(at * RATE))
    n = len(dst)
    for i, s in enumerate(src):
        j = start + i
        if j >= n:
            if not wrap:
                break
            j %= n
        dst[j] += s * gain
    return dst


def tone(seconds, freq, shape="sine", freq_end=None, curve=1.0, vibrato=0.0, vib_rate=5.0, jitter=0.0, rng=None):
    """An oscillator whose pitch glides from freq to freq_end (curve > 1 lingers near the start)."""
    n = int(round(seconds * RATE))
    out = [0.0] * n
    phase = 0.0
    wobble = 0.0
    f_end = freq if freq_end is None else freq_end
    for i in range(n):
        x = i / max(1, n - 1)
        f = freq + (f_end - freq) * (x ** curve)
        if vibrato:
            f *= 1.0 + vibrato * math.sin(TAU * vib_rate * i / RATE)
        if jitter and rng is not None:
            wobble = wobble * 0.995 + rng.uniform(-1.0, 1.0) * jitter * 0.005
            f *= 1.0 + wobble
        phase += f / RATE
        p = phase % 1.0
        if shape == "sine":
            v = math.sin(TAU * p)
        elif shape == "tri":
            v = 4.0 * abs(p - 0.5) - 1.0
        elif shape == "saw":
            v = 2.0 * p - 1.0
        elif shape == "square":
            v = 1.0 if p < 0.5 else -1.0
        else:
            raise ValueError(shape)
        out[i] = v
    return out


def noise(seconds, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(int(round(seconds * RATE)))]


def envelope(sig, attack=0.002, decay=None, hold=0.0, release=0.0):
    """Linear attack, optional hold, then exponential decay (time constant `decay`) and a linear
    release over the last `release` seconds."""
    n = len(sig)
    a = max(1, int(attack * RATE))
    h = int(hold * RATE)
    r = int(release * RATE)
    out = [0.0] * n
    for i in range(n):
        if i < a:
            g = i / a
        elif decay is not None and i >= a + h:
            g = math.exp(-(i - a - h) / (decay * RATE))
        else:
            g = 1.0
        if r and i >= n - r:
            g *= (n - i) / r
        out[i] = sig[i] * g
    return out


def shape_env(sig, points):
    """Piecewise-linear gain through (time, gain) points."""
    out = [0.0] * len(sig)
    k = 0
    for i in range(len(sig)):
        t = i / RATE
        while k + 1 < len(points) - 1 and t > points[k + 1][0]:
            k += 1
        (t0, g0), (t1, g1) = points[k], points[min(k + 1, len(points) - 1)]
        if t1 <= t0:
            g = g1
        else:
            x = min(1.0, max(0.0, (t - t0) / (t1 - t0)))
            g = g0 + (g1 - g0) * x
        out[i] = sig[i] * g
    return out


def biquad(sig, kind, freq, q=0.707, freq_end=None):
    """RBJ biquad filter (lowpass, highpass or bandpass); the centre may glide to freq_end."""
    out = [0.0] * len(sig)
    x1 = x2 = y1 = y2 = 0.0
    n = len(sig)
    coeffs = None
    for i, x in enumerate(sig):
        if coeffs is None or (freq_end is not None and i % 32 == 0):
            f = freq if freq_end is None else freq + (freq_end - freq) * i / max(1, n - 1)
            f = min(max(f, 20.0), RATE * 0.45)
            w = TAU * f / RATE
            cw, sw = math.cos(w), math.sin(w)
            alpha = sw / (2.0 * q)
            if kind == "lowpass":
                b0, b1, b2 = (1 - cw) / 2, 1 - cw, (1 - cw) / 2
            elif kind == "highpass":
                b0, b1, b2 = (1 + cw) / 2, -(1 + cw), (1 + cw) / 2
            elif kind == "bandpass":
                b0, b1, b2 = alpha, 0.0, -alpha
            else:
                raise ValueError(kind)
            a0, a1, a2 = 1 + alpha, -2 * cw, 1 - alpha
            coeffs = (b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0)
        c0, c1, c2, d1, d2 = coeffs
        y = c0 * x + c1 * x1 + c2 * x2 - d1 * y1 - d2 * y2
        x2, x1, y2, y1 = x1, x, y1, y
        out[i] = y
    return out


def add(*sigs):
    n = max(len(s) for s in sigs)
    out = [0.0] * n
    for s in sigs:
        for i, v in enumerate(s):
            out[i] += v
    return out


def scale(sig, g):
    return [v * g for v in sig]


def modes(seconds, partials, rng=None, detune=0.0):
    """A struck resonator: a sum of decaying sines, each given as (freq, gain, decay seconds)."""
    out = [0.0] * int(round(seconds * RATE))
    for f, g, d in partials:
        if rng is not None and detune:
            f *= 1.0 + rng.uniform(-detune, detune)
        ph = rng.uniform(0, TAU) if rng is not None else 0.0
        for i in range(len(out)):
            t = i / RATE
            out[i] += g * math.exp(-t / d) * math.sin(TAU * f * t + ph)
    return out


def pluck(seconds, freq, bright=0.5, decay=0.6):
    """A soft mallet-like note: a few harmonics, the upper ones dying faster."""
    parts = [(freq, 1.0, decay), (freq * 2.0, 0.35 * bright, decay * 0.45),
             (freq * 3.0, 0.15 * bright, decay * 0.3), (freq * 4.01, 0.08 * bright, decay * 0.2)]
    return envelope(modes(seconds, parts), attack=0.004, release=min(0.05, seconds * 0.3))


def finish(sig, peak=0.8, fade=0.004, loop=False):
    """Normalises to a peak, rounds off the ends against clicks (not for loops) and converts to 16-bit."""
    top = max(1e-9, max(abs(v) for v in sig))
    sig = [v * peak / top for v in sig]
    if not loop:
        # A decayed tail below hearing only costs bytes.
        floor = peak * 0.002
        end = len(sig)
        while end > 1 and abs(sig[end - 1]) < floor:
            end -= 1
        sig = sig[:min(len(sig), end + int(0.01 * RATE))]
        f = max(1, int(fade * RATE))
        for i in range(min(f, len(sig))):
            sig[-1 - i] *= i / f
        lead = max(1, int(0.0005 * RATE))
        for i in range(min(lead, len(sig))):
            sig[i] *= i / lead
    return sig


def note_freq(name):
    """'A4' -> 440 Hz; sharps as 'C#5'."""
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = names[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        semis += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        semis -= 1
        rest = rest[1:]
    octave = int(rest)
    return 440.0 * 2.0 ** ((semis + 12 * (octave - 4)) / 12.0)


# ---- the clips -------------------------------------------------------------------------------

def shoot_pea(rng):
    body = envelope(tone(0.1, 520, freq_end=170, curve=0.6), attack=0.001, decay=0.025)
    puff = envelope(biquad(noise(0.1, rng), "lowpass", 1800), attack=0.001, decay=0.008)
    return finish(add(body, scale(puff, 0.5)), peak=0.6)


def shoot_gatling(rng):
    # Shorter and higher than the pea's puff: it fires several times a second.
    body = envelope(tone(0.07, 700, freq_end=260, curve=0.6), attack=0.001, decay=0.016)
    click = envelope(biquad(noise(0.07, rng), "highpass", 2500), attack=0.0005, decay=0.004)
    return finish(add(body, scale(click, 0.4)), peak=0.5)


def shoot_split(rng):
    # Two puffs a hair apart: one out of each mouth.
    out = silence(0.16)
    mix_into(out, shoot_pea(rng), 0.0, gain=0.8)
    mix_into(out, envelope(tone(0.1, 430, freq_end=150, curve=0.6), attack=0.001, decay=0.025), 0.05, gain=0.6)
    return finish(out, peak=0.6)


def godfather_buff(rng):
    # A low rising chord with a shimmer: a blessing, not a shot.
    seconds = 0.6
    out = silence(seconds)
    for i, n in enumerate(("C3", "G3", "E4")):
        f = note_freq(n)
        mix_into(out, shape_env(tone(seconds - 0.08 * i, f, freq_end=f * 1.06, shape="tri"),
                                [(0, 0), (0.05, 1), (0.35, 0.7), (seconds - 0.08 * i, 0)]), 0.08 * i, gain=0.5)
    shimmer = shape_env(biquad(noise(seconds, rng), "highpass", 6000), [(0, 0), (0.2, 0.6), (seconds, 0)])
    return finish(add(out, scale(shimmer, 0.2)), peak=0.6)


def hit_pea(rng, variant):
    cut = (900, 1200, 750)[variant]
    thump_f = (170, 150, 190)[variant]
    splat = envelope(biquad(noise(0.13, rng), "lowpass", cut, q=1.2), attack=0.001, decay=0.028 + 0.006 * variant)
    wet = envelope(biquad(noise(0.13, rng), "bandpass", 2400 + 500 * variant, q=3.0), attack=0.002, decay=0.012)
    thump = envelope(tone(0.13, thump_f, freq_end=60), attack=0.001, decay=0.03)
    return finish(add(splat, scale(wet, 0.6), scale(thump, 0.7)), peak=0.7)


def hit_cone(rng):
    body = modes(0.16, [(410, 1.0, 0.035), (1090, 0.6, 0.025), (1730, 0.35, 0.018), (2650, 0.2, 0.012)], rng, 0.01)
    click = envelope(biquad(noise(0.16, rng), "bandpass", 3000, q=1.0), attack=0.0005, decay=0.004)
    return finish(add(body, scale(click, 0.8)), peak=0.7)


def hit_bucket(rng):
    f = 520.0
    ring = modes(0.3, [(f, 1.0, 0.12), (f * 2.76, 0.7, 0.08), (f * 5.40, 0.45, 0.05), (f * 8.93, 0.25, 0.03),
                       (f * 1.52, 0.3, 0.09)], rng, 0.004)
    click = envelope(biquad(noise(0.3, rng), "highpass", 2500), attack=0.0005, decay=0.005)
    return finish(add(ring, scale(click, 0.9)), peak=0.7)


def hit_helmet(rng):
    # A padded shell: a dull plastic knock, lower and shorter than the cone.
    body = modes(0.14, [(260, 1.0, 0.03), (700, 0.5, 0.02), (1240, 0.25, 0.012)], rng, 0.01)
    click = envelope(biquad(noise(0.14, rng), "bandpass", 1800, q=1.2), attack=0.0005, decay=0.005)
    return finish(add(body, scale(click, 0.6)), peak=0.7)


def hit_glass(rng):
    # A pane: a bright ring with a tick on top.
    f = 1850.0
    ring = modes(0.22, [(f, 1.0, 0.06), (f * 1.93, 0.6, 0.04), (f * 3.1, 0.35, 0.03)], rng, 0.006)
    tick = envelope(biquad(noise(0.22, rng), "highpass", 4000), attack=0.0003, decay=0.003)
    return finish(add(ring, scale(tick, 0.8)), peak=0.6)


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


def bite(rng, variant):
    out = silence(0.2)
    gap = (0.07, 0.06, 0.08)[variant]
    for k, at in enumerate((0.0, gap)):
        teeth = envelope(biquad(noise(0.09, rng), "bandpass", 1800 + 400 * variant - 300 * k, q=1.5),
                         attack=0.002, decay=0.018)
        crunch = envelope(biquad(noise(0.09, rng), "lowpass", 500), attack=0.002, decay=0.03)
        mix_into(out, add(teeth, scale(crunch, 0.8)), at, gain=1.0 if k == 0 else 0.8)
    return finish(out, peak=0.75)


def gulp(rng):
    out = silence(0.32)
    blob = envelope(tone(0.18, 420, freq_end=130, curve=0.7), attack=0.004, decay=0.06)
    throat = envelope(biquad(noise(0.18, rng), "bandpass", 350, q=4.0), attack=0.01, decay=0.05)
    mix_into(out, add(blob, scale(throat, 0.6)))
    mix_into(out, envelope(tone(0.12, 260, freq_end=90), attack=0.004, decay=0.04), 0.17, gain=0.7)
    return finish(out, peak=0.7)


def groan(rng, variant):
    # A buzzing throat through two vowel formants, the pitch sagging as the breath runs out.
    seconds = (0.48, 0.44, 0.52, 0.46)[variant]
    base = (92, 78, 105, 86)[variant]
    vowel = ((620, 1050), (520, 900), (700, 1200), (450, 800))[variant]
    src = tone(seconds, base, shape="saw", freq_end=base * 0.8, vibrato=0.02, vib_rate=6 + variant,
               jitter=1.0, rng=rng)
    breath = scale(noise(seconds, rng), 0.15)
    voiced = add(src, breath)
    f1 = biquad(voiced, "bandpass", vowel[0], q=5.0)
    f2 = biquad(voiced, "bandpass", vowel[1], q=6.0, freq_end=vowel[1] * 0.85)
    low = biquad(voiced, "lowpass", 300)
    body = add(scale(f1, 2.5), scale(f2, 1.8), scale(low, 0.3))
    # Rasp: the voice flutters at half its pitch, as a rough throat does.
    body = [v * (0.75 + 0.25 * math.sin(TAU * base * 0.5 * i / RATE)) for i, v in enumerate(body)]
    # Saturating the peaky formant pulses makes the growl fuller at the same peak level.
    top = max(abs(v) for v in body)
    body = [math.tanh(2.5 * v / top) for v in body]
    mean = sum(body) / len(body)
    body = [v - mean for v in body]
    return finish(shape_env(body, [(0, 0), (0.08, 1.0), (seconds * 0.6, 0.8), (seconds, 0)]), peak=0.7)


def thud(rng, seconds, f0, f1, cut, decay):
    boom = envelope(tone(seconds, f0, freq_end=f1, curve=0.5), attack=0.002, decay=decay)
    dirt = envelope(biquad(noise(seconds, rng), "lowpass", cut), attack=0.001, decay=decay * 0.6)
    return add(boom, scale(dirt, 0.7))


def paper_rip(rng):
    # Paper torn apart: a few rasping bursts of band-limited noise.
    sig = silence(0.35)
    for i in range(4):
        burst = envelope(biquad(noise(0.09, rng), "bandpass", rng.uniform(2500, 4200), q=1.5), attack=0.004,
                         decay=0.03)
        mix_into(sig, burst, at=i * 0.07 + rng.uniform(0, 0.02), gain=rng.uniform(0.6, 1.0))
    return finish(sig, peak=0.6)


def rage(rng):
    # An angry roar: a rough low tone rising, with breath noise over it.
    voice = shape_env(tone(0.7, 120, "saw", freq_end=190, vibrato=0.04, vib_rate=11, jitter=0.02, rng=rng),
                      [(0, 0), (0.08, 1.0), (0.5, 0.8), (0.7, 0)])
    breath = shape_env(biquad(noise(0.7, rng), "bandpass", 900, q=0.9), [(0, 0), (0.1, 0.6), (0.7, 0)])
    return finish(add(biquad(voice, "lowpass", 1400), scale(breath, 0.5)), peak=0.7)


def fall(rng):
    out = silence(0.45)
    mix_into(out, thud(rng, 0.35, 95, 40, 700, 0.08))
    mix_into(out, thud(rng, 0.2, 120, 55, 900, 0.04), 0.13, gain=0.55)
    return finish(out, peak=0.8)


def limb_drop(rng):
    return finish(thud(rng, 0.22, 180, 80, 1400, 0.035), peak=0.6)


def head_drop(rng):
    out = silence(0.3)
    mix_into(out, thud(rng, 0.18, 150, 70, 1000, 0.04))
    mix_into(out, thud(rng, 0.12, 170, 90, 1200, 0.02), 0.14, gain=0.4)
    return finish(out, peak=0.65)


def plant(rng, variant):
    soil = envelope(biquad(noise(0.2, rng), "lowpass", 900 + 300 * variant, q=1.0), attack=0.002, decay=0.04)
    pat = envelope(tone(0.2, 140 + 25 * variant, freq_end=65), attack=0.002, decay=0.05)
    leaf = envelope(biquad(noise(0.2, rng), "bandpass", 3500, q=2.0), attack=0.01, decay=0.02)
    return finish(add(soil, pat, scale(leaf, 0.25)), peak=0.7)


def shovel(rng):
    scrape = shape_env(biquad(noise(0.25, rng), "bandpass", 900, q=2.0, freq_end=2600),
                       [(0, 0), (0.03, 1.0), (0.17, 0.6), (0.25, 0)])
    tink = modes(0.25, [(1850, 0.5, 0.05), (4100, 0.25, 0.03)])
    return finish(add(scrape, tink), peak=0.6)


def sun_collect(rng):
    out = silence(0.48)
    for at, n in ((0.0, "C6"), (0.07, "G6")):
        f = note_freq(n)
        bell = modes(0.4, [(f, 1.0, 0.18), (f * 2.0, 0.4, 0.09), (f * 3.0, 0.2, 0.05), (f * 4.2, 0.12, 0.03)])
        mix_into(out, envelope(bell, attack=0.002), at)
    return finish(out, peak=0.55)


def button(rng):
    click = envelope(biquad(noise(0.05, rng), "bandpass", 2500, q=2.0), attack=0.0005, decay=0.004)
    blip = envelope(tone(0.05, 1900, freq_end=1500), attack=0.001, decay=0.008)
    return finish(add(click, scale(blip, 0.6)), peak=0.5)


def pause(rng):
    out = silence(0.22)
    for at, f in ((0.0, 880), (0.09, 587)):
        mix_into(out, envelope(biquad(tone(0.12, f, shape="square"), "lowpass", 2200), attack=0.003, decay=0.04), at)
    return finish(out, peak=0.45)


def select_card(rng):
    tick = envelope(tone(0.09, 1320, shape="tri", freq_end=1500), attack=0.001, decay=0.02)
    snap = envelope(biquad(noise(0.09, rng), "highpass", 3000), attack=0.0005, decay=0.003)
    return finish(add(tick, scale(snap, 0.5)), peak=0.5)


def cant_afford(rng):
    out = silence(0.32)
    for at in (0.0, 0.16):
        buzz = biquad(tone(0.13, 110, shape="square"), "bandpass", 700, q=1.2)
        mix_into(out, envelope(buzz, attack=0.004, hold=0.08, release=0.03), at)
    return finish(out, peak=0.5)


def wave_siren(rng):
    seconds = 2.0
    # Two rise-and-fall sweeps of a siren, with a warbling second voice a fifth above.
    n = int(seconds * RATE)
    out = [0.0] * n
    ph1 = ph2 = 0.0
    for i in range(n):
        t = i / RATE
        cycle = (t % 1.0)
        sweep = math.sin(math.pi * cycle) ** 1.5
        f = 420 + 520 * sweep
        ph1 += f / RATE
        ph2 += f * 1.5 / RATE
        p1, p2 = ph1 % 1.0, ph2 % 1.0
        v = (4 * abs(p1 - 0.5) - 1) + 0.35 * (4 * abs(p2 - 0.5) - 1)
        trem = 0.85 + 0.15 * math.sin(TAU * 9 * t)
        out[i] = v * trem
    out = biquad(out, "lowpass", 3000)
    drum = silence(seconds)
    for at in (0.0, 1.0):
        mix_into(drum, thud(rng, 0.4, 80, 40, 500, 0.12), at)
    body = add(out, scale(drum, 0.8))
    return finish(shape_env(body, [(0, 0), (0.05, 1), (1.85, 1), (2.0, 0)]), peak=0.75)


def brass(seconds, freq, rng):
    # A filtered sawtooth swelling in: close enough to a horn section at this size.
    saw = add(tone(seconds, freq, shape="saw", vibrato=0.004, vib_rate=5.5),
              tone(seconds, freq * 1.003, shape="saw"))
    return biquad(saw, "lowpass", 1400, q=0.9)


def final_wave(rng):
    seconds = 1.8
    out = silence(seconds)
    for at in (0.0, 0.25, 0.5):
        mix_into(out, thud(rng, 0.35, 70, 38, 400, 0.1), at, gain=1.0)
    chord = add(*(brass(1.3, note_freq(n), rng) for n in ("D3", "F3", "A3", "D4")))
    chord = shape_env(chord, [(0, 0), (0.15, 1.0), (0.9, 0.9), (1.3, 0)])
    mix_into(out, chord, 0.5, gain=0.35)
    return finish(out, peak=0.8)


def victory(rng):
    seconds = 2.5
    out = silence(seconds)
    seq = [(0.0, "C5"), (0.15, "E5"), (0.3, "G5"), (0.45, "C6"), (0.75, "G5"), (0.9, "C6")]
    for at, n in seq:
        mix_into(out, pluck(0.5, note_freq(n), bright=0.8, decay=0.25), at, gain=0.8)
    for n in ("C5", "E5", "G5", "C6"):
        mix_into(out, pluck(1.3, note_freq(n), bright=0.6, decay=0.5), 1.2, gain=0.5)
    bass = envelope(tone(1.3, note_freq("C3")), attack=0.01, decay=0.45, release=0.1)
    mix_into(out, bass, 1.2, gain=0.6)
    return finish(out, peak=0.75)


def defeat(rng):
    seconds = 2.35
    out = silence(seconds)
    for at, n in ((0.0, "G4"), (0.35, "F#4"), (0.7, "F4")):
        mix_into(out, pluck(0.45, note_freq(n), bright=0.3, decay=0.3), at, gain=0.8)
    long_note = shape_env(tone(1.3, note_freq("E4"), shape="tri", vibrato=0.012, vib_rate=5),
                          [(0, 0), (0.05, 1), (0.85, 0.6), (1.3, 0)])
    mix_into(out, long_note, 1.05, gain=0.6)
    for n in ("E2", "B2"):
        low = shape_env(tone(1.3, note_freq(n), shape="tri"), [(0, 0), (0.1, 1), (1.3, 0)])
        mix_into(out, low, 1.05, gain=0.4)
    return finish(out, peak=0.75)


def ready_set_plant(rng):
    out = silence(1.45)
    for at, n, length in ((0.0, "G4", 0.35), (0.5, "C5", 0.35), (1.0, "G5", 0.45)):
        f = note_freq(n)
        beep = add(tone(length, f, shape="tri"), scale(tone(length, f * 2), 0.2))
        mix_into(out, envelope(beep, attack=0.005, hold=length * 0.5, decay=length * 0.3, release=0.03), at)
    return finish(out, peak=0.6)


def mower(rng):
    seconds = 1.5
    n = int(seconds * RATE)
    out = [0.0] * n
    phase = 0.0
    for i in range(n):
        t = i / RATE
        rpm = 22 + 18 * min(1.0, t / 0.35)  # pulls the cord, then runs
        phase += rpm / RATE
        p = phase % 1.0
        # Each firing is a sharp pulse that rings down before the next one.
        out[i] = math.exp(-p * 4.0) * (1.0 if int(phase) % 2 == 0 else 0.8) + 0.25 * math.sin(TAU * 3.0 * phase)
    # The pulses are all positive: the highpass takes out the offset they leave.
    out = biquad(biquad(out, "lowpass", 900, q=1.5), "highpass", 45)
    out = add(out, scale(biquad(noise(seconds, rng), "bandpass", 1500, q=0.7), 0.12))
    return finish(shape_env(out, [(0, 0), (0.05, 1), (1.3, 1), (1.5, 0)]), peak=0.7)


def bubbles(seconds, rng, count, f_lo, f_hi):
    out = silence(seconds)
    for _ in range(count):
        at = rng.uniform(0.0, seconds * 0.8)
        f = rng.uniform(f_lo, f_hi)
        blip = envelope(tone(0.05, f, freq_end=f * 1.8), attack=0.003, decay=0.015)
        mix_into(out, blip, at, gain=rng.uniform(0.3, 0.8))
    return out


def splash(rng):
    seconds = 0.4
    burst = shape_env(biquad(noise(seconds, rng), "bandpass", 1200, q=0.8, freq_end=500),
                      [(0, 0), (0.01, 1), (0.1, 0.5), (seconds, 0)])
    return finish(add(burst, scale(bubbles(seconds, rng, 10, 500, 1200), 0.6)), peak=0.7)


def explosion(rng):
    seconds = 0.72
    boom = envelope(tone(seconds, 95, freq_end=38, curve=0.5), attack=0.002, decay=0.2)
    roar = envelope(biquad(noise(seconds, rng), "lowpass", 2200, q=0.8, freq_end=300), attack=0.002, decay=0.2)
    rumble = envelope(biquad(noise(seconds, rng), "lowpass", 250), attack=0.01, decay=0.3)
    crack = envelope(biquad(noise(seconds, rng), "highpass", 2000), attack=0.0005, decay=0.02)
    mixed = [math.tanh(1.6 * v) for v in add(scale(boom, 0.6), scale(roar, 2.0), scale(rumble, 2.5),
                                             scale(crack, 0.5))]
    return finish(mixed, peak=0.85)


def freeze(rng):
    seconds = 0.4
    out = silence(seconds)
    for k in range(7):
        f = 2600 - 180 * k + rng.uniform(-40, 40)
        mix_into(out, modes(0.2, [(f, 1.0, 0.06), (f * 2.3, 0.3, 0.03)]), 0.03 * k, gain=0.5)
    hiss = shape_env(biquad(noise(seconds, rng), "highpass", 5000), [(0, 0), (0.02, 1), (seconds, 0)])
    return finish(add(out, scale(hiss, 0.35)), peak=0.55)


def poison(rng):
    seconds = 0.4
    fizz = shape_env(biquad(noise(seconds, rng), "bandpass", 2200, q=1.0), [(0, 0), (0.04, 0.6), (seconds, 0)])
    bub = bubbles(seconds, rng, 14, 250, 600)
    return finish(add(scale(fizz, 0.5), bub), peak=0.6)


def music_loop(rng, bars, beats_per_bar, bpm, chords, melody, bass_pattern, pad_gain):
    """Renders a loop whose length is exactly `bars` bars; every note's tail wraps to the start."""
    beat = 60.0 / bpm
    seconds = bars * beats_per_bar * beat
    out = silence(seconds)
    for bar, chord in enumerate(chords):
        t0 = bar * beats_per_bar * beat
        root = note_freq(chord[0])
        for b, step in enumerate(bass_pattern):
            if step:
                mix_into(out, envelope(tone(beat * 1.8, root / 2), attack=0.01, decay=beat * 0.9), t0 + b * beat,
                         gain=0.5, wrap=True)
        # Arpeggio in eighth notes across the chord's tones.
        for k in range(beats_per_bar * 2):
            n = chord[(0, 1, 2, 1)[k % 4]]
            mix_into(out, pluck(beat * 1.5, note_freq(n), bright=0.4, decay=beat * 0.6), t0 + k * beat / 2,
                     gain=0.22, wrap=True)
        if pad_gain:
            for n in chord:
                pad = shape_env(tone(beats_per_bar * beat, note_freq(n), shape="tri"),
                                [(0, 0), (0.3, 1), (beats_per_bar * beat - 0.2, 1), (beats_per_bar * beat, 0)])
                mix_into(out, biquad(pad, "lowpass", 900), t0, gain=pad_gain, wrap=True)
    for at_beat, n, length in melody:
        mix_into(out, pluck(length * beat + 0.4, note_freq(n), bright=0.7, decay=length * beat * 0.5 + 0.15),
                 at_beat * beat, gain=0.38, wrap=True)
    return finish(out, peak=0.45, loop=True)


def day_loop(rng):
    # 120 bpm, four bars of four: I - vi - IV - V in C, a light mallet tune on top. 8 s exactly.
    chords = [("C4", "E4", "G4"), ("A3", "C4", "E4"), ("F3", "A3", "C4"), ("G3", "B3", "D4")]
    melody = [(0, "E5", 1), (1, "G5", 1), (2, "A5", 1.5), (3.5, "G5", 0.5),
              (4, "E5", 1), (5, "C5", 1), (6, "D5", 2),
              (8, "C5", 1), (9, "F5", 1), (10, "A5", 1), (11, "G5", 1),
              (12, "F5", 1), (13, "E5", 1), (14, "D5", 2)]
    return music_loop(rng, 4, 4, 120, chords, melody, [1, 0, 1, 0], pad_gain=0.0)


def menu_loop(rng):
    # A slow waltz at 90 bpm, four bars of three: Am - F - C - G with a soft pad. 8 s exactly.
    chords = [("A3", "C4", "E4"), ("F3", "A3", "C4"), ("C4", "E4", "G4"), ("G3", "B3", "D4")]
    melody = [(0, "E5", 2), (2, "C5", 1), (3, "A4", 2), (5, "C5", 1),
              (6, "G5", 2), (8, "E5", 1), (9, "D5", 3)]
    return music_loop(rng, 4, 3, 90, chords, melody, [1, 0, 0], pad_gain=0.05)


# ---- walking zombies: casters, knight, pharaoh, turtle rider -----------------------------------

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
# ---- night mushrooms, close strikes and hitscan shooters ---------------------------------------

def puff(rng):
    # A soft breathy pop: the small spray and timid mushrooms' spore.
    air = envelope(biquad(noise(0.16, rng), "bandpass", 900, q=1.2, freq_end=500), attack=0.004, decay=0.05)
    body = envelope(tone(0.12, 260, freq_end=120, curve=0.7), attack=0.002, decay=0.04)
    return finish(add(scale(air, 0.8), scale(body, 0.5)), peak=0.5)


def revenge(rng):
    # A low, hard thump with a rising whine: it only fires when a mushroom falls.
    body = envelope(tone(0.3, 140, freq_end=60, curve=0.6), attack=0.002, decay=0.12)
    whine = envelope(tone(0.25, 400, freq_end=900, curve=1.4), attack=0.01, decay=0.1)
    return finish(add(body, scale(whine, 0.3)), peak=0.7)


def spray(rng):
    # A long hiss of spores along the row.
    hiss = shape_env(biquad(noise(0.6, rng), "bandpass", 1400, q=0.8, freq_end=700),
                     [(0, 0), (0.05, 1), (0.4, 0.7), (0.6, 0)])
    return finish(hiss, peak=0.45)


def zap(rng):
    # A crackling electric snap.
    crack = envelope(biquad(noise(0.25, rng), "highpass", 3000), attack=0.0005, decay=0.05)
    buzz = envelope(tone(0.25, 120, shape="square", jitter=0.3, rng=rng), attack=0.001, decay=0.08)
    return finish(add(crack, scale(buzz, 0.35)), peak=0.6)


def thwack(rng):
    # A close strike: a short wooden knock.
    return finish(thud(rng, 0.14, 320, 140, 2400, 0.035), peak=0.65)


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


def night_loop(rng):
    # 80 bpm, four bars of four in A minor, low and sparse: Am - Dm - F - E. 12 s exactly.
    chords = [("A3", "C4", "E4"), ("D3", "F3", "A3"), ("F3", "A3", "C4"), ("E3", "G#3", "B3")]
    melody = [(0, "E5", 2), (2, "C5", 1), (3, "B4", 1), (4, "A4", 3),
              (8, "C5", 2), (10, "D5", 1), (11, "E5", 1), (12, "B4", 4)]
    return music_loop(rng, 4, 4, 80, chords, melody, [1, 0, 0, 0], pad_gain=0.06)
# ---- the lobbed family -----------------------------------------------------------------------

def lob(rng):
    # A melon heaved up: a soft swing of air and a creak of the catapult.
    swing = shape_env(biquad(noise(0.28, rng), "bandpass", 500, q=0.9, freq_end=1500), [(0, 0), (0.08, 1.0), (0.28, 0)])
    creak = envelope(tone(0.12, 260, shape="saw", freq_end=180), attack=0.005, decay=0.04)
    return finish(add(swing, scale(biquad(creak, "lowpass", 1200), 0.4)), peak=0.55)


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
# ---- ranged shooters: thorns, magic, cannons, frog, pomegranate, sniper, burst, cosmic ----

def shoot_thorn(rng):
    # A dry, thin whip: three of them a volley.
    whip = envelope(biquad(noise(0.09, rng), "bandpass", 3200, q=2.5, freq_end=1800), attack=0.001, decay=0.03)
    return finish(add(whip, scale(envelope(tone(0.06, 900, freq_end=500), attack=0.001, decay=0.02), 0.3)), peak=0.5)


def tail_swipe(rng):
    # A heavy whoosh sweeping downward.
    whoosh = shape_env(biquad(noise(0.35, rng), "bandpass", 900, q=1.2, freq_end=300),
                       [(0, 0), (0.08, 1), (0.35, 0)])
    return finish(add(whoosh, scale(envelope(tone(0.2, 140, freq_end=70), attack=0.01, decay=0.08), 0.6)), peak=0.7)


def shoot_magic(rng):
    # A bright sparkle that rises.
    out = silence(0.25)
    for i, n in enumerate(("E5", "B5", "E6")):
        f = note_freq(n)
        mix_into(out, envelope(tone(0.12, f, freq_end=f * 1.1, shape="tri"), attack=0.002, decay=0.05), 0.03 * i, gain=0.5)
    return finish(out, peak=0.5)


def shoot_magic_big(rng):
    # The rose's big shot: the sparkle over a low bloom.
    out = silence(0.4)
    mix_into(out, shoot_magic(rng), 0.0, gain=0.8)
    mix_into(out, envelope(tone(0.35, note_freq("A3"), freq_end=note_freq("E4"), shape="tri"), attack=0.01, decay=0.15), 0.0, gain=0.6)
    return finish(out, peak=0.6)


def shoot_cannon(rng):
    # A deep pop with a breath of smoke.
    boom = envelope(tone(0.18, 220, freq_end=60, curve=0.5), attack=0.001, decay=0.06)
    smoke = envelope(biquad(noise(0.2, rng), "lowpass", 1200), attack=0.003, decay=0.07)
    return finish(add(boom, scale(smoke, 0.5)), peak=0.7)


def shoot_frog(rng):
    # A wet croak-spit.
    croak = envelope(tone(0.12, 180, shape="saw", freq_end=320, vibrato=0.1, vib_rate=40), attack=0.003, decay=0.04)
    spit = envelope(biquad(noise(0.06, rng), "highpass", 2000), attack=0.001, decay=0.015)
    return finish(add(croak, scale(spit, 0.5)), peak=0.55)


def pomegranate_chatter(rng):
    # Noisy chatter: short random syllables.
    out = silence(0.45)
    for i in range(5):
        f = rng.uniform(300, 700)
        mix_into(out, envelope(tone(0.07, f, shape="saw", freq_end=f * rng.uniform(0.7, 1.3)), attack=0.004, decay=0.03),
                 0.08 * i, gain=0.4)
    return finish(out, peak=0.55)


def sniper_shot(rng):
    # A sharp crack and a short ring.
    crack = envelope(biquad(noise(0.05, rng), "highpass", 1500), attack=0.0005, decay=0.012)
    ring = envelope(tone(0.3, 1400, freq_end=1200), attack=0.001, decay=0.1)
    return finish(add(crack, scale(ring, 0.25)), peak=0.7)


def burst_blast(rng):
    # A fiery pop: louder and shorter than a bomb.
    boom = envelope(tone(0.5, 120, freq_end=40, curve=0.5), attack=0.002, decay=0.18)
    crackle = envelope(biquad(noise(0.5, rng), "bandpass", 1800, q=0.8), attack=0.002, decay=0.15)
    return finish(add(boom, scale(crackle, 0.7)), peak=0.8)


def jam_click(rng):
    # A dry click and a sputter: the gun jammed.
    click = envelope(biquad(noise(0.03, rng), "highpass", 3000), attack=0.0005, decay=0.008)
    out = silence(0.3)
    mix_into(out, click, 0.0)
    mix_into(out, envelope(biquad(noise(0.2, rng), "lowpass", 800), attack=0.01, decay=0.06), 0.06, gain=0.5)
    return finish(out, peak=0.5)


def cosmic_shot(rng, big):
    # A zappy sweep; the big one lower and longer.
    f0, f1, secs = (1800, 300, 0.35) if big else (1400, 600, 0.18)
    zap = envelope(tone(secs, f0, shape="square", freq_end=f1, curve=0.7), attack=0.002, decay=secs / 3)
    return finish(biquad(zap, "lowpass", 4000), peak=0.5 if not big else 0.65)


CLIPS = {
    "plants/shoot_pea.wav": shoot_pea,
    "plants/shoot_gatling.wav": shoot_gatling,
    "plants/shoot_split.wav": shoot_split,
    "plants/godfather_buff.wav": godfather_buff,
    "projectile/hit_pea1.wav": lambda r: hit_pea(r, 0),
    "projectile/hit_pea2.wav": lambda r: hit_pea(r, 1),
    "projectile/hit_pea3.wav": lambda r: hit_pea(r, 2),
    "projectile/hit_cone.wav": hit_cone,
    "projectile/hit_bucket.wav": hit_bucket,
    "projectile/hit_fire.wav": hit_fire,
    "projectile/hit_helmet.wav": hit_helmet,
    "projectile/hit_glass.wav": hit_glass,
    "zombie/bite1.wav": lambda r: bite(r, 0),
    "zombie/bite2.wav": lambda r: bite(r, 1),
    "zombie/bite3.wav": lambda r: bite(r, 2),
    "zombie/gulp.wav": gulp,
    "zombie/groan1.wav": lambda r: groan(r, 0),
    "zombie/groan2.wav": lambda r: groan(r, 1),
    "zombie/groan3.wav": lambda r: groan(r, 2),
    "zombie/groan4.wav": lambda r: groan(r, 3),
    "zombie/fall.wav": fall,
    "zombie/limb_drop.wav": limb_drop,
    "zombie/head_drop.wav": head_drop,
    "zombie/paper_rip.wav": paper_rip,
    "zombie/rage.wav": rage,
    "ui/plant1.wav": lambda r: plant(r, 0),
    "ui/plant2.wav": lambda r: plant(r, 1),
    "ui/shovel.wav": shovel,
    "ui/sun_collect.wav": sun_collect,
    "ui/button.wav": button,
    "ui/pause.wav": pause,
    "ui/select_card.wav": select_card,
    "ui/cant_afford.wav": cant_afford,
    "ui/wave_siren.wav": wave_siren,
    "ui/final_wave.wav": final_wave,
    "ui/victory.wav": victory,
    "ui/defeat.wav": defeat,
    "ui/ready_set_plant.wav": ready_set_plant,
    "field/mower.wav": mower,
    "field/splash.wav": splash,
    "field/explosion.wav": explosion,
    "field/freeze.wav": freeze,
    "field/poison.wav": poison,
    "music/day_loop.wav": day_loop,
    "music/menu_loop.wav": menu_loop,
    # walking zombies: casters, knight, pharaoh, turtle rider
    "zombie/magic_bang.wav": magic_bang,
    "zombie/supernova_cast.wav": supernova_cast,
    "zombie/zray_beam.wav": zray_beam,
    "zombie/sword_slash.wav": sword_slash,
    "zombie/pharaoh_chant.wav": pharaoh_chant,
    "zombie/stone_hit.wav": stone_hit,
    "zombie/coffin_land.wav": coffin_land,
    "zombie/coffin_break.wav": coffin_break,
    "zombie/spear_thrust.wav": spear_thrust,
    # night mushrooms, close strikes and hitscan shooters
    "plants/puff.wav": puff,
    "plants/revenge.wav": revenge,
    "plants/spray.wav": spray,
    "plants/zap.wav": zap,
    "plants/thwack.wav": thwack,
    "plants/sting.wav": sting,
    "plants/chill.wav": chill,
    "plants/mangosteen.wav": mangosteen,
    "plants/pinecone_copy.wav": pinecone_copy,
    "music/night_loop.wav": night_loop,
    # the lobbed family
    "plants/lob.wav": lob,
    "projectile/hit_melon1.wav": lambda r: hit_melon(r, 0),
    "projectile/hit_melon2.wav": lambda r: hit_melon(r, 1),
    "projectile/missile.wav": missile,
    # ranged shooters
    "plants/shoot_thorn.wav": shoot_thorn,
    "plants/tail_swipe.wav": tail_swipe,
    "plants/shoot_magic.wav": shoot_magic,
    "plants/shoot_magic_big.wav": shoot_magic_big,
    "plants/shoot_cannon.wav": shoot_cannon,
    "plants/shoot_frog.wav": shoot_frog,
    "plants/pomegranate_chatter.wav": pomegranate_chatter,
    "plants/sniper_shot.wav": sniper_shot,
    "plants/burst_blast.wav": burst_blast,
    "plants/jam_click.wav": jam_click,
    "plants/cosmic_shot.wav": lambda r: cosmic_shot(r, False),
    "plants/cosmic_shot_big.wav": lambda r: cosmic_shot(r, True),
}


# ---- walking zombies: boxer, glutton, slime, ninja, disco ------------------------------------

def punch(rng, variant):
    # A glove on a stem: a padded low smack with a short slap on top.
    smack = thud(rng, 0.16, (150, 130)[variant], 60, 1100, 0.03)
    slap = envelope(biquad(noise(0.16, rng), "bandpass", (1500, 1250)[variant], q=1.4), attack=0.001, decay=0.01)
    return finish(add(smack, scale(slap, 0.7)), peak=0.75)


def swallow(rng):
    # One big gulp, longer and lower than the bite's.
    out = silence(0.5)
    blob = envelope(tone(0.3, 300, freq_end=80, curve=0.6), attack=0.006, decay=0.1)
    throat = envelope(biquad(noise(0.3, rng), "bandpass", 260, q=4.0), attack=0.02, decay=0.08)
    mix_into(out, add(blob, scale(throat, 0.7)))
    mix_into(out, envelope(tone(0.15, 200, freq_end=70), attack=0.004, decay=0.05), 0.3, gain=0.6)
    return finish(out, peak=0.75)


def heal(rng):
    # A rising shimmer of three notes.
    out = silence(0.45)
    for i, f in enumerate((660, 880, 1100)):
        mix_into(out, envelope(tone(0.2, f, vibrato=0.01), attack=0.01, decay=0.07), i * 0.1, gain=0.6)
    return finish(out, peak=0.55)


def slime_splat(rng):
    # A wet collapse: a low bloop and a spread of squelch.
    out = silence(0.45)
    mix_into(out, envelope(tone(0.25, 220, freq_end=70, curve=0.6), attack=0.004, decay=0.08))
    mix_into(out, envelope(biquad(noise(0.35, rng), "lowpass", 700, q=2.0), attack=0.01, decay=0.09), 0.04, gain=0.8)
    return finish(out, peak=0.7)


def slash(rng):
    # A blade through the air: a quick high swish.
    sw = shape_env(biquad(noise(0.18, rng), "bandpass", 2500, q=1.2, freq_end=5200), [(0, 0), (0.05, 1.0), (0.18, 0)])
    return finish(sw, peak=0.6)


def ninja_jump(rng):
    # A push-off thump and a rising whoosh.
    out = silence(0.35)
    mix_into(out, thud(rng, 0.12, 140, 70, 900, 0.03))
    mix_into(out, shape_env(biquad(noise(0.25, rng), "bandpass", 700, q=1.0, freq_end=2400),
                            [(0, 0), (0.1, 0.8), (0.25, 0)]), 0.05)
    return finish(out, peak=0.6)


def disco_summon(rng):
    # A short funky stab: a chord on a pulse, with a sweep up.
    out = silence(0.7)
    for f in (note_freq("C4"), note_freq("E4"), note_freq("G4"), note_freq("Bb4")):
        mix_into(out, envelope(tone(0.5, f, shape="square"), attack=0.005, decay=0.15), 0, gain=0.18)
        mix_into(out, envelope(tone(0.3, f * 2, shape="square"), attack=0.005, decay=0.08), 0.35, gain=0.12)
    mix_into(out, shape_env(biquad(noise(0.4, rng), "bandpass", 500, q=1.5, freq_end=4000),
                            [(0, 0), (0.3, 0.5), (0.4, 0)]), 0.1)
    return finish(biquad(out, "lowpass", 5000), peak=0.6)


CLIPS.update({
    "zombie/punch1.wav": lambda r: punch(r, 0),
    "zombie/punch2.wav": lambda r: punch(r, 1),
    "zombie/swallow.wav": swallow,
    "zombie/heal.wav": heal,
    "zombie/slime_splat.wav": slime_splat,
    "zombie/slash.wav": slash,
    "zombie/ninja_jump.wav": ninja_jump,
    "zombie/disco_summon.wav": disco_summon,
})



# ---- walking zombies: gunner, vaulter, miner, caravan ----------------------------------------

def gunfire(rng):
    # A short burst of three dry shots.
    sig = silence(0.32)
    for i in range(3):
        crack = envelope(biquad(noise(0.08, rng), "bandpass", rng.uniform(1400, 1900), q=0.8), attack=0.0005,
                         decay=0.012)
        boom = envelope(tone(0.08, 140, freq_end=60), attack=0.0005, decay=0.018)
        mix_into(sig, add(crack, scale(boom, 0.8)), at=i * 0.09)
    return finish(sig, peak=0.6)


def vault(rng):
    # A whooping cry that rises as the pole swings up.
    voice = shape_env(tone(0.5, 180, "saw", freq_end=420, vibrato=0.03, vib_rate=9, jitter=0.01, rng=rng),
                      [(0, 0), (0.05, 1.0), (0.35, 0.8), (0.5, 0)])
    whoosh = shape_env(biquad(noise(0.5, rng), "bandpass", 1200, q=0.7, freq_end=2600), [(0, 0), (0.25, 0.7), (0.5, 0)])
    return finish(add(biquad(voice, "lowpass", 1600), scale(whoosh, 0.5)), peak=0.6)


def dig(rng):
    # A spade in soil: a crunchy low scrape.
    scrape = envelope(biquad(noise(0.2, rng), "lowpass", 700, q=1.1), attack=0.01, decay=0.06)
    return finish(add(scrape, scale(thud(rng, 0.2, 90, 45, 500, 0.05), 0.6)), peak=0.55)


def surface(rng):
    # Breaking out of the ground: a burst of dirt over a thump.
    out = silence(0.5)
    mix_into(out, thud(rng, 0.35, 110, 40, 900, 0.09))
    mix_into(out, envelope(biquad(noise(0.4, rng), "lowpass", 1600), attack=0.01, decay=0.12), 0.05, gain=0.6)
    return finish(out, peak=0.75)


def crush(rng):
    # A plant flattened under a wheel: crunch then a dull squash.
    out = silence(0.4)
    mix_into(out, envelope(biquad(noise(0.2, rng), "bandpass", 2200, q=1.4), attack=0.001, decay=0.04))
    mix_into(out, thud(rng, 0.3, 130, 50, 800, 0.07), 0.06, gain=0.8)
    return finish(out, peak=0.7)


def tyre_burst(rng):
    # A bang, then the air hissing out.
    out = silence(0.9)
    mix_into(out, envelope(add(noise(0.1, rng), tone(0.1, 90, freq_end=40)), attack=0.0005, decay=0.02))
    mix_into(out, shape_env(biquad(noise(0.8, rng), "highpass", 3000), [(0, 0), (0.05, 0.5), (0.8, 0)]), 0.08)
    return finish(out, peak=0.75)


def caravan_wreck(rng):
    # A vehicle falling apart: metal crashes and rolling debris.
    out = silence(1.0)
    mix_into(out, thud(rng, 0.5, 80, 35, 1200, 0.15))
    for i in range(4):
        ring = modes(0.25, [(rng.uniform(300, 700), 1.0, 0.06), (rng.uniform(1200, 2000), 0.5, 0.03)], rng, 0.01)
        mix_into(out, ring, at=0.1 + i * 0.16, gain=0.7 - 0.12 * i)
    return finish(out, peak=0.8)


CLIPS.update({
    "zombie/gunfire.wav": gunfire,
    "zombie/vault.wav": vault,
    "zombie/dig.wav": dig,
    "zombie/surface.wav": surface,
    "zombie/crush.wav": crush,
    "zombie/tyre_burst.wav": tyre_burst,
    "zombie/caravan_wreck.wav": caravan_wreck,
})

def wav_bytes(samples):
    frames = struct.pack("<%dh" % len(samples),
                         *(max(-32767, min(32767, int(round(v * 32767)))) for v in samples))
    buf = io.BytesIO()
    with wave.open(buf, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)
    return buf.getvalue()



# ---- two-player flag -------------------------------------------------------------------------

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


CLIPS.update({
    "zombie/flag_hit.wav": flag_hit,
    "zombie/flag_fall.wav": flag_fall,
})


def build(out):
    for name, make in CLIPS.items():
        rng = random.Random(zlib.crc32(name.encode("utf-8")))
        out.wav("sounds/" + name, wav_bytes(make(rng)), FROM)
