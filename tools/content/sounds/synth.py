"""Sound synthesis from the standard library: noise bursts, pitched sweeps, simple resonators and
envelopes, mixed and written as mono 16-bit 22050 Hz WAV.

A clip is a recipe: a function of a random generator returning samples in -1..1. Each family
module lists its clips in CLIPS (path under assets/sounds/ -> recipe); the writer seeds every
clip's generator from its own path, so a run writes the same bytes every time and changing one
clip never changes another.
"""

import io
import math
import struct
import wave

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


def thud(rng, seconds, f0, f1, cut, decay):
    boom = envelope(tone(seconds, f0, freq_end=f1, curve=0.5), attack=0.002, decay=decay)
    dirt = envelope(biquad(noise(seconds, rng), "lowpass", cut), attack=0.001, decay=decay * 0.6)
    return add(boom, scale(dirt, 0.7))


def brass(seconds, freq, rng):
    # A filtered sawtooth swelling in: close enough to a horn section at this size.
    saw = add(tone(seconds, freq, shape="saw", vibrato=0.004, vib_rate=5.5),
              tone(seconds, freq * 1.003, shape="saw"))
    return biquad(saw, "lowpass", 1400, q=0.9)


def bubbles(seconds, rng, count, f_lo, f_hi):
    out = silence(seconds)
    for _ in range(count):
        at = rng.uniform(0.0, seconds * 0.8)
        f = rng.uniform(f_lo, f_hi)
        blip = envelope(tone(0.05, f, freq_end=f * 1.8), attack=0.003, decay=0.015)
        mix_into(out, blip, at, gain=rng.uniform(0.3, 0.8))
    return out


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
