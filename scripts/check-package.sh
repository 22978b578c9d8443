#!/usr/bin/env bash
# Checks the Debian package that scripts/package.sh left in a build folder (build unless
# named): its fields and files, the menu entry, AppStream data and man pages, lintian's verdict,
# and that qset, the game and the question editor run from the package unpacked into a scratch
# folder.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
deb=$(scripts/deb-path.sh "$build")
probe=$build/tests/libtitle_screen_probe.so
[ -f "$probe" ] || cmake --build "$build" --target title_screen_probe >/dev/null

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
root=$scratch/root
dpkg-deb -x "$deb" "$root"
# The game's and the question editor's names towards the desktop.
ids=(io.github.quandrix.quandrix io.github.quandrix.editor)
desktops=() metainfos=()
for id in "${ids[@]}"; do
    desktops+=("$root/usr/share/applications/$id.desktop")
    metainfos+=("$root/usr/share/metainfo/$id.metainfo.xml")
done

failed=0
check() { # what is checked, then the command that passes when it holds
    local what=$1 out
    shift
    if out=$("$@" 2>&1); then
        echo "package: ok: $what"
    else
        echo "package: FAILED: $what"
        printf '%s\n' "$out" | sed 's/^/    /'
        failed=$((failed + 1))
    fi
}

depends_on_what_no_link_shows() {
    local depends package
    depends=$(dpkg-deb -f "$deb" Depends)
    echo "Depends: $depends"
    for package in qt6-qpa-plugins fonts-liberation2 fonts-bebas-neue libqt6widgets6 libqt6svg6; do
        grep -qE "(^|, )$package( |,|$)" <<<"$depends" || { echo "missing $package"; return 1; }
    done
}

holds_the_listed_files() {
    diff -u packaging/contents.txt <(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./||' | sort)
}

names_one_id_everywhere() { # an id
    local id=$1 desktop=$root/usr/share/applications/$1.desktop metainfo=$root/usr/share/metainfo/$1.metainfo.xml
    local icon exec
    icon=$(sed -n 's/^Icon=//p' "$desktop")
    exec=$(sed -n 's/^Exec=//p' "$desktop")
    exec=${exec% %F}
    grep -q "<id>$id</id>" "$metainfo" || { echo "the AppStream id is not $id"; return 1; }
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || { echo "no launchable $id.desktop"; return 1; }
    [ "$icon" = "$id" ] || { echo "Icon=$icon"; return 1; }
    for size in scalable/apps/$id.svg 48x48/apps/$id.png 128x128/apps/$id.png; do
        [ -f "$root/usr/share/icons/hicolor/$size" ] || { echo "no icon $size"; return 1; }
    done
    [ -x "$root$exec" ] || { echo "Exec=$exec is not in the package"; return 1; }
}

releases_match_the_version() {
    local newest changelog metainfo=${metainfos[0]}
    newest=$(grep -o -m1 '<release version="[^"]*"' "$metainfo" | cut -d'"' -f2)
    changelog=$(dpkg-parsechangelog -l packaging/changelog -S Version)
    echo "package $version, AppStream release $newest, changelog $changelog"
    [ "$newest" = "$version" ] && [ "$changelog" = "$version" ]
}

screenshots_are_the_readmes() {
    local url path
    for url in $(cat "${metainfos[@]}" | grep -o '<image>[^<]*</image>' | sed 's|</*image>||g'); do
        path=${url#*/v$version/}
        [ "$path" != "$url" ] && [ -f "$path" ] || { echo "$url is not a README screenshot of v$version"; return 1; }
        grep -q "($path)" README.md || { echo "$path is not in the README"; return 1; }
    done
}

man_pages_render_cleanly() {
    local page warnings
    for page in "$root"/usr/share/man/man*/*.gz; do
        warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
        [ -z "$warnings" ] || { echo "$page: $warnings"; return 1; }
    done
}

qset_passes_its_own_set() {
    "$root/usr/bin/qset" --help >/dev/null
    "$root/usr/bin/qset" check "$root/usr/lib/games/quandrix/QSET.001"
}

# The probe, preloaded into the game, checks the title screen and the game's folder from inside
# and ends the game with the result; the time limit only stops a game that hangs.
game_starts_in_its_folder_on_the_title_screen() {
    mkdir -p "$scratch/elsewhere" "$scratch/runtime"
    chmod 700 "$scratch/runtime"
    (cd "$scratch/elsewhere" && QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$scratch/runtime" \
        QUANDRIX_PROBE_PNG="$build/package/title-screen.png" LD_PRELOAD="$probe" \
        timeout 120 "$root/usr/games/quandrix")
}

# The editor, offscreen with the package's set open, is still running when the time is up:
# it started, read the set and drew its window without a fault. --help must print and end.
editor_starts_and_opens_the_set() {
    "$root/usr/bin/quandrix-editor" --help >/dev/null
    mkdir -p "$scratch/runtime" && chmod 700 "$scratch/runtime"
    local status=0
    QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$scratch/runtime" \
        timeout 10 "$root/usr/bin/quandrix-editor" "$root/usr/lib/games/quandrix/QSET.001" || status=$?
    [ "$status" -eq 124 ] || { echo "the editor ended with status $status"; return 1; }
}

check "Depends holds the libraries and what no link shows" depends_on_what_no_link_shows
check "the files are those of packaging/contents.txt" holds_the_listed_files
for id in "${ids[@]}"; do
    check "one id ($id) names the menu entry, AppStream data and icons" names_one_id_everywhere "$id"
done
check "the AppStream release and the changelog are version $version" releases_match_the_version
check "the AppStream screenshots are the README's" screenshots_are_the_readmes
check "desktop-file-validate passes" desktop-file-validate "${desktops[@]}"
check "appstreamcli validate --no-net passes" appstreamcli validate --no-net "${metainfos[@]}"
check "the man pages render without warnings" man_pages_render_cleanly
check "lintian finds no error or warning" lintian --fail-on error,warning --display-info "$deb"
check "qset checks the package's QSET.001 without problems" qset_passes_its_own_set
check "the game starts in its own folder and shows the title screen" game_starts_in_its_folder_on_the_title_screen
check "the question editor starts offscreen and opens the package's set" editor_starts_and_opens_the_set
[ "$failed" -eq 0 ] && echo "package: every check passed: $deb"
exit $((failed > 0))
