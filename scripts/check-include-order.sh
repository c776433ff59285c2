#!/usr/bin/env bash
# Fails when a file of a lower toolkit folder includes a header of a higher one, so that the
# toolkit reads bottom-up. Prints every offending include as file:line: include.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

# The toolkit's folders from the bottom up; a folder may include its own level and those below.
# Folders on one line share a level and do not include each other.
levels=(
  "core"
  "paint"
  "animation"
  "controls host"
  "menu msgbox"
  "startup"
)
# Pairs of one level that may include each other: the host owns its caption controls, and
# controls queue their host's redraws.
allowed_pairs=("controls host" "host controls")

declare -A level_of
for index in "${!levels[@]}"; do
  for folder in ${levels[$index]}; do level_of[$folder]=$index; done
done

may_include() {
  local from=$1 to=$2 pair
  [ "$from" = "$to" ] && return 0
  for pair in "${allowed_pairs[@]}"; do [ "$pair" = "$from $to" ] && return 0; done
  [ "${level_of[$to]}" -lt "${level_of[$from]}" ]
}

status=0
cd "$root"
for dir in toolkit/*/; do
  folder=$(basename "$dir")
  if [ -z "${level_of[$folder]+set}" ]; then
    echo "toolkit/$folder: a folder the include order does not place" >&2
    status=1
  fi
done
while IFS=: read -r file line include; do
  from=$(basename "$(dirname "$file")")
  to=$(sed -E 's|.*"toolkit/([^/]+)/.*|\1|' <<<"$include")
  [ -z "${level_of[$from]+set}" ] || [ -z "${level_of[$to]+set}" ] && continue
  if ! may_include "$from" "$to"; then
    echo "$file:$line: $from includes $to: $include" >&2
    status=1
  fi
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"toolkit/[^/]+/' toolkit \
           --include='*.h' --include='*.cpp')
if [ "$status" -ne 0 ]; then
  (IFS=,; echo "Toolkit folders from the bottom up: ${levels[*]}" >&2)
fi
exit "$status"
