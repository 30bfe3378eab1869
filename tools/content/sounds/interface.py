"""The interface's, the field's and the music's sounds: planting, the shovel, sun, buttons, cards,
the wave siren and banners, victory and defeat, the mower, splashes, blasts, frost and poison, and
the day, menu and night loops. The kinds' own clips are listed with their rows."""

import math
from functools import partial

from sounds.synth import (RATE, TAU, add, biquad, brass, bubbles, envelope, finish, mix_into, modes, music_loop,
                          noise, note_freq, pluck, scale, shape_env, silence, thud, tone)
from writer import source

FROM = source(__file__)


# ---- sounds --------------------------------------------------------------------------------------
# Recipes of sounds/synth.py; each clip's generator is seeded from its own path.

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


def night_loop(rng):
    # 80 bpm, four bars of four in A minor, low and sparse: Am - Dm - F - E. 12 s exactly.
    chords = [("A3", "C4", "E4"), ("D3", "F3", "A3"), ("F3", "A3", "C4"), ("E3", "G#3", "B3")]
    melody = [(0, "E5", 2), (2, "C5", 1), (3, "B4", 1), (4, "A4", 3),
              (8, "C5", 2), (10, "D5", 1), (11, "E5", 1), (12, "B4", 4)]
    return music_loop(rng, 4, 4, 80, chords, melody, [1, 0, 0, 0], pad_gain=0.06)


CLIPS = {
    "ui/plant1.wav": partial(plant, variant=0),
    "ui/plant2.wav": partial(plant, variant=1),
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
    "music/night_loop.wav": night_loop,
}


def build(out):
    out.sounds(CLIPS, FROM)
