"""Placeholder voices for cutscene lines until recordings exist: a short, quiet murmur of a few soft syllables
per line, pitched by the speaker, so that a voiced line is heard as one without passing for speech.

A level's generator lists its voiced lines and calls `write_voices`, which writes one WAV per line into
content/audio/vo/ and enters each line's key in the dialogue table of every language bank of the level
("<bank>_ENG", "_ITA", "_DEU", "_ESP"; the rest of each bank is left as it stands). Every language hears the
same placeholder. `voice_track` gives the timeline track that plays the lines.
"""
import json
import math
import os
import struct
import wave

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
AUDIO = os.path.join(ROOT, "content", "audio")
LANGUAGES = ("ENG", "ITA", "DEU", "ESP")
RATE = 22050
LOUDNESS = 0.12  # of full scale: well under the music and the blows

# Per speaker colour of the subtitles: the voice event and key folder the game's own lines use, and the
# murmur's pitch in Hz.
SPEAKERS = {
    "quab": ("event:/Voice/Quab_VOX", "QUAB", 130.0),
    "orvanel": ("event:/Voice/Orvanel_VOX", "ORVANEL", 190.0),
}
NPC = ("event:/Voice/NPCs_VOX", "NPCs", 240.0)


def speaker(colour):
    return SPEAKERS.get(colour, NPC)


def key_of(text_id, colour):
    return speaker(colour)[1] + "/" + text_id


def file_of(text_id):
    return "vo/" + text_id + ".wav"


def murmur(pitch, seconds, seed):
    """Soft syllables with short gaps: each a sine with a gentle rise and fall, the pitch wandering a little
    from one to the next."""
    samples = []
    n = int(seconds * RATE)
    syllable = int(0.18 * RATE)
    gap = int(0.06 * RATE)
    i, k = 0, seed
    while i < n:
        k = (k * 1103515245 + 12345) & 0x7FFFFFFF
        f = pitch * (0.9 + 0.25 * (k % 1000) / 1000.0)
        length = min(syllable, n - i)
        for j in range(length):
            env = math.sin(math.pi * j / length) ** 2
            samples.append(LOUDNESS * env * math.sin(2 * math.pi * f * j / RATE))
        i += length
        pause = min(gap, n - i)
        samples += [0.0] * pause
        i += pause
    return samples


def write_wav(path, samples):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767)) for s in samples))


def write_voices(bank, lines):
    """`lines`: [(sentence ID, speaker colour, seconds)]. Writes each line's clip (a little shorter than its
    subtitle) and its key in the level's language banks."""
    table = {}
    for n, (text_id, colour, seconds) in enumerate(lines):
        write_wav(os.path.join(AUDIO, file_of(text_id)),
                  murmur(speaker(colour)[2], max(0.3, seconds - 0.6), 7919 * (n + 1)))
        table[key_of(text_id, colour)] = file_of(text_id)
    for lang in LANGUAGES:
        path = os.path.join(AUDIO, "banks", "%s_%s.json" % (bank, lang))
        data = {}
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                data = json.load(f)
        data.setdefault("dialogue", {}).update(table)
        with open(path, "w", encoding="utf-8") as f:
            f.write(json.dumps(data, indent=1, ensure_ascii=False) + "\n")


def voice_track(lines, name="Voices"):
    """The dialogue track of a timeline: [(start, seconds, sentence ID, speaker colour)], each line cut when
    its clip ends."""
    return {"type": "AudioTableTrack", "name": name, "clips": [
        {"start": start, "duration": seconds, "asset": "AudioTablePlayable",
         "data": {"eventName": speaker(colour)[0], "audioKey": key_of(text_id, colour), "stopType": 0}}
        for start, seconds, text_id, colour in lines]}
