# Runs placeholder_art over a list of one good collection and several bad ones: the tool must end
# (no crash, no hang), draw the good one, refuse each bad one by name and write nothing outside its
# output folder.
#   cmake -DTOOL=<placeholder_art> -DWORK=<scratch folder> -P BadLists.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/a/b/out")

string(REPEAT "[" 100000 open)
string(REPEAT "]" 100000 close)
set(good [=[{"name": "good", "frameSize": [32, 32], "shape": "box", "clips": [{"name": "idle", "frames": 2}]}]=])
set(escape [=[{"name": "../../escape", "frameSize": [8, 8], "shape": "box"}]=])
set(deep "{\"name\": \"deep\", \"anchors\": ${open}${close}}")
set(huge [=[{"name": "huge", "frameSize": [2048, 2048], "clips": [
  {"name": "a", "frames": 256}, {"name": "b", "frames": 256}, {"name": "c", "frames": 256}]}]=])
set(frames [=[{"name": "frames", "frameSize": [1e300, -5], "clips": [{"name": "a", "frames": 1e300}]}]=])
# A key label of 2 KB drawn 2048 high would be a frame of 12 GB; four long labels together pass the
# pixel budget.
string(REPEAT "W" 2000 longLabel)
string(REPEAT "W" 60 label60)
set(glyphLabel "{\"name\": \"glyphlabel\", \"shape\": \"glyphs\", \"frameSize\": [48, 2048],
  \"sprites\": [{\"name\": \"Left Shift\", \"label\": \"${longLabel}\"}]}")
set(glyphMany "{\"name\": \"glyphmany\", \"shape\": \"glyphs\", \"frameSize\": [48, 2048], \"sprites\": [
  {\"name\": \"${label60}\"}, {\"name\": \"${label60}\"}, {\"name\": \"${label60}\"}, {\"name\": \"${label60}\"}]}")
file(WRITE "${WORK}/list.json"
     "{\"collections\": [${good}, ${escape}, ${deep}, ${huge}, ${frames}, ${glyphLabel}, ${glyphMany}]}")

execute_process(COMMAND "${TOOL}" "${WORK}/list.json" "${WORK}/a/b/out" RESULT_VARIABLE code
                OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 100)
message(STATUS "placeholder_art said:\n${out}${err}")

set(failed "")
if(NOT code EQUAL 1)
  list(APPEND failed "exit code ${code}, expected 1 (some collections refused)")
endif()
foreach(file good.png good.json good.anim.json frames.png)
  if(NOT EXISTS "${WORK}/a/b/out/${file}")
    list(APPEND failed "${file} was not written")
  endif()
endforeach()
file(GLOB_RECURSE outside LIST_DIRECTORIES false "${WORK}/*escape*")
if(outside)
  list(APPEND failed "wrote outside its output folder: ${outside}")
endif()
foreach(said "\"../../escape\" skipped: its name must be a plain file name"
             "\"deep\" skipped: it nests deeper than 16 levels"
             "\"huge\" skipped: it asks for more than"
             "\"glyphlabel\" skipped: it has a glyph name or label longer"
             "\"glyphmany\" skipped: it asks for more than")
  string(FIND "${err}" "${said}" at)
  if(at EQUAL -1)
    list(APPEND failed "no message: ${said}")
  endif()
endforeach()
if(failed)
  list(JOIN failed "\n  " text)
  message(FATAL_ERROR "placeholder_art over bad lists:\n  ${text}")
endif()
