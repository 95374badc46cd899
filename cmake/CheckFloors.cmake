# Fails the build on an include that goes up a floor, or that reaches past the engine to its libraries.
# Run as a script, with SOURCES set to the src folder.

function(reject folders includes reason)
    foreach(folder IN LISTS folders)
        file(GLOB_RECURSE files ${SOURCES}/${folder}/*.h ${SOURCES}/${folder}/*.cpp)
        foreach(file IN LISTS files)
            file(STRINGS ${file} lines REGEX "^#include [\"<](${includes})")
            if(lines)
                message(SEND_ERROR "${file}: ${reason}: ${lines}")
            endif()
        endforeach()
    endforeach()
endfunction()

set(engine_libraries "SDL|GLES|EGL|bt[A-Z]|Bullet|LinearMath|ft2build|freetype")
set(above "\\.\\./")
foreach(floor app content game publisher packages)
    reject(${floor} "${above}|${engine_libraries}" "includes a higher floor or one of the engine's own libraries")
    string(APPEND above "|${floor}/")
endforeach()
reject(engine "${above}" "includes a higher floor")
reject("game/base;game/progress" "game/(track|runner)/" "must not know the track or the runner")
