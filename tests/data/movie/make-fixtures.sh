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

# Sound-only movies as ffmpeg writes them: one short block a frame whatever the frame rate says,
# at the three MP3 rates of movies. sound-only.txt gives ffmpeg's own decoded length of each
# (samples per channel, rate).
: > "$here/sound-only.txt"
for spec in "44k 44100 2 64k" "22k 22050 1 32k" "11k 11025 1 16k"; do
    set -- $spec
    sox -n -r "$2" -c "$3" tone.wav synth 0.7 sine 300-900 vol 0.5
    ff -i tone.wav -c:a libmp3lame -b:a "$4" "$here/sound-only-$1.swf"
    samples=$(ffmpeg -nostdin -v error -i "$here/sound-only-$1.swf" -f s16le -ac 1 - | wc -c)
    echo "sound-only-$1.swf $((samples / 2)) $2" >> "$here/sound-only.txt"
done

# Video tracks: Sorenson H.263 with a key frame every fourth frame, and screen video; ffmpeg's
# own decoding of frames 0, 2 and 9 as pictures to compare with.
ff -f lavfi -i testsrc=s=64x48:r=10 -t 1 -c:v flv1 -g 4 -q:v 3 "$here/video-h263.swf"
ff -f lavfi -i testsrc=s=64x48:r=10 -t 1 -c:v flashsv "$here/video-screen.swf"
for kind in h263 screen; do
    for n in 0 2 9; do
        ff -i "$here/video-$kind.swf" -vf "select=eq(n\,$n)" -frames:v 1 "$here/video-$kind-$n.png"
    done
done
