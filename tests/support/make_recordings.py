"""Makes the tests' recordings in FOLDER. Usage: make_recordings.py FOLDER

Beside each one lies NAME.pcm: what the ffmpeg command decodes from it. The tones rise from 300 Hz
by 50 Hz a second, so that a sound tells its place in the recording.
"""

import pathlib
import random
import subprocess
import sys
from struct import pack

FOLDER = pathlib.Path(sys.argv[1])
noise = random.Random(1).randbytes


def ffmpeg(*arguments):
    subprocess.run(["ffmpeg", "-v", "fatal", "-y", *arguments], cwd=FOLDER, check=True)


def decode(name, stream="a:0"):
    ffmpeg("-i", name, "-map", f"0:{stream}", "-f", "s16le", f"{name}.pcm")


def tone(name, seconds, rate, options):
    source = f"aevalsrc=0.5*sin(2*PI*t*(300+25*t)):s={rate}:d={seconds}"
    ffmpeg("-f", "lavfi", "-i", source, *options.split(), name)
    decode(name)


def write(name, data, stream="a:0"):
    (FOLDER / name).write_bytes(data)
    if stream:
        decode(name, stream)


# FFmpeg writes neither .ra files, nor multi-rate files, nor three of the five codecs. Those are
# put together here; to a speech codec any bytes are sound.


def text(value):
    return bytes([len(value)]) + value


def audio_header(codec, weave, rate, bytes_a_second, coded, frame, rows=1, piece=0, flavour=0):
    minute = bytes_a_second * 60
    return (
        b".ra\xfd\0\4\0\0.ra4"
        + pack(">IHIHIIII", 0, 4, 0, flavour, coded, 0, minute, minute)
        + pack(">HHHHHIH", rows, frame, piece, 0, rate, 16, 1)
        + text(weave)
        + text(codec)
    )


def chunk(tag, body):
    return tag + pack(">IH", len(body) + 10, 0) + body


def data_chunk(packets):
    """Packets are (stream, milliseconds, starts a block, payload)."""
    body = b"".join(
        pack(">HHHIBB", 0, len(payload) + 12, stream, ms, 0, 2 * key) + payload
        for stream, ms, key, payload in packets
    )
    return chunk(b"DATA", pack(">II", len(packets), 0) + body)


def rm_file(headers, ms, *data):
    streams = (
        pack(">H7I", number, 0, 0, 0, 0, 0, 0, ms) + b"\0\0" + pack(">I", len(header)) + header
        for number, header in enumerate(headers)
    )
    return (
        chunk(b".RMF", bytes(8))
        + chunk(b"PROP", pack(">9IHH", 0, 0, 0, 0, 0, ms, 0, 0, 0, len(headers), 0))
        + b"".join(chunk(b"MDPR", stream) for stream in streams)
        + b"".join(map(data_chunk, data))
    )


def woven(header, blocks, rows, frame, block_ms):
    packets = [(0, i // rows * block_ms, i % rows == 0, noise(frame)) for i in range(blocks * rows)]
    return rm_file([header], blocks * block_ms, packets)


def speech(stream, seconds, packet_ms=200):
    return [(stream, ms, 1, noise(packet_ms)) for ms in range(0, seconds * 1000, packet_ms)]


FOLDER.mkdir(parents=True, exist_ok=True)
AC3 = "-c:a ac3 -b:a 48k"
tone("tone.rm", 90, 32000, AC3)
tone("short.rm", 2, 32000, AC3)
tone("tone.ac3", 6, 32000, AC3)
tone("speech.rm", 2, 8000, "-c:a real_144")
tone("video.rm", 4, 44100, "-f lavfi -i testsrc=d=4:s=160x128 -c:v rv10 -c:a ac3 -ac 2")
tone("tagged.mp3", 4, 22050, "-b:a 32k")
tone("bare.mp3", 4, 22050, "-b:a 32k -id3v2_version 0 -write_xing 0")
tone("live.rm", 2, 32000, AC3 + " -seekable 0")

SPEECH = audio_header(b"lpcJ", b"Int0", 8000, 1000, 20, 20)
DENSE = audio_header(b"28_8", b"Int4", 8000, 1900, 38, 228, rows=12)
SIPR = audio_header(b"sipr", b"sipr", 16000, 2000, 320, 320, rows=6, flavour=3) + bytes(7)
COOK = audio_header(b"cook", b"genr", 8000, 1000, 288, 288, rows=8, piece=32)
COOK += bytes(3) + pack(">IIHH", 8, 0x01000001, 256, 12)
UNKNOWN = b"not a codec's header"

write("version3.ra", b".ra\xfd" + pack(">HH8xHI4x", 3, 18, 60000, 4000) + noise(4000))
write("version4.ra", DENSE + bytes(7) + noise(228 * 12 * 3))
write("sipr.rm", woven(SIPR, 4, 6, 320, 960))
write("cook.rm", woven(COOK, 3, 8, 288, 2304))
mixed = sorted(speech(1, 3) + speech(2, 3) + speech(3, 3), key=lambda packet: packet[1])
write("rates-mixed.rm", rm_file([SIPR, UNKNOWN, SPEECH, SPEECH], 3000, mixed), "2")
write("rates-in-turn.rm", rm_file([SPEECH, SPEECH], 12000, speech(1, 12), speech(0, 12)), "1")
write("mid-frame.mp3", (FOLDER / "bare.mp3").read_bytes()[150:])
write("two-hours.rm", rm_file([SPEECH], 7200000, speech(0, 7200, packet_ms=20)), None)
write("corrupt.rm", rm_file([SPEECH], 3000, []) + b"\xff" * 4000, None)
write("random", b"?" + noise(20000), None)
(FOLDER / "complete").touch()
