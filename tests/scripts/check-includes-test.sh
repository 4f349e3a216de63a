#!/usr/bin/env bash
# The include check passes a tree that follows the folders' direction and names every
# include that goes against it.
set -euo pipefail
CHECK="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/scripts/check-includes.sh"
TREE="$(mktemp -d)"
trap 'rm -rf "$TREE"' EXIT
status=0

mkdir -p "$TREE"/engine/core "$TREE"/engine/gui "$TREE"/framework/views "$TREE"/ui/text "$TREE"/puzzle
printf '#include "engine/core/Log.h"\n#include <vector>\n' >"$TREE/engine/core/Object.h"
printf '#include "engine/core/Log.h"\n#include <SDL.h>\n' >"$TREE/engine/gui/Canvas.cpp"
printf '#include "engine/gui/Canvas.h"\n#include "framework/views/BaseView.h"\n' >"$TREE/framework/views/UIMgr.cpp"
printf '#include "framework/views/BaseView.h"\n#include "Toast.h"\n' >"$TREE/ui/text/Toast.cpp"
printf '#include "ui/text/Toast.h"\n#include <nlohmann/json.hpp>\n' >"$TREE/puzzle/GameArea.cpp"
if ! out="$(bash "$CHECK" "$TREE" 2>&1)"; then
  echo "FAIL: a tree that follows the rules was refused:"; echo "$out"; status=1
fi

expect_refused() {  # FILE CONTENT WHAT_THE_MESSAGE_SAYS
  mkdir -p "$TREE/$(dirname "$1")"
  printf '%s\n' "$2" >"$TREE/$1"
  if out="$(bash "$CHECK" "$TREE" 2>&1)"; then
    echo "FAIL: $1 with '$2' passed"; status=1
  elif [[ "$out" != *"$3"* ]]; then
    echo "FAIL: $1 with '$2': expected \"$3\" in:"; echo "$out"; status=1
  fi
  rm -f "$TREE/$1"
}
expect_refused framework/views/ViewCatalog.cpp '#include "ui/text/Toast.h"' \
  'framework/views/ViewCatalog.cpp:1: framework/ may not include "ui/text/Toast.h"'
expect_refused engine/io/Files.cpp '#include "puzzle/LevelData.h"' 'engine/io/Files.cpp:1: engine/ may not include'
expect_refused engine/core/Time.cpp '  # include "engine/scene/World.h"' 'engine/core may not include "engine/scene/World.h"'
expect_refused puzzle/GameManager.cpp '#include <SDL.h>' 'puzzle/GameManager.cpp:1: includes <SDL.h>'
expect_refused devhost/Methods.cpp '#include "framework/prefs/PlayerPrefsMgr.h"' 'devhost/ may not include'
expect_refused extras/Thing.cpp '#include "engine/core/Log.h"' 'extras/: no include rule for this folder'

[[ $status == 0 ]] && echo "check-includes-test: passed"
exit $status
