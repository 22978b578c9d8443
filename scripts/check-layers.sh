#!/usr/bin/env bash
# Keeps the source folders in one-way layers: a file may include headers of its own folder and
# of the folders below it, never of one above, so no two folders can need each other.
set -euo pipefail
cd "$(dirname "$0")/.."

# Bottom-up. The README's Layout section lists the same folders in the same order.
layers=(window platform state report board questions game controller qt app)
# The authors' tools stand on a branch of their own above `questions`, bottom-up: reading,
# writing and linting sets; the editor's model; the editor's window. The game never reaches them.
authoring=(authoring editing editor)
authoring_base=questions
# Folders outside src/ and the highest layer each may use.
declare -A ceiling=([tools/qset]=authoring [tools/editor]=editor)

index_in() { # a name and a list: the name's position in the list, or nothing
    local name=$1 i=0; shift
    for layer in "$@"; do [ "$layer" = "$name" ] && echo "$i"; i=$((i + 1)); done
    return 0
}
# Whether a folder at layer $1 may include layer $2: echoes nothing when it may, else why not.
refusal() {
    local from=$1 to=$2 base; base=$(index_in "$authoring_base" "${layers[@]}")
    local from_main to_main from_side to_side
    from_main=$(index_in "$from" "${layers[@]}"); to_main=$(index_in "$to" "${layers[@]}")
    from_side=$(index_in "$from" "${authoring[@]}"); to_side=$(index_in "$to" "${authoring[@]}")
    if [ -z "$to_main$to_side" ]; then echo "which is in no layer"
    elif [ -n "$from_main" ] && [ -n "$to_side" ]; then echo "an authoring layer, which the game never uses"
    elif [ -n "$from_main" ] && [ "$to_main" -gt "$from_main" ]; then echo "$to lies above $from"
    elif [ -n "$from_side" ] && [ -n "$to_main" ] && [ "$to_main" -gt "$base" ]; then echo "$to lies above $authoring_base, which $from stands on"
    elif [ -n "$from_side" ] && [ -n "$to_side" ] && [ "$to_side" -gt "$from_side" ]; then echo "$to lies above $from"
    fi
}

fail=0
check_folder() { # folder, the highest layer its files may include
    local folder=$1
    [ -d "$folder" ] || return 0
    while IFS=: read -r file line target; do
        [ -e "$(dirname "$file")/$target" ] && continue # a header beside the file
        local why; why=$(refusal "$2" "${target%%/*}")
        if [ -n "$why" ]; then echo "$file:$line: includes \"$target\": $why"; fail=1; fi
    done < <(grep -rnoE '^#include "[^"]+"' "$folder" | sed -E 's/#include "(.*)"$/\1/')
}

for layer in "${layers[@]}" "${authoring[@]}"; do check_folder "src/$layer" "$layer"; done
for folder in "${!ceiling[@]}"; do check_folder "$folder" "${ceiling[$folder]}"; done

readme=$(sed -n '/^## Layout/,/^## /p' README.md | { grep -oE '^- `src/[a-z]+/`' || true; } | sed -E 's|.*src/([a-z]+)/.*|\1|')
if [ "$readme" != "$(printf '%s\n' "${layers[@]}" "${authoring[@]}")" ]; then
    echo "README.md: the Layout section does not list the layers ${layers[*]} ${authoring[*]} in that order"; fail=1
fi
[ "$fail" -eq 0 ] && echo "layers: every include points down"
exit "$fail"
