# Compiler and linker settings of every target, and the run-time libraries that go beside the programs.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_SHARED_LIBRARY_PREFIX "")
set(CMAKE_CXX_USE_RESPONSE_FILE_FOR_INCLUDES OFF)
set(CMAKE_CXX_COMPILER_LAUNCHER ccache)

add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-O2> $<$<COMPILE_LANGUAGE:CXX>:-g1>)
add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:-Wall;-Wextra;-Werror;-Wno-missing-field-initializers;-fpch-preprocess>")
# GCC 12 reports overlapping copies in plain std::string concatenation (its bug 105651).
add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wno-restrict>)
add_compile_definitions(UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN _WIN32_WINNT=0x0A00
                        $<$<BOOL:${TESSARUNE_ASSERTIONS}>:_GLIBCXX_ASSERTIONS>)
# GCC 12's atomic waits can miss a wake-up on Windows, which would hang a std::stop_callback's destructor. This
# moves semaphores off them; std::latch, std::barrier and std::atomic::wait have no such switch and must not be used.
add_compile_definitions(_GLIBCXX_USE_POSIX_SEMAPHORE=1)

add_link_options(-shared-libgcc)
# Wine can map sections that start on a page; others it reads whole at every start, debug information included.
add_link_options(-Wl,--file-alignment=4096)

# Three precompiled headers: the system's headers alone, with the window kit's, and with the test library's.
file(CONFIGURE OUTPUT precompiled.cpp CONTENT "")
function(tessarune_precompile name)
    add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/precompiled.cpp)
    target_precompile_headers(${name} PRIVATE
        <winsock2.h> <windows.h> <algorithm> <array> <atomic> <chrono> <condition_variable> <deque> <filesystem>
        <functional> <map> <memory> <mutex> <optional> <set> <span> <sstream> <string> <thread> <unordered_map>
        <variant> <vector> ${ARGN})
endfunction()

tessarune_precompile(precompiled)

tessarune_precompile(precompiled_windows <uikit/UiKit.h> <base/Json.h> <base/Log.h> <base/MessageWindow.h>)
target_link_libraries(precompiled_windows PRIVATE uikit base)
set_target_properties(precompiled_windows PROPERTIES CXX_COMPILER_LAUNCHER ${PROJECT_SOURCE_DIR}/tools/dev/precompile)

# Tests are many and short: compiling them fast is worth more than running them fast.
tessarune_precompile(precompiled_tests <gmock/gmock.h> <json/value.h>)
target_link_libraries(precompiled_tests PRIVATE ext::gtest ext::jsoncpp)
set(TESSARUNE_TEST_OPTIONS $<$<COMPILE_LANGUAGE:CXX>:-O0> $<$<COMPILE_LANGUAGE:CXX>:-Wa,-mbig-obj>)
target_compile_options(precompiled_tests PRIVATE ${TESSARUNE_TEST_OPTIONS})

# Strings and exceptions cross between our programs and libraries, so all share one C++ run-time library.
file(MAKE_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    if(NOT EXISTS ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${dll})
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                        OUTPUT_VARIABLE source OUTPUT_STRIP_TRAILING_WHITESPACE)
        execute_process(COMMAND ${CMAKE_STRIP} -o ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${dll} ${source}
                        COMMAND_ERROR_IS_FATAL ANY)
    endif()
endforeach()
