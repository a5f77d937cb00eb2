#!/usr/bin/env bash
# Installs the build into a scratch folder and validates the desktop entry and the metainfo.
set -euo pipefail
build=${1:-build}
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
share="$root/usr/share"
for f in "$root/usr/games/mirtavo" "$share/mirtavo/рубашка.bmp" \
         "$share/icons/hicolor/256x256/apps/org.mirtavo.Mirtavo.png" \
         "$share/icons/hicolor/32x32/apps/org.mirtavo.Mirtavo.png" \
         "$share/man/man6/mirtavo.6.gz" "$share/doc/mirtavo/copyright" \
         "$share/doc/mirtavo/changelog.gz"; do
    [ -f "$f" ] || { echo "not installed: $f" >&2; exit 1; }
done
desktop-file-validate "$share/applications/org.mirtavo.Mirtavo.desktop"
# The game has no homepage, so the metainfo names none. appstream 1.0 warns of that
# (url-homepage-missing, a tag older versions lack); it is lowered to a note on purpose, and every
# other issue still fails, pedantic ones included.
overrides=()
appstream_version=$(appstreamcli --version | grep -o '[0-9][0-9.]*' | head -1)
if dpkg --compare-versions "$appstream_version" ge 1.0; then
    overrides=(--override=url-homepage-missing=info)
fi
appstreamcli validate --no-net --pedantic "${overrides[@]}" \
    "$share/metainfo/org.mirtavo.Mirtavo.metainfo.xml"
# The page as man shows it, with any complaint of groff's on standard error.
man --warnings -l "$share/man/man6/mirtavo.6.gz" 2>&1 >/dev/null | (! grep .)
echo "install check passed"
