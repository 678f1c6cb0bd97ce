#!/usr/bin/env bash
# Regenerates the sound fixtures of the movie tests with programs we did not write: sox makes
# the tones, Debian's ffmpeg writes the movies and decodes them for reference. Needs sox, ffmpeg
# and python3; the tests themselves need none of them.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cd "$tmp"
ff() { ffmpeg -nostdin -v error -y "$@"; }

# A mono chirp; MP3 in a sound-only movie (ffmpeg leaves placeholders in its header).
sox -n -r 22050 -c 1 chirp22.wav synth 0.8 sine 200-3000 vol 0.5
ff -i chirp22.wav -c:a libmp3lame -b:a 32k "$here/mp3-sound.swf"
ff -i "$here/mp3-sound.swf" -f s16le -ac 1 -ar 44100 "$here/mp3-sound.ref"

# The same kind of sound beside a small picture track: ffmpeg writes a true header then.
sox -n -r 22050 -c 1 chirp22v.wav synth 0.5 sine 500-1500 vol 0.5
ff -f lavfi -i color=c=red:s=32x24:r=12 -i chirp22v.wav -t 0.5 -c:v flv1 -c:a libmp3lame -b:a 32k "$here/mp3-video.swf"
ff -i "$here/mp3-video.swf" -map 0:a -f s16le -ac 1 -ar 44100 "$here/mp3-video.ref"

# ADPCM: ffmpeg puts it only in FLV files. The packets are kept as they are (each a length,
# 4 bytes little-endian, then the packet) for the tests to place in movies of their own; the
# reference is ffmpeg's decoding of the FLV file.
flv_packets() {
    python3 - "$1" "$2" <<'PY'
import struct, sys
data = open(sys.argv[1], 'rb').read()
pos = struct.unpack('>I', data[5:9])[0] + 4
out = bytearray()
while pos + 11 <= len(data):
    kind = data[pos]
    size = int.from_bytes(data[pos + 1:pos + 4], 'big')
    body = data[pos + 11:pos + 11 + size]
    if kind == 8 and size > 1:
        packet = body[1:]  # after the FLV sound format byte
        out += struct.pack('<I', len(packet)) + packet
    pos += 11 + size + 4
open(sys.argv[2], 'wb').write(out)
PY
}
sox -n -r 11025 -c 1 chirp11.wav synth 0.8 sine 150-2500 vol 0.6
ff -i chirp11.wav -c:a adpcm_swf -f flv adpcm-mono.flv
flv_packets adpcm-mono.flv "$here/adpcm-mono-11k.packets"
ff -i adpcm-mono.flv -f s16le -ac 1 -ar 44100 "$here/adpcm-mono-11k.ref"

sox -n -r 22050 -c 2 tones22.wav synth 0.4 sine 440 sine 1300 vol 0.5
ff -i tones22.wav -c:a adpcm_swf -f flv adpcm-stereo.flv
flv_packets adpcm-stereo.flv "$here/adpcm-stereo-22k.packets"
ff -i adpcm-stereo.flv -f s16le -ac 2 -ar 44100 "$here/adpcm-stereo-22k.ref"
