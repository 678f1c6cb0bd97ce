#!/usr/bin/python3
"""Composes the program's music and writes it as movie files.

    music.py CONTENT_DIR WORK_DIR

Three background songs (song/song1.swf to song3.swf, 20 to 40 seconds) and one anthem per team
(teams/<TeamName>-him.mus, 30 to 60 seconds). Each tune is composed here from a fixed seed, every
note is synthesised by sox, the voices are mixed by sox, and ffmpeg encodes the mix as MP3 inside a
movie file with a small, slowly changing colour picture, so the file's header carries its real
length and frame count.
"""

import os
import random
import subprocess
import sys

RATE = 44100
NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
MAJOR = [0, 2, 4, 5, 7, 9, 11]
MINOR = [0, 2, 3, 5, 7, 8, 10]


def freq(midi):
    return 440.0 * 2 ** ((midi - 69) / 12.0)


class Synth:
    """Renders notes with sox, each distinct note once, and joins them into voices."""

    def __init__(self, work):
        self.work = work
        self.cache = {}
        os.makedirs(work, exist_ok=True)

    def sox(self, *args):
        guard = [] if args[0] == "-n" else ["-G"]  # mixes: keep the sum from clipping
        subprocess.run(["sox", "-R", "-q", *guard, *args], check=True)

    def note(self, instrument, midi, seconds):
        key = (instrument, midi, round(seconds, 4))
        if key in self.cache:
            return self.cache[key]
        path = os.path.join(self.work, f"n{len(self.cache)}.wav")
        d = f"{seconds:.4f}"
        head = ["-n", "-r", str(RATE), "-c", "1", "-b", "16", path]
        if midi is None:
            self.sox(*head, "trim", "0", d)
        else:
            f = f"{freq(midi):.3f}"
            release = f"{min(seconds * 0.35, 0.4):.4f}"
            effects = {
                "pluck": ["synth", d, "pluck", f, "fade", "0", d, release, "vol", "0.8"],
                "bell": ["synth", d, "sine", f, "sine", f"{freq(midi) * 2.005:.3f}", "remix", "-",
                         "fade", "0", d, f"{seconds * 0.9:.4f}", "vol", "0.6"],
                "brass": ["synth", d, "sawtooth", f, "gain", "-4", "lowpass", "1400", "lowpass", "2400",
                          "fade", "t", "0.05", d, release, "vol", "0.55"],
                "strings": ["synth", d, "sawtooth", f, "sawtooth", f"{freq(midi) * 1.004:.3f}", "remix", "-",
                            "gain", "-4", "lowpass", "1800", "fade", "h", f"{min(0.15, seconds / 3):.4f}", d, release,
                            "vol", "0.35"],
                "pad": ["synth", d, "triangle", f, "fade", "h", f"{min(0.3, seconds / 3):.4f}", d,
                        release, "vol", "0.45"],
                "bass": ["synth", d, "triangle", f, "fade", "0", d, f"{min(seconds * 0.2, 0.1):.4f}",
                         "vol", "0.9"],
                "kick": ["synth", d, "sine", "110-40", "fade", "0", d, f"{seconds * 0.9:.4f}", "vol", "0.9"],
                "snare": ["synth", d, "noise", "gain", "-4", "lowpass", "4000", "highpass", "300", "fade", "0", d,
                          f"{seconds * 0.95:.4f}", "vol", "0.4"],
                "hat": ["synth", d, "noise", "gain", "-4", "highpass", "7000", "fade", "0", d, f"{seconds * 0.97:.4f}",
                        "vol", "0.25"],
                "timpani": ["synth", d, "sine", f"{freq(midi) * 1.02:.3f}-{f}", "fade", "0", d,
                            f"{seconds * 0.9:.4f}", "vol", "0.9"],
            }[instrument]
            self.sox(*head, *effects)
        self.cache[key] = path
        return path

    def voice(self, name, instrument, notes, beat):
        """notes: (midi or None, beats); a drum voice uses 0 for a hit."""
        files = [self.note(instrument, midi, beats * beat) for midi, beats in notes]
        out = os.path.join(self.work, f"{name}.wav")
        # sox takes the inputs in order and joins them.
        self.sox(*files, out)
        return out


def scale_note(root, scale, degree):
    octave, step = divmod(degree, len(scale))
    return root + 12 * octave + scale[step]


RHYTHMS_SONG = [
    [1, 0.5, 0.5, 1, 1], [0.5, 0.5, 1, 0.5, 0.5, 1], [1.5, 0.5, 1, 1], [1, 1, 0.5, 0.5, 1],
    [0.5, 0.5, 0.5, 0.5, 2], [2, 1, 1],
]
RHYTHMS_ANTHEM = [[2, 1, 1], [1.5, 0.5, 1, 1], [1, 1, 2], [3, 1], [1, 0.5, 0.5, 2], [4]]


def melody_bar(rng, chord_degrees, rhythm, previous, scale_len):
    """One bar of melody as scale degrees: chord tones on strong beats, steps in between."""
    out = []
    pos = 0.0
    degree = previous
    for beats in rhythm:
        strong = pos == int(pos) and int(pos) % 2 == 0
        if strong or rng.random() < 0.45:
            candidates = [c + 7 * o for c in chord_degrees for o in (0, 1)]
            degree = min(candidates, key=lambda c: (abs(c - degree) + rng.random() * 2.5))
        else:
            degree += rng.choice([-1, 1, 1, -2, 2])
        degree = max(2, min(degree, 12))
        out.append((degree, beats))
        pos += beats
    return out


def compose(seed, anthem):
    rng = random.Random(seed)
    scale = MINOR if (not anthem and rng.random() < 0.3) else MAJOR
    root = 60 + rng.choice([-5, -3, -2, 0, 2, 3, 5])
    if anthem:
        progressions = [[0, 3, 4, 0], [0, 5, 3, 4], [0, 3, 0, 4], [0, 4, 5, 3]]
    else:
        progressions = [[0, 4, 5, 3], [0, 5, 3, 4], [5, 3, 0, 4], [0, 3, 4, 4], [0, 2, 3, 4]]
    verse = rng.choice(progressions)
    chorus = rng.choice([p for p in progressions if p != verse])
    rhythms = RHYTHMS_ANTHEM if anthem else RHYTHMS_SONG
    motif = [rng.choice(rhythms) for _ in range(2)]

    def section(progression, start):
        bars = []
        previous = start
        for i, chord in enumerate(progression):
            chord_degrees = [chord, chord + 2, chord + 4]
            rhythm = motif[i % 2] if i < 3 else [2, 2] if not anthem else [4]
            bar = melody_bar(rng, chord_degrees, rhythm, previous, len(scale))
            if i == len(progression) - 1 and progression is chorus:
                bar[-1] = (7 if abs(bar[-1][0] - 7) < abs(bar[-1][0]) else 0, bar[-1][1])
            bars.append((chord, bar))
            previous = bar[-1][0]
        return bars

    a = section(verse, 7)
    b = section(chorus, a[-1][1][-1][0])
    a2 = [(chord, list(bar)) for chord, bar in a]
    a2[-1] = (a2[-1][0], [(d + (1 if i == len(a2[-1][1]) - 1 else 0), beats)
                          for i, (d, beats) in enumerate(a2[-1][1])])
    form = a + a2 + b + b if anthem else a + b + a2 + b
    ending = (0, [(7, 4)])
    form.append(ending)

    lead, harmony, bass = [], [], []
    for chord, bar in form:
        for degree, beats in bar:
            lead.append((scale_note(root, scale, degree), beats))
        triad = [scale_note(root - 12, scale, chord + k) for k in (0, 2, 4)]
        if anthem:
            harmony.append((triad, 4))
            bass.append((scale_note(root - 24, scale, chord), 2))
            bass.append((scale_note(root - 24, scale, chord + 4), 2))
        else:
            harmony.append((triad, 4))
            for beat in range(4):
                bass.append((scale_note(root - 24, scale, chord + (4 if beat == 2 else 0)), 1))
    return lead, harmony, bass, len(form)


def render(synth, name, seed, anthem, tempo, out_path, colour):
    lead, harmony, bass, bars = compose(seed, anthem)
    beat = 60.0 / tempo
    tag = f"{name}-"
    voices = []
    voices.append((synth.voice(tag + "lead", "brass" if anthem else "pluck", lead, beat), "1.0"))
    if not anthem:
        voices.append((synth.voice(tag + "bell", "bell", [(m + 12, b) for m, b in lead], beat), "0.25"))
    for k in range(3):
        notes = [(triad[k], beats) for triad, beats in harmony]
        voices.append((synth.voice(tag + f"h{k}", "strings" if anthem else "pad", notes, beat), "0.5"))
    voices.append((synth.voice(tag + "bass", "bass", bass, beat), "0.8"))
    if anthem:
        drums = []
        for b in range(bars):
            drums += [(45, 1), (None, 2), (45, 0.5), (45, 0.5)] if b % 2 == 1 else [(45, 1), (None, 3)]
        voices.append((synth.voice(tag + "timp", "timpani", drums, beat), "0.6"))
    else:
        kick, snare, hat = [], [], []
        for b in range(bars - 1):
            kick += [(0, 1), (None, 1), (0, 0.5), (0, 0.5), (None, 1)]
            snare += [(None, 1), (0, 1), (None, 1), (0, 1)]
            hat += [(0, 0.5)] * 8
        kick += [(0, 4)]
        snare += [(None, 4)]
        hat += [(None, 4)]
        voices.append((synth.voice(tag + "kick", "kick", kick, beat), "0.7"))
        voices.append((synth.voice(tag + "snare", "snare", snare, beat), "0.5"))
        voices.append((synth.voice(tag + "hat", "hat", hat, beat), "0.4"))
    mix = os.path.join(synth.work, f"{name}.wav")
    args = ["-m"]
    for path, volume in voices:
        args += ["-v", f"{float(volume) * 0.35:.3f}", path]
    length = bars * 4 * beat
    synth.sox(*args, mix, "pad", "0", "1.2", "channels", "2", "reverb", "45", "50", "80", "60", "10", "-4",
              "norm", "-2", "fade", "0.05", f"{length + 1.2:.3f}", "1.2")
    duration = length + 1.2
    os.makedirs(os.path.dirname(out_path), exist_ok=True)
    subprocess.run([
        "ffmpeg", "-loglevel", "error", "-y",
        "-f", "lavfi", "-i", f"color=c={colour}:s=64x48:r=8,hue=h=t*12",
        "-i", mix, "-t", f"{duration:.3f}",
        "-map", "0:v", "-map", "1:a", "-c:v", "flv", "-b:v", "16k",
        "-c:a", "libmp3lame", "-b:a", "96k", "-ar", str(RATE),
        "-fflags", "+bitexact", "-flags:v", "+bitexact", "-flags:a", "+bitexact",
        "-f", "swf", out_path], check=True)
    return duration


SONGS = [  # (file, seed, tempo, colour card)
    ("song1.swf", 11, 124, "0x1c3a6a"),
    ("song2.swf", 23, 112, "0x2a5a3a"),
    ("song3.swf", 37, 132, "0x5a2a4a"),
]
ANTHEMS = {  # team: (seed, tempo)
    "Argentina": (101, 84), "Brazil": (102, 92), "Japan": (103, 76), "Greece": (104, 80),
    "Australia": (105, 88), "Mexico": (106, 90), "Tunisia": (107, 78), "Germany": (108, 82),
}


def main():
    content, work = sys.argv[1:3]
    synth = Synth(work)
    for name, seed, tempo, colour in SONGS:
        seconds = render(synth, name[:-4], seed, False, tempo, os.path.join(content, "song", name), colour)
        print(f"song/{name}: {seconds:.1f} s")
    for team, (seed, tempo) in ANTHEMS.items():
        seconds = render(synth, team, seed, True, tempo, os.path.join(content, "teams", f"{team}-him.mus"),
                         "0x3a2a1a")
        print(f"teams/{team}-him.mus: {seconds:.1f} s")


if __name__ == "__main__":
    main()
