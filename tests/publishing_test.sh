#!/bin/bash
# What a publisher relies on: checked settings, and the program's particulars on both platforms.
set -euo pipefail
cd "$(dirname "$0")/.."
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2 && exit 1; }

configure() { cmake -S . -B "$scratch/build" -DBUILD_TESTING=OFF "$@" >"$scratch/log" 2>&1; }
good=(-DCONTENT_HOST_A=a.example:8080 "-DCONTENT_HOST_B=[::1]" -DLIBRARY_SITE_HOST=books.example
    -DCONTACT_ADDRESS=me@a.example)
configure "${good[@]}" || fail "good settings were refused: $(cat "$scratch/log")"
grep -q '"http://books.example/"' "$scratch/build/generated/publisher.h" || fail "a setting was lost"
for bad in CONTENT_HOST_A=http://a.example CONTENT_HOST_A=a.example:70000 CONTENT_HOST_B= \
    'CONTENT_HOST_B=a"b' LIBRARY_SITE_HOST=a.example:80 CONTACT_ADDRESS=nobody; do
    configure "${good[@]}" "-D$bad" && fail "$bad was accepted"
    grep -q "${bad%%=*} is" "$scratch/log" || fail "no clear message for $bad"
done

desktop-file-validate resources/sermon-player.desktop

# One image of 100 x 150, one plane, 24 bits; the last 150 rows of 16 bytes are its mask.
[[ $(od -An -tx1 -j4 -N10 resources/portrait.ico) == " 01 00 64 96 00 00 01 00 18 00" ]] ||
    fail "the portrait's format"
[[ $(tail -c 2400 resources/portrait.ico | od -An -tx1 -v | grep -cE '^( 00){12} 0') == 150 ]] ||
    fail "the portrait's mask"

windres=(x86_64-w64-mingw32-windres --preprocessor=cpp --include-dir=resources)
"${windres[@]}" resources/version.rc "$scratch/version.o"
"${windres[@]}" "$scratch/version.o" "$scratch/read-back.rc"
while read -r expected; do
    grep -qF -- "$expected" "$scratch/read-back.rc" || fail "the resources lack: $expected"
done <<'EOF'
RT_GROUP_ICON
FILEVERSION 1, 0, 0, 0
PRODUCTVERSION 1, 0, 0, 0
"ProductName", "Sardovan"
"FileVersion", "1.00"
"ProductVersion", "1.00"
"InternalName", L"Sardovan \x0639"
"OriginalFilename", L"Sardovan \x0639.exe"
EOF
