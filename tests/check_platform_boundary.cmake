# Fails when code outside platform/ includes SDL, libpng, libjpeg or vorbis.
file(GLOB_RECURSE sources
  ${ROOT}/shell/*.cpp ${ROOT}/shell/*.h ${ROOT}/match3/*.cpp ${ROOT}/match3/*.h
  ${ROOT}/adventure/*.cpp ${ROOT}/adventure/*.h ${ROOT}/minigames/*.cpp ${ROOT}/minigames/*.h
  ${ROOT}/tools/*.cpp ${ROOT}/tools/*.h)
set(bad "")
foreach(f IN LISTS sources)
  file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](SDL|png|jpeglib|jerror|vorbis|ogg|zlib)")
  if(lines)
    list(APPEND bad "${f}: ${lines}")
  endif()
endforeach()
if(bad)
  message(FATAL_ERROR "platform headers outside platform/:\n${bad}")
endif()
message(STATUS "platform boundary ok (${CMAKE_MATCH_COUNT})")
