# Warnings and sanitizers for every target of the project.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wcast-align
                    -Woverloaded-virtual -Wformat=2)
if(TROPHALIA_WERROR)
  add_compile_options(-Werror)
endif()
if(TROPHALIA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  # g++ 12 reports false bounds warnings in sanitizer-instrumented code; the normal build keeps them.
  add_compile_options(-Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread -Wno-maybe-uninitialized)
  add_link_options(-fsanitize=address,undefined)
endif()
option(TROPHALIA_FUZZ "Build the fuzz targets as libFuzzer programs (clang only)" OFF)
if(TROPHALIA_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
