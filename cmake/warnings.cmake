# Warnings and sanitizers for every target of the project.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wcast-align
                    -Woverloaded-virtual -Wformat=2)
if(TROPHALIA_WERROR)
  add_compile_options(-Werror)
endif()
if(TROPHALIA_SANITIZE)
  # float-cast-overflow is not part of g++'s "undefined": a float too large for its integer is
  # undefined behaviour all the same. Every report ends the run, so none goes unnoticed.
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer
                      -fno-sanitize-recover=all)
  # g++ 12 reports false bounds warnings in sanitizer-instrumented code; the normal build keeps them.
  add_compile_options(-Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread -Wno-maybe-uninitialized)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()
option(TROPHALIA_FUZZ "Build the fuzz targets as libFuzzer programs (clang only)" OFF)
if(TROPHALIA_FUZZ)
  # Every sanitizer report is a crash libFuzzer keeps as a finding, not a line printed on the way.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined,float-cast-overflow -fno-omit-frame-pointer
                      -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
endif()
