#!/usr/bin/env bash
# Keeps the source folders in one-way layers: a file may include headers of its own folder and
# of the folders below it, never of one above, so no two folders can need each other.
set -euo pipefail
cd "$(dirname "$0")/.."

# Bottom-up. The README's Layout section lists the same folders in the same order.
layers=(window platform state report board questions game controller qt app)
# Folders outside src/ and the highest layer each may use.
declare -A ceiling=([tools/qset]=game)

rank() { # the position of a layer in the list, or nothing when it is not one
    local i
    for i in "${!layers[@]}"; do [ "${layers[$i]}" = "$1" ] && echo "$i"; done
    return 0
}

fail=0
check_folder() { # folder, the highest layer its files may include
    local folder=$1 top; top=$(rank "$2")
    while IFS=: read -r file line target; do
        [ -e "$(dirname "$file")/$target" ] && continue # a header beside the file
        local layer=${target%%/*} r; r=$(rank "$layer")
        if [ -z "$r" ]; then
            echo "$file:$line: includes \"$target\", which is in no layer"; fail=1
        elif [ "$r" -gt "$top" ]; then
            echo "$file:$line: includes \"$target\": $layer lies above ${2}"; fail=1
        fi
    done < <(grep -rnoE '^#include "[^"]+"' "$folder" | sed -E 's/#include "(.*)"$/\1/')
}

for layer in "${layers[@]}"; do check_folder "src/$layer" "$layer"; done
for folder in "${!ceiling[@]}"; do check_folder "$folder" "${ceiling[$folder]}"; done

readme=$(sed -n '/^## Layout/,/^## /p' README.md | { grep -oE '^- `src/[a-z]+/`' || true; } | sed -E 's|.*src/([a-z]+)/.*|\1|')
if [ "$readme" != "$(printf '%s\n' "${layers[@]}")" ]; then
    echo "README.md: the Layout section does not list the layers ${layers[*]} in that order"; fail=1
fi
[ "$fail" -eq 0 ] && echo "layers: every include points down"
exit "$fail"
