# The include check complains about each bad include of a small made-up tree,
# at its file and line, and about nothing else.
set(tree ${OUT}/include_rules_tree)
file(REMOVE_RECURSE ${tree})
file(WRITE ${tree}/match/Bad.cpp [=[
#include "platform/core/Log.h"
#include "platform/sdl/SdlBackend.h"
#include <SDL.h>
  #  include "scene/ArenaScene.h"
#include <vector>
#include <fribidi.h>
]=])
file(WRITE ${tree}/platform/core/Bad.h "#pragma once\n#include \"match/Player.h\"\n")
file(WRITE ${tree}/platform/sdl/Fine.cpp "#include <SDL.h>\n#include \"platform/core/Log.h\"\n")
file(WRITE ${tree}/app/Fine.cpp "#include \"scene/ArenaScene.h\"\n#include \"platform/sdl/SdlBackend.h\"\n")
file(WRITE ${tree}/tests/Fine.cpp "#include \"scene/ArenaScene.h\"\n")

execute_process(COMMAND bash ${SCRIPT} ${tree} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc EQUAL 0)
  message(FATAL_ERROR "the check passed a tree with bad includes:\n${out}${err}")
endif()
set(expected
  "match/Bad.cpp:2: game folders include only platform/core of the platform"
  "match/Bad.cpp:3: SDL, fontconfig, the text libraries, SQLite and curl headers only in platform/sdl, platform/store, platform/net"
  "match/Bad.cpp:4: only app/ includes scene/"
  "match/Bad.cpp:6: SDL, fontconfig, the text libraries, SQLite and curl headers only in platform/sdl, platform/store, platform/net"
  "platform/core/Bad.h:2: platform/core includes nothing of the game folders, scene/, app/ or other platform folders")
string(REPLACE "\n" ";" got "${out}")
list(FILTER got EXCLUDE REGEX "^$")
if(NOT got STREQUAL expected)
  string(REPLACE ";" "\n" want "${expected}")
  message(FATAL_ERROR "expected:\n${want}\ngot:\n${out}${err}")
endif()
