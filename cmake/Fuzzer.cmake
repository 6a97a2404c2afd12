# The "fuzz" preset builds this alone: the readers and what stands below them, for libFuzzer, which needs Clang.
sources_below(reader_sources src/engine src/toolkit/core src/model src/profile src/platform)
list(FILTER reader_sources EXCLUDE REGEX "/src/platform/jni/")
add_compile_options(-fsanitize=fuzzer-no-link)
# Clang stamps a precompiled header with the times of the headers in it, and so no fresh checkout would find its
# objects in the compiler cache.
add_compile_options("SHELL:-Xclang -fno-pch-timestamp")

add_library(readers STATIC ${reader_sources})
target_include_directories(readers PUBLIC src tools ${PROJECT_BINARY_DIR}/generated)
target_link_libraries(readers PUBLIC PkgConfig::ENGINE_LIBRARIES Threads::Threads)
target_precompile_headers(readers PUBLIC ${STANDARD_HEADERS})

add_executable(fuzzer tools/fuzz/LibFuzzer.cpp tools/fuzz/Targets.cpp)
target_link_libraries(fuzzer PRIVATE readers)
target_link_options(fuzzer PRIVATE -fsanitize=fuzzer)
